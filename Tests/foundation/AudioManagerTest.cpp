// Music, effects and voices through the sound-system stand-in, whose channels show what
// plays: WAV files of known length in the package, 50 ms per update.
#include "foundation/AudioManager.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "WavFile.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "fmod/System.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The sounds' lengths are multiples of this step: a 100 ms effect ends with the second update, a
// 200 ms voice with the fourth, and 500 ms of music is ten updates.
constexpr unsigned int kStepMs = 50;

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is not built again here. The first audio() call in a test does that, so a
        // test can still change the options the constructor reads.
        AudioManager::destroyInstance();
        Options::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(package.path());
        // Lets the tests name sounds without their folder, as in "shot.wav".
        files->setSearchPaths({"sounds/"});
        package.write("sounds/shot.wav", wavfile::lasting(100));
        package.write("sounds/loop.wav", wavfile::lasting(100));
        package.write("sounds/voice.wav", wavfile::lasting(200));
        package.write("sounds/music_a.wav", wavfile::lasting(500));
        package.write("sounds/music_b.wav", wavfile::lasting(500));
        // A RIFF header whose form is WAVE but which holds no chunks.
        package.write("sounds/broken.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16));
    }
    void TearDown() override {
        // The manager goes before the scene, since positioned sounds look at the battle's camera.
        // A test that released the scene itself has set the pointer to null.
        AudioManager::destroyInstance();
        if (scene) {
            scene->release();
        }
        Options::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Builds the manager on first use and sets the step on every call, so a newly created sound
    // system never advances by another amount.
    static AudioManager* audio() {
        AudioManager* manager = AudioManager::getInstance();
        manager->getSystem()->setUpdateStep(kStepMs);
        return manager;
    }
    static FMOD::System* sounds() { return audio()->getSystem(); }

    // Moves the sound clock on by count times 50 ms and lets the manager drop what has finished.
    static void updates(int count) {
        for (int i = 0; i < count; ++i) {
            audio()->update();
        }
    }

    // at() throws for an id that was already dropped, so a wrong assumption ends the test instead
    // of giving a null channel.
    static FMOD::Channel* effectChannel(uint32_t id) { return audio()->getEffects().at(id).channel; }

    static float volumeOf(FMOD::Channel* channel) {
        // Starts at a value no test expects, so a failed call cannot look like a right answer.
        float volume = -1.0f;
        EXPECT_EQ(channel->getVolume(&volume), FMOD_OK);
        return volume;
    }
    static int priorityOf(FMOD::Channel* channel) {
        int priority = -1;
        EXPECT_EQ(channel->getPriority(&priority), FMOD_OK);
        return priority;
    }
    static int loopCountOf(FMOD::Channel* channel) {
        // Not -1, because that is the real answer for an endless loop.
        int loopCount = -2;
        EXPECT_EQ(channel->getLoopCount(&loopCount), FMOD_OK);
        return loopCount;
    }
    // Returns the result of the call and ignores the flag, because the tests need to know what
    // became of the handle: valid, invalid after a stop, or stolen.
    static FMOD_RESULT stateOf(FMOD::Channel* channel) {
        bool playing = false;
        return channel->isPlaying(&playing);
    }

    // A battle on screen with its camera at `camera`.
    void showBattle(const engine::Vec2& camera) {
        scene = BattleScene::create(std::string(), VariantMap(), false, true);
        ASSERT_NE(scene, nullptr);
        // Retained before the pool is cleared, since the clearing releases what create() left
        // there. Afterwards the test holds a reference of its own and has to release it.
        scene->retain();
        engine::AutoreleasePool::getInstance()->clear();
        scene->camera->position = engine::Vec3(camera.x, camera.y, 0.0f);
    }

    // Matches both ends of a line and leaves the middle open, for messages that contain a source
    // line number which changes with the code.
    static bool hasLineLike(const LogCapture& log, const std::string& prefix, const std::string& suffix) {
        for (const std::string& line : log.lines()) {
            // The length check has to come before the second compare(): for a line shorter than
            // the suffix the unsigned subtraction would wrap and compare() would throw.
            if (line.compare(0, prefix.size(), prefix) == 0 && line.size() >= suffix.size() &&
                line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
                return true;
            }
        }
        return false;
    }

    TempDir package;
    TempDir writable;
    // Holds the reference taken in showBattle(), or null while no battle is shown.
    BattleScene* scene = nullptr;
};

