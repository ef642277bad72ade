/*
 * Checks how timed buffs change a value of a ship and put it back. createBuff registers a buff
 * without effect; the next fixedUpdate starts it, saving the old value and writing the scaled one,
 * and its end or removal writes the saved value back. A health buff drains step by step instead.
 * The ship drives its buffs from its own tick, so the tests advance time by calling fixedUpdate in
 * steps of 0.1 s.
 */
#include "battle/world/ShipBuff.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

namespace {

// The fixture's buffs: 13 "MaxSpeed" 150 % and 14, 15 "ViewRange" 150 % and 200 %,
// 30 s each; 16 "ViewRange" of no duration; 17 "GunReload" 80 %; 18 "Health" 10 %
// over 20 s; 19 of the kind "Repair", which has no buff; 25 "OverheatTime" 150 %.
class ShipBuffTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ship = scene->shipCache->createShip(1001, 0, 0, std::string(), std::string(), Ship::InitData());
        ASSERT_NE(ship, nullptr);
    }

    // Whole seconds of ticks.
    void run(float seconds) {
        // Rounds to the nearest tick; cutting off could lose one where the float product lands
        // just under a whole number.
        const int count = static_cast<int>(seconds * 10.0f + 0.5f);
        for (int i = 0; i < count; ++i) {
            ship->fixedUpdate(0.1f);
        }
    }

    Ship* ship = nullptr;
};

TEST_F(ShipBuffTest, EachKindAppliesAtTheNextTickAndIsUndoneAtItsEnd) {
    struct Case {
        int id;
        const char* param;
        float (*read)(const Ship*);
        float before;
        float during;
    };
    const Case cases[] = {
        {13, "MaxSpeed", [](const Ship* s) { return s->getMaxSpeed(); }, 30, 45},
        {14, "ViewRange", [](const Ship* s) { return s->getViewDistance(); }, 1000, 1500},
        {17, "GunReload", [](const Ship* s) { return s->getAbility(ABILITY_GUN_RELOAD); }, 0.5f, 0.4f},
        {25, "OverheatTime", [](const Ship* s) { return static_cast<float>(s->getMaxOverTicks()); }, 60, 90},
    };
    // Gives the reload ability a known base, so that 80 % of 0.5 is 0.4.
    ship->setAbility(ABILITY_GUN_RELOAD, 0.5f);
    for (const Case& c : cases) {
        ShipBuff* buff = ship->createBuff(c.id);
        ASSERT_NE(buff, nullptr) << c.param;
        EXPECT_EQ(buff->getParam(), c.param);
        EXPECT_EQ(ship->getBuff(c.param), buff);
        EXPECT_FALSE(buff->isStarted()) << "it starts at the next tick";
        EXPECT_FLOAT_EQ(c.read(ship), c.before) << c.param;
        run(0.1f);
        EXPECT_TRUE(buff->isStarted());
        EXPECT_FLOAT_EQ(c.read(ship), c.during) << c.param;
        // Ends at 29.9 s. The next run goes to 30.2 s, and the gap leaves room for the rounding of
        // 300 added float steps.
        run(29.8f);
        EXPECT_FLOAT_EQ(c.read(ship), c.during) << c.param << " still running";
        run(0.3f);
        EXPECT_FLOAT_EQ(c.read(ship), c.before) << c.param << " restored";
        EXPECT_EQ(ship->getBuff(c.param), nullptr);
    }
    EXPECT_TRUE(ship->getBuffs().empty());
}

TEST_F(ShipBuffTest, TheRestoredValueOverwritesOneSetWhileTheBuffRan) {
    ship->setMaxSpeed(20);
    ship->createBuff(13);
    run(0.1f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 30.0f) << "150 % of 20";
    // The buff saved 20 when it started and writes that back at its end, so this 25 is lost.
    ship->setMaxSpeed(25);
    run(30.0f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 20.0f);
}

