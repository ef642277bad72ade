#include "foundation/AudioManager.h"

#include "foundation/KVLog.h"

AudioManager* AudioManager::_instance = nullptr;

AudioManager* AudioManager::getInstance() {
    if (!_instance) {
        _instance = new AudioManager();
    }
    return _instance;
}

void AudioManager::update() { ++_updateCount; }

void AudioManager::suspend() {
    _suspended = true;
    KVLog("AudioManager::suspend()");
}

void AudioManager::resume() {
    _suspended = false;
    KVLog("AudioManager::resume()");
}

bool AudioManager::isInterrupted() {
    ++_interruptedQueries;
    return _interrupted;
}

void AudioManager::setInterrupted(bool interrupted) { _interrupted = interrupted; }