TEST_F(AudioManagerTest, ConstructionOpensSixteenChannelsAndFollowsTheOptions) {
    // Written without the side effects of SetOption, as a stored file would hold it.
    Options::GetInstance()->GetOption(Options::STORE_SOUND) = Variant(false);
    // The first audio() call of this test, made after the option was written, so the constructor
    // finds sound switched off. The other two switches keep their defaults.
    AudioManager* manager = audio();
    EXPECT_TRUE(manager->isMusicEnabled());
    EXPECT_FALSE(manager->isEffectsEnabled());
    EXPECT_TRUE(manager->isVoiceEnabled());
    EXPECT_EQ(sounds()->getMaxChannels(), 16);
    // Starts at a different type, so the comparison holds only if getOutput() really wrote the
    // value.
    FMOD_OUTPUTTYPE output = FMOD_OUTPUTTYPE_AUTODETECT;
    sounds()->getOutput(&output);
    EXPECT_EQ(output, FMOD_OUTPUTTYPE_OPENSL);
    // Id 0 means that nothing was started; real ids begin at 1.
    EXPECT_EQ(manager->playEffect("shot.wav"), 0u);
}

TEST_F(AudioManagerTest, TheSameMusicIsNotRestartedAndAnotherReplacesIt) {
    audio()->playMusic("music_a.wav");
    FMOD::Channel* first = audio()->getMusicChannel();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(priorityOf(first), AudioManager::kMusicPriority);
    EXPECT_EQ(loopCountOf(first), -1);
    EXPECT_FLOAT_EQ(volumeOf(first), 1.0f);
    updates(3);
    // Asking for the file already playing must keep both the channel and the position. After three
    // updates that is 150 ms, and a restart would show 0.
    audio()->playMusic("music_a.wav");
    EXPECT_EQ(audio()->getMusicChannel(), first);
    unsigned int position = 0;
    first->getPosition(&position, FMOD_TIMEUNIT_MS);
    EXPECT_EQ(position, 3 * kStepMs);
    // Music loops: twice its length later it still plays.
    updates(20);
    EXPECT_TRUE(audio()->isMusicPlaying());

    audio()->playMusic("music_b.wav");
    // The old channel is stopped outright, so its handle is dead and only one channel is left
    // playing below.
    EXPECT_EQ(stateOf(first), FMOD_ERR_INVALID_HANDLE);
    ASSERT_NE(audio()->getMusicChannel(), nullptr);
    EXPECT_NE(audio()->getMusicChannel(), first);
    EXPECT_EQ(audio()->getMusicFile(), "music_b.wav");
    EXPECT_EQ(sounds()->getPlayingChannels().size(), 1u);

    audio()->stopMusic();
    EXPECT_FALSE(audio()->isMusicPlaying());
    EXPECT_TRUE(sounds()->getPlayingChannels().empty());
}

TEST_F(AudioManagerTest, MusicAskedForWhileDisabledStartsWhenEnabled) {
    audio()->setMusicEnabled(false);
    audio()->playMusic("music_a.wav");
    EXPECT_FALSE(audio()->isMusicPlaying());
    // The request is remembered although nothing plays, and switching music on uses this name to
    // start it.
    EXPECT_EQ(audio()->getMusicFile(), "music_a.wav");
    EXPECT_TRUE(sounds()->getPlayingChannels().empty());

    audio()->setMusicEnabled(true);
    EXPECT_TRUE(audio()->isMusicPlaying());
    FMOD::Channel* channel = audio()->getMusicChannel();
    // Enabling again does not restart it.
    audio()->setMusicEnabled(true);
    EXPECT_EQ(audio()->getMusicChannel(), channel);

    audio()->setMusicEnabled(false);
    EXPECT_EQ(stateOf(channel), FMOD_ERR_INVALID_HANDLE);
    // Switching off stops the channel but keeps the name, so that music can start again later.
    EXPECT_EQ(audio()->getMusicFile(), "music_a.wav");
}

