/*
 * Checks how a rounded panel fits a vertical scroll view around a content node. The view is 10
 * smaller than the panel in both directions, and its inner container is as high as the content or
 * the view, whichever is greater. The tests create a panel, then resize it and swap its content to
 * see the same sums applied again.
 */
#include "ui/MenuRoundedScroll.h"

#include "UiResourcesTest.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Size;
using engine::Vec2;

class MenuRoundedScrollTest : public UiResourcesTest {
protected:
    MenuRoundedScrollTest() : UiResourcesTest("menu/menu_buttons_def.plist") {}

    static engine::Node* content(float width, float height) {
        // The anchor is in the middle, so the positions expected below are centres and not
        // corners.
        engine::Node* node = engine::Node::create();
        node->setContentSize(Size(width, height));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        return node;
    }
};

TEST_F(MenuRoundedScrollTest, ContentHangsFromTheTopOfAnInsetView) {
    struct Case {
        float contentHeight;
        Size inner;
        Vec2 position;
    };
    // The view is 290 x 190. Content 500 high stretches the inner container to 500 and sits at 500
    // - 250 = 250. Content 100 high leaves it at 190 and sits at 190 - 50 = 140, so short content
    // stays at the top.
    for (const Case& c : {Case{500, Size(290, 500), Vec2(145, 250)}, Case{100, Size(290, 190), Vec2(145, 140)}}) {
        engine::Node* node = content(250, c.contentHeight);
        MenuRoundedScroll* panel = MenuRoundedScroll::create(Size(300, 200), node);
        ASSERT_NE(panel, nullptr);
        engine::ui::ScrollView* view = panel->getScrollView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getContentSize(), Size(290, 190)) << c.contentHeight;
        EXPECT_EQ(view->getInnerContainerSize(), c.inner) << c.contentHeight;
        EXPECT_EQ(node->getPosition(), c.position) << c.contentHeight;
        EXPECT_EQ(view->getParent(), static_cast<engine::Node*>(panel->getBackground()));
        EXPECT_EQ(view->getPosition(), Vec2(150, 100));
        EXPECT_EQ(panel->getBackground()->getContentSize(), Size(300, 200));
        EXPECT_EQ(view->getDirection(), engine::ui::ScrollView::Direction::VERTICAL);
        EXPECT_TRUE(view->isBounceEnabled());
    }
}

TEST_F(MenuRoundedScrollTest, ResizingOrReplacingRefitsTheView) {
    engine::Node* node = content(250, 100);
    MenuRoundedScroll* panel = MenuRoundedScroll::create(Size(300, 200), node);
    // The view becomes 390 x 50, lower than the content, so the container now takes the content's
    // height of 100 and the node moves to 100 / 2 = 50.
    panel->setContentSize(Size(400, 60));
    EXPECT_EQ(panel->getScrollView()->getContentSize(), Size(390, 50));
    EXPECT_EQ(panel->getScrollView()->getInnerContainerSize(), Size(390, 100));
    EXPECT_EQ(node->getPosition(), Vec2(195, 50));
    engine::ui::ScrollView* old = panel->getScrollView();
    // Null must leave the old view and its content in place, while a real node gets a new view.
    panel->addContent(nullptr);
    EXPECT_EQ(panel->getScrollView(), old) << "null is ignored";
    engine::Node* next = content(10, 10);
    panel->addContent(next);
    EXPECT_NE(panel->getScrollView(), old);
    EXPECT_EQ(panel->getContent(), next);
    // A single child shows that the old view was taken out and not just covered by the new one.
    EXPECT_EQ(panel->getBackground()->getChildrenCount(), 1u);
}

} // namespace
