// GameAnalytics against the app's activity in the JVM: each milestone reaches the
// activity's analytics methods with the right event names and parameters, every
// value as text, the attribution event before the event-service one.
#include "server/GameAnalytics.h"

#include "JvmEnvironment.h"
#include "LogCapture.h"
#include "TempDir.h"

#include "engine/FileUtils.h"
#include "engine/JniHelper.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// An AppActivity object (never started) as the JNI helper's activity, a fresh instance.
// The activity records "<method>:<name>|<parameters in key order>".
class GameAnalyticsTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body but not TearDown. The records are cleared last, so
    // calls made while the instance is being set up do not count towards a test.
    void SetUp() override {
        ASSERT_TRUE(JvmEnvironment::useBareActivity());
        GameAnalytics::resetInstance();
        analytics = GameAnalytics::getInstance();
        JvmEnvironment::clearRecordedCalls();
    }
    // The exception check comes before the clean-up because JNI forbids most calls while a Java
    // exception is pending, and because the failure is then reported against the test that caused
    // it.
    void TearDown() override {
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
        GameAnalytics::resetInstance();
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::clearRecordedCalls();
    }

    // Clearing the records first limits the result to the calls of this one action, in the order
    // they were made. The records are read as soon as the action returns, so this works for events
    // that reach Java before the call ends.
    Lines sent(const std::function<void(GameAnalytics*)>& action) {
        JvmEnvironment::clearRecordedCalls();
        action(analytics);
        return JvmEnvironment::recordedCalls();
    }

    // Borrowed from the singleton and fetched anew by each SetUp. Tests must not delete it or keep
    // it beyond TearDown, which resets the instance.
    GameAnalytics* analytics = nullptr;
};

TEST_F(GameAnalyticsTest, EveryNamedStageSendsItsNameThenItsNumber) {
    // The position in this array is the stage number, so the order is part of what is checked. A
    // name inserted in the middle would shift each later stage by one.
    const char* names[] = {"t_started", "t_camera", "t_move",   "t_touch",  "t_sunk1",     "t_torpedo",  "t_sunk2",
                           "t_smoke",   "t_sunk3",  "t_repair", "t_sunkDD", "t_fireworks", "t_firstBuy", "t_tUpgrade",
                           "t_tFinish", "t_op1",    "t_op2",    "t_cam1",   "t_cam2"};
    // The bound equals the length of the array and is written by hand. A new name at the end stays
    // unchecked until the bound is raised with it.
    for (int stage = 0; stage < 19; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::string name = names[stage];
        EXPECT_EQ(analytics->getProgressEventName(stage), name);
        // Stage 4 must give "logAppsFlyerEvent:t_sunk1|{}" and then
        // "logFirebaseEvent:t_sunk1|Bundle{value=4}". The number travels in the second event
        // alone, and a swapped order fails the comparison too.
        EXPECT_EQ(sent([stage](GameAnalytics* a) { a->eventProgress(stage); }),
                  (Lines{"logAppsFlyerEvent:" + name + "|{}",
                         "logFirebaseEvent:" + name + "|Bundle{value=" + std::to_string(stage) + "}"}));
    }
}

TEST_F(GameAnalyticsTest, AStageWithoutANameSendsNothing) {
    // The values sit just below the first stage, just past the last one (18) and far outside, so
    // an off-by-one error in either bound shows up.
    for (int stage : {-1, 19, 100}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // A new capture for each stage keeps the message of one round from satisfying the check of
        // the next.
        LogCapture log;
        EXPECT_TRUE(sent([stage](GameAnalytics* a) { a->eventProgress(stage); }).empty());
        EXPECT_EQ(analytics->getProgressEventName(stage), "");
        EXPECT_TRUE(
            log.contains("GameAnalytics::eventProgress() -> stage without event [" + std::to_string(stage) + "]"));
    }
}

