// QQ without a Java side: a login result keeps the moment the token ends (also where
// long is 32 bits) and reaches the delegates; without a login the user information
// fails, answered later on the engine thread.
#include "LocalSignInFixture.h"

#include "LogCapture.h"

namespace {

class CountingDelegate : public QQ::Delegate {
public:
    void onQQLoginComplete(QQ*, const VariantMap&) override { ++completed; }
    int completed = 0;
};

class QQTest : public LocalSignInFixture {};

TEST_F(QQTest, ALoginKeepsTheMomentTheTokenEnds) {
    LogCapture log;
    QQ* qq = QQ::getInstance();
    CountingDelegate delegate;
    qq->onLoginComplete(VariantMap{
        {"access_token", Variant("TOKEN-ABC")}, {"expires_in", Variant(7776000)}, {"openid", Variant("OID")}});
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(QQ::kExpiresInKey), kStart + 7776000);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(QQ::kOpenIDKey), "OID");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(QQ::kAccessTokenKey, "absent"), "absent")
        << "the token never goes to the user defaults";
    EXPECT_EQ(delegate.completed, 1);
    EXPECT_TRUE(log.contains("QQ::onLoginComplete() -> keys:[access_token expires_in openid]"));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("TOKEN-ABC"), std::string::npos) << line;
    }
}

TEST_F(QQTest, WithoutALoginTheUserInformationFailsLater) {
    int answers = 0;
    bool ok = true;
    QQ::getInstance()->requestUserInfo([&](bool success, const VariantMap&) {
        ++answers;
        ok = success;
    });
    EXPECT_EQ(answers, 0);
    runEngineQueue();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ok);
}

} // namespace
