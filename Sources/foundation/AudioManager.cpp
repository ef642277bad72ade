/*
 * Streams one music track from memory and plays effects and voice lines from a cache of loaded
 * sounds, keeping their channels in two maps keyed by channel id. A play call finds or loads the
 * sound, starts its channel paused, sets volume, loop count and priority, then lets it run. Volume
 * changes, muting and distance gain meet in two formulas, one for music and one shared by effects
 * and voices. update() has to run regularly, as it advances FMOD and drops ended channels. FMOD
 * errors are only logged, so the code tests the resulting pointers before going on.
 */
#include "foundation/AudioManager.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/FileUtils.h"
#include "engine/SingletonRegistry.h"
#include "fmod/System.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/android/AudioManagerImp.h"

#define FMOD_CHECK(call) AudioManager::fmodCheck((call), __FILE__, __LINE__)

AudioManager* AudioManager::_instance = nullptr;

namespace {

// Distance gain: full within this many world units of the camera, silent beyond the far one.
constexpr float kFullGainDistance = 100.0f;
constexpr float kSilentDistance = 800.0f;
// One-shots quieter than this are not started.
constexpr float kAudibleGain = 0.01f;

const char* baseName(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\') {
            name = p + 1;
        }
    }
    return name;
}

} // namespace

AudioManager* AudioManager::getInstance() {
    if (!_instance) {
        _instance = new AudioManager();
        engine::SingletonRegistry::noteCreated(&AudioManager::destroyInstance);
    }
    return _instance;
}

void AudioManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// The switches come last because they act at once: setMusicEnabled(true) calls playMusic(), which
// starts nothing here as _musicFile is still empty.
AudioManager::AudioManager() {
    FMOD_CHECK(FMOD::System_Create(&_system, FMOD_VERSION));
    if (_system) {
        FMOD_CHECK(_system->setOutput(FMOD_OUTPUTTYPE_OPENSL));
        FMOD_CHECK(_system->init(kChannelCount, FMOD_INIT_NORMAL, nullptr));
    }
    _imp.reset(new AudioManagerImp(_system));
    Options* options = Options::GetInstance();
    setMusicEnabled(options->GetOptionBool(Options::STORE_MUSIC));
    setEffectsEnabled(options->GetOptionBool(Options::STORE_SOUND));
    setVoiceEnabled(options->GetOptionBool(Options::STORE_VOICE));
}

// Channels stop before their sounds are released, and the sounds and _imp, which was given
// _system, go before the system itself.
AudioManager::~AudioManager() {
    stopMusic();
    stopAll(_effects);
    stopAll(_voices);
    unloadAllSounds();
    _imp.reset();
    if (_system) {
        FMOD_CHECK(_system->release());
    }
}

void AudioManager::fmodCheck(FMOD_RESULT result, const char* file, int line) {
    if (result != FMOD_OK) {
        KVLog("FMOD Error [%s:%i] => %s", baseName(file ? file : ""), line, FMOD::errorString(result));
    }
}

// ---- Switches

void AudioManager::setMusicEnabled(bool on) {
    _musicEnabled = on;
    if (on) {
        // stopMusic() keeps _musicFile, so switching music back on starts the last requested track
        // from its beginning.
        playMusic(_musicFile);
    } else {
        stopMusic();
    }
}

void AudioManager::setEffectsEnabled(bool on) {
    _effectsEnabled = on;
    if (!on) {
        stopAll(_effects);
    }
}

void AudioManager::setVoiceEnabled(bool on) {
    _voiceEnabled = on;
    if (!on) {
        stopAll(_voices);
    }
}

// ---- Music

