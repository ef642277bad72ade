#include "ui/ButtonText.h"

#include "ButtonTestFixture.h"
#include "engine/Label.h"
#include "ui/ButtonTextColor.h"
#include "ui/ButtonTextIcon.h"
#include "ui/ButtonTextRed.h"

#include <gtest/gtest.h>

namespace {

class ButtonTextTest : public ButtonTestFixture {};

TEST_F(ButtonTextTest, AShortCaptionKeepsTheFaceWidthAndMinWidthWidens) {
    ButtonText* narrow = ButtonTextRed::create("LS_GO", nullptr, 0.0f);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->getTitleText(), "Go");
    EXPECT_FLOAT_EQ(narrow->getContentSize().width, 200.0f) << "as wide as menu_button_red.png";
    EXPECT_EQ(narrow->getPressedFile(), "menu_button_yellow.png");
    EXPECT_EQ(narrow->getShadowOffset(), engine::Vec2(2, -2));
    ASSERT_NE(narrow->getBlickSprite(), nullptr);
    ButtonText* wide = ButtonTextRed::create("LS_GO", nullptr, 300.0f);
    EXPECT_GE(wide->getContentSize().width, 300.0f);
    EXPECT_EQ(wide->getBlickSprite()->getContentSize().width, wide->getContentSize().width);
}

TEST_F(ButtonTextTest, TheColourPresetTintsOnlyTheFace) {
    ButtonTextColor* button = ButtonTextColor::create(engine::Color3B(10, 200, 30), "LS_GO", nullptr);
    EXPECT_EQ(button->getNormalFile(), "menu_button_white.png");
    EXPECT_EQ(button->getRendererNormal()->getColor(), engine::Color3B(10, 200, 30));
    EXPECT_EQ(button->getTitleLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
}

TEST_F(ButtonTextTest, TheIconButtonRowsItsPartsAndTaps) {
    int taps = 0;
    ButtonTextIcon* button = ButtonTextIcon::create("menu_button_white.png", "LS_GO", "menu_button_label.png",
                                                    [&](engine::Ref*) { ++taps; });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(200, 60));
    EXPECT_EQ(button->getPressedFile(), "menu_button_white.png") << "the face doubles as the pressed image";
    button->setPosition(400, 300);
    scene->addChild(button);
    tapAt(centreOf(button));
    EXPECT_EQ(taps, 1);
}

} // namespace
