// The profile popup on the wire: a logged-in account opens another player's profile,
// which asks the server for it and shows the answer once it came back through the
// bridge, and invites him to a duel; on the own profile a new name goes out as "changePlayerName", the accepted
// name renames the account and refills the open profile, and the unchanged name sends
// nothing.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ProfileLayouts.h"

#include "community/MenuEditName.h"
#include "community/MenuProfile.h"
#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both tests run in the same order: log in, script the server's answer, open the popup, compare
// what was sent, then run frames until the answer has arrived.
class MenuProfileRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // layouts would be installed on a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        installProfileLayouts(package.path());
    }

    // A non-void function can't use ASSERT, so a failed creation is recorded here and null is
    // returned; callers must assert on the result before using it.
    MenuProfile* openProfile(int playerID) {
        MenuProfile* profile = MenuProfile::create(playerID);
        EXPECT_NE(profile, nullptr);
        if (profile) {
            logic->getTopmost()->addChild(profile, MenuProfile::kPopupZ);
        }
        return profile;
    }

    // A missing label yields a placeholder text, so the name comparison fails readably instead of
    // dereferencing null.
    static std::string shownName(MenuProfile* profile) {
        auto* label = dynamic_cast<engine::Label*>(profile->getPsdScene()->getChildByNameRecursive("PLAYERNAME"));
        return label ? label->getString() : std::string("<no label>");
    }

    // Invokes the button's click callback directly, without a touch or a frame. The assertion
    // leaves only this helper, so the calling test runs on after a missing button.
    static void tap(MenuProfile* profile, const std::string& name) {
        auto* button = dynamic_cast<engine::ui::Widget*>(profile->getPsdScene()->getChildByNameRecursive(name));
        ASSERT_NE(button, nullptr) << name;
        button->getClickCallback()(button);
    }
};

TEST_F(MenuProfileRoundTripTest, AnotherPlayersProfileIsAskedForAndShown) {
    logIn();
    // Scripted before the popup opens, because opening it already sends the request: the check of
    // the sent lines below passes without a frame in between.
    answer("requestPlayerProfile", VariantMap{{"ID", 55},
                                              {"Name", "Drake"},
                                              {"Online", 1},
                                              {"Rating", 1200},
                                              {"BestRating", 1300},
                                              {"Caps", VariantMap{{"1", VariantMap{{"Level", 4}}}}}});
    MenuProfile* profile = openProfile(55);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "requestPlayerProfile", playerID: INT 55})"}));
    EXPECT_FALSE(profile->isPresented());
    // The answer needs frames to arrive. The loop stops as soon as the profile is presented and
    // gives up after five, so a lost answer fails the assertion below instead of hanging.
    for (int i = 0; i < 5 && !profile->isPresented(); ++i) {
        frame();
    }
    ASSERT_TRUE(profile->isPresented());
    EXPECT_EQ(shownName(profile), "Drake");
    EXPECT_FALSE(profile->isLocal());
    EXPECT_EQ(profile->getCurrentNation(), 2);
    EXPECT_FALSE(waitsFor("requestPlayerProfile"));

    tap(profile, "#button_duel");
    EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "duelInvite", recipientPlayerID: INT 55})"}));
    EXPECT_TRUE(profile->isClosing());
}

TEST_F(MenuProfileRoundTripTest, ANewNameRenamesTheAccountAndRefillsTheOwnProfile) {
    logIn();
    PackageLines::expectNoNameEntryResources();
    const int own = player->getPlayerID();
    answer("requestPlayerProfile", VariantMap{{"ID", own}, {"Name", player->getName()}});
    MenuProfile* profile = openProfile(own);
    ASSERT_NE(profile, nullptr);
    frame();
    frame();
    ASSERT_TRUE(profile->isPresented());
    ASSERT_TRUE(profile->isLocal());
    // Discards the profile request, so that the emptiness check below sees only what the unchanged
    // name causes.
    sent();

    tap(profile, "#button_name");
    ASSERT_NE(MenuEditName::_instance, nullptr);
    // Hands the name to the dialog's result handler directly, with no text typed.
    MenuEditName::_instance->resultOK(player->getName());
    frame();
    EXPECT_TRUE(sent().empty()) << "the unchanged name";

    answer("changePlayerName",
           VariantMap{{"name", "Nelson"}, {"renamed", true}, {"nameVariants", VariantVector()}, {"gold", 90}});
    tap(profile, "#button_name");
    ASSERT_NE(MenuEditName::_instance, nullptr);
    MenuEditName::_instance->resultOK("Nelson");
    EXPECT_EQ(sent(),
              (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "changePlayerName", name: UTF_STRING "Nelson"})"}));
    for (int i = 0; i < 5 && player->getName() != "Nelson"; ++i) {
        frame();
    }
    EXPECT_EQ(player->getName(), "Nelson");
    EXPECT_EQ(player->getGold(), 90);
    // The popup must still be the same object, which shows it was refilled in place and not closed
    // and reopened.
    EXPECT_EQ(MenuProfile::_instance, profile);
    EXPECT_EQ(shownName(profile), "Nelson") << "the account refills the open own profile";
}

} // namespace
