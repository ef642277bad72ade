// The mission stage base through the campaign kind and a preset-ship kind of the test's
// own: the factory by class name, the single finish, the spawn groups and the exporting
// flag, the player's ship from the account or from a preset, the battle cancel and the
// developer export folder.
#include "missions/MissionStage.h"

#include "CampaignFixture.h"
#include "LogCapture.h"
#include "battle/scene/GameController.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

// A kind that presets a historical ship, as the history stages do.
class PresetShipStage : public MissionStage {
public:
    // The map, the serial and the name are stored in the base's members first, because
    // createMapAndPlayerShip() takes them from there instead of as arguments.
    explicit PresetShipStage(BattleScene* scene) : MissionStage(scene) {
        _mapName = "campaign_sea";
        _playerShipSerial = 1001;
        _playerShipName = "Preset";
        createMapAndPlayerShip(false, 0.0f);
    }
    // The battle's callbacks are empty, so hits and losses reported through them do not change or
    // end this stage.
    void shipHit(int, int, int, float) override {}
    void shipKilled(int, int, int, bool) override {}
    void shipUsedArmament(int, int) override {}
    void aircraftDamaged(int, float, int) override {}
    void aircraftKilled(int, int) override {}

protected:
    // Adds nothing of its own to a finish.
    void doGameFinish(bool, const std::string&) override {}
};

class MissionStageTest : public CampaignFixture {
protected:
    // The exporting flag, the registered kinds and the shown messages are static and would carry
    // over to the next test. A kind left registered under MissionCampaignStage, for one, would
    // replace the real campaign stage there.
    void TearDown() override {
        MissionStage::_exporting = false;
        MissionStage::clearRegisteredStages();
        engine::MessageBox::clearShown();
        CampaignFixture::TearDown();
    }
};

TEST_F(MissionStageTest, TheFactoryBuildsTheKindOfAClassNameAndDropsInvalidStages) {
    // Five rows of the table fail to build a stage, and the pattern covers the class name in
    // brackets, which differs between them.
    LogCapture::expect(std::regex(R"(BattleScene::init\(\) -> mission not found \[.*\])"));
    const struct {
        const char* name;
        VariantMap params;
        bool built;
    } cases[] = {
        {"MissionCampaignStage", {{"nation", 1}, {"chapter", 5}, {"mission", 1}}, true},
        {"MissionCampaignStage", {{"nation", 1}, {"chapter", 5}, {"mission", 4}}, false},
        {"MissionCampaignStage", {{"nation", 1}, {"chapter", 6}, {"mission", 1}}, false},
        {"MissionOperationStage", {{"class", 0}, {"stage", 0}}, false},
        {"MissionSurvival", {{"mode", 0}, {"wave", 1}}, false},
        {"MissionNobodyKnows", {}, false},
    };
    for (const auto& c : cases) {
        releaseScene();
        scene = BattleScene::create(c.name, c.params, false, true);
        // An invalid stage does not make the scene itself fail: the scene is created all the same,
        // with a null missionStage.
        ASSERT_NE(scene, nullptr);
        // The test takes its own reference before the pool is cleared, or clearing would free the
        // scene it is about to look at.
        scene->retain();
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(scene->missionStage != nullptr, c.built) << c.name;
    }
    // Five rows fail but just three show a message: the two campaign missions and the operation.
    // The messages come in the order of the table, so index 2 is the operation's.
    ASSERT_EQ(engine::MessageBox::getShown().size(), 3u) << "the three missions without a map";
    EXPECT_EQ(engine::MessageBox::getShown()[0].message, "Map for campaign is empty (nation:1 chapter:5 mission:4)");
    EXPECT_EQ(engine::MessageBox::getShown()[0].title, "Error");
    // The shared fixture's operations start at stage 1: stage 0 has no row.
    EXPECT_EQ(engine::MessageBox::getShown()[2].message, "Map for operation is empty -> class:0 stageIndex:0");
}

