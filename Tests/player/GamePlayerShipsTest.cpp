/*
 * Checks how the player stores ships and answers questions about them, without any server traffic.
 * Ships are put into captain slots with createShip or giveBuiltShip, single keys are then changed
 * by hand, and the lookups, filters and name methods are asked for their view. Two kinds of lookup
 * run through the tests: those limited to the active captain and those that search all captains.
 * Some questions also write, since asking whether a ship is built can complete it.
 */
#include "player/GamePlayer.h"

#include "ShipVariantFixture.h"
#include "engine/Clock.h"
#include "foundation/Helper.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected "Time" stamp of a ship created during a test.
constexpr int64_t kNow = kPlayerTestNow;
// Fixture ships: 1 is a destroyer (class 0, two crew rows), 40 a battleship (class 3),
// 103 a carrier named "Carrier 103"; the fixture adds kDestroyerVariant (class 13).
constexpr int kDestroyer = 1;
constexpr int kBattleship = 40;
constexpr int kCarrier = 103;

class GamePlayerShipsTest : public ShipVariantFixture {
protected:
    // A finished ship of the active captain.
    static VariantMap& addBuiltShip(int slot, int shipID, int type) { return giveBuiltShip(slot, shipID, type); }

    // Puts a ship into a raid or defence position by writing its ID straight into the captain's
    // map, past any command or reply. "list" is "Marauders" or "Defenders". The captain and the
    // position must exist, because neither is checked.
    static void placeInPosition(int slot, const char* list, int position, int shipID) {
        VariantMap& captain = *player()->getCaptain(slot);
        captain[list].asValueMap()["Ships"].asValueVector()[position].asValueMap()["ID"] = shipID;
    }
};

// ---- A new ship.

TEST_F(GamePlayerShipsTest, ANewShipGetsItsDefaultsSixIdleLinesAndOneSailorPerCrewRow) {
    player()->createShip(0, 11, kDestroyer, "Swift", 120);
    ASSERT_EQ(player()->getPlayerShipsCount(), 1);
    const VariantMap& ship = *player()->getPlayerShip(11);
    EXPECT_EQ(Helper::getMapInt(ship, "Type"), kDestroyer);
    EXPECT_EQ(Helper::getMapString(ship, "Name"), "Swift");
    EXPECT_EQ(Helper::getMapInt(ship, "BuildTime"), 120);
    EXPECT_EQ(Helper::getMapInt(ship, "TimeLeft"), 120);
    // The fallback of true makes a missing key fail as well. The fallbacks of -1 further down do
    // the same for values expected to be 0.
    EXPECT_FALSE(Helper::getMapBool(ship, "Built", true));
    EXPECT_EQ(Helper::getMapInt(ship, "Time"), kNow);
    EXPECT_EQ(Helper::getMapInt(ship, "Smokes"), 10);
    EXPECT_EQ(Helper::getMapInt(ship, "Repairs"), 2);
    EXPECT_EQ(Helper::getMapInt(ship, "Fuel"), 100);
    EXPECT_EQ(Helper::getMapInt(ship, "Condition"), 100);
    EXPECT_EQ(Helper::getMapInt(ship, "RepairTime", -1), 0);
    EXPECT_EQ(Helper::getMapInt(ship, "TimeToServiceUnlock", -1), 0);
    // The key is absent rather than false, and readers take its absence as not renamed.
    EXPECT_EQ(ship.count("Renamed"), 0u);
    for (int line = 0; line < 6; ++line) {
        const std::string prefix = GamePlayer::getEquipmentLinePrefix(line);
        SCOPED_TRACE(prefix);
        // The letter follows the line number: 0 gives "UpgradeA" and 5 gives "UpgradeF".
        EXPECT_EQ(prefix, std::string("Upgrade") + static_cast<char>('A' + line));
        EXPECT_EQ(Helper::getMapInt(ship, prefix, -1), 0);
        EXPECT_EQ(Helper::getMapInt(ship, prefix + "_Current", -1), 0);
        EXPECT_EQ(Helper::getMapInt(ship, prefix + "_BuildTime", -1), 0);
        EXPECT_EQ(Helper::getMapInt(ship, prefix + "_TimeLeft", -1), 0);
        // An idle line counts as built at level 0, since nothing is under construction on it.
        EXPECT_TRUE(Helper::getMapBool(ship, prefix + "_Built"));
    }
    // Class 0 has teams 0 (XP 2/4/8 min, times 5/10/20 min) and 1 (3/6/9, 6/12/24), in seconds.
    const VariantVector& sailors = Helper::getMapVector(ship, "Sailors");
    ASSERT_EQ(sailors.size(), 2u);
    // Each row holds the team, three XP values and three times, with minutes turned into seconds.
    // For team 0, 2 minutes of XP become 120 and the longest time of 20 minutes becomes 1200.
    const int expected[2][7] = {{0, 120, 240, 480, 300, 600, 1200}, {1, 180, 360, 540, 360, 720, 1440}};
    for (size_t i = 0; i < sailors.size(); ++i) {
        SCOPED_TRACE("sailor " + std::to_string(i));
        const VariantMap& sailor = sailors[i].asValueMap();
        EXPECT_EQ(Helper::getMapInt(sailor, "Team"), expected[i][0]);
        const VariantVector& xp = Helper::getMapVector(sailor, "XPLevels");
        const VariantVector& times = Helper::getMapVector(sailor, "TimeLevels");
        ASSERT_EQ(xp.size(), 4u);
        ASSERT_EQ(times.size(), 4u);
        // The two lists are shifted against each other. XP fills entries 0 to 2 and ends with a
        // zero, while the times begin with a zero and fill entries 1 to 3.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(xp[k].asInt(), expected[i][1 + k]);
            EXPECT_EQ(times[k + 1].asInt(), expected[i][4 + k]);
        }
        EXPECT_EQ(xp[3].asInt(), 0);
        EXPECT_EQ(times[0].asInt(), 0);
        EXPECT_EQ(Helper::getMapInt(sailor, "Level", -1), 0);
        EXPECT_EQ(Helper::getMapInt(sailor, "BattleXP", -1), 0);
        EXPECT_FALSE(Helper::getMapBool(sailor, "Training", true));
        EXPECT_EQ(Helper::getMapInt(sailor, "TimeLeft", -1), 0);
        EXPECT_EQ(Helper::getMapInt(sailor, "MasterTimeLeft", -1), 0);
    }
}

