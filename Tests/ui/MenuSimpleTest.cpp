#include "ui/MenuSimple.h"

#include "DialogTestFixture.h"
#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

class MenuSimpleTest : public DialogTestFixture {
protected:
    void SetUp() override {
        resources.write("localizable/en/Localizable.strings", "\"LS_OK\" = \"OK\";\n\"LS_HELLO\" = \"Hello\";\n");
        resources.write("name_filter.txt", "");
        resources.write("bad_filter.txt", "");
        DialogTestFixture::SetUp();
    }

    LogCapture log;
};

TEST_F(MenuSimpleTest, ThePanelGrowsAroundItsPartsButNeverBelowItsMinimum) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    engine::Node* content = engine::Node::create();
    content->setContentSize(Size(500, 200));
    menu->addContent(content, false);
    EXPECT_EQ(menu->getPanel()->getContentSize(), Size(540, 240));
    engine::Node* bottom = engine::Node::create();
    bottom->setContentSize(Size(100, 50));
    menu->addBottom(bottom, 1);
    // A 50-high bottom row reserves 90 points: 80 + 10; its centre 50 above the edge.
    EXPECT_EQ(menu->getPanel()->getContentSize(), Size(540, 330));
    EXPECT_EQ(bottom->getPosition(), Vec2(270, 50));
    menu->createHeaderWithText("LS_HELLO");
    EXPECT_EQ(dynamic_cast<engine::Label*>(menu->getHeader())->getString(), "Hello");
    EXPECT_EQ(menu->getPanel()->getContentSize().height, 390.0f);
    MenuMessage* message = MenuMessage::create("LS_HELLO", "LS_HELLO", "LS_OK", {});
    EXPECT_EQ(message->getPanel()->getContentSize().width, 800.0f) << "a short text keeps the 800 x 200 minimum";
    EXPECT_GE(message->getPanel()->getContentSize().height, 200.0f);
}

TEST_F(MenuSimpleTest, AutoCloseClosesOnceAndCallsTheResultOnce) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    menu->addContent(engine::Node::create(), false);
    int results = 0;
    int closes = 0;
    menu->_resultCallback = [&results](engine::Node*) { ++results; };
    menu->_closeCallback = [&closes](engine::Node*) { ++closes; };
    menu->_autoCloseTime = 3.0f;
    scene->addChild(menu);
    frames(29, 0.1f);
    EXPECT_EQ(results, 0);
    frames(2, 0.1f);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(menu->isClosing());
    menu->retain();
    frames(10, 0.1f);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(menu->getParent(), nullptr) << "it slides out and removes itself";
    menu->release();
}

TEST_F(MenuSimpleTest, TapsOutsideCloseUnlessBlocked) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    menu->addContent(engine::Node::create(), false);
    int results = 0;
    menu->_resultCallback = [&results](engine::Node*) { ++results; };
    scene->addChild(menu);
    frames(6, 0.1f);
    menu->setBlockCancel(true);
    tapAt(Vec2(10, 10));
    EXPECT_EQ(results, 0);
    tapAt(Vec2(640, 360)); // on the panel
    menu->setBlockCancel(false);
    tapAt(Vec2(640, 360));
    EXPECT_EQ(results, 0) << "the panel is not outside";
    tapAt(Vec2(10, 10));
    EXPECT_EQ(results, 1);
}

TEST_F(MenuSimpleTest, TheMessageButtonClosesThenCallsWithTheBox) {
    engine::Node* seen = nullptr;
    MenuMessage* message = MenuMessage::create("LS_HELLO", "LS_HELLO", "LS_OK", [&seen](engine::Node* n) { seen = n; });
    scene->addChild(message, 15);
    frames(6, 0.1f);
    auto* button = dynamic_cast<ButtonSimple*>(message->getButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), "OK");
    tapAt(centreOf(button));
    EXPECT_EQ(seen, message);
    EXPECT_TRUE(message->isClosing());
    EXPECT_FALSE(button->isEnabled()) << "closing disables the dialog's buttons";
}

TEST_F(MenuSimpleTest, EnablingAButtonFadesAndBouncesItIn) {
    ButtonSimple* button = ButtonSimple::create();
    scene->addChild(button);
    frames(30, 0.05f); // the appear bounce is over
    button->setEnabled(true);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u) << "no change, no animation";
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_EQ(button->getScale(), 0.5f);
    frames(5, 0.05f);
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_EQ(button->getScale(), 1.0f);
    button->setScaleAnimationsDisabled(true);
    button->setScale(0.8f);
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->getScale(), 0.8f) << "a button that keeps its scale does not bounce";
}

} // namespace
