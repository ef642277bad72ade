/*
 * Drives GamePlayer's harbour step and checks what passing seconds do to buildings, defence
 * weapons, ships and crews. A test writes a state into the captain's maps, moves the clock with
 * stepAfter or movingNow, and reads timers, production and queued events back from the same maps.
 * Buildings count up in ElapsedTime, while the others count down in TimeLeft. The step measures
 * from stored time stamps, so what one step leaves behind is the starting point of the next.
 */
#include "player/GamePlayer.h"

#include "PlayerFixture.h"
#include "engine/Clock.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "screens/start/MenuResult.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Fixture rows (times in seconds): the command centre's level 1 upgrade takes 600; the
// range building's level 1 stores 50 points and makes 10 an hour; oil and steel
// production have a 300 s upgrade at level 1 and are patched per test.
class GamePlayerHarbourTest : public PlayerFixture {
protected:
    // The captain is created after the moving clock is switched on, so the stamps the tests
    // compare start at kPlayerTestNow.
    void SetUp() override {
        PlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        useMovingClock();
        giveCaptains({0});
        // While a result screen exists no banner takes an event off the queue, so the
        // events a step raises stay there to be checked.
        _result = std::make_unique<MenuResult>();
    }

    // The result screen goes first, while the game logic still exists, and the base fixture last.
    void TearDown() override {
        _result.reset();
        GameLogic::destroyInstance();
        PlayerFixture::TearDown();
    }

    // Building types start at one and the list at zero: type 6, steel production, is entry 5. The
    // reference leads into the live map, so a test can hold it across steps and see each change.
    static VariantMap& building(EBuildingType type) {
        return captain()["Buildings"].asValueVector()[type - 1].asValueMap();
    }

    // Follows the same rule as building(): weapon type 1 is entry 0 of the defenders' weapon list.
    static VariantMap& weapon(int type) {
        return captain()["Defenders"].asValueMap()["Weapons"].asValueVector()[type - 1].asValueMap();
    }

    // Takes the last entry of slot 0 as the new ship, so it relies on createShip appending. Built
    // and TimeLeft are then written directly, which lets a test set up states such as an unbuilt
    // ship with no time left.
    static VariantMap& addShip(int shipID, bool built, int timeLeft) {
        player()->createShip(0, shipID, 1, "", timeLeft);
        VariantMap& ship = player()->getShips(0)->back().asValueMap();
        ship["Built"] = built;
        ship["TimeLeft"] = timeLeft;
        return ship;
    }