TEST_F(AudioManagerTest, MissingAndUnreadableMusicIsLogged) {
    LogCapture::expect("engine::FileUtils -> file not found [missing.ogg]");
    LogCapture::expect(std::regex(R"(FMOD Error \[AudioManager\.cpp:\d+\] => sound data not readable)"));
    LogCapture log;
    // Two different failures: this file is not found at all, while broken.wav is found and then
    // rejected by the sound system, which logs a second line of its own.
    audio()->playMusic("missing.ogg");
    EXPECT_TRUE(log.contains("playMusic() -> file 'missing.ogg' not found"));
    audio()->playMusic("broken.wav");
    EXPECT_TRUE(hasLineLike(log, "FMOD Error [AudioManager.cpp:", "] => sound data not readable"));
    EXPECT_TRUE(log.contains("playMusic() -> error loading music: broken.wav"));
    EXPECT_FALSE(audio()->isMusicPlaying());
    EXPECT_TRUE(sounds()->getPlayingChannels().empty());
}

TEST_F(AudioManagerTest, MusicMutersAndVolume) {
    // Only the addresses of these two matter. They stand for two owners of the mute, and their
    // values are never read.
    int first = 0;
    int second = 0;
    audio()->playMusic("music_a.wav");
    FMOD::Channel* music = audio()->getMusicChannel();
    audio()->setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.5f);
    audio()->setMusicMuted(&first, true);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.0f);
    EXPECT_FLOAT_EQ(audio()->getFinalMusicVolume(), 0.0f);
    // A volume set while muted is stored but not heard. It reaches the channel when the last muter
    // lets go, as 0.8 below.
    audio()->setMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.0f);
    // The second owner joins before the first one leaves, so the music is never without a muter in
    // between and stays silent.
    audio()->setMusicMuted(&second, true);
    audio()->setMusicMuted(&first, false);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.0f);
    audio()->setMusicMuted(&second, false);
    EXPECT_FLOAT_EQ(volumeOf(music), 0.8f);

    audio()->setMusicPaused(true);
    bool paused = false;
    music->getPaused(&paused);
    EXPECT_TRUE(paused);
    // Paused music still counts as playing, because its channel is kept.
    EXPECT_TRUE(audio()->isMusicPlaying());
}

TEST_F(AudioManagerTest, EffectsStaySilentUntilTheLastMuterLetsGo) {
    int dialog = 0;
    int video = 0;
    int both = 0;
    const uint32_t loop = audio()->playEffectLoop("loop.wav");
    const uint32_t voice = audio()->playVoice("voice.wav");
    // Voices are kept in a map of their own but follow the effects' muters, as the checks below
    // show.
    FMOD::Channel* voiceChannel = audio()->getVoices().at(voice).channel;
    audio()->setEffectsMuted(&dialog, true);
    audio()->setEffectsMuted(&video, true);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 0.0f);
    EXPECT_FLOAT_EQ(volumeOf(voiceChannel), 0.0f);
    // One of two owners lets go, which must change nothing. A plain on and off flag would bring
    // the sound back here.
    audio()->setEffectsMuted(&dialog, false);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 0.0f);
    // A new effect starts silent too.
    const uint32_t shot = audio()->playEffect("shot.wav");
    // The volume is worked out from the current muters when an effect starts, not only when the
    // muters change.
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(shot)), 0.0f);
    audio()->setEffectsMuted(&video, false);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 1.0f);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(shot)), 1.0f);
    EXPECT_FLOAT_EQ(volumeOf(voiceChannel), 1.0f);

    // One owner for music and effects at once.
    audio()->playMusic("music_a.wav");
    // Registers one owner for music and for effects, and the same address has to be used to take
    // both away again.
    audio()->setMuted(&both, true);
    EXPECT_FLOAT_EQ(volumeOf(audio()->getMusicChannel()), 0.0f);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 0.0f);
    audio()->setMuted(&both, false);
    EXPECT_FLOAT_EQ(volumeOf(audio()->getMusicChannel()), 1.0f);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 1.0f);
}

