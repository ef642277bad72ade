// The second Scapa Flow stage: the anchored ships, patrols, searchlights and mines it
// builds, the detection rules until the Royal Oak is found, the patrols' routes and
// hunt, the alerts, the endings and the scripted step slot.
#include "missions/MissionScapaFlowStage2.h"

#include "LogCapture.h"
#include "ScapaFlowFixture.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/Projector.h"
#include "battle/view/ProjectorBehaviourRotation.h"
#include "engine/Label.h"
#include "missions/TutorialStepDelay.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Vec2;

// The helpers look everything up again through scene->missionStage on each call, so they keep
// working after a loop starts the stage a second time. A Ship* kept in a test is a plain pointer
// and has to be fetched again after such a restart.
class MissionScapaFlowStage2Test : public ScapaFlowFixture {
public:
    MissionScapaFlowStage2* startStage() { return start<MissionScapaFlowStage2>(MissionScapaFlowStage2::kClassName); }
    MissionScapaFlowStage2* stage() const { return dynamic_cast<MissionScapaFlowStage2*>(scene->missionStage); }
    // Returns a reference into the stage's own list, so tests can change a patrol in place. The
    // index is not checked, and sinking a patrol shifts the ones behind it: after patrol 0 is
    // sunk, patrol(0) is the former patrol 1.
    MissionScapaFlowStage2::ReconnaissanceShip& patrol(size_t i) const { return stage()->getPatrols()[i]; }
    Ship* patrolShip(size_t i) const { return shipByID(patrol(i).shipID); }
    Ship* royalOak() const { return shipByID(stage()->getRoyalOakID()); }

    // The boat well inside the patrol's sight, east of it on open water.
    void boatInSightOf(Ship* ship) const {
        // Half the view distance leaves a wide margin to the edge of sight: a ship that sees 400
        // units gets the boat 200 units away. The distance is read at the time of the call, so
        // anything that changes the ship's sight has to be set before.
        boat()->setWorldPosition(ship->getPosition() + Vec2(ship->getCurrentViewDistance() * 0.5f, 0.0f));
    }

    // Reports a hit straight to the stage's callback, so the target counts as found without a
    // torpedo in the water and without moving the boat.
    void findTheRoyalOak() const { stage()->shipHit(stage()->getRoyalOakID(), boat()->getLocalID(), 6, 10.0f); }
};

TEST_F(MissionScapaFlowStage2Test, TheAnchorageHoldsTheTwoShipsAsleepTwoPatrolsLightsAndMines) {
    ASSERT_NE(startStage(), nullptr);
    EXPECT_TRUE(scene->isNightMap());
    ASSERT_NE(boat(), nullptr);
    EXPECT_EQ(boat()->getTRVQ(), 85);
    struct Anchored {
        int id;
        int serial;
        const char* name;
    };
    // The two ships differ in serial and name key alone; team, lights, sight and missing behaviour
    // must be the same for both, so one loop body checks them.
    for (const Anchored& a : {Anchored{stage()->getRoyalOakID(), 32, "LS_TUT_SCAPA_FLOW_ROYAL_OAK"},
                              Anchored{stage()->getPegasusID(), 28, "LS_TUT_SCAPA_FLOW_PEGASUS"}}) {
        SCOPED_TRACE(a.name);
        const Ship* ship = shipByID(a.id);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->getTRVQ(), a.serial);
        EXPECT_EQ(ship->getTeam(), 1);
        EXPECT_EQ(ship->getName(), a.name);
        EXPECT_EQ(ship->getPlayerName(), a.name);
        EXPECT_FALSE(ship->isProjectorsEnabled());
        EXPECT_FLOAT_EQ(ship->getViewDistance(), MissionScapaFlowStage2::kAnchoredViewDistance);
        EXPECT_EQ(ship->getBehavior(), nullptr) << "at anchor";
    }
    // Asserted rather than expected, because the loop below indexes both patrols without a check
    // of its own.
    ASSERT_EQ(stage()->getPatrols().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Ship* ship = patrolShip(i);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->getTRVQ(), 24);
        EXPECT_EQ(ship->getName(), "LS_PATROL_SHIP");
        // The patrols carry a ship name but an empty player name, while the anchored ships above
        // carry the same key in both.
        EXPECT_EQ(ship->getPlayerName(), "");
        EXPECT_NE(ship->getBehavior(), nullptr);
        EXPECT_EQ(patrol(i).route.size(), 2u);
        // An exact comparison holds here because no update has run yet and the patrol still lies
        // where it was spawned.
        EXPECT_EQ(patrol(i).spawnPoint.getPosition(), ship->getPosition());
    }
    EXPECT_EQ(stage()->getMinePositions().size(), 2u);
    // The stage's list of positions and the mines in the bullet cache are two separate records;
    // both must count two, or the mine alert would watch other places than those where mines lie.
    EXPECT_EQ(scene->bulletCache->getBulletsWithBehaviour(Bullet::BULLET_MINE).size(), 2u);
    ASSERT_EQ(stage()->getSearchlights().size(), 2u);
    const Projector* light = stage()->getSearchlights()[0].get();
    EXPECT_EQ(light->GetPos(), mapPoint(100.0f, 100.0f));
    // The factor turns degrees into radians: 30 degrees become about 0.5236.
    EXPECT_FLOAT_EQ(light->GetAngle(), 30.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(light->GetRayDistance(), 800.0f);
    for (const auto& each : stage()->getSearchlights()) {
        const auto* sweep = dynamic_cast<const ProjectorBehaviourRotation*>(each->GetBehaviour().get());
        ASSERT_NE(sweep, nullptr);
        // The sweep's limits are in radians as well: 1.0471976 is a third of pi, so the beam
        // swings 60 degrees to either side.
        EXPECT_FLOAT_EQ(sweep->getMaxAngle(), 1.0471976f);
        EXPECT_FLOAT_EQ(sweep->getMinAngle(), -1.0471976f);
        // The period is checked against a range and not a value, so any sweep between 5 and 9
        // passes.
        EXPECT_GE(sweep->getPeriod(), 5.0f);
        EXPECT_LE(sweep->getPeriod(), 9.0f);
    }
    // One ordinary step from the untouched start layout must neither end the stage nor find the
    // target. It comes last because it may move things compared exactly above.
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isFinished());
    EXPECT_FALSE(stage()->isTargetFound());
}

