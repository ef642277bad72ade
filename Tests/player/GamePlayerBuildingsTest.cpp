/*
 * Exercises building and defence weapon upgrades, production and the related server commands by
 * writing straight into captain 0's data maps and then asking the player object. The getter tests
 * compare derived values such as built level, time left and percent with the table rows. The
 * command tests follow one path: prepare the data, issue the command, see whether a request waits
 * for the server or a refusal was logged, then play a reply and read the stock, flags or events.
 * The maps are shared state, so a test that restarts the session does so before it sets the values
 * it depends on.
 */
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "PlayerFixture.h"
#include "engine/Clock.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "screens/harbour/MenuDefenceWeaponDetail.h"
#include "server/GameServer.h"
#include "ui/ButtonPrice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int64_t kNow = kPlayerTestNow;

// Fixture rows (times in seconds): command centre level 1 takes 600 and level 2 1200;
// defence weapon 1 level 1 takes 120 and level 2 240.
class GamePlayerBuildingsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one still runs
        // on. The check keeps it from handing out captains in a skipped test.
        if (!IsSkipped()) {
            giveCaptains({0});
        }
    }

    // Returns a reference into the captain's live data, so what a test writes here is what the
    // player's getters read next. Building types count from 1 while the vector counts from 0,
    // hence the minus one. Captain 0 must exist and the type must be a real building, as neither
    // is checked.
    static VariantMap& building(EBuildingType type) {
        return (*player()->getCaptain(0))["Buildings"].asValueVector()[type - 1].asValueMap();
    }

    // Same indexing as for buildings, but weapons sit one level deeper, in the Weapons vector
    // inside the Defenders map.
    static VariantMap& weapon(EDefenceWeaponType type) {
        return (*player()->getCaptain(0))["Defenders"].asValueMap()["Weapons"].asValueVector()[type - 1].asValueMap();
    }

    // The stock is stored under "Oil", yet the player's getter and the server replies call the
    // same amount fuel.
    static void setResources(int steel, int oil) {
        VariantMap& captain = *player()->getCaptain(0);
        captain["Steel"] = steel;
        captain["Oil"] = oil;
    }
};

constexpr EDefenceWeaponType kGun = DEFENCE_WEAPON_FIRST;

TEST_F(GamePlayerBuildingsTest, UpgradeProgressOfABuildingCountsElapsedTimeAgainstTheLevelBelow) {
    struct Case {
        int level;
        bool built;
        int elapsed;
        int builtLevel;
        int timeLeft;
        float percent;
    };
    // For an unfinished upgrade, Level already holds the target, so the built level is one less
    // and its row gives the duration. At level 2 with 150 s elapsed, that is 600 - 150 = 450 s
    // left and 150 / 600 = 25 percent.
    const Case cases[] = {
        {2, false, 150, 1, 450, 25.0f}, // upgrading from level 1 (600 s)
        {2, false, 900, 1, 0, 100.0f},  // overdue: time left stays at 0
        {2, false, -50, 1, 600, 0.0f},  // a bad elapsed time stays within the build time
        {2, true, 0, 2, 0, 100.0f},
        // Level 1 never drops below itself; the data service answers row 0 with row 1.
        {1, false, 0, 1, 600, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.built ? " built" : " upgrading") + " elapsed " +
                     std::to_string(c.elapsed));
        VariantMap& centre = building(BUILDING_COMMAND_CENTER);
        centre["Level"] = c.level;
        centre["Built"] = c.built;
        centre["ElapsedTime"] = c.elapsed;
        EXPECT_EQ(player()->getBuildingLevel(BUILDING_COMMAND_CENTER), c.level);
        EXPECT_EQ(player()->isBuildingUpgradeBuilt(BUILDING_COMMAND_CENTER), c.built);
        EXPECT_EQ(player()->getBuildingBuiltLevel(BUILDING_COMMAND_CENTER), c.builtLevel);
        EXPECT_EQ(player()->getBuildingTimeLeft(0, BUILDING_COMMAND_CENTER), c.timeLeft);
        EXPECT_FLOAT_EQ(player()->getBuildingUpgradePercent(0, BUILDING_COMMAND_CENTER), c.percent);
        // This holds only while the other buildings are built, since the query covers the whole
        // captain.
        EXPECT_EQ(player()->isAnyBuildingUnderUpgrade(), !c.built);
    }
}