TEST_F(MissionStageTest, ARegisteredTestKindIsFoundBeforeTheClassTable) {
    int made = 0;
    // The factory holds a reference to the local counter and may run within this test alone;
    // TearDown drops the registration afterwards.
    MissionStage::registerStage("MissionCampaignStage", [&made](BattleScene* owner, const VariantMap&) {
        ++made;
        return new PresetShipStage(owner);
    });
    startMission(1);
    // The class name asked for is a real kind, so getting the test's own shows that registered
    // kinds take precedence.
    ASSERT_NE(dynamic_cast<PresetShipStage*>(scene->missionStage), nullptr);
    EXPECT_EQ(made, 1);
}

TEST_F(MissionStageTest, TwoDefeatsInOneFrameReachTheResultsAndTheAccountOnce) {
    ASSERT_NE(startMission(2), nullptr);
    ASSERT_NE(stage(), nullptr);
    // The baseline for the one save that the finish may add.
    const int saves = GamePlayer::getInstance()->getSaveProfileCount();
    scene->update(0.0f);
    // The player's ship sinks in the frame in which the timer runs out.
    player()->kill();
    scene->update(11.0f);
    ASSERT_TRUE(stage()->isFinished());
    // The timer's finish comes first, and its reason has to survive the defeat that follows from
    // the sinking.
    EXPECT_EQ(Helper::getMapString(stage()->getResults(), "reason"), "LS_TIME_IS_UP");
    // One answer from the server for each request means the ship paid fuel and condition once and
    // not once per defeat.
    EXPECT_EQ(GameServer::getInstance()->getResponses("reduceShipFuelPercent").size(), 1u);
    EXPECT_EQ(GameServer::getInstance()->getResponses("reduceShipConditionPercent").size(), 1u);
    EXPECT_EQ(GamePlayer::getInstance()->getSaveProfileCount(), saves + 1);
    EXPECT_EQ(GameController::_instance, nullptr) << "the player's input stops with the finish";
    // A finish that comes later is ignored even if it claims a victory; the first results stay.
    stage()->gameFinish(true, "later");
    EXPECT_EQ(Helper::getMapString(stage()->getResults(), "reason"), "LS_TIME_IS_UP");
}

TEST_F(MissionStageTest, SpawnGroupsGiveTheirPointsOnceAndAMissingGroupLeavesThePreparedPoint) {
    ASSERT_NE(startMission(1), nullptr);
    // Values that no default would give, so an overwritten point would show.
    SpawnPoint point(engine::Vec2(7.0f, 8.0f), 45.0f);
    // A group that does not exist counts as success and leaves the caller's point as it was. This
    // differs from a group that exists but has been used up, which gives false and a warning
    // further down.
    EXPECT_TRUE(stage()->takeRandomSpawnPoint("no_such_group", point));
    EXPECT_EQ(point.getPosition(), engine::Vec2(7.0f, 8.0f));
    EXPECT_EQ(point.getRotation(), 45.0f);

    // The ally took the only point of its group.
    EXPECT_FALSE(stage()->takeRandomSpawnPoint("ally_start", point));
    ASSERT_EQ(engine::MessageBox::getShown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::getShown()[0].title, "Warning! not enough spawn points!");
    EXPECT_EQ(engine::MessageBox::getShown()[0].message, "ally_start");

    // Taking a point also removes it from its group, so two ships cannot start on the same spot.
    EXPECT_TRUE(stage()->takeRandomSpawnPoint("enemy_goal", point));
    EXPECT_EQ(point.getName(), "g0");
    EXPECT_TRUE(stage()->getSpawnGroups().at("enemy_goal").empty());
}

