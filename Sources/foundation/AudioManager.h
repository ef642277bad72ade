// Plays everything the game hears through the sound system: one looping music
// stream, sound effects addressed by channel id (some positioned, their loudness
// falling off with the distance from the battle camera) and voice lines. Music,
// effects and voices follow the player's switches in the options; music and effects
// can also be muted by any number of owners (a dialog, a video) until the last one
// lets go. The platform part (AudioManagerImp) pauses the mixer in the background.
// One instance, created on first use, living until the process ends; engine thread.
#pragma once

#include "engine/Data.h"
#include "engine/Types.h"
#include "fmod/Common.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace FMOD {
class Channel;
class Sound;
class System;
} // namespace FMOD

class AudioManagerImp;

class AudioManager {
public:
    // One playing effect or voice line.
    struct Effect {
        uint32_t id = 0;
        FMOD::Channel* channel = nullptr;
        // 1 for plain effects, the distance gain for positioned ones.
        float gain = 1.0f;
        bool muted = false;
    };

    static constexpr int kChannelCount = 16;
    // Channel priorities (0 is the most important): when channels run out, music wins
    // over voices, voices over looping effects, looping effects over one-shots.
    static constexpr int kMusicPriority = 0;
    static constexpr int kVoicePriority = 64;
    static constexpr int kLoopingEffectPriority = 127;
    static constexpr int kEffectPriority = 128;

    static AudioManager* getInstance();
    // Test only: releases the instance and its sound system.
    static void destroyInstance();

    void setMusicEnabled(bool on);
    void setEffectsEnabled(bool on);
    void setVoiceEnabled(bool on);
    bool isMusicEnabled() const { return _musicEnabled; }
    bool isEffectsEnabled() const { return _effectsEnabled; }
    bool isVoiceEnabled() const { return _voiceEnabled; }

    // Plays `file` (looping) unless it already plays; remembered while music is off.
    void playMusic(const std::string& file);
    void stopMusic();
    bool isMusicPlaying();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);
    float getFinalMusicVolume() const;
    const std::string& getMusicFile() const { return _musicFile; }

    void setEffectsVolume(float volume);
    float getFinalEffectVolume(float gain) const;

    // Owners are only compared, never used.
    void setMuted(const void* owner, bool muted);
    void setMusicMuted(const void* owner, bool muted);
    void setEffectsMuted(const void* owner, bool muted);

    FMOD::Sound* preloadSound(const std::string& file);
    void unloadSound(const std::string& file);
    void unloadAllSounds();

    // Channel ids start at 1; 0 means nothing plays.
    uint32_t playEffect(const std::string& file);
    uint32_t playEffectLoop(const std::string& file);
    void stopEffect(uint32_t id);
    void setEffectVolume(uint32_t id, float gain);
    void setEffectMuted(uint32_t id, bool muted);

    // Positioned effects: `position` is a sea-plane world point.
    uint32_t playSound3D(const std::string& file, const engine::Vec2& position);
    uint32_t playSound3DLoop(const std::string& file, const engine::Vec2& position);
    void updateSound3DPosition(uint32_t id, const engine::Vec2& position);
    // 1 within 100 units of the battle camera, falling to 0 at 800; 0 without a battle.
    float calculateGain(const engine::Vec2& position) const;

    uint32_t playVoice(const std::string& file);
    void stopVoice(uint32_t id);

    void suspend();
    void resume();
    // Audio on this platform has no interrupted state: always false, and setting it
    // changes nothing.
    bool isInterrupted();
    void setInterrupted(bool interrupted);

    // Every frame: moves the sound system on and forgets channels that ended.
    void update();

    // Logs a failed sound-system call with the caller's source file and line.
    static void fmodCheck(FMOD_RESULT result, const char* file, int line);

    // Inspection, for tests and debug screens.
    FMOD::System* getSystem() const { return _system; }
    const std::map<uint32_t, Effect>& getEffects() const { return _effects; }
    const std::map<uint32_t, Effect>& getVoices() const { return _voices; }
    FMOD::Channel* getMusicChannel() const { return _musicChannel; }
    bool isSuspended() const;

private:
    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    uint32_t playEffectImp(const std::string& file, bool loop, float gain);
    uint32_t playVoiceImp(const std::string& file, float gain);
    // Starts `file` paused on a new channel, or returns null.
    FMOD::Channel* startPaused(const std::string& file);
    uint32_t nextChannelId();
    void applyEffectVolumes();
    void applyMusicVolume();
    static void stopAll(std::map<uint32_t, Effect>& effects);
    // Removes the entries whose channel was stolen, became invalid or stopped playing.
    void pruneFinished(std::map<uint32_t, Effect>& effects);
    static bool isChannelPlaying(FMOD::Channel* channel);

    static AudioManager* _instance;

    bool _musicEnabled = true;
    bool _effectsEnabled = true;
    bool _voiceEnabled = true;
    std::set<const void*> _musicMuters;
    std::set<const void*> _effectsMuters;
    FMOD::System* _system = nullptr;
    std::string _musicFile;
    // The music file in memory; the stream reads from it.
    engine::Data _musicData;
    float _musicVolume = 1.0f;
    FMOD::Sound* _musicSound = nullptr;
    FMOD::Channel* _musicChannel = nullptr;
    float _effectsVolume = 1.0f;
    std::map<uint32_t, Effect> _effects;
    std::vector<uint32_t> _finishedEffects;
    std::map<std::string, FMOD::Sound*> _sounds;
    std::map<uint32_t, Effect> _voices;
    uint32_t _lastChannelId = 0;
    std::unique_ptr<AudioManagerImp> _imp;
};
