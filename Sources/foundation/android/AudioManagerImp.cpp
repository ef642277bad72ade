/*
 * Suspends and resumes the FMOD mixer through AudioManager::fmodCheck and then records the state;
 * without a sound system only the flag behind isSuspended() changes and FMOD is not called.
 */
#include "foundation/android/AudioManagerImp.h"

#include "fmod/System.h"
#include "foundation/AudioManager.h"

AudioManagerImp::AudioManagerImp(FMOD::System* system) : _system(system) {}

void AudioManagerImp::suspend() {
    doSuspend();
    _suspended = true;
}

void AudioManagerImp::resume() {
    doResume();
    _suspended = false;
}

void AudioManagerImp::doSuspend() {
    if (_system) {
        AudioManager::fmodCheck(_system->mixerSuspend(), __FILE__, __LINE__);
    }
}

void AudioManagerImp::doResume() {
    if (_system) {
        AudioManager::fmodCheck(_system->mixerResume(), __FILE__, __LINE__);
    }
}