TEST_F(AudioManagerTest, AnEffectsVolumeIsTheEffectsVolumeTimesItsGain) {
    audio()->setEffectsVolume(0.5f);
    const uint32_t loop = audio()->playEffectLoop("loop.wav");
    // A new effect has gain 1, so its channel gets 0.5 times 1.
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 0.5f);
    audio()->setEffectVolume(loop, 0.4f);
    // 0.5 times 0.4 gives 0.2. The gain is stored apart as 0.4, so after the common volume goes
    // back to 1.0 the channel gets 0.4, without rounding left over from the earlier product.
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 0.2f);
    EXPECT_FLOAT_EQ(audio()->getEffects().at(loop).gain, 0.4f);
    EXPECT_FLOAT_EQ(audio()->getFinalEffectVolume(0.4f), 0.2f);
    audio()->setEffectsVolume(1.0f);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(loop)), 0.4f);

    // Muting one effect uses the channel's own mute flag and not the volume, so it is separate
    // from the owners that mute all effects.
    audio()->setEffectMuted(loop, true);
    bool mute = false;
    effectChannel(loop)->getMute(&mute);
    EXPECT_TRUE(mute);
    EXPECT_TRUE(audio()->getEffects().at(loop).muted);
}

TEST_F(AudioManagerTest, ChannelIdsCountFromOneAndPrioritiesFollowTheKind) {
    const uint32_t shot = audio()->playEffect("shot.wav");
    const uint32_t loop = audio()->playEffectLoop("loop.wav");
    const uint32_t voice = audio()->playVoice("voice.wav");
    // Effects, loops and voices draw from one counter, so an id is not shared between the two
    // maps.
    EXPECT_EQ(shot, 1u);
    EXPECT_EQ(loop, 2u);
    EXPECT_EQ(voice, 3u);
    // In FMOD a lower number is more important. Voices at 64 come before loops at 127 and
    // one-shots at 128, which decides who loses a channel when none is free.
    EXPECT_EQ(priorityOf(effectChannel(shot)), 128);
    // A loop count of 0 plays the sound once; -1 repeats it without end.
    EXPECT_EQ(loopCountOf(effectChannel(shot)), 0);
    EXPECT_EQ(priorityOf(effectChannel(loop)), 127);
    EXPECT_EQ(loopCountOf(effectChannel(loop)), -1);
    FMOD::Channel* voiceChannel = audio()->getVoices().at(voice).channel;
    EXPECT_EQ(priorityOf(voiceChannel), 64);
    EXPECT_EQ(loopCountOf(voiceChannel), 0);
    // Starts as true, so that the false expected below must come from the call.
    bool paused = true;
    voiceChannel->getPaused(&paused);
    EXPECT_FALSE(paused);
}

TEST_F(AudioManagerTest, FinishedEffectsArePrunedByTheNextUpdate) {
    const uint32_t shot = audio()->playEffect("shot.wav"); // 100 ms
    const uint32_t loop = audio()->playEffectLoop("loop.wav");
    updates(1);
    // 50 of 100 ms have played, so the effect is still listed. The next update reaches the end and
    // removes it in the same step.
    EXPECT_EQ(audio()->getEffects().count(shot), 1u);
    updates(1);
    EXPECT_EQ(audio()->getEffects().count(shot), 0u);

    LogCapture log;
    // The owner of an id is not told when its sound ends, so late calls are normal. They must do
    // nothing and log nothing, and so must a call with 77, an id that was never given out.
    audio()->setEffectVolume(shot, 0.5f);
    audio()->setEffectMuted(shot, true);
    audio()->stopEffect(shot);
    audio()->stopEffect(77);
    EXPECT_TRUE(log.lines().empty());

    // 500 ms is five times the length of loop.wav; only a request ends a loop.
    updates(10);
    ASSERT_EQ(audio()->getEffects().count(loop), 1u);
    FMOD::Channel* channel = effectChannel(loop);
    audio()->stopEffect(loop);
    EXPECT_EQ(stateOf(channel), FMOD_ERR_INVALID_HANDLE);
    EXPECT_TRUE(audio()->getEffects().empty());
}

