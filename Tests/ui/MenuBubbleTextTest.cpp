#include "ui/MenuBubbleText.h"

#include "UiResourcesTest.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuBubbleTextTest : public UiResourcesTest {
protected:
    MenuBubbleTextTest() : UiResourcesTest("menu/menu_buttons_def.plist") {}
};

TEST_F(MenuBubbleTextTest, TheBubbleIsTheTextPlusItsMarginOnce) {
    MenuBubbleText* bubble = MenuBubbleText::create("Ahoy", "Roboto-Regular", 18);
    ASSERT_NE(bubble, nullptr);
    const engine::Size text = bubble->getLabel()->getContentSize();
    EXPECT_GT(text.width, 0.0f);
    EXPECT_EQ(bubble->getContentSize(), text + engine::Size(10, 5));
    EXPECT_EQ(bubble->getBackground()->getContentSize(), bubble->getContentSize());
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(bubble->getLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(bubble->getLabel()->getPosition(),
              engine::Vec2(bubble->getContentSize().width * 0.5f, bubble->getContentSize().height * 0.5f));
    EXPECT_EQ(bubble->getChildren().front(), static_cast<engine::Node*>(bubble->getBackground()))
        << "the background under the text";
}

TEST_F(MenuBubbleTextTest, ANewTextRebuildsAndKeepsTheColours) {
    MenuBubbleText* bubble = MenuBubbleText::create("Ahoy", "Roboto-Regular", 18, engine::Size(20, 20));
    bubble->setBackgroundColor(engine::Color3B(10, 20, 30));
    bubble->setTextColor(engine::Color4B(1, 2, 3, 4));
    bubble->enableOutline(engine::Color4B(9, 9, 9, 255), 2);
    const float before = bubble->getContentSize().width;
    bubble->setText("Ahoy there, captain");
    EXPECT_GT(bubble->getContentSize().width, before);
    EXPECT_EQ(bubble->getContentSize(), bubble->getLabel()->getContentSize() + engine::Size(20, 20));
    EXPECT_EQ(bubble->getBackground()->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(bubble->getLabel()->getTextColor(), engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(bubble->getLabel()->getOutlineSize(), 2);
    EXPECT_EQ(bubble->getChildrenCount(), 2u);
}

} // namespace