TEST_F(GamePlayerShipsTest, ASlotWithoutCaptainDropsTheNewShipAndDeleteRemovesEveryCopy) {
    // Slot 4 has no captain, so there is no list to add to and the ship is not kept anywhere.
    player()->createShip(4, 11, kDestroyer, "", 60);
    EXPECT_EQ(player()->getShip(11), nullptr);
    EXPECT_EQ(player()->getAllShips().size(), 0u);

    player()->createShip(0, 11, kDestroyer, "", 60);
    player()->createShip(0, 12, kBattleship, "", 60);
    // createShip accepts an ID that is already in the list. deleteShip therefore has to go through
    // the whole list; stopping at the first match would leave this carrier behind.
    player()->createShip(0, 11, kCarrier, "", 60);
    player()->deleteShip(0, 11);
    ASSERT_EQ(player()->getPlayerShipsCount(), 1);
    EXPECT_EQ(player()->getPlayerShipType(12), kBattleship);
}

// ---- Lookups.

TEST_F(GamePlayerShipsTest, LookupsPreferTheActiveCaptainAndFallBackToAnyCaptain) {
    addBuiltShip(0, 11, kDestroyer);
    addBuiltShip(2, 21, kBattleship);
    addBuiltShip(2, 22, kDestroyer);

    EXPECT_NE(player()->getActiveCaptainShip(11), nullptr);
    EXPECT_EQ(player()->getActiveCaptainShip(21), nullptr);
    // Ship 21 belongs to slot 2, so the player lookup falls back to the search over all captains.
    // Both calls must return the same stored map and not a copy.
    EXPECT_EQ(player()->getPlayerShip(21), player()->getShip(21));
    EXPECT_TRUE(player()->hasPlayerShip(21));
    EXPECT_EQ(player()->getPlayerShipType(21), kBattleship);
    EXPECT_EQ(player()->getShipType(99), 0);
    // ID 0 means no ship and finds nothing.
    EXPECT_EQ(player()->getPlayerShip(0), nullptr);
    // Type lookups of the player look at the active captain only.
    EXPECT_EQ(player()->getPlayerShipID(kDestroyer), 11);
    // Slot 2 does own a battleship, but the question is limited to slot 0 and gives 0.
    // getShipByType below searches all captains and finds it.
    EXPECT_EQ(player()->getPlayerShipID(kBattleship), 0);
    EXPECT_FALSE(player()->hasPlayerShipType(kBattleship));
    EXPECT_NE(player()->getShipByType(kBattleship), nullptr);
    EXPECT_EQ(player()->getShipByType(0), nullptr);
    EXPECT_EQ(player()->getAllShips().size(), 3u);
    EXPECT_EQ(player()->getCaptainShip(*player()->getCaptain(2), 22), player()->getShip(22));
}