    static int intOf(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

    std::unique_ptr<MenuResult> _result;
};

TEST_F(GamePlayerHarbourTest, ASecondCallWithinTheSameSecondOnlyStampsTheCaptain) {
    VariantMap& centre = building(BUILDING_COMMAND_CENTER);
    centre["Level"] = 2;
    centre["Built"] = false;
    weapon(1)["Built"] = false;
    weapon(1)["TimeLeft"] = 100;
    addShip(11, false, 100);

    stepAfter(5);
    EXPECT_EQ(intOf(centre, "ElapsedTime"), 5);
    EXPECT_EQ(intOf(weapon(1), "TimeLeft"), 95);
    EXPECT_EQ(intOf(*player()->getPlayerShip(11), "TimeLeft"), 95);
    // This is a copy, not a reference, so it can be compared with the captain after the next step.
    // With zero seconds passed the whole map must be equal, including the stamp that already
    // stands at 5.
    const VariantMap before = captain();
    stepAfter(0);
    EXPECT_EQ(captain(), before);
    EXPECT_EQ(intOf(captain(), "Time"), kPlayerTestNow + 5);
}

TEST_F(GamePlayerHarbourTest, WithoutActiveCaptainOrWithTheClockSetBackNothingAdvances) {
    VariantMap& centre = building(BUILDING_COMMAND_CENTER);
    centre["Level"] = 2;
    centre["Built"] = false;
    player()->setActiveCaptain(-1);
    stepAfter(30);
    // Without an active captain even the stamp stays put, so the 30 seconds are neither counted
    // nor marked as used.
    EXPECT_EQ(intOf(captain(), "Time"), kPlayerTestNow);
    EXPECT_EQ(intOf(centre, "ElapsedTime"), 0);

    player()->setActiveCaptain(0);
    // The clock stood at +30 and now goes to -30, which is before the stamp. The stamp follows it
    // back, but no negative time reaches the building.
    stepAfter(-60);
    EXPECT_EQ(intOf(captain(), "Time"), kPlayerTestNow - 30);
    EXPECT_EQ(intOf(centre, "ElapsedTime"), 0);
    // Counting resumes from the new stamp.
    stepAfter(4);
    EXPECT_EQ(intOf(centre, "ElapsedTime"), 4);
}

TEST_F(GamePlayerHarbourTest, AnUpgradeFinishingWithinAGapHandsTheRestToProductionAtTheOldLevel) {
    patchDatabase("UPDATE BUILDING SET Produce = 3600, Store = 5000 WHERE Type = 6 AND Level = 1;");
    VariantMap& steel = building(BUILDING_STEEL_PRODUCTION);
    steel["Level"] = 2;
    steel["Built"] = false;
    steel["ElapsedTime"] = 290; // 10 s of the 300 s upgrade left

    // Of the 25 seconds, 10 finish the upgrade and 15 are left for production. At 3600 an hour
    // that is one a second, so 15 are produced. The patched row is that of level 1, the level in
    // force before the upgrade.
    stepAfter(25);
    EXPECT_TRUE(Helper::getMapBool(steel, "Built"));
    EXPECT_EQ(intOf(steel, "ElapsedTime"), 15);
    EXPECT_EQ(intOf(steel, "RealProduced"), 15);
    ASSERT_EQ(events().size(), 1u);
    const VariantMap& event = events()[0].asValueMap();
    EXPECT_EQ(intOf(event, "type"), 5);
    EXPECT_EQ(intOf(event, "buildingType"), BUILDING_STEEL_PRODUCTION);
    EXPECT_EQ(intOf(event, "level"), 2);

    // Still short of its time, an upgrade only counts.
    VariantMap& centre = building(BUILDING_COMMAND_CENTER);
    centre["Level"] = 2;
    centre["Built"] = false;
    centre["ElapsedTime"] = 500;
    // 500 and 99 make 599, one second short of the 600 the upgrade takes. The event count stays at
    // the one raised by the steel building.
    stepAfter(99);
    EXPECT_FALSE(Helper::getMapBool(centre, "Built"));
    EXPECT_EQ(intOf(centre, "ElapsedTime"), 599);
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(GamePlayerHarbourTest, SteelAndOilProduceByTheHourRateAndItsBoostsWithinTheStore) {
    patchDatabase("UPDATE BUILDING SET Produce = 3600, Store = 5000 WHERE Type IN (4, 6) AND Level = 1;");
    struct Case {
        EBuildingType type;
        bool premium;
        bool oilBoost;
        // The amount in store when counting began. RealProduced is this plus the output of the
        // elapsed seconds, held to the store's limit.
        int produced;
        int seconds;
        int expected;
    };
    const Case cases[] = {
        {BUILDING_STEEL_PRODUCTION, false, false, 100, 10, 110},
        {BUILDING_STEEL_PRODUCTION, true, false, 100, 10, 120},
        // The booster doubles oil alone.
        {BUILDING_STEEL_PRODUCTION, false, true, 100, 10, 110},
        {BUILDING_OIL_PRODUCTION, false, false, 100, 10, 110},
        {BUILDING_OIL_PRODUCTION, false, true, 100, 10, 120},
        {BUILDING_OIL_PRODUCTION, true, true, 100, 10, 140},
        {BUILDING_STEEL_PRODUCTION, true, false, 100, 100000, 5000},
        // A snapshot above the store is brought back to it.
        {BUILDING_OIL_PRODUCTION, false, false, 6000, 1, 5000},
    };
    // The patched rate is one unit a second, so 10 seconds turn 100 into 110. Premium or the oil
    // booster doubles the gain to 20, and both together make it 40, giving 140.
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.premium ? " premium" : "") + (c.oilBoost ? " boost" : "") +
                     " after " + std::to_string(c.seconds) + " s");
        player()->setPremiumDaysLocal(c.premium ? 3 : 0);
        // The oil booster is bit 2 of the modifiers.
        player()->setModifierBits(c.oilBoost ? 1 << 2 : 0);
        VariantMap& producer = building(c.type);
        producer["Produced"] = c.produced;
        producer["ElapsedTime"] = 0;
        stepAfter(c.seconds);
        EXPECT_EQ(intOf(producer, "RealProduced"), c.expected);
        // The time goes on counting even when the store is full: after 100000 seconds production
        // stands at 5000 but ElapsedTime has the full value.
        EXPECT_EQ(intOf(producer, "ElapsedTime"), c.seconds);
    }
}

