// WeChat without a Java side: it stands quiet, keeps its tokens on the 64-bit
// microsecond clock (also where long is 32 bits), gives the application id to the
// China and test publishers only, takes only the answer to the pending
// authorisation request, and keeps a plain refresh token of an older build where it is
// when no protected store can take it.
#include "LocalSignInFixture.h"

#include "LogCapture.h"

#include <regex>

namespace {

// Keeps the code of each answer passed on to a delegate, so a refused answer shows as a missing
// entry and one taken twice as a double.
class CountingDelegate : public WeChat::Delegate {
public:
    void onAuthResp(WeChat*, const WeChat::RespResult&, const std::string& code, const std::string&, const std::string&,
                    const std::string&) override {
        codes.push_back(code);
    }
    std::vector<std::string> codes;
};

class WeChatTest : public LocalSignInFixture {};

TEST_F(WeChatTest, StandsQuietWithoutTheJavaSide) {
    // The capture has to exist before the first getInstance(), because the line about the missing
    // Java activity is logged while the object is being made.
    LogCapture log;
    WeChat* weChat = WeChat::getInstance();
    weChat->registerApp();
    weChat->openApp();
    weChat->payReq("p", "q", "n", 1u, "k", "s");
    EXPECT_FALSE(weChat->isAppInstalled());
    EXPECT_TRUE(log.contains("WeChatImp::WeChatImp() -> no Java activity"));
    EXPECT_TRUE(log.contains("WeChat::registerApp()"));

    weChat->authReq("snsapi_userinfo", "WeChatClient");
    // The state is the caller's name, a dot and 32 hex digits. The digits are random, so the test
    // can check only their form.
    EXPECT_TRUE(std::regex_match(weChat->getPendingAuthState(), std::regex("WeChatClient\\.[0-9a-f]{32}")))
        << weChat->getPendingAuthState();
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
}

TEST_F(WeChatTest, TheApplicationIDBelongsToTheChinaAndTestPublishersOnly) {
    const std::pair<std::string, std::string> cases[] = {{GameServer::PUBLISHER_CHINA, kAppID},
                                                         {GameServer::PUBLISHER_TEST, kAppID},
                                                         {GameServer::PUBLISHER_QUORVANTIS, ""},
                                                         {GameServer::PUBLISHER_PRODUCTION, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE("publisher [" + c.first + "]");
        // The publisher changes between calls on the same WeChat object, so getAppID() has to look
        // at it on each call and not keep an earlier result.
        GameServer::_publisher = c.first;
        EXPECT_EQ(WeChat::getInstance()->getAppID(), c.second);
    }
}

// The lifetime counts in seconds from kStart and is cut by 60. With 7776000 the token is still
// given out at kStart + 7775940 and is gone one second later. In microseconds the lifetime is
// 7776000000000, while a signed 32-bit value ends at 2147483647.
TEST_F(WeChatTest, TheAccessTokenEndsAMinuteBeforeTheApiSays) {
    // 90 days: far more microseconds than 32 bits hold.
    const int expiresIn = 7776000;
    WeChat* weChat = WeChat::getInstance();
    weChat->obtainAccessToken("CODE", nullptr);
    ASSERT_TRUE(waitsFor("weChatAccessToken"));
    reply("weChatAccessToken", VariantMap{{"access_token", Variant("AT")},
                                          {"expires_in", Variant(expiresIn)},
                                          {"refresh_token", Variant("RT")},
                                          {"openid", Variant("OID")}});
    now = kStart + expiresIn - 60;
    EXPECT_EQ(weChat->getAccessToken(), "AT");
    now += 1;
    EXPECT_EQ(weChat->getAccessToken(), "");
    // The end of the access token must not take the refresh token or the open id with it.
    EXPECT_EQ(weChat->getRefreshToken(), "RT");
    EXPECT_EQ(weChat->getOpenID(), "OID");
}

TEST_F(WeChatTest, APlainRefreshTokenStaysWhereItIsWhenNoProtectedStoreTakesIt) {
    engine::UserDefault::getInstance()->setStringForKey(WeChat::kRefreshTokenKey, "OLD-PLAIN-RT");
    engine::UserDefault::getInstance()->flush();
    LogCapture log;
    EXPECT_EQ(WeChat::getInstance()->getRefreshToken(), "OLD-PLAIN-RT") << "the player stays signed in";
    // Drops the object held in memory, so the next read comes from what was saved and would reveal
    // an erased value.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(WeChat::kRefreshTokenKey, ""), "OLD-PLAIN-RT")
        << "erased although nothing kept it";
    EXPECT_TRUE(
        log.contains(std::string("SignInTokenStore::read() -> protected store unavailable, plain value kept [") +
                     WeChat::kRefreshTokenKey + "]"));
    // The log must not report a move that did not happen, and the loop below checks that no line
    // gives away the token itself.
    EXPECT_FALSE(log.contains("WeChat::readStoredRefreshToken() -> refresh token moved to the protected store"));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("OLD-PLAIN-RT"), std::string::npos) << line;
    }
}

TEST_F(WeChatTest, OnlyTheAnswerToThePendingRequestIsTaken) {
    // The refusal line shows the state that came with the answer: the bare name for the first two
    // refusals, the name with hex digits for the shortened and the repeated state. The random
    // digits call for a pattern.
    LogCapture::expect("WeChat::onAuthResp() -> not the pending request, refused [WeChatClient]");
    LogCapture::expect(
        std::regex(R"re(WeChat::onAuthResp\(\) \-> not the pending request, refused \[WeChatClient\.[0-9a-f]+\])re"));
    LogCapture::expect(
        std::regex(R"re(WeChat::onAuthResp\(\) \-> not the pending request, refused \[WeChatClient\.[0-9a-f]+\])re"));
    WeChat* weChat = WeChat::getInstance();
    CountingDelegate delegate;
    const WeChat::RespResult granted{1, 0, ""};
    weChat->onAuthResp(granted, "UNASKED", "WeChatClient", "en", "CN");
    EXPECT_TRUE(delegate.codes.empty()) << "nothing was asked";

    weChat->authReq("snsapi_userinfo", "WeChatClient");
    const std::string pending = weChat->getPendingAuthState();
    weChat->onAuthResp(granted, "FORGED", "WeChatClient", "en", "CN");
    // One character short of the pending state, so a comparison by prefix would wrongly let it
    // through.
    weChat->onAuthResp(granted, "FORGED", pending.substr(0, pending.size() - 1), "en", "CN");
    EXPECT_TRUE(delegate.codes.empty());
    // Taking the right answer uses up the pending state. The same state sent again is then
    // refused, which leaves GOOD as the single code and the pending state empty.
    weChat->onAuthResp(granted, "GOOD", pending, "en", "CN");
    weChat->onAuthResp(granted, "REPLAYED", pending, "en", "CN");
    EXPECT_EQ(delegate.codes, Lines{"GOOD"});
    EXPECT_EQ(weChat->getPendingAuthState(), "");
}

} // namespace