// A sighting works in two steps: the first update marks the patrol and halts it, the next one ends
// the stage. The second round finds the Royal Oak between the two and so shows that the rule is
// judged at the later update, not at the sighting.
TEST_F(MissionScapaFlowStage2Test, APatrolThatSpotsTheBoatHaltsOnceAndGivesItAwayAtItsNextUpdate) {
    for (const bool foundMeanwhile : {false, true}) {
        SCOPED_TRACE(foundMeanwhile ? "the Royal Oak found meanwhile" : "the Royal Oak not found");
        ASSERT_NE(startStage(), nullptr);
        // Fetched inside the loop because the stage, and the ships with it, are started anew in
        // each round.
        Ship* ship = patrolShip(0);
        boatInSightOf(ship);
        stage()->update(0.1f);
        ASSERT_FALSE(stage()->isFinished()) << "the spotting update only halts the patrol";
        EXPECT_TRUE(patrol(0).sawPlayer);
        EXPECT_TRUE(ship->hasTargetMove());
        // Halting is done with a move order to the ship's own position, which is why
        // hasTargetMove() is true for a patrol that stands still.
        EXPECT_EQ(ship->getTargetMovePoint(), ship->getPosition());
        EXPECT_EQ(ship->getPower(), MissionScapaFlowStage2::kPatrolPower);
        if (foundMeanwhile) {
            findTheRoyalOak();
        }
        stage()->update(0.1f);
        // Defeat is expected just in the round where the target is still unknown; with it found,
        // the earlier sighting costs nothing.
        EXPECT_EQ(stage()->isFinished(), !foundMeanwhile);
        if (!foundMeanwhile) {
            EXPECT_EQ(reason(), "LS_TUT_SCAPA_FLOW_PLAYER_DETECTED");
            EXPECT_FALSE(victory());
        }
    }
}

TEST_F(MissionScapaFlowStage2Test, APatrolThatSawTheBoatHuntsItOnceTheTargetIsFound) {
    ASSERT_NE(startStage(), nullptr);
    // Found before the boat comes into sight, so that the sighting leads to the hunt instead of
    // the defeat at the second update.
    findTheRoyalOak();
    Ship* ship = patrolShip(1);
    boatInSightOf(ship);
    // This update marks the patrol and gives it the halting order. That order has to be out of the
    // way before a hunting order can take its place.
    stage()->update(0.1f);
    // It reached the point where it stopped.
    ship->resetTargetMove();
    stage()->update(0.1f);
    ASSERT_FALSE(stage()->isFinished());
    ASSERT_TRUE(ship->hasTargetMove());
    // The hunter does not steer for the boat itself but for a point kHuntStandOff away from it.
    // The small tolerance covers the rounding of the float arithmetic.
    EXPECT_NEAR(ship->getTargetMovePoint().distance(boat()->getPosition()), MissionScapaFlowStage2::kHuntStandOff,
                0.01f);
    // The power tells the hunt from the ordinary patrol, which sails with kPatrolPower.
    EXPECT_EQ(ship->getPower(), MissionScapaFlowStage2::kHuntPower);
}

