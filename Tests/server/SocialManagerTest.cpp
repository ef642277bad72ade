// The social manager: the clients it makes, which identity the account is tied to,
// the nickname it keeps, the screens' operations with and without a server login, and
// the unlink answer. The clients have no Java object here, so they stay signed out.
#include "server/SocialManager.h"

#include "SocialFixture.h"

#include "screens/start/MenuAccount.h"
#include "server/GameService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using SocialIDs = std::map<int, std::string>;

// Sets up the two sides that the manager compares: the social ids stored on the player's account
// and the profile that a provider's client reports. A test can move either side alone, so a match
// or a mismatch is a matter of the strings it passes in.
class SocialManagerTest : public SocialFixture {
protected:
    // Types 1 to 5 are emptied before the map is applied, because the player outlives a single
    // table case. After {{2, "g-7"}} the ids of types 1, 3, 4 and 5 are therefore empty, whatever
    // the case before had stored.
    static void storeSocialIDs(const SocialIDs& ids) {
        for (int type = 1; type <= 5; ++type) {
            player()->setSocialID(type, "");
        }
        for (const auto& entry : ids) {
            player()->setSocialID(entry.first, entry.second);
        }
    }

    // Hands the profile straight to the client's own callback, since no provider is there to fetch
    // one. An empty id stands for a client with no profile. The type must have a client, and the
    // assertion leaves only this helper, not the calling test.
    static void giveProfile(int type, const std::string& id, const std::string& name = "") {
        SocialClient* client = manager()->getSocialClient(type);
        ASSERT_NE(client, nullptr) << type;
        client->onFetchProfile(SocialClient::Profile{id, name, "", "", "", ""});
    }
};

TEST_F(SocialManagerTest, ItMakesTheSupportedClientsInTypeOrderAndTheGameService) {
    SocialManager* social = manager();
    ASSERT_EQ(social->getClients().size(), 2u);
    EXPECT_EQ(social->getClients()[0]->getType(), SocialClient::kTypeFacebook);
    EXPECT_EQ(social->getClients()[1]->getType(), SocialClient::kTypeGooglePlay);
    for (SocialClient* client : social->getClients()) {
        EXPECT_EQ(client->getListener(), social);
    }
    ASSERT_NE(social->gameService, nullptr);
    EXPECT_FALSE(social->gameService->isEnabled()) << "disabled until initialised";
    // Runs one past both ends of the types 1 to 5, so 0 and 6 check that an unknown type gives a
    // null client and no button instead of failing.
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const bool made = type == 1 || type == 2;
        EXPECT_EQ(social->canShowSocialClientButton(type), made);
        EXPECT_EQ(social->getSocialClient(type) != nullptr, made);
        EXPECT_FALSE(social->isSocialAuthorized(type)) << "no provider signed in";
    }
    // A second call must hand back the same manager. After destroyInstance() the social pointer
    // must not be used, and the last check asks getInstanceIfExists() because getInstance() would
    // make a new manager.
    EXPECT_EQ(SocialManager::getInstance(), social);
    SocialManager::destroyInstance();
    EXPECT_EQ(SocialManager::getInstanceIfExists(), nullptr);
}

