// The social client base: the provider table, the sign-in that comes before a pending
// request, and the server's answers to a restore (authorize) and a link, with their
// dialogs. A scripted client stands in for a provider.
#include "server/SocialClient.h"

#include "SocialFixture.h"

#include "LogCapture.h"
#include "screens/start/MenuAccount.h"
#include "server/Facebook.h"
#include "server/GooglePlay.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A provider whose sign-in state and token a test sets; counts what the base asks of it.
class ScriptedClient : public SocialClient {
public:
    // The kind passed in decides which provider's field and request type the base uses; the tests
    // mostly take Google Play.
    explicit ScriptedClient(Type kind) : SocialClient(kind) {}

    bool isLoggedIn() const override { return signedIn; }
    // Only counts the call. The sign-in stays open until the test calls onLogin itself, which
    // leaves room to look at the state in between.
    void login() override { ++logins; }
    void logout() override { signedIn = false; }
    std::string fetchAccessToken() override { return providerToken; }
    void fetchProfile() override { ++profileRequests; }

    // False at the start, so authorize and linkProfile go through login() unless a test sets it.
    bool signedIn = false;
    // The base keeps its own copy, read through fetchAccessToken. A test changes this value and
    // then fires an event to see whether the copy is refreshed.
    std::string providerToken = "token-1";
    int logins = 0;
    int profileRequests = 0;
};

// The arguments of one onSocialLogin call. The client pointer is not owned and serves only to
// compare identities.
struct HeardLogin {
    SocialClient* client;
    bool success;
    bool cancelled;
};

// Keeps the events in the order they arrive, so a test can check their number as well as their
// content. The client pointers are not owned.
class RecordingListener final : public SocialClient::Listener {
public:
    void onSocialFetchProfile(SocialClient* client) override { profiles.push_back(client); }
    void onSocialLogin(SocialClient* client, bool success, bool cancelled) override {
        logins.push_back({client, success, cancelled});
    }

    std::vector<SocialClient*> profiles;
    std::vector<HeardLogin> logins;
};

class SocialClientTest : public SocialFixture {
protected:
    // The base fixture goes first, because the account below is written into the player it
    // provides.
    void SetUp() override {
        SocialFixture::SetUp();
        client = std::make_unique<ScriptedClient>(SocialClient::kTypeGooglePlay);
        client->setListener(&listener);
        // The account on the device: one captain, no social id.
        player()->getProfile() = VariantMap{
            {"ID", Variant(100)}, {"Gold", Variant(5)}, {"Caps", Variant(VariantMap{{"0", Variant(captain(11))}})}};
    }

    // The client goes before the base fixture is taken down. Its end withdraws the answer it still
    // waits for, and that needs the server to be there.
    void TearDown() override {
        client.reset();
        SocialFixture::TearDown();
    }

    // The least a captain needs in these tests; the id is what tells the device's captain from the
    // server's.
    static VariantMap captain(int id) { return VariantMap{{"ID", Variant(id)}, {"Level", Variant(1)}}; }

    // The server's copy of an account tied to Google identity "g-7".
    static VariantMap serverAccount(int playerID, int captainID) {
        // GooglePlayID is the field name of type 2, so once this account is loaded getSocialID(2)
        // gives "g-7".
        return VariantMap{{"ID", Variant(playerID)},
                          {"GooglePlayID", Variant("g-7")},
                          {"Caps", Variant(VariantMap{{"0", Variant(captain(captainID))}})}};
    }

    // Declared before the client, so it is destroyed after it: the client holds a plain pointer to
    // this listener.
    RecordingListener listener;
    std::unique_ptr<ScriptedClient> client;
};

// ---- The provider table.

