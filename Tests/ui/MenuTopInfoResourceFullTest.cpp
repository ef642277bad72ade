// A resource against its depot: both numbers in thousands, the bar at their share,
// and the steel and fuel versions following the account.
#include "ui/MenuTopInfoResourceFull.h"

#include "AccountWidgetFixture.h"
#include "engine/ProgressTimer.h"
#include "ui/MenuTopInfoSteelFull.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using MenuTopInfoResourceFullTest = AccountWidgetFixture;

// Drives the plain depot widget by hand through its setters. The maximum is set before the count,
// so the share is taken from 2000: 500 * 100 / 2000 = 25. The count's rise from 0 to 500 also sets
// off the burst.
TEST_F(MenuTopInfoResourceFullTest, SteelInADepotShowsBothNumbersAndTheShare) {
    MenuTopInfoResourceFull* depot = show(MenuTopInfoResourceFull::create("menu_mark_steel.png"));
    ASSERT_NE(depot, nullptr);
    EXPECT_EQ(depot->getBar().amountText->getString(), "0");
    depot->setMaximumCount(2000);
    depot->setCount(500);
    EXPECT_EQ(depot->getBar().amountText->getString(), "500");
    EXPECT_EQ(depot->getBar().wholeText->getString(), "2 000");
    EXPECT_EQ(burstsOn(depot->getBar().amountText), 1);
    frames(11, 0.1f);
    EXPECT_FLOAT_EQ(depot->getBar().bar->getPercentage(), 25.0f);
}

TEST_F(MenuTopInfoResourceFullTest, SharesAreWholePercentsWithoutOverflowOrADivisionByZero) {
    // Shares are rounded down, so 1999 of 2000 is 99 and not 100, and the bar looks full only when
    // the depot is. A zero or negative whole gives 0, and 3000 of 2000 stops at 100. The last two
    // cases need 64-bit arithmetic: 30000000 * 100 is already beyond the range of a 32-bit int.
    struct Case {
        int64_t value;
        int64_t whole;
        float percent;
    } cases[] = {{500, 2000, 25.0f},
                 {1999, 2000, 99.0f},
                 {5, 0, 0.0f},
                 {5, -3, 0.0f},
                 {3000, 2000, 100.0f},
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 100.0f},
                 {30000000, 60000000, 50.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MenuTopInfoBarBack::percentOf(c.value, c.whole), c.percent) << c.value << " of " << c.whole;
    }
    MenuTopInfoResourceFull* depot = show(MenuTopInfoResourceFull::create(""));
    // No maximum was set, so the 70 has no whole to be measured against and the bar stays at 0.
    depot->setCount(70);
    frames(11, 0.1f);
    EXPECT_FLOAT_EQ(depot->getBar().bar->getPercentage(), 0.0f) << "no depot";
    EXPECT_EQ(depot->getChildren().size(), 1u) << "no icon without a name";
}

TEST_F(MenuTopInfoResourceFullTest, TheSteelDepotStartsWithoutABurstAndFollowsTheAccount) {
    // The capacity is patched before the widget is created, and the assertion below makes sure the
    // patch has arrived before the widget is judged by it.
    patchDatabase("UPDATE BUILDING SET Store = 2000 WHERE Type = 7 AND Level = 1;");
    setResources(500, 0, 0);
    ASSERT_EQ(player()->getSteelDepotCapacity(0), 2000);
    MenuTopInfoSteelFull* steel = show(MenuTopInfoSteelFull::create());
    EXPECT_EQ(steel->getCount(), 500);
    EXPECT_EQ(steel->getMaximumCount(), 2000);
    // The first 500 is a starting value and not a rise, so it brings no burst.
    EXPECT_EQ(burstsOn(steel->getBar().amountText), 0);
    // 1500 of 2000 is 75 percent. The 1.6 s of frames cover both the noticing of the new amount
    // and the movement of the bar.
    captain(0)["Steel"] = 1500;
    frames(16, 0.1f);
    EXPECT_EQ(steel->getBar().amountText->getString(), "1 500");
    EXPECT_EQ(burstsOn(steel->getBar().amountText), 1);
    EXPECT_FLOAT_EQ(steel->getBar().bar->getPercentage(), 75.0f);
}

} // namespace
