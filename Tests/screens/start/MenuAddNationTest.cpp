/*
 * Checks which nations the screen offers and that its flags, its pages and the selected flag stay
 * in step. A nation has the same position in the flag list as in the pager, and many checks rest
 * on that. With only the first captain present the offered nations are 2, 4, 5, 6 and 7, at
 * positions 0 to 4. Captains, levels and resources are set before the screen is created, since it
 * builds its flags and pages from them.
 */
#include "screens/start/MenuAddNation.h"

#include "NationScreenFixture.h"
#include "engine/UIPageView.h"
#include "ui/ButtonPriceWhite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using MenuAddNationTest = NationScreenFixture;

TEST_F(MenuAddNationTest, NationsWithACaptainAndNationsNotPublicHaveNeitherFlagNorPage) {
    // Captains count from 0 and nations from 1, so captains 0 and 4 take nations 1 and 5.
    giveCaptains({0, 4});
    MenuAddNation* screen = show(MenuAddNation::create(2));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuAddNation::_instance, screen);
    // Nation 1 and 5 have captains, 3 is not public; flags are tagged with the nation.
    EXPECT_EQ(tagsOf(screen->getFlags()), (std::vector<int>{2, 4, 6, 7}));
    EXPECT_EQ(screen->getPager()->getPages().size(), 4u);
    // Nation 6 is third among 2, 4, 6 and 7, hence index 2; a nation without a page gives -1.
    EXPECT_EQ(screen->getPageIndexByNationID(6), 2);
    EXPECT_EQ(screen->getPageIndexByNationID(1), -1);
}

TEST_F(MenuAddNationTest, ANationNotOpenFromTheStartIsLockedUntilACaptainReachesLevel25) {
    struct Case {
        int level;
        bool open;
    };
    // The levels on both sides of the limit: 24 still locks nation 2 and 25 opens it.
    for (const Case& c : {Case{24, false}, Case{25, true}}) {
        captain(0)["Level"] = c.level;
        MenuAddNation* screen = show(MenuAddNation::create(2));
        ASSERT_NE(screen, nullptr);
        ButtonToggle* flag = screen->getFlags().at(0);
        engine::ui::Widget* page = screen->getPager()->getPage(0);
        EXPECT_EQ(isLocked(flag), !c.open) << c.level;
        EXPECT_EQ(showsText(page, "Opens at level 25"), !c.open) << c.level;
        ButtonPriceWhite* price = findUnder<ButtonPriceWhite>(page);
        // A locked page has no price button at all, so null is the right answer at level 24 and
        // the price is read only at level 25.
        ASSERT_EQ(price != nullptr, c.open) << c.level;
        if (price) {
            EXPECT_EQ(price->getPrice(), 200);
        }
        // A nation open from the start is never locked.
        EXPECT_FALSE(isLocked(screen->getFlags().at(1))) << c.level;
        screen->removeFromParent();
    }
}

TEST_F(MenuAddNationTest, ThePriceButtonAsksTheServerForTheNationOfItsPage) {
    setResources(0, 0, 1000);
    MenuAddNation* screen = show(MenuAddNation::create(4));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getPager()->getCurrentPageIndex(), 1);
    tap(findUnder<ButtonPriceWhite>(screen->getPager()->getPage(1)));
    EXPECT_TRUE(waitsFor("createNation"));
}

TEST_F(MenuAddNationTest, ItOpensOnThePageOfTheNationOrOnTheFirstWhenItHasNone) {
    struct Case {
        int nationID;
        int page;
    };
    // Nation 1 has a captain, nation 3 is not public and 99 does not exist; all three fall back to
    // page 0.
    for (const Case& c : {Case{4, 1}, Case{7, 4}, Case{1, 0}, Case{3, 0}, Case{99, 0}}) {
        MenuAddNation* screen = show(MenuAddNation::create(c.nationID));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getPager()->getCurrentPageIndex(), c.page) << c.nationID;
        EXPECT_EQ(screen->getSelectedFlag(), screen->getFlags().at(static_cast<size_t>(c.page))) << c.nationID;
        const std::vector<bool> selected = selection(screen->getFlags());
        EXPECT_EQ(std::count(selected.begin(), selected.end(), true), 1) << c.nationID;
        screen->removeFromParent();
    }
}

TEST_F(MenuAddNationTest, ASwipeMovesTheFlagSelectionAndAFlagTapScrollsThePager) {
    MenuAddNation* screen = show(MenuAddNation::create(2));
    ASSERT_NE(screen, nullptr);
    engine::ui::PageView* pager = screen->getPager();
    // A negative distance leads to the next page, and twice the swipe distance still moves by one
    // page only.
    swipe(pager, -2.0f * engine::ui::PageView::kSwipeDistance);
    EXPECT_EQ(pager->getCurrentPageIndex(), 1);
    EXPECT_EQ(selection(screen->getFlags()), (std::vector<bool>{false, true, false, false, false}));
    // From page 1 straight to page 3, so the flag selection must also follow a jump over a page.
    tap(screen->getFlags()[3]);
    EXPECT_EQ(pager->getCurrentPageIndex(), 3);
    EXPECT_EQ(screen->getSelectedFlag(), screen->getFlags()[3]);
    EXPECT_EQ(selection(screen->getFlags()), (std::vector<bool>{false, false, false, true, false}));
}

} // namespace
