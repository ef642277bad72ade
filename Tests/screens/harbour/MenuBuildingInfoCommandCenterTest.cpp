/*
 * Checks the command centre's info column, which lists the ships that the next level makes
 * available, or says that the last level is reached.
 */
#include "screens/harbour/MenuBuildingInfoCommandCenter.h"

#include "BuildingInfoFixture.h"

#include <gtest/gtest.h>

namespace {

class MenuBuildingInfoCommandCenterTest : public BuildingInfoFixture {};

TEST_F(MenuBuildingInfoCommandCenterTest, ListsTheShipsTheNextLevelMakesAvailableInTableOrder) {
    // With the centre built at level 2, the ships listed are those that need level 3.
    setBuilding(BUILDING_COMMAND_CENTER, 2, true);
    ASSERT_NE(open(BUILDING_COMMAND_CENTER), nullptr);
    ASSERT_NE(dynamic_cast<MenuBuildingInfoCommandCenter*>(dialog), nullptr);
    // A "-" row stands before each ship, and before the closing text at the last level, but not
    // after the last row.
    const Shown expected{{"LS_BUILDING_CC_UNLOCK_SHIPS", ""},
                         {"-", ""},
                         {"[LS_CLASS_NAME_BB|ship_bb_40]", ""},
                         {"-", ""},
                         {"[LS_CLASS_NAME_DD|ship_dd_41]", ""}};
    EXPECT_EQ(shown(infoColumn()), expected);
    auto* title = dynamic_cast<engine::Label*>(infoColumn()->getChildren().at(0));
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->getWidth(), MenuBuildingInfo::kColumnWidth);
}

TEST_F(MenuBuildingInfoCommandCenterTest, ALevelThatUnlocksNoShipListsNone) {
    // Nation 1 has no ship that needs level 2.
    ASSERT_NE(open(BUILDING_COMMAND_CENTER), nullptr);
    // With no ship to list, the title stays and no "-" row follows it.
    EXPECT_EQ(shown(infoColumn()), (Shown{{"LS_BUILDING_CC_UNLOCK_SHIPS", ""}}));
}

TEST_F(MenuBuildingInfoCommandCenterTest, TheLastLevelSaysSo) {
    // Level 3 is the last one, so a text takes the place of the ships.
    setBuilding(BUILDING_COMMAND_CENTER, 3, true);
    ASSERT_NE(open(BUILDING_COMMAND_CENTER), nullptr);
    const Shown expected{{"LS_BUILDING_CC_UNLOCK_SHIPS", ""}, {"-", ""}, {"LS_BUILDING_LEVEL_MAX", ""}};
    EXPECT_EQ(shown(infoColumn()), expected);
}

} // namespace
