/*
 * Checks which weapons the defence command's popup names as gaining a level from its upgrade.
 */
#include "screens/harbour/MenuBuildingInfoDefence.h"

#include "BuildingInfoFixture.h"

#include <gtest/gtest.h>

namespace {

class MenuBuildingInfoDefenceTest : public BuildingInfoFixture {
protected:
    static void setWeapon(int type, int level, bool built) {
        VariantMap& entry =
            captain(0)["Defenders"].asValueMap()["Weapons"].asValueVector()[static_cast<size_t>(type - 1)].asValueMap();
        entry["Level"] = level;
        entry["TimeLeft"] = built ? 0 : 60;
        entry["Built"] = built;
    }
};

TEST_F(MenuBuildingInfoDefenceTest, NamesTheWeaponsAtItsLevelWhoseNextLevelItOpens) {
    // Mines upgrading to 2 still stand at 1; anti-air guns at 1 can reach 2; nets at 1
    // have no second level; heavy guns at 0 are below the command.
    setWeapon(1, 2, false);
    setWeapon(2, 1, true);
    setWeapon(4, 0, true);
    setWeapon(5, 1, true);
    ASSERT_NE(open(BUILDING_DEFENCE_COMMAND), nullptr);
    ASSERT_NE(dynamic_cast<MenuBuildingInfoDefence*>(dialog), nullptr);
    // The names end in type and next level: "DEF_NAME_1_2" is weapon 1 at level 2.
    EXPECT_EQ(shown(infoColumn()), (Shown{{"DEF_NAME_1_2", ""}, {"DEF_NAME_5_2", ""}}));
}

TEST_F(MenuBuildingInfoDefenceTest, TheLastLevelSaysSo) {
    setBuilding(BUILDING_COMMAND_CENTER, 3, true);
    setBuilding(BUILDING_DEFENCE_COMMAND, 3, true);
    // A built weapon below its command must not add a row beside the last level's text.
    setWeapon(1, 2, true);
    ASSERT_NE(open(BUILDING_DEFENCE_COMMAND), nullptr);
    EXPECT_EQ(shown(infoColumn()), (Shown{{"LS_BUILDING_LEVEL_MAX", ""}}));
}

} // namespace
