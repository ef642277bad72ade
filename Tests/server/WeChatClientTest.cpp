// WeChatClient without a Java side: the WeChat app's error codes -2 and -4 end the
// sign-in as cancelled, others as failed; a granted authorisation signs in once the
// server's tokens arrived, with the refresh token as the client's token.
#include "LocalSignInFixture.h"
#include "LogCapture.h"

#include "server/WeChatClient.h"

#include <memory>
#include <regex>

namespace {

class RecordingListener final : public SocialClient::Listener {
public:
    void onSocialLogin(SocialClient*, bool success, bool cancelled) override {
        calls.push_back(std::string(success ? "1" : "0") + (cancelled ? "1" : "0"));
    }
    std::vector<std::string> calls;
};

class WeChatClientTest : public LocalSignInFixture {
protected:
    void SetUp() override {
        LocalSignInFixture::SetUp();
        client = std::make_unique<WeChatClient>();
        client->setListener(&listener);
    }
    void TearDown() override {
        client.reset();
        LocalSignInFixture::TearDown();
    }

    // The WeChat app answers the client's sign-in.
    void answer(int errCode, const std::string& code) {
        client->login();
        // The answer's line carries the request's random state, whose letters may happen
        // to spell a failure word.
        LogCapture::expect(std::regex(R"(WeChat::onAuthResp\(\) -> type:1 errCode:-?\d+ errStr: code:.*)"));
        WeChat* weChat = WeChat::getInstance();
        weChat->onAuthResp(WeChat::RespResult{1, errCode, ""}, code, weChat->getPendingAuthState(), "en", "CN");
    }

    RecordingListener listener;
    std::unique_ptr<WeChatClient> client;
};

TEST_F(WeChatClientTest, AnErrorEndsTheSignInCancelledOnlyForMinus2AndMinus4) {
    const std::pair<int, const char*> cases[] = {{-2, "01"}, {-4, "01"}, {-1, "00"}, {-5, "00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("errCode " + std::to_string(c.first));
        listener.calls.clear();
        answer(c.first, "");
        EXPECT_EQ(listener.calls, Lines{c.second});
        EXPECT_FALSE(waitsFor("weChatAccessToken"));
    }
}

TEST_F(WeChatClientTest, AGrantedAuthorisationSignsInWithTheServersTokens) {
    EXPECT_FALSE(client->isLoggedIn());
    answer(0, "CODE");
    EXPECT_TRUE(listener.calls.empty()) << "not before the server answered";
    ASSERT_TRUE(waitsFor("weChatAccessToken"));
    reply("weChatAccessToken", VariantMap{{"access_token", Variant("AT")},
                                          {"expires_in", Variant(7200)},
                                          {"refresh_token", Variant("RT")},
                                          {"openid", Variant("OID")}});
    EXPECT_EQ(listener.calls, Lines{"10"});
    EXPECT_TRUE(client->isLoggedIn());
    EXPECT_EQ(client->getToken(), "RT");
}

} // namespace
