// GameServiceSettings: the shipped configuration has the shape the achievements table
// relies on, and a missing or broken file gives empty ids, logged.
#include "server/GameServiceSettings.h"

#include "LogCapture.h"
#include "TempDir.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The resource search paths of one test: the folder given, nothing else.
class GameServiceSettingsTest : public ::testing::Test {
protected:
    // The search paths belong to the one shared FileUtils object, so the old list is kept here and
    // put back in TearDown. Without that, tests that run later in the same process would look for
    // their files in this test's folder.
    void SetUp() override {
        saved = engine::FileUtils::getInstance()->getSearchPaths();
        GameServiceSettings::reset();
    }
    // The reset comes after the paths are restored, so settings read from a test folder do not
    // outlive the test.
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(saved);
        GameServiceSettings::reset();
    }
    // The order matters: the settings are reset once the new path is in place, so the next getter
    // reads from this folder and not from an earlier load.
    void useFolder(const std::string& folder) {
        engine::FileUtils::getInstance()->setSearchPaths({folder});
        GameServiceSettings::reset();
    }

    std::vector<std::string> saved;
};

TEST_F(GameServiceSettingsTest, TheShippedFileHasAnIdForEveryServiceAchievementLevel) {
    useFolder(std::string(KVR_SAMPLE_DIR) + "/");
    // The expected list length and whether its entries hold text are separate: achievement 4 has
    // one level with an empty id, while 18 and 99 have no entries.
    struct Case {
        int achievement;
        size_t levels;
        bool hasIDs;
    };
    const Case cases[] = {{1, 3, true},   {2, 3, true},   {3, 3, true},   {5, 3, true},   {7, 3, true},
                          {8, 3, true},   {10, 1, true},  {11, 1, true},  {12, 1, true},  {4, 1, false},
                          {6, 1, false},  {9, 1, false},  {13, 1, false}, {14, 1, false}, {15, 1, false},
                          {16, 1, false}, {17, 1, false}, {18, 0, false}, {99, 0, false}};
    size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("achievement " + std::to_string(c.achievement));
        const std::vector<std::string> ids = GameServiceSettings::getAchievementIDs(c.achievement);
        // A wrong length ends the test here, before the total is compared.
        ASSERT_EQ(ids.size(), c.levels);
        for (const std::string& id : ids) {
            EXPECT_EQ(id.size(), c.hasIDs ? 18u : 0u) << id;
            total += id.empty() ? 0 : 1;
        }
    }
    // Six achievements with three ids and three with one id give 6 * 3 + 3 = 21; empty ids add
    // nothing.
    EXPECT_EQ(total, 21u);
    EXPECT_EQ(GameServiceSettings::getRatingLeaderboardID().size(), 18u);
}

TEST_F(GameServiceSettingsTest, AMissingOrBrokenFileGivesEmptyIDs) {
    LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*kvr-test-\w+/game_service\.plist\])re"));
    // This text stops inside the dictionary and cannot be parsed. The next file parses well, but
    // holds a number where the leaderboard id belongs and a plain text where achievement 1 needs a
    // list.
    TempDir broken;
    broken.write(GameServiceSettings::kFileName, "<plist><dict><key>RatingLeaderboardID</key>");
    TempDir wrongTypes;
    wrongTypes.write(GameServiceSettings::kFileName,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                     "<key>RatingLeaderboardID</key><integer>7</integer>"
                     "<key>Achievements</key><dict><key>1</key><string>CgkIkvrA01L1000000</string></dict>"
                     "</dict></plist>");
    TempDir empty;
    struct Case {
        const char* what;
        // A reference, so the folders declared above must outlive the table.
        const TempDir& folder;
        const char* logLine;
    };
    const Case cases[] = {
        {"missing", empty, "GameServiceSettings::settings() -> cannot read [game_service.plist]"},
        {"broken", broken, "GameServiceSettings::settings() -> cannot read [game_service.plist]"},
        {"wrong types", wrongTypes, "GameServiceSettings::getAchievementIDs() -> not a list of ids [1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useFolder(c.folder.path());
        // A new capture in each round keeps one case's lines from satisfying the next.
        LogCapture log;
        // In the wrong types case the integer 7 must give an empty id, not the text "7".
        EXPECT_EQ(GameServiceSettings::getRatingLeaderboardID(), "");
        EXPECT_TRUE(GameServiceSettings::getAchievementIDs(1).empty());
        EXPECT_TRUE(log.contains(c.logLine));
        EXPECT_TRUE(log.contains("GameServiceSettings::getRatingLeaderboardID() -> no rating leaderboard id"));
    }
}

} // namespace
