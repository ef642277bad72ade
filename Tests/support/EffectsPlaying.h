// How many of the sound system's listed effects play a given file: what a test of a
// widget or screen that plays a sound observes.
#pragma once

#include "fmod/Channel.h"
#include "foundation/AudioManager.h"

#include <string>

inline int effectsPlaying(const std::string& file) {
    AudioManager* audio = AudioManager::getInstance();
    FMOD::Sound* sound = audio->preloadSound(file);
    int count = 0;
    for (const auto& entry : audio->getEffects()) {
        FMOD::Sound* current = nullptr;
        if (entry.second.channel && entry.second.channel->getCurrentSound(&current) == FMOD_OK && current == sound) {
            ++count;
        }
    }
    return count;
}
