// The operation stage on the light cruisers' operation (OperationFixture): the stage
// index it plays, the rows at full health, what a first win and a replay
// pay and send, leaving against losing, the critical rules of either side, the tutorial
// steps of the destroyers' operation and the developer's check.
#include "missions/MissionOperationStage.h"

#include "LogCapture.h"
#include "OperationFixture.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class MissionOperationStageTest : public OperationFixture {
protected:
    // Puts the ship on the escape trigger and runs one update, in which the stage notices it. The
    // running stage must have an escape trigger with a shape, as neither is checked here. Which
    // side the ship belongs to decides whether this wins or loses.
    void escape(Ship* ship) {
        ship->setWorldPosition(stage()->getEscapeTrigger()->getShape()->getPosition());
        stage()->update(0.1f);
    }
};

TEST_F(MissionOperationStageTest, AStageIndexBeyondTheLastPlaysTheLast) {
    // The light cruisers have stages 0 to 2, so 3 and 7 both fall back to 2, while 0 and 2 are
    // played as asked.
    const struct {
        int asked;
        int played;
    } cases[] = {{0, 0}, {2, 2}, {3, 2}, {7, 2}};
    for (const auto& c : cases) {
        // A new capture for each case, so that the line looked for belongs to this start.
        LogCapture log;
        ASSERT_NE(startStage(c.asked), nullptr) << c.asked;
        ASSERT_NE(stage(), nullptr) << c.asked;
        EXPECT_EQ(stage()->getStage(), c.played) << c.asked;
        // The name proves which stage's data was loaded, while the log line below keeps the index
        // that was asked for: the last case logs 7 and plays 2.
        EXPECT_EQ(Helper::getMapString(stage()->getOperationData(), "Name"), "LS_OP_1_" + std::to_string(c.played));
        EXPECT_TRUE(log.contains("MissionOperationStage() -> class:1 stageIndex:" + std::to_string(c.asked)));
    }
    // The stage left by the loop is the one asked for as 7, so this is the timer of stage 2. The
    // losing case further down relies on the same 10 seconds.
    EXPECT_FLOAT_EQ(stage()->getTimer(), 10.0f) << "the last stage's timer";
}

TEST_F(MissionOperationStageTest, AStageWithoutAMapIsNoStage) {
    // Shown boxes are kept in a static list, so it is emptied first; the count of one below then
    // belongs to this start.
    engine::MessageBox::clearShown();
    LogCapture log;
    LogCapture::expect("BattleScene::init() -> mission not found [MissionOperationStage]");
    // The arguments are the stage index and then the class. The scene is still created when the
    // stage is refused, so a caller has to check stage() as well as the returned pointer.
    ASSERT_NE(startStage(0, 2), nullptr);
    EXPECT_EQ(stage(), nullptr);
    EXPECT_TRUE(log.contains("MissionOperationStage-> class:2 stageIndex:0 empty"));
    ASSERT_EQ(engine::MessageBox::getShown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::getShown()[0].title, "Error");
    EXPECT_EQ(engine::MessageBox::getShown()[0].message, "Map for operation is empty -> class:2 stageIndex:0");
}

TEST_F(MissionOperationStageTest, TheRowsBuildShipsAtFullHealthWithTheirSidesCritical) {
    ASSERT_NE(startStage(1), nullptr);
    ASSERT_EQ(stage()->getShipStates().size(), 3u);
    for (const auto& state : stage()->getShipStates()) {
        EXPECT_FLOAT_EQ(state.ship->getHealth(), state.ship->getTotalHealth()) << state.ship->getTRVQ();
    }
    // In this stage both sides have a critical ship: the primary target for the enemy and 1002 for
    // the player's side. 1001 is an ordinary enemy.
    EXPECT_EQ(shipOf(kPrimarySerial)->getCriticalLevel(), 1);
    EXPECT_EQ(shipOf(1001)->getCriticalLevel(), 0);
    EXPECT_EQ(shipOf(1002, 0)->getCriticalLevel(), 1);
    EXPECT_TRUE(stage()->isCriticalPresent(0));
    EXPECT_TRUE(stage()->isCriticalPresent(1));
    EXPECT_EQ(stage()->getShipStates()[0].target, player());

    // Stage 0 has a critical ship on the enemy's side only. The tests of winning and losing below
    // build on this difference between stages 0 and 1.
    ASSERT_NE(startStage(0), nullptr);
    EXPECT_FALSE(stage()->isCriticalPresent(0));
    EXPECT_TRUE(stage()->isCriticalPresent(1));
}