TEST_F(SocialClientTest, TheProviderTableNamesEachTypeAndNothingOutsideIt) {
    // One line of the expected table; name, field, icon and support are looked up separately and
    // need not agree.
    struct Row {
        int type;
        const char* name;
        const char* field;
        const char* icon;
        bool supported;
    };
    // The values -1, 0 and 6 lie just outside the known types 1 to 5. Types 3 and 4 have a name
    // yet are not supported, and type 5 has a field and an icon but no name, so none of these
    // columns can stand in for another.
    const Row rows[] = {
        {-1, "<unkwown>", "", "", false},
        {0, "<unkwown>", "", "", false},
        {1, "Facebook", "FacebookID", "icon-facebook", true},
        {2, "GooglePlay", "GooglePlayID", "icon-google", true},
        {3, "GameCenter", "GameCenterID", "icon-gc", false},
        {4, "WeChat", "WeChatID", "icon-wechat", false},
        {5, "<unkwown>", "QQID", "icon-qq", false},
        {6, "<unkwown>", "", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        EXPECT_EQ(SocialClient::typeToString(row.type), row.name);
        EXPECT_EQ(SocialClient::typeToFieldName(row.type), row.field);
        EXPECT_EQ(SocialClient::getIconName(row.type), row.icon);
        EXPECT_EQ(SocialClient::isSupported(row.type), row.supported);
    }
}

TEST_F(SocialClientTest, CreateMakesFacebookAndGooglePlayOnly) {
    // create hands over ownership, so the result goes straight into a unique_ptr.
    std::unique_ptr<SocialClient> facebook(SocialClient::create(1));
    // A cast of a null pointer gives null as well, so this covers both a missing client and one of
    // the wrong class before it is used below.
    ASSERT_NE(dynamic_cast<Facebook*>(facebook.get()), nullptr);
    EXPECT_EQ(facebook->getType(), SocialClient::kTypeFacebook);
    std::unique_ptr<SocialClient> google(SocialClient::create(2));
    ASSERT_NE(dynamic_cast<GooglePlay*>(google.get()), nullptr);
    EXPECT_EQ(google->getType(), SocialClient::kTypeGooglePlay);
    for (int type : {0, 3, 4, 5, 6}) {
        EXPECT_EQ(SocialClient::create(type), nullptr) << "type " << type;
    }
}

// ---- Requests and the sign-in before them.

TEST_F(SocialClientTest, ASignedInClientSendsAtOnceWithoutANewSignIn) {
    // With the sign-in already there, the request goes out inside the call itself and no pending
    // action is left behind.
    client->signedIn = true;
    client->authorize();
    EXPECT_TRUE(waitsFor("socialAuthorize"));
    client->linkProfile();
    EXPECT_TRUE(waitsFor("socialLinkProfile"));
    EXPECT_EQ(client->logins, 0);
    EXPECT_FALSE(client->hasPendingAction());
}

TEST_F(SocialClientTest, ASignedOutClientSignsInAndTheRequestFollowsOnlyASuccess) {
    // link picks which of the two requests is made, success and cancelled are what the provider
    // reports, and sent is whether the server should then get the request. Failure and
    // cancellation differ for the listener, but neither sends.
    struct Case {
        const char* what;
        bool link;
        bool success;
        bool cancelled;
        bool sent;
    };
    const Case cases[] = {
        {"authorize, signed in", false, true, false, true},
        {"authorize, sign-in failed", false, false, false, false},
        {"authorize, sign-in cancelled", false, false, true, false},
        {"link, signed in", true, true, false, true},
        {"link, sign-in cancelled", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string command = c.link ? "socialLinkProfile" : "socialAuthorize";
        // A new client per round starts with a login count of zero and no pending action. The
        // listener is shared by the rounds, so its list is cleared as well.
        client = std::make_unique<ScriptedClient>(SocialClient::kTypeGooglePlay);
        client->setListener(&listener);
        listener.logins.clear();

        c.link ? client->linkProfile() : client->authorize();
        EXPECT_EQ(client->logins, 1);
        EXPECT_TRUE(client->hasPendingAction());
        EXPECT_FALSE(waitsFor(command)) << "nothing is sent before the sign-in ends";

        // The token changes between login() and onLogin, so the check below can hold only if
        // onLogin fetches it again. This is expected even when the sign-in fails or is cancelled.
        client->providerToken = "token-after-sign-in";
        client->onLogin(c.success, c.cancelled);
        EXPECT_EQ(client->getToken(), "token-after-sign-in");
        EXPECT_EQ(waitsFor(command), c.sent);
        EXPECT_FALSE(client->hasPendingAction()) << "consumed or dropped";
        ASSERT_EQ(listener.logins.size(), 1u);
        EXPECT_EQ(listener.logins[0].client, client.get());
        EXPECT_EQ(listener.logins[0].success, c.success);
        EXPECT_EQ(listener.logins[0].cancelled, c.cancelled);

        // A later sign-in has nothing left to send.
        GameServer::getInstance()->deleteDelegate(client.get());
        // In the rounds that sent a request its answer was still awaited. Only because that wait
        // has just been removed does the next check prove that this second sign-in sends nothing.
        client->onLogin(true, false);
        EXPECT_FALSE(waitsFor(command));
    }
}

TEST_F(SocialClientTest, WithoutAServerLoginNothingIsSent) {
    setLoggedIn(false);
    LogCapture log;
    // The do methods are called directly, so the provider sign-in is left out and the server login
    // alone decides.
    client->doAuthorize();
    client->doLinkProfile();
    EXPECT_EQ(log.lines(), (Lines{"SocialClient::doAuthorize() -> not connected to server",
                                  "SocialClient::doLinkProfile() -> not connected to server"}));
    // The checks are made after the login is back: a refused request is dropped with its log line,
    // not kept to be sent later.
    setLoggedIn(true);
    EXPECT_FALSE(waitsFor("socialAuthorize"));
    EXPECT_FALSE(waitsFor("socialLinkProfile"));
}

TEST_F(SocialClientTest, AClientWithoutAProviderTypeNeverSends) {
    // The server login is present here, so the missing type alone stops both requests. Unlike the
    // case without a server login, this one is silent.
    ScriptedClient none(SocialClient::kTypeNone);
    LogCapture log;
    none.doAuthorize();
    none.doLinkProfile();
    EXPECT_FALSE(waitsFor("socialAuthorize"));
    EXPECT_FALSE(waitsFor("socialLinkProfile"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SocialClientTest, ARequestDiesWithItsClient) {
    client->signedIn = true;
    client->authorize();
    ASSERT_TRUE(waitsFor("socialAuthorize"));
    // Destroying the client must also remove the wait for its answer; otherwise a late reply would
    // be handed to an object that is gone.
    client.reset();
    EXPECT_FALSE(waitsFor("socialAuthorize"));
}

// ---- Provider events.

TEST_F(SocialClientTest, ProviderEventsRefreshTheTokenAndPassTheProfileOn) {
    // init fetches the token and asks for the profile once. A changed token does both again, which
    // gives the second profile request below.
    client->init();
    EXPECT_EQ(client->getToken(), "token-1");
    EXPECT_EQ(client->profileRequests, 1);

    client->providerToken = "token-2";
    client->onAccessTokenChanged();
    EXPECT_EQ(client->getToken(), "token-2");
    EXPECT_EQ(client->profileRequests, 2);

    EXPECT_FALSE(client->hasProfile());
    client->onFetchProfile(SocialClient::Profile{"g-7", "Ann", "Ann", "Lee", "ann@example.org", ""});
    EXPECT_TRUE(client->hasProfile());
    EXPECT_EQ(client->getProfile().email, "ann@example.org");
    EXPECT_EQ(listener.profiles, (std::vector<SocialClient*>{client.get()}));
    // A default profile counts as none, so this call clears what was stored before.
    client->onFetchProfile(SocialClient::Profile());
    EXPECT_FALSE(client->hasProfile());
}

// ---- The restore answer.

TEST_F(SocialClientTest, RestoringTheAccountAlreadyLoadedShowsNoDialog) {
    // The reply carries the same player 100 and captain 11 that the device already holds, so the
    // copy is loaded without telling the player.
    client->signedIn = true;
    client->authorize();
    LogCapture log;
    reply("socialAuthorize",
          VariantMap{{"result", Variant(0)}, {"type", Variant(2)}, {"profile", Variant(serverAccount(100, 11))}});
    // The account on the device began without a social id, so this value can only have come from
    // the reply.
    EXPECT_EQ(player()->getSocialID(2), "g-7") << "the server's copy was loaded";
    EXPECT_EQ(client->getProfile().id, "g-7");
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(log.contains("handleSocialAuthorize() -> loading server profile..."));
    EXPECT_FALSE(log.contains("handleSocialAuthorize() -> authorization succeeded"));
}

TEST_F(SocialClientTest, RestoringAnotherAccountLoadsItAndOffersARestartThatStays) {
    client->signedIn = true;
    client->authorize();
    LogCapture log;
    // Player 200 with captain 21 replaces player 100 with captain 11. The different account is
    // what turns the silent load of the previous test into a dialog.
    reply("socialAuthorize",
          VariantMap{{"result", Variant(0)}, {"type", Variant(2)}, {"profile", Variant(serverAccount(200, 21))}});
    EXPECT_EQ(player()->getCharID(0), 21);
    EXPECT_EQ(client->getProfile().id, "g-7");
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(texts(shown[0]), (Lines{"Authorization", "Account restored", "Okay"}));
    // The dialog has to outlive a change of scene, as its answer restarts the screens.
    EXPECT_TRUE(shown[0]->isKeptAcrossScenes());
    EXPECT_EQ(shown[0]->getLocalZOrder(), 15);
    EXPECT_TRUE(static_cast<bool>(shown[0]->_resultCallback)) << "the back key restarts the screens too";
    EXPECT_TRUE(log.contains("handleSocialAuthorize() -> authorization succeeded"));
}

TEST_F(SocialClientTest, AnIdentityWithoutAccountOffersToLinkTheDevice) {
    LogCapture::expect("preloadSound() -> file 'sounds/ui/light_typing.ogg' not found");
    client->signedIn = true;
    client->authorize();
    LogCapture log;
    // Result 1 comes without a profile: the identity is valid, but no account belongs to it, so
    // nothing can be loaded.
    reply("socialAuthorize", VariantMap{{"result", Variant(1)}, {"type", Variant(2)}});
    EXPECT_TRUE(log.contains("handleSocialAuthorize() -> device not linked to social account. Link device now?"));
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(texts(shown[0]),
              (Lines{"Authorization", "LS_ACCOUNT_IS_NOT_REGISTERED_LINK_REQUEST", "LS_ACCOUNT_REGISTER"}));
    EXPECT_EQ(player()->getCharID(0), 11) << "the account stays";

    // The button links through the manager's client of the answered type.
    tap(shown[0]);
    // This is the manager's own client, not the fixture's signed-in one. The link therefore starts
    // with a sign-in and stays pending, where the fixture's client would have sent it at once.
    SocialClient* google = manager()->getSocialClient(2);
    ASSERT_NE(google, nullptr);
    EXPECT_TRUE(google->hasPendingAction()) << "signed out: the link waits for the sign-in";
}

TEST_F(SocialClientTest, ARefusedRestoreOnlyTellsThePlayer) {
    client->signedIn = true;
    client->authorize();
    LogCapture log;
    // Result 2 neither loads an account nor offers a link.
    reply("socialAuthorize", VariantMap{{"result", Variant(2)}, {"type", Variant(2)}});
    EXPECT_TRUE(log.contains("handleSocialAuthorize() -> social account not found"));
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(texts(shown[0]), (Lines{"Authorization", "LS_AUTHORIZATION_FAILED", "Okay"}));
    // No account was loaded, so closing this dialog has no restart to trigger, unlike the dialog
    // after a restore.
    EXPECT_FALSE(static_cast<bool>(shown[0]->_resultCallback));
}

TEST_F(SocialClientTest, ARestoreAnswerWithoutItsKeysLeavesTheAccountAlone) {
    LogCapture::expect("ServerReply::hasKeys() -> [socialAuthorize] ignored, missing key [result]");
    LogCapture::expect("ServerReply::hasKeys() -> [socialAuthorize] ignored, missing key [type]");
    // The first two replies lack a key that is required at once. The other three report success,
    // but their profile is absent, is a text or is an empty map; loading any of these would wipe
    // the account on the device.
    const VariantMap broken[] = {
        VariantMap{{"type", Variant(2)}},
        VariantMap{{"result", Variant(0)}},
        VariantMap{{"result", Variant(0)}, {"type", Variant(2)}},
        VariantMap{{"result", Variant(0)}, {"type", Variant(2)}, {"profile", Variant("not a map")}},
        VariantMap{{"result", Variant(0)}, {"type", Variant(2)}, {"profile", Variant(VariantMap())}},
    };
    client->signedIn = true;
    for (size_t i = 0; i < sizeof(broken) / sizeof(broken[0]); ++i) {
        SCOPED_TRACE("reply " + std::to_string(i));
        // Each round needs its own request, because a reply is matched to an answer that is being
        // waited for.
        client->authorize();
        LogCapture log;
        reply("socialAuthorize", broken[i]);
        EXPECT_FALSE(log.lines().empty()) << "the fault is logged";
        // The captain and the player id are both checked, so a load that replaced only part of the
        // account would show.
        EXPECT_EQ(player()->getCharID(0), 11);
        EXPECT_EQ(player()->getPlayerID(), 100);
        EXPECT_TRUE(messages().empty());
        // Ends any wait left by this round, so the next one starts without an open request.
        GameServer::getInstance()->deleteDelegate(client.get());
    }
}

// ---- The link answer.

TEST_F(SocialClientTest, TheLinkAnswerStoresTheIdWhateverTheResult) {
    // withGold says whether the answer carries a gold balance. Without one the player's gold must
    // stay at 5 rather than fall to zero.
    struct Case {
        int result;
        bool withGold;
        const char* log;
        Lines dialog;
    };
    const Case cases[] = {
        {0,
         true,
         "handleSocialLinkProfile() -> device successfully attached",
         {"Registration", "Account saved", "Okay"}},
        {1,
         false,
         "handleSocialLinkProfile() -> social account already used",
         {"Registration", "LS_ACCOUNT_REGISTRATION_IN_USE", "OK"}},
        {3,
         false,
         "handleSocialLinkProfile() -> social account not found",
         {"Registration", "LS_AUTHORIZATION_FAILED", "Okay"}},
    };
    client->signedIn = true;
    // The second value is the nickname that a successful link stores in the options.
    client->onFetchProfile(SocialClient::Profile{"g-7", "Captain Ann", "", "", "", ""});
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        // The rounds share one account and one set of options, so the id, the gold and the
        // nickname of the previous round are undone first. Otherwise a value left over could pass
        // for a new one.
        player()->setSocialID(2, "");
        player()->setGoldLocal(5);
        Options::GetInstance()->SetOption(Options::STORE_SOCIAL_NICKNAME, "");
        // Dialogs from the round before would be counted below, where exactly one is expected.
        for (MenuMessage* message : messages()) {
            message->removeFromParent();
        }
        // The popup is opened while no id is set, so its remove group starts hidden. Whatever it
        // shows later is due to the answer.
        MenuAccount* popup = openAccountPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_FALSE(popup->getRemoveGroup()->isVisible());

        client->linkProfile();
        // Started after the request, so it holds only what the answer causes.
        LogCapture log;
        VariantMap answer{{"result", Variant(c.result)}, {"socialType", Variant(2)}, {"socialID", Variant("g-7")}};
        if (c.withGold) {
            answer["gold"] = Variant(40);
        }
        reply("socialLinkProfile", answer);

        // The id is kept for results 1 and 3 as well, so a stored id alone does not mean that the
        // link succeeded.
        EXPECT_EQ(player()->getSocialID(2), "g-7");
        // The gold in the answer is the new balance, not an amount to add: 5 becomes 40, not 45.
        EXPECT_EQ(player()->getGold(), c.withGold ? 40 : 5);
        EXPECT_TRUE(log.contains(c.log));
        const auto shown = messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(texts(shown[0]), c.dialog);
        const bool linked = c.result == 0;
        // Only a link refreshes the open popup, although the id is kept either way.
        EXPECT_EQ(popup->getRemoveGroup()->isVisible(), linked);
        // The toggle at index 1 is the one that follows the Google Play link, type 2.
        EXPECT_EQ(popup->getLinkToggles()[1]->getToggleState(), linked);
        EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_SOCIAL_NICKNAME).asString(),
                  linked ? "Captain Ann" : "");
        // Removed so that the next round opens a popup built from the account as it is then.
        popup->removeFromParent();
    }
}

TEST_F(SocialClientTest, ALinkAnswerWithoutItsKeysChangesNothing) {
    LogCapture::expect("ServerReply::hasKeys() -> [socialLinkProfile] ignored, missing key [result]");
    LogCapture::expect("ServerReply::hasKeys() -> [socialLinkProfile] ignored, missing key [socialType]");
    LogCapture::expect("ServerReply::hasKeys() -> [socialLinkProfile] ignored, missing key [socialID]");
    // Each reply lacks exactly one of the three required keys. The second also carries gold 40, so
    // the balance staying at 5 shows that nothing is applied before the keys have been checked.
    const VariantMap broken[] = {
        VariantMap{{"socialType", Variant(2)}, {"socialID", Variant("g-7")}},
        VariantMap{{"result", Variant(0)}, {"socialID", Variant("g-7")}, {"gold", Variant(40)}},
        VariantMap{{"result", Variant(0)}, {"socialType", Variant(2)}},
    };
    client->signedIn = true;
    for (size_t i = 0; i < sizeof(broken) / sizeof(broken[0]); ++i) {
        SCOPED_TRACE("reply " + std::to_string(i));
        client->linkProfile();
        reply("socialLinkProfile", broken[i]);
        // Still empty as in SetUp, although the first two replies do bring an id.
        EXPECT_EQ(player()->getSocialID(2), "");
        EXPECT_EQ(player()->getGold(), 5);
        EXPECT_TRUE(messages().empty());
        // As above, no wait may carry over into the next round.
        GameServer::getInstance()->deleteDelegate(client.get());
    }
}

} // namespace
