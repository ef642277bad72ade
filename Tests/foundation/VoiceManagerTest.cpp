// Battle voices on the fixture's VOICE rows (nation 1: types 0, 1, 37, 43, 58, 71;
// nation 3: type 0; nation 4: none). Each line's file lies in the package as a short
// WAV, so a line that plays shows as a voice channel of the audio manager.
#include "foundation/VoiceManager.h"

#include "LogCapture.h"
#include "WavFile.h"
#include "ZarezaduvDataFixture.h"
#include "engine/Random.h"
#include "fmod/System.h"
#include "foundation/AudioManager.h"

#include <gtest/gtest.h>

namespace {

// playing() can name only the files listed here, so a voice line used by a new test has to be
// added to this table as well.
const char* const kVoiceFiles[] = {"voice_1_fire",
                                   "voice_1_hit",
                                   "voice_1_squadron_ready_0",
                                   "voice_1_squadron_ready_6",
                                   "voice_1_squadron_engage_0",
                                   "voice_1_squadron_rtb_6",
                                   "voice_3_fire"};

class VoiceManagerTest : public ZarezaduvDataFixture {
protected:
    void SetUp() override {
        ZarezaduvDataFixture::SetUp();
        // A skipped base fixture has not necessarily prepared the package, so nothing may be
        // written into it.
        if (IsSkipped()) {
            return;
        }
        // Both singletons are dropped so that each test builds new ones: the clock starts at 0 and
        // no cooldown or channel is left from an earlier test.
        VoiceManager::destroyInstance();
        AudioManager::destroyInstance();
        for (const char* file : kVoiceFiles) {
            package.write(std::string("info/") + file, wavfile::lasting(100));
        }
    }
    void TearDown() override {
        VoiceManager::destroyInstance();
        AudioManager::destroyInstance();
        ZarezaduvDataFixture::TearDown();
    }

    static VoiceManager* voices() { return VoiceManager::getInstance(); }

    // The files of the voice lines playing now, in the order they started.
    static std::vector<std::string> playing() {
        // A channel gives only its sound, so the file name is found by comparing that pointer with
        // what preloadSound() returns for each known file. This relies on preloadSound() handing
        // back the same sound for a file already loaded. Two channels on one file give two
        // entries, which the cooldown test counts on.
        AudioManager* audio = AudioManager::getInstance();
        std::vector<std::string> files;
        for (const auto& voice : audio->getVoices()) {
            FMOD::Sound* sound = nullptr;
            voice.second.channel->getCurrentSound(&sound);
            for (const char* file : kVoiceFiles) {
                if (audio->preloadSound(file) == sound) {
                    files.push_back(file);
                }
            }
        }
        return files;
    }

    // Ends every line that plays, so the next test of a line starts from silence.
    static void silence() {
        AudioManager* audio = AudioManager::getInstance();
        // stopVoice() changes the map being walked, so begin() is fetched anew on each turn
        // instead of keeping an iterator.
        while (!audio->getVoices().empty()) {
            audio->stopVoice(audio->getVoices().begin()->first);
        }
    }
};

TEST_F(VoiceManagerTest, TheInterfaceLanguageChoosesTheVoiceNation) {
    // The option must be set and the log capture started before the first voices() call, since
    // creating the manager is what reads the language and logs the nation.
    Options::GetInstance()->GetOption(Options::STORE_LANGUAGE) = Variant("ja");
    LogCapture log;
    EXPECT_EQ(voices()->getNation(), 3);
    EXPECT_TRUE(log.contains("VoiceManager::setNation 3"));
    EXPECT_EQ(voices()->getTime(), 0.0f);
    EXPECT_EQ(voices()->getVoiceFiles(), (std::map<int, std::string>{{0, "voice_3_fire"}}));

    // Only the exact lower-case codes select nations 3 and 4 here; "JA" falls back to nation 1
    // like the languages without voices of their own.
    const struct {
        const char* code;
        int nation;
    } cases[] = {{"ja", 3}, {"de", 4}, {"fr", 1}, {"en", 1}, {"", 1}, {"JA", 1}};
    for (const auto& row : cases) {
        voices()->setNationByLangCode(row.code);
        EXPECT_EQ(voices()->getNation(), row.nation) << "'" << row.code << "'";
    }
}

TEST_F(VoiceManagerTest, ANationWithoutLinesSpeaksThoseOfNationOne) {
    // The nation number stays 4 while the file table is that of nation 1, so getNation() does not
    // tell whose lines are heard.
    voices()->setNation(4);
    EXPECT_EQ(voices()->getNation(), 4);
    EXPECT_EQ(voices()->getVoiceFiles().size(), 6u);
    EXPECT_EQ(voices()->getVoiceFiles().at(1), "voice_1_hit");
    voices()->playVoice(0, 1.0f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"voice_1_fire"}));
}