TEST_F(AudioManagerTest, FinishedVoicesGoAndPlayingOnesStopOnRequest) {
    const uint32_t first = audio()->playVoice("voice.wav"); // 200 ms
    // The first voice is at 150 of 200 ms when the second starts. One more update ends the first
    // and leaves the second at 50 ms.
    updates(3);
    const uint32_t second = audio()->playVoice("voice.wav");
    EXPECT_EQ(audio()->getVoices().size(), 2u);
    updates(1);
    EXPECT_EQ(audio()->getVoices().count(first), 0u);
    FMOD::Channel* channel = audio()->getVoices().at(second).channel;
    audio()->stopVoice(second);
    EXPECT_EQ(stateOf(channel), FMOD_ERR_INVALID_HANDLE);
    EXPECT_TRUE(audio()->getVoices().empty());
}

TEST_F(AudioManagerTest, SwitchingEffectsOrVoicesOffStopsThem) {
    const uint32_t loop = audio()->playEffectLoop("loop.wav");
    const uint32_t voice = audio()->playVoice("voice.wav");
    FMOD::Channel* loopChannel = effectChannel(loop);
    FMOD::Channel* voiceChannel = audio()->getVoices().at(voice).channel;

    audio()->setEffectsEnabled(false);
    EXPECT_EQ(stateOf(loopChannel), FMOD_ERR_INVALID_HANDLE);
    // The list is emptied at once, without waiting for an update.
    EXPECT_TRUE(audio()->getEffects().empty());
    EXPECT_EQ(audio()->playEffect("shot.wav"), 0u);
    EXPECT_EQ(audio()->playEffectLoop("loop.wav"), 0u);
    // Voices have their own switch.
    EXPECT_EQ(stateOf(voiceChannel), FMOD_OK);

    audio()->setVoiceEnabled(false);
    EXPECT_EQ(stateOf(voiceChannel), FMOD_ERR_INVALID_HANDLE);
    EXPECT_TRUE(audio()->getVoices().empty());
    EXPECT_EQ(audio()->playVoice("voice.wav"), 0u);

    audio()->setEffectsEnabled(true);
    EXPECT_NE(audio()->playEffect("shot.wav"), 0u);
}

TEST_F(AudioManagerTest, MissingSoundFilesAreLoggedAndPlayNothing) {
    LogCapture::expect("engine::FileUtils -> file not found [nope.wav]");
    LogCapture::expect("preloadSound() -> file 'nope.wav' not found");
    LogCapture::expect("engine::FileUtils -> file not found []");
    LogCapture::expect("preloadSound() -> file '' not found");
    LogCapture log;
    EXPECT_EQ(audio()->playEffect("nope.wav"), 0u);
    // An empty name is treated like any other missing file: logged, with 0 returned.
    EXPECT_EQ(audio()->playVoice(""), 0u);
    EXPECT_EQ(audio()->preloadSound("nope.wav"), nullptr);
    std::vector<std::string> lines;
    // Keeps the lines of preloadSound() only, since the file lookup logs its own line for every
    // attempt.
    for (const std::string& line : log.lines()) {
        if (line.rfind("preloadSound()", 0) == 0) {
            lines.push_back(line);
        }
    }
    // Nothing is cached for a missing file: each attempt looks again.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "preloadSound() -> file 'nope.wav' not found",
                         "preloadSound() -> file '' not found",
                         "preloadSound() -> file 'nope.wav' not found",
                     }));
    EXPECT_TRUE(sounds()->getPlayingChannels().empty());
}

TEST_F(AudioManagerTest, SoundsAreLoadedOnceAndUnloadingStopsThem) {
    LogCapture::expect(std::regex(R"(FMOD Error \[AudioManager\.cpp:\d+\] => channel finished or invalid)"));
    FMOD::Sound* shot = audio()->preloadSound("shot.wav");
    ASSERT_NE(shot, nullptr);
    // The same pointer comes back, so the second call found the loaded sound and did not read the
    // file again.
    EXPECT_EQ(audio()->preloadSound("shot.wav"), shot);
    // A loop, so that nothing but the unloading can end it.
    const uint32_t id = audio()->playEffectLoop("shot.wav");
    FMOD::Sound* playing = nullptr;
    effectChannel(id)->getCurrentSound(&playing);
    EXPECT_EQ(playing, shot);

    audio()->unloadSound("shot.wav");
    // The effect is dropped from the list by the update after its sound was unloaded.
    updates(1);
    EXPECT_TRUE(audio()->getEffects().empty());
    // Unloading a sound that is no longer loaded is allowed. The next playEffect() loads it again
    // on demand.
    audio()->unloadSound("shot.wav");
    EXPECT_NE(audio()->playEffect("shot.wav"), 0u);
    audio()->unloadAllSounds();
    EXPECT_TRUE(sounds()->getPlayingChannels().empty());
}