TEST_F(GamePlayerShipsTest, WithoutActiveCaptainThePlayerHasNoShips) {
    addBuiltShip(0, 11, kDestroyer);
    // With -1 no captain is active, and each of the following questions needs its own harmless
    // answer: null, 0 or false.
    player()->setActiveCaptain(-1);
    EXPECT_EQ(player()->getPlayerShips(), nullptr);
    EXPECT_EQ(player()->getPlayerShipsCount(), 0);
    EXPECT_EQ(player()->getActiveShip(), nullptr);
    EXPECT_FALSE(player()->isActiveShipRenamed());
    EXPECT_EQ(player()->getPlayerLastBuiltFreeShipID(0), 0);
    EXPECT_EQ(player()->getShipCards(), nullptr);
    // Another captain's ship is still found by id.
    EXPECT_NE(player()->getShip(11), nullptr);
}

// ---- Construction.

TEST_F(GamePlayerShipsTest, AShipWhoseTimeRanOutIsCompletedByTheFirstQuestion) {
    player()->createShip(0, 11, kDestroyer, "", 60);
    VariantMap& ship = *player()->getPlayerShip(11);
    EXPECT_FALSE(player()->isShipBuilt(11));
    // Changing the time alone does not touch the flag, as the next check shows. isShipBuilt then
    // notices that the time is up and stores "Built" itself, so this question changes the ship.
    ship["TimeLeft"] = 0;
    EXPECT_FALSE(Helper::getMapBool(ship, "Built"));
    EXPECT_TRUE(player()->isShipBuilt(11));
    EXPECT_TRUE(Helper::getMapBool(ship, "Built"));
    EXPECT_FALSE(player()->isShipBuilt(99));
}

