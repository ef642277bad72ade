// PlayGamesService over the SDK stand-in: enabled only for the maker's publisher, quiet
// while an authorisation runs, one sign-in screen after a failed automatic sign-in,
// and no empty id ever sent. The SDK's callbacks come from a thread of their own and
// take effect when the engine thread runs its queue.
#include "server/android/PlayGamesService.h"

#include "LogCapture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "foundation/GameLogic.h"
#include "server/GameServer.h"
#include "server/GameServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The publisher, search paths, settings and session flag outlive a single test, so SetUp puts them
// in a known state and TearDown puts them back; otherwise a result would depend on which test ran
// before.
class PlayGamesServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPublisher = GameServer::_publisher;
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        // The sample folder becomes the only search path before the settings are reset and the
        // service is created, so files looked up from then on come from there.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(KVR_SAMPLE_DIR) + "/"});
        GameServiceSettings::reset();
        GameLogic::getInstance()->_keepSessionOnResume = false;
        // The cast is unchecked: create() has to return a PlayGamesService in this build. The
        // fixture owns the result.
        service.reset(static_cast<PlayGamesService*>(GameService::create()));
    }
    void TearDown() override {
        // The service goes first and the queue runs after it, so a callback that a test left
        // queued is used up here, without a service, instead of running in the next test.
        service.reset();
        runEngineQueue();
        GameServer::_publisher = savedPublisher;
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
        GameServiceSettings::reset();
        GameLogic::getInstance()->_keepSessionOnResume = false;
    }

    // A step of zero seconds runs what is queued without moving the scheduler's time on.
    static void runEngineQueue() { engine::Director::getInstance()->getScheduler()->update(0.0f); }

    // Enabled, with the SDK object built.
    gpg::GameServices* enable() {
        // The publisher must be set before initialize(), which decides from it whether the service
        // is enabled.
        GameServer::_publisher = GameServer::PUBLISHER_QUORVANTIS;
        service->initialize();
        return service->getServices();
    }

    // The SDK ends an authorisation from its own thread.
    static void finishFromSdkThread(gpg::GameServices* sdk, gpg::AuthOperation operation, gpg::AuthStatus status) {
        // Joining before the queue runs guarantees that the callback is already queued, so no test
        // has to wait or poll for it.
        std::thread sdkThread([=] { sdk->ScriptAuthFinished(operation, status); });
        sdkThread.join();
        runEngineQueue();
    }

    // Goes through a whole sign-in, then clears the recorded calls and the session flag that it
    // leaves behind, so a test sees only what its own steps cause.
    gpg::GameServices* signedIn() {
        gpg::GameServices* sdk = enable();
        service->signIn();
        runEngineQueue();
        finishFromSdkThread(sdk, gpg::AuthOperation::SIGN_IN, gpg::VALID);
        sdk->clearCalls();
        GameLogic::getInstance()->_keepSessionOnResume = false;
        return sdk;
    }

    // Every operation a caller makes.
    void callEverything() {
        // The ids are not empty, so when nothing is recorded the cause is the state of the service
        // and not the check for empty ids.
        service->signIn();
        service->signOut();
        service->unlockAchievement("CgkIkvrA01L1000000");
        service->showAchievements();
        service->submitScore("CgkIkvrLRating0000", 10);
        service->showLeaderboard("CgkIkvrLRating0000");
        runEngineQueue();
    }

    std::unique_ptr<PlayGamesService> service;
    std::string savedPublisher;
    std::vector<std::string> savedPaths;
};

TEST_F(PlayGamesServiceTest, OtherPublishersLeaveTheServiceOff) {
    // One service object goes through all four values. The empty text and the lower-case spelling
    // must be refused like any other publisher.
    for (const std::string& publisher :
         {GameServer::PUBLISHER_TEST, GameServer::PUBLISHER_CHINA, std::string(), std::string("quorvantis")}) {
        SCOPED_TRACE("publisher [" + publisher + "]");
        GameServer::_publisher = publisher;
        service->initialize();
        EXPECT_FALSE(service->isEnabled());
        EXPECT_EQ(service->getServices(), nullptr);
        // There is no SDK object here, so each operation has to cope with a null getServices().
        callEverything();
        EXPECT_FALSE(service->isSignedIn());
        EXPECT_FALSE(GameLogic::getInstance()->_keepSessionOnResume);
    }
}

TEST_F(PlayGamesServiceTest, TheSdkObjectIsBuiltOnceAndAnotherPublisherLaterSilencesIt) {
    gpg::GameServices* sdk = signedIn();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->logLevel(), gpg::LogLevel::VERBOSE);
    // A second initialize() with the same publisher must keep both the SDK object and the sign-in.
    service->initialize();
    EXPECT_EQ(service->getServices(), sdk);
    EXPECT_TRUE(service->isSignedIn());

    GameServer::_publisher = GameServer::PUBLISHER_TEST;
    service->initialize();
    EXPECT_FALSE(service->isEnabled());
    // The object stays in place when the service is turned off; only the calls to it stop, the
    // sign-out included.
    EXPECT_EQ(service->getServices(), sdk);
    callEverything();
    EXPECT_FALSE(service->isSignedIn());
    EXPECT_EQ(sdk->calls(), Lines{});
}

