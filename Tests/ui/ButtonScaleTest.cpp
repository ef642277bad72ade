#include "ui/ButtonScale.h"

#include "ButtonTestFixture.h"

#include <gtest/gtest.h>

namespace {

class ButtonScaleTest : public ButtonTestFixture {
protected:
    ButtonScale* addButton() {
        ButtonScale* button = ButtonScale::create("menu_button_red.png", "", "", engine::ui::TextureResType::PLIST);
        button->setPosition(400, 300);
        button->addClickEventListener([this](engine::Ref*) { ++taps; });
        scene->addChild(button);
        return button;
    }

    int taps = 0;
};

TEST_F(ButtonScaleTest, TheTapComesWhenTheReleaseBounceEnds) {
    ButtonScale* button = addButton();
    down(centreOf(button));
    frames(3, 0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    EXPECT_EQ(playing("sounds/ui/light_typing.ogg"), 1);
    up(centreOf(button));
    EXPECT_EQ(playing("sounds/ui/metal_button_click.ogg"), 1);
    EXPECT_EQ(taps, 0);
    frames(15, 0.05f);
    EXPECT_EQ(taps, 0);
    frames(2, 0.05f);
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonScaleTest, DisablingDuringTheBounceSuppressesTheTap) {
    ButtonScale* button = addButton();
    tapAt(centreOf(button));
    frames(5, 0.05f);
    button->setEnabled(false);
    frames(20, 0.05f);
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonScaleTest, DraggingOffSettlesAndWobblesWithoutATap) {
    ButtonScale* button = addButton();
    down(centreOf(button));
    frames(3, 0.05f);
    move(engine::Vec2(10, 10));
    frames(3, 0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u) << "the idle wobble";
    up(engine::Vec2(10, 10));
    frames(20, 0.05f);
    EXPECT_EQ(taps, 0);
}

} // namespace
