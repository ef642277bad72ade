// QQClient over the QQ object in the JVM: signed in while QQ holds a token; a
// completed SDK login counts only after the server verified the open id and with a
// valid session, and then runs the pending social request; cancel and error end the
// sign-in; the profile is the open id with the nickname as both names.
#include "SignInFixture.h"

#include "foundation/Helper.h"
#include "server/QQClient.h"

namespace {

constexpr const char* kToken = "QQ-CLIENT-TOKEN-91";
constexpr const char* kOpenID = "OPENID77";

class QQClientTest : public SignInClientFixture<QQClient> {
protected:
    static void loginComplete() {
        JString text(std::string("{\"access_token\":\"") + kToken + "\",\"expires_in\":3600,\"openid\":\"" + kOpenID +
                     "\"}");
        JvmEnvironment::callStaticVoid(kQQTencentClass, "loginComplete", "(Ljava/lang/String;)V",
                                       static_cast<jstring>(text));
    }

    static void setSessionValid(bool valid) {
        jobject boxed = JvmEnvironment::callStaticObject("java/lang/Boolean", "valueOf", "(Z)Ljava/lang/Boolean;",
                                                         valid ? JNI_TRUE : JNI_FALSE);
        JvmEnvironment::callStaticVoid(kQQClass, "setSessionValid", "(Ljava/lang/Boolean;)V", boxed);
        JvmEnvironment::env()->DeleteLocalRef(boxed);
    }
};

TEST_F(QQClientTest, IsTheQQClientOfTheFramework) {
    EXPECT_EQ(client->getType(), SocialClient::kTypeQQ);
    EXPECT_EQ(QQClient::getInstance(), client.get());
    client.reset();
    EXPECT_EQ(QQClient::getInstance(), nullptr);
}

TEST_F(QQClientTest, SignedInWhileQQHoldsAToken) {
    EXPECT_FALSE(client->isLoggedIn());
    loginComplete();
    EXPECT_TRUE(client->isLoggedIn());
    EXPECT_EQ(client->fetchAccessToken(), kToken);
}

TEST_F(QQClientTest, AVerifiedLoginRunsThePendingRequest) {
    client->authorize();
    EXPECT_TRUE(client->hasPendingAction());
    EXPECT_EQ(recorded("QQ.login"), Lines{"QQ.login"});

    loginComplete();
    EXPECT_TRUE(sent("verifyQQOpenID"));
    EXPECT_FALSE(sent("socialAuthorize")) << "nothing before the server verified the open id";
    QQ::getInstance()->saveNickName("Lan");
    reply("verifyQQOpenID", VariantMap{{"success", Variant(true)}});

    EXPECT_EQ(client->getToken(), kToken);
    EXPECT_FALSE(client->hasPendingAction());
    EXPECT_TRUE(sent("socialAuthorize"));
    EXPECT_TRUE(anyLineContains(sentCommands(), kToken));
    runEngineQueue();
    EXPECT_EQ(listener.calls, (Lines{"login:10", std::string("profile:") + kOpenID + "|Lan|Lan"}));
}

TEST_F(QQClientTest, ALoginTheServerOrTheSessionDoesNotConfirmFails) {
    struct Case {
        const char* name;
        bool verified;
        bool sessionValid;
    };
    const Case cases[] = {{"not verified", false, true}, {"session not valid", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.calls.clear();
        ScriptedGameServer::clearRecordedRequests();
        setSessionValid(c.sessionValid);
        client->linkProfile();
        loginComplete();
        reply("verifyQQOpenID", VariantMap{{"success", Variant(c.verified)}});
        EXPECT_EQ(listener.calls, Lines{"login:00"});
        EXPECT_FALSE(client->hasPendingAction());
        EXPECT_FALSE(sent("socialLinkProfile"));
        QQ::getInstance()->logout();
    }
}

TEST_F(QQClientTest, CancelAndErrorEndTheSignIn) {
    client->authorize();
    JvmEnvironment::callStaticVoid(kQQTencentClass, "loginCancel", "()V");
    EXPECT_EQ(listener.calls, Lines{"login:01"});
    EXPECT_FALSE(client->hasPendingAction());

    client->authorize();
    qqTencentError("loginError", -1, "m", "d");
    EXPECT_EQ(listener.calls, (Lines{"login:01", "login:00"}));
    EXPECT_FALSE(sent("socialAuthorize"));

    // A warning is not an end.
    client->authorize();
    JvmEnvironment::callStaticVoid(kQQTencentClass, "loginWarning", "(I)V", static_cast<jint>(1));
    EXPECT_TRUE(client->hasPendingAction());
}

TEST_F(QQClientTest, TheProfileIsTheOpenIDNamedByTheNickname) {
    loginComplete();
    QQ::getInstance()->saveNickName("Lan Mei");
    client->fetchProfile();
    EXPECT_FALSE(client->hasProfile()) << "emptied until the answer";
    runEngineQueue();
    EXPECT_EQ(client->getProfile().id, kOpenID);
    EXPECT_EQ(client->getProfile().name, "Lan Mei");
    EXPECT_EQ(client->getProfile().lastName, "Lan Mei");
    EXPECT_EQ(client->getProfile().firstName, "");
}

TEST_F(QQClientTest, AnAnswerAfterTheClientWentIsDropped) {
    loginComplete();
    QQ::getInstance()->saveNickName("Lan");
    client->fetchProfile();
    client.reset();
    runEngineQueue();
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(QQClientTest, LogoutEmptiesTokenAndProfile) {
    loginComplete();
    QQ::getInstance()->saveNickName("Lan");
    client->init();
    runEngineQueue();
    ASSERT_TRUE(client->hasProfile());
    JvmEnvironment::clearRecordedCalls();
    client->logout();
    EXPECT_EQ(recorded("QQ.logout"), Lines{"QQ.logout"});
    EXPECT_FALSE(client->isLoggedIn());
    EXPECT_EQ(client->getToken(), "");
    EXPECT_FALSE(client->hasProfile());
}

} // namespace
