/*
 * Drives ships through a battle scene in fixed ticks of 0.1 s and checks their speed, steering,
 * depth, damage, collisions and visibility against numbers worked out by hand. Ships come from the
 * scene's cache, so those made in one test share its sea and can block one another. Tests set a
 * ship's state directly, advance it tick by tick, and call the look-ahead, map edge, drawing and
 * visibility passes by hand where a case needs them. The look-ahead is also compared with a slow
 * walk along each probe, which reads the same land map and ship list.
 */
#include "battle/world/Ship.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/scene/BlastCache.h"
#include "battle/world/CollisionMap.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ShipBehavior.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;

// Ships that are left enabled remain obstacles for later ones, so tests that place several in turn
// disable each batch before placing the next.
class ShipTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The helpers below go through the scene pointer without a check. A fatal assertion here
        // keeps the test body from running at all.
        ASSERT_NE(makeScene(), nullptr);
    }

    // The first zero is the account ship ID. With both names empty, the ship falls back on its
    // localised type name.
    Ship* make(int serial, const Ship::InitData& data = Ship::InitData()) {
        return scene->shipCache->createShip(serial, 0, 0, std::string(), std::string(), data);
    }

    // Position and heading are set outright, with no tick run, so the ship lies stopped exactly
    // where the test's arithmetic expects it.
    Ship* makeAt(int serial, const Vec2& position, float angle) {
        Ship* ship = make(serial);
        ship->setWorldPosition(position);
        ship->setAngle(angle);
        return ship;
    }

    // A collision image of 5 x 5 cells over the 2000 x 500 world (400 by 100 each):
    // land everywhere, with a row of water across the middle when asked.
    void setLand(bool waterRow) {
        // Each pixel takes four samples, all at 0xFF for land. The water row is image row 2,
        // pixels 10 to 14, so samples 40 to 59 become 0. In the world, which is centred on the
        // origin, that row covers y -50 to 50.
        std::vector<uint16_t> samples(5 * 5 * 4, 0xFF);
        for (int x = 0; waterRow && x < 5; ++x) {
            for (int c = 0; c < 4; ++c) {
                samples[static_cast<size_t>((2 * 5 + x) * 4 + c)] = 0;
            }
        }
        // A failed assertion leaves only this helper, before the old map is deleted, so the scene
        // still holds a valid one.
        ASSERT_TRUE(writeFile(resources.file("land_collision.png"), writeRgbaPng(5, 5, samples)));
        // The scene holds a raw pointer, so the old map has to be freed by hand. Nothing may query
        // the scene for land until the next line has set the new map.
        delete scene->collisionMap;
        scene->collisionMap = new CollisionMap(resources.file("land_collision.png"), engine::Size(2000, 500));
    }

    // Ten ticks make one second. Only the given ship advances, and only its fixed step runs:
    // evasion, drawing and visibility have their own calls.
    static void ticks(Ship* ship, int count) {
        for (int i = 0; i < count; ++i) {
            ship->fixedUpdate(0.1f);
        }
    }

    // The destroyer with its hull item, whose shield lowers the speeds to 90 %.
    static Ship::InitData withHullItem(int condition) {
        Ship::InitData data;
        data.condition = condition;
        // The item goes in the first of six slots. Besides lowering the speeds, it brings the
        // bulge and the belt and deck armour that a bare ship lacks.
        data.upgrades = {1, 0, 0, 0, 0, 0};
        return data;
    }
};

// Condition selects a stepped factor: 100 gives 1, 74 and 50 give 0.8, 49 gives 0.5 and 19 gives
// 0.1. At 49 the top speed is 30 x 0.5 x 0.9 = 13.5 and the over speed 36 x 0.5 x 0.9 = 16.2.
TEST_F(ShipTest, TheConditionFactorScalesTheTypeButNotItsDefaultSpeed) {
    struct Case {
        int condition;
        float k;
        int bulge;
    };
    // The shield's bulge of 20 rounds to the nearest point after scaling.
    for (const Case& c :
         {Case{100, 1.0f, 20}, Case{74, 0.8f, 16}, Case{50, 0.8f, 16}, Case{49, 0.5f, 10}, Case{19, 0.1f, 2}}) {
        Ship* ship = make(1001, withHullItem(c.condition));
        ASSERT_NE(ship, nullptr);
        EXPECT_FLOAT_EQ(ship->getGlobalAbilityFactor(), c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getMaxSpeedDefault(), 30.0f) << c.condition;
        EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 30.0f * c.k * 0.9f) << "after the condition, 90 % of the speed";
        EXPECT_FLOAT_EQ(ship->getMaxOverSpeed(), 36.0f * c.k * 0.9f) << c.condition;
        // The condition shortens the over speed time but the shield does not: at 49 it is 60 x 0.5
        // = 30 ticks, with no 0.9 in it.
        EXPECT_EQ(ship->getMaxOverTicks(), static_cast<int>(6.0f * 10.0f * c.k)) << c.condition;
        EXPECT_FLOAT_EQ(ship->getViewDistance(), 1000.0f * c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getRadarRange(), 2000.0f * c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getSonarRange(), 500.0f * c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_REPAIR_SPEED), 10.0f * c.k) << c.condition;
        EXPECT_EQ(ship->getBulge(), c.bulge) << c.condition;
        // Total health keeps the type's full value, so a worn ship starts below its maximum
        // instead of having a lower one.
        EXPECT_FLOAT_EQ(ship->getTotalHealth(), 1000.0f) << c.condition;
        EXPECT_FLOAT_EQ(ship->getHealth(), 1000.0f * c.k) << c.condition;
        // The pool is 70 % of the scaled start health, not of the total: at condition 49 it is 0.7
        // x 500 = 350.
        EXPECT_FLOAT_EQ(ship->getRepairPool(), 0.7f * 1000.0f * c.k) << c.condition;
    }
    // Condition 19 gives a factor of 0.1, which cuts the submarine's 120 s dive time to 12 s. Its
    // oxygen starts full, equal to the dive time.
    Ship::InitData worn;
    worn.condition = 19;
    Ship* submarine = make(1006, worn);
    EXPECT_TRUE(submarine->isSubmarine());
    EXPECT_FLOAT_EQ(submarine->getDiveTime(), 12.0f);
    EXPECT_FLOAT_EQ(submarine->getOxygen(), 12.0f);
}

