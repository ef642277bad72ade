/*
 * Checks the first-nation screen against the seven nation rows of the shared fixture: which flags
 * and pages are built, which nation a select tap asks for, and how the flag strip and the pager
 * stay in step. Each test shows a new screen and then reads its flags, pager and selection, or the
 * log. A flag and its page share one index, which is not the nation's ID: index 0 is nation 1 and
 * index 2 is nation 4, because row 3 is not public.
 */
#include "screens/start/MenuStartNation.h"

#include "NationScreenFixture.h"
#include "engine/UIPageView.h"
#include "ui/ButtonTextGreen.h"

#include <gtest/gtest.h>

namespace {

class MenuStartNationTest : public NationScreenFixture {
protected:
    void SetUp() override {
        NationScreenFixture::SetUp();
        // A skip in the base set-up returns from that function alone, so it has to be asked for
        // here; otherwise the lines below would use a player that may not have been set up.
        if (IsSkipped()) {
            return;
        }
        // The start screen is for an account without captains.
        player()->setActiveCaptain(-1);
        player()->getProfile()["Caps"] = VariantMap();
    }
};

TEST_F(MenuStartNationTest, OnlyPublicNationsGetAFlagAndAPageAndOnlyStartNationsASelectButton) {
    MenuStartNation* screen = show(MenuStartNation::create());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuStartNation::_instance, screen);
    // Rows 1, 2, 4 to 7 are public; the flags are tagged with their place in the strip.
    EXPECT_EQ(tagsOf(screen->getFlags()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(screen->getPager()->getPages().size(), 6u);
    for (size_t i = 0; i < screen->getFlags().size(); ++i) {
        // Index 1 is nation 2, the public row with Start = 0. It still gets a flag and a page, but
        // with a lock and a notice in place of the select button.
        const bool start = i != 1;
        EXPECT_EQ(isLocked(screen->getFlags()[i]), !start) << i;
        engine::ui::Widget* page = screen->getPager()->getPage(static_cast<int>(i));
        EXPECT_EQ(findUnder<ButtonTextGreen>(page) != nullptr, start) << i;
        EXPECT_EQ(showsText(page, "Not a first nation"), !start) << i;
    }
    engine::ui::Widget* second = screen->getPager()->getPage(1);
    EXPECT_TRUE(showsText(second, "Second Fleet"));
    EXPECT_TRUE(showsText(second, "The second fleet's waters"));
    EXPECT_EQ(screen->getPager()->getCurrentPageIndex(), 0);
    EXPECT_EQ(selection(screen->getFlags()), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(MenuStartNationTest, SelectingCreatesTheNationOfTheRowPosition) {
    LogCapture log;
    MenuStartNation* screen = show(MenuStartNation::create());
    ASSERT_NE(screen, nullptr);
    // The third flag is the fourth row: nation 4.
    tap(findUnder<ButtonTextGreen>(screen->getPager()->getPage(2)));
    // Row 3 gets no flag but still counts as a position, so the page at index 2 must ask for 4 and
    // not for 3.
    EXPECT_TRUE(log.contains("createNation 4"));
    EXPECT_TRUE(waitsFor("createNation"));
}

TEST_F(MenuStartNationTest, ASwipeMovesTheFlagSelectionAndAFlagTapScrollsThePager) {
    MenuStartNation* screen = show(MenuStartNation::create());
    ASSERT_NE(screen, nullptr);
    engine::ui::PageView* pager = screen->getPager();
    // A negative distance moves the finger to the left, which leads to the next page, here from 0
    // to 1. Twice the swipe distance is well past the threshold.
    swipe(pager, -2.0f * engine::ui::PageView::kSwipeDistance);
    EXPECT_EQ(pager->getCurrentPageIndex(), 1);
    EXPECT_EQ(screen->getSelectedFlag(), screen->getFlags()[1]);
    EXPECT_EQ(selection(screen->getFlags()), (std::vector<bool>{false, true, false, false, false, false}));
    tap(screen->getFlags()[4]);
    EXPECT_EQ(pager->getCurrentPageIndex(), 4);
    EXPECT_EQ(selection(screen->getFlags()), (std::vector<bool>{false, false, false, false, true, false}));
    // The swipe back starts from page 4, so ending on 3 shows that the flag tap moved the pager
    // itself and not just the highlighted flag.
    swipe(pager, 2.0f * engine::ui::PageView::kSwipeDistance);
    EXPECT_EQ(pager->getCurrentPageIndex(), 3);
    EXPECT_EQ(screen->getSelectedFlag(), screen->getFlags()[3]);
}

} // namespace