TEST_F(MissionScapaFlowStage2Test, APatrolSailsItsRouteOverAndOver) {
    ASSERT_NE(startStage(), nullptr);
    Ship* ship = patrolShip(0);
    // A copy, so the expected points stay what they were at the start whatever the stage does with
    // its own list.
    const std::vector<Vec2> route = patrol(0).route;
    // With two route points the third order has to wrap: first point 0, then 1, then 0 again.
    for (const size_t expected : {0u, 1u, 0u}) {
        stage()->update(0.1f);
        ASSERT_TRUE(ship->hasTargetMove());
        EXPECT_EQ(ship->getTargetMovePoint(), route[expected]);
        EXPECT_EQ(ship->getPower(), MissionScapaFlowStage2::kPatrolPower);
        // A second update without arrival must repeat the same target; a route that moved on with
        // every update would already show the next point here.
        stage()->update(0.1f);
        EXPECT_EQ(ship->getTargetMovePoint(), route[expected]) << "kept until reached";
        // Clearing the order stands in for arrival, since the test never lets the ship sail the
        // distance. The next update then picks the following point.
        ship->resetTargetMove();
    }
}

TEST_F(MissionScapaFlowStage2Test, APatrolWithoutRoutePointsLiesStillAndHuntsNoRoutePoint) {
    ASSERT_NE(startStage(), nullptr);
    findTheRoyalOak();
    Ship* ship = patrolShip(0);
    // Emptied through the reference into the stage's list, so the stage itself now holds a patrol
    // without points. Choosing the next point must cope with a size of zero.
    patrol(0).route.clear();
    stage()->update(0.1f);
    EXPECT_FALSE(ship->hasTargetMove()) << "nowhere to sail";
    // The boat right beside it: no point short of the boat, and no route point either.
    boat()->setWorldPosition(ship->getPosition() + Vec2(10.0f, 0.0f));
    // The mark is set by hand, and the patrol's own update is called instead of the whole stage's,
    // so the result depends on this one ship and not on searchlights or the other patrol.
    patrol(0).sawPlayer = true;
    stage()->updateReconnaissanceShip(patrol(0), 0.1f);
    EXPECT_FALSE(ship->hasTargetMove());
    EXPECT_FALSE(stage()->isFinished());
}

// A lit zone costs the stage when the boat is surfaced and the Royal Oak is not yet found. The
// table takes away one of the two conditions at a time, and either change alone has to save the
// boat.
TEST_F(MissionScapaFlowStage2Test, ASurfacedBoatInALitZoneIsSeenUntilTheRoyalOakIsFound) {
    struct Case {
        const char* what;
        bool submerged;
        bool found;
        bool lost;
    };
    const Case cases[] = {
        {"surfaced", false, false, true},
        {"submerged", true, false, false},
        {"surfaced after the Royal Oak was found", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startStage(), nullptr);
        // The depth is set before the boat enters the light, so no update sees it surfaced there.
        if (c.submerged) {
            boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
        }
        if (c.found) {
            findTheRoyalOak();
        }
        const Projector* light = stage()->getSearchlights()[1].get();
        boat()->setWorldPosition(light->GetZonePos());
        // Guards the set-up: if the point were outside the lit zone, the two harmless cases would
        // pass without testing anything.
        ASSERT_TRUE(light->IsPointInZone(boat()->getPosition()));
        // No time passes: the beam stays where it points.
        stage()->update(0.0f);
        EXPECT_EQ(stage()->isFinished(), c.lost);
        if (c.lost) {
            EXPECT_EQ(reason(), "LS_TUT_SCAPA_FLOW_PLAYER_DETECTED");
        }
    }
}

TEST_F(MissionScapaFlowStage2Test, SeeingTheRoyalOakFindsItAndShowsTheWeapons) {
    LogCapture log;
    ASSERT_NE(startStage(), nullptr);
    // The scene may come without a GUI layer, so the checks on the pad are skipped then while the
    // rules of the stage are still tested.
    GuiWeaponPad* pad = scene->guiLayer ? scene->guiLayer->weaponPad : nullptr;
    if (pad) {
        // Hidden first, so that a visible pad afterwards can only come from the update that finds
        // the target.
        pad->setVisible(false);
    }
    boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    // The view distance is read after the change to periscope depth, so half of it is measured
    // with the sight the boat has now, not with that of a surfaced boat.
    boat()->setWorldPosition(royalOak()->getPosition() - Vec2(0.0f, boat()->getCurrentViewDistance() * 0.5f));
    stage()->update(0.1f);
    EXPECT_TRUE(stage()->isTargetFound());
    EXPECT_FALSE(stage()->isFinished());
    if (pad) {
        EXPECT_TRUE(pad->isVisible());
    }
    // The same call before the target is found ends the stage in the table of endings below; here
    // it must have no such effect.
    stage()->shipUsedArmament(boat()->getLocalID(), 3);
    EXPECT_FALSE(stage()->isFinished()) << "once the target is found the boat may fire";
}

