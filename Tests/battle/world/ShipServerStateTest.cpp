// A server-driven ship's entry of the server's frame (Ship, ShipServerState.cpp).
#include "battle/world/Ship.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

// Each test begins with a ship that already has its start state, as the server gives it before the
// first frame. Later frames only change what they name, so the start state is the baseline for
// every "keeps its value" check.
class ShipServerStateTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ship = make(1001);
        ship->applyInitialState(BattleFixture::shipState(1001, 5, 1));
    }

    // Makes a ship of team 1 without a start state; a test that needs one applies it to the new
    // ship itself.
    Ship* make(int serial) {
        return scene->shipCache->createShip(serial, 0, 1, std::string(), std::string(), Ship::InitData());
    }

    // Puts the keys one level down, under "sync". The level matters, since "health" beside "sync"
    // and "health" inside it are handled differently. With no keys the frame still holds a "sync"
    // entry, an empty one, and counts as a sync.
    static VariantMap sync(std::initializer_list<std::pair<const std::string, Variant>> keys) {
        return VariantMap{{"sync", Variant(VariantMap(keys))}};
    }

    Ship* ship = nullptr;
};

TEST_F(ShipServerStateTest, FrameKeysTakeTheirScales) {
    // Three scales are mixed in one frame. Angle, speeds and abilities come in thousandths,
    // health, repair points and distances in hundredths, and power, ticks and the critical bonus
    // as they are. So -45500 is -45.5 degrees, wrapped to 314.5, while 12345 is 123.45 health.
    ship->applyServerFrame(VariantMap{{"desiredAngle", Variant(-45500)},
                                      {"power", Variant(250)},
                                      {"health", Variant(12345)},
                                      {"repairDP", Variant(2550)},
                                      {"maxSpeed", Variant(31500)},
                                      {"maxOverSpeed", Variant(40250)},
                                      {"maxOverTicks", Variant(44)},
                                      {"viewDistance", Variant(123456)},
                                      {"radarDistance", Variant(50)},
                                      {"sonarRange", Variant(99999)},
                                      {"criticalBonus", Variant(35)},
                                      {"abilReduceDamage", Variant(250)},
                                      {"abilAirSightRange", Variant(1125)}});
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 314.5f) << "wrapped into [0, 360)";
    EXPECT_EQ(ship->getPower(), 200) << "an engine order, clamped";
    EXPECT_FLOAT_EQ(ship->getHealth(), 123.45f);
    EXPECT_FLOAT_EQ(ship->getRepairPool(), 25.5f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 31.5f) << "thousandths here, hundredths in the start state";
    EXPECT_FLOAT_EQ(ship->getMaxOverSpeed(), 40.25f);
    EXPECT_EQ(ship->getMaxOverTicks(), 44);
    EXPECT_FLOAT_EQ(ship->getViewDistance(), 1234.56f);
    EXPECT_FLOAT_EQ(ship->getRadarRange(), 0.5f);
    EXPECT_FLOAT_EQ(ship->getSonarRange(), 999.99f);
    EXPECT_EQ(ship->getCriticalBonus(), 35);
    EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_REDUCE_DAMAGE), 0.25f);
    EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_AIR_SIGHT_RANGE), 1.125f);
    EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_ACCURACY), 0.0f) << "absent keys keep their value";
}

// A sync first gives the ship a place and a heading, so the later frame has something it could
// wrongly change. 5050 in hundredths is 50.5 health.
TEST_F(ShipServerStateTest, AFrameWithHealthButNoSyncSetsTheHealthOnly) {
    ship->applyServerFrame(sync({{"x", Variant(1000)}, {"y", Variant(2000)}, {"angle", Variant(30000)}}));
    const float speed = ship->getMaxSpeed();
    ship->applyServerFrame(VariantMap{{"health", Variant(5050)}});
    EXPECT_FLOAT_EQ(ship->getHealth(), 50.5f);
    EXPECT_EQ(ship->getPosition(), Vec2(10.0f, 20.0f));
    EXPECT_FLOAT_EQ(ship->getAngle(), 30.0f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), speed);
}