TEST_F(ShipTest, TheTypeDataFillTheShipAndTheDefaultsLeaveArmourAndSpeedsAlone) {
    Ship* ship = make(1001);
    EXPECT_EQ(ship->getShipClass(), SHIP_CLASS_DD);
    EXPECT_EQ(ship->getName(), "ship_dd_1001") << "the localised type name, with no name given";
    EXPECT_EQ(ship->getTypeName(), "ship_dd_1001");
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 30.0f) << "no shield: the speeds are not scaled";
    EXPECT_EQ(ship->getBulge(), 0);
    EXPECT_EQ(ship->getBeltArmour()[0], 0);
    EXPECT_EQ(ship->getAawShots(), 3) << "80 / 40 + 1";
    EXPECT_EQ(ship->getAawRange(), 300);
    EXPECT_EQ(ship->getXPBonus(), 5);
    EXPECT_TRUE(ship->isClientSimulated());
    // A ship made locally carries server ID -1. Negative IDs mark ships that the client simulates
    // itself.
    EXPECT_EQ(ship->getServerID(), -1);

    Ship* armoured = make(1001, withHullItem(100));
    EXPECT_EQ(armoured->getBeltArmour()[0], 10) << "b5";
    EXPECT_EQ(armoured->getBeltArmour()[15], 25) << "b20";
    EXPECT_EQ(armoured->getDeckArmour()[0], 5);
    EXPECT_EQ(armoured->getDeckArmour()[15], 15);

    Ship::InitData named;
    named.smokes = 3;
    named.repairs = 2;
    // Names given here replace the localised type name, and the counts in the init data end up in
    // the items control.
    Ship* mine = scene->shipCache->createShip(1001, 7, 1, "Swift", "Ada", named);
    EXPECT_EQ(mine->getName(), "Swift");
    EXPECT_EQ(mine->getPlayerName(), "Ada");
    EXPECT_EQ(mine->getAccountShipID(), 7);
    EXPECT_EQ(mine->getItemsControl()->getSmokes(), 3);
    EXPECT_EQ(mine->getItemsControl()->getRepairs(), 2);
}

TEST_F(ShipTest, ATypeRowWithoutAClassReadsClassZero) {
    Ship* ship = make(1001);
    VariantMap row;
    // The row holds hit points alone. Loading it over an existing ship replaces the total of 1000
    // with 500, and the class is read afresh from the row.
    row["DP_Default"] = Variant(500);
    ship->loadDefaultData(row);
    EXPECT_EQ(ship->getShipClass(), SHIP_CLASS_DD) << "a missing key reads 0";
    EXPECT_EQ(ship->getBasicClass(), SHIP_CLASS_DD);
    EXPECT_FALSE(ship->isSubmarine());
    EXPECT_FLOAT_EQ(ship->getTotalHealth(), 500.0f);
}

// The limit itself counts as having fuel: 5 passes and 4 does not. A ship without fuel refuses
// engine power.
TEST_F(ShipTest, FuelBelowFivePercentLeavesTheShipWithoutFuel) {
    for (int fuel : {0, 4, 5, 100}) {
        Ship::InitData data;
        data.fuel = fuel;
        EXPECT_EQ(make(1001, data)->hasFuel(), fuel >= 5) << fuel;
    }
}

TEST_F(ShipTest, AnOnlineStartStateSetsTheShipAndANegativeIDKeepsItLocal) {
    VariantMap state = BattleFixture::shipState(1001, -3, 0);
    // The state carries integers in fixed scales. Positions and speeds are in hundredths, so 12345
    // is 123.45; the angle and abilities are in thousandths, so -90000 is -90 degrees, wrapped to
    // 270, and 1500 is 1.5.
    state["x"] = Variant(12345);
    state["y"] = Variant(-500);
    state["angle"] = Variant(-90000);
    state["condition"] = Variant(74);
    state["hasFuel"] = Variant(false);
    state["clanShortName"] = Variant("KV");
    state["abilAccuracy"] = Variant(1500);
    Ship* ship = make(1001);
    ship->applyInitialState(state);
    EXPECT_TRUE(ship->isClientSimulated());
    EXPECT_EQ(ship->getServerID(), -3);
    EXPECT_EQ(ship->getPosition(), Vec2(123.45f, -5.0f));
    EXPECT_FLOAT_EQ(ship->getAngle(), 270.0f);
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 270.0f);
    // The sync state keeps the raw number as received, neither scaled nor wrapped, while the
    // ship's own heading is converted.
    EXPECT_EQ(ship->getSyncState().angle, -90000);
    EXPECT_FLOAT_EQ(ship->getTotalHealth(), 1000.0f);
    // Condition 74 gives the factor 0.8, so health is 1000 x 0.8 = 800. The same factor does not
    // touch the speed and view distance checked below.
    EXPECT_FLOAT_EQ(ship->getHealth(), 800.0f) << "the start health takes the state's condition";
    EXPECT_FALSE(ship->hasFuel());
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 30.0f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeedDefault(), 30.0f) << "kept without \"maxSpeedDefault\"";
    EXPECT_FLOAT_EQ(ship->getViewDistance(), 1000.0f);
    EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_ACCURACY), 1.5f);
    EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_GUN_RELOAD), 0.0f) << "absent abilities are 0";
    EXPECT_EQ(ship->getClanShortName(), "KV");
    EXPECT_EQ(ship->getPlayerID(), 0);

    // The state is applied again to the same ship. Only an ID below zero keeps a ship local, so 0
    // hands it over to the server.
    state["ID"] = Variant(0);
    state["maxSpeedDefault"] = Variant(4000);
    ship->applyInitialState(state);
    EXPECT_FALSE(ship->isClientSimulated()) << "id 0 is the server's";
    EXPECT_FLOAT_EQ(ship->getMaxSpeedDefault(), 40.0f);
}

