// WeChatClient over the WeChat object in the JVM: signed in while a refresh token
// exists (the token the social commands send); a sign-in opens the WeChat
// authorisation, and its answer decides: -2 and -4 are cancelled, other errors fail,
// success turns the code into tokens and runs the pending social request; an answer
// to another request is not taken; the profile is the open id named by the nickname.
#include "SignInFixture.h"

#include "LogCapture.h"
#include "foundation/Helper.h"
#include "server/WeChatClient.h"

namespace {

// The values differ from one another, so a check can tell which of them was sent or stored.
constexpr const char* kAccessToken = "WX-CLIENT-ACCESS-1";
constexpr const char* kRefreshToken = "WX-CLIENT-REFRESH-2";
constexpr const char* kOpenID = "WXOPENID3";

class WeChatClientTest : public SignInClientFixture<WeChatClient> {
protected:
    // The server's answer to weChatAccessToken, with only the access token open: an empty argument
    // gives an answer that still carries a refresh token and an open id.
    static VariantMap tokens(const std::string& access) {
        return VariantMap{{"access_token", Variant(access)},
                          {"expires_in", Variant(7200)},
                          {"refresh_token", Variant(kRefreshToken)},
                          {"openid", Variant(kOpenID)}};
    }
};

TEST_F(WeChatClientTest, IsTheWeChatClientOfTheFramework) {
    EXPECT_EQ(client->getType(), SocialClient::kTypeWeChat);
    EXPECT_EQ(WeChatClient::getInstance(), client.get());
    EXPECT_EQ(client->getAppSiteUrl(), kSiteURL);
    EXPECT_TRUE(client->isAppInstalled());
    // The switch is flipped under a living client, so its next answer must come from the Java
    // object and not from the first result.
    JvmEnvironment::callStaticVoid(kWeChatClass, "setAppInstalled", "(Z)V", JNI_FALSE);
    EXPECT_FALSE(client->isAppInstalled());
}

TEST_F(WeChatClientTest, LoginOpensTheAuthorisationWithTheUserInfoScope) {
    client->login();
    EXPECT_EQ(recorded("WeChat."), Lines{"WeChat.authReq:snsapi_userinfo"});
    // The rest of the state changes with each request, so only its beginning can be compared;
    // rfind with position 0 matches nowhere else.
    EXPECT_EQ(WeChat::getInstance()->getPendingAuthState().rfind("WeChatClient.", 0), 0u);
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
}

TEST_F(WeChatClientTest, AnErrorAnswerEndsTheSignInCancelledOrFailed) {
    struct Case {
        int errCode;
        const char* expected;
    };
    // The listener's two digits are success and cancelled: "login:10" is a sign-in, -2 gives
    // "login:01", -1 gives "login:00".
    const Case cases[] = {{-2, "login:01"}, {-4, "login:01"}, {-1, "login:00"}, {-3, "login:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("errCode " + std::to_string(c.errCode));
        listener.calls.clear();
        ScriptedGameServer::clearRecordedRequests();
        client->authorize();
        ASSERT_TRUE(client->hasPendingAction());
        answerAuth(c.errCode, "");
        EXPECT_EQ(listener.calls, Lines{c.expected});
        EXPECT_FALSE(client->hasPendingAction());
        EXPECT_TRUE(sentCommands().empty()) << "nothing goes to the server";
    }
}

TEST_F(WeChatClientTest, AGrantedAuthorisationSignsInAndRunsThePendingRequest) {
    // Without a sign-in, linkProfile() opens the authorisation itself and the link waits until the
    // tokens are there.
    client->linkProfile();
    answerAuth(0, "AUTH-CODE-9");
    EXPECT_TRUE(sent("weChatAccessToken"));
    EXPECT_FALSE(sent("socialLinkProfile")) << "nothing before the tokens arrived";

    // The profile answer is scripted before the tokens arrive, because their arrival starts the
    // profile request.
    server.answer(WeChat::kUserInfoPath, 200, "{\"nickname\":\"Xiao Long\"}");
    reply("weChatAccessToken", tokens(kAccessToken));
    EXPECT_TRUE(client->isLoggedIn());
    EXPECT_EQ(client->getToken(), kRefreshToken) << "the refresh token speaks for the player";
    EXPECT_FALSE(client->hasPendingAction());
    EXPECT_TRUE(sent("socialLinkProfile"));
    EXPECT_TRUE(anyLineContains(sentCommands(), kRefreshToken));
    // The login result comes first and the profile follows over HTTP, so the queue has to run
    // until both calls are in.
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() >= 2; }));
    EXPECT_EQ(listener.calls, (Lines{"login:10", std::string("profile:") + kOpenID + "|Xiao Long|Xiao Long"}));
}