TEST_F(AudioManagerTest, PositionedEffectsFadeWithTheDistanceFromTheCamera) {
    PackageLines::expectNoBattleResources();
    // Without a battle there is no camera to measure from, so the gain is 0 and a one-shot is not
    // started.
    EXPECT_FLOAT_EQ(audio()->calculateGain(engine::Vec2(0, 0)), 0.0f);
    EXPECT_EQ(audio()->playSound3D("shot.wav", engine::Vec2(0, 0)), 0u);

    showBattle(engine::Vec2(100, 200));
    // Full gain up to a distance of 100, then a straight fall to 0 at 800, where it stays. For 275
    // that is 1 - 175/700 = 0.75, and for 450 it is 1 - 350/700 = 0.5.
    const struct {
        float distance;
        float gain;
    } gains[] = {{0, 1.0f}, {50, 1.0f}, {100, 1.0f}, {275, 0.75f}, {450, 0.5f}, {800, 0.0f}, {900, 0.0f}};
    for (const auto& row : gains) {
        EXPECT_FLOAT_EQ(audio()->calculateGain(engine::Vec2(100, 200 + row.distance)), row.gain) << row.distance;
    }

    // 900 away from the camera the gain is 0. A one-shot nobody can hear is not started and takes
    // no channel.
    EXPECT_EQ(audio()->playSound3D("shot.wav", engine::Vec2(1000, 200)), 0u);
    EXPECT_TRUE(sounds()->getPlayingChannels().empty());
    // 550 - 100 gives a distance of 450 and thus half the volume.
    const uint32_t half = audio()->playSound3D("shot.wav", engine::Vec2(550, 200));
    ASSERT_NE(half, 0u);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(half)), 0.5f);
    const uint32_t full = audio()->playSound3D("shot.wav", engine::Vec2(150, 200));
    ASSERT_NE(full, 0u);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(full)), 1.0f);

    // A loop starts even where it cannot be heard, and follows its source.
    const uint32_t engineNoise = audio()->playSound3DLoop("loop.wav", engine::Vec2(1000, 200));
    ASSERT_NE(engineNoise, 0u);
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(engineNoise)), 0.0f);
    audio()->updateSound3DPosition(engineNoise, engine::Vec2(550, 200));
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(engineNoise)), 0.5f);
    // Id 0, as returned by a sound that did not start, is ignored and leaves the other sounds as
    // they are.
    audio()->updateSound3DPosition(0, engine::Vec2(100, 200));
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(engineNoise)), 0.5f);

    // The battle gone, positioned sounds are silent.
    scene->release();
    // Cleared so that TearDown() does not release the scene a second time.
    scene = nullptr;
    // The same point as the old camera position, where the gain would be 1 with a battle on
    // screen.
    audio()->updateSound3DPosition(engineNoise, engine::Vec2(100, 200));
    EXPECT_FLOAT_EQ(volumeOf(effectChannel(engineNoise)), 0.0f);
}

