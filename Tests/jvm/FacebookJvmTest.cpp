// The Facebook client with the app's Java Facebook bridge: the token and profile read
// at start, a link that waits for the sign-in and then carries the new token through
// the scripted game server, the profile the bridge delivers (empty data clear it), and
// callbacks that find no client. The token never reaches the log.
#include "LogCapture.h"
#include "PackageLines.h"
#include "server/Facebook.h"

#include "SocialJvmFixture.h"

#include "AccountPopupLayout.h"
#include "screens/start/MenuAccount.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A distinctive text, so that a search of the log lines for it cannot match by chance.
constexpr const char* kToken = "fb-access-token-93c4";
// The profile request as the bridge records it. The field list comes from the client's own
// constant, so the expected text follows a change there.
const std::string kProfileRequest =
    "Facebook.api:me|Bundle{fields=" + std::string(Facebook::kProfileFields) + "}|__profile__";

// Fills the Java bridge with a profile before a test first asks for the SocialManager, so each
// test decides when the client starts and what it finds.
class FacebookTest : public SocialJvmFixture {
protected:
    void SetUp() override {
        SocialJvmFixture::SetUp();
        JNIEnv* jni = JvmEnvironment::env();
        // The order is that of the six String parameters below. The link test later meets "f-3" as
        // the social ID, "Ann Lee" as the name and the last value as the image URL.
        const char* values[] = {"f-3", "Ann Lee", "Ann", "Lee", "ann@example.org", "https://img.example/f-3.png"};
        jstring texts[6];
        for (int i = 0; i < 6; ++i) {
            texts[i] = jtext(values[i]);
        }
        JvmEnvironment::callStaticVoid(kFacebook, "setUserProfile",
                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                                       "String;Ljava/lang/String;Ljava/lang/String;)V",
                                       texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
        // No Java caller returns here to free these local references, so they are released by
        // hand.
        for (jstring text : texts) {
            jni->DeleteLocalRef(text);
        }
    }

    // Plays the Java side's answer to a sign-in, with kToken whatever the flags say. The tests run
    // a frame afterwards before they look at the client.
    static void answerLogin(bool success, bool cancelled) {
        jstring token = jtext(kToken);
        JvmEnvironment::callStaticVoid(kFacebook, "answerLogin", "(ZZLjava/lang/String;)V",
                                       static_cast<jboolean>(success), static_cast<jboolean>(cancelled), token);
        JvmEnvironment::env()->DeleteLocalRef(token);
    }

    // getInstance() creates the manager when there is none, so this helper is no use for checking
    // that it is gone.
    static SocialClient* facebook() { return SocialManager::getInstance()->getSocialClient(1); }

    static VariantMap account() {
        return VariantMap{{"ID", 100}, {"Caps", VariantMap{{"0", VariantMap{{"ID", 11}, {"Level", 1}}}}}};
    }
};

TEST_F(FacebookTest, AtStartTheClientReadsTheTokenAndAsksForTheProfile) {
    // Drops what the set-up recorded, leaving only the calls that creating the client causes.
    JvmEnvironment::clearRecordedCalls();
    SocialManager::getInstance();
    EXPECT_EQ(bridgeCalls(), (Lines{kProfileRequest}));
    // The request is recorded as soon as the client exists, but its answer is looked at only after
    // a frame.
    frame();
    EXPECT_FALSE(facebook()->isLoggedIn());
    EXPECT_EQ(facebook()->getToken(), "");
    EXPECT_FALSE(facebook()->hasProfile()) << "signed out: the answer is empty";
}

TEST_F(FacebookTest, ALinkSignsInThenSendsTheNewTokenAndTheNameBecomesTheNickname) {
    PackageLines::expectNoBattleResources();
    logIn(account());
    SocialManager* social = SocialManager::getInstance();
    frame();
    // Scripted before the link starts, so the answer is ready when the request goes out. Its
    // socialID matches the id in the bridge's profile.
    ScriptedGameServer::answer("cmd_profile", "socialLinkProfile",
                               VariantMap{{"result", 0}, {"socialType", 1}, {"socialID", "f-3"}}, 0.0);
    installAccountPopupLayout(writable.path());
    MenuAccount* popup = MenuAccount::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    ASSERT_TRUE(popup->getRestoreGroup()->isVisible());
    // The profile request made at start must not count in the lists below.
    JvmEnvironment::clearRecordedCalls();
    LogCapture log;

    social->socialLinkProfile(1);
    // Only the sign-in has been asked for so far; the server request needs the token that
    // answerLogin brings.
    EXPECT_EQ(bridgeCalls(), (Lines{"Facebook.login"}));
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);