TEST_F(GamePlayerHarbourTest, RangeProductionStopsAtTheRoomTheCaptainsPointsLeave) {
    // 50 points stored, 10 made an hour: 5000 and 1000 in hundredths.
    struct Case {
        // Points are whole numbers in hundredths, so 4900 of 5000 leaves room for 100. In 36
        // seconds the range makes 1000 * 36 / 3600 = 10.
        int rangePoints;
        int produced;
        int seconds;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 36, 10},       // 1000 / 3600 a second
        {4900, 0, 3600, 100}, // the room left, not the hour's 1000
        {4900, 300, 1, 100},  // a snapshot above the room drops to it
        {6000, 300, 1, 0},    // points beyond the store leave no room, never a negative amount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("points " + std::to_string(c.rangePoints) + " produced " + std::to_string(c.produced));
        captain()["RangePoints"] = c.rangePoints;
        VariantMap& range = building(BUILDING_RANGE);
        range["Produced"] = c.produced;
        range["ElapsedTime"] = 0;
        stepAfter(c.seconds);
        EXPECT_EQ(intOf(range, "RealProduced"), c.expected);
    }
}

TEST_F(GamePlayerHarbourTest, DefenceWeaponsCountDownAndFinishWithOneEvent) {
    VariantMap& gun = weapon(1);
    gun["Level"] = 2;
    gun["Built"] = false;
    gun["TimeLeft"] = 5;
    VariantMap& built = weapon(2);
    // Weapon 2 gets a time but stays built, to show that the step counts down by the Built flag
    // and not by TimeLeft alone.
    built["TimeLeft"] = 50;

    stepAfter(3);
    EXPECT_EQ(intOf(gun, "TimeLeft"), 2);
    EXPECT_FALSE(Helper::getMapBool(gun, "Built"));
    // Three seconds meet the two that are left. The timer stops at zero instead of going to -1,
    // and the weapon is finished in that same step.
    stepAfter(3);
    EXPECT_EQ(intOf(gun, "TimeLeft"), 0);
    EXPECT_TRUE(Helper::getMapBool(gun, "Built"));
    EXPECT_EQ(intOf(built, "TimeLeft"), 50);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(intOf(events()[0].asValueMap(), "type"), 6);
    EXPECT_EQ(intOf(events()[0].asValueMap(), "defWeaponType"), 1);
    EXPECT_EQ(intOf(events()[0].asValueMap(), "level"), 2);
}

