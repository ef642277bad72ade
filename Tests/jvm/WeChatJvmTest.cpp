// WeChat against the app's Java WeChat object and its exports in the JVM: the
// application id only for the China and test publishers; tokens from the server's
// answer to the authorisation code, the access token dropped 60 s before the API says
// it ends, the refresh token in the protected store only and written only when it
// changes; an authorisation accepted only with the state of the pending request; the
// open API reached over HTTPS with the queries it expects; codes and tokens never
// reach the log.
#include "SignInFixture.h"

#include "LogCapture.h"

#include "foundation/Helper.h"

#include <memory>
#include <regex>

namespace {

// Distinct texts that occur nowhere else in the log, so a search of its lines shows whether one of
// them leaked.
constexpr const char* kAccessToken = "WX-ACCESS-TOKEN-55";
constexpr const char* kRefreshToken = "WX-REFRESH-TOKEN-66";
constexpr const char* kOpenID = "WXOPENID9";
// In seconds. With the minute's margin, a token obtained at kStart is good up to kStart + 7140.
constexpr int kExpiresIn = 7200;

// Every delegate call as one line.
class RecordingWeChatDelegate : public WeChat::Delegate {
public:
    // Requests from the WeChat app are noted with their type and open id, for example
    // "launch:5|OID".
    void onGetMessageFromWXReq(WeChat*, const WeChat::ReqResult& req) override { add("getMessage", req); }
    void onShowMessageFromWXReq(WeChat*, const WeChat::ReqResult& req) override { add("showMessage", req); }
    void onLaunchFromWXReq(WeChat*, const WeChat::ReqResult& req) override { add("launch", req); }
    void onPayResp(WeChat*, const WeChat::RespResult& resp, const std::string& returnKey) override {
        add("pay", resp, returnKey);
    }
    // This answer has no key of its own, so its line ends in an empty field: "offlinePay:5|-1|e|".
    void onOfflinePayResp(WeChat*, const WeChat::RespResult& resp) override { add("offlinePay", resp, ""); }
    void onNontaxPayResp(WeChat*, const WeChat::RespResult& resp, const std::string& wxOrderID) override {
        add("nontaxPay", resp, wxOrderID);
    }
    void onPayInsuranceResp(WeChat*, const WeChat::RespResult& resp, const std::string& wxOrderID) override {
        add("payInsurance", resp, wxOrderID);
    }
    // The unnamed string after the code is not recorded. A granted answer reads
    // "auth:1|0||GOOD-CODE|en|CN", where the empty field is the error text.
    void onAuthResp(WeChat*, const WeChat::RespResult& resp, const std::string& code, const std::string&,
                    const std::string& lang, const std::string& country) override {
        add("auth", resp, code + "|" + lang + "|" + country);
    }

    // In the order of arrival and never cleared here; tests that compare the whole list therefore
    // also catch a call too many.
    std::vector<std::string> calls;

private:
    void add(const std::string& name, const WeChat::ReqResult& req) {
        calls.push_back(name + ":" + std::to_string(req.type) + "|" + req.openID);
    }
    // The fields are type, error code, error text and the value particular to the call, so
    // "pay:5|-1|e|X1" has X1 as its return key.
    void add(const std::string& name, const WeChat::RespResult& resp, const std::string& extra) {
        calls.push_back(name + ":" + std::to_string(resp.type) + "|" + std::to_string(resp.errCode) + "|" +
                        resp.errStr + "|" + extra);
    }
};

// Adds two things to the sign-in fixture: a way to reach the signed-in state through the real
// server exchange, and a recorder for callbacks that may come later or not at all.
class WeChatTest : public SignInFixture {
protected:
    static VariantMap tokenAnswer(const std::string& access, int expiresIn, const std::string& refresh) {
        return VariantMap{{"access_token", Variant(access)},
                          {"expires_in", Variant(expiresIn)},
                          {"refresh_token", Variant(refresh)},
                          {"openid", Variant(kOpenID)}};
    }

