// Mission and tutorial progress on the fixture database: nation 1 (slot 0, active)
// has campaign chapter 1 with missions 1 to 4, chapter 2 without missions and chapter
// 3 with one mission; chapters 4 to 8 have none. Captains sit in slots 0 and 2; a new
// captain holds four survival modes and six operation modes.
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "PlayerFixture.h"
#include "foundation/Helper.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Checks how mission and tutorial progress moves between commands, server replies and the stored
// profile. A typical test sends a command through player(), asks waitsFor whether a reply is
// awaited, hands in a made-up reply with deliverReply, then reads the result back from getters,
// the raw captain() map or the captured log. Sending a command leaves stored progress as it was;
// the reply changes it, so the two are checked apart. Tests of the local rules write captain() or
// call the progress setters directly and need no server exchange.
constexpr int kCarrier = 103;
constexpr int kShipID = 11;

class GamePlayerMissionsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // A skip raised in the base SetUp returns from that function only, so this one has to stop
        // by itself before it touches a database or player that may not be ready.
        if (IsSkipped()) {
            return;
        }
        // Missions 3 and 4 bring chapter 1 to the four that the gap cases need; the single mission
        // of chapter 3 leaves it open behind the empty chapter 2.
        patchDatabase("INSERT INTO CAMPAIGN_MISSION VALUES (103, 1, 1, 3, 'mission_1_1_3.tmx');"
                      "INSERT INTO CAMPAIGN_MISSION VALUES (104, 1, 1, 4, 'mission_1_1_4.tmx');"
                      "INSERT INTO CAMPAIGN_MISSION VALUES (301, 1, 3, 1, 'mission_1_3_1.tmx');");
        giveCaptains({0, 2});
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        // The flag sits on the shared GameServer instance, not on the fixture object, so it is
        // lowered here before the base class takes its own state down.
        GameServer::getInstance()->_loggedIn = false;
        PlayerFixture::TearDown();
    }

    // Writes progress straight into the active captain, without a command or reply. The value 3 is
    // not a threshold: the first campaign test shows that progress 1 already counts as completed.
    static void completeMissions(int chapter, std::initializer_list<int> missions) {
        for (int mission : missions) {
            player()->setCampaignMissionProgress(chapter, mission, 3);
        }
    }

    // The rewards every mission reply credits, for the active slot.
    static VariantMap rewards(VariantMap reply) {
        // insert keeps a key that is already present, so values passed in by the caller win over
        // these defaults. To change a default afterwards a test must assign it, as the survival
        // test does with gold.
        reply.insert({{"slot", 0}, {"gold", 640}, {"steel", 0}, {"fuel", 0}, {"xp", 45}, {"level", 3}});
        return reply;
    }
};

// ---- Campaign.

TEST_F(GamePlayerMissionsTest, CampaignMissionsCountAsCompletedInOrderUpToTheFirstGap) {
    EXPECT_EQ(player()->getCampaignMissionsCount(1), 4);
    // The count stops at the first mission without progress: {1, 2, 4} gives 2 because 3 is
    // missing, and {2, 3, 4} gives 0 because 1 is.
    const struct {
        std::vector<int> missions;
        int completed;
    } cases[] = {{{}, 0}, {{1, 2, 4}, 2}, {{2, 3, 4}, 0}, {{1}, 1}, {{1, 2, 3, 4}, 4}};
    for (const auto& c : cases) {
        // Progress is cleared for each case. Otherwise missions 1 and 2 from the second case would
        // fill the gap in {2, 3, 4} and turn its 0 into 4.
        captain()["CampaignData"] = VariantMap();
        for (int mission : c.missions) {
            player()->setCampaignMissionProgress(1, mission, 1);
        }
        EXPECT_EQ(player()->getCampaignMissionsCompleted(1), c.completed) << c.missions.size();
        EXPECT_EQ(player()->isCampaignChapterCompleted(1), c.completed == 4) << c.missions.size();
    }
}

TEST_F(GamePlayerMissionsTest, ChaptersCountInOrderAndAnEmptyChapterCountsAsCompleted) {
    // Chapter 2 is complete by itself, as the next line shows, yet the total is 0: chapter 1 is
    // still open and counting goes in order.
    EXPECT_EQ(player()->getCampaignChaptersCompleted(), 0);
    EXPECT_TRUE(player()->isCampaignChapterCompleted(2));
    completeMissions(1, {1, 2, 3, 4});
    EXPECT_EQ(player()->getCampaignChaptersCompleted(), 2) << "chapter 2 has no missions, chapter 3 is open";
    completeMissions(3, {1});
    // Finishing chapter 3 lifts the total from 2 to 8 at once, since the empty chapters 4 to 8
    // follow without a gap.
    EXPECT_EQ(player()->getCampaignChaptersCompleted(), 8);
    player()->setActiveCaptain(-1);
    // Having no active captain does not bring this total to 0, unlike the progress of a single
    // mission, which then reads 0.
    EXPECT_EQ(player()->getCampaignChaptersCompleted(), 8);
}