TEST_F(WeChatClientTest, TokensWithoutAnAccessTokenAreNoSignIn) {
    client->authorize();
    answerAuth(0, "AUTH-CODE-9");
    // The refresh token and the open id in this answer do not make up for the empty access token.
    reply("weChatAccessToken", tokens(""));
    EXPECT_EQ(listener.calls.front(), "login:00");
    EXPECT_FALSE(sent("socialAuthorize"));
}

TEST_F(WeChatClientTest, AnAnswerToAnotherRequestIsNotTaken) {
    LogCapture::expect("WeChat::onAuthResp() -> not the pending request, refused [WeChatClient]");
    client->authorize();
    // This state names the right client but lacks the part made for the request. The refusal keeps
    // the action pending, whereas an error answer such as -2 ends it.
    answerAuthWithState(0, "FORGED", "WeChatClient");
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(client->hasPendingAction()) << "the real answer may still come";
}

TEST_F(WeChatClientTest, ASignInOutlivesTheRunThroughTheRefreshToken) {
    EXPECT_FALSE(client->isLoggedIn());
    client->login();
    answerAuth(0, "AUTH-CODE-9");
    reply("weChatAccessToken", tokens(kAccessToken));
    // With the client and the WeChat object both gone, the next client can find the refresh token
    // only in the store.
    client.reset();
    WeChat::destroyInstance();

    WeChatClient next;
    EXPECT_TRUE(next.isLoggedIn());
    EXPECT_EQ(next.fetchAccessToken(), kRefreshToken);
}

TEST_F(WeChatClientTest, AProfileAnswerComesWhateverTheRequestGave) {
    // A failed profile request does not undo the sign-in: the open id is known from the tokens,
    // and the two names stay empty, "profile:WXOPENID3||".
    server.answer(WeChat::kUserInfoPath, 500, "{}");
    client->login();
    answerAuth(0, "AUTH-CODE-9");
    reply("weChatAccessToken", tokens(kAccessToken));
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() >= 2; }));
    EXPECT_EQ(listener.calls.back(), std::string("profile:") + kOpenID + "||");
}

TEST_F(WeChatClientTest, LogoutForgetsTheTokensAndTheProfile) {
    client->login();
    answerAuth(0, "AUTH-CODE-9");
    server.answer(WeChat::kUserInfoPath, 200, "{\"nickname\":\"Xiao Long\"}");
    reply("weChatAccessToken", tokens(kAccessToken));
    // The profile must have arrived before the logout, otherwise the later hasProfile() check
    // would pass without anything having been forgotten.
    ASSERT_TRUE(runUntil([&] { return client->hasProfile(); }));
    client->logout();
    EXPECT_FALSE(client->isLoggedIn());
    EXPECT_EQ(client->getToken(), "");
    EXPECT_FALSE(client->hasProfile());
    EXPECT_EQ(WeChat::getInstance()->getAccessToken(), "");
    // A token left in the protected store would sign the next run in again.
    EXPECT_EQ(PlatformHelper::getKeychainValue(WeChat::kRefreshTokenKey, ""), "");
}

} // namespace
