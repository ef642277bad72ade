// The invitation banners on the wire: a fleet invitation and a duel invitation pushed by
// the scripted server drop in on the topmost node, and a finger's tap on them sends the
// fleet join and the duel confirmation with the invitation's key.
#include "AccountRoundTripFixture.h"
#include "PackageLines.h"

#include "community/MenuInviteTopDuel.h"
#include "community/MenuInviteTopFleet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuInviteTopRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        PackageLines::expectNoBannerResources();
    }

    template <typename Banner> Banner* banner() const {
        for (engine::Node* child : logic->getTopmost()->getChildren()) {
            if (auto* found = dynamic_cast<Banner*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // A finger down and up on the middle of the node, through the view's touch dispatch.
    static void tap(engine::Node* node) {
        const engine::Vec2 at = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        int id = 1;
        float x = at.x;
        float y = 720 - at.y;
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        view->handleTouchesBegin(1, &id, &x, &y);
        view->handleTouchesEnd(1, &id, &x, &y);
    }

    // The fresh account, its active ship fuelled and undamaged for a duel.
    static VariantMap readyAccount() {
        VariantMap account = freshAccount();
        VariantMap& ship = nation(account, kNation)["Ships"].asValueVector()[0].asValueMap();
        ship["Fuel"] = 100;
        ship["Condition"] = 100;
        return account;
    }
};

TEST_F(MenuInviteTopRoundTripTest, ATapOnTheFleetInvitationJoinsTheFleetWithTheInvitationsKey) {
    logIn();
    ScriptedGameServer::pushAt(
        ScriptedGameServer::getTime(), "clanInvite",
        VariantMap{{"inviteKey", "k-9"},
                   {"inviter", VariantMap{{"ID", 40}, {"Name", "Drake"}, {"Icon", 2}, {"Paid", 1}}},
                   {"clan", VariantMap{{"ID", 8}, {"Name", "Eighth"}, {"Icon", 5}}}});
    step();
    MenuInviteTopFleet* invitation = banner<MenuInviteTopFleet>();
    ASSERT_NE(invitation, nullptr);
    for (int i = 0; i < 6; ++i) {
        step();
    }
    requests();
    tap(invitation);
    EXPECT_EQ(requests(), (Lines{"cmd_profile room=none {clanID: INT 8, cmd: UTF_STRING \"clanJoin\", inviteKey: "
                                 "UTF_STRING \"k-9\", inviterPlayerID: INT 40}"}));
    EXPECT_TRUE(waitsFor("clanJoin"));
}

TEST_F(MenuInviteTopRoundTripTest, ATapOnTheDuelInvitationConfirmsItWithTheInvitationsKey) {
    logIn(readyAccount());
    ScriptedGameServer::pushAt(ScriptedGameServer::getTime(), "duelInvite",
                               VariantMap{{"inviter", VariantMap{{"ID", 8}, {"Name", "Cy"}}},
                                          {"recipient", VariantMap{{"ID", 41}}},
                                          {"inviteKey", "d-1"}});
    step();
    MenuInviteTopDuel* invitation = banner<MenuInviteTopDuel>();
    ASSERT_NE(invitation, nullptr);
    for (int i = 0; i < 6; ++i) {
        step();
    }
    requests();
    tap(invitation);
    EXPECT_EQ(requests(),
              (Lines{"cmd_profile room=none {cmd: UTF_STRING \"confirmDuelInvite\", inviteKey: UTF_STRING \"d-1\"}"}));
    for (int i = 0; i < 5; ++i) {
        step();
    }
    EXPECT_EQ(banner<MenuInviteTopDuel>(), nullptr) << "faded out";
}

} // namespace
