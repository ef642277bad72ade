// QQ against the app's Java QQ object and the QQTencent exports in the JVM: the
// login is kept with its end as a moment (the token in the protected store only), is
// handed back to Java at start, is wiped by a cancel or an error but not a warning;
// nothing is written for credentials already stored; the nickname answers the user
// information without the web; the open API is reached over HTTPS with the query the
// API expects; the game server verifies the open id; tokens never reach the log.
#include "SignInFixture.h"

#include "LogCapture.h"

#include "foundation/Helper.h"
#include "server/SocialManager.h"

#include <filesystem>
#include <memory>

namespace {

constexpr const char* kToken = "QQ-SECRET-TOKEN-7f3a";
constexpr int kExpiresIn = 7776000;
constexpr const char* kOpenID = "OPENID42";

// Every delegate call as one line.
class RecordingQQDelegate : public QQ::Delegate {
public:
    void onQQLoginComplete(QQ*, const VariantMap& result) override {
        calls.push_back("loginComplete:" + Helper::getMapString(result, "openid", ""));
    }
    void onQQLoginCancel(QQ*) override { calls.push_back("loginCancel"); }
    void onQQLoginWarning(QQ*, int code) override { calls.push_back("loginWarning:" + std::to_string(code)); }
    void onQQLoginError(QQ*, int code, const std::string& message, const std::string& detail) override {
        calls.push_back("loginError:" + std::to_string(code) + "|" + message + "|" + detail);
    }
    void onQQCheckLoginComplete(QQ*, const VariantMap&) override { calls.push_back("checkLoginComplete"); }
    void onQQCheckLoginCancel(QQ*) override { calls.push_back("checkLoginCancel"); }
    void onQQCheckLoginWarning(QQ*, int code) override { calls.push_back("checkLoginWarning:" + std::to_string(code)); }
    void onQQCheckLoginError(QQ*, int code, const std::string&, const std::string&) override {
        calls.push_back("checkLoginError:" + std::to_string(code));
    }

    std::vector<std::string> calls;
};

class QQTest : public SignInFixture {
protected:
    static void loginComplete(const std::string& json) {
        JString text(json);
        JvmEnvironment::callStaticVoid(kQQTencentClass, "loginComplete", "(Ljava/lang/String;)V",
                                       static_cast<jstring>(text));
        EXPECT_TRUE(JvmEnvironment::noException("QQTencent.loginComplete"));
    }

    static std::string loginJson() {
        return std::string("{\"ret\":0,\"access_token\":\"") + kToken +
               "\",\"expires_in\":" + std::to_string(kExpiresIn) + ",\"openid\":\"" + kOpenID + "\"}";
    }

    static void setAppID(const std::string& id) {
        JString text(id);
        JvmEnvironment::callStaticVoid(kQQClass, "setAppID", "(Ljava/lang/String;)V", static_cast<jstring>(text));
    }

    static engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }

    // Asks for the user information; every answer lands in `userInfo`.
    void requestUserInfo(QQ* qq) {
        qq->requestUserInfo([this](bool success, const VariantMap& info) {
            ++userInfo.answers;
            userInfo.success = success;
            userInfo.info = info;
        });
    }
    bool runUntilUserInfoAnswered() {
        return runUntil([this] { return userInfo.answers > 0; });
    }

    struct UserInfoAnswers {
        int answers = 0;
        bool success = false;
        VariantMap info;
    };
    UserInfoAnswers userInfo;
};

TEST_F(QQTest, ALoginKeepsTheMomentTheTokenEndsWithTheTokenInTheProtectedStore) {
    LogCapture log;
    QQ* qq = QQ::getInstance();
    JvmEnvironment::clearRecordedCalls();
    loginComplete(loginJson());

    const int expiry = static_cast<int>(kStart + kExpiresIn);
    EXPECT_EQ(recorded("QQ."), (Lines{"QQ.setAccessToken:length=20|expiry=" + std::to_string(expiry),
                                      std::string("QQ.setOpenID:") + kOpenID}));
    EXPECT_EQ(qq->getExpiresIn(), expiry);
    EXPECT_EQ(qq->getAccessToken(), kToken);
    EXPECT_EQ(defaults()->getIntegerForKey(QQ::kExpiresInKey), expiry);
    EXPECT_EQ(defaults()->getStringForKey(QQ::kOpenIDKey), kOpenID);
    EXPECT_EQ(PlatformHelper::getKeychainValue(QQ::kAccessTokenKey, ""), kToken);
    EXPECT_EQ(defaults()->getStringForKey(QQ::kAccessTokenKey, "absent"), "absent");
    EXPECT_TRUE(log.contains("QQ::onLoginComplete() -> keys:[access_token expires_in openid ret]"));
    EXPECT_FALSE(anyLineContains(log.lines(), kToken)) << "the token was logged";
}

