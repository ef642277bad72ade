// The sound-system stand-in: WAV lengths, playback advanced by updates, loop counts,
// pausing, mixer suspension, handles of finished and stolen channels, and stealing by
// priority.
#include "fmod/System.h"

#include "WavFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// In these tests the rate works out as bytes per second, so playing time is dataBytes / rate: 800
// bytes at 8000 last 100 ms.
std::string wav(unsigned int rate, unsigned int dataBytes) { return wavfile::make(rate, dataBytes); }

// Gives each test a fresh system with four channels and a clock that moves 100 ms per update.
// Sound lengths below are chosen as multiples of that step, so the number of updates tells exactly
// when a channel ends.
class FmodSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(FMOD::System_Create(&system, FMOD_VERSION), FMOD_OK);
        ASSERT_EQ(system->init(4, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
        system->setUpdateStep(100);
    }
    void TearDown() override {
        // TearDown also runs when SetUp failed, and then there may be no system to release.
        if (system) {
            system->release();
        }
    }

    // Memory loading is added to whatever mode is given, and the size travels in info because the
    // data pointer carries none. Callers often pass a temporary string, so the sound must stay
    // usable after bytes is gone. The default mode loops, which is why tests that wait for an end
    // set a loop count first.
    FMOD::Sound* sound(const std::string& bytes, FMOD_MODE mode = FMOD_LOOP_NORMAL | FMOD_CREATESAMPLE) {
        FMOD_CREATESOUNDEXINFO info;
        info.length = static_cast<unsigned int>(bytes.size());
        FMOD::Sound* made = nullptr;
        EXPECT_EQ(system->createSound(bytes.data(), mode | FMOD_OPENMEMORY, &info, &made), FMOD_OK);
        return made;
    }

    // A negative priority keeps the system's default. The channel is null when no channel could be
    // had, so the priority is set only on a real one.
    FMOD::Channel* play(FMOD::Sound* s, int priority = -1) {
        FMOD::Channel* channel = nullptr;
        EXPECT_EQ(system->playSound(s, false, &channel), FMOD_OK);
        if (channel && priority >= 0) {
            EXPECT_EQ(channel->setPriority(priority), FMOD_OK);
        }
        return channel;
    }

    // The result code is dropped, so a finished, stopped or stolen channel simply reads as false.
    // Tests that must tell these apart call isPlaying themselves and check the code.
    static bool playing(FMOD::Channel* channel) {
        bool isPlaying = false;
        channel->isPlaying(&isPlaying);
        return isPlaying;
    }

    // A failed ASSERT here leaves only this helper; the calling test carries on.
    void updates(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(system->update(), FMOD_OK);
        }
    }

    FMOD::System* system = nullptr;
};

TEST_F(FmodSystemTest, CreationChecksTheInterfaceVersionAndInitialisesOnce) {
    FMOD::System* other = nullptr;
    EXPECT_EQ(FMOD::System_Create(&other, FMOD_VERSION + 1), FMOD_ERR_HEADER_MISMATCH);
    EXPECT_EQ(other, nullptr);
    // Asks for 16 channels so that the count of 4 below proves the refused call changed nothing.
    EXPECT_EQ(system->init(16, FMOD_INIT_NORMAL, nullptr), FMOD_ERR_INITIALIZED);
    EXPECT_EQ(system->setOutput(FMOD_OUTPUTTYPE_OPENSL), FMOD_ERR_INITIALIZED);
    EXPECT_EQ(system->getMaxChannels(), 4);

    ASSERT_EQ(FMOD::System_Create(&other), FMOD_OK);
    // This second system is created but not initialised: it cannot update yet, but it still
    // accepts an output type.
    EXPECT_EQ(other->update(), FMOD_ERR_UNINITIALIZED);
    EXPECT_EQ(other->setOutput(FMOD_OUTPUTTYPE_OPENSL), FMOD_OK);
    FMOD_OUTPUTTYPE output = FMOD_OUTPUTTYPE_AUTODETECT;
    EXPECT_EQ(other->getOutput(&output), FMOD_OK);
    EXPECT_EQ(output, FMOD_OUTPUTTYPE_OPENSL);
    EXPECT_EQ(other->init(0, FMOD_INIT_NORMAL, nullptr), FMOD_ERR_INVALID_PARAM);
    // TearDown releases only the fixture's own system.
    other->release();
}