TEST_F(GamePlayerShipsTest, BuildPercentIsTheDoneShareOfTheBuildTime) {
    struct Case {
        int buildTime;
        int timeLeft;
        float percent;
    };
    // The percentage is (build - left) / build * 100, so 120 with 30 left gives 75. The row with 3
    // and 1 would show a whole-number division, which loses the 66.67. A build time of zero or
    // less gives 0 and is not divided by.
    const Case cases[] = {{120, 30, 75.0f}, {120, 120, 0.0f}, {3, 1, 200.0f / 3.0f}, {0, 0, 0.0f}, {-5, 2, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("build " + std::to_string(c.buildTime) + " left " + std::to_string(c.timeLeft));
        player()->createShip(0, 11, kDestroyer, "", c.buildTime);
        player()->getPlayerShip(11)->operator[]("TimeLeft") = c.timeLeft;
        EXPECT_FLOAT_EQ(player()->getShipBuildPercent(11), c.percent);
        // The next row reuses ID 11. As duplicates are allowed, a leftover ship could be found in
        // place of the new one.
        player()->deleteShip(0, 11);
    }
    EXPECT_EQ(player()->getShipBuildPercent(99), 0.0f);
}

// ---- Availability and filters.

TEST_F(GamePlayerShipsTest, AShipInARaidOrDefencePositionOfAnySlotIsNotFree) {
    addBuiltShip(0, 11, kDestroyer);
    addBuiltShip(0, 12, kDestroyer);
    addBuiltShip(0, 13, kDestroyer);
    // Ship 11 belongs to slot 0 but raids for slot 2. The check for a free ship must therefore
    // look through the positions of all captains.
    placeInPosition(2, "Marauders", 3, 11);
    placeInPosition(0, "Defenders", 5, 12);

    EXPECT_EQ(player()->getMarauderShipSlot(2, 11), 3);
    EXPECT_EQ(player()->getDefenderShipSlot(0, 12), 5);
    // Empty positions hold ID 0, so a search for 0 must answer -1 and not the first empty
    // position.
    EXPECT_EQ(player()->getMarauderShipSlot(0, 0), -1);
    EXPECT_TRUE(player()->isMarauderShip(2, 11));
    EXPECT_FALSE(player()->isMarauderShip(0, 11));
    EXPECT_FALSE(player()->isPlayerShipFree(11));
    EXPECT_FALSE(player()->isPlayerShipFree(12));
    EXPECT_TRUE(player()->isPlayerShipFree(13));
    const VariantVector free = player()->getPlayerBuiltFreeShips();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(Helper::getMapInt(free[0].asValueMap(), "ID"), 13);
    EXPECT_TRUE(player()->hasPlayerFreeShips());
}

TEST_F(GamePlayerShipsTest, TheClassFilterFoldsVariantsOnlyWhenAsked) {
    addBuiltShip(0, 11, kDestroyerVariant);
    player()->createShip(0, 12, kDestroyer, "", 60); // not built
    // With folding, the variant's class 13 counts as SHIP_CLASS_DD. Without it nothing is left,
    // because the plain destroyer 12 is still under construction.
    EXPECT_TRUE(player()->hasPlayerBuiltFreeShipsByClass(SHIP_CLASS_DD, true));
    EXPECT_FALSE(player()->hasPlayerBuiltFreeShipsByClass(SHIP_CLASS_DD, false));
    EXPECT_EQ(player()->getPlayerBuiltFreeShipsByClass(SHIP_CLASS_DD, true).size(), 1u);
    EXPECT_EQ(player()->getAllShips(player()->builtShipsFilter()).size(), 1u);
}

TEST_F(GamePlayerShipsTest, TheReplacementShipIsTheLastBuiltFreeUnrepairedOther) {
    addBuiltShip(0, 11, kDestroyer);
    addBuiltShip(0, 12, kDestroyer)["RepairTime"] = 30;
    addBuiltShip(0, 13, kDestroyer);
    player()->createShip(0, 14, kDestroyer, "", 60);
    // The search prefers the ship added last. Ship 14 is unfinished, which leaves 13.
    EXPECT_EQ(player()->getPlayerLastBuiltFreeShipID(0), 13);
    // The argument names a ship to leave out, such as one about to be dismantled. Without 13, ship
    // 12 drops out for its repair time and 11 remains.
    EXPECT_EQ(player()->getPlayerLastBuiltFreeShipID(13), 11);
    placeInPosition(0, "Defenders", 0, 11);
    // Ship 11 now defends a position, so nobody qualifies and the answer is 0.
    EXPECT_EQ(player()->getPlayerLastBuiltFreeShipID(13), 0);
}

// ---- Names and cards.

TEST_F(GamePlayerShipsTest, NamesAreTheCustomNameOrTheTypesLocalisedName) {
    player()->createShip(0, 11, kCarrier, "", 60);
    player()->createShip(0, 12, kCarrier, "Hornet", 60);
    player()->getCaptain(0)->operator[]("ActiveShipID") = 12;
    EXPECT_EQ(player()->getShipName(11), "Carrier 103");
    EXPECT_EQ(player()->getPlayerShipCustomName(12), "Hornet");
    EXPECT_EQ(player()->getActiveShipName(), "Hornet");
    EXPECT_EQ(player()->getShipName(99), "");
    // A custom name given at creation does not count as a rename; only the flag decides.
    EXPECT_FALSE(player()->isActiveShipRenamed());
    // The rename reply stores the flag as the integer 1.
    player()->getPlayerShip(12)->operator[]("Renamed") = 1;
    EXPECT_TRUE(player()->isActiveShipRenamed());
}

TEST_F(GamePlayerShipsTest, DeletingACardRemovesOnlyTheFirstMatch) {
    VariantVector& cards = *player()->getShipCards();
    // The same ID is added twice on purpose. After one deletion 6 and the later 5 must remain, in
    // that order.
    for (int id : {5, 6, 5}) {
        cards.emplace_back(VariantMap{{"ID", Variant(id)}});
    }
    player()->deleteShipCardByID(5);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(Helper::getMapInt(cards[0].asValueMap(), "ID"), 6);
    EXPECT_EQ(Helper::getMapInt(cards[1].asValueMap(), "ID"), 5);
}

} // namespace