TEST_F(GamePlayerMissionsTest, MissionProgressIsStoredPerChapterCreatingItsMap) {
    // Chapter 5 has no missions in the database, but progress for it can still be stored: the
    // setter does not check against the campaign tables. An entry not yet written reads 0.
    EXPECT_EQ(player()->getCampaignMissionProgress(5, 2), 0);
    player()->setCampaignMissionProgress(5, 2, 3);
    EXPECT_EQ(player()->getCampaignMissionProgress(5, 2), 3);
    // Both levels are keyed by the number as text, chapter first and mission second, and only the
    // entry that was set exists.
    EXPECT_EQ(Helper::getMapMap(captain(), "CampaignData"), (VariantMap{{"5", VariantMap{{"2", 3}}}}));
    captain()["CampaignData"] = Variant(7);
    player()->setCampaignMissionProgress(1, 1, 2);
    EXPECT_EQ(player()->getCampaignMissionProgress(1, 1), 2) << "a mistyped map is replaced";
    player()->setActiveCaptain(-1);
    // Without a captain the setter has nowhere to write and returns quietly; the getter gives 0
    // although the captain's own map holds 2 for mission 1.
    player()->setCampaignMissionProgress(1, 2, 2);
    EXPECT_EQ(player()->getCampaignMissionProgress(1, 1), 0);
}

TEST_F(GamePlayerMissionsTest, TheCampaignMissionReplyRecordsProgressCrewAndRewards) {
    // The first line comes from the reply that lacks its level. The two plist lines are expected
    // in the tests whose replies carry achievements; the survival test, whose reply has none,
    // expects a different line.
    LogCapture::expect("ServerReply::hasKeys() -> [campaignMissionCompleted] ignored, missing key [level]");
    LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
    LogCapture::expect("GameServiceSettings::settings() -> cannot read [game_service.plist]");
    // The ship has to exist before the reply arrives, because shipSailors is applied to it and the
    // sailor is dereferenced below.
    player()->createShip(0, kShipID, kCarrier, "", 60);
    const VariantMap answer = rewards({{"chapter", 1},
                                       {"mission", 2},
                                       {"progress", 3},
                                       {"shipID", kShipID},
                                       {"shipSailors", VariantVector{VariantMap{{"Team", 2}, {"Level", 1}}}},
                                       {"achievements", VariantVector{VariantMap{{"AchievID", 3}, {"Value", 4}}}}});
    VariantMap otherNation = answer;
    // Slot 2 does hold a captain, so this reply is dropped because it is not for the active slot,
    // not because there is nobody to credit.
    otherNation["slot"] = 2;
    VariantMap withoutLevel = answer;
    // One missing key rejects the whole reply: progress for mission 2 stays 0 even though chapter,
    // mission and progress are all there.
    withoutLevel.erase("level");
    for (const VariantMap* ignored : {&otherNation, &withoutLevel}) {
        player()->campaignMissionCompleted(1, 2, 3, 5);
        deliverReply("campaignMissionCompleted", *ignored);
        EXPECT_EQ(player()->getCampaignMissionProgress(1, 2), 0);
    }
    // Pending changes are written out before the cache file is deleted, so the file found at the
    // end must have been written after this point.
    player()->flushProfile();
    std::filesystem::remove(GamePlayer::getCacheFilePath());
    player()->campaignMissionCompleted(1, 2, 3, 5);
    deliverReply("campaignMissionCompleted", answer);
    EXPECT_EQ(Helper::getMapInt(captain(), "CampaignChapter"), 1);
    EXPECT_EQ(Helper::getMapInt(captain(), "CampaignMission"), 2);
    EXPECT_EQ(player()->getCampaignMissionProgress(1, 2), 3);
    // The Team value in the reply selects the sailor on the ship, and Level is written to that
    // one.
    EXPECT_EQ(Helper::getMapInt(*player()->getPlayerShipSailor(kShipID, 2), "Level"), 1);
    EXPECT_EQ(player()->getGold(), 640);
    EXPECT_EQ(player()->getXP(), 45);
    EXPECT_EQ(player()->getLevel(), 3);
    EXPECT_EQ(player()->getAchievementValue(3), 4);
    player()->flushProfile();
    EXPECT_TRUE(std::filesystem::exists(GamePlayer::getCacheFilePath()));
}

