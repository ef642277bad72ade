// The options button: its place in the work area and the single options menu.
#include "ui/ButtonOptions.h"

#include "PriceFixture.h"
#include "screens/start/MenuOptions.h"

#include <gtest/gtest.h>

namespace {

class ButtonOptionsTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        addFrames({ButtonOptions::kImage, ButtonOptions::kSelectedImage});
    }

    int optionMenus() const {
        int count = 0;
        for (engine::Node* child : top()->getChildren()) {
            count += child->getName() == ButtonOptions::kMenuName && dynamic_cast<MenuOptions*>(child) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ButtonOptionsTest, TwoPressesLeaveOneOptionsMenuOnTheTopmostNode) {
    ButtonOptions* button = ButtonOptions::create();
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    EXPECT_EQ(button->getName(), "ButtonOptions");
    const engine::Rect work = GameLogic::getScreenWorkArea();
    EXPECT_EQ(button->getPosition(), engine::Vec2(work.getMaxX() - 20.0f, work.getMaxY() - 40.0f));

    button->simulatePress();
    button->simulatePress();
    EXPECT_EQ(optionMenus(), 1);
    EXPECT_EQ(top()->getChildByName(ButtonOptions::kMenuName)->getLocalZOrder(), ButtonOptions::kMenuZ);
}

TEST_F(ButtonOptionsTest, LiveButtonsAreListedOldestFirst) {
    ButtonOptions* first = ButtonOptions::create();
    ButtonOptions* second = ButtonOptions::create();
    ASSERT_EQ(ButtonOptions::_instances.size(), 2u);
    EXPECT_EQ(ButtonOptions::_instances.front(), first);
    EXPECT_EQ(ButtonOptions::_instances.back(), second);
}

} // namespace