    answerLogin(true, false);
    frame();
    EXPECT_EQ(facebook()->getToken(), kToken);
    EXPECT_EQ(sentParams("socialLinkProfile"), (Lines{"{cmd: UTF_STRING \"socialLinkProfile\", token: UTF_STRING \"" +
                                                      std::string(kToken) + "\", type: INT 1}"}));
    // The list has grown since the clear: the login, the stored token, then a second profile
    // request now that the client is signed in. The keychain record names the key but not its
    // value.
    EXPECT_EQ(bridgeCalls(), (Lines{"Facebook.login", "setKeychainValue:facebook_access_token", kProfileRequest}));
    EXPECT_EQ(keychain("facebook_access_token"), kToken) << "the credential sits in the protected store";

    // The first frame handled the sign-in and sent the requests; this one brings the profile and
    // the link into view.
    frame();
    EXPECT_EQ(facebook()->getProfile().name, "Ann Lee");
    EXPECT_EQ(facebook()->getProfile().imageUrl, "https://img.example/f-3.png");
    EXPECT_EQ(GamePlayer::getInstance()->getSocialID(1), "f-3");
    EXPECT_TRUE(popup->getRemoveGroup()->isVisible()) << "the open popup shows the link";
    EXPECT_FALSE(popup->getRestoreGroup()->isVisible());
    EXPECT_TRUE(popup->getLinkToggles()[0]->getToggleState());
    EXPECT_EQ(social->getlinkedSocialClientType(1), 1);
    EXPECT_EQ(social->getLinkedSocialClient(1), facebook());
    EXPECT_EQ(social->getSocialNickName(), "Ann Lee");
    // The capture began before the link, so the search covers the sign-in, the storing of the
    // token and the server request.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
}

TEST_F(FacebookTest, EmptyProfileDataClearTheProfile) {
    SocialManager::getInstance();
    answerLogin(true, false);
    // Two frames again: one for the sign-in, which asks for the profile, and one for the profile
    // itself.
    frame();
    frame();
    ASSERT_TRUE(facebook()->hasProfile());

    // A Bundle without keys stands for empty profile data. It clears the profile but does not sign
    // the player out.
    jobject empty = JvmEnvironment::newObject("android/os/Bundle");
    JvmEnvironment::callStaticVoid(kFacebook, "deliverProfile", "(Landroid/os/Bundle;)V", empty);
    JvmEnvironment::env()->DeleteLocalRef(empty);
    frame();
    EXPECT_FALSE(facebook()->hasProfile());
    EXPECT_TRUE(facebook()->isLoggedIn()) << "the sign-in stays";
}

TEST_F(FacebookTest, SigningOutEmptiesTheTokenAndTheProfile) {
    SocialManager* social = SocialManager::getInstance();
    answerLogin(true, false);
    frame();
    frame();
    // Asserted first, so that the false below can only come from the sign-out.
    ASSERT_TRUE(social->isSocialAuthorized(1));
    social->socialDeauthorize(1);
    frame();
    frame();
    EXPECT_FALSE(social->isSocialAuthorized(1));
    EXPECT_EQ(facebook()->getToken(), "");
    EXPECT_FALSE(facebook()->hasProfile());
}

TEST_F(FacebookTest, CallbacksThatFindNoClientAreDropped) {
    SocialManager::getInstance();
    // Lets the answer to the start's profile request arrive while the client still exists.
    frame();
    SocialManager::destroyInstance();
    ASSERT_EQ(Facebook::_instance, nullptr);
    LogCapture log;
    answerLogin(true, false);
    JvmEnvironment::callStaticVoid(kFacebook, "changeProfile", "()V");
    frame();
    EXPECT_EQ(log.indexOfPrefix("SocialManager::"), -1);
    // getInstanceIfExists() is needed here, as getInstance() would create the very manager that
    // the late callbacks must not bring back.
    EXPECT_EQ(SocialManager::getInstanceIfExists(), nullptr);
}

} // namespace