// Weapons store the time left instead of the time elapsed, and take the duration from the level
// being built. Level 2 lasts 240 s, so with 60 s left the progress is (240 - 60) / 240 = 75
// percent; the level 1 row of 120 s would give 50.
TEST_F(GamePlayerBuildingsTest, UpgradeProgressOfAWeaponCountsTimeLeftDownFromItsOwnLevel) {
    VariantMap& gun = weapon(DEFENCE_WEAPON_FIRST);
    EXPECT_EQ(player()->getDefenceWeaponBuiltLevel(DEFENCE_WEAPON_FIRST), 0);
    gun["Built"] = false;
    // An unfinished weapon at level 0 stays at built level 0 and does not drop to -1. Buildings
    // have their floor at 1 instead.
    EXPECT_EQ(player()->getDefenceWeaponBuiltLevel(DEFENCE_WEAPON_FIRST), 0);
    gun["Level"] = 2;
    gun["TimeLeft"] = 60;
    EXPECT_EQ(player()->getDefenceWeaponLevel(DEFENCE_WEAPON_FIRST), 2);
    EXPECT_EQ(player()->getDefenceWeaponBuiltLevel(DEFENCE_WEAPON_FIRST), 1);
    EXPECT_EQ(player()->getDefenceWeaponTimeLeft(DEFENCE_WEAPON_FIRST), 60);
    EXPECT_FALSE(player()->isDefenceWeaponUpgradeBuilt(DEFENCE_WEAPON_FIRST));
    EXPECT_FLOAT_EQ(player()->getDefenceWeaponUpgradePercent(DEFENCE_WEAPON_FIRST), 75.0f);
    EXPECT_EQ(player()->getDefenceWeapon(static_cast<EDefenceWeaponType>(9)), nullptr);
    EXPECT_EQ(player()->getDefenceWeapon(DEFENCE_WEAPON_NONE), nullptr);
}

TEST_F(GamePlayerBuildingsTest, ProducedAmountsAreTheBuildingsRealProduced) {
    building(BUILDING_STEEL_PRODUCTION)["RealProduced"] = 80;
    building(BUILDING_OIL_PRODUCTION)["RealProduced"] = 30;
    building(BUILDING_RANGE)["RealProduced"] = 250;
    EXPECT_EQ(player()->getProducedSteel(), 80);
    EXPECT_EQ(player()->getProducedOil(), 30);
    EXPECT_EQ(player()->getProducedRangePoints(0), 250);
}

TEST_F(GamePlayerBuildingsTest, WithoutCaptainTheGettersGiveTheirDefaults) {
    EXPECT_EQ(player()->getBuilding(4, BUILDING_RANGE), nullptr);
    EXPECT_EQ(player()->getBuilding(0, BUILDING_NONE), nullptr);
    EXPECT_EQ(player()->getBuilding(0, static_cast<EBuildingType>(9)), nullptr);
    // A missing building reports level 1, whereas a missing weapon, checked below, reports level
    // 0.
    EXPECT_EQ(player()->getBuildingLevel(4, BUILDING_RANGE), 1);
    EXPECT_FALSE(player()->isBuildingUpgradeBuilt(4, BUILDING_RANGE));
    EXPECT_EQ(player()->getBuildingTimeLeft(4, BUILDING_RANGE), 0);
    EXPECT_EQ(player()->getBuildingUpgradePercent(4, BUILDING_RANGE), 0.0f);
    EXPECT_EQ(player()->getProducedSteel(4), 0);
    // The weapon getters take no captain slot, so the missing captain case is reached by clearing
    // the active one.
    player()->setActiveCaptain(-1);
    EXPECT_EQ(player()->getDefenceWeapon(DEFENCE_WEAPON_FIRST), nullptr);
    EXPECT_EQ(player()->getDefenceWeaponLevel(DEFENCE_WEAPON_FIRST), 0);
    EXPECT_FALSE(player()->isDefenceWeaponUpgradeBuilt(DEFENCE_WEAPON_FIRST));
    EXPECT_EQ(player()->getDefenceWeaponUpgradePercent(DEFENCE_WEAPON_FIRST), 0.0f);
}