// Writing and reading are not inverses. Land classes have an abbreviation that does not read back,
// and the SS variant writes "SS", which reads back as the plain SS class.
TEST_F(ShipTest, ClassAbbreviationsReadBackOnlyForTheShipClasses) {
    struct Case {
        const char* abbr;
        EShipClass shipClass;
    };
    for (const Case& c : {Case{"DD", SHIP_CLASS_DD}, Case{"SS", SHIP_CLASS_SS}, Case{"APA", SHIP_CLASS_APA}}) {
        EXPECT_EQ(Ship::classFromAbbr(c.abbr), c.shipClass) << c.abbr;
    }
    EXPECT_EQ(Ship::classToAbbr(SHIP_CLASS_LGA), "LGA");
    EXPECT_EQ(Ship::classToAbbr(SHIP_CLASS_SS_VARIANT), "SS");
    EXPECT_EQ(Ship::classToAbbr(static_cast<EShipClass>(20)), "UNK");
    // The capture has to exist before the failing lookup, or the logged line would be missed. An
    // unknown abbreviation returns SHIP_CLASS_MAX as its failure value.
    LogCapture log;
    EXPECT_EQ(Ship::classFromAbbr("LGA"), SHIP_CLASS_MAX);
    EXPECT_TRUE(log.contains("shipClassFromAbbr() -> invalid abbr: LGA"));

    for (int value = 0; value <= SHIP_CLASS_MAX; ++value) {
        const auto shipClass = static_cast<EShipClass>(value);
        // Land and real classes do not overlap, and together they do not cover every value: 11
        // belongs to neither. A new class value needs a place in both lists here.
        const bool land = value == 7 || value == 8 || value == 9 || value == 10 || value == 12;
        const bool real = value <= 6 || (value >= 13 && value <= 18);
        EXPECT_EQ(Ship::isLandClass(shipClass), land) << value;
        EXPECT_EQ(Ship::isRealShipClass(shipClass), real) << value;
    }
    EXPECT_EQ(getAbilityKeyName(ABILITY_AIR_SIGHT_RANGE), "abilAirSightRange");
    EXPECT_EQ(getAbilityKeyName(static_cast<AbilityType>(11)), "");
}

TEST_F(ShipTest, TheHullCircleTestRoundsOnlyTheCorners) {
    // Breadth 40 and length 100: half sizes 20 across and 50 along, heading up the map.
    Ship* ship = make(1001);
    struct Case {
        Vec2 centre;
        float radius;
        bool hit;
    };
    // The corner lies at (20, 50), so a centre at (23, 53) is sqrt(18) = 4.24 away: radius 5
    // reaches it and 4 does not. At (10, 54) the gap to the bow is exactly 4, and touching counts
    // as a hit. At (24.5, 0) the gap of 4.5 is too wide.
    for (const Case& c : {Case{Vec2(23, 53), 5, true}, Case{Vec2(23, 53), 4, false}, Case{Vec2(-23, -53), 5, true},
                          Case{Vec2(10, 54), 4, true}, Case{Vec2(24.5f, 0), 4, false}, Case{Vec2(0, 0), 1, true}}) {
        EXPECT_EQ(ship->isIntersectCircle(c.centre, c.radius, 1, 1), c.hit) << c.centre.x << "," << c.centre.y;
    }
    // A width scale of 2 makes the half beam 40, which leaves a gap of 3 to the circle of radius
    // 4. Unscaled, the gap would be 23.
    EXPECT_TRUE(ship->isIntersectCircle(Vec2(43, 0), 4, 2, 1)) << "the beam scaled twice";
    // Turned by 90 degrees, the hull reaches 50 along x and 20 along y, so the corner case swaps
    // its coordinates and the old centre now lies 33 beyond the side.
    ship->setAngle(90);
    EXPECT_TRUE(ship->isIntersectCircle(Vec2(53, 23), 5, 1, 1)) << "the hull turns with the heading";
    EXPECT_FALSE(ship->isIntersectCircle(Vec2(23, 53), 5, 1, 1));
}

TEST_F(ShipTest, SegmentsHitTheTurnedHullBoxAtItsFaces) {
    Ship* ship = make(1001);
    ship->setWorldPosition(Vec2(500, 0));
    // The box now covers x 450 to 550 and y -20 to 20. Heading 90 points towards -x, so the bow is
    // at 450 and the stern at 550.
    ship->setAngle(90);
    Vec3 out(1, 1, 1);
    ASSERT_TRUE(ship->isIntersect(out, Vec3(0, 0, 1), Vec3(1000, 0, 1)));
    // The box test takes the faces in a fixed order, the stern's (y = min) before the
    // bow's, so a segment running bow to stern reports the stern face.
    EXPECT_NEAR(out.x, 550.0f, 1e-3f);
    EXPECT_NEAR(out.y, 0.0f, 1e-3f);
    EXPECT_NEAR(out.z, 1.0f, 1e-3f);
    EXPECT_FALSE(ship->isIntersect(out, Vec3(0, 30, 1), Vec3(1000, 30, 1))) << "beside the beam";
    // A miss overwrites the earlier hit point with a default vector, so the output means something
    // only when the call returns true.
    EXPECT_EQ(out, Vec3());
    EXPECT_FALSE(ship->isIntersect(out, Vec3(0, 0, 11), Vec3(1000, 0, 11))) << "above the hull";
    EXPECT_TRUE(ship->isInsideBox2D(Vec2(540, 10)));
    // The side lies at y 20 and the comparison is strict, unlike the circle test, where touching
    // is enough.
    EXPECT_FALSE(ship->isInsideBox2D(Vec2(500, 20))) << "the sides are not inside";
}

TEST_F(ShipTest, HeadingsWrapAndTheDirectionPointsAlongThem) {
    Ship* ship = make(1001);
    ship->setAngle(-30);
    EXPECT_FLOAT_EQ(ship->getAngle(), 330.0f);
    // Any number of full turns is taken off: 725 - 720 = 5. The order alone leaves the heading at
    // 330; the turn happens in the ticks.
    ship->setDesiredAngle(725);
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 5.0f);
    EXPECT_FLOAT_EQ(ship->getAngle(), 330.0f);
    // Angles grow anticlockwise from up the map, so 90 points to -x. Probes, steering and map edge
    // headings rely on this.
    const Vec2 left = Ship::getDirection(90);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
    ship->setTargetShipID(ship->getLocalID());
    EXPECT_EQ(ship->getTargetShip(), ship);
    // The target is kept as a local ID and looked up on request. An ID that no ship has gives
    // null, so callers must check.
    ship->setTargetShipID(40);
    EXPECT_EQ(ship->getTargetShip(), nullptr);
}

