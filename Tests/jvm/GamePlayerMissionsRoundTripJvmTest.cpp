// Mission and tutorial progress on the wire and back: the logged-in account reports
// the end of survival waves and operation stages and moves the tutorial on, and the
// server's replies record the progress and credit the rewards.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test logs in an account with known progress, reports a result through the player and
// compares the lines sent. Mission replies are queued with answer() and take effect in frame(), so
// progress and rewards change only there, whereas the tutorial values change in the call itself.
class GamePlayerMissionsRoundTripTest : public AccountRoundTripFixture {
protected:
    // The mode is an index into the progress lists, so mode 1 reads their second entry.
    static constexpr int kMode = 1;

    // The first nation has reached stage 2 of operation 1 and wave 6 of survival 1.
    static VariantMap accountWithProgress() {
        VariantMap account = freshAccount();
        VariantMap& first = nation(account, kNation);
        // The length of a list also sets the valid modes: 0 to 5 for operations and 0 to 3 for
        // survival. The tests of modes outside the list depend on these lengths.
        first["OperationData"] = VariantVector{0, 2, 0, 0, 0, 0};
        first["SurvivalData"] = VariantVector{0, 6, 0, 0};
        return account;
    }

    // A mission reply of the first nation for `mode` and `number`, with its rewards.
    VariantMap missionReply(int mode, int number) const {
        // The amounts are new totals. The XP is worked out from the player's current value, so
        // this must be called after the login, or the expected gain of 40 would start from the
        // wrong number.
        return VariantMap{{"slot", kNation}, {"mode", mode},  {"number", number}, {"shipID", 11},
                          {"gold", 150},     {"steel", 3200}, {"fuel", 1100},     {"xp", player->getXP() + 40},
                          {"level", 3}};
    }
};

