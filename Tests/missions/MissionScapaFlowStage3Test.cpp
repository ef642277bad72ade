// The third Scapa Flow stage: the boat's carried health and oxygen, the search ships
// and their routes (one without route points), the scouts and the endings.
#include "missions/MissionScapaFlowStage3.h"

#include "LogCapture.h"
#include "ScapaFlowFixture.h"
#include "battle/scene/Aircraft.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Shape.h"
#include "engine/DrawNode.h"
#include "missions/ShipTrigger.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

// As in the second stage's tests, the helpers go through the running scene at each call, so a test
// may start the stage again in a loop and still reach the current one.
class MissionScapaFlowStage3Test : public ScapaFlowFixture {
public:
    void SetUp() override {
        ScapaFlowFixture::SetUp();
        // The map's fifth search ship has no route points and the stage logs that whenever it
        // starts, so the message is registered for all tests here. It comes after the base set-up
        // and before any start.
        LogCapture::expect(kNoSearchRoute);
    }

    MissionScapaFlowStage3* startStage() { return start<MissionScapaFlowStage3>(MissionScapaFlowStage3::kClassName); }
    MissionScapaFlowStage3* stage() const { return dynamic_cast<MissionScapaFlowStage3*>(scene->missionStage); }
    // A reference into the stage's list with no check of the index; the tests use 0 to 4.
    MissionScapaFlowStage3::SearchShip& searchShip(size_t i) const { return stage()->getSearchShips()[i]; }

    // Every listed scout reaches its routing point.
    void scoutsCircle() const {
        for (const int id : stage()->getAircraft()) {
            // Sets the state by hand and spares the test the flight. The lookup's result is used
            // unchecked, so the listed scouts must still be in the cache when this is called.
            scene->shipCache->getAircraftByID(id)->setState(AIR_STATE_ROUTING_POINT);
        }
    }
};

// A stored value of 0 means that nothing is stored, so the boat keeps its own. Health and oxygen
// are decided separately, which the last row shows: health becomes 250 while the oxygen stays
// full.
TEST_F(MissionScapaFlowStage3Test, TheBoatKeepsItsOwnValuesWhereNoneAreStored) {
    struct Case {
        const char* what;
        float health;
        float oxygen;
    };
    const Case cases[] = {
        {"nothing stored", 0.0f, 0.0f}, {"both stored", 300.0f, 45.0f}, {"health only", 250.0f, 0.0f}};
    ASSERT_NE(startStage(), nullptr);
    // The full values are taken from a start with nothing stored, before the loop writes any
    // option.
    const float fullHealth = boat()->getHealth();
    const float fullOxygen = boat()->getOxygen();
    // The stored values must lie below the full ones, or a boat that ignored the options could not
    // be told from one that used them.
    ASSERT_GT(fullHealth, 300.0f);
    ASSERT_GT(fullOxygen, 45.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the start, because the stage takes the values over while it sets up the
        // boat.
        Options::GetInstance()->SetOption(Options::STORE_HISTORY_SET_HEALTH, c.health);
        Options::GetInstance()->SetOption(Options::STORE_HISTORY_SET_OXYGEN, c.oxygen);
        ASSERT_NE(startStage(), nullptr);
        EXPECT_FLOAT_EQ(boat()->getHealth(), c.health > 0.0f ? c.health : fullHealth);
        EXPECT_FLOAT_EQ(boat()->getOxygen(), c.oxygen > 0.0f ? c.oxygen : fullOxygen);
    }
}

