#include "ui/ButtonToggle.h"

#include "ButtonTestFixture.h"
#include "engine/Label.h"
#include "ui/ButtonToggleText.h"
#include "ui/ButtonToggleTextONOFF.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ButtonToggleTest : public ButtonTestFixture {
protected:
    ButtonToggle* addToggle(ButtonToggle* toggle) {
        toggle->setPosition(400, 300);
        toggle->addClickEventListener([this, toggle](engine::Ref*) {
            ++taps;
            stateAtTap = toggle->getToggleState();
        });
        scene->addChild(toggle);
        frames(30, 0.05f);
        return toggle;
    }

    int taps = 0;
    bool stateAtTap = false;
};

TEST_F(ButtonToggleTest, OneImageForBothStatesDimsTheOffState) {
    ButtonToggle* shared = ButtonToggle::create("", "", "menu_button_white.png", "menu_button_white.png");
    EXPECT_EQ(shared->getRendererNormal()->getColor(), engine::Color3B(120, 120, 120));
    EXPECT_EQ(shared->getRendererClicked()->getColor(), engine::Color3B(255, 255, 255));
    ButtonToggle* own = ButtonToggle::create("", "", "menu_button_red.png", "menu_button_green.png");
    EXPECT_EQ(own->getRendererNormal()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(ButtonToggleTest, HoldingKeepsTheOffImageAndReleasingFlipsBeforeTheTap) {
    ButtonToggle* toggle = addToggle(ButtonToggleTextONOFF::create("LS_OFF", "LS_ON"));
    EXPECT_EQ(toggle->getTitleText(), "Off");
    down(centreOf(toggle));
    EXPECT_TRUE(toggle->getRendererNormal()->isVisible());
    EXPECT_FALSE(toggle->getRendererClicked()->isVisible());
    up(centreOf(toggle));
    EXPECT_TRUE(toggle->getToggleState());
    EXPECT_FALSE(toggle->getRendererNormal()->isVisible());
    EXPECT_TRUE(toggle->getRendererClicked()->isVisible());
    EXPECT_EQ(toggle->getTitleText(), "On");
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(stateAtTap) << "the tap sees the new state";
    EXPECT_NE(toggle->getBlickSprite(), nullptr);
}

TEST_F(ButtonToggleTest, ReleasingOutsideNeitherFlipsNorTaps) {
    ButtonToggle* toggle = addToggle(ButtonToggleText::create("LS_OFF", "LS_ON"));
    down(centreOf(toggle));
    move(Vec2(10, 10));
    up(Vec2(10, 10));
    EXPECT_FALSE(toggle->getToggleState());
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonToggleTest, WithoutToggleOnTouchTheTapComesWithoutAChange) {
    ButtonToggle* toggle = addToggle(ButtonToggleText::create("LS_OFF", "LS_ON"));
    toggle->toggleOnTouch = false;
    tapAt(centreOf(toggle));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(toggle->getToggleState());
}

TEST_F(ButtonToggleTest, AfterALongTouchNeitherFlipNorTapFollows) {
    ButtonToggle* toggle = addToggle(ButtonToggleText::create("LS_OFF", "LS_ON"));
    int longTouches = 0;
    toggle->longTouchCallback = [&](ButtonSimple*) { ++longTouches; };
    down(centreOf(toggle));
    frames(25, 0.05f);
    up(centreOf(toggle));
    EXPECT_EQ(longTouches, 1);
    EXPECT_FALSE(toggle->getToggleState());
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonToggleTest, CaptionColoursFollowTheState) {
    ButtonToggle* toggle = addToggle(ButtonToggleText::create("LS_OFF", "LS_ON"));
    toggle->setToggleTitleColor(engine::Color3B(1, 2, 3), engine::Color3B(4, 5, 6));
    EXPECT_EQ(toggle->getTitleLabel()->getTextColor(), engine::Color4B(1, 2, 3, 255));
    toggle->setToggleState(true);
    EXPECT_EQ(toggle->getTitleLabel()->getTextColor(), engine::Color4B(4, 5, 6, 255));
    toggle->setToggleTitle("Yes", true);
    EXPECT_EQ(toggle->getTitleText(), "Yes");
}

} // namespace
