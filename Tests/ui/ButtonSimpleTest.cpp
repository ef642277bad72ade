#include "ui/ButtonSimple.h"

#include "ButtonTestFixture.h"
#include "LogCapture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonStart.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

constexpr const char* kPress = "sounds/ui/light_typing.ogg";
constexpr const char* kLongTouch = "sounds/ui/heavy_button_click.ogg";

class ButtonSimpleTest : public ButtonTestFixture {
protected:
    ButtonSimple* addButton(const std::string& image = "menu_button_red.png") {
        ButtonSimple* button = ButtonSimple::create(image, "", "", engine::ui::TextureResType::PLIST);
        button->setPosition(400, 300);
        button->addClickEventListener([this](engine::Ref*) { ++taps; });
        scene->addChild(button);
        frames(30, 0.05f); // the appear bounce is over
        return button;
    }

    int taps = 0;
};

TEST_F(ButtonSimpleTest, PressesWithinHalfASecondOfApplicationTimePlayOneSound) {
    ButtonSimple* button = addButton();
    const Vec2 at = centreOf(button);
    setClock(10.0f);
    tapAt(at);
    setClock(10.3f);
    tapAt(at);
    EXPECT_EQ(playing(kPress), 1);
    EXPECT_EQ(taps, 2) << "the guard spaces sounds, not taps";
    setClock(10.6f);
    tapAt(at);
    EXPECT_EQ(playing(kPress), 2);
}

TEST_F(ButtonSimpleTest, APressGrowsTheButtonAndLettingGoRestoresIt) {
    ButtonSimple* button = addButton();
    down(centreOf(button));
    frames(2, 0.05f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.05f);
    up(centreOf(button));
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

TEST_F(ButtonSimpleTest, AHeldPressFiresTheLongTouchOnceAndNoTap) {
    ButtonSimple* button = addButton();
    int longTouches = 0;
    button->longTouchCallback = [&](ButtonSimple* pressed) {
        EXPECT_EQ(pressed, button);
        ++longTouches;
    };
    setClock(10.0f);
    down(centreOf(button));
    frames(20, 0.05f);
    EXPECT_EQ(longTouches, 0) << "one second is not yet long";
    frames(2, 0.05f);
    EXPECT_EQ(longTouches, 1);
    EXPECT_EQ(playing(kLongTouch), 1);
    frames(40, 0.05f);
    up(centreOf(button));
    EXPECT_EQ(longTouches, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonSimpleTest, WithoutALongTouchCallbackAHeldPressIsATap) {
    ButtonSimple* button = addButton();
    down(centreOf(button));
    frames(40, 0.05f);
    up(centreOf(button));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(playing(kLongTouch), 0);
}

TEST_F(ButtonSimpleTest, TheBadgeShowsDotsAboveNineAndSlidesAwayAtZero) {
    ButtonSimple* button = addButton();
    button->setLabelNumber(12);
    engine::Sprite* badge = button->getLabelNumberSprite();
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->getChildren().size(), 1u);
    auto* text = dynamic_cast<engine::Label*>(badge->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "...");
    EXPECT_EQ(badge->getPosition(), Vec2(200 * 0.7f, 60 * 0.3f));
    frames(25, 0.05f);
    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
    EXPECT_EQ(badge->getOpacity(), 255);

    button->setLabelNumber(15);
    EXPECT_EQ(button->getLabelNumberSprite(), badge) << "already \"...\": the same badge";
    EXPECT_EQ(button->getLabelNumber(), 15);

    badge->retain();
    const float y = badge->getPositionY();
    button->setLabelNumber(0);
    EXPECT_EQ(button->getLabelNumberSprite(), nullptr);
    EXPECT_EQ(button->getLabelNumber(), 0);
    frames(4, 0.05f);
    EXPECT_LT(badge->getPositionY(), y);
    EXPECT_LT(badge->getOpacity(), 255);
    frames(8, 0.05f);
    EXPECT_EQ(badge->getParent(), nullptr) << "gone after half a second";
    badge->release();

    button->labelNumberLimit = false;
    button->setLabelNumber(12);
    text = dynamic_cast<engine::Label*>(button->getLabelNumberSprite()->getChildren()[0]);
    EXPECT_EQ(text->getString(), "12");
}

TEST_F(ButtonSimpleTest, ATitleWidensTheButtonButNeverBelowItsImageOrTheMinimum) {
    struct Case {
        const char* image;
        const char* title;
        float width;
    };
    for (const Case& c : {Case{"menu_button_back.png", "Go", 180.0f}, Case{"menu_button_red.png", "Go", 200.0f}}) {
        ButtonSimple* button = addButton(c.image);
        button->setTitleText(c.title);
        EXPECT_FLOAT_EQ(button->getContentSize().width, c.width) << c.image;
        button->setContentSize(engine::Size(210, 70));
        button->setTitleText(c.title);
        EXPECT_EQ(button->getContentSize(), engine::Size(210, 70)) << "the same title does not resize";
        button->setContentSize(engine::Size(10, 10));
        EXPECT_GE(button->getContentSize().width, button->getNormalTextureSize().width);
        EXPECT_GE(button->getContentSize().height, button->getNormalTextureSize().height);
    }
}

TEST_F(ButtonSimpleTest, APixelMaskIgnoresTransparentPixelsAndBeatsTheTouchRectangle) {
    ButtonSimple* button = addButton("menu_button_back.png");
    button->touchBounds = engine::Rect(0, 0, 50, 50);
    // Columns of alpha 2, 3, 255 and 0: with threshold 2 the middle two count.
    engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("kit/rows/row/row_icon.png");
    mask->setAnchorPoint(Vec2());
    mask->setPosition(10, 20);
    button->addChild(mask);
    button->setTouchPixels(mask, 2);
    mask->removeFromParent();
    ASSERT_NE(button->getTouchPixels(), nullptr);
    auto world = [&](float x, float y) { return button->convertToWorldSpace(Vec2(x, y)); };
    EXPECT_FALSE(button->hitTest(world(10.5f, 21))) << "transparent column";
    EXPECT_TRUE(button->hitTest(world(11.5f, 21)));
    EXPECT_TRUE(button->hitTest(world(12.5f, 23.5f)));
    EXPECT_FALSE(button->hitTest(world(13.5f, 21)));
    EXPECT_FALSE(button->hitTest(world(30, 30))) << "inside the rectangle but outside the mask";
    tapAt(world(30, 30));
    EXPECT_EQ(taps, 0);
    tapAt(world(11.5f, 21));
    EXPECT_EQ(taps, 1);

    button->setTouchPixels(nullptr, 2);
    EXPECT_TRUE(button->hitTest(world(30, 30))) << "the rectangle again";
    EXPECT_FALSE(button->hitTest(world(60, 30)));
}

TEST_F(ButtonSimpleTest, TheShadowFollowsTheOffsetAndHidesWhilePressed) {
    ButtonSimple* button = addButton();
    button->setShadowOffset(Vec2(2, -2));
    ASSERT_NE(button->getShadowSprite(), nullptr);
    EXPECT_EQ(button->getShadowSprite()->getPosition(), Vec2(2, -2));
    EXPECT_EQ(button->getShadowSprite()->getOpacity(), 127);
    down(centreOf(button));
    EXPECT_FALSE(button->getShadowSprite()->isVisible());
    up(centreOf(button));
    EXPECT_TRUE(button->getShadowSprite()->isVisible());
    button->setShadowOffset(Vec2());
    EXPECT_EQ(button->getShadowSprite(), nullptr);
}

TEST_F(ButtonSimpleTest, MissingPartFramesLeaveThePartOut) {
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [no_such_blick.png]");
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [no_such_cover.png]");
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [no_such_icon.png]");
    ButtonSimple* button = addButton();
    LogCapture log;
    button->setIcon("no_such_icon.png");
    button->setBlick("no_such_blick.png");
    button->setCoverSpriteName("no_such_cover.png");
    EXPECT_EQ(button->getIconSprite(), nullptr);
    EXPECT_EQ(button->getBlickSprite(), nullptr);
    EXPECT_EQ(button->getCoverSprite(), nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Sprite::initWithSpriteFrameName() -> frame not found [no_such_icon.png]",
                               "Sprite::initWithSpriteFrameName() -> frame not found [no_such_blick.png]",
                               "Sprite::initWithSpriteFrameName() -> frame not found [no_such_cover.png]",
                           }));
    button->setBlick("menu_button_blick.png");
    ASSERT_NE(button->getBlickSprite(), nullptr);
    button->setContentSize(engine::Size(300, 80));
    EXPECT_EQ(button->getBlickSprite()->getContentSize(), engine::Size(300, 10));
    EXPECT_EQ(button->getBlickSprite()->getPosition(), Vec2(0, 80));
}

