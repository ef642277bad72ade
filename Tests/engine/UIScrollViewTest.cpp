#include "engine/UIScrollView.h"

#include <gtest/gtest.h>

namespace {

// A view 100 wide over a container 500 wide: 400 points of travel.
TEST(UIScrollViewTest, AHorizontalPercentJumpMovesTheContainerOverItsTravelAndStopsAtTheEnds) {
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    ASSERT_NE(view, nullptr);
    view->setContentSize(engine::Size(100.0f, 50.0f));
    view->setInnerContainerSize(engine::Size(500.0f, 50.0f));
    view->setInnerContainerPosition(engine::Vec2(0.0f, 7.0f));
    const struct {
        float percent;
        float x;
    } cases[] = {{0.0f, 0.0f}, {25.0f, -100.0f}, {100.0f, -400.0f}, {150.0f, -400.0f}, {-10.0f, 0.0f}};
    for (const auto& c : cases) {
        view->jumpToPercentHorizontal(c.percent);
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, c.x) << c.percent << " %";
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 7.0f) << "the vertical position stays";
    }
}

} // namespace