TEST_F(PlayGamesServiceTest, WhileAnAuthorisationRunsTheServiceIsSignedOutAndIgnoresSignInAndOut) {
    gpg::GameServices* sdk = signedIn();
    service->signOut();
    runEngineQueue();
    EXPECT_EQ(sdk->calls(), Lines{"SignOut"});
    EXPECT_FALSE(service->isSignedIn()) << "in progress, although the SDK is still authorised";
    EXPECT_TRUE(sdk->IsAuthorized());
    // The SDK still counts as authorised here, so these calls are held back by the running
    // authorisation alone.
    callEverything();
    EXPECT_EQ(sdk->calls(), Lines{"SignOut"});

    LogCapture log;
    finishFromSdkThread(sdk, gpg::AuthOperation::SIGN_OUT, gpg::VALID);
    EXPECT_TRUE(log.contains("OnAuthActionFinished() -> AuthOperation:2 AuthStatus:1"));
    EXPECT_FALSE(service->isSignedIn());
    service->signIn();
    EXPECT_EQ(sdk->calls(), (Lines{"SignOut", "StartAuthorizationUI"}));
    // signedIn() cleared this flag, so it was set again during this test.
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
}

TEST_F(PlayGamesServiceTest, AFailedAutomaticSignInOpensTheSignInScreenOncePerRun) {
    gpg::GameServices* sdk = enable();
    // The SDK's own silent sign-in at start, failing.
    sdk->ScriptAuthStarted(gpg::AuthOperation::SIGN_IN);
    // Delivers the start of the authorisation before its end is scripted, in the order a real run
    // has.
    runEngineQueue();
    LogCapture log;
    finishFromSdkThread(sdk, gpg::AuthOperation::SIGN_IN, gpg::ERROR_NOT_AUTHORIZED);
    EXPECT_TRUE(log.contains("OnAuthActionFinished() -> AuthOperation:1 AuthStatus:-3"));
    // The test never calls signIn(), so the screen was opened by the handling of the failure
    // itself.
    EXPECT_EQ(sdk->calls(), Lines{"StartAuthorizationUI"});
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);

    runEngineQueue();
    // First the screen's own sign-in fails, then a second automatic one. The recorded calls are
    // not cleared in between, so a further screen would show up as a second entry.
    finishFromSdkThread(sdk, gpg::AuthOperation::SIGN_IN, gpg::ERROR_TIMEOUT);
    sdk->ScriptAuthStarted(gpg::AuthOperation::SIGN_IN);
    runEngineQueue();
    finishFromSdkThread(sdk, gpg::AuthOperation::SIGN_IN, gpg::ERROR_INTERNAL);
    EXPECT_EQ(sdk->calls(), Lines{"StartAuthorizationUI"}) << "no second screen in the same run";
    EXPECT_FALSE(service->isSignedIn());
}

TEST_F(PlayGamesServiceTest, SignedInCallsReachTheSdkButEmptyIdsNever) {
    gpg::GameServices* sdk = signedIn();
    LogCapture log;
    service->unlockAchievement("");
    service->submitScore("", 5);
    service->unlockAchievement("CgkIkvrA03L2000000");
    // The score is above 2147483647, so it checks that the value stays unsigned all the way: as a
    // signed 32-bit number it would arrive as -294967296.
    service->submitScore(service->getRatingLeaderboardID(), 4000000000u);
    service->showAchievements();
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
    // Scripted after the achievements call and before the leaderboard one, so the log must show 1
    // for the first and -6 for the second.
    sdk->Leaderboards().ScriptUIStatus(gpg::UI_ERROR_CANCELED);
    service->showLeaderboard(service->getRatingLeaderboardID());
    // The whole list is compared, so a call with an empty id would fail the test as an extra
    // entry.
    EXPECT_EQ(sdk->calls(),
              (Lines{"Achievements.Unlock:CgkIkvrA03L2000000", "Leaderboards.SubmitScore:CgkIkvrLRating0000|4000000000",
                     "Achievements.ShowAllUI", "Leaderboards.ShowUI:CgkIkvrLRating0000|2"}));
    EXPECT_TRUE(log.contains("showAchievements() -> status:1"));
    EXPECT_TRUE(log.contains("showLeaderboard() -> status:-6"));
}

TEST_F(PlayGamesServiceTest, NotSignedInNothingIsSent) {
    // The SDK object exists but no sign-in has taken place, which separates this case from a
    // service that is turned off.
    gpg::GameServices* sdk = enable();
    service->unlockAchievement("CgkIkvrA03L2000000");
    service->submitScore("CgkIkvrLRating0000", 1);
    service->showAchievements();
    service->showLeaderboard("CgkIkvrLRating0000");
    EXPECT_EQ(sdk->calls(), Lines{});
    EXPECT_FALSE(GameLogic::getInstance()->_keepSessionOnResume);
}

TEST_F(PlayGamesServiceTest, CallbacksQueuedBeforeTheServiceGoesFindNothing) {
    gpg::GameServices* sdk = enable();
    sdk->ScriptAuthStarted(gpg::AuthOperation::SIGN_IN);
    // finishFromSdkThread() is not used because it would run the queue; here the callbacks must
    // still be waiting when the service is destroyed.
    std::thread sdkThread([=] { sdk->ScriptAuthFinished(gpg::AuthOperation::SIGN_IN, gpg::ERROR_TIMEOUT); });
    sdkThread.join();
    LogCapture log;
    service.reset();
    runEngineQueue();
    // ERROR_TIMEOUT would be logged as -5, so the absence of this line shows that the queued
    // callback ran without reaching the handler.
    EXPECT_FALSE(log.contains("OnAuthActionFinished() -> AuthOperation:1 AuthStatus:-5"));
}

} // namespace
