// The sound system's result codes, modes and small records, shared by its system,
// sound and channel objects. This build's sound system is a stand-in without a device:
// it keeps every channel's state and advances playback when the system is updated.
// Plain declarations; no state.
#pragma once

// The interface version callers build against; System_Create refuses any other.
constexpr unsigned int FMOD_VERSION = 0x00020205u;

enum FMOD_RESULT {
    FMOD_OK = 0,
    FMOD_ERR_INVALID_PARAM,
    FMOD_ERR_INVALID_HANDLE,
    FMOD_ERR_CHANNEL_STOLEN,
    FMOD_ERR_CHANNEL_ALLOC,
    FMOD_ERR_FORMAT,
    FMOD_ERR_HEADER_MISMATCH,
    FMOD_ERR_UNINITIALIZED,
    FMOD_ERR_INITIALIZED,
};

enum FMOD_OUTPUTTYPE {
    FMOD_OUTPUTTYPE_AUTODETECT = 0,
    FMOD_OUTPUTTYPE_NOSOUND,
    FMOD_OUTPUTTYPE_OPENSL,
};

using FMOD_INITFLAGS = unsigned int;
constexpr FMOD_INITFLAGS FMOD_INIT_NORMAL = 0u;

// How a sound is made and played; flags combine.
using FMOD_MODE = unsigned int;
constexpr FMOD_MODE FMOD_DEFAULT = 0u;
constexpr FMOD_MODE FMOD_LOOP_OFF = 1u << 0;
// The sound can loop; a channel then loops as its loop count says.
constexpr FMOD_MODE FMOD_LOOP_NORMAL = 1u << 1;
constexpr FMOD_MODE FMOD_2D = 1u << 2;
// The sound is read from the caller's memory (`nameOrData`, `length` bytes).
constexpr FMOD_MODE FMOD_OPENMEMORY = 1u << 3;
// As FMOD_OPENMEMORY; the caller keeps the memory alive while the sound lives.
constexpr FMOD_MODE FMOD_OPENMEMORY_POINT = 1u << 4;
constexpr FMOD_MODE FMOD_CREATESTREAM = 1u << 5;
constexpr FMOD_MODE FMOD_CREATESAMPLE = 1u << 6;

using FMOD_TIMEUNIT = unsigned int;
constexpr FMOD_TIMEUNIT FMOD_TIMEUNIT_MS = 1u;

// Extra information for createSound; `length` is the byte count of memory data.
struct FMOD_CREATESOUNDEXINFO {
    unsigned int length = 0;
};

namespace FMOD {

// A short text for a result; "Unknown error." for a code the system does not know.
const char* errorString(FMOD_RESULT result);

} // namespace FMOD