void AudioManager::playMusic(const std::string& file) {
    if (file == _musicFile && isMusicPlaying()) {
        return;
    }
    stopMusic();
    _musicFile = file;
    if (!_musicEnabled || file.empty() || !_system) {
        return;
    }
    _musicData = engine::FileUtils::getInstance()->getDataFromFile(file);
    if (_musicData.isNull()) {
        KVLog("playMusic() -> file '%s' not found", file.c_str());
        return;
    }
    FMOD_CREATESOUNDEXINFO info;
    info.length = static_cast<unsigned int>(_musicData.getSize());
    // FMOD_OPENMEMORY_POINT makes FMOD read the bytes in place instead of copying them, so
    // _musicData must stay unchanged until the sound is released.
    const FMOD_RESULT created =
        _system->createStream(reinterpret_cast<const char*>(_musicData.getBytes()),
                              FMOD_OPENMEMORY_POINT | FMOD_LOOP_NORMAL | FMOD_2D, &info, &_musicSound);
    fmodCheck(created, __FILE__, __LINE__);
    if (created != FMOD_OK || !_musicSound) {
        KVLog("playMusic() -> error loading music: %s", file.c_str());
        _musicSound = nullptr;
        _musicData.clear();
        return;
    }
    // Starts paused so that priority, looping and volume are set before the first sample is heard;
    // otherwise a burst of music could slip through while muted.
    FMOD_CHECK(_system->playSound(_musicSound, true, &_musicChannel));
    if (!_musicChannel) {
        return;
    }
    FMOD_CHECK(_musicChannel->setPriority(kMusicPriority));
    FMOD_CHECK(_musicChannel->setLoopCount(-1));
    FMOD_CHECK(_musicChannel->setVolume(getFinalMusicVolume()));
    FMOD_CHECK(_musicChannel->setPaused(false));
}

// The order matters: the channel plays the sound and the sound reads from _musicData, so the bytes
// are freed last. The null checks let it run when nothing plays.
void AudioManager::stopMusic() {
    if (_musicChannel) {
        FMOD_CHECK(_musicChannel->stop());
        _musicChannel = nullptr;
    }
    if (_musicSound) {
        FMOD_CHECK(_musicSound->release());
        _musicSound = nullptr;
    }
    _musicData.clear();
}

bool AudioManager::isMusicPlaying() { return _musicChannel && isChannelPlaying(_musicChannel); }

// The pause belongs to the channel and is not remembered: the next track starts unpaused.
void AudioManager::setMusicPaused(bool paused) {
    if (_musicChannel) {
        FMOD_CHECK(_musicChannel->setPaused(paused));
    }
}

void AudioManager::setMusicVolume(float volume) {
    _musicVolume = volume;
    applyMusicVolume();
}

// Muting leaves _musicVolume alone, so a volume set meanwhile takes effect when the last muter
// leaves.
float AudioManager::getFinalMusicVolume() const { return _musicMuters.empty() ? _musicVolume : 0.0f; }

void AudioManager::applyMusicVolume() {
    if (_musicChannel) {
        FMOD_CHECK(_musicChannel->setVolume(getFinalMusicVolume()));
    }
}

// ---- Volumes and muting

void AudioManager::setEffectsVolume(float volume) {
    _effectsVolume = volume;
    applyEffectVolumes();
}

float AudioManager::getFinalEffectVolume(float gain) const {
    // With an effects volume of 0.5 and a distance gain of 0.5 the channel plays at 0.25; any
    // muter makes it 0.
    return _effectsMuters.empty() ? _effectsVolume * gain : 0.0f;
}

// Voice lines share the effects' volume and muting.
void AudioManager::applyEffectVolumes() {
    for (auto* effects : {&_effects, &_voices}) {
        for (auto& entry : *effects) {
            FMOD_CHECK(entry.second.channel->setVolume(getFinalEffectVolume(entry.second.gain)));
        }
    }
}

void AudioManager::setMuted(const void* owner, bool muted) {
    setMusicMuted(owner, muted);
    setEffectsMuted(owner, muted);
}

// Owners form a set: one owner muting twice counts once and a single unmute releases it, and
// unmuting an owner that never muted changes nothing.
void AudioManager::setMusicMuted(const void* owner, bool muted) {
    if (muted) {
        _musicMuters.insert(owner);
    } else {
        _musicMuters.erase(owner);
    }
    applyMusicVolume();
}

void AudioManager::setEffectsMuted(const void* owner, bool muted) {
    if (muted) {
        _effectsMuters.insert(owner);
    } else {
        _effectsMuters.erase(owner);
    }
    applyEffectVolumes();
}

// ---- Sounds