TEST_F(GameAnalyticsTest, MilestoneEventsCarryTheirParameters) {
    // The account model (and the options it reads) exist only for this test, so that a
    // later cold start in the same process builds its own.
    const std::string slotText = std::to_string(GamePlayer::getInstance()->getSlot());
    // One call and the exact lines it must produce. An empty list of expected lines means that the
    // call must not reach the activity at all.
    struct Case {
        const char* what;
        std::function<void(GameAnalytics*)> action;
        Lines expected;
    };
    // Beginning and completing the tutorial share one attribution event and differ there by
    // af_success and the id, while the second service gets two separate event names. Spending 0
    // gold and opening a URL must stay silent.
    const Case cases[] = {
        {"tutorial begin",
         [](GameAnalytics* a) { a->eventTutorialBegin(0); },
         {"logAppsFlyerEvent:af_tutorial_completion|{af_success=false, af_tutorial_id=0}",
          "logFirebaseEvent:tutorial_begin|Bundle{value=0}"}},
        {"tutorial complete",
         [](GameAnalytics* a) { a->eventTutorialComplete(3); },
         {"logAppsFlyerEvent:af_tutorial_completion|{af_success=true, af_tutorial_id=3}",
          "logFirebaseEvent:tutorial_complete|Bundle{value=3}"}},
        {"level, with the active slot",
         [](GameAnalytics* a) { a->eventLevel(7); },
         {"logAppsFlyerEvent:af_level_achieved|{af_level=7, af_score=" + slotText + "}",
          "logFirebaseEvent:level_up|Bundle{character=" + slotText + ", level=7}"}},
        {"login",
         [](GameAnalytics* a) { a->eventLogin(); },
         {"logAppsFlyerEvent:af_login|{}", "logFirebaseEvent:login|Bundle{method=login}"}},
        {"registration",
         [](GameAnalytics* a) { a->eventRegistration(); },
         {"logAppsFlyerEvent:af_complete_registration|{}", "logFirebaseEvent:sign_up|Bundle{method=sign_up}"}},
        {"gold spend",
         [](GameAnalytics* a) { a->logFirebaseEventGoldSpend("repair", 25); },
         {"logFirebaseEvent:spend_virtual_currency|Bundle{item_name=repair, value=25, "
          "virtual_currency_name=Gold}"}},
        {"gold spend of nothing", [](GameAnalytics* a) { a->logFirebaseEventGoldSpend("repair", 0); }, {}},
        {"open url", [](GameAnalytics* a) { a->handleOpenURL("kvr://open?x=1"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sent(c.action), c.expected);
    }
    // The account goes before the options it reads. Both must be gone at the end of the test,
    // since singletons outlive the fixture.
    GamePlayer::destroyInstance();
    Options::destroyInstance();
}

TEST_F(GameAnalyticsTest, PurchasesSendPricesInFixedNotation) {
    // The fixed notation has seven digits after the point, so 4.5 becomes "4.5000000". These are
    // float values, so a price without an exact binary form can show its rounding in the last
    // digit.
    EXPECT_EQ(sent([](GameAnalytics* a) { a->eventCustomPurchase("gold_100", 1.99f, 1.393f, "USD"); }),
              (Lines{"logAppsFlyerEvent:p_custom|{currency=USD, p_id=gold_100, price=1.9900000, revenue=1.3930000}",
                     "logFirebaseEvent:p_custom|Bundle{currency=USD, p_id=gold_100, price=1.9900000, "
                     "revenue=1.3930000}"}));
    EXPECT_EQ(sent([](GameAnalytics* a) { a->eventCustomPurchaseFirst("gold_500", 4.5f, 3.25f, "EUR"); }),
              (Lines{"logAppsFlyerEvent:p_first|{currency=EUR, p_id=gold_500, price=4.5000000, revenue=3.2500000}",
                     "logFirebaseEvent:p_first|Bundle{currency=EUR, p_id=gold_500, price=4.5000000, "
                     "revenue=3.2500000}"}));
    // This event goes to the attribution service alone, and its prices arrive as "1.99" and "1.5",
    // without the padding that the custom purchase events have.
    EXPECT_EQ(sent([](GameAnalytics* a) { a->eventPurchase("gold_100", 1.99f, 1.5f, "USD"); }),
              (Lines{"logAppsFlyerPurchaseEvent:gold_100|1.99|1.5|USD"}));
}

// JNI's own string functions use modified UTF-8, where a character outside the basic plane is
// written as two three-byte surrogates. A standard four-byte sequence handed over unchanged would
// not be valid there, so the text has to be converted in both directions to come back equal.
TEST_F(GameAnalyticsTest, TextOutsideTheBasicPlaneArrivesIntact) {
    // "⚓" (3 bytes) and "🚢" (4 bytes, a surrogate pair in Java).
    const std::string item = "\xE2\x9A\x93\xF0\x9F\x9A\xA2";
    EXPECT_EQ(sent([&item](GameAnalytics* a) { a->logFirebaseEventGoldSpend(item, 1); }),
              (Lines{"logFirebaseEvent:spend_virtual_currency|Bundle{item_name=" + item +
                     ", value=1, virtual_currency_name=Gold}"}));
}

TEST_F(GameAnalyticsTest, WithoutAnActivityEventsAreDroppedAndLogged) {
    // This takes away the activity that SetUp installed, while the analytics instance from SetUp
    // stays in use. The events therefore have to cope with an activity that disappears after the
    // instance was created.
    JvmEnvironment::resetJniHelper();
    LogCapture log;
    EXPECT_TRUE(sent([](GameAnalytics* a) { a->eventLogin(); }).empty());
    EXPECT_TRUE(log.contains("GameAnalytics::eventLogin()"));
    // Both messages are required: a missing activity in the first service's call must not keep the
    // second call from being tried.
    EXPECT_TRUE(
        log.contains("GameAnalyticsImp::logAppsFlyerEvent() -> no activity of class [ru/dremolin/kvr/AppActivity]"));
    EXPECT_TRUE(
        log.contains("GameAnalyticsImp::logFirebaseEvent() -> no activity of class [ru/dremolin/kvr/AppActivity]"));
}

// A captain's level-up, wherever it comes from, is reported with the active slot; an
// unchanged level reports nothing.
TEST_F(GameAnalyticsTest, ACaptainsLevelUpReportsTheLevel) {
    TempDir writable;
    // The path is redirected before the account is first requested, so files written below it land
    // in the temporary directory. That directory lives until the end of the test, after the
    // singletons are destroyed.
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    GamePlayer* account = GamePlayer::getInstance();
    // Captains are stored in the profile under their slot number as text, hence the key "2" for
    // captain 2. The entry must exist before the captain is made active.
    account->getProfile()["Caps"] = VariantMap{{"2", GamePlayer::createCaptainImp(2)}};
    account->setActiveCaptain(2);
    // The action ignores its analytics argument because the account itself has to raise the event.
    // The first call changes only the experience and reports nothing; the second passes level 4,
    // which arrives as af_level=4 with the active slot 2 as af_score.
    EXPECT_EQ(sent([account](GameAnalytics*) { account->setXPAndLevelLocal(2, 10, 0); }), Lines{});
    EXPECT_EQ(sent([account](GameAnalytics*) { account->setXPAndLevelLocal(2, 0, 4); }),
              (Lines{"logAppsFlyerEvent:af_level_achieved|{af_level=4, af_score=2}",
                     "logFirebaseEvent:level_up|Bundle{character=2, level=4}"}));
    GamePlayer::destroyInstance();
    GameServer::end();
    Options::destroyInstance();
}

} // namespace
