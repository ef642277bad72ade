/*
 * Puts a MenuRadio panel into the fixture's scene and checks the message strips it builds as its
 * children. The tests ask the panel for a message, then read back its children, sizes and text,
 * and step time with frames() where a fade or a lifetime matters. The panel keeps one current
 * message, reached through getCurrentMessage(); admiral messages are separate children, found by
 * node name, and can be up beside it. The panel is also published through the static
 * MenuRadio::_instance, which follows the latest one created.
 */
#include "community/MenuRadio.h"

#include "../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "foundation/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A text of six lines, far taller than the strips.
constexpr const char* kTallKey = "ONE\nTWO\nTHREE\nFOUR\nFIVE\nSIX";

class MenuRadioTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to check for
        // it and return by itself.
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoRadioResources();
        radio = MenuRadio::create();
        // A fatal failure in SetUp keeps the test body from running, so the tests use radio
        // without a null check.
        ASSERT_NE(radio, nullptr);
        scene->addChild(radio, 15);
    }

    // Runs after a skipped or failed SetUp too, so it must not rely on radio being set.
    void TearDown() override {
        AudioManager::destroyInstance();
        PriceFixture::TearDown();
    }

    // The radio operator's picture, 40 x 20, in the package.
    void addGirlPicture() {
        // copy_file does not make missing folders, and it throws when the target exists, so this
        // helper is good for one call per package.
        std::filesystem::create_directories(package.file("menu/girl"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   package.file(MenuRadio::kGirlImage));
    }

    // Gives null for a null message, for one without a "text" child and for a child that is not a
    // label.
    static engine::Label* textOf(engine::Node* message) {
        return message ? dynamic_cast<engine::Label*>(message->getChildByName("text")) : nullptr;
    }

    engine::Node* admiralMessage() const { return radio->getChildByName("admiralMessage"); }

    MenuRadio* radio = nullptr;
};

TEST_F(MenuRadioTest, TheNewestPanelIsTheLiveOneAtTheTopLeftOfItsParent) {
    EXPECT_EQ(MenuRadio::_instance, radio);
    EXPECT_EQ(radio->getPositionNormalized(), engine::Vec2(0.0f, 1.0f));
    MenuRadio* newer = MenuRadio::create();
    ASSERT_NE(newer, nullptr);
    // The second panel takes over the static pointer even though the first is still in the scene.
    EXPECT_EQ(MenuRadio::_instance, newer);
}

TEST_F(MenuRadioTest, AGirlMessageShowsItsPictureAndTextAcrossTheTopThenFadesAway) {
    addGirlPicture();
    radio->addGirlMessage("LS_TUT_GIRL_GOOD_JOB", 3.0f);
    engine::ui::Button* message = radio->getCurrentMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getParent(), radio);
    EXPECT_EQ(message->getContentSize(), engine::Size(1280.0f, 100.0f));
    EXPECT_EQ(message->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    engine::Node* picture = message->getChildByName("image");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(20.0f, 100.0f));
    engine::Label* text = textOf(message);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "LS_TUT_GIRL_GOOD_JOB");
    // With a picture the text is 200 narrower than the 1280 wide strip; without one it is only 10
    // narrower.
    EXPECT_FLOAT_EQ(text->getDimensions().width, 1080.0f);
    EXPECT_EQ(text->getPosition(), engine::Vec2(1280.0f, 50.0f));

    // Fades in over 0.2 s, stays 3 s, fades out over 0.2 s and goes.
    frames(3, 0.1f);
    EXPECT_EQ(message->getOpacity(), 255);
    // 3 + 30 steps of 0.1 s make 3.3 s, just before the end at 0.2 + 3 + 0.2 = 3.4 s. The three
    // steps after that reach 3.6 s.
    frames(30, 0.1f);
    ASSERT_EQ(radio->getCurrentMessage(), message);
    frames(3, 0.1f);
    EXPECT_EQ(radio->getCurrentMessage(), nullptr);
    EXPECT_TRUE(radio->getChildren().empty());
}

TEST_F(MenuRadioTest, AnEmptyKeyRemovesTheCurrentMessageAndShowsNothing) {
    radio->addMessage("", "LS_FIRST", 5.0f);
    ASSERT_NE(radio->getCurrentMessage(), nullptr);
    radio->addMessage("", "", 5.0f);
    EXPECT_EQ(radio->getCurrentMessage(), nullptr);
    EXPECT_TRUE(radio->getChildren().empty());
    radio->addGirlMessage("", 5.0f);
    EXPECT_TRUE(radio->getChildren().empty());
}