// The last sync is kept in the server's own units, and a new one is laid over it key by key before
// the whole is applied. That is why x still reads 1000 in the sync state and 10.0 on the ship.
TEST_F(ShipServerStateTest, ASyncKeepsTheLastValueOfEveryMissingKey) {
    ship->applyServerFrame(sync({{"x", Variant(1000)},
                                 {"y", Variant(2000)},
                                 {"power", Variant(80)},
                                 {"speed", Variant(12500)},
                                 {"health", Variant(70000)},
                                 {"maxSpeed", Variant(30000)}}));
    // Negative values are ordinary: -4000 is y = -40 and -2000 a speed of -2, going astern.
    ship->applyServerFrame(sync({{"y", Variant(-4000)}, {"speed", Variant(-2000)}}));
    EXPECT_EQ(ship->getPosition(), Vec2(10.0f, -40.0f)) << "x as before";
    EXPECT_EQ(ship->getSyncState().x, 1000);
    EXPECT_EQ(ship->getPower(), 80);
    EXPECT_FLOAT_EQ(ship->getSpeed(), -2.0f);
    EXPECT_FLOAT_EQ(ship->getHealth(), 700.0f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 30.0f);

    // Health beside "sync" goes to the ship but not into the stored sync state. The ship drops to
    // 1.0, and the empty sync that follows applies the stored 70000 again, which is 700.
    ship->applyServerFrame(VariantMap{{"health", Variant(100)}});
    ship->applyServerFrame(sync({}));
    EXPECT_FLOAT_EQ(ship->getHealth(), 700.0f) << "a sync puts back the synchronised health";
}

// Bad values are not logged one by one. The ship counts them, and the cache's next fixedUpdate()
// writes a single line with the total, so a broken stream cannot flood the log.
TEST_F(ShipServerStateTest, AValueOfTheWrongKindOrNotFiniteKeepsThePreviousValueWithOneLineAFrame) {
    ship->applyServerFrame(sync({{"x", Variant(1000)},
                                 {"y", Variant(2000)},
                                 {"angle", Variant(30000)},
                                 {"speed", Variant(5000)},
                                 {"health", Variant(12345)}}));
    const Vec2 position = ship->getPosition();
    const float angle = ship->getAngle();
    const float speed = ship->getSpeed();
    const float health = ship->getHealth();
    // Text that is no number, containers, an empty value, a number too large for a float, one that
    // is not a number at all, and one that fits a float but not a 32-bit integer.
    const Variant hostile[] = {Variant("lots"), Variant(VariantMap()), Variant(VariantVector{Variant(1)}),
                               Variant(),       Variant(1e39),         Variant(std::nan("")),
                               Variant(-3e10)};
    // The 7 is the sum over both frames sent in one round: five bad keys in the sync and two,
    // health and maxSpeed, beside it.
    const std::string line = "ShipCache::fixedUpdate() -> values of the wrong kind or out of range ignored, previous "
                             "kept [7]";
    LogCapture::expect(line);
    for (const Variant& value : hostile) {
        SCOPED_TRACE(value.asString());
        // A fresh capture for each round, so the comparison below sees the lines of this value
        // alone and fails on a second line as well as on a missing one.
        LogCapture log;
        ship->applyServerFrame(
            sync({{"x", value}, {"y", value}, {"angle", value}, {"speed", value}, {"health", value}}));
        ship->applyServerFrame(VariantMap{{"health", value}, {"maxSpeed", value}});
        EXPECT_EQ(ship->getPosition(), position);
        EXPECT_FLOAT_EQ(ship->getAngle(), angle);
        EXPECT_FLOAT_EQ(ship->getSpeed(), speed);
        EXPECT_FLOAT_EQ(ship->getHealth(), health);
        // This call writes the line and starts the count afresh; without it the bad values of one
        // round would be added to the next.
        scene->shipCache->fixedUpdate(0.1f, VariantMap(), false);
        EXPECT_EQ(log.lines(), std::vector<std::string>{line});
    }
    // Text that is wholly a number is a number.
    ship->applyServerFrame(sync({{"x", Variant("3000")}}));
    EXPECT_FLOAT_EQ(ship->getPosition().x, 30.0f);
}