// ---- Movement, steering and depth.

TEST_F(ShipTest, OverSpeedLastsItsTicksThenTheEngineCoolsDownAsLong) {
    // Condition 49 halves the 60 ticks of over speed to 30, which keeps the loops below short.
    Ship::InitData worn;
    worn.condition = 49;
    Ship* ship = make(1001, worn);
    ASSERT_EQ(ship->getMaxOverTicks(), 30) << "6 s of over speed at half condition";
    ship->setPower(150);
    ticks(ship, 29);
    EXPECT_EQ(ship->getPower(), 150);
    EXPECT_FALSE(ship->isOverheated());
    EXPECT_EQ(ship->getOverheatTicks(), 1);
    ticks(ship, 1);
    EXPECT_EQ(ship->getPower(), 100) << "the count ran out";
    EXPECT_TRUE(ship->isOverheated());
    for (int tick = 1; tick < 30; ++tick) {
        // Each new order for 150 during cooling is cut to 100 and does not restart the count. The
        // loop covers ticks 1 to 29 and the single tick after it completes the 30.
        ticks(ship, 1);
        ship->setPower(150);
        ASSERT_EQ(ship->getPower(), 100) << "still cooling after " << tick << " ticks";
    }
    ticks(ship, 1);
    EXPECT_FALSE(ship->isOverheated());
    ship->setPower(150);
    EXPECT_EQ(ship->getPower(), 150) << "cooled down after 30 ticks";
}

TEST_F(ShipTest, DamageAndDepthCapTheEngine) {
    Ship* ship = make(1001);
    struct Case {
        float health;
        float maxSpeed;
    };
    // The limits are at 50, 25 and 10 % of the hit points: 500 still gives full speed, 499 gives
    // 75 %, 249 gives half and 99 stops the ship.
    for (const Case& c : {Case{1000, 30}, Case{500, 30}, Case{499, 22.5f}, Case{249, 15}, Case{99, 0}}) {
        ship->setHealth(c.health);
        EXPECT_FLOAT_EQ(ship->getCurrMaxSpeed(), c.maxSpeed) << c.health;
    }
    ship->setHealth(1000);
    ship->setPower(150);
    EXPECT_FLOAT_EQ(ship->getCurrMaxSpeed(), 36.0f) << "over speed";

    Ship* submarine = make(1006);
    // The submarine has 800 hit points, so 150 is about 19 % and halves the speed. With the
    // periscope factor that makes 30 x 0.85 x 0.5 = 12.75.
    submarine->setHealth(150);
    // Passing a depth puts the submarine there at once. Without one, the call only orders the dive
    // and the ticks carry it out.
    submarine->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    EXPECT_FLOAT_EQ(submarine->getCurrMaxSpeed(), 30.0f * 0.85f * 0.5f);
    submarine->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    EXPECT_FLOAT_EQ(submarine->getCurrMaxSpeed(), 3.0f) << "deep: min(0.85 x 30, 3) whatever the damage";
    // 50 of 800 is about 6 %, which would stop a ship at the surface, but the deep cap replaces
    // the damage steps.
    submarine->setHealth(50);
    EXPECT_FLOAT_EQ(submarine->getCurrMaxSpeed(), 3.0f);
}

TEST_F(ShipTest, ABadlyDamagedShipDriftsToAStop) {
    Ship* ship = make(1001);
    ship->setPower(100);
    ticks(ship, 80);
    ASSERT_FLOAT_EQ(ship->getSpeed(), 30.0f);
    ship->setHealth(90);
    EXPECT_FLOAT_EQ(ship->getCurrMaxSpeed(), 0.0f) << "9 % of the hit points";
    ticks(ship, 10);
    EXPECT_NEAR(ship->getSpeed(), 26.0f, 1e-3f) << "4 units a second slower each second";
    const float y = ship->getPosition().y;
    // From 26 units a second, losing 4 each second takes 6.5 s, or 65 ticks, so 70 are enough to
    // bring the ship to rest.
    ticks(ship, 70);
    EXPECT_FLOAT_EQ(ship->getSpeed(), 0.0f);
    EXPECT_GT(ship->getPosition().y, y) << "still drifting ahead";
    EXPECT_LT(ship->getHealth(), 90.0f) << "and burning";
}

TEST_F(ShipTest, OnlyAShipGoingAheadAnswersItsRudder) {
    Ship* ship = make(1001);
    ship->setPower(-50);
    ticks(ship, 20);
    ASSERT_LT(ship->getSpeed(), 0.0f);
    // Going astern, the ordered heading is accepted but the turn is not made, so the angle stays
    // exactly 0 over 5 s.
    ship->setDesiredAngle(90);
    ticks(ship, 50);
    EXPECT_FLOAT_EQ(ship->getAngle(), 0.0f) << "astern";
    EXPECT_LT(ship->getPosition().y, 0.0f);

    ship = make(1001);
    ship->setPower(100);
    ticks(ship, 100);
    // From 0 the shorter way to 350 is 10 degrees the other way, across north. One tick turns
    // about 0.98 degrees, to 359.02.
    ship->setDesiredAngle(350);
    // At full speed the rudder turns (20 x 100 / 510) x 25 x 0.1 degrees a second.
    ticks(ship, 1);
    EXPECT_NEAR(ship->getAngle(), 360.0f - 20.0f * 100.0f / 510.0f * 2.5f * 0.1f, 1e-3f)
        << "the short way round, wrapped into [0, 360)";
    // Far more ticks than the remaining 9 degrees need, which shows that the heading stops on the
    // order without swinging past it.
    ticks(ship, 200);
    EXPECT_FLOAT_EQ(ship->getAngle(), 350.0f);
    // The radius is speed over turn rate in radians: 9.8 degrees a second is 0.171, and 30 / 0.171
    // is about 175.
    EXPECT_NEAR(ship->getTurnRadius(), 30.0f / (20.0f * 100.0f / 510.0f * 2.5f * 3.14159265f / 180.0f), 1e-2f);
}

