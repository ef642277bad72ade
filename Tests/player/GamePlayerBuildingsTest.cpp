#include "player/GamePlayer.h"

#include "PlayerFixture.h"
#include "engine/Clock.h"
#include "foundation/Helper.h"
#include "server/GameServer.h"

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
        if (!IsSkipped()) {
            giveCaptains({0});
        }
    }

    static VariantMap& building(EBuildingType type) {
        return (*player()->getCaptain(0))["Buildings"].asValueVector()[type - 1].asValueMap();
    }

    static VariantMap& weapon(EDefenceWeaponType type) {
        return (*player()->getCaptain(0))["Defenders"]
            .asValueMap()["Weapons"]
            .asValueVector()[type - 1]
            .asValueMap();
    }
};

TEST_F(GamePlayerBuildingsTest, UpgradeProgressOfABuildingCountsElapsedTimeAgainstTheLevelBelow) {
    struct Case {
        int level;
        bool built;
        int elapsed;
        int builtLevel;
        int timeLeft;
        float percent;
    };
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
        EXPECT_EQ(player()->isAnyBuildingUnderUpgrade(), !c.built);
    }
}

TEST_F(GamePlayerBuildingsTest, UpgradeProgressOfAWeaponCountsTimeLeftDownFromItsOwnLevel) {
    VariantMap& gun = weapon(DEFENCE_WEAPON_FIRST);
    EXPECT_EQ(player()->getDefenceWeaponBuiltLevel(DEFENCE_WEAPON_FIRST), 0);
    gun["Built"] = false;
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
    EXPECT_EQ(player()->getBuildingLevel(4, BUILDING_RANGE), 1);
    EXPECT_FALSE(player()->isBuildingUpgradeBuilt(4, BUILDING_RANGE));
    EXPECT_EQ(player()->getBuildingTimeLeft(4, BUILDING_RANGE), 0);
    EXPECT_EQ(player()->getBuildingUpgradePercent(4, BUILDING_RANGE), 0.0f);
    EXPECT_EQ(player()->getProducedSteel(4), 0);
    player()->setActiveCaptain(-1);
    EXPECT_EQ(player()->getDefenceWeapon(DEFENCE_WEAPON_FIRST), nullptr);
    EXPECT_EQ(player()->getDefenceWeaponLevel(DEFENCE_WEAPON_FIRST), 0);
    EXPECT_FALSE(player()->isDefenceWeaponUpgradeBuilt(DEFENCE_WEAPON_FIRST));
    EXPECT_EQ(player()->getDefenceWeaponUpgradePercent(DEFENCE_WEAPON_FIRST), 0.0f);
}

} // namespace
