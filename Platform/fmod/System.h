// The sound system: the mixer with a fixed number of channels, the sounds made from
// memory and the channels that play them. Created by System_Create and freed by
// release(), which frees its sounds and channels too. There is no device: update()
// moves every unpaused channel on by one update step and ends the ones whose sound
// has played out, so callers (and tests) see what plays, what ended and what was
// stolen. When every channel is busy, a new sound takes the least important channel
// (highest priority value, the oldest among equals) unless that one is more important
// than a new channel (priority 128). Engine thread only.
#pragma once

#include "fmod/Channel.h"
#include "fmod/Common.h"
#include "fmod/Sound.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace FMOD {

class System;

FMOD_RESULT System_Create(System** system, unsigned int headerVersion = FMOD_VERSION);

class System {
public:
    static constexpr int kDefaultPriority = 128;
    // One frame at 30 frames a second.
    static constexpr unsigned int kDefaultUpdateStepMs = 33;
    // Data the stand-in does not decode (anything but a WAV file) plays for this long.
    static constexpr unsigned int kUndecodedLengthMs = 1000;

    FMOD_RESULT setOutput(FMOD_OUTPUTTYPE output);
    FMOD_RESULT getOutput(FMOD_OUTPUTTYPE* output) const;
    FMOD_RESULT init(int maxChannels, FMOD_INITFLAGS flags, void* extraDriverData);
    FMOD_RESULT release();
    FMOD_RESULT update();

    // Memory data only (FMOD_OPENMEMORY or FMOD_OPENMEMORY_POINT, `exinfo->length`
    // bytes); a WAV file's length comes from its header.
    FMOD_RESULT createSound(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo, Sound** sound);
    FMOD_RESULT createStream(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo, Sound** sound);
    FMOD_RESULT playSound(Sound* sound, bool paused, Channel** channel);

    // While suspended, update() moves nothing on.
    FMOD_RESULT mixerSuspend();
    FMOD_RESULT mixerResume();
    FMOD_RESULT getChannelsPlaying(int* channels) const;

    // Inspection and timing of the stand-in.
    void setUpdateStep(unsigned int milliseconds) { _updateStepMs = milliseconds; }
    unsigned int getUpdateStep() const { return _updateStepMs; }
    // The live channels in channel order.
    std::vector<Channel*> getPlayingChannels() const;
    int getStolenCount() const { return _stolenCount; }
    // How often update() was called on the initialised system.
    int getUpdateCount() const { return _updateCount; }
    bool isMixerSuspended() const { return _suspended; }
    int getMaxChannels() const { return static_cast<int>(_slots.size()); }

private:
    friend FMOD_RESULT System_Create(System** system, unsigned int headerVersion);
    friend class Sound;
    friend class Channel;

    System() = default;
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    bool ownsSound(const Sound* sound) const;
    void releaseSound(Sound* sound);
    void freeChannel(Channel* channel, Channel::State state);
    // The slot a new channel may use: a free one or the one to steal; -1 when none.
    int slotForNewChannel() const;

    bool _initialized = false;
    FMOD_OUTPUTTYPE _output = FMOD_OUTPUTTYPE_AUTODETECT;
    bool _suspended = false;
    unsigned int _updateStepMs = kDefaultUpdateStepMs;
    int _stolenCount = 0;
    int _updateCount = 0;
    uint64_t _nextStartOrder = 0;
    // The live channel of each slot, null when the slot is free.
    std::vector<Channel*> _slots;
    // Every channel handed out, so that old handles keep answering.
    std::vector<std::unique_ptr<Channel>> _channels;
    std::vector<Sound*> _sounds;
};

} // namespace FMOD
