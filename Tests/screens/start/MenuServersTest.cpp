/*
 * Checks the server list dialog against the fixture's publishers: which buttons it builds, what a
 * tap changes, and when it may be closed. Each test picks a publisher first and creates the dialog
 * after that, because the list is expected to reflect the current publisher. The tap test follows
 * the effect through the shared GameServer and Options singletons up to the close callback. The
 * last test switches the cancel block on and off on one open dialog.
 */
#include "screens/start/MenuServers.h"

#include "ListDialogFixture.h"
#include "engine/Label.h"
#include "foundation/Options.h"
#include "server/GameServer.h"
#include "ui/ButtonTextWhite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class MenuServersTest : public ListDialogFixture {};

TEST_F(MenuServersTest, EachServerOfThePublisherIsAWhiteButtonNamedByItsIdTheFirstOnTop) {
    usePublisher("QUORVANTIS", "eu1");
    MenuServers* dialog = shown(MenuServers::create());
    ASSERT_NE(dialog, nullptr);
    const std::vector<ButtonSimple*> buttons = listButtons(dialog);
    // Names and order are compared together. The third server, "bare", gets its button like the
    // others although its title says it has no addresses.
    ASSERT_EQ(namesOf(buttons), (Names{"eu1", "us1", "bare"}));
    const Names titles = {"Europe", "America", "No addresses"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_NE(dynamic_cast<ButtonTextWhite*>(buttons[i]), nullptr) << i;
        EXPECT_EQ(buttons[i]->getTitleLabel()->getString(), titles[i]);
        EXPECT_EQ(buttons[i]->getContentSize(), engine::Size(320, 60));
        // The first button has no neighbour above it; each later one must have a smaller y than
        // the one before.
        if (i > 0) {
            EXPECT_LT(placeOf(buttons[i]).y, placeOf(buttons[i - 1]).y) << "manifest order from the top";
        }
    }
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getHeader())->getString(), "LS_SERVERS");
}

TEST_F(MenuServersTest, APublisherWithoutServersShowsAnEmptyList) {
    usePublisher("CHINA", "");
    MenuServers* dialog = shown(MenuServers::create());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(listButtons(dialog).empty());
}

TEST_F(MenuServersTest, ATapSelectsAndConnectsAndForgetsTheCaptainSlotBeforeClosing) {
    usePublisher("QUORVANTIS", "eu1");
    Options* options = Options::GetInstance();
    // A slot other than -1 is stored first, so that the reset is visible later.
    options->SetOption(Options::STORE_CURR_SLOT, 3);
    MenuServers* dialog = shown(MenuServers::create());
    ASSERT_NE(dialog, nullptr);
    // 99 is neither the stored 3 nor the expected -1, so a close callback that never ran would
    // show up in the check.
    int slotAtClose = 99;
    // The slot is read at the moment of closing, which proves the order: the reset has to come
    // before the close, not merely at some time during the tap.
    dialog->_closeCallback = [&](engine::Node*) { slotAtClose = options->GetOption(Options::STORE_CURR_SLOT).asInt(); };
    LogCapture log;
    tap(listButtons(dialog)[1]);
    GameServer* server = GameServer::getInstance();
    EXPECT_EQ(server->getServerID(), "us1");
    EXPECT_EQ(options->GetOption(Options::STORE_SERVER_ID).asString(), "us1");
    EXPECT_FALSE(server->_loggedIn) << "a new server starts a new login";
    EXPECT_TRUE(log.contains("GameServer::connect(us1-a.game.example)"));
    EXPECT_EQ(slotAtClose, -1);
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_TRUE(closedAndRemoved(dialog));
}

TEST_F(MenuServersTest, BlockedTheBackKeyAndATapOutsideKeepItOpenUnblockedTheBackKeyCloses) {
    usePublisher("QUORVANTIS", "");
    // The empty ID is the mark for the last check while blocked: it must still be empty after the
    // back key and the tap.
    GameServer::getInstance()->setServerID("");
    MenuServers* dialog = shown(MenuServers::create());
    ASSERT_NE(dialog, nullptr);
    dialog->setBlockCancel(true);
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
    EXPECT_TRUE(dialog->backButtonPressed()) << "the key stays with the dialog";
    tapAt(engine::Vec2(5, 5));
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_EQ(GameServer::getInstance()->getServerID(), "");
    dialog->setBlockCancel(false);
    // The key is reported as handled in both states, so only isClosing() tells a blocked press
    // from one that closes.
    EXPECT_TRUE(dialog->backButtonPressed());
    EXPECT_TRUE(dialog->isClosing());
}

} // namespace