TEST_F(MissionOperationStageTest, WithoutShipsOfItsOwnToSaveSinkingTheCriticalEnemyWins) {
    ASSERT_NE(startStage(0), nullptr);
    // No update follows: the stage is already finished once the critical ship is sunk. The win by
    // sinking every enemy, tested further down, comes only with the next update.
    sink(shipOf(kPrimarySerial), playerID());
    ASSERT_TRUE(stage()->isFinished()) << "the destroyer that is no target may live";
    EXPECT_EQ(reason(), "LS_MISSION_COMPLETED");
    EXPECT_TRUE(Helper::getMapBool(results(), "victory"));
}

TEST_F(MissionOperationStageTest, WithACriticalShipOfItsOwnOnlyTheEscapeWins) {
    ASSERT_NE(startStage(1), nullptr);
    sink(shipOf(kPrimarySerial), playerID());
    // The update gives the stage a chance to end, but 1001 is still afloat and the player side's
    // critical ship has not escaped, so neither way of winning applies.
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isFinished()) << "sinking the enemy's critical ship is not the goal";
    // It is the critical ship 1002 that has to reach the trigger, not the player's own ship.
    escape(shipOf(1002, 0));
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_PLAYER_SHIPS_ESCAPE");
    EXPECT_TRUE(Helper::getMapBool(results(), "victory"));
}

TEST_F(MissionOperationStageTest, WithACriticalShipOfItsOwnEveryEnemyGoneStillWins) {
    ASSERT_NE(startStage(1), nullptr);
    sink(shipOf(kPrimarySerial), playerID());
    sink(shipOf(1001), playerID());
    // Sinking the last enemy does not end the stage by itself; the check for remaining enemies
    // takes effect in the update that follows. Both sinkings count for the player, critical or
    // not.
    EXPECT_FALSE(stage()->isFinished());
    stage()->update(0.1f);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_ENEMY_SHIPS_SUNK");
    EXPECT_EQ(result("sunkenEnemyShips"), 2);
}

TEST_F(MissionOperationStageTest, LosingTheOwnCriticalShipOrLettingAnEnemyOneEscapeLoses) {
    ASSERT_NE(startStage(1), nullptr);
    // With -1 no ship is named as the killer. The loss depends on which ship went down, not on who
    // sank it.
    sink(shipOf(1002, 0), -1);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_PLAYER_CRITICAL_SHIP_SUNK");

    ASSERT_NE(startStage(0), nullptr);
    Ship* primary = shipOf(kPrimarySerial);
    // The same trigger serves both sides: an enemy critical ship reaching it loses the stage,
    // where 1002 reaching it won stage 1.
    escape(primary);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_PLAYER_ENEMY_RETREATED");
    EXPECT_TRUE(primary->isDeathReported()) << "an escaped ship is never reported sunk";
    EXPECT_NE(stage()->findShipState(primary), nullptr) << "an escaped enemy keeps its state";
}

TEST_F(MissionOperationStageTest, AFirstWinPaysTheStageAndSendsIt) {
    // A win pays when the stage has not been completed before. With 0 reached, stage 0 is new;
    // with 2 reached, as in the replay test below, stage 0 is already behind the player and pays
    // nothing.
    setReached(kClass, 0);
    ASSERT_NE(startStage(0), nullptr);
    sink(shipOf(kPrimarySerial), playerID());
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(stage()->getResultType(), GameLogic::Operation);
    EXPECT_EQ(result("rewardXP"), 100);
    EXPECT_EQ(result("rewardSteel"), 40);
    EXPECT_EQ(result("rewardGold"), 6);
    EXPECT_EQ(result("rewardSailorsXP"), 15);
    EXPECT_EQ(Helper::getMapMap(results(), "extra"),
              (VariantMap{{"shipClass", kClass}, {"stage", 0}, {"reward", true}}));
    EXPECT_TRUE(waitsFor("operationMissionCompleted"));
    EXPECT_TRUE(waitsFor("reduceShipFuelPercent"));
    // A win costs the ship fuel but no condition. The condition request belongs to the lost and
    // cancelled battles tested below.
    EXPECT_FALSE(waitsFor("reduceShipConditionPercent"));
    EXPECT_FALSE(waitsFor("operationMissionFailed"));
}

