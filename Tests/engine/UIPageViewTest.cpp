/*
 * Builds a view of three pages, 300 wide, and follows its current page through direct setting,
 * turning and finger swipes. Pages lie in a row inside an inner container, and showing page i
 * moves that container to x = -300 * i. The fixture's listener notes the index at each turn, so
 * the tests can tell a quiet change from an announced one.
 */
#include "engine/UIPageView.h"

#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::PageView;
using engine::ui::Widget;

// A view of three pages, each a plain widget.
class UIPageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = PageView::create();
        // The fixture holds its own reference for the whole test and gives it back in TearDown.
        view->retain();
        view->setContentSize(Size(300.0f, 200.0f));
        for (int i = 0; i < 3; ++i) {
            view->addPage(Widget::create());
        }
        view->addEventListener([this](engine::Ref* sender, PageView::EventType event) {
            EXPECT_EQ(sender, view);
            EXPECT_EQ(event, PageView::EventType::TURNING);
            // The index is read during the event, so the tests also require that it is already
            // updated when the listener runs.
            turns.push_back(view->getCurrentPageIndex());
        });
    }

    void TearDown() override { view->release(); }

    // A finger put down at `from` and lifted at `to`, both inside the view.
    void drag(const Vec2& from, const Vec2& to) {
        engine::Touch* touch = engine::Touch::create(1, from, from);
        // A failure here returns from drag alone; the calling test goes on.
        ASSERT_TRUE(view->onTouchBegan(touch, nullptr));
        touch->moveTo(to, to);
        view->onTouchMoved(touch, nullptr);
        view->onTouchEnded(touch, nullptr);
    }

    PageView* view = nullptr;
    std::vector<int> turns;
};

TEST_F(UIPageViewTest, PagesStandSideBySideAtTheViewsSize) {
    ASSERT_EQ(view->getPages().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->getPage(i)->getContentSize(), Size(300.0f, 200.0f));
        EXPECT_EQ(view->getPage(i)->getPosition(), Vec2(300.0f * i, 0.0f));
    }
    EXPECT_EQ(view->getPage(3), nullptr);
    EXPECT_EQ(view->getPage(-1), nullptr);
    view->setContentSize(Size(100.0f, 50.0f));
    // A new size lays the pages out again: page 2 moves from 600 to 2 * 100 = 200.
    EXPECT_EQ(view->getPage(2)->getPosition(), Vec2(200.0f, 0.0f));
}

TEST_F(UIPageViewTest, SettingThePageShowsItQuietlyAndTurningTellsTheListener) {
    view->setCurrentPageIndex(2);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_EQ(view->getInnerContainer()->getPosition(), Vec2(-600.0f, 0.0f));
    EXPECT_TRUE(turns.empty());
    view->scrollToPage(1);
    EXPECT_EQ(turns, std::vector<int>{1});
    EXPECT_EQ(view->getInnerContainer()->getPosition(), Vec2(-300.0f, 0.0f));
}

TEST_F(UIPageViewTest, AnIndexOutsideThePagesIsClamped) {
    // Index 7 becomes 2 and -2 becomes 0. Both differ from the page shown at that time, so both
    // are announced.
    view->scrollToPage(7);
    view->scrollToPage(-2);
    EXPECT_EQ(turns, (std::vector<int>{2, 0}));
}

TEST_F(UIPageViewTest, ASwipeTurnsToTheNeighbouringPageAndAShortDragDoesNot) {
    // The finger travels one point less than the swipe distance.
    drag(Vec2(250.0f, 100.0f), Vec2(250.0f - PageView::kSwipeDistance + 1.0f, 100.0f));
    EXPECT_TRUE(turns.empty()) << "shorter than a swipe";
    // These drags go 150 to the left, the first two with 20 points of vertical drift that must not
    // prevent the turn. They lead from page 0 to 1, then to 2, where the third has nowhere to go.
    drag(Vec2(250.0f, 100.0f), Vec2(100.0f, 120.0f));
    drag(Vec2(250.0f, 100.0f), Vec2(100.0f, 80.0f));
    drag(Vec2(250.0f, 100.0f), Vec2(100.0f, 100.0f));
    EXPECT_EQ(turns, (std::vector<int>{1, 2})) << "a swipe left past the last page turns nothing";
    drag(Vec2(50.0f, 100.0f), Vec2(200.0f, 100.0f));
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(view->getInnerContainer()->getPosition(), Vec2(-300.0f, 0.0f));
}

} // namespace