TEST_F(GamePlayerMissionsRoundTripTest, AnOperationStageSendsTheStoredStageAndTheReplyRecordsTheNextOne) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    logIn(accountWithProgress());
    const int xp = player->getXP();
    answer("operationMissionCompleted", missionReply(kMode, 3));
    // The stage after the stored one was won: the stored stage is what goes out.
    player->operationMissionCompleted(kMode, 3, 4);
    // The call names stage 3, but the stored stage 2 is sent, and the reply's number 3 becomes the
    // new stored stage. The expected lines list the keys in byte order, which puts numSunkenShips
    // before number, as a capital S sorts before a small b.
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"operationMissionCompleted\", mode: INT 1, "
                             "numSunkenShips: INT 4, number: INT 2, shipID: INT 11}"}));
    EXPECT_EQ(player->getOperationMission(kMode), 2) << "nothing changes before the server answers";
    frame();
    EXPECT_EQ(player->getOperationMission(kMode), 3);
    EXPECT_EQ(player->getGold(), 150);
    EXPECT_EQ(player->getSteel(), 3200);
    EXPECT_EQ(player->getFuel(), 1100);
    EXPECT_EQ(player->getXP(), xp + 40);
    EXPECT_FALSE(waitsFor("operationMissionCompleted"));

    LogCapture log;
    // The stored stage is now 3, so a report for stage 2 lies below it and is refused.
    player->operationMissionCompleted(kMode, 2, 1);
    EXPECT_TRUE(log.contains("operationMissionCompleted() -> stage 2 already completed"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(GamePlayerMissionsRoundTripTest, AWaveBelowTheStoredOneStaysHomeAndTheStoredWaveIsSentAgain) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    logIn(accountWithProgress());
    // The stored wave is 6. Wave 5 lies below it and is refused, 6 equals it and is sent again,
    // and 7 lies above it and is sent. Unlike an operation, a survival report sends the wave it
    // was given.
    const struct {
        int wave;
        Lines wire;
    } waves[] = {
        {5, {}},
        {6,
         {"cmd_profile room=none {cmd: UTF_STRING \"survivalMissionCompleted\", mode: INT 1, "
          "numSunkenShips: INT 2, number: INT 6, shipID: INT 11}"}},
        {7,
         {"cmd_profile room=none {cmd: UTF_STRING \"survivalMissionCompleted\", mode: INT 1, "
          "numSunkenShips: INT 2, number: INT 7, shipID: INT 11}"}},
    };
    for (const auto& step : waves) {
        SCOPED_TRACE("wave " + std::to_string(step.wave));
        LogCapture log;
        player->survivalMissionCompleted(kMode, step.wave, 2);
        EXPECT_EQ(sent(), step.wire);
        // One comparison covers both outcomes: the log line must be there when nothing was sent
        // and must be missing when something was.
        EXPECT_EQ(log.contains("wave: " + std::to_string(step.wave) + " already completed"), step.wire.empty());
    }

    // The server records the last wave it was told of.
    answer("survivalMissionCompleted", missionReply(kMode, 7));
    player->survivalMissionCompleted(kMode, 7, 0);
    sent();
    frame();
    EXPECT_EQ(player->getSurvivalWaveNumber(kMode), 7);
    EXPECT_EQ(player->getGold(), 150);
}

TEST_F(GamePlayerMissionsRoundTripTest, AModeOutsideTheCaptainsListSendsNothing) {
    logIn(accountWithProgress());
    // The number 9 lies above the stored wave and stage, so a refusal can come only from the mode
    // and not from progress already made. The lambdas capture nothing, which lets them convert to
    // the plain function pointer in the table.
    auto survival = [](GamePlayer* p, int mode) { p->survivalMissionCompleted(mode, 9, 1); };
    auto operation = [](GamePlayer* p, int mode) { p->operationMissionCompleted(mode, 9, 1); };
    const struct {
        const char* what;
        void (*report)(GamePlayer*, int mode);
        // Each command is tried with the first index past its list, 4 for survival and 6 for
        // operations, and with -1 below it.
        int mode;
    } cases[] = {
        {"survivalMissionCompleted", survival, 4},
        {"survivalMissionCompleted", survival, -1},
        {"operationMissionCompleted", operation, 6},
        {"operationMissionCompleted", operation, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " mode " + std::to_string(c.mode));
        LogCapture log;
        c.report(player, c.mode);
        EXPECT_TRUE(log.contains(std::string(c.what) + "() -> mode out of range [" + std::to_string(c.mode) + "]"));
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(waitsFor(c.what));
    }
}

TEST_F(GamePlayerMissionsRoundTripTest, AReplyForAModeOutsideTheListCreditsTheRewardsButGrowsNoList) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    logIn(accountWithProgress());
    // The request is a valid one for mode 1, and only the reply names mode 9, which the list of
    // six has no entry for.
    answer("operationMissionCompleted", missionReply(9, 3));
    player->operationMissionCompleted(kMode, 2, 0);
    sent();
    LogCapture log;
    frame();
    EXPECT_TRUE(log.contains("handleOperationMissionCompleted() -> mode out of range [9]"));
    // Comparing the whole list shows both that it did not grow to reach index 9 and that stage 2
    // of mode 1 was left alone.
    EXPECT_EQ(Helper::getMapVector(captain(kNation), "OperationData"), (VariantVector{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(player->getGold(), 150);
}

TEST_F(GamePlayerMissionsRoundTripTest, TheTutorialSendsItsStepAndMissionAsValueAndWaitsForNoReply) {
    VariantMap account = accountWithProgress();
    account["TutorialStep"] = 7;
    logIn(account);
    ASSERT_EQ(player->getTutorialStep(), 7);
    // The rows build on each other: the step goes from 7 to 8, then to 20, and stays 20 while the
    // last row moves the mission from 1 to 2.
    const struct {
        const char* what;
        void (*call)(GamePlayer*);
        Lines wire;
        int step;
        int mission;
    } steps[] = {
        {"setNextTutorialStep",
         [](GamePlayer* p) { p->setNextTutorialStep(); },
         {"cmd_profile room=none {cmd: UTF_STRING \"setTutorialStep\", value: INT 8}"},
         8,
         1},
        {"setTutorialStep(20)",
         [](GamePlayer* p) { p->setTutorialStep(20); },
         {"cmd_profile room=none {cmd: UTF_STRING \"setTutorialStep\", value: INT 20}"},
         20,
         1},
        {"setTutorialMission(2)",
         [](GamePlayer* p) { p->setTutorialMission(2); },
         {"cmd_profile room=none {cmd: UTF_STRING \"setTutorialMission\", value: INT 2}"},
         20,
         2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.call(player);
        EXPECT_EQ(sent(), step.wire);
        // No frame() runs in this test, so the new values must come from the call itself and not
        // from a reply.
        EXPECT_EQ(player->getTutorialStep(), step.step);
        EXPECT_EQ(player->getTutorialMission(), step.mission);
        EXPECT_FALSE(waitsFor("setTutorialStep"));
        EXPECT_FALSE(waitsFor("setTutorialMission"));
    }
}

} // namespace
