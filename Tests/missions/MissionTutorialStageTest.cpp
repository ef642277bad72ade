// The tutorial stage's step machine (empty list, timers, one step change a frame, the
// stop before the next start, clamping and branching), its counters of the player's
// damage and kills, the ships it places and the results and account write of the
// finish, on a scripted battle of the tests' own.
#include "missions/MissionTutorialStage.h"

#include "LogCapture.h"
#include "ScriptedTutorialFixture.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "missions/TutorialStepFunc.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A step that tells what happens to it and keeps running for a given number of
// updates (-1: until the test marks it done).
class ProbeStep : public TutorialStep {
public:
    // The log is kept by reference, so the vector must outlive the step; several probes can write
    // into the same one and so record their order across steps.
    ProbeStep(BattleScene* scene, std::string name, std::vector<std::string>& log, int updates = 0)
        : TutorialStep(scene, std::string()), _name(std::move(name)), _log(log), _updates(updates) {}

    void start() override {
        TutorialStep::start();
        _log.push_back("start " + _name);
    }
    void stop() override {
        TutorialStep::stop();
        _log.push_back("stop " + _name);
    }
    bool update(float dt) override {
        _log.push_back("update " + _name);
        // A negative count hands the decision to the base class, so the probe runs on while the
        // base finds no reason to end it.
        if (_updates < 0) {
            return TutorialStep::update(dt);
        }
        // The old value is tested and then lowered, so a count of n gives n + 1 updates: 2 answers
        // true, true, false, and 0 ends on the first update. The count is then -1, so a probe
        // started again after that would take the branch above.
        return _updates-- > 0;
    }
    void shipUsedArmament(int shipID, EWeaponClass weaponClass) override {
        _log.push_back(_name + " armament " + std::to_string(shipID) + " " + std::to_string(weaponClass));
    }
    void finish() { _done = true; }

private:
    std::string _name;
    std::vector<std::string>& _log;
    int _updates;
};

// Goes from step 0 to step 2, and from there past the end.
class BranchingStage : public ScriptedTutorialStage {
public:
    using ScriptedTutorialStage::ScriptedTutorialStage;
    // With the three steps the branching test adds, 0 leads to 2 and skips step 1, while 2 leads
    // to 5, which lies outside the valid 0 to 2.
    int getNextTutorialStepIndex(int index) override { return index == 0 ? 2 : 5; }
};

class MissionTutorialStageTest : public ScriptedTutorialFixture {
protected:
    // Probe steps named "0", "1", ... that keep running for the given numbers of updates.
    ScriptedTutorialStage* startWithProbes(const std::vector<int>& updates) {
        // The capture copies the numbers, so the setup does not depend on the caller's braced list
        // still being alive when the stage runs it.
        return startTutorial([this, updates](ScriptedTutorialStage* owner) {
            for (size_t i = 0; i < updates.size(); ++i) {
                // A probe's name is its index in the list, which lets the log entries be read as
                // step indexes.
                owner->addTutorialStep(new ProbeStep(owner->getScene(), std::to_string(i), log, updates[i]));
            }
        });
    }

    // Shared by the probes of one test. As a member of the derived fixture it is destroyed before
    // the base's members, so no probe may log once the fixture's destructor has begun.
    std::vector<std::string> log;
};

TEST_F(MissionTutorialStageTest, AnEmptyListHasNoCurrentStepAndNeverCompletes) {
    // No setup function means no step is ever added. An index of -1 with a null step stands for
    // "no current step".
    ScriptedTutorialStage* tutorial = startTutorial(nullptr);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getCurrTutorialStep(), nullptr);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), -1);
    EXPECT_FALSE(tutorial->updateTutorial(kFrame));
    EXPECT_FALSE(tutorial->isCompleted());
    // The same must hold when the battle drives the stage: an empty list is not the same as a list
    // that has run out, which would set the completed flag.
    frames(5);
    EXPECT_FALSE(tutorial->isCompleted());
    EXPECT_FALSE(tutorial->isFinished());
}

