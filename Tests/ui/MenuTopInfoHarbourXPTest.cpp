// The experience bar: the share of the level's experience, the full bar without
// numbers at the last level, and the empty bar of a level without experience.
#include "ui/MenuTopInfoHarbourXP.h"

#include "AccountWidgetFixture.h"
#include "engine/ProgressTimer.h"

#include <gtest/gtest.h>

namespace {

// Sets level and experience in the account and checks the numbers, the fill and the burst of the
// bar. The fill moves over time, so a percentage is read only after enough frames, while the full
// bar of the last level is there at once. Both ways to the last level are covered: a widget
// created at it and one that reaches it while shown.
class MenuTopInfoHarbourXPTest : public AccountWidgetFixture {
protected:
    static void setLevel(int level, int xp) {
        captain(0)["Level"] = level;
        captain(0)["XP"] = xp;
    }
};

TEST_F(MenuTopInfoHarbourXPTest, TheBarMovesToTheExperienceShareAndBurstsOnARise) {
    // Level 2 needs 100, so 25 fills a quarter of the bar. The fill starts at 0 and gets to 25
    // within the 1.1 s of frames.
    setLevel(2, 25);
    MenuTopInfoHarbourXP* xp = show(MenuTopInfoHarbourXP::create());
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->getBar().amountText->getString(), "25");
    EXPECT_EQ(xp->getBar().wholeText->getString(), "100");
    EXPECT_FLOAT_EQ(xp->getBar().bar->getPercentage(), 0.0f) << "it starts empty";
    frames(11, 0.1f);
    EXPECT_FLOAT_EQ(xp->getBar().bar->getPercentage(), 25.0f);

    // Level 3 needs 300, so 150 is 50 percent. The burst is checked after the first second, before
    // it can run out, and the fill only after another 1.1 s, when its movement has ended.
    setLevel(3, 150);
    frames(10, 0.1f);
    EXPECT_EQ(burstsOn(xp->getBar().amountText), 1);
    frames(11, 0.1f);
    EXPECT_EQ(xp->getBar().amountText->getString(), "150");
    EXPECT_EQ(xp->getBar().wholeText->getString(), "300");
    EXPECT_FLOAT_EQ(xp->getBar().bar->getPercentage(), 50.0f);
}

TEST_F(MenuTopInfoHarbourXPTest, TheLastLevelShowsAFullBarWithoutNumbers) {
    setLevel(5, 4000);
    MenuTopInfoHarbourXP* xp = show(MenuTopInfoHarbourXP::create());
    EXPECT_TRUE(xp->isMaxLevel());
    EXPECT_FLOAT_EQ(xp->getBar().bar->getPercentage(), 100.0f);
    EXPECT_FALSE(xp->getBar().amountText->isVisible());
    EXPECT_FALSE(xp->getBar().wholeText->isVisible());

    // This widget starts below the last level with its numbers showing, so it has to hide them and
    // fill the bar by itself when the level changes to 5.
    setLevel(4, 700);
    MenuTopInfoHarbourXP* below = show(MenuTopInfoHarbourXP::create());
    setLevel(5, 1100);
    frames(11, 0.1f);
    EXPECT_TRUE(below->isMaxLevel());
    EXPECT_FLOAT_EQ(below->getBar().bar->getPercentage(), 100.0f);
    EXPECT_FALSE(below->getBar().amountText->isVisible());
}

TEST_F(MenuTopInfoHarbourXPTest, ALevelWithoutExperienceLeavesTheBarEmpty) {
    // Level 1 needs 0 experience, so 40 of 0 has no share. The bar must stay at 0 instead of
    // dividing by zero or jumping to full.
    setLevel(1, 40);
    MenuTopInfoHarbourXP* xp = show(MenuTopInfoHarbourXP::create());
    EXPECT_EQ(xp->getLevelXP(), 0);
    frames(11, 0.1f);
    EXPECT_FLOAT_EQ(xp->getBar().bar->getPercentage(), 0.0f);
}

} // namespace