TEST_F(MissionOperationStageTest, AWonReplayPaysNothingAndChangesTheAccountOnlyByFuel) {
    setReached(kClass, 2);
    // Taken after setReached, so a save made there is not counted. Starting and winning the replay
    // together may add exactly one.
    const int saves = GamePlayer::getInstance()->getSaveProfileCount();
    ASSERT_NE(startStage(0), nullptr);
    sink(shipOf(kPrimarySerial), playerID());
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_TRUE(Helper::getMapBool(results(), "victory"));
    for (const char* key : {"rewardGold", "rewardSteel", "rewardXP", "rewardSailorsXP"}) {
        EXPECT_EQ(result(key), 0) << key;
    }
    EXPECT_FALSE(Helper::getMapBool(Helper::getMapMap(results(), "extra"), "reward"));
    EXPECT_FALSE(waitsFor("operationMissionCompleted"));
    EXPECT_FALSE(waitsFor("operationMissionFailed"));
    EXPECT_FALSE(waitsFor("reduceShipConditionPercent"));
    EXPECT_TRUE(waitsFor("reduceShipFuelPercent"));
    EXPECT_EQ(GamePlayer::getInstance()->getSaveProfileCount(), saves + 1);
    // Replaying stage 0 must not pull the progress back from 2 to 1.
    EXPECT_EQ(GamePlayer::getInstance()->getOperationMission(kClass), 2);
}

TEST_F(MissionOperationStageTest, LeavingThroughTheOptionsIsNoFailedStageButLosingIs) {
    // Both endings are defeats without pay that reduce the ship's condition, and only the loss
    // also sends operationMissionFailed.
    const struct {
        bool cancel;
        bool failed;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        ASSERT_NE(startStage(2), nullptr);
        if (c.cancel) {
            stage()->setBattleCancel();
        } else {
            // One step of 10.5 seconds runs past the 10-second timer of stage 2, which loses the
            // stage without any ship being sunk.
            stage()->update(10.5f);
        }
        ASSERT_TRUE(stage()->isFinished()) << c.cancel;
        EXPECT_FALSE(Helper::getMapBool(results(), "victory")) << c.cancel;
        EXPECT_EQ(waitsFor("operationMissionFailed"), c.failed) << c.cancel;
        EXPECT_TRUE(waitsFor("reduceShipConditionPercent")) << c.cancel;
        EXPECT_EQ(result("rewardXP") + result("rewardGold") + result("rewardSteel"), 0) << c.cancel;
    }
    // Read after the loop, so it is the reason of the last case, the one that ran out of time.
    EXPECT_EQ(reason(), "LS_TIME_IS_UP");
}

TEST_F(MissionOperationStageTest, AWinOfTheDestroyersMovesTheTutorialOnAtStepOneAndAtStepFourOfStageTwo) {
    // Only the first two cases advance. The rest each miss one condition: {0, 0, 4} has step 4 on
    // the wrong stage, {0, 2, 4} is a stage too late, and the last two have the right stage and
    // step but the cruisers' class. Stages count from 0, so stage two of the test's name is index
    // 1.
    const struct {
        int shipClass;
        int stage;
        int step;
        int after;
    } cases[] = {{0, 0, 1, 2}, {0, 1, 4, 5}, {0, 0, 4, 4}, {0, 2, 4, 4}, {1, 0, 1, 1}, {1, 1, 4, 4}};
    for (const auto& c : cases) {
        // Set again for each case, because the win of the case before may have moved the step.
        GamePlayer::getInstance()->getProfile()["TutorialStep"] = Variant(c.step);
        ASSERT_NE(startStage(c.stage, c.shipClass), nullptr);
        ASSERT_NE(stage(), nullptr);
        // Finishing directly keeps the case independent of each stage's ships and its own way of
        // winning.
        stage()->gameFinish(true, "won");
        EXPECT_EQ(GamePlayer::getInstance()->getTutorialStep(), c.after)
            << c.shipClass << " " << c.stage << " " << c.step;
    }
}