TEST_F(MissionTutorialStageTest, StepsRunInOrderWithAtMostOneChangeAFrameAndStopBeforeTheNextStart) {
    ScriptedTutorialStage* tutorial = startWithProbes({0, 0, 2});
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getTutorialNumber(), 7);
    // Step 0 starts along with the stage, before the first update.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0"}));
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 0);

    // Steps 0 and 1 end on their first update, giving 1 and 2. Step 2 has a count of 2 and so
    // takes three updates: the index stays 2 for two more frames and drops to -1 on the fifth.
    const std::vector<int> indexAfterFrame = {1, 2, 2, 2, -1};
    for (size_t frame = 0; frame < indexAfterFrame.size(); ++frame) {
        // The call answers true for a frame that had a step to run, including the one that ends
        // the last step; only the call after that answers false.
        EXPECT_TRUE(tutorial->updateTutorial(kFrame)) << frame;
        EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), indexAfterFrame[frame]) << frame;
        EXPECT_EQ(tutorial->isCompleted(), indexAfterFrame[frame] == -1) << frame;
    }
    // A newly started step gets its first update in the following frame, so no frame holds the
    // updates of two steps.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "update 0", "stop 0", "start 1", "update 1", "stop 1",
                                             "start 2", "update 2", "update 2", "update 2", "stop 2"}));
    EXPECT_EQ(tutorial->getCurrTutorialStep(), nullptr);
    EXPECT_FALSE(tutorial->updateTutorial(kFrame));
}

TEST_F(MissionTutorialStageTest, TheBattleFramesDriveTheMachineUntilTheStageFinishes) {
    // Step 0 takes two updates and step 1 takes one. Had the first frame already updated the
    // machine, three frames would have run through both and left -1 instead of 1.
    ScriptedTutorialStage* tutorial = startWithProbes({1, 0});
    ASSERT_NE(tutorial, nullptr);
    // The first frame starts the battle clock.
    frames(1);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 0);
    frames(2);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 1);
    tutorial->gameFinish(true, "done");
    // Emptied after the finish, so an entry found below can only come from the frames that follow
    // it.
    log.clear();
    frames(3);
    EXPECT_TRUE(log.empty()) << "a finished stage runs no steps";
    // The finish freezes the machine where it stands: the index is neither advanced nor reset.
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 1);
}

TEST_F(MissionTutorialStageTest, AStepWithATimerEndsWhenItsTimeIsUpAndOneWithoutWhenItSaysSo) {
    std::vector<TutorialStep*> steps;
    ScriptedTutorialStage* tutorial = startTutorial([&steps](ScriptedTutorialStage* owner) {
        auto add = [&](TutorialStep* step) {
            steps.push_back(step);
            owner->addTutorialStep(step);
        };
        // The last argument is the duration in seconds: 0 ends at once, a positive value counts
        // down, and a negative one sets no timer.
        add(new TutorialStepFunc(owner->getScene(), "", nullptr, 0.0f));
        add(new TutorialStepFunc(owner->getScene(), "", nullptr, 0.5f));
        add(new TutorialStepFunc(owner->getScene(), "", nullptr, -1.0f));
    });
    ASSERT_NE(tutorial, nullptr);
    // Duration 0: over on its first update although nothing marked it done.
    EXPECT_FALSE(steps[0]->isDone());
    tutorial->updateTutorial(kFrame);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 1);
    // 0.5 s: two frames of a quarter second leave no time below 0, the third does.
    for (int frame = 0; frame < 2; ++frame) {
        // Both 0.5 and 0.25 are exact in binary, so the time left is 0.25, then exactly 0, then
        // -0.25; rounding cannot shift the change to another frame.
        tutorial->updateTutorial(0.25f);
        EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 1) << frame;
    }
    tutorial->updateTutorial(0.25f);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 2);
    // No timer and never done: it runs on.
    for (int frame = 0; frame < 300; ++frame) {
        tutorial->updateTutorial(10.0f);
    }
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 2);
    EXPECT_FALSE(tutorial->isCompleted());
}

