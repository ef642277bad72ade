// The Google sign-in client with the app's Java GooglePlay bridge: a restore from a
// Google identity end to end through the scripted game server, the account read after
// every login callback (a failed one too), the sign-out, and callbacks that find no
// client. The ID token goes to the server and the protected store, never to the log.
#include "LogCapture.h"
#include "PackageLines.h"
#include "server/GooglePlay.h"

#include "SocialJvmFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The tests look for this exact text in the request, the client and the protected store, and for
// its absence in each log line. It has to stay distinctive, or the log search could match
// something unrelated.
constexpr const char* kIDToken = "google-id-token-5b1e";

// Runs the native client against the Java bridge, with the test playing both the Google side and
// the game server. setUserAccount() plants an identity in the bridge, answerLogin() fires the
// bridge's callback, and frame() carries the result over to the engine's side.
class GooglePlayTest : public SocialJvmFixture {
protected:
    // Player and captain IDs are separate arguments so that a test can return the account that is
    // logged in, 100 and 11, or a different one, 200 and 21.
    static VariantMap account(int playerID, int captainID) {
        return VariantMap{{"ID", playerID},
                          {"TerminalID", "t-1"},
                          {"Password", "p-1"},
                          {"Caps", VariantMap{{"0", VariantMap{{"ID", captainID}, {"Level", 1}}}}}};
    }

    static void setUserAccount() {
        JNIEnv* jni = JvmEnvironment::env();
        jstring token = jtext(kIDToken);
        jstring id = jtext("g-7");
        jstring name = jtext("Ann Lee");
        jstring email = jtext("ann@example.org");
        JvmEnvironment::callStaticVoid(kGooglePlay, "setUserAccount",
                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                       token, id, name, email);
        // The test calls from native code and does not return to Java in between, so the JVM would
        // keep these local references. They are released by hand.
        for (jstring text : {token, id, name, email}) {
            jni->DeleteLocalRef(text);
        }
    }

    static void answerLogin(bool success, bool cancelled) {
        JvmEnvironment::callStaticVoid(kGooglePlay, "answerLogin", "(ZZ)V", static_cast<jboolean>(success),
                                       static_cast<jboolean>(cancelled));
    }

    // Type 2 is Google Play throughout: in this lookup, in the "type" of the request and reply,
    // and in the log line that names it.
    static SocialClient* google() { return SocialManager::getInstance()->getSocialClient(2); }

    // The player restores from Google: sign-in, "socialAuthorize", the server's answer.
    void restore(const VariantMap& serverAccount, LogCapture& log) {
        logIn(account(100, 11));
        SocialManager* social = SocialManager::getInstance();
        setUserAccount();
        ScriptedGameServer::answer("cmd_profile", "socialAuthorize",
                                   VariantMap{{"result", 0}, {"type", 2}, {"profile", serverAccount}}, 0.0);
        // Cleared after the login and the set-up, so that the bridge calls compared next are those
        // of the authorisation alone.
        JvmEnvironment::clearRecordedCalls();

        social->socialAuthorize(2);
        EXPECT_EQ(bridgeCalls(), (Lines{"GooglePlay.login"}));
        EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
        EXPECT_TRUE(sentParams("socialAuthorize").empty()) << "not before the sign-in";

        answerLogin(true, false);
        EXPECT_TRUE(sentParams("socialAuthorize").empty()) << "the callback waits for the engine thread";
        // The first frame handles the sign-in callback and sends the request; the second one below
        // brings the server's answer. The request must be checked between them.
        frame();
        EXPECT_EQ(sentParams("socialAuthorize"), (Lines{"{cmd: UTF_STRING \"socialAuthorize\", token: UTF_STRING \"" +
                                                        std::string(kIDToken) + "\", type: INT 2}"}));
        frame();
        // Runs after the reply, so the search covers the sign-in, the request and the handling of
        // the answer. The capture belongs to the caller and must exist before restore() begins.
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find(kIDToken), std::string::npos) << line;
        }
    }
};

