// A new player's first session, played as the desktop host plays it (HostFlowFixture):
// the scripted game server of "scenario_first_session.json" and the session's input
// script. Then a warm start in the same writable folder, on the scenario beside it, as
// a new launch of the app. Checked: the screens in their order, the commands the server
// got, the packs downloaded on the first run and current on the second, the account
// cache, the result the result screen showed, and a few pictures that stay under the
// build folder.
#include "HostFlowFixture.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "screens/start/MenuResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kPacks[] = {"kvr_dbase", "data_online_map", "data_localizable"};

class FirstSessionFlowTest : public HostFlowFixture {
protected:
    FirstSessionFlowTest() : HostFlowFixture("first_session_pictures") {}

    // The result map and battle type of the result screen while one is open.
    void noteFrame() override {
        if (MenuResult::_instance != nullptr && !sawResult) {
            sawResult = true;
            resultType = MenuResult::_instance->getBattleType();
            results = MenuResult::_instance->getResults();
        }
    }

    bool sawResult = false;
    GameLogic::BattleType resultType = GameLogic::Tutorial;
    VariantMap results;
};

TEST_F(FirstSessionFlowTest, ANewPlayerBuysAShipWinsTheFirstCampaignMissionAndStartsWarmFromTheCache) {
    {
        LogCapture log;
        ASSERT_TRUE(play("scenario_first_session.json", pictures + "cold"));
        // The nation, the hub, then (harbour, shop and mode screen log no creation) the
        // chapter map, the mission map with its briefing, the mission's details, the
        // battle, and the mission map again with the chapter's debriefing.
        EXPECT_EQ(screens(log), (std::vector<std::string>{
                                    "MenuStartNation", "MenuSelectNation", "MenuCampaignChapter", "MenuCampaignMission",
                                    "MenuCampaignChapterBriefing", "MenuCampaignMissionDetails", "MenuCampaignMission",
                                    "MenuCampaignChapterBriefing", "MenuCampaignChapterDebriefing"}));
        EXPECT_GE(log.indexOf("MenuHarbour from activeSlot handler"), 0);
        EXPECT_LT(log.indexOf("createNation 1"), log.indexOf("MenuSelectNation from createNation handler"));
        const int bought = log.indexOf("buyShip() -> 1");
        const int battle = log.indexOf("MissionCampaignStage() -> nation:1 chapter:1 mission:1");
        EXPECT_GE(bought, 0) << "the shop card's build button bought the destroyer";
        EXPECT_GT(battle, bought);
        EXPECT_GT(log.indexOf("handleCampaignChapterCompleted() -> chapter[1] rewardGold[50]"), battle);
        for (const char* pack : kPacks) {
            SCOPED_TRACE(pack);
            EXPECT_TRUE(log.contains(std::string("AssetsManager[") + pack + "]::unzip() -> done"));
            EXPECT_TRUE(std::filesystem::is_directory(writable.file(pack)));
        }
        // The nation is created and its slot made active by the hub's port; the ship is
        // bought, the mission won with three stars, and the ship's fuel spent.
        const std::vector<std::string> sent = commands();
        const int created = indexOf(sent, "cmd: UTF_STRING \"createNation\", nationID: INT 1");
        const int active = indexOf(sent, "cmd: UTF_STRING \"activeSlot\", shipID: INT 0, slot: INT 0");
        const int buy = indexOf(sent, "cmd: UTF_STRING \"buyShip\"");
        const int completed = indexOf(sent, "\"campaignMissionCompleted\"");
        const int fuel = indexOf(sent, "\"reduceShipFuelPercent\"");
        EXPECT_GE(created, 0) << ::testing::PrintToString(sent);
        EXPECT_GT(active, created) << ::testing::PrintToString(sent);
        EXPECT_GT(buy, active) << ::testing::PrintToString(sent);
        EXPECT_TRUE(contains(sent, "shipType: INT 1")) << ::testing::PrintToString(sent);
        ASSERT_GT(completed, buy) << ::testing::PrintToString(sent);
        for (const char* part : {"chapter: INT 1", "mission: INT 1", "progress: INT 3", "shipID: INT 11"}) {
            EXPECT_NE(sent[static_cast<size_t>(completed)].find(part), std::string::npos)
                << part << " in " << sent[static_cast<size_t>(completed)];
        }
        ASSERT_GE(fuel, 0) << ::testing::PrintToString(sent);
        EXPECT_NE(sent[static_cast<size_t>(fuel)].find("shipID: INT 11"), std::string::npos)
            << sent[static_cast<size_t>(fuel)];
        const int chapter = indexOf(sent, "\"campaignChapterCompleted\"");
        ASSERT_GT(chapter, completed) << ::testing::PrintToString(sent);
        EXPECT_NE(sent[static_cast<size_t>(chapter)].find("chapter: INT 1"), std::string::npos)
            << sent[static_cast<size_t>(chapter)];
        // The result screen showed the campaign battle won.
        ASSERT_TRUE(sawResult) << "no result screen";
        EXPECT_EQ(resultType, GameLogic::Campaign);
        EXPECT_TRUE(Helper::getMapBool(results, "victory"));
        EXPECT_EQ(Helper::getMapInt(results, "playerShipID"), 11);
        EXPECT_EQ(Helper::getMapInt(results, "sunkenEnemyShips"), 1);
        const VariantMap& extra = Helper::getMapMap(results, "extra");
        EXPECT_EQ(Helper::getMapInt(extra, "chapter"), 1);
        EXPECT_EQ(Helper::getMapInt(extra, "mission"), 1);
        // The account as the session leaves it: the ship active, the stars and the gold.
        GamePlayer* account = GamePlayer::getInstance();
        EXPECT_EQ(account->getActiveShipID(), 11);
        EXPECT_EQ(account->getGold(), 556);
        EXPECT_TRUE(account->isCampaignChapterCompleted(1));
        EXPECT_TRUE(writable.exists("player_local_default.bin")) << "the account is cached";
    }
    // The nation choice, the harbour before and after the battle, a battle frame and
    // the result, by the steps that leave them.
    for (const char* picture : {"step_002_tap_at_640_292.png", "step_007_wait_1_5_s.png", "step_037_wait_4_s.png",
                                "step_039_wait_2_s.png", "step_047_wait_1_5_s.png"}) {
        expectPicture(pictures + "cold/" + picture);
    }

    endProcess();
    {
        LogCapture log;
        ASSERT_TRUE(play("scenario_first_session_warm.json", pictures + "warm"));
        EXPECT_TRUE(log.contains("loadProfile() -> loading saved profile")) << "the warm start reads the cache";
        for (const char* pack : kPacks) {
            SCOPED_TRACE(pack);
            EXPECT_TRUE(log.contains(std::string("onDownloadError() -> asset:") + pack + " code:2"))
                << "the pack is current";
            EXPECT_FALSE(log.contains(std::string("AssetsManager[") + pack + "]::unzip() -> done"));
        }
        EXPECT_FALSE(contains(commands(), "createNation"));
        EXPECT_EQ(screens(log), std::vector<std::string>{"MenuSelectNation"});
        GamePlayer* account = GamePlayer::getInstance();
        EXPECT_TRUE(account->hasCaptain(0)) << "the captain is there";
        // The hub waits for a port: no slot is active yet, the captain keeps his ship.
        const VariantMap* captain = account->getCaptain(0);
        ASSERT_NE(captain, nullptr);
        EXPECT_EQ(Helper::getMapInt(*captain, "ActiveShipID"), 11) << "with the ship the first run bought";
    }
    const std::vector<std::string> warm = picturesIn(pictures + "warm");
    ASSERT_FALSE(warm.empty());
    expectPicture(pictures + "warm/" + warm.back());
}

} // namespace