TEST_F(MissionScapaFlowStage2Test, TheEndingsOfTheStage) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can capture nothing; the fixture comes in as
        // the argument instead.
        void (*act)(MissionScapaFlowStage2Test&);
        bool finished;
        bool victory;
        const char* reason;
        // How many profile saves the act must add, not the total count.
        int saves;
    };
    const Case cases[] = {
        {"a shot before the target is found",
         [](MissionScapaFlowStage2Test& t) { t.stage()->shipUsedArmament(t.boat()->getLocalID(), 3); }, true, false,
         "LS_TUT_SCAPA_FLOW_PLAYER_DETECTED", 0},
        {"the Royal Oak sunk",
         [](MissionScapaFlowStage2Test& t) {
             t.stage()->shipKilled(t.stage()->getRoyalOakID(), t.boat()->getLocalID(), 6, false);
         },
         true, true, "LS_TUT_STAGE_COMPLETED", 1},
        {"the Pegasus torpedoed",
         [](MissionScapaFlowStage2Test& t) {
             // Sinking the Pegasus is a side success: it saves the profile once but leaves the
             // stage running and the history stage at 0.
             t.stage()->shipKilled(t.stage()->getPegasusID(), t.boat()->getLocalID(), 6, false);
         },
         false, false, "", 1},
        {"the boat sunk",
         [](MissionScapaFlowStage2Test& t) {
             t.stage()->shipKilled(t.boat()->getLocalID(), t.patrol(0).shipID, 0, false);
         },
         true, false, "LS_PLAYER_SUNK", 0},
        {"running into the Pegasus",
         [](MissionScapaFlowStage2Test& t) {
             Ship* pegasus = t.shipByID(t.stage()->getPegasusID());
             // Its bow a few units short of the Pegasus's middle.
             t.boat()->setWorldPosition(pegasus->getPosition() - t.boat()->getDirection() * 42.0f);
             // The boat takes a step at its new place before the stage looks at it, and the
             // stage's update then has to report the crash.
             t.boat()->fixedUpdate(0.1f);
             t.stage()->update(0.1f);
         },
         true, false, "LS_TUT_SCAPA_FLOW_CRASH", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startStage(), nullptr);
        // Counted after the stage has started, so saves made while starting are left out of the
        // difference.
        const int saves = GamePlayer::getInstance()->getSaveProfileCount();
        c.act(*this);
        // An assertion, because the reason and the victory flag are read just for a finished
        // stage.
        ASSERT_EQ(stage()->isFinished(), c.finished);
        EXPECT_EQ(GamePlayer::getInstance()->getSaveProfileCount() - saves, c.saves);
        if (c.finished) {
            EXPECT_EQ(reason(), c.reason);
            EXPECT_EQ(victory(), c.victory);
        }
        EXPECT_EQ(historyStage(), c.victory ? 1 : 0);
        // The active history mission is kept outside the stage and outlives the restart. Without
        // the reset the row after the victory would find the 1 stored by the row before it.
        GameLogic::getInstance()->getActiveHistoryMission()->at("Stage") = Variant(0);
    }
}

TEST_F(MissionScapaFlowStage2Test, SinkingTheRoyalOakStoresTheBoatsHealthAndOxygen) {
    ASSERT_NE(startStage(), nullptr);
    // Values unlike each other show that the two options are not swapped. The third stage reads
    // these same options to give the boat its health and oxygen.
    boat()->setHealth(512.0f);
    boat()->setOxygen(33.0f);
    stage()->shipKilled(stage()->getRoyalOakID(), boat()->getLocalID(), 6, false);
    EXPECT_FLOAT_EQ(storedOption(Options::STORE_HISTORY_SET_HEALTH), 512.0f);
    EXPECT_FLOAT_EQ(storedOption(Options::STORE_HISTORY_SET_OXYGEN), 33.0f);
}