TEST_F(MenuRadioTest, ANewMessageReplacesTheCurrentOneAtOnce) {
    radio->addMessage("", "LS_FIRST", 5.0f);
    radio->addMessage("", "LS_SECOND", 5.0f);
    // No frame runs between the two calls, so the old message has to go inside addMessage()
    // itself, without a fade.
    ASSERT_EQ(radio->getChildren().size(), 1u);
    EXPECT_EQ(textOf(radio->getCurrentMessage())->getString(), "LS_SECOND");
}

TEST_F(MenuRadioTest, WithoutAPictureTheTextRunsAcrossTheWindowLessTen) {
    radio->addMessage("", "LS_NO_PICTURE", 2.0f);
    engine::ui::Button* message = radio->getCurrentMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getChildByName("image"), nullptr);
    EXPECT_FLOAT_EQ(textOf(message)->getDimensions().width, 1270.0f);
}

TEST_F(MenuRadioTest, ATallTextGrowsTheStrip) {
    radio->addMessage("", kTallKey, 2.0f);
    engine::ui::Button* message = radio->getCurrentMessage();
    ASSERT_NE(message, nullptr);
    const float textHeight = textOf(message)->getContentSize().height;
    // The strip is normally 100 high and adds 20 to its text, so only a text above 80 proves that
    // it grows. The admiral strip has the same limit: 80 + 40 = 120.
    ASSERT_GT(textHeight, 80.0f);
    EXPECT_FLOAT_EQ(message->getContentSize().height, textHeight + 20.0f);
    EXPECT_FLOAT_EQ(message->getChildByName("background")->getContentSize().height, textHeight + 20.0f);

    radio->addAdmiralMessage(kTallKey, 2.0f);
    engine::Node* admiral = admiralMessage();
    ASSERT_NE(admiral, nullptr);
    const float admiralTextHeight = textOf(admiral)->getContentSize().height;
    EXPECT_FLOAT_EQ(admiral->getChildByName("strip")->getContentSize().height, admiralTextHeight + 40.0f);
    EXPECT_EQ(admiral->getContentSize(), engine::Size(1280.0f, 720.0f)) << "the button covers the window";

    radio->addAdmiralMessage("LS_SHORT", 2.0f);
    // An admiral message was already added above, so the newest child is taken from the back; a
    // lookup by name could return the earlier one.
    engine::Node* shortOne = radio->getChildren().back();
    EXPECT_FLOAT_EQ(shortOne->getChildByName("strip")->getContentSize().height, 120.0f);
}

TEST_F(MenuRadioTest, AnAdmiralMessageCoversTheWindowAndLeavesTheCurrentMessage) {
    radio->addMessage("", "LS_CURRENT", 5.0f);
    engine::ui::Button* current = radio->getCurrentMessage();
    radio->addAdmiralMessage("LS_TUT_FINAL_MESSAGE", 15.0f);
    engine::Node* admiral = admiralMessage();
    ASSERT_NE(admiral, nullptr);
    EXPECT_EQ(radio->getCurrentMessage(), current);
    EXPECT_EQ(admiral->getPosition(), engine::Vec2(0.0f, -720.0f));
    EXPECT_EQ(textOf(admiral)->getString(), "LS_TUT_FINAL_MESSAGE");
    radio->addAdmiralMessage("", 15.0f);
    EXPECT_EQ(radio->getChildren().size(), 2u) << "no key, no message";
    // It ends after 0.2 + 15 + 0.2 s.
    frames(153, 0.1f);
    // 153 steps make 15.3 s, just short of the 15.4 s end, and three more pass it.
    EXPECT_NE(admiralMessage(), nullptr);
    frames(3, 0.1f);
    EXPECT_EQ(admiralMessage(), nullptr);
}

TEST_F(MenuRadioTest, ATapRemovesAMessageBeforeItsTime) {
    radio->addMessage("", "LS_TAP_ME", 10.0f);
    // One step of 0.2 s completes the fade-in. With 10 s still to run, only the tap can explain
    // the removal.
    frames(1, 0.2f);
    ASSERT_NE(radio->getCurrentMessage(), nullptr);
    // The strip spans the window's top 100 points; the view counts from the top.
    int id = 1;
    float x = 640.0f;
    float y = 50.0f;
    director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
    director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    EXPECT_EQ(radio->getCurrentMessage(), nullptr);
    EXPECT_TRUE(radio->getChildren().empty());
}

} // namespace
