/*
 * Holds the playback state of one channel and guards access to it. The public calls ask usable()
 * first about the state, which turns Ended and Stolen into error codes, and touch the fields only
 * while the channel is Playing. Stopping goes through the system's freeChannel(), and advance()
 * moves the position by elapsed time and uses up loops.
 */
#include "fmod/Channel.h"

#include "fmod/Sound.h"
#include "fmod/System.h"

namespace FMOD {

namespace {
constexpr int kLeastImportant = 256;
} // namespace

// A sound that can loop starts with endless looping (-1); others play once.
Channel::Channel(System* system, Sound* sound, bool paused, uint64_t startOrder)
    : _system(system), _sound(sound), _paused(paused), _priority(System::kDefaultPriority),
      _loopCount(sound->canLoop() ? -1 : 0), _startOrder(startOrder) {}

FMOD_RESULT Channel::usable() const {
    switch (_state) {
    case State::Playing:
        return FMOD_OK;
    case State::Stolen:
        return FMOD_ERR_CHANNEL_STOLEN;
    case State::Ended:
        break;
    }
    return FMOD_ERR_INVALID_HANDLE;
}

FMOD_RESULT Channel::stop() {
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        // The result was taken while the channel was still playing, so a successful stop returns
        // FMOD_OK.
        _system->freeChannel(this, State::Ended);
    }
    return result;
}

// Unlike the other state getters, this one also writes its output on a finished or stolen channel:
// false, together with the error code.
FMOD_RESULT Channel::isPlaying(bool* playing) const {
    if (!playing) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    *playing = result == FMOD_OK;
    return result;
}

FMOD_RESULT Channel::setPaused(bool paused) {
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        _paused = paused;
    }
    return result;
}

FMOD_RESULT Channel::getPaused(bool* paused) const {
    if (!paused) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        *paused = _paused;
    }
    return result;
}

FMOD_RESULT Channel::setVolume(float volume) {
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        // A negative or undefined volume is silence.
        _volume = volume > 0.0f ? volume : 0.0f;
    }
    return result;
}

FMOD_RESULT Channel::getVolume(float* volume) const {
    if (!volume) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        *volume = _volume;
    }
    return result;
}

FMOD_RESULT Channel::setMute(bool mute) {
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        _mute = mute;
    }
    return result;
}

FMOD_RESULT Channel::getMute(bool* mute) const {
    if (!mute) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        *mute = _mute;
    }
    return result;
}

FMOD_RESULT Channel::setPriority(int priority) {
    const FMOD_RESULT result = usable();
    // The state is checked before the argument, so a stolen channel reports that even when the
    // priority is out of range.
    if (result != FMOD_OK) {
        return result;
    }
    if (priority < 0 || priority > kLeastImportant) {
        return FMOD_ERR_INVALID_PARAM;
    }
    _priority = priority;
    return FMOD_OK;
}

FMOD_RESULT Channel::getPriority(int* priority) const {
    if (!priority) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        *priority = _priority;
    }
    return result;
}

FMOD_RESULT Channel::setLoopCount(int loopCount) {
    const FMOD_RESULT result = usable();
    if (result != FMOD_OK) {
        return result;
    }
    if (loopCount < -1) {
        return FMOD_ERR_INVALID_PARAM;
    }
    // Accepted for sounds that cannot loop as well, but advance() then ignores it.
    _loopCount = loopCount;
    return FMOD_OK;
}

FMOD_RESULT Channel::getLoopCount(int* loopCount) const {
    if (!loopCount) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        *loopCount = _loopCount;
    }
    return result;
}

FMOD_RESULT Channel::getPosition(unsigned int* position, FMOD_TIMEUNIT unit) const {
    if (!position || unit != FMOD_TIMEUNIT_MS) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    if (result == FMOD_OK) {
        *position = static_cast<unsigned int>(_positionMs);
    }
    return result;
}

FMOD_RESULT Channel::getCurrentSound(Sound** sound) const {
    if (!sound) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const FMOD_RESULT result = usable();
    *sound = result == FMOD_OK ? _sound : nullptr;
    return result;
}

// Works out how many passes the elapsed time covers. With a length of 1000, position 900 and loop
// count 2, advancing by 2500 gives 3400; two loops reduce it to 1400 with count 0, so the position
// stops at 1000 and the result is false. Neither _paused nor _state is looked at here.
bool Channel::advance(unsigned int milliseconds) {
    const uint64_t length = _sound->_lengthMs;
    _positionMs += milliseconds;
    while (_positionMs >= length) {
        const bool loops = _sound->canLoop() && _loopCount != 0;
        if (!loops) {
            _positionMs = length;
            return false;
        }
        // A looping sound of length zero stays at the start; the modulo below would otherwise
        // divide by zero.
        if (length == 0) {
            _positionMs = 0;
            return true;
        }
        // Endless looping needs no counting, so the remainder skips all full passes at once: 3400
        // becomes 400.
        if (_loopCount < 0) {
            _positionMs %= length;
            return true;
        }
        _positionMs -= length;
        --_loopCount;
    }
    return true;
}

} // namespace FMOD