TEST_F(ShipTest, TheDrawnShipMovesBetweenItsTwoTicks) {
    Ship* ship = makeAt(1001, Vec2(0, 0), 359.5f);
    ship->setPower(100);
    ticks(ship, 80);
    const Vec2 before = ship->getPosition();
    ship->setDesiredAngle(10);
    ticks(ship, 1);
    const Vec2 after = ship->getPosition();
    const float angle = ship->getAngle();
    ASSERT_LT(angle, 1.0f) << "turned across north";
    // The drawn place depends on how far the clock has run past the last tick: 0.05 of 0.1 s is
    // halfway. The frame time passed to the update does not set it.
    scene->fixedTime = 10.0f;
    scene->clockTime = 10.05f;
    ship->update(1.0f / 60.0f);
    EXPECT_NEAR(ship->getPosition().x, (before.x + after.x) / 2.0f, 1e-3f);
    EXPECT_NEAR(ship->getPosition().y, (before.y + after.y) / 2.0f, 1e-3f);
    // The tick turns from 359.5 to about 0.48, so the midpoint is about 359.99, right at the wrap.
    // Adding 180 to both sides moves the comparison to about 180, where a tiny error cannot turn
    // into 360.
    EXPECT_NEAR(Ship::wrapAngle(ship->getAngle() + 180.0f), Ship::wrapAngle((359.5f + 360.0f + angle) / 2.0f + 180.0f),
                1e-3f);
    EXPECT_GE(ship->getAngle(), 0.0f);
    EXPECT_LT(ship->getAngle(), 360.0f);
    scene->clockTime = 10.1f;
    ship->update(1.0f / 60.0f);
    EXPECT_NEAR(ship->getPosition().y, after.y, 1e-3f) << "the end of the tick";
}

TEST_F(ShipTest, AShipStopsAgainstAnotherAndSailsOnOnceItHasGone) {
    Ship* ship = makeAt(1001, Vec2(0, 0), 0);
    // Turned across the bow: its hull covers x -50..50, y 40..80.
    Ship* other = makeAt(1001, Vec2(0, 60), 90);
    // The bow at y 50 already overlaps the other hull, so the first tick stops the ship before it
    // has moved at all.
    ship->setPower(100);
    ticks(ship, 1);
    EXPECT_EQ(ship->getContactFlags(), 4) << "a ship half a length ahead";
    EXPECT_EQ(ship->getPower(), 0);
    EXPECT_FLOAT_EQ(ship->getSpeed(), 0.0f);
    EXPECT_EQ(ship->getPosition(), Vec2(0, 0));
    ticks(ship, 5);
    EXPECT_EQ(ship->getContactFlags(), 4) << "still there";
    // The flag is worked out again on each tick, so it clears on the next one. The engine order
    // was dropped at the contact and has to be given anew.
    other->setWorldPosition(Vec2(500, 500));
    ticks(ship, 1);
    EXPECT_EQ(ship->getContactFlags(), 0);
    ship->setPower(100);
    ticks(ship, 3);
    EXPECT_GT(ship->getPosition().y, 0.0f);

    // The other ship now covers x 450 to 550 and y 480 to 520, straight ahead of the submarine.
    Ship* submarine = makeAt(1006, Vec2(500, 440), 0);
    submarine->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    submarine->setPower(100);
    ticks(submarine, 3);
    EXPECT_EQ(submarine->getContactFlags(), 0) << "at periscope depth it passes under";
    EXPECT_GT(submarine->getPosition().y, 440.0f);
}

TEST_F(ShipTest, LandStopsAShipAndASectorOfLandTurnsItAbout) {
    setLand(true);
    Ship* ship = makeAt(1001, Vec2(0, 0), 0);
    ship->setPower(100);
    ticks(ship, 1);
    EXPECT_EQ(ship->getContactFlags(), 1) << "the bow's probe on land";
    EXPECT_EQ(ship->getPower(), 0);

    ship->setAngle(90);
    // Land ahead cancels the order but does not hold the ship: with the hull turned along the row,
    // it can back off without a contact.
    ship->setPower(-50);
    ticks(ship, 1);
    EXPECT_EQ(ship->getContactFlags(), 0) << "the water runs along x";
    ship->setAngle(0);
    // The water row is 100 high: 400 ahead only the beam's heading stays in it.
    EXPECT_FLOAT_EQ(ship->resolveHalfSectorCollision(10, 400), 90.0f) << "the first heading along the water";
    EXPECT_FLOAT_EQ(ship->resolveHalfSectorCollision(-10, 400), -90.0f);
    // The next ship is placed on the same spot, so this one must leave the scene or its hull would
    // block every probe.
    ship->setEnabled(false);
    ship = makeAt(1001, Vec2(0, 0), 0);
    // Stopped, the look-ahead reaches a length and a turning radius: 275, where 80
    // degrees stays inside the row.
    ASSERT_NEAR(ship->getCollisionDistanceChecking(), 275.0f, 1.0f);
    // At 80 degrees the probe ends 275 x cos 80 = 47.8 up, inside the row's 50; at 70 it would
    // reach 94, on land. With the longer reach of 400, 80 degrees gives 69.5, so there the answer
    // was 90.
    ship->updateEvasion(0.1f);
    EXPECT_TRUE(ship->isBlockedAhead());
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 80.0f) << "a tie goes to the +10 side";

    setLand(false);
    // 180 is the fallback when no heading in the half sector is free.
    EXPECT_FLOAT_EQ(ship->resolveHalfSectorCollision(10, 400), 180.0f) << "land on every probe";
    ship->updateEvasion(0.1f);
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 180.0f) << "turned about";
}

// The straightforward look-ahead, slowly: each probe walked in steps of a quarter
// unit against the land cells and every hull, both half sectors walked whole, the
// smaller turn taken and the + side on a tie.
class SlowLookAhead {
public:
    // Both pointers are borrowed, so the scene and its ships must outlive this object. The land
    // map and ship list are read on each query, so later changes to them count.
    SlowLookAhead(const BattleScene* scene, const ShipCache* ships) : _scene(scene), _ships(ships) {}

