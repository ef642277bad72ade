// One sound of the sound system: a decoded sample or a stream, made by
// System::createSound from memory. Owned by its system; release() frees it (and stops
// the channels playing it). The stand-in keeps only what playback needs: the mode
// and the length of one pass. Engine thread.
#pragma once

#include "fmod/Common.h"

namespace FMOD {

class System;

class Sound {
public:
    FMOD_RESULT release();
    FMOD_RESULT getLength(unsigned int* length, FMOD_TIMEUNIT unit) const;
    FMOD_RESULT getMode(FMOD_MODE* mode) const;
    // Sets the length of one pass; for data whose length the stand-in cannot read.
    FMOD_RESULT setLength(unsigned int milliseconds);

private:
    friend class System;
    friend class Channel;

    Sound(System* system, FMOD_MODE mode, unsigned int lengthMs);
    ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool canLoop() const { return (_mode & FMOD_LOOP_NORMAL) != 0; }

    System* _system;
    FMOD_MODE _mode;
    unsigned int _lengthMs;
};

} // namespace FMOD