FMOD::Sound* AudioManager::preloadSound(const std::string& file) {
    // Only loaded sounds enter the cache; a file that was missing or failed to load is tried again
    // on the next call.
    auto cached = _sounds.find(file);
    if (cached != _sounds.end()) {
        return cached->second;
    }
    if (!_system) {
        return nullptr;
    }
    const engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(file);
    if (data.isNull()) {
        KVLog("preloadSound() -> file '%s' not found", file.c_str());
        return nullptr;
    }
    FMOD_CREATESOUNDEXINFO info;
    info.length = static_cast<unsigned int>(data.getSize());
    FMOD::Sound* sound = nullptr;
    // Without the POINT variant FMOD copies the bytes, so `data` may go at the end of this method.
    // The shared sound gets a loop mode because a channel's loop count works only with one; each
    // play then chooses between looping and once.
    FMOD_CHECK(_system->createSound(reinterpret_cast<const char*>(data.getBytes()),
                                    FMOD_OPENMEMORY | FMOD_LOOP_NORMAL | FMOD_2D | FMOD_CREATESAMPLE, &info, &sound));
    if (sound) {
        _sounds[file] = sound;
    }
    return sound;
}

void AudioManager::unloadSound(const std::string& file) {
    auto cached = _sounds.find(file);
    if (cached == _sounds.end()) {
        return;
    }
    FMOD_CHECK(cached->second->release());
    _sounds.erase(cached);
}

void AudioManager::unloadAllSounds() {
    for (auto& entry : _sounds) {
        FMOD_CHECK(entry.second->release());
    }
    _sounds.clear();
}

// ---- Effects and voices

FMOD::Channel* AudioManager::startPaused(const std::string& file) {
    FMOD::Sound* sound = preloadSound(file);
    if (!sound) {
        return nullptr;
    }
    FMOD::Channel* channel = nullptr;
    FMOD_CHECK(_system->playSound(sound, true, &channel));
    return channel;
}

uint32_t AudioManager::nextChannelId() {
    // Effects and voices draw from one counter, so their ids do not overlap until it wraps. After
    // 4294967295 the first increment gives 0, which means nothing plays, and the second moves on
    // to 1.
    if (++_lastChannelId == 0) {
        ++_lastChannelId;
    }
    return _lastChannelId;
}

uint32_t AudioManager::playEffectImp(const std::string& file, bool loop, float gain) {
    // A loop starts even when silent, as updateSound3DPosition() can bring it into earshot later.
    // A one-shot 795 units away has gain 5 / 700, about 0.007, and is dropped before its file is
    // loaded.
    if (!_effectsEnabled || (!loop && gain <= kAudibleGain)) {
        return 0;
    }
    FMOD::Channel* channel = startPaused(file);
    if (!channel) {
        return 0;
    }
    Effect effect;
    effect.id = nextChannelId();
    effect.channel = channel;
    effect.gain = gain;
    FMOD_CHECK(channel->setVolume(getFinalEffectVolume(gain)));
    FMOD_CHECK(channel->setLoopCount(loop ? -1 : 0));
    FMOD_CHECK(channel->setPriority(loop ? kLoopingEffectPriority : kEffectPriority));
    FMOD_CHECK(channel->setPaused(false));
    _effects[effect.id] = effect;
    return effect.id;
}

uint32_t AudioManager::playVoiceImp(const std::string& file, float gain) {
    // Voices obey their own switch, not the effects' one, though effect muters still silence them.
    // A new line does not stop one already playing.
    if (!_voiceEnabled || gain <= kAudibleGain) {
        return 0;
    }
    FMOD::Channel* channel = startPaused(file);
    if (!channel) {
        return 0;
    }
    Effect voice;
    voice.id = nextChannelId();
    voice.channel = channel;
    voice.gain = gain;
    FMOD_CHECK(channel->setVolume(getFinalEffectVolume(gain)));
    FMOD_CHECK(channel->setLoopCount(0));
    FMOD_CHECK(channel->setPriority(kVoicePriority));
    FMOD_CHECK(channel->setPaused(false));
    _voices[voice.id] = voice;
    return voice.id;
}

uint32_t AudioManager::playEffect(const std::string& file) { return playEffectImp(file, false, 1.0f); }

uint32_t AudioManager::playEffectLoop(const std::string& file) { return playEffectImp(file, true, 1.0f); }

void AudioManager::stopEffect(uint32_t id) {
    // An id whose effect was stopped or pruned, or 0, is not in the map and is ignored, so callers
    // may keep ids past the end.
    auto it = _effects.find(id);
    if (it == _effects.end()) {
        return;
    }
    FMOD_CHECK(it->second.channel->stop());
    _effects.erase(it);
}

void AudioManager::setEffectVolume(uint32_t id, float gain) {
    auto it = _effects.find(id);
    if (it == _effects.end()) {
        return;
    }
    it->second.gain = gain;
    FMOD_CHECK(it->second.channel->setVolume(getFinalEffectVolume(gain)));
}