TEST_F(AudioManagerTest, WhenChannelsRunOutTheLeastImportantSoundIsStolen) {
    LogCapture::expect(std::regex(R"(FMOD Error \[AudioManager\.cpp:\d+\] => no free channel)"));
    audio()->playMusic("music_a.wav");
    std::vector<uint32_t> loops;
    // Music and 15 loops fill all 16 channels.
    for (int i = 0; i < 15; ++i) {
        loops.push_back(audio()->playEffectLoop("loop.wav"));
    }
    ASSERT_EQ(sounds()->getPlayingChannels().size(), 16u);

    // Only loops and music: a one-shot finds no channel.
    LogCapture log;
    // A one-shot at 128 is less important than every loop at 127 and the music, so it may take
    // none of their channels.
    EXPECT_EQ(audio()->playEffect("shot.wav"), 0u);
    EXPECT_TRUE(hasLineLike(log, "FMOD Error [AudioManager.cpp:", "] => no free channel"));

    // Frees two channels, which the next two one-shots fill, so that sounds of equal rank now
    // compete.
    audio()->stopEffect(loops[0]);
    audio()->stopEffect(loops[1]);
    const uint32_t shot1 = audio()->playEffect("shot.wav");
    const uint32_t shot2 = audio()->playEffect("shot.wav");
    FMOD::Channel* shot1Channel = effectChannel(shot1);
    FMOD::Channel* shot2Channel = effectChannel(shot2);
    // A third one-shot takes the oldest one-shot's channel.
    const uint32_t shot3 = audio()->playEffect("shot.wav");
    ASSERT_NE(shot3, 0u);
    // A stolen channel answers with a result of its own, different from the one after a stop.
    EXPECT_EQ(stateOf(shot1Channel), FMOD_ERR_CHANNEL_STOLEN);
    EXPECT_EQ(sounds()->getStolenCount(), 1);
    // A voice wins over one-shots too.
    const uint32_t voice = audio()->playVoice("voice.wav");
    ASSERT_NE(voice, 0u);
    // Of the two one-shots left, the older loses its channel again, although any loop would also
    // rank below the voice.
    EXPECT_EQ(stateOf(shot2Channel), FMOD_ERR_CHANNEL_STOLEN);

    // The manager still lists the stolen effects until this update removes them. The third
    // one-shot has played 50 of its 100 ms and stays.
    updates(1);
    EXPECT_EQ(audio()->getEffects().count(shot1), 0u);
    EXPECT_EQ(audio()->getEffects().count(shot2), 0u);
    EXPECT_EQ(audio()->getEffects().count(shot3), 1u);
    EXPECT_EQ(audio()->getVoices().count(voice), 1u);
    EXPECT_EQ(audio()->getEffects().size(), 14u); // 13 loops and a one-shot
    EXPECT_TRUE(audio()->isMusicPlaying());
    EXPECT_EQ(sounds()->getStolenCount(), 2);
}

TEST_F(AudioManagerTest, SuspendAndResumeReachTheMixer) {
    const uint32_t shot = audio()->playEffect("shot.wav");
    LogCapture log;
    audio()->suspend();
    EXPECT_TRUE(audio()->isSuspended());
    EXPECT_TRUE(sounds()->isMixerSuspended());
    // 250 ms would be more than enough to finish the 100 ms shot, but with the mixer suspended its
    // position stands still.
    updates(5);
    EXPECT_EQ(audio()->getEffects().count(shot), 1u);
    audio()->resume();
    EXPECT_FALSE(audio()->isSuspended());
    EXPECT_FALSE(sounds()->isMixerSuspended());
    // It takes the full 100 ms after resuming to finish, so none of the suspended time was
    // counted.
    updates(2);
    EXPECT_EQ(audio()->getEffects().count(shot), 0u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"AudioManager::suspend()", "AudioManager::resume()"}));
}

TEST_F(AudioManagerTest, TheInterruptedStateNeverSticks) {
    AudioManager* manager = audio();
    // The call is accepted, but the flag reads false straight afterwards.
    manager->setInterrupted(true);
    EXPECT_FALSE(manager->isInterrupted());
}

TEST_F(AudioManagerTest, FailedCallsAreLoggedWithFileLineAndText) {
    LogCapture::expect("FMOD Error [Thing.cpp:12] => channel finished or invalid");
    LogCapture::expect("FMOD Error [Other.cpp:3] => Unknown error.");
    LogCapture log;
    // A successful result logs nothing, which is why only two lines are expected.
    AudioManager::fmodCheck(FMOD_OK, "/src/AudioManager.cpp", 1);
    // The path is cut down to the file name after the last separator; the backslash in the middle
    // does not disturb this.
    AudioManager::fmodCheck(FMOD_ERR_INVALID_HANDLE, "/a/b\\c/Thing.cpp", 12);
    // A result number without a text of its own gets the general message, and a name without any
    // folder is logged whole.
    AudioManager::fmodCheck(static_cast<FMOD_RESULT>(15), "Other.cpp", 3);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "FMOD Error [Thing.cpp:12] => channel finished or invalid",
                               "FMOD Error [Other.cpp:3] => Unknown error.",
                           }));
}

} // namespace