    // Tokens as the server hands them out for an authorisation code.
    WeChat* withTokens() {
        // The tokens come in by the same path as in a sign-in, not through setters. Their lifetime
        // counts from the test's clock at this moment, so a test that has moved the clock must set
        // it back before calling this again.
        WeChat* weChat = WeChat::getInstance();
        weChat->obtainAccessToken("CODE", nullptr);
        reply("weChatAccessToken", tokenAnswer(kAccessToken, kExpiresIn, kRefreshToken));
        // Storing the refresh token is itself a recorded call; it is dropped here so that a test
        // sees only the writes it causes.
        JvmEnvironment::clearRecordedCalls();
        return weChat;
    }

    // Takes the state from the Java side, where the request arrived, so that it can be compared
    // with what the native object believes is pending.
    static std::string javaAuthState() {
        auto text = static_cast<jstring>(
            JvmEnvironment::callStaticObject(kWeChatClass, "lastAuthState", "()Ljava/lang/String;"));
        const std::string state = JvmEnvironment::toString(text);
        // The text is copied first, since the reference is invalid after this. Native code that
        // was not called from Java has no return that would free it.
        JvmEnvironment::env()->DeleteLocalRef(text);
        return state;
    }

    // The count separates "never called" from "called with a failure and an empty map", which the
    // other two fields alone would show alike.
    struct Answer {
        int count = 0;
        bool success = false;
        VariantMap info;
    };
    // The callback writes through a reference, so the Answer must live until the request has
    // ended; the tests wait for the count before they leave its scope.
    static WeChat::InfoCallback into(Answer& answer) {
        return [&answer](bool success, const VariantMap& info) {
            ++answer.count;
            answer.success = success;
            answer.info = info;
        };
    }
};

TEST_F(WeChatTest, TheApplicationIDBelongsToTheChinaAndTestPublishersOnly) {
    struct Case {
        std::string publisher;
        std::string expected;
    };
    // The cases run on one WeChat object with the id set first and then not, so registerApp() has
    // to work the id out again on each call and clear the earlier one.
    const Case cases[] = {{GameServer::PUBLISHER_CHINA, kAppID},
                          {GameServer::PUBLISHER_TEST, kAppID},
                          {GameServer::PUBLISHER_QUORVANTIS, ""},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("publisher [" + c.publisher + "]");
        GameServer::_publisher = c.publisher;
        JvmEnvironment::clearRecordedCalls();
        LogCapture log;
        WeChat::getInstance()->registerApp();
        EXPECT_EQ(WeChat::getInstance()->getAppID(), c.expected);
        // Java is called even when there is no id; the recorded line then ends after the colon.
        EXPECT_EQ(recorded("WeChat."), Lines{"WeChat.registerApp:" + c.expected});
        EXPECT_TRUE(log.contains("WeChat::registerApp()"));
    }
}

TEST_F(WeChatTest, TheServerTurnsTheCodeIntoTokens) {
    WeChat* weChat = WeChat::getInstance();
    LogCapture log;
    Answer answer;
    // The app sends only the code; the tokens are whatever the game server returns for it.
    weChat->obtainAccessToken("AUTH-CODE-1", into(answer));
    const Lines sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("weChatAccessToken"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("AUTH-CODE-1"), std::string::npos) << sent[0];

    reply("weChatAccessToken", tokenAnswer(kAccessToken, kExpiresIn, kRefreshToken));
    EXPECT_EQ(answer.count, 1);
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(weChat->getAccessToken(), kAccessToken);
    EXPECT_EQ(weChat->getRefreshToken(), kRefreshToken);
    EXPECT_EQ(weChat->getOpenID(), kOpenID);
    EXPECT_EQ(PlatformHelper::getKeychainValue(WeChat::kRefreshTokenKey, ""), kRefreshToken);
    // The default "absent" tells a missing key from one stored with an empty value, so this shows
    // that the plain settings never got the token.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(WeChat::kRefreshTokenKey, "absent"), "absent");
    EXPECT_TRUE(log.contains("obtainAccessToken()"));
    // The capture was opened before the request, so this covers both the sending of the code and
    // the arrival of the tokens.
    for (const char* secret : {"AUTH-CODE-1", kAccessToken, kRefreshToken}) {
        EXPECT_FALSE(anyLineContains(log.lines(), secret)) << secret << " was logged";
    }
}

TEST_F(WeChatTest, AnEmptyCodeAsksNothing) {
    WeChat* weChat = WeChat::getInstance();
    LogCapture log;
    Answer answer;
    // The callback is not called at all for an empty code, not even with a failure, so a caller
    // must not wait for it.
    weChat->obtainAccessToken("", into(answer));
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(answer.count, 0);
    EXPECT_EQ(log.lines(), (Lines{"obtainAccessToken()", "obtainAccessToken() -> code empty"}));
}

TEST_F(WeChatTest, TheAccessTokenEndsAMinuteBeforeTheApiSays) {
    WeChat* weChat = withTokens();
    // 7200 - 60 = 7140 s after the start is the last good second; at 7141 s the token is refused.
    now = kStart + kExpiresIn - 60;
    EXPECT_EQ(weChat->getAccessToken(), kAccessToken) << "still good at the moment it ends";
    now = kStart + kExpiresIn - 59;
    EXPECT_EQ(weChat->getAccessToken(), "");
    // The clock goes back to a time at which the token was valid. A getter that merely compared
    // times would hand it out again; reading it after its end must have erased it.
    now = kStart;
    EXPECT_EQ(weChat->getAccessToken(), "") << "an expired token is gone, not hidden";
    EXPECT_EQ(weChat->getRefreshToken(), kRefreshToken);
}

TEST_F(WeChatTest, TheSameRefreshTokenIsNotWrittenAgain) {
    WeChat* weChat = withTokens();
    // The new value is compared with the one held, and an equal one causes no write to the
    // protected store.
    weChat->setRefreshToken(kRefreshToken);
    EXPECT_TRUE(recorded("setKeychainValue:").empty());
    weChat->setRefreshToken("NEW-REFRESH");
    // The recorded line carries the key alone; the value is checked through the store below.
    EXPECT_EQ(recorded("setKeychainValue:"), Lines{std::string("setKeychainValue:") + WeChat::kRefreshTokenKey});
    EXPECT_EQ(PlatformHelper::getKeychainValue(WeChat::kRefreshTokenKey, ""), "NEW-REFRESH");
}

TEST_F(WeChatTest, TheRefreshTokenOutlivesTheRunAndAPlainOneMovesToTheProtectedStore) {
    withTokens();
    // Destroying the object leaves the protected store as the only place from which the token can
    // come back.
    WeChat::destroyInstance();
    EXPECT_EQ(WeChat::getInstance()->getRefreshToken(), kRefreshToken);

    WeChat::destroyInstance();
    // Sets up the other starting point: nothing in the protected store and a plain token in the
    // settings, put there while no WeChat object exists so that the next one finds it.
    PlatformHelper::setKeychainValue(WeChat::kRefreshTokenKey, "");
    engine::UserDefault::getInstance()->setStringForKey(WeChat::kRefreshTokenKey, "PLAIN-REFRESH");
    engine::UserDefault::getInstance()->flush();
    LogCapture log;
    EXPECT_EQ(WeChat::getInstance()->getRefreshToken(), "PLAIN-REFRESH");
    EXPECT_EQ(PlatformHelper::getKeychainValue(WeChat::kRefreshTokenKey, ""), "PLAIN-REFRESH");
    // A new settings object has to load what was stored, so this shows that the plain token was
    // removed there too, not just in the memory of the old object.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(WeChat::kRefreshTokenKey, "absent"), "absent");
    EXPECT_FALSE(anyLineContains(log.lines(), "PLAIN-REFRESH"));
}

TEST_F(WeChatTest, DeAuthForgetsEverything) {
    WeChat* weChat = withTokens();
    weChat->deAuth();
    EXPECT_EQ(weChat->getAccessToken(), "");
    EXPECT_EQ(weChat->getRefreshToken(), "");
    EXPECT_EQ(weChat->getOpenID(), "");
    // Clearing memory alone would not be enough: the next WeChat object would read the token back
    // from here.
    EXPECT_EQ(PlatformHelper::getKeychainValue(WeChat::kRefreshTokenKey, ""), "");
}

TEST_F(WeChatTest, EachAuthorisationRequestCarriesAFreshState) {
    WeChat* weChat = WeChat::getInstance();
    weChat->authReq("snsapi_userinfo", "WeChatClient");
    // Must be read before the second request, which replaces the last state on the Java side.
    const std::string first = javaAuthState();
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
    weChat->authReq("snsapi_userinfo", "WeChatClient");
    const std::string second = javaAuthState();
    // The client's name, a dot and 32 hex digits, which is 128 bits; regex_match demands that the
    // whole text fits.
    EXPECT_TRUE(std::regex_match(first, std::regex("WeChatClient\\.[0-9a-f]{32}"))) << first;
    EXPECT_NE(first, second);
    // There is one pending state at a time: a second request takes the place of the first, whose
    // answer is then refused.
    EXPECT_EQ(weChat->getPendingAuthState(), second);
    EXPECT_EQ(recorded("WeChat."), (Lines{"WeChat.authReq:snsapi_userinfo", "WeChat.authReq:snsapi_userinfo"}));
}

TEST_F(WeChatTest, OnlyTheAnswerToThePendingAuthorisationIsAccepted) {
    // A pattern, because the hex part of the state differs from run to run.
    LogCapture::expect(
        std::regex(R"re(WeChat::onAuthResp\(\) \-> not the pending request, refused \[WeChatClient\.[0-9a-f]+\])re"));
    WeChat* weChat = WeChat::getInstance();
    // No call registers the delegate: constructing it is enough to receive the answers, so it has
    // to exist before the first of them.
    RecordingWeChatDelegate delegate;
    weChat->authReq("snsapi_userinfo", "WeChatClient");
    const std::string earlier = javaAuthState();
    weChat->authReq("snsapi_userinfo", "WeChatClient");
    const std::string pending = javaAuthState();
    LogCapture log;

    // No state, the bare client name, the state of the replaced request, and the pending one with
    // a character added. The last shows that the whole text must be equal and a matching beginning
    // is not enough.
    const std::string refused[] = {"", "WeChatClient", earlier, pending + "0"};
    for (const std::string& state : refused) {
        SCOPED_TRACE("state [" + state + "]");
        answerAuthWithState(0, "FORGED-CODE", state);
        EXPECT_TRUE(delegate.calls.empty());
        EXPECT_TRUE(log.contains("WeChat::onAuthResp() -> not the pending request, refused [" + state + "]"));
    }
    // Accepted after four refusals, so a refused answer does not use up the pending request.
    answerAuth(0, "GOOD-CODE");
    EXPECT_EQ(delegate.calls, Lines{"auth:1|0||GOOD-CODE|en|CN"});
    // The request has ended: the same answer again is a replay.
    answerAuthWithState(0, "GOOD-CODE", pending);
    EXPECT_EQ(delegate.calls.size(), 1u);
    EXPECT_FALSE(anyLineContains(log.lines(), "GOOD-CODE")) << "the authorisation code was logged";
    // The log shows *** in place of the code but names the state in full, which is spent by then.
    EXPECT_TRUE(log.contains("WeChat::onAuthResp() -> type:1 errCode:0 errStr: code:*** state:" + pending +
                             " lang:en country:CN"));
}

TEST_F(WeChatTest, EveryOtherAnswerOfTheWeChatAppIsLoggedAndPassedOn) {
    WeChat::getInstance();
    RecordingWeChatDelegate delegate;
    LogCapture log;
    JString openID("OID");
    JString errStr("e");
    JString extra("X1");
    // One type and one error for all the answers, so the expected lines differ only in the call's
    // name and its extra fields.
    const jint type = 5;
    const jint err = -1;
    JvmEnvironment::callStaticVoid(kWeChatClass, "answerGetMessage", "(ILjava/lang/String;)V", type,
                                   static_cast<jstring>(openID));
    JvmEnvironment::callStaticVoid(kWeChatClass, "answerShowMessage", "(ILjava/lang/String;)V", type,
                                   static_cast<jstring>(openID));
    JvmEnvironment::callStaticVoid(kWeChatClass, "answerLaunch", "(ILjava/lang/String;)V", type,
                                   static_cast<jstring>(openID));
    JvmEnvironment::callStaticVoid(kWeChatClass, "answerPay", "(IILjava/lang/String;Ljava/lang/String;)V", type, err,
                                   static_cast<jstring>(errStr), static_cast<jstring>(extra));
    JvmEnvironment::callStaticVoid(kWeChatClass, "answerOfflinePay", "(IILjava/lang/String;)V", type, err,
                                   static_cast<jstring>(errStr));
    JvmEnvironment::callStaticVoid(kWeChatClass, "answerNontaxPay", "(IILjava/lang/String;Ljava/lang/String;)V", type,
                                   err, static_cast<jstring>(errStr), static_cast<jstring>(extra));
    JvmEnvironment::callStaticVoid(kWeChatClass, "answerPayInsurance", "(IILjava/lang/String;Ljava/lang/String;)V",
                                   type, err, static_cast<jstring>(errStr), static_cast<jstring>(extra));
    // The test made no request for any of these, and they are passed on all the same; the match
    // with a pending state applies to authorisations alone.
    EXPECT_EQ(delegate.calls, (Lines{"getMessage:5|OID", "showMessage:5|OID", "launch:5|OID", "pay:5|-1|e|X1",
                                     "offlinePay:5|-1|e|", "nontaxPay:5|-1|e|X1", "payInsurance:5|-1|e|X1"}));
    // The whole log is compared, so each answer gives exactly one line, in the order of the calls
    // above.
    EXPECT_EQ(log.lines(), (Lines{"WeChat::onGetMessageFromWXReq() -> type:5 openID:OID",
                                  "WeChat::onShowMessageFromWXReq() -> type:5 openID:OID",
                                  "WeChat::onLaunchFromWXReq() -> type:5 openID:OID",
                                  "WeChat::onPayResp() -> type:5 errCode:-1 errStr:e returnKey:X1",
                                  "WeChat::onOfflinePayResp() -> type:5 errCode:-1 errStr:e",
                                  "WeChat::onNontaxPayResp() -> type:5 errCode:-1 errStr:e wxOrderID:X1",
                                  "WeChat::onPayInsuranceResp() -> type:5 errCode:-1 errStr:e wxOrderID:X1"}));
}

TEST_F(WeChatTest, RequestsReachTheJavaObject) {
    WeChat* weChat = WeChat::getInstance();
    JvmEnvironment::clearRecordedCalls();
    weChat->openApp();
    // The timestamp is above 2147483647 on purpose: passed as a signed 32-bit number it would
    // arrive as -294967296.
    weChat->payReq("partner", "prepay", "nonce", 4000000000u, "Sign=WXPay", "sig");
    weChat->offlinePayReq();
    weChat->nontaxPayReq("https://pay.example/n");
    weChat->payInsuranceReq("https://pay.example/i");
    EXPECT_EQ(
        recorded("WeChat."),
        (Lines{"WeChat.openApp", "WeChat.payReq:partner|prepay|nonce|4000000000|Sign=WXPay|sig", "WeChat.offlinePayReq",
               "WeChat.nontaxPayReq:https://pay.example/n", "WeChat.payInsuranceReq:https://pay.example/i"}));
    EXPECT_TRUE(weChat->isAppInstalled());
    JvmEnvironment::callStaticVoid(kWeChatClass, "setAppInstalled", "(Z)V", JNI_FALSE);
    EXPECT_FALSE(weChat->isAppInstalled());
    EXPECT_EQ(weChat->getSiteURL(), kSiteURL);
}

TEST_F(WeChatTest, AnExpiredAccessTokenIsRenewedFromTheRefreshToken) {
    WeChat* weChat = withTokens();
    server.answer(WeChat::kRefreshTokenPath, 200,
                  "{\"access_token\":\"RENEWED\",\"expires_in\":600,\"refresh_token\":\"REFRESH-2\","
                  "\"openid\":\"WXOPENID9\",\"scope\":\"snsapi_userinfo\"}");
    // This is 60 s past the last good second, so the access token is gone and the refresh token is
    // all that is left to work with.
    now = kStart + kExpiresIn;
    LogCapture log;
    int answers = 0;
    std::string token;
    weChat->requestAccessToken([&](const std::string& given) {
        ++answers;
        token = given;
    });
    ASSERT_TRUE(runUntil([&] { return answers > 0; }));
    EXPECT_EQ(token, "RENEWED");
    // The renewal goes straight to the open API with the application id and the old refresh token;
    // the game server has no part in it.
    EXPECT_EQ(server.targets(), Lines{std::string(WeChat::kRefreshTokenPath) + "?appid=" + kAppID +
                                      "&grant_type=refresh_token&refresh_token=" + kRefreshToken});
    EXPECT_EQ(weChat->getRefreshToken(), "REFRESH-2");
    // The renewed token lives 600 s from the renewal and loses the same minute: good at 540 s,
    // gone at 541 s.
    now += 540;
    EXPECT_EQ(weChat->getAccessToken(), "RENEWED");
    now += 1;
    EXPECT_EQ(weChat->getAccessToken(), "");
    // The old refresh token was part of the query, so this also shows that the query stays out of
    // the log.
    EXPECT_FALSE(anyLineContains(log.lines(), kRefreshToken));
}

TEST_F(WeChatTest, AValidAccessTokenAnswersWithoutTheWeb) {
    WeChat* weChat = withTokens();
    int answers = 0;
    std::string token;
    weChat->requestAccessToken([&](const std::string& given) {
        ++answers;
        token = given;
    });
    // The callback comes through the queue even when the token is at hand, so a caller sees the
    // same order as with a renewal: the request returns first, the answer follows.
    EXPECT_EQ(answers, 0) << "queued, not given at once";
    runEngineQueue();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(token, kAccessToken);
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(WeChatTest, ARefusedOrFailedRenewalKeepsTheTokensItHad) {
    // Two of the cases log a line of their own, the refused one and the one that is not JSON, so
    // both lines are announced up front.
    LogCapture::expect("WeChat::requestAccessToken() -> renewal refused errcode:40030");
    LogCapture::expect("JsonToValueMap() -> parse error");
    struct Case {
        const char* name;
        int status;
        const char* body;
    };
    // An answer counts only as a whole. The last two cases each lack one token, and what they do
    // bring, such as "REFRESH-2" or "O2", must not replace what is held.
    const Case cases[] = {{"refused", 200, "{\"errcode\":40030,\"errmsg\":\"invalid refresh_token\"}"},
                          {"server error", 503, "{}"},
                          {"not JSON", 200, "<html>busy</html>"},
                          {"no access token", 200, "{\"refresh_token\":\"REFRESH-2\",\"openid\":\"O2\"}"},
                          {"no refresh token", 200, "{\"access_token\":\"AT-2\",\"expires_in\":600}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before has let the access token expire, so each case begins with a fresh set.
        WeChat* weChat = withTokens();
        server.answer(WeChat::kRefreshTokenPath, c.status, c.body);
        now = kStart + kExpiresIn;
        int answers = 0;
        // Starting from "unset" shows that the callback really passed an empty token.
        std::string token = "unset";
        weChat->requestAccessToken([&](const std::string& given) {
            ++answers;
            token = given;
        });
        ASSERT_TRUE(runUntil([&] { return answers > 0; }));
        EXPECT_EQ(token, "");
        EXPECT_EQ(weChat->getRefreshToken(), kRefreshToken);
        EXPECT_EQ(weChat->getOpenID(), kOpenID);
        // Without this the next tokens would count from kStart + 7200 and still be valid when the
        // clock is set to that same time, so no renewal would be tried.
        now = kStart;
    }
}

TEST_F(WeChatTest, TheUserInformationComesFromTheOpenApiOverHttps) {
    WeChat* weChat = withTokens();
    server.answer(WeChat::kUserInfoPath, 200, "{\"openid\":\"WXOPENID9\",\"nickname\":\"Xiao Long\"}");
    Answer answer;
    weChat->requestUserInfo(into(answer));
    ASSERT_TRUE(runUntil([&] { return answer.count > 0; }));
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(Helper::getMapString(answer.info, "nickname", ""), "Xiao Long");
    // The open id in the query is the one that came with the tokens; the caller supplies neither
    // value.
    EXPECT_EQ(server.targets(),
              Lines{std::string(WeChat::kUserInfoPath) + "?access_token=" + kAccessToken + "&openid=" + kOpenID});
}

TEST_F(WeChatTest, WithoutAnyTokenTheUserInformationFailsWithoutTheWeb) {
    WeChat* weChat = WeChat::getInstance();
    Answer answer;
    // There is no refresh token to renew from either. The callback still comes, with a failure and
    // an empty map, so a caller may wait for it here.
    weChat->requestUserInfo(into(answer));
    ASSERT_TRUE(runUntil([&] { return answer.count > 0; }));
    EXPECT_FALSE(answer.success);
    EXPECT_TRUE(answer.info.empty());
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(WeChatTest, AFailedUserInformationRequestAnswersWithWhatArrived) {
    WeChat* weChat = withTokens();
    server.answer(WeChat::kUserInfoPath, 500, "{\"errcode\":-1}");
    LogCapture log;
    Answer answer;
    weChat->requestUserInfo(into(answer));
    ASSERT_TRUE(runUntil([&] { return answer.count > 0; }));
    // Success follows the HTTP status, but the body is parsed and passed on, so the caller can
    // read the API's error code.
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(Helper::getMapInt(answer.info, "errcode", 0), -1);
    // The address is logged without its query, which is where the access token stands.
    EXPECT_TRUE(log.contains(std::string("WeChat::httpRequest(https://") + server.host() + WeChat::kUserInfoPath +
                             ") -> response code:500"));
    EXPECT_FALSE(anyLineContains(log.lines(), kAccessToken));
}

TEST_F(WeChatTest, CheckingTheAccessTokenDropsOneTheApiRejects) {
    struct Case {
        const char* name;
        const char* body;
        bool kept;
    };
    // Both answers arrive with status 200; the errcode decides: 0 keeps the token, 40003 drops it.
    const Case cases[] = {{"accepted", "{\"errcode\":0,\"errmsg\":\"ok\"}", true},
                          {"rejected", "{\"errcode\":40003,\"errmsg\":\"invalid openid\"}", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its list across the rounds, and the check below expects a single
        // request.
        server.clearTargets();
        WeChat* weChat = withTokens();
        server.answer(WeChat::kAuthPath, 200, c.body);
        Answer answer;
        weChat->checkAccessToken(into(answer));
        ASSERT_TRUE(runUntil([&] { return answer.count > 0; }));
        // True in both cases: it says that the question was answered, not that the token is valid.
        // Whether it is shows in getAccessToken() afterwards.
        EXPECT_TRUE(answer.success);
        EXPECT_EQ(weChat->getAccessToken(), c.kept ? kAccessToken : "");
        // Only the access token is dropped, so a later request can still renew it.
        EXPECT_EQ(weChat->getRefreshToken(), kRefreshToken);
        EXPECT_EQ(server.targets(),
                  Lines{std::string(WeChat::kAuthPath) + "?access_token=" + kAccessToken + "&openid=" + kOpenID});
    }
}

TEST_F(WeChatTest, CheckingWithoutAnAccessTokenAsksNothing) {
    WeChat* weChat = WeChat::getInstance();
    LogCapture log;
    Answer answer;
    weChat->checkAccessToken(into(answer));
    // Gives a queued callback its chance to run, so that the count of 0 means it was never queued.
    runEngineQueue();
    EXPECT_EQ(answer.count, 0);
    EXPECT_TRUE(log.contains("checkAccessToken() -> access token is empty"));
    EXPECT_EQ(log.indexOfPrefix("WeChat::httpRequest("), -1);
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(WeChatTest, TokensInAQueryAreEscaped) {
    WeChat* weChat = WeChat::getInstance();
    weChat->obtainAccessToken("CODE", nullptr);
    // These characters have a meaning in a query: a bare & would end the token and begin another
    // parameter, and a + may be read as a space. They must arrive as %2B, %2F, %3D and %26.
    reply("weChatAccessToken", tokenAnswer("a+b/c=&d", kExpiresIn, kRefreshToken));
    server.answer(WeChat::kUserInfoPath, 200, "{}");
    Answer answer;
    weChat->requestUserInfo(into(answer));
    ASSERT_TRUE(runUntil([&] { return answer.count > 0; }));
    EXPECT_EQ(server.targets(),
              Lines{std::string(WeChat::kUserInfoPath) + "?access_token=a%2Bb%2Fc%3D%26d&openid=" + kOpenID});
}

TEST_F(WeChatTest, AServerWithoutTheTrustedCertificateIsNotAsked) {
    WeChat* weChat = withTokens();
    server.answer(WeChat::kUserInfoPath, 200, "{\"nickname\":\"Xiao Long\"}");
    // The client now has no certificate file to check the test server against, so the handshake
    // fails and no request line is ever sent. The tokens came through the game server and do not
    // depend on it.
    engine::HttpClient::getInstance()->setCaFile("");
    Answer answer;
    weChat->requestUserInfo(into(answer));
    ASSERT_TRUE(runUntil([&] { return answer.count > 0; }));
    EXPECT_FALSE(answer.success);
    EXPECT_TRUE(server.targets().empty());
    // The server notices the failure in its own time, so it is waited for. It proves that a
    // connection was tried; an empty target list alone would not.
    EXPECT_TRUE(runUntil([&] { return server.failedHandshakes() > 0; }));
}

TEST_F(WeChatTest, WithoutAnApiHostNothingGoesOut) {
    // The tokens still arrive, because they come from the game server; the open API's host is
    // needed only for the request below.
    writeSettings("");
    WeChat* weChat = withTokens();
    LogCapture log;
    Answer answer;
    weChat->requestUserInfo(into(answer));
    // The callback comes although nothing was sent, so a missing host ends the request as a
    // failure and does not leave the caller waiting.
    ASSERT_TRUE(runUntil([&] { return answer.count > 0; }));
    EXPECT_FALSE(answer.success);
    EXPECT_TRUE(log.contains(std::string("WeChat::apiUrl() -> no API host for [") + WeChat::kUserInfoPath + "]"));
}

} // namespace