TEST_F(QQTest, TheNextRunHandsTheKeptLoginBackToJava) {
    QQ::getInstance();
    loginComplete(loginJson());
    QQ::destroyInstance();
    engine::UserDefault::destroyInstance();
    JvmEnvironment::callStaticVoid(kQQClass, "reset", "()V");
    JvmEnvironment::clearRecordedCalls();

    QQ* qq = QQ::getInstance();
    EXPECT_EQ(recorded("QQ."), (Lines{"QQ.setAccessToken:length=20|expiry=" + std::to_string(kStart + kExpiresIn),
                                      std::string("QQ.setOpenID:") + kOpenID}));
    EXPECT_EQ(qq->getAccessToken(), kToken);
}

TEST_F(QQTest, APlainTokenOfAnOlderBuildMovesToTheProtectedStore) {
    defaults()->setStringForKey(QQ::kAccessTokenKey, "OLD-PLAIN-TOKEN");
    defaults()->flush();
    LogCapture log;

    QQ* qq = QQ::getInstance();
    EXPECT_EQ(PlatformHelper::getKeychainValue(QQ::kAccessTokenKey, ""), "OLD-PLAIN-TOKEN");
    EXPECT_EQ(qq->getAccessToken(), "OLD-PLAIN-TOKEN");
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(defaults()->getStringForKey(QQ::kAccessTokenKey, "absent"), "absent") << "erased from the file too";
    EXPECT_TRUE(log.contains("QQ::readStoredToken() -> access token moved to the protected store"));
    EXPECT_FALSE(anyLineContains(log.lines(), "OLD-PLAIN-TOKEN"));
}

// This platform makes no QQ or WeChat client; the tokens must not stay in the clear
// for that.
TEST_F(QQTest, EveryProvidersPlainTokenMovesToTheProtectedStoreAtStartWithoutItsClient) {
    defaults()->setStringForKey(QQ::kAccessTokenKey, "OLD-PLAIN-TOKEN");
    defaults()->setStringForKey(WeChat::kRefreshTokenKey, "OLD-PLAIN-RT");
    defaults()->flush();
    LogCapture log;

    SocialManager::getInstance();
    EXPECT_EQ(QQ::getInstanceIfExists(), nullptr) << "no client was made";
    EXPECT_EQ(SocialManager::getInstance()->getSocialClient(SocialClient::kTypeQQ), nullptr);
    EXPECT_EQ(PlatformHelper::getKeychainValue(QQ::kAccessTokenKey, ""), "OLD-PLAIN-TOKEN");
    EXPECT_EQ(PlatformHelper::getKeychainValue(WeChat::kRefreshTokenKey, ""), "OLD-PLAIN-RT");
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(defaults()->getStringForKey(QQ::kAccessTokenKey, "absent"), "absent");
    EXPECT_EQ(defaults()->getStringForKey(WeChat::kRefreshTokenKey, "absent"), "absent");
    EXPECT_TRUE(log.contains("QQ::readStoredToken() -> access token moved to the protected store"));
    EXPECT_TRUE(log.contains("WeChat::readStoredRefreshToken() -> refresh token moved to the protected store"));
    EXPECT_FALSE(anyLineContains(log.lines(), "OLD-PLAIN"));
    SocialManager::destroyInstance();
}

TEST_F(QQTest, CredentialsAlreadyStoredAreNotWrittenAgain) {
    QQ* qq = QQ::getInstance();
    qq->saveCredentials(kToken, 1800000000, kOpenID, "Lan");
    std::filesystem::remove(userDefaultsFile());
    JvmEnvironment::clearRecordedCalls();

    qq->saveCredentials(kToken, 1800000000, kOpenID, "Lan");
    EXPECT_FALSE(std::filesystem::exists(userDefaultsFile())) << "the user defaults were written";
    EXPECT_TRUE(recorded("setKeychainValue:").empty()) << "the protected store was written";
    EXPECT_EQ(qq->getNickname(), "Lan");

    // Any one value that differs writes all four.
    qq->saveCredentials(kToken, 1800000001, kOpenID, "Lan");
    EXPECT_TRUE(std::filesystem::exists(userDefaultsFile()));
    EXPECT_EQ(recorded("setKeychainValue:"), Lines{std::string("setKeychainValue:") + QQ::kAccessTokenKey});
    EXPECT_EQ(defaults()->getIntegerForKey(QQ::kExpiresInKey), 1800000001);
}

TEST_F(QQTest, ANicknameIsWrittenOnlyWhenItChanges) {
    QQ* qq = QQ::getInstance();
    qq->saveNickName("Lan");
    std::filesystem::remove(userDefaultsFile());
    qq->saveNickName("Lan");
    EXPECT_FALSE(std::filesystem::exists(userDefaultsFile()));
    qq->saveNickName("Mei");
    EXPECT_EQ(defaults()->getStringForKey(QQ::kNicknameKey), "Mei");
    EXPECT_EQ(qq->getNickname(), "Mei");
}