TEST_F(GamePlayerMissionsTest, TheChapterReplyCreditsItsGoldAndLogsTheReward) {
    player()->campaignChapterCompleted(1);
    ASSERT_TRUE(waitsFor("campaignChapterCompleted"));
    LogCapture log;
    deliverReply("campaignChapterCompleted",
                 VariantMap{{"slot", 0}, {"gold", 900}, {"chapter", 1}, {"rewardGold", 300}});
    // The reply's gold is the new balance, not an amount to add: the result is 900, not 900 plus
    // the 300 of rewardGold, which shows up in the log.
    EXPECT_EQ(player()->getGold(), 900);
    EXPECT_TRUE(log.contains("handleCampaignChapterCompleted() -> chapter[1] rewardGold[300]"));
}

// ---- Survival and operations.

TEST_F(GamePlayerMissionsTest, ASurvivalWaveBelowTheStoredOneIsNotSentAgain) {
    // One entry per survival mode, with the mode as index, so 0 to 3 are valid and 4 is the first
    // value past the end.
    captain()["SurvivalData"] = VariantVector{0, 6, 0, 0};
    // Only a wave strictly below the stored one is refused: with 6 stored, 5 is held back while 6
    // and 7 go out. A null refusal marks a case that must be sent.
    const struct {
        int mode;
        int wave;
        const char* refusal;
    } cases[] = {
        {1, 5, "wave: 5 already completed"},
        {1, 6, nullptr},
        {1, 7, nullptr},
        {0, 0, nullptr},
        {4, 9, "survivalMissionCompleted() -> mode out of range [4]"},
        {-1, 9, "survivalMissionCompleted() -> mode out of range [-1]"},
    };
    for (const auto& c : cases) {
        // waitsFor asks by command name alone, so without a new session a command sent by an
        // earlier case could be mistaken for this one.
        restartSession();
        LogCapture log;
        player()->survivalMissionCompleted(c.mode, c.wave, 2);
        const std::string name = std::to_string(c.mode) + "/" + std::to_string(c.wave);
        // The attempt is logged for every case, including the refused ones, so this line in a log
        // does not prove that anything was sent.
        EXPECT_TRUE(log.contains("survivalMissionCompleted -> mode:" + std::to_string(c.mode) +
                                 " waveNumber:" + std::to_string(c.wave)))
            << name;
        EXPECT_EQ(waitsFor("survivalMissionCompleted"), c.refusal == nullptr) << name;
        if (c.refusal != nullptr) {
            EXPECT_TRUE(log.contains(c.refusal)) << name;
        }
    }
    // Still 6 although wave 7 was sent, because no reply came. Modes outside the list read as 0.
    EXPECT_EQ(player()->getSurvivalWaveNumber(1), 6);
    EXPECT_EQ(player()->getSurvivalWaveNumber(4), 0);
    EXPECT_EQ(player()->getSurvivalWaveNumber(-1), 0);
}

TEST_F(GamePlayerMissionsTest, TheSurvivalReplyStoresTheWaveOfItsModeWithinTheList) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    player()->survivalMissionCompleted(2, 3, 1);
    deliverReply("survivalMissionCompleted", rewards({{"mode", 2}, {"number", 3}}));
    EXPECT_EQ(player()->getSurvivalWaveNumber(2), 3);
    EXPECT_EQ(player()->getGold(), 640);

    player()->survivalMissionCompleted(2, 4, 1);
    LogCapture log;
    // The mode is taken from the reply, not from the command, which asked for mode 2. Mode 9
    // therefore stores nothing, and the list neither grows nor changes.
    VariantMap outside = rewards({{"mode", 9}, {"number", 4}});
    outside["gold"] = 700;
    deliverReply("survivalMissionCompleted", outside);
    EXPECT_TRUE(log.contains("handleSurvivalMissionCompleted() -> mode out of range [9]"));
    EXPECT_EQ(Helper::getMapVector(captain(), "SurvivalData"), (VariantVector{0, 0, 3, 0}));
    EXPECT_EQ(player()->getGold(), 700) << "the rewards the server credited still show";
}