// Each event used to save the whole account; the step now saves once, after it wrote
// everything, so the cache holds the finished weapons, the ship and all three events.
TEST_F(GamePlayerHarbourTest, AStepThatRaisesSeveralEventsSavesOnceWithAllOfThem) {
    for (int type = 1; type <= 2; ++type) {
        weapon(type)["Built"] = false;
        weapon(type)["TimeLeft"] = 2;
    }
    addShip(11, false, 2);
    // The setup may have saved already, so the test compares with the count at this point instead
    // of a fixed number.
    const int saves = player()->getSaveProfileCount();
    stepAfter(3);
    EXPECT_EQ(events().size(), 3u);
    EXPECT_EQ(player()->getSaveProfileCount(), saves + 1);

    // Drops the player in memory, so that the next player() call has to read the cache. The checks
    // below then see what was saved and not what the step left in memory.
    GamePlayer::destroyInstance();
    const VariantMap& cached = *player()->getCaptain(0);
    EXPECT_EQ(Helper::getMapVector(cached, "GameEvents").size(), 3u);
    EXPECT_TRUE(Helper::getMapBool(player()->getShips(0)->back().asValueMap(), "Built"));
    EXPECT_TRUE(Helper::getMapBool(
        Helper::getMapVector(Helper::getMapMap(cached, "Defenders"), "Weapons")[1].asValueMap(), "Built"));
}

TEST_F(GamePlayerHarbourTest, ShipConstructionCountsOnlyAPositiveTimeLeftFromTheShipsOwnStamp) {
    // Three unbuilt ships differ in one value each: 11 has time left and a stamp, 12 has no time
    // left, and 13 has time left but a stamp of zero.
    addShip(11, false, 10);
    addShip(12, false, 0);
    addShip(13, false, 10)["Time"] = 0;

    // The 25 seconds are more than the 10 that ship 11 needs, so it is finished. Ship 12 stays
    // unbuilt, because zero time left does not count as a construction running out.
    stepAfter(25);
    const VariantMap& building = *player()->getPlayerShip(11);
    const VariantMap& stuck = *player()->getPlayerShip(12);
    const VariantMap& unstamped = *player()->getPlayerShip(13);
    EXPECT_TRUE(Helper::getMapBool(building, "Built"));
    EXPECT_EQ(intOf(building, "TimeLeft"), 0);
    EXPECT_FALSE(Helper::getMapBool(stuck, "Built"));
    // Stamped now, counted from the next step.
    EXPECT_EQ(intOf(unstamped, "Time"), kPlayerTestNow + 25);
    EXPECT_EQ(intOf(unstamped, "TimeLeft"), 10);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(intOf(events()[0].asValueMap(), "type"), 2);
    EXPECT_EQ(intOf(events()[0].asValueMap(), "shipType"), 1);

    // The stamp set in the previous step is now the start, so 4 seconds bring ship 13 from 10 to
    // 6.
    stepAfter(4);
    EXPECT_EQ(intOf(unstamped, "TimeLeft"), 6);
}

TEST_F(GamePlayerHarbourTest, ABuiltShipCountsDownItsRepairServiceLinesAndCrew) {
    VariantMap& ship = addShip(11, true, 0);
    ship["RepairTime"] = 30;
    ship["TimeToServiceUnlock"] = 5;
    const std::string line = GamePlayer::getEquipmentLinePrefix(2);
    // Level 2 with _Current at 1 and _Built false describes an upgrade under way; when it
    // finishes, _Current catches up with the level.
    ship[line] = 2;
    ship[line + "_Built"] = false;
    ship[line + "_TimeLeft"] = 8;
    ship[line + "_Current"] = 1;
    ship["Sailors"] = VariantVector{Variant(VariantMap{{"Team", Variant(0)},
                                                       {"Training", Variant(true)},
                                                       {"TimeLeft", Variant(100)},
                                                       {"MasterTimeLeft", Variant(40)}})};
    // The reference is taken before the step and read after it, so the step has to update the
    // sailor in place and not replace the list.
    const VariantMap& sailor = ship["Sailors"].asValueVector()[0].asValueMap();

    stepAfter(10);
    EXPECT_EQ(intOf(ship, "RepairTime"), 20);
    // Five seconds of service lock against ten that passed end at zero, never below. The equipment
    // line with 8 seconds behaves the same way and is finished as well.
    EXPECT_EQ(intOf(ship, "TimeToServiceUnlock"), 0);
    EXPECT_TRUE(Helper::getMapBool(ship, line + "_Built"));
    EXPECT_EQ(intOf(ship, (line + "_TimeLeft").c_str()), 0);
    EXPECT_EQ(intOf(ship, (line + "_Current").c_str()), 2);
    EXPECT_EQ(intOf(sailor, "TimeLeft"), 90);
    EXPECT_EQ(intOf(sailor, "MasterTimeLeft"), 30);
    // Lines without an upgrade under way are left as they are.
    const std::string idle = GamePlayer::getEquipmentLinePrefix(0);
    // The default of true covers a ship without this key, so the check fails only if the key is
    // there and false.
    EXPECT_TRUE(Helper::getMapBool(ship, idle + "_Built", true));
}