    // With +30 and -20 the result is -20. With +20 and -20 the comparison is false and +20 wins.
    float turn(const Ship* ship) const {
        const float left = halfSector(ship, 10.0f);
        const float right = halfSector(ship, -10.0f);
        return std::fabs(left) > std::fabs(right) ? right : left;
    }

    bool blocked(const Ship* ship, float heading) const {
        const float distance = ship->getCollisionDistanceChecking();
        const Vec2 from = ship->getPosition();
        // The distance keeps its sign here, so a negative one sends the probe astern. The step
        // count below takes its absolute value.
        const Vec2 to = from + Ship::getDirection(heading) * distance;
        Vec2 edge;
        if (_scene->getIntersectWorldEdges(from, to, edge)) {
            return true;
        }
        const int steps = static_cast<int>(std::fabs(distance) * 4.0f);
        // Both ends are included, so a hull that touches only the ship's centre or the very tip of
        // the probe still counts.
        for (int i = 0; i <= steps; ++i) {
            const Vec2 point = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            if (_scene->getCollision(point) || insideOtherHull(ship, point)) {
                return true;
            }
        }
        return false;
    }

private:
    float halfSector(const Ship* ship, float step) const {
        // Steps run from 10 to 170 degrees off the bow; straight ahead is not tried again. When
        // all 17 are blocked the result is +180 for both sides.
        for (int i = 1; i <= 17; ++i) {
            if (!blocked(ship, ship->getAngle() + static_cast<float>(i) * step)) {
                return static_cast<float>(i) * step;
            }
        }
        return 180.0f;
    }

    bool insideOtherHull(const Ship* ship, const Vec2& point) const {
        for (const Ship* other : _ships->getShips()) {
            // The ship's own hull would block every probe at its start. Sunk and submerged ships
            // are passed over, just as a surface ship can sail over them.
            if (other == ship || !other->isAlive() || other->isSubmerged()) {
                continue;
            }
            const float radians = -other->getAngle() * 3.14159265358979f / 180.0f;
            const Vec2 d = point - other->getPosition();
            // Turns the offset back by the other ship's heading, so its hull becomes an upright
            // box. For a ship at (0, 200) heading 90, the point (30, 200) becomes (0, -30): within
            // the half length of 50 and the half beam of 20.
            const Vec2 local(d.x * std::cos(radians) - d.y * std::sin(radians),
                             d.x * std::sin(radians) + d.y * std::cos(radians));
            if (local.x >= other->getBoxMin().x && local.x <= other->getBoxMax().x && local.y >= other->getBoxMin().y &&
                local.y <= other->getBoxMax().y) {
                return true;
            }
        }
        return false;
    }

    const BattleScene* _scene;
    const ShipCache* _ships;
};

TEST_F(ShipTest, TheLookAheadTurnsAsTheSlowWalkOverBothHalfSectors) {
    struct Placed {
        Vec2 position;
        float angle;
    };
    struct Scene {
        const char* name;
        std::vector<Placed> others;
        // Land cells of the 5 x 5 collision image (400 x 100 world units each).
        std::vector<std::pair<int, int>> land;
        // Refers to the heading straight ahead only. A hull abeam or astern leaves this false, and
        // then no turn is expected.
        bool blocked;
    };
    // Ships at (0, 200) heading 90 cover y 180 to 220, within the look-ahead of about 275. Land
    // cell (2, 3) covers x -200 to 200 and y 50 to 150, while (0, 0) lies out of reach at x below
    // -600.
    const std::vector<Scene> scenes = {
        {"open sea", {}, {}, false},
        {"a ship ahead", {{Vec2(0, 200), 90}}, {}, true},
        {"a ship astern", {{Vec2(0, -200), 90}}, {}, false},
        {"a ship abeam", {{Vec2(120, 0), 0}}, {}, false},
        {"ahead and on the + side", {{Vec2(0, 200), 90}, {Vec2(-160, 120), 45}, {Vec2(-200, 0), 0}}, {}, true},
        {"ahead and on the - side", {{Vec2(0, 200), 90}, {Vec2(160, 120), -45}, {Vec2(200, 0), 0}}, {}, true},
        {"a tie on both sides", {{Vec2(0, 200), 90}, {Vec2(-160, 120), 45}, {Vec2(160, 120), -45}}, {}, true},
        {"ships all round", {{Vec2(0, 200), 90}, {Vec2(-190, 0), 0}, {Vec2(190, 0), 0}, {Vec2(0, -190), 90}}, {}, true},
        {"land near", {}, {{2, 3}}, true},
        {"land far, a ship ahead", {{Vec2(0, 200), 90}}, {{0, 0}}, true},
        {"land and a ship", {{Vec2(-40, 200), 90}}, {{3, 3}}, true},
    };
    for (const Scene& c : scenes) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> samples(5 * 5 * 4, 0);
        for (const auto& cell : c.land) {
            // Image rows run from the top; the world's y from the bottom.
            const size_t pixel = static_cast<size_t>((4 - cell.second) * 5 + cell.first);
            for (size_t k = 0; k < 4; ++k) {
                samples[pixel * 4 + k] = 0xFF;
            }
        }
        ASSERT_TRUE(writeFile(resources.file("scene_collision.png"), writeRgbaPng(5, 5, samples)));
        delete scene->collisionMap;
        scene->collisionMap = new CollisionMap(resources.file("scene_collision.png"), engine::Size(2000, 500));
        std::vector<Ship*> placed;
        for (const Placed& other : c.others) {
            placed.push_back(makeAt(1001, other.position, other.angle));
        }
        Ship* ship = makeAt(1001, Vec2(0, 0), 0);
        const SlowLookAhead slow(scene, scene->shipCache);
        ship->updateEvasion(0.1f);
        EXPECT_EQ(ship->isBlockedAhead(), c.blocked);
        // The slow walk is held to the table as well, so an error shared by both methods would
        // still show for the heading ahead.
        EXPECT_EQ(slow.blocked(ship, 0.0f), c.blocked);
        const float expected = c.blocked ? slow.turn(ship) : 0.0f;
        // The slow walk returns a signed turn, but the ship stores headings in [0, 360): a turn of
        // -80 is expected as 280.
        EXPECT_FLOAT_EQ(ship->getDesiredAngle(), expected < 0.0f ? expected + 360.0f : expected);
        // All of this scene's ships leave before the next is built; otherwise their hulls would
        // stand in the way of scenes such as the open sea.
        for (Ship* other : placed) {
            other->setEnabled(false);
        }
        ship->setEnabled(false);
    }
}