// The first sync has nothing before it but the start state, so the stored state must be filled
// from that. If it began with zeros, a sync with just x and y would sink the ship's health and
// stop its engines.
TEST_F(ShipServerStateTest, AFirstPartialSyncKeepsWhatTheStartStateGave) {
    const float health = ship->getHealth();
    const float maxSpeed = ship->getMaxSpeed();
    const float overSpeed = ship->getMaxOverSpeed();
    const int overTicks = ship->getMaxOverTicks();
    // Values of zero could not tell "kept" from "zeroed", so the start state has to give real
    // ones.
    ASSERT_GT(health, 0.0f);
    ASSERT_GT(maxSpeed, 0.0f);
    ship->applyServerFrame(sync({{"x", Variant(1000)}, {"y", Variant(2000)}}));
    EXPECT_FLOAT_EQ(ship->getHealth(), health) << "not zeroed by a sync without \"health\"";
    // The repair pool follows from the start state too, as 0.7 of the starting health.
    EXPECT_FLOAT_EQ(ship->getRepairPool(), 0.7f * health);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), maxSpeed);
    EXPECT_FLOAT_EQ(ship->getMaxOverSpeed(), overSpeed);
    EXPECT_EQ(ship->getMaxOverTicks(), overTicks);
    EXPECT_FLOAT_EQ(ship->getSpeed(), 0.0f);
    EXPECT_EQ(ship->getPosition(), Vec2(10.0f, 20.0f));

    Ship* submarine = make(1006);
    VariantMap state = BattleFixture::shipState(1006, 6, 1);
    // The start state names the air "diveTime" while a sync calls it "oxygen"; both are in
    // hundredths, so 6025 is 60.25.
    state["diveTime"] = Variant(6025);
    submarine->applyInitialState(state);
    EXPECT_FLOAT_EQ(submarine->getOxygen(), 60.25f);
    // Depth and submarine state are separate keys. A depth of 1500 is taken as 15 while the state,
    // which is not named, stays surfaced.
    submarine->applyServerFrame(sync({{"depth", Variant(1500)}}));
    EXPECT_FLOAT_EQ(submarine->getOxygen(), 60.25f) << "the start's air is kept";
    EXPECT_EQ(submarine->getSubState(), SUBMARINE_SURFACED);
    EXPECT_FLOAT_EQ(submarine->getDepth(), 15.0f);
}

TEST_F(ShipServerStateTest, SyncAnglesWrapIntoAFullTurn) {
    // Thousandths sent against whole degrees expected. -90000 is -90 and becomes 270, 725000 is
    // 725 less two turns, 5, and a full turn comes back as 0, not 360.
    const int cases[][2] = {{-90000, 270}, {0, 0}, {360000, 0}, {725000, 5}, {-1000, 359}};
    for (const auto& c : cases) {
        ship->applyServerFrame(sync({{"angle", Variant(c[0])}, {"desiredAngle", Variant(c[0])}}));
        EXPECT_NEAR(ship->getAngle(), static_cast<float>(c[1]), 0.001f) << c[0];
        EXPECT_NEAR(ship->getDesiredAngle(), static_cast<float>(c[1]), 0.001f) << c[0];
        // The tolerance above would let a value just below 0 pass for 0, so the half-open range is
        // checked on its own.
        EXPECT_GE(ship->getAngle(), 0.0f);
        EXPECT_LT(ship->getAngle(), 360.0f);
    }
}

// The same frame goes to a submarine and to a destroyer. The submarine takes state 2 as deep, 4550
// as 45.5 and 5000 as a target of 50, while the destroyer stays at the surface with depth 0.
TEST_F(ShipServerStateTest, OnlySubmarinesTakeTheDepthKeysOfASync) {
    Ship* submarine = make(1006);
    submarine->applyInitialState(BattleFixture::shipState(1006, 6, 1));
    const VariantMap depth = sync(
        {{"subState", Variant(2)}, {"depth", Variant(4550)}, {"setDepth", Variant(5000)}, {"oxygen", Variant(6025)}});
    submarine->applyServerFrame(depth);
    ship->applyServerFrame(depth);
    EXPECT_EQ(submarine->getSubState(), SUBMARINE_DEEP);
    EXPECT_FLOAT_EQ(submarine->getDepth(), 45.5f);
    EXPECT_FLOAT_EQ(submarine->getTargetDepth(), 50.0f);
    EXPECT_FLOAT_EQ(submarine->getOxygen(), 60.25f);
    EXPECT_EQ(ship->getSubState(), SUBMARINE_SURFACED);
    EXPECT_FLOAT_EQ(ship->getDepth(), 0.0f);

    // The state is checked on two paths, inside a sync and beside it, and each logs under its own
    // name. One value above the range and one below it are tried, and the last valid state stays.
    LogCapture::expect("Ship::updateSyncState() -> ignored, wrong subState [7]");
    LogCapture::expect("Ship::applyServerFrame() -> ignored, wrong subState [-1]");
    submarine->applyServerFrame(sync({{"subState", Variant(7)}}));
    submarine->applyServerFrame(VariantMap{{"subState", Variant(-1)}});
    EXPECT_EQ(submarine->getSubState(), SUBMARINE_DEEP) << "a state the server cannot mean is dropped";

    // The target depth can also come beside "sync", in the same hundredths.
    submarine->applyServerFrame(VariantMap{{"setDepth", Variant(1200)}});
    EXPECT_FLOAT_EQ(submarine->getTargetDepth(), 12.0f);
}