void AudioManager::setEffectMuted(uint32_t id, bool muted) {
    auto it = _effects.find(id);
    if (it == _effects.end()) {
        return;
    }
    // This uses the channel's mute flag, not its volume, so later volume changes and owner muting
    // do not undo it.
    it->second.muted = muted;
    FMOD_CHECK(it->second.channel->setMute(muted));
}

uint32_t AudioManager::playSound3D(const std::string& file, const engine::Vec2& position) {
    return playEffectImp(file, false, calculateGain(position));
}

uint32_t AudioManager::playSound3DLoop(const std::string& file, const engine::Vec2& position) {
    return playEffectImp(file, true, calculateGain(position));
}

void AudioManager::updateSound3DPosition(uint32_t id, const engine::Vec2& position) {
    if (id == 0) {
        return;
    }
    setEffectVolume(id, calculateGain(position));
}

float AudioManager::calculateGain(const engine::Vec2& position) const {
    const BattleScene* battle = BattleScene::_instance;
    if (!battle || !battle->camera) {
        // Outside a battle positioned one-shots are therefore not started, while loops start
        // silent.
        return 0.0f;
    }
    // The listener stands on the sea plane under the camera.
    const engine::Vec3& listener = battle->camera->position;
    // The camera's z is left out, so moving it along that axis does not change the loudness.
    const float distance = engine::Vec2(listener.x, listener.y).distance(position);
    if (distance <= kFullGainDistance) {
        return 1.0f;
    }
    if (distance <= kSilentDistance) {
        // Falls in a straight line that meets both limits: at 450 units it is 350 / 700 = 0.5.
        return (kSilentDistance - distance) / (kSilentDistance - kFullGainDistance);
    }
    return 0.0f;
}

uint32_t AudioManager::playVoice(const std::string& file) { return playVoiceImp(file, 1.0f); }

void AudioManager::stopVoice(uint32_t id) {
    auto it = _voices.find(id);
    if (it == _voices.end()) {
        return;
    }
    FMOD_CHECK(it->second.channel->stop());
    _voices.erase(it);
}

void AudioManager::stopAll(std::map<uint32_t, Effect>& effects) {
    for (auto& entry : effects) {
        FMOD_CHECK(entry.second.channel->stop());
    }
    effects.clear();
}

// ---- Life cycle

void AudioManager::suspend() {
    KVLog("AudioManager::suspend()");
    _imp->suspend();
}

void AudioManager::resume() {
    KVLog("AudioManager::resume()");
    _imp->resume();
}

bool AudioManager::isSuspended() const { return _imp && _imp->isSuspended(); }

bool AudioManager::isInterrupted() { return false; }

void AudioManager::setInterrupted(bool /*interrupted*/) {}

// A channel that ended, was stopped or was taken by another sound answers with an
// invalid or stolen handle: that is how the end shows, not a failure.
bool AudioManager::isChannelPlaying(FMOD::Channel* channel) {
    bool playing = false;
    const FMOD_RESULT result = channel->isPlaying(&playing);
    if (result != FMOD_OK && result != FMOD_ERR_INVALID_HANDLE && result != FMOD_ERR_CHANNEL_STOLEN) {
        // An unexpected error is logged and still counts as not playing, so update() drops the
        // channel.
        fmodCheck(result, __FILE__, __LINE__);
    }
    return result == FMOD_OK && playing;
}

void AudioManager::pruneFinished(std::map<uint32_t, Effect>& effects) {
    // Ids are collected first because erasing inside the range loop would invalidate its iterator.
    // The member vector keeps its capacity between calls, which saves allocating one every frame.
    _finishedEffects.clear();
    for (const auto& entry : effects) {
        if (!isChannelPlaying(entry.second.channel)) {
            _finishedEffects.push_back(entry.first);
        }
    }
    for (uint32_t id : _finishedEffects) {
        effects.erase(id);
    }
}

void AudioManager::update() {
    if (!_system) {
        return;
    }
    FMOD_CHECK(_system->update());
    // With the channel cleared, playMusic() of the same file no longer returns early: it releases
    // the old sound and starts the track afresh.
    if (_musicChannel && !isChannelPlaying(_musicChannel)) {
        // The sound stays until stopMusic().
        _musicChannel = nullptr;
    }
    pruneFinished(_effects);
    // Finished voice lines go too, so that no entry keeps a handle of a past line.
    pruneFinished(_voices);
}