TEST_F(MissionTutorialStageTest, ASelectedIndexIsClampedAndTheControlsSetTheCompletedFlag) {
    // These probes do not end by themselves, so each index change below comes from the call under
    // test.
    ScriptedTutorialStage* tutorial = startWithProbes({-1, -1, -1});
    ASSERT_NE(tutorial, nullptr);
    const struct {
        int asked;
        int current;
    } cases[] = {{99, 2}, {1, 1}, {-7, -1}, {0, 0}, {-1, -1}};
    // With three steps, 99 is cut to the last index, 2, and -7 is raised to -1, which selects no
    // step. The last case leaves no step current, so completeTutorial() below must set the flag
    // without one.
    for (const auto& c : cases) {
        tutorial->setCurrTutorialStep(c.asked);
        EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), c.current) << c.asked;
        EXPECT_EQ(tutorial->getCurrTutorialStep(), tutorial->getTutorialStep(c.current)) << c.asked;
    }
    tutorial->completeTutorial();
    EXPECT_TRUE(tutorial->isCompleted());
    EXPECT_EQ(tutorial->getCurrTutorialStep(), nullptr);
    // Starting again clears the completed flag and goes back to the first step, whatever state the
    // machine was left in.
    tutorial->startTutorial();
    EXPECT_FALSE(tutorial->isCompleted());
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 0);
    log.clear();
    // Stopping also leaves no current step, but unlike completeTutorial() it does not count as
    // completing. The log shows that the running step was still told to stop.
    tutorial->stopTutorial();
    EXPECT_FALSE(tutorial->isCompleted());
    EXPECT_EQ(tutorial->getCurrTutorialStep(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"stop 0"}));
}

TEST_F(MissionTutorialStageTest, AScriptMayBranchAndANextIndexPastTheListCompletesTheTutorial) {
    releaseScene();
    // The factory is registered under the fixture's stage name so that the scene builds the
    // branching stage. It captures the fixture, so it may run only while this test's object is
    // alive.
    MissionStage::registerStage(kStageName, [this](BattleScene* owner, const VariantMap&) {
        installPictures();
        return new BranchingStage(owner, [this](ScriptedTutorialStage* stage) {
            for (int i = 0; i < 3; ++i) {
                stage->addTutorialStep(new ProbeStep(stage->getScene(), std::to_string(i), log));
            }
        });
    });
    scene = BattleScene::create(kStageName, VariantMap(), false, true);
    ASSERT_NE(scene, nullptr);
    // The test takes its own reference before the pool is emptied; otherwise clearing the pool
    // could destroy the scene it has just made.
    scene->retain();
    engine::AutoreleasePool::getInstance()->clear();
    auto* tutorial = stage();
    ASSERT_NE(tutorial, nullptr);
    tutorial->updateTutorial(kFrame);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), 2);
    tutorial->updateTutorial(kFrame);
    EXPECT_EQ(tutorial->getCurrTutorialStepIndex(), -1);
    EXPECT_TRUE(tutorial->isCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "update 0", "stop 0", "start 2", "update 2", "stop 2"}));
}