TEST_F(GamePlayerHarbourTest, ATrainingThatRanOutAsksTheServerEveryStepUntilItsReplyEndsIt) {
    VariantMap& ship = addShip(11, true, 0);
    ship["Sailors"] = VariantVector{Variant(VariantMap{
        {"Team", Variant(3)}, {"Training", Variant(true)}, {"TimeLeft", Variant(2)}, {"MasterTimeLeft", Variant(0)}})};
    // Tells whether a finishSailorUpgrade response is waiting, then ends the server and marks the
    // new instance as logged in. Each call thus covers only the steps since the one before it.
    const auto asked = [] {
        const bool waiting = !GameServer::getInstance()->getResponses("finishSailorUpgrade").empty();
        GameServer::end();
        GameServer::getInstance()->_loggedIn = true;
        return waiting;
    };
    // The result is ignored on purpose: this call only gives the first step an empty, logged-in
    // server.
    asked();
    stepAfter(1);
    EXPECT_FALSE(asked());
    // The two seconds of training run out in this step, so the first request goes out now. The
    // next step asks again, since Training stays set until the reply is handled.
    stepAfter(1);
    EXPECT_TRUE(asked());
    stepAfter(1);
    EXPECT_TRUE(asked());
    player()->handleFinishSailorUpgrade(VariantMap{{"slot", 0}, {"shipID", 11}, {"sailorType", 3}, {"gold", 0}});
    stepAfter(1);
    EXPECT_FALSE(asked());
}

TEST_F(GamePlayerHarbourTest, ANewLevelSettlesTheOldLevelsTimeFirst) {
    patchDatabase("UPDATE BUILDING SET Produce = 3600, Store = 5000 WHERE Type = 6 AND Level = 1;");
    VariantMap& steel = building(BUILDING_STEEL_PRODUCTION);
    // Moves the clock without a step, so these 30 seconds are still open when the level changes.
    // setBuildingLevel has to book them itself before it resets ElapsedTime, or they would be
    // lost.
    movingNow() += 30;
    player()->setBuildingLevel(BUILDING_STEEL_PRODUCTION, 2);
    EXPECT_EQ(intOf(steel, "Produced"), 30);
    EXPECT_EQ(intOf(steel, "RealProduced"), 30);
    EXPECT_EQ(intOf(steel, "ElapsedTime"), 0);
    EXPECT_EQ(intOf(steel, "Level"), 2);
    EXPECT_FALSE(Helper::getMapBool(steel, "Built"));

    // Fixture defence rows: type 1 level 2 takes 240 s.
    movingNow() += 5;
    player()->setDefenceWeaponLevel(static_cast<EDefenceWeaponType>(1), 2);
    EXPECT_EQ(intOf(weapon(1), "Level"), 2);
    EXPECT_EQ(intOf(weapon(1), "TimeLeft"), 240);
    EXPECT_FALSE(Helper::getMapBool(weapon(1), "Built"));
    // Setting a weapon's level settles the buildings as well: the steel upgrade has received the 5
    // seconds that passed.
    EXPECT_EQ(intOf(steel, "ElapsedTime"), 5);
    // Level 0 has no upgrade to wait for, so the time left is zero.
    player()->setDefenceWeaponLevel(static_cast<EDefenceWeaponType>(2), 0);
    EXPECT_EQ(intOf(weapon(2), "TimeLeft"), 0);
}

} // namespace