// The asked type wins if the account holds an id for it; otherwise the clients are searched in
// their order, and 0 means not linked. With ids for 1 and 2 and type 3 asked, type 3 has no id, so
// the search stops at 1. A type 4 id is found when 4 is asked, but not through the search, which
// walks clients and has none for type 4.
TEST_F(SocialManagerTest, TheLinkedTypeIsTheAskedOneThenTheFirstClientsWithAnId) {
    struct Case {
        const char* what;
        SocialIDs ids;
        int asked;
        bool loggedIn;
        int linked;
    };
    const Case cases[] = {
        {"only a Google id, Facebook asked", {{2, "g-7"}}, 1, true, 2},
        {"no id at all", {}, 1, true, 0},
        {"before the server login", {{2, "g-7"}}, 1, false, 0},
        {"both ids: the asked one", {{1, "f-3"}, {2, "g-7"}}, 2, true, 2},
        {"both ids: client order", {{1, "f-3"}, {2, "g-7"}}, 3, true, 1},
        {"a WeChat id is the asked type's own", {{4, "w-1"}}, 4, true, 4},
        {"a WeChat id has no client to be found by", {{4, "w-1"}}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeSocialIDs(c.ids);
        setLoggedIn(c.loggedIn);
        EXPECT_EQ(manager()->getlinkedSocialClientType(c.asked), c.linked);
    }
}

// Here a stored id is not enough: the client's current profile must carry the same id. In the
// second case Google is asked but reports g-9 against the stored g-7, so the search goes on to
// Facebook, where f-3 equals f-3.
TEST_F(SocialManagerTest, TheLinkedClientIsTheOneSignedInAsTheAccountsIdentity) {
    SocialClient* facebook = manager()->getSocialClient(1);
    SocialClient* google = manager()->getSocialClient(2);
    struct Case {
        const char* what;
        SocialIDs ids;
        const char* facebookProfile;
        const char* googleProfile;
        int asked;
        bool loggedIn;
        SocialClient* linked;
    };
    // In the fifth case both the stored id and the profile id are empty. They are equal as
    // strings, yet this must not count as a link, or a signed-out client would pass for the
    // account's identity.
    const Case cases[] = {
        {"the asked client matches", {{1, "f-3"}, {2, "g-7"}}, "f-3", "g-7", 2, true, google},
        {"the asked one differs: the first that matches", {{1, "f-3"}, {2, "g-7"}}, "f-3", "g-9", 2, true, facebook},
        {"signed in as someone else", {{1, "f-3"}}, "f-4", "", 1, true, nullptr},
        {"no profiles", {{1, "f-3"}}, "", "", 1, true, nullptr},
        {"an empty id never matches", {}, "", "", 1, true, nullptr},
        {"before the server login", {{1, "f-3"}}, "f-3", "", 1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeSocialIDs(c.ids);
        // Both profiles are set in each case, even to an empty id, because the clients are shared
        // by the whole table and would otherwise keep the id from the case before.
        giveProfile(1, c.facebookProfile);
        giveProfile(2, c.googleProfile);
        setLoggedIn(c.loggedIn);
        EXPECT_EQ(manager()->getLinkedSocialClient(c.asked), c.linked);
    }
}

TEST_F(SocialManagerTest, TheNicknameIsTheStoredOneElseTheLinkedFacebookName) {
    Options* options = Options::GetInstance();
    // With no stored name and no linked client the answer is an empty string.
    EXPECT_EQ(manager()->getSocialNickName(), "");

    storeSocialIDs({{1, "f-3"}});
    giveProfile(1, "f-3", "Ann Lee");
    // This first read finds no stored name, takes the one from the linked Facebook profile and
    // writes it to the options. That write is why the later change to Ann Smith has no effect.
    EXPECT_EQ(manager()->getSocialNickName(), "Ann Lee");
    EXPECT_EQ(options->GetOption(Options::STORE_SOCIAL_NICKNAME).asString(), "Ann Lee") << "kept";

    // A stored name wins even when the provider's changes.
    giveProfile(1, "f-3", "Ann Smith");
    EXPECT_EQ(manager()->getSocialNickName(), "Ann Lee");
    manager()->setSocialNickName("Captain");
    EXPECT_EQ(manager()->getSocialNickName(), "Captain");
}

TEST_F(SocialManagerTest, WithoutAServerLoginTheScreensOperationsOnlyLog) {
    // Makes the manager before the capture starts, since the captured lines are compared as a
    // whole and a line logged during its creation would break the match.
    manager();
    setLoggedIn(false);
    LogCapture log;
    manager()->socialAuthorize(2);
    manager()->socialLinkProfile(1);
    manager()->socialUnlinkProfile();
    EXPECT_EQ(log.lines(),
              (Lines{"socialAuthorize(type:2) -> not logged in", "socialLinkProfile(type:1) -> not logged in",
                     "socialUnlinkProfile() -> not logged in"}));
    // A refused call must leave nothing pending, or a later sign-in could carry out a request that
    // was already turned down.
    for (SocialClient* client : manager()->getClients()) {
        EXPECT_FALSE(client->hasPendingAction());
    }
}

// The clients are signed out, so the manager cannot send the request at once. It leaves the action
// pending on the client of the given type, and the other client stays untouched.
TEST_F(SocialManagerTest, ARestoreOrLinkWaitsForTheProvidersSignIn) {
    manager()->socialAuthorize(2);
    EXPECT_TRUE(manager()->getSocialClient(2)->hasPendingAction());
    EXPECT_FALSE(manager()->getSocialClient(1)->hasPendingAction());
    manager()->socialLinkProfile(1);
    EXPECT_TRUE(manager()->getSocialClient(1)->hasPendingAction());
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume) << "the sign-in leaves the app";
    // Types without a client do nothing.
    manager()->socialAuthorize(3);
    manager()->socialLinkProfile(5);
    manager()->socialDeauthorize(4);
    // Nothing may reach the server before the provider has signed in, so no handler waits for
    // either command.
    EXPECT_FALSE(waitsFor("socialAuthorize"));
    EXPECT_FALSE(waitsFor("socialLinkProfile"));
}

TEST_F(SocialManagerTest, UnlinkingClearsEveryIdRefreshesThePopupAndTells) {
    // Types 3 to 5 have no client here, but their ids must go too, so the clearing cannot rest on
    // the list of clients.
    storeSocialIDs({{1, "f-3"}, {2, "g-7"}, {3, "gc-1"}, {4, "w-1"}, {5, "q-1"}});
    MenuAccount* popup = openAccountPopup();
    ASSERT_NE(popup, nullptr);
    // The popup must start out showing the linked state; otherwise the visibility checks after the
    // reply would prove no refresh.
    ASSERT_TRUE(popup->getRemoveGroup()->isVisible());
    manager()->socialUnlinkProfile();
    ASSERT_TRUE(waitsFor("socialUnlinkProfile"));
    EXPECT_EQ(player()->getSocialID(1), "f-3") << "only the answer unties";

    reply("socialUnlinkProfile", VariantMap());
    for (int type = 1; type <= 5; ++type) {
        EXPECT_EQ(player()->getSocialID(type), "") << type;
    }
    EXPECT_TRUE(popup->getRestoreGroup()->isVisible()) << "the open popup shows the unlinked account";
    EXPECT_FALSE(popup->getRemoveGroup()->isVisible());
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    // The first two texts appear as bare keys because the fixture's strings file has no entry for
    // them, while LS_OK is there and reads Okay.
    EXPECT_EQ(texts(shown[0]), (Lines{"LS_ATTENTION", "LS_PROFILE_UNLINKED", "Okay"}));
    EXPECT_TRUE(shown[0]->isKeptAcrossScenes());
}

TEST_F(SocialManagerTest, TheManagerLogsClientResultsAndCallsItsHooks) {
    SocialClient* google = manager()->getSocialClient(2);
    std::vector<SocialClient*> profiles;
    std::vector<std::string> logins;
    // Both hooks write into local vectors by reference, so they are good only while this test body
    // runs.
    manager()->fetchProfileCallback = [&profiles](SocialClient* client) { profiles.push_back(client); };
    manager()->loginCallback = [&logins](SocialClient* client, bool success, bool cancelled) {
        logins.push_back(std::to_string(client->getType()) + (success ? " ok" : " failed") +
                         (cancelled ? " cancelled" : ""));
    };
    LogCapture log;
    google->onFetchProfile(SocialClient::Profile{"g-7", "", "", "", "", ""});
    google->onLogin(false, true);
    // The lists are compared whole, so an extra or reordered line fails too. The profile line
    // names the provider in words, the login line by its type number.
    EXPECT_EQ(log.lines(), (Lines{"SocialManager::onSocialFetchProfile() -> socialType:GooglePlay socialID:g-7",
                                  "SocialManager::onSocialLogin() -> type:2 success:0 cancelled:1"}));
    EXPECT_EQ(profiles, (std::vector<SocialClient*>{google}));
    EXPECT_EQ(logins, (Lines{"2 failed cancelled"}));
}

} // namespace
