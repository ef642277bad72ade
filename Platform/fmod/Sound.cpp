/*
 * Keeps a sound's mode and pass length, and leaves its lifetime to the system that made it.
 */
#include "fmod/Sound.h"

#include "fmod/System.h"

namespace FMOD {

Sound::Sound(System* system, FMOD_MODE mode, unsigned int lengthMs)
    : _system(system), _mode(mode), _lengthMs(lengthMs) {}

FMOD_RESULT Sound::release() {
    // The system frees this object, so no member may be touched afterwards.
    _system->releaseSound(this);
    return FMOD_OK;
}

FMOD_RESULT Sound::getLength(unsigned int* length, FMOD_TIMEUNIT unit) const {
    if (!length || unit != FMOD_TIMEUNIT_MS) {
        return FMOD_ERR_INVALID_PARAM;
    }
    *length = _lengthMs;
    return FMOD_OK;
}

FMOD_RESULT Sound::getMode(FMOD_MODE* mode) const {
    if (!mode) {
        return FMOD_ERR_INVALID_PARAM;
    }
    *mode = _mode;
    return FMOD_OK;
}

FMOD_RESULT Sound::setLength(unsigned int milliseconds) {
    // Channels read the length on every advance, so playing ones follow the change.
    _lengthMs = milliseconds;
    return FMOD_OK;
}

} // namespace FMOD