// Each flag and each radar coordinate is kept on its own. The first frame leaves radarVisible and
// positionEnabled at their starting false and true; the second changes just those and must not
// reset the two flags set before it.
TEST_F(ShipServerStateTest, TheTeamMapKeepsWhatItDoesNotName) {
    ship->applyServerFrame(VariantMap{
        {"team", Variant(VariantMap{
                     {"visible", Variant(false)}, {"sonarVisible", Variant(true)}, {"radarX", Variant(12050)}})}});
    EXPECT_FALSE(ship->isVisible());
    EXPECT_TRUE(ship->isSonarVisible());
    EXPECT_FALSE(ship->isRadarVisible());
    EXPECT_TRUE(ship->isPositionEnabled());
    EXPECT_EQ(ship->getRadarPosition(), Vec2(120.5f, 0.0f)) << "only the coordinate given";

    // radarY of -300 is -3.0, and x keeps the 120.5 of the frame before.
    ship->applyServerFrame(VariantMap{{"team", Variant(VariantMap{{"radarVisible", Variant(true)},
                                                                  {"positionEnabled", Variant(false)},
                                                                  {"radarY", Variant(-300)}})}});
    EXPECT_FALSE(ship->isVisible());
    EXPECT_TRUE(ship->isSonarVisible());
    EXPECT_TRUE(ship->isRadarVisible());
    EXPECT_FALSE(ship->isPositionEnabled());
    EXPECT_EQ(ship->getRadarPosition(), Vec2(120.5f, -3.0f));
}

// One frame carries an entry for each component, and each check reads the result from the
// component itself, or from the log where the entry leaves no other trace.
TEST_F(ShipServerStateTest, ComponentEntriesGoToTheirComponents) {
    // The ship aims its guns at itself: the frame's target reached the fire control.
    const VariantMap fire{{"targShipID", Variant(ship->getServerID())}, {"targWeapClass", Variant(0)}};
    // A landing the deck does not know is its one trace.
    const VariantMap air{
        {"commands", Variant(VariantVector{Variant(
                         VariantMap{{"name", Variant("returned")}, {"ID", Variant(77)}, {"type", Variant(0)}})})}};
    LogCapture log;
    // Gives the ship two smokes to begin with, so that the one use in the frame leaves 1. The
    // frame sends false, and still one is spent.
    ship->getItemsControl()->applyItems(2, 0);
    const VariantMap items{{"useSmoke", Variant(false)}};
    const VariantMap restore{{"slots", Variant(VariantVector())}, {"supply", Variant(40)}};
    // The buffs list holds a map with a bare command and a number that is no map. No check below
    // concerns them; the frame just has to get through with its other entries applied.
    ship->applyServerFrame(
        VariantMap{{"fire", Variant(fire)},
                   {"air", Variant(air)},
                   {"items", Variant(items)},
                   {"restore", Variant(restore)},
                   {"buffs", Variant(VariantVector{Variant(VariantMap{{"cmd", Variant("spin")}}), Variant(5)})}});
    // The frame names the target by its server ID, and the fire control holds the local one, so
    // the ID is translated on the way.
    EXPECT_EQ(ship->getFireControl()->getTargetShipID(0), ship->getLocalID());
    EXPECT_TRUE(log.contains("applyServerFrame() -> aircraft with serverID:77 not found"));
    EXPECT_EQ(ship->getItemsControl()->getSmokes(), 1) << "only the key counts, not its value";
    EXPECT_EQ(ship->getRestoreControl()->getSupply(), 40);

    // The target is cleared by hand first. If an absent "fire" were read as the last one repeated,
    // the next frame would bring the old target back.
    ship->getFireControl()->setTargetShipID(0, -1);
    ship->applyServerFrame(VariantMap{{"health", Variant(100)}});
    EXPECT_EQ(ship->getFireControl()->getTargetShipID(0), -1) << "an absent entry is no event";
}

} // namespace