TEST_F(MissionTutorialStageTest, OnlyThePlayersHitsAndKillsCount) {
    ScriptedTutorialStage* tutorial = startWithProbes({-1});
    ASSERT_NE(tutorial, nullptr);
    const int playerID = tutorial->getPlayerShipID();
    const int enemyID = tutorial->enemy->getLocalID();
    // The ship that is hit comes first and the one that caused it second; shipKilled() takes its
    // IDs in the same order.
    tutorial->shipHit(enemyID, playerID, 0, 37.9f);
    EXPECT_FLOAT_EQ(tutorial->getTotalDamage(), 37.9f);
    // Hits on the player and kills by others change nothing.
    tutorial->shipHit(playerID, enemyID, 0, 50.0f);
    // A source of -1 is not the player's ID, so the damage is not credited even though the enemy
    // is the ship hit.
    tutorial->shipHit(enemyID, -1, 0, 50.0f);
    tutorial->shipKilled(playerID, enemyID, 0, false);
    tutorial->shipKilled(enemyID, -1, 0, false);
    EXPECT_FLOAT_EQ(tutorial->getTotalDamage(), 37.9f);
    EXPECT_EQ(tutorial->getSunkenEnemyShips(), 0);
    tutorial->shipKilled(enemyID, playerID, 0, false);
    EXPECT_EQ(tutorial->getSunkenEnemyShips(), 1);
    // Aircraft events leave the counters alone.
    tutorial->aircraftDamaged(3, 20.0f, playerID);
    tutorial->aircraftKilled(3, playerID);
    EXPECT_FLOAT_EQ(tutorial->getTotalDamage(), 37.9f);
    EXPECT_EQ(tutorial->getSunkenEnemyShips(), 1);

    tutorial->shipUsedArmament(playerID, 3);
    EXPECT_EQ(log.back(), "0 armament " + std::to_string(playerID) + " 3") << "the current step hears it";
    tutorial->gameFinish(true, "won");
    // The running total keeps its fraction, but the result is cut to a whole number: 37.9 is
    // stored as 37, not rounded to 38.
    EXPECT_EQ(Helper::getMapInt(tutorial->getResults(), "totalDamage"), 37);
    EXPECT_EQ(Helper::getMapInt(tutorial->getResults(), "sunkenEnemyShips"), 1);
}

TEST_F(MissionTutorialStageTest, TheFinishMarksTheTutorialDoneAndPaysGoldOnlyTheFirstTime) {
    // Gold depends on the stored value and not on victory: a lost battle with 0 still pays 100,
    // while 1 and 3 pay nothing.
    const struct {
        int tutorialMission;
        bool victory;
        int gold;
    } cases[] = {{0, true, 100}, {1, true, 0}, {0, false, 100}, {3, true, 0}};
    for (const auto& c : cases) {
        // Set anew in each round, because the finish of the round before left the value at 1.
        GamePlayer::getInstance()->getProfile()["TutorialMission"] = Variant(c.tutorialMission);
        ScriptedTutorialStage* tutorial = startWithProbes({});
        ASSERT_NE(tutorial, nullptr);
        frames(4);
        // Set after the frames have run, so they cannot move the clock further; the play time
        // drops the fraction and 12.7 becomes 12.
        scene->clockTime = 12.7f;
        tutorial->gameFinish(c.victory, "LS_MISSION_COMPLETED");
        EXPECT_EQ(GamePlayer::getInstance()->getTutorialMission(), 1);
        EXPECT_EQ(GameController::_instance, nullptr) << "the player's input stops with the finish";
        EXPECT_EQ(tutorial->getResultType(), GameLogic::Tutorial);
        const VariantMap& results = tutorial->getResults();
        // The eight keys are the ones checked below, so a key added to the results fails here
        // until the test covers it.
        EXPECT_EQ(results.size(), 8u);
        EXPECT_EQ(Helper::getMapInt(results, "playerShipType"), ScriptedTutorialStage::kPlayerSerial);
        EXPECT_EQ(Helper::getMapBool(results, "victory"), c.victory);
        EXPECT_EQ(Helper::getMapString(results, "reason"), "LS_MISSION_COMPLETED");
        EXPECT_EQ(Helper::getMapInt(results, "playTime"), 12);
        EXPECT_EQ(Helper::getMapString(results, "mapName"), "tutorial_test");
        EXPECT_EQ(Helper::getMapInt(results, "totalDamage"), 0);
        EXPECT_EQ(Helper::getMapInt(results, "sunkenEnemyShips"), 0);
        EXPECT_EQ(Helper::getMapInt(results, "rewardGold"), c.gold) << c.tutorialMission;
    }
}