TEST_F(QQTest, ACancelOrAnErrorWipesTheLoginAWarningKeepsIt) {
    struct Case {
        const char* name;
        std::function<void()> sdkAnswer;
        const char* delegateCall;
        const char* logLine;
        bool kept;
    };
    const Case cases[] = {
        {"cancel", [] { JvmEnvironment::callStaticVoid(kQQTencentClass, "loginCancel", "()V"); }, "loginCancel",
         "QQ::onLoginCancel()", false},
        {"error", [] { qqTencentError("loginError", -6, "network", "timeout"); }, "loginError:-6|network|timeout",
         "QQ::onLoginError() -> errCode:-6 errMessage:network errDetail:timeout", false},
        {"warning",
         [] { JvmEnvironment::callStaticVoid(kQQTencentClass, "loginWarning", "(I)V", static_cast<jint>(3)); },
         "loginWarning:3", "QQ::onLoginWarning() -> code:3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QQ* qq = QQ::getInstance();
        qq->saveCredentials(kToken, 1800000000, kOpenID, "Lan");
        RecordingQQDelegate delegate;
        LogCapture log;

        c.sdkAnswer();
        EXPECT_EQ(delegate.calls, Lines{c.delegateCall});
        EXPECT_TRUE(log.contains(c.logLine));
        EXPECT_EQ(PlatformHelper::getKeychainValue(QQ::kAccessTokenKey, ""), c.kept ? kToken : "");
        EXPECT_EQ(defaults()->getIntegerForKey(QQ::kExpiresInKey), c.kept ? 1800000000 : 0);
        EXPECT_EQ(defaults()->getStringForKey(QQ::kOpenIDKey), c.kept ? kOpenID : "");
        EXPECT_EQ(qq->getNickname(), c.kept ? "Lan" : "");
    }
}

TEST_F(QQTest, CheckLoginResultsOnlyReachTheDelegates) {
    QQ* qq = QQ::getInstance();
    qq->saveCredentials(kToken, 1800000000, kOpenID, "Lan");
    RecordingQQDelegate delegate;
    LogCapture log;
    {
        JString json(loginJson());
        JvmEnvironment::callStaticVoid(kQQTencentClass, "checkLoginComplete", "(Ljava/lang/String;)V",
                                       static_cast<jstring>(json));
    }
    JvmEnvironment::callStaticVoid(kQQTencentClass, "checkLoginCancel", "()V");
    JvmEnvironment::callStaticVoid(kQQTencentClass, "checkLoginWarning", "(I)V", static_cast<jint>(2));
    qqTencentError("checkLoginError", -1, "m", "d");
    EXPECT_EQ(delegate.calls,
              (Lines{"checkLoginComplete", "checkLoginCancel", "checkLoginWarning:2", "checkLoginError:-1"}));
    EXPECT_EQ(PlatformHelper::getKeychainValue(QQ::kAccessTokenKey, ""), kToken);
    EXPECT_TRUE(log.contains("QQ::onCheckLoginError() -> errCode:-1 errMessage:m errDetail:d"));
    EXPECT_FALSE(anyLineContains(log.lines(), kToken));
}

TEST_F(QQTest, DelegatesHearInOrderOfRegistrationUntilTheyGo) {
    QQ::getInstance();
    auto first = std::make_unique<RecordingQQDelegate>();
    RecordingQQDelegate second;
    loginComplete(loginJson());
    EXPECT_EQ(first->calls, Lines{std::string("loginComplete:") + kOpenID});
    EXPECT_EQ(second.calls, Lines{std::string("loginComplete:") + kOpenID});
    first.reset();
    JvmEnvironment::callStaticVoid(kQQTencentClass, "loginCancel", "()V");
    EXPECT_EQ(second.calls.back(), "loginCancel");
}

TEST_F(QQTest, LogoutForgetsTheLoginAndSignsOutInJava) {
    QQ* qq = QQ::getInstance();
    loginComplete(loginJson());
    JvmEnvironment::clearRecordedCalls();
    qq->logout();
    EXPECT_EQ(recorded("QQ."), Lines{"QQ.logout"});
    EXPECT_EQ(qq->getAccessToken(), "");
    EXPECT_EQ(PlatformHelper::getKeychainValue(QQ::kAccessTokenKey, ""), "");
    EXPECT_EQ(defaults()->getIntegerForKey(QQ::kExpiresInKey, -1), 0);
}

TEST_F(QQTest, LoginOpensTheSdkAndKeepsTheSession) {
    QQ* qq = QQ::getInstance();
    JvmEnvironment::clearRecordedCalls();
    qq->login();
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
    qq->loginServerSide();
    qq->checkLogin();
    qq->reportDAU();
    EXPECT_EQ(recorded("QQ."), (Lines{"QQ.login", "QQ.loginServerSide", "QQ.checkLogin", "QQ.reportDAU"}));
}

TEST_F(QQTest, TheServerVerifiesTheOpenID) {
    QQ* qq = QQ::getInstance();
    loginComplete(loginJson());
    struct Case {
        const char* name;
        VariantMap reply;
        bool expected;
    };
    const Case cases[] = {
        {"confirmed", VariantMap{{"success", Variant(true)}}, true},
        {"refused", VariantMap{{"success", Variant(false)}}, false},
        {"without an answer", VariantMap{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedGameServer::clearRecordedRequests();
        int answers = 0;
        bool verified = !c.expected;
        qq->verifyOpenID([&](bool success) {
            ++answers;
            verified = success;
        });
        const Lines sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].find("extension cmd_profile"), std::string::npos) << sent[0];
        EXPECT_NE(sent[0].find("verifyQQOpenID"), std::string::npos) << sent[0];
        EXPECT_NE(sent[0].find(kOpenID), std::string::npos) << sent[0];
        EXPECT_NE(sent[0].find(kToken), std::string::npos) << sent[0];
        reply("verifyQQOpenID", c.reply);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(verified, c.expected);
    }
}

TEST_F(QQTest, AKnownNicknameAnswersWithoutTheWeb) {
    QQ* qq = QQ::getInstance();
    loginComplete(loginJson());
    qq->saveNickName("Lan");
    requestUserInfo(qq);
    EXPECT_EQ(userInfo.answers, 0) << "the answer is queued, not given at once";
    runEngineQueue();
    EXPECT_EQ(userInfo.answers, 1);
    EXPECT_TRUE(userInfo.success);
    EXPECT_EQ(Helper::getMapString(userInfo.info, "nickname", ""), "Lan");
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(QQTest, WithoutALoginTheUserInformationFails) {
    QQ* qq = QQ::getInstance();
    qq->saveNickName("Lan");
    requestUserInfo(qq);
    runEngineQueue();
    EXPECT_EQ(userInfo.answers, 1);
    EXPECT_FALSE(userInfo.success);
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(QQTest, TheUserInformationComesFromTheOpenApiOverHttps) {
    setAppID("1101234567");
    QQ* qq = QQ::getInstance();
    loginComplete(loginJson());
    server.answer(QQ::kUserInfoPath, 200, "{\"ret\":0,\"nickname\":\"Lan Mei\"}");
    LogCapture log;
    requestUserInfo(qq);
    ASSERT_TRUE(runUntilUserInfoAnswered());
    EXPECT_TRUE(userInfo.success);
    EXPECT_EQ(Helper::getMapString(userInfo.info, "nickname", ""), "Lan Mei");
    EXPECT_EQ(server.targets(), Lines{std::string(QQ::kUserInfoPath) + "?access_token=" + kToken +
                                      "&oauth_consumer_key=1101234567&openid=" + kOpenID});
    EXPECT_EQ(qq->getNickname(), "Lan Mei");
    EXPECT_EQ(defaults()->getStringForKey(QQ::kNicknameKey), "Lan Mei");
    EXPECT_FALSE(anyLineContains(log.lines(), kToken));
}

TEST_F(QQTest, AFailedUserInformationRequestStillAnswersAndLeavesNoNickname) {
    QQ* qq = QQ::getInstance();
    loginComplete(loginJson());
    server.answer(QQ::kUserInfoPath, 500, "{\"nickname\":\"ignored\"}");
    LogCapture log;
    requestUserInfo(qq);
    ASSERT_TRUE(runUntilUserInfoAnswered());
    EXPECT_FALSE(userInfo.success);
    EXPECT_EQ(qq->getNickname(), "");
    EXPECT_TRUE(log.contains(std::string("loadStringFromUrl(https://127.0.0.1") + QQ::kUserInfoPath +
                             ") -> response code:500"));
    EXPECT_FALSE(anyLineContains(log.lines(), kToken));
}

TEST_F(QQTest, AServerWithoutTheTrustedCertificateIsNotAsked) {
    QQ* qq = QQ::getInstance();
    loginComplete(loginJson());
    server.answer(QQ::kUserInfoPath, 200, "{\"nickname\":\"Lan\"}");
    engine::HttpClient::getInstance()->setCaFile("");
    requestUserInfo(qq);
    ASSERT_TRUE(runUntilUserInfoAnswered());
    EXPECT_FALSE(userInfo.success);
    EXPECT_TRUE(server.targets().empty());
    EXPECT_TRUE(runUntil([&] { return server.failedHandshakes() > 0; }));
}

} // namespace