TEST_F(ButtonSimpleTest, TheOpenAnimationShowsTheButtonAfterItsDelayAndThenIdles) {
    ButtonSimple* button = addButton();
    button->makeButtonOpenAnimation(0.5f, kPress);
    EXPECT_FALSE(button->isVisible());
    frames(9, 0.05f);
    EXPECT_FALSE(button->isVisible());
    frames(2, 0.05f);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(playing(kPress), 1);
    frames(20, 0.05f);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u) << "the idle wobble";
    frames(200, 0.05f);
    EXPECT_LE(std::abs(button->getRotation()), 1.0f + 1e-3f);
    EXPECT_LE(std::abs(button->getPositionY() - 300.0f), 5.0f + 1e-3f);
}

TEST_F(ButtonSimpleTest, TheBackButtonCallsItsCallbackAndIsListedWhileItLives) {
    ButtonBack* silent = ButtonBack::create(nullptr);
    silent->retain();
    silent->simulatePress(); // nothing to call
    int presses = 0;
    ButtonBack* back = ButtonBack::create([&](engine::Ref* sender) {
        EXPECT_EQ(sender, back);
        ++presses;
    });
    back->setPosition(100, 100);
    scene->addChild(back);
    EXPECT_EQ(back->getName(), "ButtonBack");
    EXPECT_EQ(ButtonBack::_instances, (std::vector<ButtonBack*>{silent, back}));
    back->simulatePress();
    tapAt(centreOf(back));
    EXPECT_EQ(presses, 2);
    silent->stopAllActions(); // its appear bounce holds it too
    silent->release();
    frames(1, 0.0f);
    EXPECT_EQ(ButtonBack::_instances, (std::vector<ButtonBack*>{back}));
}

TEST_F(ButtonSimpleTest, TheStartButtonFillsTheBottomRightCorner) {
    ButtonStart* start = ButtonStart::create("LS_GO", nullptr);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getTitleText(), "Go");
    const engine::Rect area = GameLogic::getScreenWorkArea();
    const engine::Size& size = start->getContentSize();
    EXPECT_EQ(start->getPosition(), Vec2(area.getMaxX() - size.width / 2, area.getMinY() + size.height / 2));
    EXPECT_EQ(start->getNormalFile(), "menu_button_start_sel.png");
}

} // namespace
