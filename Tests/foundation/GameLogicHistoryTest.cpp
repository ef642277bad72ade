// The mode history of the application controller: the shipped copy, the writable copy
// and the progress of the historical missions.
#include "GameLogicTestAccess.h"
#include "foundation/GameLogic.h"

#include "GameLogicFixture.h"
#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Only the number of stages counts in these tests, so all entries of "Stages" are the same one-key
// map. mission(3, 3) is a completed mission, mission(0, 2) one not begun.
VariantMap mission(int stage, int stages) {
    // `stages` must not be negative: the cast to size_t would turn -1 into a huge count.
    VariantVector list(static_cast<size_t>(stages), Variant(VariantMap{{"Mission", Variant("m")}}));
    return VariantMap{{"Stage", Variant(stage)}, {"Stages", Variant(list)}};
}

// An empty vector still gives a map with the key "Missions" and an empty list, which is not the
// same input as a map without the key. The test of the first incomplete mission uses both.
VariantMap historyOf(const std::vector<VariantMap>& missions) {
    VariantVector list;
    for (const VariantMap& entry : missions) {
        list.emplace_back(entry);
    }
    return VariantMap{{"Missions", Variant(list)}};
}

class GameLogicHistoryTest : public GameLogicFixture {
protected:
    // No controller is created here. It reads the history when a test first calls getInstance(),
    // so a test can still remove or damage the files before that.
    void SetUp() override {
        GameLogicFixture::SetUp();
        // Shipped: a finished campaign of three stages, then one of two not begun.
        ship(historyOf({mission(3, 3), mission(0, 2)}));
    }

    // Entries remembered from earlier lookups are purged, so the next read finds the file as it is
    // now on disk. A failed write ends only this function, not the test that called it.
    void ship(const VariantMap& history) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(history, shippedPath()));
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    std::string shippedPath() const { return resources.file(GameLogic::kHistoryFileName); }
    std::string storedPath() const { return writable.file(GameLogic::kHistoryFileName); }

    // Reads the file, not the controller's map, so a comparison with it shows what was really
    // written.
    VariantMap stored() const { return engine::FileUtils::getInstance()->getValueMapFromFile(storedPath()); }

    // -99 is no stage that a test expects, so a missing mission fails the comparison instead of
    // dereferencing null.
    static int stageOf(const VariantMap* entry) { return entry ? Helper::getMapInt(*entry, "Stage") : -99; }

    // A new start of the controller, which reads the history again.
    static GameLogic* restart() {
        // Pointers taken from the old instance are dead after this line; go on with the returned
        // one.
        GameLogic::destroyInstance();
        return GameLogic::getInstance();
    }
};

TEST_F(GameLogicHistoryTest, TheFirstStartCopiesTheShippedHistoryToTheWritableFolder) {
    GameLogic* logic = GameLogic::getInstance();
    EXPECT_EQ(GameLogicTestAccess::historyFilePath(logic), storedPath());
    // The file and the map in memory are both compared, so a start that read the shipped copy
    // without writing it would fail here.
    EXPECT_EQ(stored(), historyOf({mission(3, 3), mission(0, 2)}));
    EXPECT_EQ(GameLogicTestAccess::history(logic), stored());
}

TEST_F(GameLogicHistoryTest, MissionsAreFoundOnlyInsideTheList) {
    GameLogic* logic = GameLogic::getInstance();
    // The shipped list holds two missions, so -1 and 2 are the nearest numbers outside it.
    EXPECT_EQ(logic->getHistoryMission(-1), nullptr);
    EXPECT_EQ(logic->getHistoryMission(2), nullptr);
    EXPECT_EQ(stageOf(logic->getHistoryMission(0)), 3);
    // The accessor gives a reference to the controller's own field, so the assignment selects the
    // mission directly.
    GameLogicTestAccess::activeHistoryMission(logic) = 1;
    EXPECT_EQ(logic->getActiveHistoryMission(), logic->getHistoryMission(1));
    // Three stages and "Stage" 3: complete. Outside the list: never.
    EXPECT_TRUE(logic->isHistoryMissionCompleted(0));
    EXPECT_FALSE(logic->isHistoryMissionCompleted(1));
    EXPECT_FALSE(logic->isHistoryMissionCompleted(2));
    EXPECT_FALSE(logic->isHistoryMissionCompleted(-1));
}

TEST_F(GameLogicHistoryTest, TheHistoryScreenOpensOnTheFirstMissionNotCompleted) {
    GameLogic* logic = GameLogic::getInstance();
    // `expected` is the index of the first mission whose "Stage" is below its number of stages.
    // Stage 5 of 3 counts as complete, so a test for equality would not do; with all complete, two
    // missions give the last index, 1.
    const struct {
        const char* what;
        std::vector<VariantMap> missions;
        int expected;
    } cases[] = {
        {"first complete", {mission(3, 3), mission(0, 2), mission(0, 1)}, 1},
        {"none complete", {mission(0, 3), mission(1, 2)}, 0},
        {"all complete: the last", {mission(3, 3), mission(2, 2)}, 1},
        {"beyond the stage count", {mission(5, 3), mission(0, 2)}, 1},
        {"empty list", {}, -1},
    };
    for (const auto& c : cases) {
        // Replaces the history in memory only; no file is read or written in this test.
        GameLogicTestAccess::history(logic) = historyOf(c.missions);
        EXPECT_EQ(logic->getFirstIncompletedHistoryMissionNumber(), c.expected) << c.what;
    }
    GameLogicTestAccess::history(logic).clear();
    EXPECT_EQ(logic->getFirstIncompletedHistoryMissionNumber(), -1) << "no \"Missions\"";
}

