// The full and the one-line top bars: what they hold, in which order, and where
// they stand in the work area.
#include "ui/MenuTopInfo.h"

#include "AccountWidgetFixture.h"
#include "foundation/GameLogic.h"
#include "ui/MenuPlayerIconRating.h"
#include "ui/MenuTopInfoFuel.h"
#include "ui/MenuTopInfoFuelFull.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoHarbourLevel.h"
#include "ui/MenuTopInfoSmall.h"
#include "ui/MenuTopInfoSteel.h"
#include "ui/MenuTopInfoSteelFull.h"

#include <gtest/gtest.h>

namespace {

using MenuTopInfoTest = AccountWidgetFixture;

// Checks the place of the full bar first and then its content from the outside in. The anchor (0,
// 1) makes the position the bar's top left corner, which stands 10 to the right of and 10 below
// the corner of the work area.
TEST_F(MenuTopInfoTest, TheResourceLineIsOnTopAndTheBarHangsFromTheTopLeftCorner) {
    MenuTopInfo* bar = show(MenuTopInfo::create());
    ASSERT_NE(bar, nullptr);
    const engine::Rect area = GameLogic::getScreenWorkArea();
    EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(bar->getPosition(), engine::Vec2(area.getMinX() + 10.0f, area.getMaxY() - 10.0f));
    const auto& lines = bar->getChildren();
    // An assertion and not an expectation, because the lines below index into the children and
    // would read past the end of a shorter list.
    ASSERT_EQ(lines.size(), 3u);
    // The children run from bottom to top: the rating line is child 0 and the resource row is
    // child 2, with the largest Y.
    EXPECT_NE(dynamic_cast<MenuPlayerIconRating*>(lines[0]), nullptr);
    EXPECT_EQ(lines[2], bar->getResourceRow());
    EXPECT_GT(lines[2]->getPosition().y, lines[1]->getPosition().y);
    EXPECT_GT(lines[1]->getPosition().y, lines[0]->getPosition().y);
    const auto& resources = bar->getResourceRow()->getChildren();
    ASSERT_EQ(resources.size(), 4u);
    // The harbour level sits inside a holder node, so it is looked up one step deeper than the
    // other three resources.
    EXPECT_NE(dynamic_cast<MenuTopInfoHarbourLevel*>(resources[0]->getChildren().front()), nullptr);
    EXPECT_NE(dynamic_cast<MenuTopInfoGold*>(resources[1]), nullptr);
    EXPECT_NE(dynamic_cast<MenuTopInfoSteelFull*>(resources[2]), nullptr);
    EXPECT_NE(dynamic_cast<MenuTopInfoFuelFull*>(resources[3]), nullptr);
}

TEST_F(MenuTopInfoTest, TheOneLineBarHangsFromTheMiddleOfTheTopEdge) {
    MenuTopInfoSmall* bar = show(MenuTopInfoSmall::create());
    ASSERT_NE(bar, nullptr);
    const engine::Rect area = GameLogic::getScreenWorkArea();
    EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    // The anchor (0.5, 1) puts the middle of the bar's upper edge at this point, and unlike the
    // full bar it keeps no margin to the work area.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(area.getMidX(), area.getMaxY()));
    const auto& parts = bar->getChildren();
    ASSERT_EQ(parts.size(), 4u);
    // Here the harbour level is a direct child, and steel and fuel are the plain counters without
    // a depot bar.
    EXPECT_NE(dynamic_cast<MenuTopInfoHarbourLevel*>(parts[0]), nullptr);
    EXPECT_NE(dynamic_cast<MenuTopInfoGold*>(parts[1]), nullptr);
    EXPECT_NE(dynamic_cast<MenuTopInfoSteel*>(parts[2]), nullptr);
    EXPECT_NE(dynamic_cast<MenuTopInfoFuel*>(parts[3]), nullptr);
}

} // namespace