TEST_F(MissionStageTest, WhileExportingAGroupNeverRunsOut) {
    ASSERT_NE(startMission(1), nullptr);
    // Set after the mission has started, so the start itself still uses up its points in the usual
    // way. TearDown clears the flag even if an assertion ends the test early.
    MissionStage::_exporting = true;
    for (int i = 0; i < 5; ++i) {
        SpawnPoint point;
        EXPECT_TRUE(stage()->takeRandomSpawnPoint("enemy_goal", point)) << i;
        EXPECT_EQ(point.getName(), "g0");
    }
    // Five draws from a group of one point leave it in place, since nothing is removed during an
    // export.
    EXPECT_EQ(stage()->getSpawnGroups().at("enemy_goal").size(), 1u);
}

TEST_F(MissionStageTest, TheAccountsShipStartsAtThePlayersPointUnderWay) {
    ASSERT_NE(startMission(1), nullptr);
    Ship* ship = player();
    ASSERT_NE(ship, nullptr);
    // The scene and the ship must agree on the ID, as the scene finds the player's ship by it.
    EXPECT_EQ(scene->playerShipID, ship->getLocalID());
    EXPECT_EQ(ship->getTRVQ(), kPlayerSerial);
    EXPECT_EQ(ship->getAccountShipID(), kAccountShipID);
    EXPECT_EQ(ship->getPlayerName(), GamePlayer::getInstance()->getName());
    EXPECT_EQ(ship->getTeam(), 0);
    EXPECT_EQ(GamePlayer::getInstance()->getBattleTeam(), 0);
    EXPECT_EQ(ship->getPosition(), stage()->getPlayerSpawnPoint().getPosition());
    // 0 - 90 gives -90, which the ship reports as 270, within the full circle.
    EXPECT_FLOAT_EQ(ship->getAngle(), 270.0f) << "the point's rotation 0 less 90 degrees";
    EXPECT_FLOAT_EQ(ship->getSpeed(), MissionCampaignStage::kStartSpeed);
    EXPECT_EQ(stage()->getPlayerShipSerial(), kPlayerSerial);
}

TEST_F(MissionStageTest, APresetHistoricalShipGetsTheFixedStartDataAndNoPlayerName) {
    MissionStage::registerStage("Preset",
                                [](BattleScene* owner, const VariantMap&) { return new PresetShipStage(owner); });
    releaseScene();
    // The preset stage makes its map and ship in its constructor, so the ship is already there
    // when create() returns.
    scene = BattleScene::create("Preset", VariantMap(), false, true);
    ASSERT_NE(scene, nullptr);
    // Retained before the pool is cleared, for the pool may hold the last reference otherwise.
    scene->retain();
    engine::AutoreleasePool::getInstance()->clear();
    Ship* ship = scene->shipCache->getShipByID(scene->missionStage->getPlayerShipID());
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getTRVQ(), 1001);
    // An account ship ID of 0 keeps a borrowed historical ship apart from those the player owns.
    EXPECT_EQ(ship->getAccountShipID(), 0) << "never the account's ship";
    EXPECT_EQ(ship->getPlayerName(), "");
    EXPECT_EQ(ship->getName(), "Preset");
    EXPECT_FLOAT_EQ(ship->getSpeed(), 0.0f);
}

TEST_F(MissionStageTest, LeavingTheBattleIsADefeat) {
    ASSERT_NE(startMission(1), nullptr);
    ASSERT_NE(GameController::_instance, nullptr);
    // Leaves through the controller, as a player would. The finish takes the controller's instance
    // away, so the pointer must not be used after this call.
    GameController::_instance->exit();
    EXPECT_TRUE(stage()->isFinished());
    EXPECT_TRUE(stage()->isBattleCancelled());
    EXPECT_FALSE(Helper::getMapBool(stage()->getResults(), "victory"));
    EXPECT_EQ(Helper::getMapString(stage()->getResults(), "reason"), "LS_PLAY_BATTLE_CANCEL");
}