TEST_F(GamePlayerMissionsTest, AnOperationStageBelowTheStoredOneIsNotSent) {
    captain()["OperationData"] = VariantVector{0, 0, 2, 0, 0, 0};
    // The same strict comparison as for survival waves: with stage 2 stored, 1 is refused while 2
    // and 3 are sent. Six entries make mode 6 the first one out of range.
    const struct {
        int mode;
        int stage;
        const char* refusal;
    } cases[] = {
        {2, 1, "operationMissionCompleted() -> stage 1 already completed"},
        {2, 2, nullptr},
        {2, 3, nullptr},
        {6, 0, "operationMissionCompleted() -> mode out of range [6]"},
    };
    for (const auto& c : cases) {
        restartSession();
        LogCapture log;
        player()->operationMissionCompleted(c.mode, c.stage, 4);
        const std::string name = std::to_string(c.mode) + "/" + std::to_string(c.stage);
        EXPECT_TRUE(log.contains("operationMissionCompleted() -> mode:" + std::to_string(c.mode) +
                                 " stageIndex:" + std::to_string(c.stage)))
            << name;
        EXPECT_EQ(waitsFor("operationMissionCompleted"), c.refusal == nullptr) << name;
        if (c.refusal != nullptr) {
            EXPECT_TRUE(log.contains(c.refusal)) << name;
        }
    }
    EXPECT_EQ(player()->getOperationMission(2), 2);
    EXPECT_EQ(player()->getOperationMission(6), 0);
}

TEST_F(GamePlayerMissionsTest, TheOperationRepliesStoreTheStageOrOnlyApplyAchievements) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    LogCapture::expect("engine::FileUtils -> file not found [game_service.plist]");
    LogCapture::expect("GameServiceSettings::settings() -> cannot read [game_service.plist]");
    player()->operationMissionCompleted(5, 0, 1);
    // The command named stage 0 and the reply says 1; the stored stage is the reply's number.
    deliverReply("operationMissionCompleted", rewards({{"mode", 5}, {"number", 1}}));
    EXPECT_EQ(player()->getOperationMission(5), 1);
    EXPECT_EQ(player()->getLevel(), 3);

    player()->operationMissionFailed(5, 1);
    ASSERT_TRUE(waitsFor("operationMissionFailed"));
    // The gold of 1 is there to be ignored: of this reply only the achievements are applied, so
    // the balance stays at the earlier 640 and the stage at 1.
    deliverReply("operationMissionFailed",
                 VariantMap{{"slot", 0},
                            {"gold", 1},
                            {"achievements", VariantVector{VariantMap{{"AchievID", 6}, {"Value", 2}}}}});
    EXPECT_EQ(player()->getAchievementValue(6), 2);
    EXPECT_EQ(player()->getGold(), 640) << "a failure credits nothing";
    EXPECT_EQ(player()->getOperationMission(5), 1);
}

TEST_F(GamePlayerMissionsTest, WithoutActiveCaptainNoMissionCommandIsSent) {
    player()->setActiveCaptain(-1);
    restartSession();
    player()->campaignMissionCompleted(1, 1, 1, 0);
    player()->campaignChapterCompleted(1);
    player()->survivalMissionCompleted(0, 1, 0);
    player()->operationMissionCompleted(0, 1, 0);
    player()->operationMissionFailed(0, 1);
    for (const char* command : {"campaignMissionCompleted", "campaignChapterCompleted", "survivalMissionCompleted",
                                "operationMissionCompleted", "operationMissionFailed"}) {
        EXPECT_FALSE(waitsFor(command)) << command;
    }
    // The getters also cope without a captain and report 0, so callers need no check of their own.
    EXPECT_EQ(player()->getSurvivalWaveNumber(0), 0);
    EXPECT_EQ(player()->getOperationMission(0), 0);
}

// ---- Tutorial.

TEST_F(GamePlayerMissionsTest, TutorialStepAndMissionAreAccountWideAndWaitForNoReply) {
    player()->setTutorialStep(7);
    player()->setNextTutorialStep();
    EXPECT_EQ(player()->getTutorialStep(), 8);
    // The step lives in the profile itself rather than in a captain's map, which is why it can
    // still advance to 9 below when no captain is active.
    EXPECT_EQ(Helper::getMapInt(player()->getProfile(), "TutorialStep"), 8);
    player()->setTutorialMission(3);
    EXPECT_EQ(player()->getTutorialMission(), 3);
    player()->setActiveCaptain(-1);
    player()->setNextTutorialStep();
    EXPECT_EQ(player()->getTutorialStep(), 9);
    // The new value holds as soon as the setter returns; no reply is awaited that could confirm or
    // change it.
    EXPECT_FALSE(waitsFor("setTutorialStep"));
    EXPECT_FALSE(waitsFor("setTutorialMission"));
}

} // namespace