TEST_F(MissionScapaFlowStage3Test, FiveSearchShipsStartAtTheirNearestRoutePointAndOneWithoutRouteLiesStill) {
    // Created before the stage starts, since the message about the missing route is logged during
    // the start.
    LogCapture log;
    ASSERT_NE(startStage(), nullptr);
    EXPECT_TRUE(scene->isNightMap());
    EXPECT_TRUE(log.contains(kNoSearchRoute));
    ASSERT_EQ(stage()->getSearchShips().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Ship* ship = shipByID(searchShip(i).shipID);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->getTRVQ(), 23);
        EXPECT_EQ(ship->getTeam(), 1);
        EXPECT_EQ(ship->getName(), "LS_PATROL_SHIP");
        EXPECT_EQ(ship->getPlayerName(), "LS_PATROL_SHIP");
    }
    // search_0 at (1000, 100) is nearest to its route's second point (1000, 150).
    EXPECT_EQ(searchShip(0).routeIndex, 1);
    EXPECT_EQ(searchShip(1).routeIndex, 0);
    EXPECT_TRUE(searchShip(4).route.empty());
    EXPECT_EQ(shipByID(searchShip(4).shipID)->getBehavior(), nullptr) << "nothing sends it anywhere";

    // Until this update the ships have just a starting index; the first sailing order comes with
    // it.
    stage()->update(0.1f);
    const Ship* first = shipByID(searchShip(0).shipID);
    ASSERT_TRUE(first->hasTargetMove());
    EXPECT_EQ(first->getTargetMovePoint(), searchShip(0).route[1]);
    EXPECT_EQ(first->getPower(), MissionScapaFlowStage3::kSearchPower);
    // The index names the next point to order and not the one being sailed to: the ship is under
    // way to point 1 while the index already says 2.
    EXPECT_EQ(searchShip(0).routeIndex, 2);
    const Ship* still = shipByID(searchShip(4).shipID);
    EXPECT_FALSE(still->hasTargetMove());
    // Without a route the ship gets neither a target nor power, so it lies still instead of
    // steaming straight ahead.
    EXPECT_EQ(still->getPower(), 0);
}

TEST_F(MissionScapaFlowStage3Test, ASearchShipWrapsRoundItsRoute) {
    ASSERT_NE(startStage(), nullptr);
    Ship* ship = shipByID(searchShip(0).shipID);
    // The route has three points and starts at 1, the nearest one, so the orders run 1, 2, then
    // wrap to 0 and come back to 1.
    for (const size_t expected : {1u, 2u, 0u, 1u}) {
        // Calls the update of this one ship, leaving out the scouts, the mines and the win zone.
        stage()->updateSearchShip(searchShip(0), 0.1f);
        EXPECT_EQ(ship->getTargetMovePoint(), searchShip(0).route[expected]);
        // Cleared as if the point had been reached, so that the next call hands out a new order.
        ship->resetTargetMove();
    }
}

TEST_F(MissionScapaFlowStage3Test, ScoutsComeFromTheCircleAroundTheBoatEveryEighteenToTwentyTwoSeconds) {
    ASSERT_NE(startStage(), nullptr);
    boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    // The first scout comes at once, because the launch timer starts at 0; the wait of 18 to 22
    // seconds is drawn with that launch.
    stage()->updateAircrafts(0.1f);
    ASSERT_EQ(stage()->getAircraft().size(), 1u);
    EXPECT_EQ(stage()->getAircraftLaunched(), 1);
    EXPECT_GE(stage()->getLaunchTimer(), 18.0f);
    EXPECT_LE(stage()->getLaunchTimer(), 22.0f);
    const Aircraft* scout = scene->shipCache->getAircraftByID(stage()->getAircraft()[0]);
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->getTRVQ(), MissionScapaFlowStage3::kScoutSerial);
    EXPECT_EQ(scout->getType(), AIRCRAFT_SCOUT);
    EXPECT_EQ(scout->getTeam(), 1);
    EXPECT_TRUE(scout->isClientSimulated());
    EXPECT_EQ(scout->getCarrierID(), -1);
    // The scout flies in three dimensions, so its place is cut down to the plane before the
    // distance to the boat is measured; the height is checked on its own.
    const Vec2 at(scout->getPosition().x, scout->getPosition().y);
    EXPECT_NEAR(at.distance(boat()->getPosition()), MissionScapaFlowStage3::kLaunchRadius, 0.1f);
    EXPECT_FLOAT_EQ(scout->getPosition().z, MissionScapaFlowStage3::kScoutHeight);
    // The scout aims for a spot around a point ahead of the boat, not at the boat itself. The spot
    // is random, so the test checks that it falls within the search radius.
    const Vec2 ahead = boat()->getPosition() + boat()->getDirection() * MissionScapaFlowStage3::kScoutLeadDistance;
    const Vec2 target(scout->getTargetPoint().x, scout->getTargetPoint().y);
    EXPECT_LE(target.distance(ahead), MissionScapaFlowStage3::kScoutSearchRadius + 0.01f);

    // Stops 0.05 s short of the launch. With a timer of 20 this passes 19.95 s, and the next 0.1 s
    // then crosses zero and sends the second scout.
    stage()->updateAircrafts(stage()->getLaunchTimer() - 0.05f);
    EXPECT_EQ(stage()->getAircraftLaunched(), 1) << "not yet";
    stage()->updateAircrafts(0.1f);
    EXPECT_EQ(stage()->getAircraftLaunched(), 2);
}