TEST_F(MissionStageTest, TheExportListsTheSpawnGroupsAndThePlayersPoint) {
    ASSERT_NE(startMission(1), nullptr);
    const VariantMap data = stage()->exportData();
    // A reference into data, which therefore has to stay alive for the checks below.
    const VariantMap& groups = Helper::getMapMap(data, "pointGroups");
    EXPECT_EQ(Helper::getMapVector(groups, "enemy_goal").size(), 1u);
    // The group is still listed though it is empty: the ally took its only point at the start, and
    // this export is of a running mission without the exporting flag.
    EXPECT_TRUE(Helper::getMapVector(groups, "ally_start").empty());
    EXPECT_EQ(Helper::getMapString(Helper::getMapMap(data, "playerSpawnPoint"), "name"), "player_ship");
    EXPECT_TRUE(Helper::getMapMap(data, "trigger_escape").count("sizex"));
}

TEST_F(MissionStageTest, TheDeveloperExportReplacesOnlyItsOwnFolderWithoutFollowingLinks) {
    LogCapture::expect(std::regex(R"(BattleScene::init\(\) -> mission not found \[MissionCampaignStage\])"));
    // The shared fixture's chapter 1 has rows of other tests: maps that are not there and
    // ship rows without a class.
    LogCapture::expect(std::regex(R"(map not found for level: \[mission_1_1_[0-9]\.tmx\])"));
    LogCapture::expect("loadSpawnPoint() -> layer[objects] not found");
    LogCapture::expect("shipClassFromAbbr() -> invalid abbr: ");
    LogCapture::expect(std::regex(R"(MissionCampaignStage::createShips\(\) -> data error, .*)"));
    // Its operation rows likewise: a map that is not there, a ship row without a class,
    // and the classes and stages without a row.
    LogCapture::expect(std::regex(R"(BattleScene::init\(\) -> mission not found \[MissionOperationStage\])"));
    LogCapture::expect("map not found for level: [operation_0_1.tmx]");
    LogCapture::expect(std::regex(R"(MissionOperationStage::createShips\(\) -> data error, .*)"));
    // Its survival rows: mode 1's waves counted from 1 on a map that is not there.
    LogCapture::expect("BattleScene::init() -> mission not found [MissionSurvival]");
    LogCapture::expect("map not found for level: [survival_1.tmx]");
    LogCapture::expect(std::regex(R"(MissionSurvival::\w+\(\) -> .*)"));
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(writable.path()) / "MissionsData";
    const fs::path elsewhere = fs::path(writable.path()) / "elsewhere";
    fs::create_directories(elsewhere);
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // the export runs.
    std::ofstream(elsewhere / "keep.txt") << "keep";
    // Puts a link in the place of the export folder. An export that emptied the folder through the
    // link would delete keep.txt.
    fs::create_directory_symlink(elsewhere, folder);

    MissionStage::exportAllMissionTypesDataIntoJsons();
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt")) << "the link's target is left alone";
    // The link has been replaced by a real folder, and the files below are written into that.
    EXPECT_FALSE(fs::is_symlink(folder));
    for (const char* file : {"operations.json", "campaign.json", "survival.json"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
    }
    std::ifstream in(folder / "campaign.json");
    // The extra parentheses around the first argument make this a variable; without them the line
    // could be read as the declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"nations\""), std::string::npos);
    EXPECT_NE(text.find("\"player_ship\""), std::string::npos) << "mission 1 of chapter 5 is in it";
    // The export has to lower its flag when it is done, or spawn groups would no longer run out in
    // the missions played afterwards.
    EXPECT_FALSE(MissionStage::_exporting);

    // A link inside the folder goes as a link on the next export.
    fs::create_directory_symlink(elsewhere, folder / "inner");
    MissionStage::exportAllMissionTypesDataIntoJsons();
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt"));
    // exists() follows links, and the check above has shown that the target is still there, so
    // false means that the link itself is gone.
    EXPECT_FALSE(fs::exists(folder / "inner"));
}

} // namespace