TEST_F(MissionTutorialStageTest, ShipsArePlacedAtTheMapsNamedPoints) {
    ScriptedTutorialStage* tutorial = startWithProbes({});
    ASSERT_NE(tutorial, nullptr);
    Ship* enemy = tutorial->enemy;
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->getTRVQ(), ScriptedTutorialStage::kEnemySerial);
    EXPECT_EQ(enemy->getTeam(), 1);
    EXPECT_EQ(enemy->getPlayerName(), "");
    EXPECT_FLOAT_EQ(enemy->getAngle(), 90.0f) << "the point's 180 degrees less 90";
    // The last argument chooses the side: true puts the ship in team 0 with the player, while the
    // enemy above is in team 1.
    Ship* ally = tutorial->createShip(ScriptedTutorialStage::kEnemySerial, "Friend", "far_point", true);
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->getTeam(), 0);
    EXPECT_EQ(ally->getName(), "Friend");
    EXPECT_EQ(ally->getPosition(), scene->levelMap->loadSpawnPoint("objects", "far_point").getPosition());

    Ship* ship = player();
    // An old target well away from the dock, so the checks below can tell whether the placement
    // dropped it.
    ship->setTargetMove(engine::Vec2(100.0f, 100.0f));
    tutorial->setPlayerShipToPoint(ship, "dock");
    const SpawnPoint dock = scene->levelMap->loadSpawnPoint("objects", "dock");
    EXPECT_EQ(ship->getPosition(), dock.getPosition());
    EXPECT_FLOAT_EQ(ship->getAngle(), 0.0f);
    ASSERT_TRUE(ship->hasTargetMove());
    EXPECT_EQ(ship->getTargetMovePoint(), dock.getPosition() + ship->getDirection() * 100.0f)
        << "the old move target is gone; the reset rudder steers straight ahead";
    // The camera is sent along with the ship, to a point 200 units above it in world y.
    EXPECT_EQ(scene->camera->getDesiredPosition(), dock.getPosition() + engine::Vec2(0.0f, 200.0f));

    // Read now, because the pointer must not be used once the registry has removed the ship.
    const int enemyID = enemy->getLocalID();
    // This only flags the ships of the other team for deletion; they stay registered until later
    // frames.
    tutorial->killAllEnemyShips();
    EXPECT_TRUE(enemy->isDeleteFlag());
    EXPECT_FALSE(ally->isDeleteFlag());
    EXPECT_FALSE(ship->isDeleteFlag());
    // The battle clock starts, then the registry's next ticks take the ship out.
    frames(10);
    EXPECT_EQ(scene->shipCache->getShipByID(enemyID), nullptr);
    EXPECT_NE(scene->shipCache->getShipByID(ship->getLocalID()), nullptr);
}

TEST_F(MissionTutorialStageTest, TheMoveTargetMarkBlinksAtTheProjectedPoint) {
    ScriptedTutorialStage* tutorial = startWithProbes({});
    ASSERT_NE(tutorial, nullptr);
    const engine::Vec2 point(150.0f, -80.0f);
    engine::Sprite* mark = tutorial->createShipTargetSprite(point);
    ASSERT_NE(mark, nullptr);
    // Keeps the sprite alive for the checks regardless of what its parent does; the release at the
    // end gives this reference back.
    mark->retain();
    scene->addToWorld2d(mark, 10);
    EXPECT_EQ(mark->getPosition(), scene->camera->worldToIsometry(point));
    EXPECT_FLOAT_EQ(mark->getScale(), 2.0f);
    EXPECT_EQ(mark->getOpacity(), 96);
    EXPECT_EQ(mark->getNumberOfRunningActions(), 1u);
    // Dims over a second, comes back over the next, rests a second, and again.
    const struct {
        // Thirty frames make one second. The opacity goes 96 to 20, back to 96, holds, and the
        // fourth entry shows the three-second cycle starting over.
        int frames;
        int opacity;
    } blink[] = {{30, 20}, {30, 96}, {30, 96}, {30, 20}};
    for (const auto& b : blink) {
        frames(b.frames);
        // One frame changes the opacity by about 76 / 30 = 2.5, so a tolerance of 3 allows for
        // being one frame off.
        EXPECT_NEAR(mark->getOpacity(), b.opacity, 3);
    }
    mark->removeFromParent();
    mark->release();
}

} // namespace