TEST_F(FmodSystemTest, AWavFileLastsItsDataOverItsByteRate) {
    unsigned int length = 0;
    ASSERT_EQ(sound(wav(8000, 800))->getLength(&length, FMOD_TIMEUNIT_MS), FMOD_OK);
    EXPECT_EQ(length, 100u);
    // Cut short: it plays what it holds.
    std::string cut = wav(1000, 500);
    // Only data bytes go, the header stays as it was. The 250 bytes left at 1000 a second give 250
    // ms, not the 500 ms of the full file.
    cut.resize(cut.size() - 250);
    sound(cut)->getLength(&length, FMOD_TIMEUNIT_MS);
    EXPECT_EQ(length, 250u);
    // Data the stand-in does not decode plays for a second unless told otherwise.
    FMOD::Sound* other = sound("OggS and the rest");
    other->getLength(&length, FMOD_TIMEUNIT_MS);
    EXPECT_EQ(length, FMOD::System::kUndecodedLengthMs);
    other->setLength(40);
    other->getLength(&length, FMOD_TIMEUNIT_MS);
    EXPECT_EQ(length, 40u);
}

TEST_F(FmodSystemTest, BrokenOrMissingSoundDataIsRefused) {
    const std::string noData = wav(8000, 0).substr(0, 36); // the format chunk only
    std::string zeroRate = wav(8000, 100);
    zeroRate[28] = zeroRate[29] = zeroRate[30] = zeroRate[31] = 0; // bytes a second: 0
    // Each row breaks one thing. The RIFF row passes its length of 12 because the zero bytes
    // inside would otherwise end the string early. The last row has good data and lacks only the
    // memory flag.
    const struct {
        const char* what;
        std::string bytes;
        FMOD_MODE mode;
        FMOD_RESULT result;
    } cases[] = {
        {"no data chunk", noData, FMOD_OPENMEMORY, FMOD_ERR_FORMAT},
        {"zero byte rate", zeroRate, FMOD_OPENMEMORY, FMOD_ERR_FORMAT},
        {"RIFF but not WAVE", std::string("RIFF\x04\0\0\0AVI ", 12), FMOD_OPENMEMORY, FMOD_ERR_FORMAT},
        {"not from memory", wav(8000, 100), FMOD_DEFAULT, FMOD_ERR_INVALID_PARAM},
    };
    for (const auto& row : cases) {
        FMOD_CREATESOUNDEXINFO info;
        info.length = static_cast<unsigned int>(row.bytes.size());
        // A non-null dummy that is never read through: it shows that a failed createSound resets
        // the pointer to null.
        FMOD::Sound* made = reinterpret_cast<FMOD::Sound*>(&info);
        EXPECT_EQ(system->createSound(row.bytes.data(), row.mode, &info, &made), row.result) << row.what;
        EXPECT_EQ(made, nullptr) << row.what;
    }
    FMOD_CREATESOUNDEXINFO empty;
    FMOD::Sound* made = nullptr;
    EXPECT_EQ(system->createSound("", FMOD_OPENMEMORY, &empty, &made), FMOD_ERR_INVALID_PARAM);
}

TEST_F(FmodSystemTest, UpdatesPlayASoundOutAndInvalidateItsHandle) {
    FMOD::Sound* shot = sound(wav(8000, 2400)); // 300 ms
    FMOD::Channel* channel = play(shot);
    // Without this the looping default would start the sound again at 300 ms and the handle would
    // stay valid.
    ASSERT_EQ(channel->setLoopCount(0), FMOD_OK);
    updates(2);
    unsigned int position = 0;
    EXPECT_EQ(channel->getPosition(&position, FMOD_TIMEUNIT_MS), FMOD_OK);
    EXPECT_EQ(position, 200u);
    EXPECT_TRUE(playing(channel));
    updates(1);
    // Starts as true, so the check below proves that the call writes false even when it returns an
    // error.
    bool isPlaying = true;
    EXPECT_EQ(channel->isPlaying(&isPlaying), FMOD_ERR_INVALID_HANDLE);
    EXPECT_FALSE(isPlaying);
    EXPECT_EQ(channel->setVolume(0.5f), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel->stop(), FMOD_ERR_INVALID_HANDLE);
    EXPECT_TRUE(system->getPlayingChannels().empty());
}

TEST_F(FmodSystemTest, LoopCountsRepeatAndMinusOneLoopsForEver) {
    const std::string bytes = wav(8000, 800); // 100 ms
    FMOD::Channel* twice = play(sound(bytes));
    // The count is of repeats after the first pass: 1 means two passes, 200 ms, so this channel
    // ends on the second update.
    twice->setLoopCount(1);
    FMOD::Channel* forever = play(sound(bytes));
    FMOD::Channel* notLooping = play(sound(bytes, FMOD_LOOP_OFF | FMOD_CREATESAMPLE));
    notLooping->setLoopCount(-1);
    int loopCount = 0;
    forever->getLoopCount(&loopCount);
    EXPECT_EQ(loopCount, -1); // the default of a looping sound
    updates(1);
    EXPECT_FALSE(playing(notLooping)); // its sound cannot loop
    EXPECT_TRUE(playing(twice));
    updates(1);
    EXPECT_FALSE(playing(twice));
    updates(50);
    EXPECT_TRUE(playing(forever));
    // The handle is checked before the argument: the same bad count gives a handle error on the
    // ended channel and a parameter error on the live one.
    EXPECT_EQ(twice->setLoopCount(-2), FMOD_ERR_INVALID_HANDLE);
    EXPECT_EQ(forever->setLoopCount(-2), FMOD_ERR_INVALID_PARAM);
}

