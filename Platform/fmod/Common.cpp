/*
 * Maps each result code to a fixed English text. The texts are string literals, so callers may
 * keep the pointer and must not free it.
 */
#include "fmod/Common.h"

namespace FMOD {

const char* errorString(FMOD_RESULT result) {
    switch (result) {
    case FMOD_OK:
        return "no error";
    case FMOD_ERR_INVALID_PARAM:
        return "invalid parameter";
    case FMOD_ERR_INVALID_HANDLE:
        return "channel finished or invalid";
    case FMOD_ERR_CHANNEL_STOLEN:
        return "channel taken by a more important sound";
    case FMOD_ERR_CHANNEL_ALLOC:
        return "no free channel";
    case FMOD_ERR_FORMAT:
        return "sound data not readable";
    case FMOD_ERR_HEADER_MISMATCH:
        return "interface version mismatch";
    case FMOD_ERR_UNINITIALIZED:
        return "system not initialised";
    case FMOD_ERR_INITIALIZED:
        return "system already initialised";
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    return "Unknown error.";
}

} // namespace FMOD