TEST_F(ShipTest, TheLookAheadSeesTheWorldEdgeExceptForTransports) {
    scene->createMap("strait", true);
    struct Case {
        int serial;
        bool edge;
    };
    // The inner bounds end at y 420.
    for (const Case& c : {Case{1001, true}, Case{1009, false}}) {
        // At y 410 and heading up, the edge is 10 units ahead, well within the look-ahead of
        // either ship.
        Ship* ship = makeAt(c.serial, Vec2(0, 410), 0);
        ship->updateEvasion(0.1f);
        EXPECT_EQ(ship->isEdgeAhead(), c.edge) << c.serial;
        EXPECT_EQ(ship->getDesiredAngle() != 0.0f, c.edge) << c.serial;
        ship->setEnabled(false);
    }
    Ship* ship = makeAt(1001, Vec2(0, 410), 0);
    ship->setPower(-50);
    ticks(ship, 5);
    // After the turn the stern faces the edge at y 420 while the ship still runs astern, so the
    // look-ahead has to follow the movement and not the bow.
    ship->setAngle(180);
    ship->updateEvasion(0.1f);
    EXPECT_TRUE(ship->isEdgeAhead()) << "backing towards the edge";
    EXPECT_EQ(ship->getPower(), 50) << "a computer ship goes ahead at half power";
}

TEST_F(ShipTest, AShipBeyondTheMapHeadsBackInside) {
    scene->createMap("strait", true);
    struct Case {
        Vec2 position;
        float heading;
    };
    // The way back is set by the side that was crossed, not by the bearing to the centre. Beyond
    // the right and top sides it is 135, down and to the left, though the centre itself bears
    // about 126.
    for (const Case& c :
         {Case{Vec2(1100, 0), 90}, Case{Vec2(-1100, 0), 270}, Case{Vec2(0, -800), 0}, Case{Vec2(1100, 800), 135}}) {
        Ship* ship = makeAt(1001, c.position, 0);
        ship->setPower(100);
        ticks(ship, 1);
        ship->updateMapEdges();
        EXPECT_TRUE(ship->isOutsideMapRect()) << c.heading;
        EXPECT_NEAR(ship->getDesiredAngle(), c.heading, 1e-3f);
        ship->setEnabled(false);
    }
}

TEST_F(ShipTest, ASubmarineSurfacingUnderAShipIsSunkUnlessInGodMode) {
    for (bool god : {false, true}) {
        Ship* submarine = makeAt(1006, Vec2(0, 0), 0);
        Ship* above = makeAt(1001, Vec2(0, 0), 90);
        submarine->setGodMode(god);
        // The first call sets the depth to 12 at once, and the second orders the rise, which takes
        // 1 unit a tick. Ten ticks reach 2 and the eleventh reaches 1, the surfaced depth, where
        // the collision is judged.
        submarine->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
        submarine->setSubmarineState(SUBMARINE_SURFACED);
        ticks(submarine, 10);
        ASSERT_EQ(submarine->getSubState(), SUBMARINE_PERISCOPE) << "12 down to 2 at 10 a second";
        // Counted just before the surfacing tick, since that tick adds exactly one patch of foam.
        const size_t foam = scene->blastCache->getEmersions().size();
        ticks(submarine, 1);
        EXPECT_EQ(submarine->getSubState(), SUBMARINE_SURFACED);
        EXPECT_FLOAT_EQ(submarine->getDepth(), 1.0f);
        EXPECT_EQ(scene->blastCache->getEmersions().size(), foam + 1);
        EXPECT_FLOAT_EQ(submarine->getHealth(), god ? 800.0f : 0.0f) << god;
        EXPECT_FLOAT_EQ(submarine->getSurfaceCooldown(), 3.0f);
        // Both ships leave, or the next round's submarine would come up under two hulls.
        submarine->setEnabled(false);
        above->setEnabled(false);
    }
}

TEST_F(ShipTest, ASubmarineOutOfAirSurfacesAndDivesAgainOnceRested) {
    Ship* submarine = make(1006);
    ASSERT_FLOAT_EQ(submarine->getDiveTime(), 120.0f);
    submarine->setSubmarineState(SUBMARINE_DEEP);
    EXPECT_FLOAT_EQ(submarine->getTargetDepth(), 50.0f);
    int tick = 0;
    // The tick limit ends the loop if the air does not run out. About 1200 ticks are expected, and
    // the count goes on into the second loop, which is why its limit is higher.
    while (submarine->getTargetDepth() > 0.0f && tick < 2000) {
        ticks(submarine, 1);
        ++tick;
    }
    EXPECT_NEAR(tick / 10.0f, 120.0f, 0.5f) << "the air lasts its dive time";
    EXPECT_FLOAT_EQ(submarine->getOxygen(), 0.0f);
    submarine->setSubmarineState(SUBMARINE_DEEP);
    EXPECT_FLOAT_EQ(submarine->getTargetDepth(), 0.0f) << "no air, no dive";
    while (submarine->getSubState() != SUBMARINE_SURFACED && tick < 3000) {
        ticks(submarine, 1);
        ++tick;
    }
    EXPECT_FALSE(submarine->isCanSubmarineDive());
    // Diving again needs both the 3 s rest and 10 % of the air, here 12 s. After 4 s only the
    // first is met; 9 s more satisfy both.
    ticks(submarine, 40);
    EXPECT_LE(submarine->getSurfaceCooldown(), 0.0f) << "rested 3 s at the surface";
    EXPECT_FALSE(submarine->isCanSubmarineDive()) << "but with less than 10 % of the air";
    ticks(submarine, 90);
    EXPECT_TRUE(submarine->isCanSubmarineDive()) << "12 s of air back";
    submarine->setSubmarineState(SUBMARINE_PERISCOPE);
    EXPECT_FLOAT_EQ(submarine->getTargetDepth(), 12.0f);

    Ship* rested = make(1006);
    rested->setSubmarineState(SUBMARINE_PERISCOPE);
    // Only a short dive, so there is plenty of air left and the cooldown alone decides: refused
    // after 2.5 s at the surface, allowed after 3.5 s.
    ticks(rested, 20);
    rested->setSubmarineState(SUBMARINE_SURFACED);
    while (rested->getSubState() != SUBMARINE_SURFACED) {
        ticks(rested, 1);
    }
    ticks(rested, 25);
    EXPECT_FALSE(rested->isCanSubmarineDive()) << "within 3 s of surfacing";
    ticks(rested, 10);
    EXPECT_TRUE(rested->isCanSubmarineDive());
}

