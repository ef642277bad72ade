// A playing instance of a sound, handed out by System::playSound. The handle stays
// valid (and answers every call) until its system is released: once the sound has
// ended or was stopped, calls report FMOD_ERR_INVALID_HANDLE; once a more important
// sound took its voice, FMOD_ERR_CHANNEL_STOLEN. Owned by the system; engine thread.
#pragma once

#include "fmod/Common.h"

#include <cstdint>

namespace FMOD {

class Sound;
class System;

class Channel {
public:
    FMOD_RESULT stop();
    // Paused channels still count as playing.
    FMOD_RESULT isPlaying(bool* playing) const;
    FMOD_RESULT setPaused(bool paused);
    FMOD_RESULT getPaused(bool* paused) const;
    FMOD_RESULT setVolume(float volume);
    FMOD_RESULT getVolume(float* volume) const;
    FMOD_RESULT setMute(bool mute);
    FMOD_RESULT getMute(bool* mute) const;
    // 0 is the most important, 256 the least; a new channel starts at 128.
    FMOD_RESULT setPriority(int priority);
    FMOD_RESULT getPriority(int* priority) const;
    // -1 loops for ever, 0 plays once, n repeats n more times; only for sounds made
    // with FMOD_LOOP_NORMAL.
    FMOD_RESULT setLoopCount(int loopCount);
    FMOD_RESULT getLoopCount(int* loopCount) const;
    FMOD_RESULT getPosition(unsigned int* position, FMOD_TIMEUNIT unit) const;
    FMOD_RESULT getCurrentSound(Sound** sound) const;

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() = default;

private:
    friend class System;

    enum class State { Playing, Ended, Stolen };

    Channel(System* system, Sound* sound, bool paused, uint64_t startOrder);
    FMOD_RESULT usable() const;
    // Moves playback on; false when the sound has played out.
    bool advance(unsigned int milliseconds);

    System* _system;
    Sound* _sound;
    State _state = State::Playing;
    bool _paused;
    bool _mute = false;
    float _volume = 1.0f;
    int _priority;
    int _loopCount;
    uint64_t _positionMs = 0;
    uint64_t _startOrder;
};

} // namespace FMOD
