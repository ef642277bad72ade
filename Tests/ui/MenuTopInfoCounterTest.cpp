// The top bar's resource counters: a burst only on a rise, the gold in thousands
// and steel and fuel in short form.
#include "ui/MenuTopInfoCounter.h"

#include "AccountWidgetFixture.h"
#include "ui/MenuTopInfoFuel.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoSteel.h"

#include <gtest/gtest.h>

namespace {

using MenuTopInfoCounterTest = AccountWidgetFixture;

TEST_F(MenuTopInfoCounterTest, GoldThatRoseBurstsAndGoldThatFellDoesNot) {
    setResources(500, 200, 1000);
    MenuTopInfoGold* gold = show(MenuTopInfoGold::create());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getAmountLabel()->getString(), "1 000");
    EXPECT_EQ(burstsOn(gold->getAmountLabel()), 0);

    player()->setGoldLocal(1500);
    frames(5, 0.1f);
    EXPECT_EQ(gold->getAmountLabel()->getString(), "1 500");
    EXPECT_EQ(burstsOn(gold->getAmountLabel()), 1);

    player()->setGoldLocal(900);
    frames(20, 0.1f); // the burst has run out by now
    EXPECT_EQ(gold->getAmountLabel()->getString(), "900");
    EXPECT_EQ(burstsOn(gold->getAmountLabel()), 0);
}

TEST_F(MenuTopInfoCounterTest, SteelAndFuelShowTheShortForm) {
    setResources(123456, 999, 0);
    MenuTopInfoSteel* steel = show(MenuTopInfoSteel::create());
    MenuTopInfoFuel* fuel = show(MenuTopInfoFuel::create());
    EXPECT_EQ(steel->getAmountLabel()->getString(), "123K");
    EXPECT_EQ(fuel->getAmountLabel()->getString(), "999");
    captain(0)["Oil"] = 1230000;
    frames(5, 0.1f);
    EXPECT_EQ(fuel->getAmountLabel()->getString(), "1.23M");
    EXPECT_EQ(burstsOn(fuel->getAmountLabel()), 1);
}

} // namespace