TEST_F(ShipTest, ThePlayersEngineOrdersReachTheHudAndNoFuelMeansNoPower) {
    ASSERT_NE(makeScene(), nullptr);
    Ship* ship = make(1001);
    ship->setPower(150);
    EXPECT_EQ(ship->getPower(), 150);
    EXPECT_GT(ship->getEngineSoundStart(), 0.0f) << "the engine started";
    // Orders are limited to the range -50 to 200 instead of being refused.
    ship->setPower(500);
    EXPECT_EQ(ship->getPower(), 200);
    ship->setPower(-500);
    EXPECT_EQ(ship->getPower(), -50);
    ship->setPower(0);
    EXPECT_FLOAT_EQ(ship->getEngineSoundStart(), 0.0f) << "stopped";

    Ship::InitData dry;
    dry.fuel = 0;
    Ship* empty = make(1001, dry);
    empty->setPower(100);
    EXPECT_EQ(empty->getPower(), 0);
}

TEST_F(ShipTest, AnUnseenEnemyIsShownForTheFirstSecondsThenFadesOut) {
    // The third argument is 1 here, where the other tests' helper passes 0; it puts this ship on
    // the opposing side.
    Ship* enemy = scene->shipCache->createShip(1001, 0, 1, std::string(), std::string(), Ship::InitData());
    enemy->setWorldPosition(Vec2(300, 0));
    scene->runTime = 5.0f;
    enemy->lateUpdate(0.5f);
    EXPECT_TRUE(enemy->isVisible()) << "every ship is shown for the first 12 s";
    EXPECT_FLOAT_EQ(enemy->getFade(), 1.0f);
    // The limit is exclusive: at exactly 12 s the grace period is over and an unseen ship is
    // hidden.
    scene->runTime = 12.0f;
    enemy->lateUpdate(1.0f);
    EXPECT_FALSE(enemy->isVisible());
    EXPECT_FALSE(enemy->isSonarVisible());
    EXPECT_FALSE(enemy->isRadarVisible());
    EXPECT_FLOAT_EQ(enemy->getFade(), 0.5f) << "out in 2 s";
    EXPECT_EQ(enemy->getRadarPosition(), Vec2(300, 0)) << "worked out here, so the marker follows";
    // At half a unit a second, 5 s would take the fade from 0.5 to -2, so it has to stop at 0.
    enemy->lateUpdate(5.0f);
    EXPECT_FLOAT_EQ(enemy->getFade(), 0.0f);
}

TEST_F(ShipTest, AShipWithinALengthOfItsMoveTargetDropsItAndItsPull) {
    Ship* ship = make(1001);
    ship->createBehavior({Vec2(0, 500), Vec2(0, 900)});
    ASSERT_NE(ship->getBehavior(), nullptr);
    EXPECT_EQ(ship->getBehavior()->getPathPoints().size(), 2u);
    ship->getBehavior()->setMoveVector(Vec2(0, 5));
    ship->setTargetMove(Vec2(0, 150));
    ship->setPower(100);
    // Five ticks from rest barely move the ship, so the target at 150 is still farther off than
    // its length of 100.
    ticks(ship, 5);
    ship->updateEvasion(0.1f);
    EXPECT_TRUE(ship->hasTargetMove()) << "150 away, more than a length";
    ship->setTargetMove(Vec2(0, 90));
    ship->updateEvasion(0.1f);
    EXPECT_FALSE(ship->hasTargetMove());
    // The behaviour's pull is cleared together with the target; otherwise it would go on drawing
    // the ship to a point it has already reached.
    EXPECT_EQ(ship->getBehavior()->getMoveVector(), Vec2());

    Ship* garrison = make(1008);
    garrison->createBehavior();
    EXPECT_EQ(garrison->getBehavior(), nullptr) << "a garrison never acts";
}

TEST_F(ShipTest, ARepairableShipMendsItselfAndABurningOneLosesHitPoints) {
    // Repair speed 10 a second from a pool of 700; burning costs 0.25 % of 1000 a second.
    struct Case {
        float health;
        bool god;
        float after;
        float pool;
    };
    // One tick mends 10 x 0.1 = 1 and takes the same from the pool. Mending works above 25 % and
    // below 80 % of the hit points, so 260 and 790 gain and 800 does not. At 250 the ship burns
    // instead, losing 2.5 x 0.1 = 0.25 with the pool untouched, unless god mode stops the loss.
    for (const Case& c : {Case{500, false, 501, 699}, Case{790, false, 791, 699}, Case{800, false, 800, 700},
                          Case{260, false, 261, 699}, Case{250, false, 249.75f, 700}, Case{250, true, 250, 700}}) {
        Ship* ship = make(1001);
        ship->setHealth(c.health);
        ship->setGodMode(c.god);
        ticks(ship, 1);
        EXPECT_NEAR(ship->getHealth(), c.after, 1e-3f) << c.health << (c.god ? " in god mode" : "");
        EXPECT_NEAR(ship->getRepairPool(), c.pool, 1e-3f) << c.health;
        ship->setEnabled(false);
    }
    Ship* submarine = make(1006);
    submarine->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    // 600 ticks are one minute, half of the 120 s of air, so the submarine stays deep throughout.
    // It loses 40 of its 800 hit points and stays above 80 %, where no repair would hide the loss.
    ticks(submarine, 600);
    EXPECT_NEAR(submarine->getHealth(), 800.0f * 0.95f, 0.05f) << "5 % a minute at the deep depth";
}

} // namespace