TEST_F(MissionScapaFlowStage3Test, ACirclingScoutDropsItsChargeAndFliesBeyondTheWorld) {
    ASSERT_NE(startStage(), nullptr);
    boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    stage()->updateAircrafts(0.1f);
    ASSERT_EQ(stage()->getAircraft().size(), 1u);
    // Kept from before the update, because the stage drops the scout from its list there while the
    // aircraft itself flies on.
    Aircraft* scout = scene->shipCache->getAircraftByID(stage()->getAircraft()[0]);
    scoutsCircle();
    stage()->updateAircrafts(0.1f);
    EXPECT_TRUE(stage()->getAircraft().empty());
    const engine::Rect bounds = scene->camera->getWorldBounds();
    const Vec2 centre(bounds.getMidX(), bounds.getMidY());
    // Half the diagonal of the world: for 3000 by 4000 units it is 5000 / 2 = 2500. A target this
    // far from the centre lies on the circle through the corners and so not inside the world.
    const float reach = std::sqrt(bounds.size.width * bounds.size.width + bounds.size.height * bounds.size.height) / 2;
    const Vec2 away(scout->getTargetPoint().x, scout->getTargetPoint().y);
    EXPECT_NEAR(away.distance(centre), reach, 0.5f);
}

TEST_F(MissionScapaFlowStage3Test, NoMoreScoutsAfterTwentyLaunchesHoweverManyWereShotDown) {
    ASSERT_NE(startStage(), nullptr);
    boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    // Thirty rounds of 25 s each outlast the longest wait of 22 s, so a launch is due in every
    // round and just the limit can stop them.
    for (int i = 0; i < 30; ++i) {
        stage()->updateAircrafts(25.0f);
        // Each one shot down at once.
        for (const int id : stage()->getAircraft()) {
            scene->shipCache->deleteAircraftByID(id);
        }
        scene->shipCache->fixedUpdateAircrafts(0.1f, VariantMap(), false);
    }
    // The count is of launches and not of scouts in the air, so losses do not make room for more.
    EXPECT_EQ(stage()->getAircraftLaunched(), MissionScapaFlowStage3::kMaxScouts);
    stage()->updateAircrafts(0.1f);
    EXPECT_TRUE(stage()->getAircraft().empty());
}

