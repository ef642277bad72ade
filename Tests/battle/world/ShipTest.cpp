#include "battle/world/Ship.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;

class ShipTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
    }

    Ship* make(int serial, const Ship::InitData& data = Ship::InitData()) {
        return scene->shipCache->createShip(serial, 0, 0, std::string(), std::string(), data);
    }

    // The destroyer with its hull item, whose shield lowers the speeds to 90 %.
    static Ship::InitData withHullItem(int condition) {
        Ship::InitData data;
        data.condition = condition;
        data.upgrades = {1, 0, 0, 0, 0, 0};
        return data;
    }
};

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
        EXPECT_EQ(ship->getMaxOverTicks(), static_cast<int>(6.0f * 10.0f * c.k)) << c.condition;
        EXPECT_FLOAT_EQ(ship->getViewDistance(), 1000.0f * c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getRadarRange(), 2000.0f * c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getSonarRange(), 500.0f * c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_REPAIR_SPEED), 10.0f * c.k) << c.condition;
        EXPECT_EQ(ship->getBulge(), c.bulge) << c.condition;
        EXPECT_FLOAT_EQ(ship->getTotalHealth(), 1000.0f) << c.condition;
        EXPECT_FLOAT_EQ(ship->getHealth(), 1000.0f * c.k) << c.condition;
        EXPECT_FLOAT_EQ(ship->getRepairPool(), 0.7f * 1000.0f * c.k) << c.condition;
    }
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
    EXPECT_EQ(ship->getServerID(), -1);

    Ship* armoured = make(1001, withHullItem(100));
    EXPECT_EQ(armoured->getBeltArmour()[0], 10) << "b5";
    EXPECT_EQ(armoured->getBeltArmour()[15], 25) << "b20";
    EXPECT_EQ(armoured->getDeckArmour()[0], 5);
    EXPECT_EQ(armoured->getDeckArmour()[15], 15);

    Ship::InitData named;
    named.smokes = 3;
    named.repairs = 2;
    Ship* mine = scene->shipCache->createShip(1001, 7, 1, "Swift", "Ada", named);
    EXPECT_EQ(mine->getName(), "Swift");
    EXPECT_EQ(mine->getPlayerName(), "Ada");
    EXPECT_EQ(mine->getAccountShipID(), 7);
    EXPECT_EQ(mine->getItemsControl()->getSmokes(), 3);
    EXPECT_EQ(mine->getItemsControl()->getRepairs(), 2);
}

TEST_F(ShipTest, FuelBelowFivePercentLeavesTheShipWithoutFuel) {
    for (int fuel : {0, 4, 5, 100}) {
        Ship::InitData data;
        data.fuel = fuel;
        EXPECT_EQ(make(1001, data)->hasFuel(), fuel >= 5) << fuel;
    }
}

TEST_F(ShipTest, AnOnlineStartStateSetsTheShipAndANegativeIDKeepsItLocal) {
    VariantMap state = BattleFixture::shipState(1001, -3, 0);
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
    EXPECT_EQ(ship->getSyncState().angle, -90000);
    EXPECT_FLOAT_EQ(ship->getTotalHealth(), 1000.0f);
    EXPECT_FLOAT_EQ(ship->getHealth(), 800.0f) << "the start health takes the state's condition";
    EXPECT_FALSE(ship->hasFuel());
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 30.0f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeedDefault(), 30.0f) << "kept without \"maxSpeedDefault\"";
    EXPECT_FLOAT_EQ(ship->getViewDistance(), 1000.0f);
    EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_ACCURACY), 1.5f);
    EXPECT_FLOAT_EQ(ship->getAbility(ABILITY_GUN_RELOAD), 0.0f) << "absent abilities are 0";
    EXPECT_EQ(ship->getClanShortName(), "KV");
    EXPECT_EQ(ship->getPlayerID(), 0);

    state["ID"] = Variant(0);
    state["maxSpeedDefault"] = Variant(4000);
    ship->applyInitialState(state);
    EXPECT_FALSE(ship->isClientSimulated()) << "id 0 is the server's";
    EXPECT_FLOAT_EQ(ship->getMaxSpeedDefault(), 40.0f);
}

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
    LogCapture log;
    EXPECT_EQ(Ship::classFromAbbr("LGA"), SHIP_CLASS_MAX);
    EXPECT_TRUE(log.contains("shipClassFromAbbr() -> invalid abbr: LGA"));

    for (int value = 0; value <= SHIP_CLASS_MAX; ++value) {
        const auto shipClass = static_cast<EShipClass>(value);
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
    for (const Case& c : {Case{Vec2(23, 53), 5, true}, Case{Vec2(23, 53), 4, false}, Case{Vec2(-23, -53), 5, true},
                          Case{Vec2(10, 54), 4, true}, Case{Vec2(24.5f, 0), 4, false}, Case{Vec2(0, 0), 1, true}}) {
        EXPECT_EQ(ship->isIntersectCircle(c.centre, c.radius, 1, 1), c.hit) << c.centre.x << "," << c.centre.y;
    }
    EXPECT_TRUE(ship->isIntersectCircle(Vec2(43, 0), 4, 2, 1)) << "the beam scaled twice";
    ship->setAngle(90);
    EXPECT_TRUE(ship->isIntersectCircle(Vec2(53, 23), 5, 1, 1)) << "the hull turns with the heading";
    EXPECT_FALSE(ship->isIntersectCircle(Vec2(23, 53), 5, 1, 1));
}

TEST_F(ShipTest, SegmentsHitTheTurnedHullBoxAtItsFaces) {
    Ship* ship = make(1001);
    ship->setWorldPosition(Vec2(500, 0));
    ship->setAngle(90);
    Vec3 out(1, 1, 1);
    ASSERT_TRUE(ship->isIntersect(out, Vec3(0, 0, 1), Vec3(1000, 0, 1)));
    // The box test takes the faces in a fixed order, the stern's (y = min) before the
    // bow's, so a segment running bow to stern reports the stern face.
    EXPECT_NEAR(out.x, 550.0f, 1e-3f);
    EXPECT_NEAR(out.y, 0.0f, 1e-3f);
    EXPECT_NEAR(out.z, 1.0f, 1e-3f);
    EXPECT_FALSE(ship->isIntersect(out, Vec3(0, 30, 1), Vec3(1000, 30, 1))) << "beside the beam";
    EXPECT_EQ(out, Vec3());
    EXPECT_FALSE(ship->isIntersect(out, Vec3(0, 0, 11), Vec3(1000, 0, 11))) << "above the hull";
    EXPECT_TRUE(ship->isInsideBox2D(Vec2(540, 10)));
    EXPECT_FALSE(ship->isInsideBox2D(Vec2(500, 20))) << "the sides are not inside";
}

TEST_F(ShipTest, HeadingsWrapAndTheDirectionPointsAlongThem) {
    Ship* ship = make(1001);
    ship->setAngle(-30);
    EXPECT_FLOAT_EQ(ship->getAngle(), 330.0f);
    ship->setDesiredAngle(725);
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 5.0f);
    EXPECT_FLOAT_EQ(ship->getAngle(), 330.0f);
    const Vec2 left = Ship::getDirection(90);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
    ship->setTargetShipID(ship->getLocalID());
    EXPECT_EQ(ship->getTargetShip(), ship);
    ship->setTargetShipID(40);
    EXPECT_EQ(ship->getTargetShip(), nullptr);
}

} // namespace