TEST_F(GooglePlayTest, RestoringAnotherAccountSignsInSendsTheIDTokenAndRestartsTheScreens) {
    PackageLines::expectNoBattleResources();
    LogCapture log;
    VariantMap other = account(200, 21);
    other["GooglePlayID"] = "g-7";
    restore(other, log);
    EXPECT_EQ(GamePlayer::getInstance()->getPlayerID(), 200);
    EXPECT_EQ(google()->getProfile().id, "g-7");
    EXPECT_EQ(keychain("google_id_token"), kIDToken) << "the credential sits in the protected store";
    // Exactly one message is expected when the player ID changes from 100 to 200; the next test
    // restores the same IDs and expects none.
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(log.contains("handleSocialAuthorize() -> authorization succeeded"));
}

TEST_F(GooglePlayTest, RestoringTheSameAccountShowsNoDialog) {
    PackageLines::expectNoBattleResources();
    LogCapture log;
    VariantMap same = account(100, 11);
    same["GooglePlayID"] = "g-7";
    restore(same, log);
    EXPECT_EQ(GamePlayer::getInstance()->getSocialID(2), "g-7");
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(log.contains("handleSocialAuthorize() -> loading server profile..."));
    EXPECT_FALSE(log.contains("handleSocialAuthorize() -> authorization succeeded"));
}

TEST_F(GooglePlayTest, AFailedSignInStillReadsTheAccountButSendsNothing) {
    PackageLines::expectNoBattleResources();
    logIn(account(100, 11));
    SocialManager* social = SocialManager::getInstance();
    frame();
    EXPECT_FALSE(google()->isLoggedIn()) << "signed out until the first callback";
    setUserAccount();
    JvmEnvironment::callStaticVoid(kGooglePlay, "signInSilently", "()V");
    social->socialAuthorize(2);
    ASSERT_TRUE(google()->hasPendingAction());

    // Opened only now, because the log is compared as a complete list below and lines from the
    // login would break it.
    LogCapture log;
    answerLogin(false, false);
    frame();
    // The client counts as logged in although the callback reported a failure: its state follows
    // the account it has read, not the success flag. The flag decides whether the waiting
    // authorisation goes on to the server.
    EXPECT_TRUE(google()->isLoggedIn());
    EXPECT_EQ(google()->getToken(), kIDToken);
    EXPECT_EQ(google()->getProfile().id, "g-7");
    EXPECT_EQ(google()->getProfile().name, "Ann Lee");
    EXPECT_EQ(google()->getProfile().email, "ann@example.org");
    EXPECT_FALSE(google()->hasPendingAction());
    EXPECT_TRUE(sentParams("socialAuthorize").empty());
    // The profile arrives twice (with the token change, then on its own), then the result.
    const std::string profileLine = "SocialManager::onSocialFetchProfile() -> socialType:GooglePlay socialID:g-7";
    EXPECT_EQ(log.lines(),
              (Lines{profileLine, profileLine, "SocialManager::onSocialLogin() -> type:2 success:0 cancelled:0"}));
}

TEST_F(GooglePlayTest, SigningOutForgetsTheTokenAndTheProfile) {
    PackageLines::expectNoBattleResources();
    logIn(account(100, 11));
    SocialManager* social = SocialManager::getInstance();
    setUserAccount();
    answerLogin(true, false);
    frame();
    ASSERT_TRUE(social->isSocialAuthorized(2));

    JvmEnvironment::clearRecordedCalls();
    social->socialDeauthorize(2);
    frame();
    // The order matters here: the bridge signs out first, then the stored token is overwritten.
    EXPECT_EQ(bridgeCalls(), (Lines{"GooglePlay.logout", "setKeychainValue:google_id_token"}));
    EXPECT_FALSE(social->isSocialAuthorized(2));
    EXPECT_EQ(google()->getToken(), "");
    EXPECT_FALSE(google()->hasProfile());
    EXPECT_EQ(keychain("google_id_token"), "");
}

TEST_F(GooglePlayTest, ACallbackThatFindsNoClientIsDropped) {
    // Creates the manager first, so that the destruction below really removes a client that
    // existed when the bridge received its account.
    SocialManager::getInstance();
    setUserAccount();
    SocialManager::destroyInstance();
    ASSERT_EQ(GooglePlay::_instance, nullptr);
    LogCapture log;
    answerLogin(true, false);
    frame();
    EXPECT_EQ(log.indexOfPrefix("SocialManager::"), -1);
    // Asked through the variant that does not create anything; getInstance() would build a new
    // manager and hide the result.
    EXPECT_EQ(SocialManager::getInstanceIfExists(), nullptr);
}

} // namespace