TEST_F(ShipBuffTest, TheSameBuffAgainRunsLongerAndAnotherOfItsKindReplacesIt) {
    ShipBuff* first = ship->createBuff(13);
    run(10.0f);
    // The running buff is returned again with 30 s added, not a second one that would scale the
    // speed twice.
    EXPECT_EQ(ship->createBuff(13), first);
    EXPECT_FLOAT_EQ(first->getDuration(), 60.0f);
    EXPECT_EQ(ship->getBuffs().size(), 1u);
    run(49.8f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 45.0f) << "60 s in all";
    run(0.4f);
    EXPECT_FLOAT_EQ(ship->getMaxSpeed(), 30.0f);
    EXPECT_TRUE(ship->getBuffs().empty());

    ship->createBuff(14);
    run(1.0f);
    ASSERT_FLOAT_EQ(ship->getViewDistance(), 1500.0f);
    // The replaced buff must restore 1000 before the new one saves its base; otherwise the result
    // would be 200 % of 1500 = 3000, and 1500 would stay behind afterwards.
    ShipBuff* second = ship->createBuff(15);
    EXPECT_FLOAT_EQ(ship->getViewDistance(), 1000.0f) << "the first is undone at once";
    ASSERT_EQ(ship->getBuffs().size(), 1u);
    EXPECT_EQ(ship->getBuffs().front(), second);
    run(0.1f);
    EXPECT_FLOAT_EQ(ship->getViewDistance(), 2000.0f);
    ship->deleteBuff(15);
    EXPECT_FLOAT_EQ(ship->getViewDistance(), 1000.0f) << "the server's delete undoes it";
    EXPECT_TRUE(ship->getBuffs().empty());
}

TEST_F(ShipBuffTest, ABuffWithoutDurationNeverStarts) {
    ShipBuff* buff = ship->createBuff(16);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(ship->getBuffs().size(), 1u);
    run(0.1f);
    EXPECT_TRUE(ship->getBuffs().empty()) << "gone at the next tick";
    EXPECT_FLOAT_EQ(ship->getViewDistance(), 1000.0f);
}

TEST_F(ShipBuffTest, AHealthBuffDrainsOnlyAClientSimulatedShip) {
    ship->createBuff(18);
    run(0.1f);
    EXPECT_FLOAT_EQ(ship->getHealth(), 1000.0f) << "the drain starts with the next tick";
    // 10 % of 1000 over 20 s is 100 / 20 = 5 a second, so two seconds take 10.
    run(2.0f);
    EXPECT_NEAR(ship->getHealth(), 1000.0f - 2.0f * 5.0f, 1e-2f) << "0.5 % of 1000 a second";

    Ship* online = scene->shipCache->createShip(1001, 0, 1, std::string(), std::string(), Ship::InitData());
    // A ship with a state from the server is not simulated here, so the buff runs for display and
    // leaves the health alone.
    online->applyInitialState(shipState(1001, 7, 0));
    ASSERT_FALSE(online->isClientSimulated());
    const float health = online->getHealth();
    ShipBuff* buff = online->createBuff(18);
    for (int i = 0; i < 30; ++i) {
        online->fixedUpdate(0.1f);
    }
    EXPECT_TRUE(buff->isStarted()) << "kept for the HUD";
    EXPECT_FLOAT_EQ(online->getHealth(), health);
}

TEST_F(ShipBuffTest, OverheatTimeRoundsToTheNearestTick) {
    // 25 * 1.5 = 37.5; cutting off the fraction would give 37.
    ship->setMaxOverTicks(25);
    ship->createBuff(25);
    run(0.1f);
    EXPECT_EQ(ship->getMaxOverTicks(), 38) << "37.5 rounds up";
}

TEST_F(ShipBuffTest, UnknownBuffsAndKindsAreLoggedAndMakeNothing) {
    // Must exist before the calls, to catch the lines they log.
    LogCapture log;
    EXPECT_EQ(ship->createBuff(999), nullptr);
    EXPECT_TRUE(log.contains("createBuff() -> buff with ID[999] not found"));
    EXPECT_EQ(ship->createBuff(19), nullptr);
    EXPECT_TRUE(log.contains("ShipBuff::create() -> cannot create buff (fieldParam[Repair])"));
    EXPECT_TRUE(ship->getBuffs().empty());
}

} // namespace
