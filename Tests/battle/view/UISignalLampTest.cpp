/*
 * Taps the buttons of the signal lamp popup and records what reaches the game controller. The
 * popup is never handed a controller: it finds the current one through
 * `GameController::_instance`, so a `LampController` only has to be alive while a button is
 * tapped. A message that is sent also closes the popup; a tap that sends nothing leaves it open.
 */
#include "battle/view/UISignalLamp.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/scene/GameControllerClient.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The offline controller with the lamp messages it was asked to send.
class LampController : public GameControllerClient {
public:
    void sendSignalLamp(ESignalLampMessage message) override { sent.push_back(message); }
    std::vector<ESignalLampMessage> sent;
};

// The fixture's "menu_psd/ui_signal_lamp.xml" with its fifteen message buttons.
class UISignalLampTest : public BattleFixture {
protected:
    static engine::Node* button(UISignalLamp* lamp, const char* name) {
        return lamp->getPsdScene()->getChildByNameRecursive(name);
    }
};

TEST_F(UISignalLampTest, AMessageButtonSendsItsMessageAndClosesThePopup) {
    LampController controller;
    const struct {
        const char* name;
        ESignalLampMessage message;
    } cases[] = {{"#button_ROGER", SIGNAL_LAMP_ROGER},
                 {"#button_CV_SPOTTED", SIGNAL_LAMP_CV_SPOTTED},
                 {"#button_REPAIR", SIGNAL_LAMP_REPAIR},
                 {"#button_NEED_BACKUP", SIGNAL_LAMP_NEED_BACKUP}};
    for (const auto& c : cases) {
        // Each case needs a new popup, because a successful tap leaves the old one closing.
        UISignalLamp* lamp = UISignalLamp::create();
        ASSERT_NE(lamp, nullptr);
        engine::Node* tapped = button(lamp, c.name);
        ASSERT_NE(tapped, nullptr) << c.name;
        LogCapture log;
        lamp->buttonPsdTapped(tapped);
        ASSERT_FALSE(controller.sent.empty()) << c.name;
        EXPECT_EQ(controller.sent.back(), c.message) << c.name;
        EXPECT_TRUE(lamp->isClosing()) << c.name;
        EXPECT_TRUE(log.contains(std::string("MenuPopupPsd::buttonPsdTapped() -> [") + c.name + "]"));
    }
    EXPECT_EQ(controller.sent.front(), 14) << "roger is message 14";
}

TEST_F(UISignalLampTest, OtherButtonsOrNoControllerSendNothing) {
    {
        LampController controller;
        UISignalLamp* lamp = UISignalLamp::create();
        // The layout's root node stands for a tap on something that is not a message button.
        lamp->buttonPsdTapped(lamp->getPsdScene());
        EXPECT_TRUE(controller.sent.empty());
        EXPECT_FALSE(lamp->isClosing());
        lamp->buttonPsdTapped(nullptr);
        EXPECT_TRUE(controller.sent.empty());
    }
    // The block above ends the controller's life, and this confirms that no instance is left
    // before the case without one. "#button_RUSH" is looked up by name like the message buttons,
    // so the missing controller is what keeps the popup open.
    ASSERT_EQ(GameController::_instance, nullptr);
    UISignalLamp* lamp = UISignalLamp::create();
    lamp->buttonPsdTapped(button(lamp, "#button_RUSH"));
    EXPECT_FALSE(lamp->isClosing()) << "without a controller the popup stays";
}

} // namespace