TEST_F(VoiceManagerTest, EachTypeCoolsDownForItsInterval) {
    voices()->setNation(1);
    // At time 0 every line plays, whatever the interval.
    voices()->playVoice(0, 10.0f);
    voices()->playVoice(0, 10.0f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"voice_1_fire", "voice_1_fire"}));
    silence();

    // A type never played counts as played at 0.
    voices()->update(5.0f);
    // The clock stands at 5, and 5 - 0 is less than 10, so the line is held back. After the next
    // update it stands at 12, the line plays, and 12 becomes its last time.
    voices()->playVoice(1, 10.0f);
    EXPECT_TRUE(playing().empty());
    voices()->update(7.0f);
    voices()->playVoice(1, 10.0f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"voice_1_hit"}));
    silence();

    voices()->update(9.0f); // 21 s, 9 s after the line
    voices()->playVoice(1, 10.0f);
    EXPECT_TRUE(playing().empty());
    // Another type has its own clock.
    voices()->playVoice(0, 10.0f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"voice_1_fire"}));
    silence();
    // The clock reaches 22, exactly 10 after the line at 12: an interval that has just elapsed is
    // enough.
    voices()->update(1.0f);
    voices()->playVoice(1, 10.0f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"voice_1_hit"}));
}

TEST_F(VoiceManagerTest, ARandomLineHoldsBackAllItsAlternatives) {
    voices()->setNation(1);
    // The clock must be past the 30 s interval, or the unplayed types would still be held back. It
    // must also not be 0, where cooldowns do not apply.
    voices()->update(100.0f);
    const std::vector<int> types = {0, 1, 37};
    constexpr uint32_t kSeed = 11;
    engine::Random expected(kSeed);
    // Repeats the manager's own draw: a value of 0.5 gives 500, and 500 % 3 picks index 2. A
    // change to the formula there has to be made here too.
    const int index = static_cast<int>(expected.nextFloat01() * 1000.0f) % 3;
    const char* const files[] = {"voice_1_fire", "voice_1_hit", "voice_1_squadron_ready_0"};

    // The seed is set directly before the call, because any other draw from the presentation
    // generator would shift the result.
    engine::Random::presentation().seed(kSeed);
    voices()->playVoiceRandomFromVector(types, 30.0f);
    EXPECT_EQ(playing(), (std::vector<std::string>{files[index]}));
    silence();
    // No time has passed since the random line, so each of the three types is still held back,
    // including the two that were not heard.
    for (int type : types) {
        voices()->playVoice(type, 30.0f);
    }
    EXPECT_TRUE(playing().empty());
    voices()->playVoiceRandomFromVector({}, 30.0f);
    EXPECT_TRUE(playing().empty());
}

TEST_F(VoiceManagerTest, SquadronAnnouncementsByKind) {
    voices()->setNation(1);
    const struct {
        void (VoiceManager::*say)(int, float);
        int kind;
        const char* file; // nullptr: nothing said
    } cases[] = {
        {&VoiceManager::playVoiceSquadronReady, 0, "voice_1_squadron_ready_0"},
        {&VoiceManager::playVoiceSquadronReady, 6, "voice_1_squadron_ready_6"},
        {&VoiceManager::playVoiceSquadronEngage, 0, "voice_1_squadron_engage_0"},
        {&VoiceManager::playVoiceSquadronRTB, 6, "voice_1_squadron_rtb_6"},
        {&VoiceManager::playVoiceSquadronReady, 7, nullptr},
        {&VoiceManager::playVoiceSquadronEngage, -1, nullptr},
    };
    // An interval of 0 keeps the rows independent, and silence() empties the channels so that the
    // exact list comparison sees one row's line only.
    for (const auto& row : cases) {
        (voices()->*row.say)(row.kind, 0.0f);
        const std::vector<std::string> expected =
            row.file ? std::vector<std::string>{row.file} : std::vector<std::string>{};
        EXPECT_EQ(playing(), expected) << "kind " << row.kind;
        silence();
    }
}

TEST_F(VoiceManagerTest, NationZeroIsSilentAndAMissingLineIsReported) {
    LogCapture::expect("engine::FileUtils -> file not found []");
    voices()->setNation(0);
    voices()->playVoice(0, 0.0f);
    EXPECT_TRUE(playing().empty());

    voices()->setNation(1);
    LogCapture log;
    // A type without a row still gets as far as preloadSound(), which logs the failure, and no
    // channel is started.
    voices()->playVoice(99, 0.0f);
    EXPECT_TRUE(log.contains("preloadSound() -> file '' not found"));
    EXPECT_TRUE(playing().empty());
}

} // namespace