// ---- Commands.

TEST_F(GamePlayerBuildingsTest, AnUpgradeIsRefusedAtTheTablesLastLevelOrShortOfItsCost) {
    // Command centre rows: three levels; the upgrade from level 1 costs 100 steel.
    struct Case {
        int level;
        int steel;
        const char* refusal;
    };
    // Holding exactly the cost is enough: 100 steel passes at level 1 and 99 does not. At level 3
    // no amount helps, as there is no further row to upgrade to.
    const Case cases[] = {
        {1, 100, nullptr},
        {1, 99, "upgradeBuilding() -> insufficient resources (steel[99 < 100]"},
        {2, 200, nullptr},
        {3, 5000, "upgradeBuilding() -> max upgrade level reached (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " steel " + std::to_string(c.steel));
        // An accepted command leaves a request waiting. Without a restart, the one from the first
        // case would still be there when the second expects none.
        restartSession();
        building(BUILDING_COMMAND_CENTER)["Level"] = c.level;
        setResources(c.steel, 0);
        LogCapture log;
        player()->upgradeBuilding(BUILDING_COMMAND_CENTER);
        EXPECT_EQ(waitsFor("upgradeBuilding"), c.refusal == nullptr);
        if (c.refusal != nullptr) {
            EXPECT_TRUE(log.contains(c.refusal));
        }
    }
}

TEST_F(GamePlayerBuildingsTest, AWeaponUpgradeCostsTheNextLevelsRowAndTheCallerHearsTheReplyToo) {
    LogCapture::expect("ServerReply::hasKeys() -> [DefenceWeaponUpdateState] ignored, missing key [Type]");
    LogCapture::expect("applyAchievements() -> achievements not found");
    // Weapon 1 rows: two levels; reaching level 1 costs 100 steel and 50 oil.
    struct Case {
        int level;
        int steel;
        int oil;
        const char* refusal;
    };
    // The message prints both resources even if just one is short. In the first case "100 < 100"
    // is the steel that suffices, and the oil, 49 against 50, causes the refusal.
    const Case cases[] = {
        {0, 100, 49, "upgradeDefenceWeapon() -> insufficient resources (steel[100 < 100]  oil[49 < 50]"},
        {0, 99, 50, "upgradeDefenceWeapon() -> insufficient resources (steel[99 < 100]  oil[50 < 50]"},
        {2, 5000, 5000, "upgradeDefenceWeapon() -> max upgrade level reached (2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        restartSession();
        weapon(kGun)["Level"] = c.level;
        setResources(c.steel, c.oil);
        LogCapture log;
        player()->upgradeDefenceWeapon(kGun);
        EXPECT_FALSE(waitsFor("upgradeDefenceWeapon"));
        EXPECT_TRUE(log.contains(c.refusal));
    }

    restartSession();
    weapon(kGun)["Level"] = 0;
    setResources(100, 50);
    PackageLines::expectNoDefenceWeaponScreenResources();
    MenuDefenceWeaponDetail* detail = MenuDefenceWeaponDetail::create(kGun);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getUpgradeButton()->getPrice(), 100) << "level 1 offered";
    // The delegate and the counter captured by reference must both outlive the reply played below,
    // so they live in the test's own scope.
    struct Caller : GameServerDelegate {
    } caller;
    int heard = 0;
    player()->upgradeDefenceWeapon(kGun, &caller, [&heard](const VariantMap&) { ++heard; });
    // Passing a callback adds a second listener beside the player's own handling. The callback
    // still runs just once, as the last check shows.
    ASSERT_EQ(GameServer::getInstance()->getResponses("upgradeDefenceWeapon").size(), 2u);
    // The account moves on without the screen; the reply makes the open screen catch up.
    weapon(kGun)["Level"] = 1;
    // The empty weaponState has no Type and is ignored, so the level set above stands. The reply's
    // amounts are new totals: fuel becomes 7, not 50 - 50 = 0.
    playReplyToAll("upgradeDefenceWeapon",
                   VariantMap{{"slot", 0}, {"weaponState", VariantMap()}, {"steel", 0}, {"fuel", 7}});
    EXPECT_EQ(player()->getSteel(), 0);
    EXPECT_EQ(player()->getFuel(), 7);
    EXPECT_EQ(detail->getUpgradeButton()->getPrice(), 200) << "level 2 offered";
    EXPECT_EQ(heard, 1);
}

TEST_F(GamePlayerBuildingsTest, FinishingNowTellsALevelUpOnlyForAnUpgradeThatHadStartedCounting) {
    struct Case {
        int counted;
        size_t events;
    };
    // The same number goes into both clocks, as elapsed time for the building and as time left for
    // the weapon. With 0 neither finish records an event; with 40 each records one.
    for (const Case& c : {Case{0, 0u}, Case{40, 1u}}) {
        SCOPED_TRACE("counted " + std::to_string(c.counted));
        restartSession();
        (*player()->getCaptain(0))["GameEvents"] = VariantVector();
        VariantMap& range = building(BUILDING_RANGE);
        range["Level"] = 2;
        range["Built"] = false;
        range["ElapsedTime"] = c.counted;
        VariantMap& gun = weapon(kGun);
        gun["Level"] = 1;
        gun["Built"] = false;
        gun["TimeLeft"] = c.counted;

        player()->finishBuildingUpgrade(BUILDING_RANGE);
        // Gold in the reply is the new balance, not the price, so it reads 30 here and 20 after
        // the weapon's reply.
        playReplyToAll("finishBuildingUpgrade", VariantMap{{"slot", 0}, {"buildingType", 2}, {"gold", 30}});
        EXPECT_TRUE(Helper::getMapBool(range, "Built"));
        EXPECT_EQ(Helper::getMapInt(range, "ElapsedTime"), 0);
        EXPECT_EQ(player()->getGold(), 30);
        player()->finishDefenceWeaponUpgrade(kGun);
        playReplyToAll("finishDefenceWeaponUpgrade", VariantMap{{"slot", 0}, {"weaponType", 1}, {"gold", 20}});
        EXPECT_TRUE(Helper::getMapBool(gun, "Built"));
        EXPECT_EQ(Helper::getMapInt(gun, "TimeLeft"), 0);
        EXPECT_EQ(player()->getGold(), 20);
        // Stops the test on a wrong count, because the lines below index into the events.
        ASSERT_EQ(events().size(), 2 * c.events);
        if (c.events != 0) {
            // The event carries the level already stored in the data, 2 here, because finishing
            // completes that level and does not add another.
            EXPECT_EQ(events()[0], Variant(VariantMap{{"type", 5}, {"buildingType", 2}, {"level", 2}}));
            EXPECT_EQ(events()[1], Variant(VariantMap{{"type", 6}, {"defWeaponType", 1}, {"level", 1}}));
        }
    }

    // Both upgrades are complete by now, so each call is turned down locally with a log line and
    // no request goes out.
    restartSession();
    LogCapture log;
    player()->finishBuildingUpgrade(BUILDING_RANGE);
    player()->finishDefenceWeaponUpgrade(kGun);
    EXPECT_TRUE(log.contains("finishBuildingUpgrade() -> building already built"));
    EXPECT_TRUE(log.contains("finishDefenceWeaponUpgrade() -> weapon already built"));
    EXPECT_FALSE(waitsFor("finishBuildingUpgrade"));
    EXPECT_FALSE(waitsFor("finishDefenceWeaponUpgrade"));
}

TEST_F(GamePlayerBuildingsTest, RepliesForAnotherNationChangeNothing) {
    restartSession();
    player()->setGoldLocal(9);
    setResources(10, 10);
    VariantMap& range = building(BUILDING_RANGE);
    // An unfinished upgrade lets the command go out, and a reply wrongly applied would show by
    // turning this flag true.
    range["Built"] = false;
    player()->finishBuildingUpgrade(BUILDING_RANGE);
    // The slot names captain 3 while captain 0 is in play, so the whole reply is dropped,
    // including the gold, which is not kept per building.
    playReplyToAll("finishBuildingUpgrade", VariantMap{{"slot", 3}, {"buildingType", 2}, {"gold", 30}});
    player()->handleUpgradeBuilding(VariantMap{{"slot", 3}, {"buildingState", VariantMap()}, {"steel", 1}});
    player()->handleMoveProducedOilToDepot(VariantMap{{"slot", 3}, {"buildingState", VariantMap()}, {"fuel", 1}});
    EXPECT_FALSE(Helper::getMapBool(range, "Built"));
    EXPECT_EQ(player()->getGold(), 9);
    EXPECT_EQ(player()->getSteel(), 10);
    EXPECT_EQ(player()->getFuel(), 10);
}

TEST_F(GamePlayerBuildingsTest, ProductionMovesOnlyIntoADepotWithRoomAndTheReplySetsTheStock) {
    LogCapture::expect("ServerReply::hasKeys() -> [BuildingUpdateState] ignored, missing key [Type]");
    // Depots at level 1 hold 5000 steel and 5000 oil.
    building(BUILDING_STEEL_PRODUCTION)["RealProduced"] = 80;
    building(BUILDING_OIL_PRODUCTION)["RealProduced"] = 80;
    struct Case {
        int stock;
        bool sent;
    };
    // A stock of 5000 fills the depot. At 4950 there is room for 50, less than the 80 produced,
    // and the move is still sent. The accepted case must come last, since its waiting requests are
    // answered after the loop.
    for (const Case& c : {Case{5000, false}, Case{4950, true}}) {
        SCOPED_TRACE("stock " + std::to_string(c.stock));
        restartSession();
        setResources(c.stock, c.stock);
        LogCapture log;
        player()->moveProducedSteelToDepot(100);
        player()->moveProducedOilToDepot(100);
        EXPECT_EQ(waitsFor("moveProducedSteelToDepot"), c.sent);
        // The oil method sends its command under the name "Fuel", although its log lines say oil.
        EXPECT_EQ(waitsFor("moveProducedFuelToDepot"), c.sent);
        EXPECT_EQ(log.contains("moveProducedSteelToDepot() -> steel depot is full. Please upgrade it"), !c.sent);
        EXPECT_EQ(log.contains("moveProducedOilToDepot() -> oil depot is full. Please upgrade it"), !c.sent);
    }
    // The stock is taken from the reply and not added up here: 4950 + 80 would be 5030, but the
    // totals become 5000 and 4990.
    playReplyToAll("moveProducedSteelToDepot",
                   VariantMap{{"slot", 0}, {"buildingState", VariantMap()}, {"steel", 5000}});
    playReplyToAll("moveProducedFuelToDepot", VariantMap{{"slot", 0}, {"buildingState", VariantMap()}, {"fuel", 4990}});
    EXPECT_EQ(player()->getSteel(), 5000);
    EXPECT_EQ(player()->getFuel(), 4990);
}

TEST_F(GamePlayerBuildingsTest, CollectingRangePointsEmptiesTheRangeAndRestartsABuiltOnesClock) {
    for (bool built : {true, false}) {
        SCOPED_TRACE(built ? "built" : "upgrading");
        VariantMap& range = building(BUILDING_RANGE);
        range["Built"] = built;
        range["Produced"] = 300;
        range["RealProduced"] = 400;
        range["ElapsedTime"] = 70;
        // Works on the local data at once, with no reply to wait for. ElapsedTime is also the
        // progress of an unfinished upgrade, so clearing it there would throw away the 70 s
        // already counted.
        player()->resetProducedRangePoints();
        EXPECT_EQ(Helper::getMapInt(range, "Produced"), 0);
        EXPECT_EQ(Helper::getMapInt(range, "RealProduced"), 0);
        // An upgrade under way keeps its progress.
        EXPECT_EQ(Helper::getMapInt(range, "ElapsedTime"), built ? 0 : 70);
    }
}

} // namespace