TEST_F(GameLogicHistoryTest, AWonStageIsCountedAndWrittenAndReadAtTheNextStart) {
    GameLogic* logic = GameLogic::getInstance();
    GameLogicTestAccess::activeHistoryMission(logic) = 1;
    logic->setHistoryNextStage();
    EXPECT_EQ(stageOf(logic->getHistoryMission(1)), 1);
    EXPECT_EQ(stored(), historyOf({mission(3, 3), mission(1, 2)}));
    // Mission 1 has two stages: the first call took it from 0 to 1, this one takes it to 2, and
    // the third leaves it at 2.
    logic->setHistoryNextStage();
    logic->setHistoryNextStage();
    EXPECT_EQ(stageOf(logic->getHistoryMission(1)), 2) << "never above the stage count";
    // The restart comes last because it destroys the controller behind `logic`. The 2 can now only
    // come from the file.
    EXPECT_EQ(stageOf(restart()->getHistoryMission(1)), 2);
}

TEST_F(GameLogicHistoryTest, ACompletedMissionKeepsItsStageButIsStillWritten) {
    GameLogic* logic = GameLogic::getInstance();
    // With the first copy gone, a file found after the call proves that the call wrote it,
    // although stage 3 of 3 did not change.
    std::filesystem::remove(storedPath());
    GameLogicTestAccess::activeHistoryMission(logic) = 0;
    logic->setHistoryNextStage();
    EXPECT_EQ(stageOf(logic->getHistoryMission(0)), 3);
    EXPECT_EQ(stored(), historyOf({mission(3, 3), mission(0, 2)}));
}

TEST_F(GameLogicHistoryTest, DeletingTheWritableCopyRestoresTheShippedProgress) {
    GameLogic* logic = GameLogic::getInstance();
    GameLogicTestAccess::activeHistoryMission(logic) = 1;
    logic->setHistoryNextStage();
    // The controller still holds stage 1 in memory here. The 0 after the restart shows that this
    // progress is not written back when the controller is destroyed.
    std::filesystem::remove(storedPath());
    EXPECT_EQ(stageOf(restart()->getHistoryMission(1)), 0);
    EXPECT_EQ(stored(), historyOf({mission(3, 3), mission(0, 2)}));
}

TEST_F(GameLogicHistoryTest, ADamagedWritableCopyIsKeptAsideAndTheShippedOneUsed) {
    // The pattern leaves the changing part of the temporary folder's name open.
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*kvr-test-\w+/game_mode_history\.plist\])re"));
    // The text breaks off inside an array, with its tags still open, so it cannot be parsed as a
    // property list.
    const std::string damaged = "<?xml version=\"1.0\"?><plist><dict><key>Missions</key><array><dict>";
    writable.write(GameLogic::kHistoryFileName, damaged);
    // The capture has to exist before getInstance(), which loads the history and logs the damage.
    LogCapture log;
    GameLogic* logic = GameLogic::getInstance();
    EXPECT_TRUE(log.contains("GameLogic::loadHistory() -> damaged history file, kept aside [" + storedPath() + "]"));
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(storedPath() + ".damaged"), damaged);
    EXPECT_EQ(stageOf(logic->getHistoryMission(1)), 0);
    EXPECT_EQ(stored(), historyOf({mission(3, 3), mission(0, 2)}));
}

TEST_F(GameLogicHistoryTest, WithoutAnyHistoryANewStageChangesNothingAndSaysSo) {
    // SetUp() has shipped a history, so it must be removed and the lookup cache purged before the
    // controller starts.
    std::filesystem::remove(shippedPath());
    engine::FileUtils::getInstance()->purgeCachedEntries();
    LogCapture log;
    GameLogic* logic = GameLogic::getInstance();
    EXPECT_TRUE(GameLogicTestAccess::history(logic).empty());
    EXPECT_EQ(logic->getActiveHistoryMission(), nullptr);
    EXPECT_EQ(logic->getFirstIncompletedHistoryMissionNumber(), -1);
    logic->setHistoryNextStage();
    // The 0 in the line is the active mission of a new controller, as no test code has selected
    // one.
    EXPECT_TRUE(log.contains("GameLogic::setHistoryNextStage() -> no history mission [0]"));
    EXPECT_TRUE(GameLogicTestAccess::history(logic).empty());
    EXPECT_FALSE(std::filesystem::exists(storedPath()));
}

TEST_F(GameLogicHistoryTest, TheHistoryThatComesWithTheApplicationStartsEveryMissionAtStageZero) {
    std::filesystem::remove(shippedPath());
    // copy_file() without options refuses to overwrite, so the copy made by SetUp() is removed
    // first.
    std::filesystem::copy_file(std::string(KVR_SAMPLE_DIR) + "/" + GameLogic::kHistoryFileName, shippedPath());
    engine::FileUtils::getInstance()->purgeCachedEntries();
    GameLogic* logic = GameLogic::getInstance();
    const int count = static_cast<int>(Helper::getMapVector(GameLogicTestAccess::history(logic), "Missions").size());
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_GT(count, 0);
    for (int index = 0; index < count; ++index) {
        const VariantMap* entry = logic->getHistoryMission(index);
        ASSERT_NE(entry, nullptr) << index;
        // The default of -1 makes a missing "Stage" fail, where a default of 0 would hide it.
        EXPECT_EQ(Helper::getMapInt(*entry, "Stage", -1), 0) << index;
        EXPECT_FALSE(Helper::getMapVector(*entry, "Stages").empty()) << index;
    }
    EXPECT_EQ(logic->getFirstIncompletedHistoryMissionNumber(), 0);
}

} // namespace