TEST_F(FmodSystemTest, PausedChannelsAndASuspendedMixerStandStill) {
    FMOD::Sound* shot = sound(wav(8000, 800)); // 100 ms
    FMOD::Channel* paused = nullptr;
    // Calls playSound directly because play() always starts unpaused.
    ASSERT_EQ(system->playSound(shot, true, &paused), FMOD_OK);
    paused->setLoopCount(0);
    FMOD::Channel* running = play(shot);
    running->setLoopCount(0);
    system->mixerSuspend();
    EXPECT_TRUE(system->isMixerSuspended());
    // 500 ms of updates would end a 100 ms sound five times over; while suspended they still
    // succeed but move nothing.
    updates(5);
    EXPECT_TRUE(playing(running));
    system->mixerResume();
    updates(1);
    EXPECT_FALSE(playing(running));
    // Paused, but playing all the same.
    EXPECT_TRUE(playing(paused));
    bool isPaused = false;
    paused->getPaused(&isPaused);
    EXPECT_TRUE(isPaused);
    paused->setPaused(false);
    updates(1);
    EXPECT_FALSE(playing(paused));
}

TEST_F(FmodSystemTest, TheLeastImportantOldestChannelIsStolen) {
    // One second long, and no update runs in this test, so channels are lost only by stealing.
    FMOD::Sound* s = sound(wav(8000, 8000));
    FMOD::Channel* music = play(s, 0);
    // A higher number is less important. The two channels at 128 are the candidates, and age
    // decides between them.
    FMOD::Channel* oldShot = play(s, 128);
    FMOD::Channel* loop = play(s, 127);
    FMOD::Channel* newShot = play(s, 128);
    int busy = 0;
    system->getChannelsPlaying(&busy);
    EXPECT_EQ(busy, 4);

    // The fifth sound on four channels. It has the default priority and may take a channel at 128,
    // but not the one at 127, as the refusal further down shows.
    FMOD::Channel* taker = play(s);
    ASSERT_NE(taker, nullptr);
    bool isPlaying = true;
    EXPECT_EQ(oldShot->isPlaying(&isPlaying), FMOD_ERR_CHANNEL_STOLEN);
    EXPECT_EQ(oldShot->setVolume(1.0f), FMOD_ERR_CHANNEL_STOLEN);
    EXPECT_TRUE(playing(newShot));
    EXPECT_EQ(system->getStolenCount(), 1);

    // Make every other channel more important than a new one: nothing is taken.
    newShot->setPriority(64);
    // Priorities are now 0, 127, 64 and 100. Leaving either changed channel at 128 would give the
    // next sound something to steal.
    taker->setPriority(100);
    FMOD::Channel* refused = reinterpret_cast<FMOD::Channel*>(s);
    EXPECT_EQ(system->playSound(s, false, &refused), FMOD_ERR_CHANNEL_ALLOC);
    EXPECT_EQ(refused, nullptr);
    EXPECT_TRUE(playing(music));
    EXPECT_TRUE(playing(loop));
    EXPECT_EQ(system->getStolenCount(), 1);
    EXPECT_EQ(newShot->setPriority(257), FMOD_ERR_INVALID_PARAM);
}

TEST_F(FmodSystemTest, ReleasingASoundStopsItsChannels) {
    FMOD::Sound* first = sound(wav(8000, 8000));
    FMOD::Sound* second = sound(wav(8000, 8000));
    FMOD::Channel* a = play(first);
    FMOD::Channel* b = play(second);
    EXPECT_EQ(first->release(), FMOD_OK);
    EXPECT_FALSE(playing(a));
    EXPECT_TRUE(playing(b));
    FMOD::Sound* current = nullptr;
    EXPECT_EQ(b->getCurrentSound(&current), FMOD_OK);
    EXPECT_EQ(current, second);
    // The released sound's channel must leave this list too, not just stop.
    EXPECT_EQ(system->getPlayingChannels(), std::vector<FMOD::Channel*>{b});
    FMOD::Channel* none = nullptr;
    EXPECT_EQ(system->playSound(first, false, &none), FMOD_ERR_INVALID_PARAM);
}

TEST_F(FmodSystemTest, ErrorTextsAreShortAndUnknownCodesSaySo) {
    EXPECT_STREQ(FMOD::errorString(FMOD_ERR_CHANNEL_STOLEN), "channel taken by a more important sound");
    EXPECT_STREQ(FMOD::errorString(FMOD_ERR_FORMAT), "sound data not readable");
    // A code without a text of its own still yields a printable string.
    EXPECT_STREQ(FMOD::errorString(static_cast<FMOD_RESULT>(15)), "Unknown error.");
}

} // namespace
