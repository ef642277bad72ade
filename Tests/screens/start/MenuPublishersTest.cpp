/*
 * Checks the dialog that lists publishers: the order and colour of its buttons, and what a tap
 * does to the chosen publisher, the server and the game logic. The tests pick a publisher and
 * server with usePublisher before creating the dialog, then address the buttons by their place in
 * the sorted list. Publisher, server and running flag live in statics and singletons that outlast
 * the dialog, so every test sets its own starting point.
 */
#include "screens/start/MenuPublishers.h"

#include "ListDialogFixture.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "server/GameServer.h"
#include "ui/ButtonTextGreen.h"
#include "ui/ButtonTextWhite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class MenuPublishersTest : public ListDialogFixture {
protected:
    void TearDown() override {
        // The flag belongs to a singleton, so a test that sets it and stops early at an ASSERT
        // would otherwise hand a running logic to the next test.
        GameLogic::getInstance()->_isRunning = false;
        ListDialogFixture::TearDown();
    }

    // Which buttons are on the green face, in list order.
    static std::vector<bool> greens(const std::vector<ButtonSimple*>& buttons) {
        std::vector<bool> green;
        for (ButtonSimple* button : buttons) {
            // A button of neither class adds false and fails the check below, so the result still
            // has one entry per button.
            green.push_back(dynamic_cast<ButtonTextGreen*>(button) != nullptr);
            EXPECT_TRUE(green.back() || dynamic_cast<ButtonTextWhite*>(button)) << button->getName();
        }
        return green;
    }
};

TEST_F(MenuPublishersTest, ThePublishersAreSortedAndOnlyTheSelectedOneIsGreen) {
    usePublisher("QUORVANTIS", "eu1");
    MenuPublishers* dialog = shown(MenuPublishers::create());
    ASSERT_NE(dialog, nullptr);
    const std::vector<ButtonSimple*> buttons = listButtons(dialog);
    EXPECT_EQ(namesOf(buttons), (Names{"CHINA", "QUORVANTIS", "TEST"}));
    EXPECT_EQ(greens(buttons), (std::vector<bool>{false, true, false}));
    for (ButtonSimple* button : buttons) {
        EXPECT_EQ(button->getTitleLabel()->getString(), button->getName());
        EXPECT_EQ(button->getContentSize(), engine::Size(320, 60));
    }
    EXPECT_GT(placeOf(buttons[0]).y, placeOf(buttons[2]).y) << "the first name on top";
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getHeader())->getString(), "SELECT WORLD")
        << "the key shows while no table translates it";
}

TEST_F(MenuPublishersTest, ATapClosesFirstThenSwitchesToThatPublishersFirstServer) {
    usePublisher("QUORVANTIS", "us1");
    GameLogic::getInstance()->_isRunning = false;
    MenuPublishers* dialog = shown(MenuPublishers::create());
    ASSERT_NE(dialog, nullptr);
    std::string publisherAtClose;
    // The callback copies the publisher at the moment of closing; reading it after the tap would
    // only give the final value and say nothing about the order.
    dialog->_closeCallback = [&](engine::Node*) { publisherAtClose = GameServer::_publisher; };
    // Index 2 is TEST in the sorted list CHINA, QUORVANTIS, TEST.
    tap(listButtons(dialog)[2]);
    EXPECT_EQ(publisherAtClose, "QUORVANTIS") << "closed before the switch";
    EXPECT_EQ(GameServer::_publisher, "TEST");
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_PUBLISHER).asString(), "TEST");
    EXPECT_EQ(GameServer::getInstance()->getServerID(), "test1");
    EXPECT_TRUE(closedAndRemoved(dialog));
}

TEST_F(MenuPublishersTest, TappingTheSelectedPublisherRestartsTheRunningLogicAllTheSame) {
    usePublisher("QUORVANTIS", "us1");
    GameLogic* logic = GameLogic::getInstance();
    logic->_isRunning = true;
    MenuPublishers* dialog = shown(MenuPublishers::create());
    ASSERT_NE(dialog, nullptr);
    // Closing can drop the last other reference, so this one keeps the pointer valid for
    // isClosing() until the matching release().
    dialog->retain();
    LogCapture log;
    // The test starts on us1, so finding eu1 afterwards proves that the tap was acted on although
    // the publisher stays the same.
    tap(listButtons(dialog)[1]);
    EXPECT_EQ(GameServer::_publisher, "QUORVANTIS");
    EXPECT_EQ(GameServer::getInstance()->getServerID(), "eu1") << "the publisher's first server again";
    const int stop = log.indexOf("GameLogic::stopLogic()");
    // Without this check a negative index for an absent stop line would let the order check below
    // pass.
    EXPECT_GE(stop, 0);
    EXPECT_GT(log.indexOf("GameLogic::runLogic()"), stop);
    EXPECT_TRUE(log.contains("MessageBox [World server changed] [switched to [QUORVANTIS]]"));
    EXPECT_TRUE(dialog->isClosing());
    dialog->release();
    logic->stopLogic();
}

} // namespace
