// The fleet popup on the wire: a member of fleet 77 opens it, which asks the server
// for the fleet; leaving is confirmed before "clanLeave" goes out with the player's
// own 0, and the Head's confirmed removal names the member the dialog was opened for
// even when the list was rebuilt and another member selected meanwhile. The duel
// invites the selected member.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "ProfileLayouts.h"

#include "engine/UIButton.h"
#include "engine/UIWidget.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuFleetPageMembers.h"
#include "fleets/WofManager.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// Opens the fleet popup on an account that is already in the fleet and works its buttons.
// openFleet() logs in, lays the server's answer ready, creates the popup and lets frames pass
// until the fleet has arrived; the tests then tap, confirm where a dialog comes up and compare the
// commands sent. Account and answer are built from one role, so the popup sees the same rank from
// both. The conquest and fleet war managers are destroyed before and after a test, which keeps
// their state from passing between tests.
class MenuFleetRoundTripTest : public AccountRoundTripFixture {
protected:
    static constexpr int kClanID = 77;

    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        installProfileLayouts(package.path());
        LogCapture::expect(std::regex(
            R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_(avatar_back|fleet_rank_[a-z]+)\.png\])"));
    }

    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    // Puts the fleet and the role into the account itself, so the player belongs to the fleet from
    // the login on, before any fleet answer.
    static VariantMap accountInFleet(EClanRole role) {
        VariantMap account = freshAccount();
        account["Clan"] = VariantMap{{"ID", kClanID}, {"Name", "Iron Tide"}, {"Icon", 1}};
        account["ClanRole"] = static_cast<int>(role);
        return account;
    }

    // Two ordinary entries, 55 and 56, are there to be selected, and 41 is the player's own with
    // the role under test. The two share the name "M", so the tests can tell them apart by ID
    // alone.
    static VariantMap fleetReply(EClanRole ownRole) {
        VariantVector members;
        for (int id : {55, 56}) {
            members.push_back(Variant(VariantMap{{"ID", id}, {"Name", "M"}, {"ClanRole", 2}, {"Online", true}}));
        }
        members.push_back(Variant(VariantMap{{"ID", 41}, {"Name", "Me"}, {"ClanRole", static_cast<int>(ownRole)}}));
        return VariantMap{{"clan", VariantMap{{"ID", kClanID}, {"Name", "Iron Tide"}, {"Members", members}}}};
    }

    MenuFleet* openFleet(EClanRole role) {
        logIn(accountInFleet(role));
        // Laid ready before the popup exists, because opening it is what sends the request.
        answer("requestClanInfo", fleetReply(role));
        MenuFleet* popup = MenuFleet::create(kClanID);
        EXPECT_NE(popup, nullptr);
        // The ASSERT macros cannot be used in a function that returns a value, so a failure is
        // recorded above and null handed back for the caller to assert on.
        if (!popup) {
            return nullptr;
        }
        logic->getTopmost()->addChild(popup, MenuFleet::kPopupZ);
        EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {clanID: INT 77, cmd: UTF_STRING "requestClanInfo"})"}));
        // The popup reports fleet 0 until the answer is in. The wait ends after five frames, so a
        // lost answer fails the check below instead of hanging the test.
        for (int i = 0; i < 5 && popup->getClanID() == 0; ++i) {
            frame();
        }
        EXPECT_EQ(popup->getClanID(), kClanID);
        return popup;
    }

    // Calls the click callback directly, without going through touch dispatch. A missing node
    // fails here, as the cast of null is null.
    static void tap(engine::Node* node) {
        auto* button = dynamic_cast<engine::ui::Widget*>(node);
        ASSERT_NE(button, nullptr);
        button->getClickCallback()(button);
    }

    // Returns the first message among the topmost node's children, or null, which confirm() turns
    // into a failure.
    MenuMessage* dialog() const {
        for (engine::Node* child : logic->getTopmost()->getChildren()) {
            if (auto* message = dynamic_cast<MenuMessage*>(child)) {
                return message;
            }
        }
        return nullptr;
    }

    static void confirm(MenuMessage* message) {
        ASSERT_NE(message, nullptr);
        tap(message->getButton());
    }
};

TEST_F(MenuFleetRoundTripTest, LeavingIsConfirmedAndSendsTheLeaveWithZero) {
    MenuFleet* popup = openFleet(CLAN_ROLE_MEMBER);
    ASSERT_NE(popup, nullptr);
    LogCapture::expect("btnLeaveClanTapped");
    tap(popup->getPsdScene()->getChildByNameRecursive("#button_leave"));
    EXPECT_TRUE(sent().empty()) << "nothing before the confirmation";
    confirm(dialog());
    EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "clanLeave", playerID: INT 0})"}));
}

TEST_F(MenuFleetRoundTripTest, TheConfirmedRemovalRemovesTheMemberTheDialogWasOpenedFor) {
    MenuFleet* popup = openFleet(CLAN_ROLE_HEAD);
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    // The Head's removal starts from member 55, the one who must end up in the command.
    page->setSelectedMember(page->getMemberByIDImp(55));
    tap(Helper::findNodeByName(page->getMemberMenu(), "#button_remove"));
    // Kept before the list is rebuilt, so the confirmation below belongs to this dialog and its
    // member.
    MenuMessage* message = dialog();
    // Handing the popup its own fleet again rebuilds the list without changing a member. Member 56
    // is therefore looked up after this call, not before.
    popup->updateClan(popup->getClan());
    page->setSelectedMember(page->getMemberByIDImp(56));
    confirm(message);
    // Still 55 although 56 is selected by now: the ID was fixed when the dialog opened, not read
    // from the selection at the confirmation.
    EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "clanLeave", playerID: INT 55})"}));
}

TEST_F(MenuFleetRoundTripTest, TheDuelInvitesTheSelectedMember) {
    MenuFleet* popup = openFleet(CLAN_ROLE_MEMBER);
    ASSERT_NE(popup, nullptr);
    MenuFleetPageMembers* page = popup->getPageMembers();
    page->setSelectedMember(page->getMemberByIDImp(56));
    // Unlike leaving and removing, the invitation needs no confirmation, so the command is read
    // straight after the tap.
    tap(popup->getPsdScene()->getChildByNameRecursive("#button_duel"));
    EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "duelInvite", recipientPlayerID: INT 56})"}));
}

} // namespace