TEST_F(MissionOperationStageTest, PremiumDoublesSteelAndSailorXPOnly) {
    // Compared with the first win's pay for the same stage, steel goes from 40 to 80 and sailors'
    // XP from 15 to 30, while gold stays at 6 and XP at 100.
    GamePlayer::getInstance()->getProfile()["PremiumDays"] = Variant(3);
    ASSERT_NE(startStage(0), nullptr);
    stage()->gameFinish(true, "won");
    EXPECT_EQ(result("rewardSteel"), 80);
    EXPECT_EQ(result("rewardSailorsXP"), 30);
    EXPECT_EQ(result("rewardGold"), 6);
    EXPECT_EQ(result("rewardXP"), 100);
}

TEST_F(MissionOperationStageTest, TheCheckReportsClassesWithoutStagesAndMapsOffThePattern) {
    LogCapture log;
    LogCapture::expect("Operation missions has ERRORS:");
    // The report is a single log entry that may span several lines. The class [\s\S] also matches
    // line breaks, which a dot does not in this regex grammar.
    LogCapture::expect(std::regex(R"(\(operation:[\s\S]*)"));
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->mainLoop(0.0f);
    MissionOperationStage::checkAllMissions();
    EXPECT_TRUE(log.contains("(operation:cl[1]) checking..."));
    const std::vector<std::string> lines = log.lines();
    // The heading and the report are separate entries, the report directly after the heading. Both
    // bounds are asserted before the entry at + 1 is read.
    const int at = log.indexOf("Operation missions has ERRORS:");
    ASSERT_GE(at, 0);
    ASSERT_LT(static_cast<size_t>(at + 1), lines.size());
    const std::string& text = lines[static_cast<size_t>(at + 1)];
    // Two kinds of error are looked for: a class that has no stages at all, and a stage whose map
    // file cannot be found.
    EXPECT_NE(text.find("(operation:bb[3]) -> no stages"), std::string::npos);
    EXPECT_NE(text.find("(operation:cl[1] stage:0 map:'operation_cl_stage1') -> map 'operation_cl_stage1.tmx' not "
                        "found"),
              std::string::npos);
}

TEST_F(MissionOperationStageTest, TheExportListsTenStagesPerClassRepeatingTheLast) {
    // Classes without stages are exported as well, and building a scene for them logs the same
    // refusal as a stage without a map.
    LogCapture::expect("BattleScene::init() -> mission not found [MissionOperationStage]");
    const VariantMap data = MissionOperationStage::exportAllMissionsData();
    // The flag is static and so shared by every stage; left on, it would carry over into battles
    // started later.
    EXPECT_FALSE(MissionStage::_exporting);
    for (const char* abbr : {"DD", "CL", "CA", "BB", "CV", "SS"}) {
        EXPECT_EQ(Helper::getMapVector(data, abbr).size(), 10u) << abbr;
    }
    const VariantVector cruisers = Helper::getMapVector(data, "CL");
    ASSERT_EQ(cruisers.size(), 10u);
    EXPECT_TRUE(Helper::getMapMap(cruisers[0].asValueMap(), "trigger_escape").size() > 0u);
    // The cruisers have three stages, so entries 3 to 9 go past the end and entry 9 equals entry
    // 2, the same fallback as when a battle is started with too high an index.
    EXPECT_EQ(cruisers[9], cruisers[2]) << "past the last stage the last one again";
    // A class without stages still gets its ten entries, but they are empty maps, so a reader of
    // the export has to allow for that.
    EXPECT_TRUE(Helper::getMapVector(data, "BB")[0].asValueMap().empty()) << "a class without stages";
}

} // namespace