TEST_F(MissionScapaFlowStage3Test, TheWinZoneTakesOnlyTheBoatAndTheBoatsSinkingLoses) {
    struct Case {
        const char* what;
        bool boatEnters;
        bool sink;
        bool finished;
        bool victory;
        const char* reason;
    };
    const Case cases[] = {
        {"a search ship in the zone", false, false, false, false, ""},
        {"the boat in the zone", true, false, true, true, "LS_MISSION_COMPLETED"},
        {"the boat sunk", false, true, true, false, "LS_PLAYER_SUNK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startStage(), nullptr);
        boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
        // The search ship used for the zone is the one without a route, so no sailing order takes
        // it out again before the stage checks.
        const Vec2 zone = stage()->getWinTrigger()->getShape()->getPosition();
        (c.boatEnters ? boat() : shipByID(searchShip(4).shipID))->setWorldPosition(zone);
        if (c.sink) {
            // In this row the boat itself stays out of the zone, so the loss is not mixed up with
            // a win.
            stage()->shipKilled(boat()->getLocalID(), searchShip(0).shipID, 0, false);
        }
        stage()->update(0.1f);
        ASSERT_EQ(stage()->isFinished(), c.finished);
        if (c.finished) {
            EXPECT_EQ(reason(), c.reason);
            EXPECT_EQ(victory(), c.victory);
        }
        EXPECT_EQ(historyStage(), c.victory ? 1 : 0);
        // The stored history stage outlives the restart; without this the row after the win would
        // read 1 where it expects 0.
        GameLogic::getInstance()->getActiveHistoryMission()->at("Stage") = Variant(0);
    }
}

TEST_F(MissionScapaFlowStage3Test, TheMineAlertFollowsTheNearestMine) {
    ASSERT_NE(startStage(), nullptr);
    ASSERT_EQ(stage()->getMinePositions().size(), 2u);
    EXPECT_EQ(scene->bulletCache->getBulletsWithBehaviour(Bullet::BULLET_MINE).size(), 2u);
    boat()->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    // 199 units alert and 200 do not, so the limit itself already lies outside. The second mine is
    // used, which shows that the stage does not look at the first one alone.
    boat()->setWorldPosition(stage()->getMinePositions()[1] - Vec2(0.0f, 199.0f));
    // No time passes, so the boat is judged exactly at the distance it was given.
    stage()->update(0.0f);
    EXPECT_TRUE(stage()->isMineAlert());
    boat()->setWorldPosition(stage()->getMinePositions()[1] - Vec2(0.0f, 200.0f));
    stage()->update(0.0f);
    EXPECT_FALSE(stage()->isMineAlert());
}

TEST_F(MissionScapaFlowStage3Test, TheDeveloperLinesRingEveryMineAndShowTheWinZone) {
    ASSERT_NE(startStage(), nullptr);
    // The lines are drawn on request, so the option has to be on before drawOnGui() is called.
    Options::GetInstance()->SetOption(Options::STORE_RENDER_LINES, true);
    engine::DrawNode* node = engine::DrawNode::create();
    stage()->drawOnGui(node);
    int rings = 0;
    for (const engine::DrawNode::Shape& shape : node->getShapes()) {
        // Circles are counted apart from other shapes: two mines must give two rings, whatever
        // else is drawn.
        if (shape.kind == engine::DrawNode::Kind::CIRCLE) {
            ++rings;
            EXPECT_FLOAT_EQ(shape.radius, 20.0f);
            EXPECT_EQ(shape.segments, 20u);
            EXPECT_FLOAT_EQ(shape.borderColor.r, 1.0f);
            EXPECT_FLOAT_EQ(shape.borderColor.g, 0.0f);
            EXPECT_FLOAT_EQ(shape.borderColor.a, 0.5f);
        }
    }
    EXPECT_EQ(rings, 2);
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(node->getShapes().empty());
    EXPECT_EQ(node->getShapes().back().kind, engine::DrawNode::Kind::SOLID_RECT) << "the win zone last";
}

TEST_F(MissionScapaFlowStage3Test, UnloadingForgetsTheLevel) {
    ASSERT_NE(startStage(), nullptr);
    // Launches a scout, so the counter and the launch timer are no longer 0 and the checks after
    // the unload mean something.
    stage()->updateAircrafts(0.1f);
    stage()->unloadLevel();
    // Holds for an emptied list and for blanked entries alike.
    for (const auto& each : stage()->getSearchShips()) {
        EXPECT_EQ(each.shipID, -1);
        EXPECT_TRUE(each.route.empty());
    }
    EXPECT_TRUE(stage()->getMinePositions().empty());
    EXPECT_EQ(stage()->getGuide(), nullptr);
    EXPECT_EQ(stage()->getWinTrigger(), nullptr);
    EXPECT_EQ(stage()->getAircraftLaunched(), 0);
    EXPECT_FLOAT_EQ(stage()->getLaunchTimer(), 0.0f);
}

} // namespace