TEST_F(MissionScapaFlowStage2Test, ASunkPatrolLeavesThePatrols) {
    ASSERT_NE(startStage(), nullptr);
    // Read before the kill, because the removal moves the second patrol to index 0, where the ID
    // is compared afterwards.
    const int second = patrol(1).shipID;
    stage()->shipKilled(patrol(0).shipID, boat()->getLocalID(), 6, false);
    ASSERT_EQ(stage()->getPatrols().size(), 1u);
    EXPECT_EQ(patrol(0).shipID, second);
    EXPECT_FALSE(stage()->isFinished());
}

TEST_F(MissionScapaFlowStage2Test, TheAlertsFollowEnemyTorpedoesAndMinesNearTheBoat) {
    ASSERT_NE(startStage(), nullptr);
    // Submerged, so a searchlight cannot end the stage while the alerts are being tested.
    boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isTorpedoAlert());
    EXPECT_FALSE(stage()->isMineAlert());

    const Vec2 at = boat()->getPosition();
    // 250 units to the side and heading back along x at the boat, so place and course are right
    // for an alert and only the side can hold it back.
    scene->bulletCache->createTorpedo(engine::Vec3(at.x + 250.0f, at.y, 0.0f), Vec2(-1.0f, 0.0f), 10.0f, 1000.0f,
                                      100.0f, 0, boat()->getLocalID());
    stage()->update(0.0f);
    EXPECT_FALSE(stage()->isTorpedoAlert()) << "the boat's own side's torpedo";
    // The same torpedo again from team 1 and without the boat as its shooter. Everything else is
    // unchanged, so the alert must come from whose torpedo it is.
    scene->bulletCache->createTorpedo(engine::Vec3(at.x + 250.0f, at.y, 0.0f), Vec2(-1.0f, 0.0f), 10.0f, 1000.0f,
                                      100.0f, 1, -1);
    stage()->update(0.0f);
    EXPECT_TRUE(stage()->isTorpedoAlert());
    if (scene->guiLayer && scene->guiLayer->getAlertLabel(GUI_ALERT_TORPEDO)) {
        EXPECT_TRUE(scene->guiLayer->getAlertLabel(GUI_ALERT_TORPEDO)->isVisible());
    }

    // One move changes both alerts: 150 units from a mine is near enough for the mine alert, and
    // the torpedo left behind must no longer hold its own.
    boat()->setWorldPosition(stage()->getMinePositions()[0] + Vec2(150.0f, 0.0f));
    stage()->update(0.0f);
    EXPECT_TRUE(stage()->isMineAlert());
    EXPECT_FALSE(stage()->isTorpedoAlert());
    // One unit beyond 200, where the alert has to end; it is worked out anew at each update and
    // does not stick.
    boat()->setWorldPosition(stage()->getMinePositions()[0] + Vec2(201.0f, 0.0f));
    stage()->update(0.0f);
    EXPECT_FALSE(stage()->isMineAlert());
}

TEST_F(MissionScapaFlowStage2Test, AStepSetAsCurrentRunsUntilItEnds) {
    ASSERT_NE(startStage(), nullptr);
    boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    auto step = std::make_shared<TutorialStepDelay>(nullptr, 0.25f, std::string(), engine::Color4B(255, 255, 255, 255));
    stage()->setCurrentTutorialStep(step);
    // Setting the step starts it at once, before any update.
    EXPECT_TRUE(step->isStarted());
    stage()->update(0.1f);
    // Two updates make 0.2 s, less than the step's 0.25 s, so it still holds the slot; the third
    // brings 0.3 s and empties it. The test's own shared pointer keeps the step alive for the
    // comparison.
    stage()->update(0.1f);
    EXPECT_EQ(stage()->getCurrentTutorialStep(), step);
    stage()->update(0.1f);
    EXPECT_EQ(stage()->getCurrentTutorialStep(), nullptr) << "ended after its 0.25 s";
}

TEST_F(MissionScapaFlowStage2Test, UnloadingForgetsTheLevel) {
    ASSERT_NE(startStage(), nullptr);
    // The flag is raised first, since a flag that was never set would look reset after any unload.
    findTheRoyalOak();
    stage()->unloadLevel();
    // Passes for an emptied list as well as for entries that stay but are blanked, with -1 as the
    // ID of no ship.
    for (const auto& each : stage()->getPatrols()) {
        EXPECT_EQ(each.shipID, -1);
        EXPECT_TRUE(each.route.empty());
    }
    EXPECT_TRUE(stage()->getMinePositions().empty());
    EXPECT_TRUE(stage()->getSearchlights().empty());
    EXPECT_EQ(stage()->getGuide(), nullptr);
    EXPECT_FALSE(stage()->isTargetFound());
}

} // namespace
