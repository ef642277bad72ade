// The survival stage on the waves of kvr_dbase_survival.sql, drawn from a seeded battle
// stream: the placing order and the team points, placement when points or ship lists
// run out, the end of a wave, what a won or lost wave reports and the export. The
// account has a captain in slot 0 (nation 1) whose active ship (account id 11) is the
// destroyer 1001 with its 5 % XP bonus, and a logged-in session, so that the stage's
// profile commands wait for their replies.
#include "missions/MissionSurvival.h"

#include "../battle/BattleFixture.h"
#include "LogCapture.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Random.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests lean on these numbers: three points for team 0, all at x 500, four for team 1, all at
// x 3500, and two waypoints at x 2000, the middle of a map 40 tiles of 100 wide. Within a group
// only y differs, so x tells the side and y tells the point. Adding a point changes the counts of
// points left and of ships not placed that the tests expect.
constexpr const char* kSeaMap = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="team0">
  <object name="a0" x="500" y="300"/>
  <object name="a1" x="500" y="500"/>
  <object name="a2" x="500" y="700"/>
 </objectgroup>
 <objectgroup name="team1">
  <object name="b0" x="3500" y="200"/>
  <object name="b1" x="3500" y="400"/>
  <object name="b2" x="3500" y="600"/>
  <object name="b3" x="3500" y="800"/>
 </objectgroup>
 <objectgroup name="waypoints">
  <object name="w0" x="2000" y="300"/>
  <object name="w1" x="2000" y="700"/>
 </objectgroup>
</map>
)";

// One point for team 1 and neither a team0 nor a waypoints group, so that neither the friends nor
// the player find a start point of their own.
constexpr const char* kBareMap = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="team1">
  <object name="b0" x="3500" y="200"/>
 </objectgroup>
</map>
)";

// A test calls startWave() and then reads the outcome through the small accessors below, which
// look up the current scene on each call. Since playerID(), results() and the ship lists go
// through stage() or the scene without a check, a test first asserts that the wave has started.
// The ship pointers belong to the scene's ship cache and must not be used after the next
// startWave().
class MissionSurvivalTest : public BattleFixture {
protected:
    static constexpr int kAccountShipID = 11;
    static constexpr int kPlayerSerial = 1001;

    void SetUp() override {
        resources.write("survival_sea.tmx", kSeaMap);
        resources.write("survival_bare.tmx", kBareMap);
        BattleFixture::SetUp();
        GamePlayer* player = GamePlayer::getInstance();
        // The captain has to be in the profile before the lines below: the ship is created for
        // slot 0 and getCaptain(0) is dereferenced to set the active ship.
        player->getProfile()["Caps"] = VariantMap{{"0", GamePlayer::createCaptainImp(0)}};
        player->setActiveCaptain(0);
        player->createShip(0, kAccountShipID, kPlayerSerial, "", 0);
        (*player->getCaptain(0))["ActiveShipID"] = Variant(kAccountShipID);
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        // The scene goes first, while what the base fixture set up still exists. The two flags are
        // static or sit on a singleton, so without the resets they would carry over into the next
        // test of the same process.
        releaseScene();
        GameServer::getInstance()->_loggedIn = false;
        MissionStage::_exporting = false;
        BattleFixture::TearDown();
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_ballistics.sql", "kvr_dbase_turrets.sql", "kvr_dbase_behaviours.sql",
                "kvr_dbase_survival.sql"};
    }

    // The wave as the survival screen starts it: the offline controller, then the scene.
    BattleScene* startWave(int mode, int wave, uint32_t seed = 7u) {
        // Releasing the previous scene here lets one test start several waves in a row.
        releaseScene();
        // The stream is seeded before the scene is created, because the placement draws from it
        // during the creation. Seeding later would leave the positions to whatever had been drawn
        // before.
        engine::Random::simulation().seed(seed);
        GameLogic::getInstance()->createGameController(0);
        scene = BattleScene::create("MissionSurvival", VariantMap{{"mode", Variant(mode)}, {"wave", Variant(wave)}},
                                    false, true);
        if (scene) {
            // Retained before the pool is cleared below, so that the clearing cannot take away the
            // last reference. The matching release is left to releaseScene().
            scene->retain();
        }
        engine::AutoreleasePool::getInstance()->clear();
        return scene;
    }

    // Gives null without a scene, and also when the scene has no mission stage or one of another
    // type.
    MissionSurvival* stage() const { return scene ? dynamic_cast<MissionSurvival*>(scene->missionStage) : nullptr; }
    int playerID() const { return stage()->getPlayerShipID(); }
    Ship* player() const { return scene->shipCache->getShipByID(playerID()); }
    const VariantMap& results() const { return stage()->getResults(); }
    int result(const char* key) const { return Helper::getMapInt(results(), key); }

    // The computer ships in the registry's order, as (serial, team).
    std::vector<std::pair<int, int>> computerShips() const {
        // The player's ship is left out by its local id and not by its serial, since computer
        // ships can have the same serial: wave 0 has two enemies of 1001, which is the player's
        // serial too.
        std::vector<std::pair<int, int>> ships;
        for (const Ship* ship : scene->shipCache->getShips()) {
            if (ship->getLocalID() != playerID()) {
                ships.emplace_back(ship->getTRVQ(), ship->getTeam());
            }
        }
        return ships;
    }

    // For team 0 this gives the friends only. A test that looks at the whole side adds player()
    // itself.
    std::vector<Ship*> shipsOfTeam(int team) const {
        std::vector<Ship*> ships;
        for (Ship* ship : scene->shipCache->getShips()) {
            if (ship->getTeam() == team && ship->getLocalID() != playerID()) {
                ships.push_back(ship);
            }
        }
        return ships;
    }

    // The world x of a map x.
    float mapX(float x) const { return scene->levelMap->mapToWorld(engine::Vec2(x, 0.0f)).x; }

    // True while at least one waiting response is registered for the command, which here serves as
    // proof that the stage has sent it.
    static bool waitsFor(const std::string& command) {
        return !GameServer::getInstance()->getResponses(command).empty();
    }

    // Ships on exactly the same point fall together in the set, so a size below the number of
    // ships shows a shared point: three ships on two points give 2. The order of the ships is
    // lost, which lets two placements be compared as a whole.
    static std::set<std::pair<float, float>> positionsOf(const std::vector<Ship*>& ships) {
        std::set<std::pair<float, float>> positions;
        for (const Ship* ship : ships) {
            positions.emplace(ship->getPosition().x, ship->getPosition().y);
        }
        return positions;
    }
};

TEST_F(MissionSurvivalTest, TheWavePlacesEnemiesThenFriendsInColumnOrderOnTheirTeamsPoints) {
    ASSERT_NE(startWave(0, 0), nullptr);
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(stage()->getMapName(), "survival_sea");
    // The order matters here, as a vector is compared: the three ships of team 1 come before the
    // friend of team 0.
    const std::vector<std::pair<int, int>> expected = {{1001, 1}, {1001, 1}, {1002, 1}, {1003, 0}};
    EXPECT_EQ(computerShips(), expected);
    // Every ship on a point of its own team's side, no two on one point.
    const auto enemies = positionsOf(shipsOfTeam(1));
    EXPECT_EQ(enemies.size(), 3u);
    for (const auto& at : enemies) {
        EXPECT_FLOAT_EQ(at.first, mapX(3500.0f));
    }
    std::vector<Ship*> side = shipsOfTeam(0);
    // The player takes a point of team 0 like the friend does, so the two must give two different
    // positions.
    side.push_back(player());
    const auto friends = positionsOf(side);
    EXPECT_EQ(friends.size(), 2u);
    for (const auto& at : friends) {
        EXPECT_FLOAT_EQ(at.first, mapX(500.0f));
    }
    // A point is used up by the ship placed on it: team 0 has 3 - 2 = 1 left and team 1 has 4 - 3
    // = 1. Waypoints are not used up, so both remain.
    EXPECT_EQ(stage()->getTeamPoints(0).size(), 1u);
    EXPECT_EQ(stage()->getTeamPoints(1).size(), 1u);
    EXPECT_EQ(stage()->getWaypoints().size(), 2u);
    EXPECT_EQ(player()->getTRVQ(), kPlayerSerial);
    EXPECT_FLOAT_EQ(player()->getSpeed(), MissionSurvival::kStartSpeed);
    // 100 XP with 5 % on top gives 105, already worked out before the wave has ended.
    EXPECT_EQ(stage()->getRewardXP(), 105) << "the destroyer's 5 % XP bonus";
    EXPECT_EQ(stage()->getResultType(), GameLogic::Survival);
}

TEST_F(MissionSurvivalTest, TheSameSeedPlacesTheSameWave) {
    ASSERT_NE(startWave(0, 0, 3u), nullptr);
    // Both results are copies, as the second startWave() releases the ships they were read from.
    const auto first = positionsOf(shipsOfTeam(1));
    const engine::Vec2 playerAt = player()->getPosition();
    ASSERT_NE(startWave(0, 0, 3u), nullptr);
    EXPECT_EQ(positionsOf(shipsOfTeam(1)), first);
    // Only y is compared, because the points of team 0 share one x and differ in y alone.
    EXPECT_FLOAT_EQ(player()->getPosition().y, playerAt.y);
}

TEST_F(MissionSurvivalTest, AWaveWithoutEnemyShipsIsWonAtTheFirstFrame) {
    ASSERT_NE(startWave(0, 1), nullptr);
    EXPECT_TRUE(shipsOfTeam(1).empty());
    // Loading alone does not end the wave, even with no enemy present. The update does, and a time
    // step of zero is enough, so the end depends on the ships left and not on time passed.
    EXPECT_FALSE(stage()->isFinished());
    stage()->update(0.0f);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(Helper::getMapString(results(), "reason"), "LS_SUR_WAVE_PASSED");
    EXPECT_TRUE(Helper::getMapBool(results(), "victory"));
}

TEST_F(MissionSurvivalTest, AWaveWonWithoutThePlayersKillsReportsNoneSunk) {
    LogCapture log;
    ASSERT_NE(startWave(0, 0), nullptr);
    // The loop runs over a copied list, so deleting ships from the cache does not disturb it. Each
    // kill is reported before the deletion because the report still reads the enemy's id.
    for (Ship* enemy : shipsOfTeam(1)) {
        // Sunk by the friendly cruiser, not by the player.
        stage()->shipKilled(enemy->getLocalID(), shipsOfTeam(0).front()->getLocalID(), 0, false);
        scene->shipCache->deleteShipByID(enemy->getLocalID());
    }
    // Neither the kill reports nor the deletions are expected to end the wave by themselves; the
    // test lets an update find team 1 empty.
    stage()->update(0.1f);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_TRUE(stage()->getKillRecords().empty());
    // The count covers the player's own kills, so a wave can be won with three enemies gone and 0
    // sunk.
    EXPECT_EQ(result("sunkenEnemyShips"), 0);
    EXPECT_TRUE(log.contains("survivalMissionCompleted -> mode:0 waveNumber:0"));
    EXPECT_TRUE(waitsFor("survivalMissionCompleted"));
    // The counterpart of the defeat test: a won wave sends the completion and no loss of ship
    // condition, a lost one the reverse.
    EXPECT_FALSE(waitsFor("reduceShipConditionPercent"));
    EXPECT_EQ(result("rewardXP"), 105);
    EXPECT_EQ(result("rewardSteel"), 50);
    EXPECT_EQ(result("rewardGold"), 4);
    EXPECT_EQ(result("rewardSailorsXP"), MissionSurvival::kSailorsXP);
    const VariantMap extra = Helper::getMapMap(results(), "extra");
    EXPECT_EQ(Helper::getMapInt(extra, "mode"), 0);
    EXPECT_EQ(Helper::getMapInt(extra, "wave"), 0);
}

TEST_F(MissionSurvivalTest, ThePlayersKillsAreRecordedWithClassShellAndAircraft) {
    ASSERT_NE(startWave(0, 0), nullptr);
    // Wave 0 has enemies of more than one class, so the cruiser is picked by class rather than by
    // its place in the list.
    Ship* cruiser = nullptr;
    for (Ship* enemy : shipsOfTeam(1)) {
        if (enemy->getShipClass() == SHIP_CLASS_CL) {
            cruiser = enemy;
        }
    }
    ASSERT_NE(cruiser, nullptr);
    // The player's 40.5 from the shell and 10 from the aircraft make 50.5, reported below as the
    // whole number 50. The friend's 1000 on the same target must not show up in it, which proves
    // that the shooter's id is checked.
    stage()->shipHit(cruiser->getLocalID(), playerID(), 2, 40.5f);
    stage()->shipHit(cruiser->getLocalID(), shipsOfTeam(0).front()->getLocalID(), 2, 1000.0f);
    stage()->aircraftDamaged(0, 10.0f, playerID());
    stage()->aircraftKilled(0, playerID());
    // The shell type is 3 here but 2 in the hits before, so the 3 in the record can only come from
    // the kill report.
    stage()->shipKilled(cruiser->getLocalID(), playerID(), 3, true);
    ASSERT_EQ(stage()->getKillRecords().size(), 1u);
    EXPECT_EQ(stage()->getKillRecords()[0].shipClass, SHIP_CLASS_CL);
    EXPECT_EQ(stage()->getKillRecords()[0].shellType, 3);
    EXPECT_TRUE(stage()->getKillRecords()[0].byAircraft);
    EXPECT_EQ(stage()->getSunkByPlayer(), 1);
    EXPECT_EQ(stage()->getAircraftDownedByPlayer(), 1);
    // The totals are read from the results after the finish, whereas the kill records and counters
    // above can be read during the battle.
    stage()->gameFinish(true, "won");
    EXPECT_EQ(result("totalDamage"), 50);
    EXPECT_EQ(result("sunkenEnemyShips"), 1);
}

TEST_F(MissionSurvivalTest, ADefeatShowsZeroRewardsThoughTheyWereScaled) {
    // The modifiers are bit numbers, hence the shifts. They are set before the wave starts, so
    // they are in place whenever the stage comes to scale its rewards.
    GamePlayer::getInstance()->setModifierBits((1 << GamePlayer::StarterBoost) | (1 << GamePlayer::CrewBoost));
    ASSERT_NE(startWave(0, 0), nullptr);
    // The loss of the player's ship ends the battle within this call; no update is needed, unlike
    // for a won wave.
    stage()->shipKilled(playerID(), shipsOfTeam(1).front()->getLocalID(), 0, false);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(Helper::getMapString(results(), "reason"), "LS_PLAYER_SUNK");
    EXPECT_FALSE(Helper::getMapBool(results(), "victory"));
    for (const char* key : {"rewardXP", "rewardSteel", "rewardGold", "rewardSailorsXP"}) {
        EXPECT_EQ(result(key), 0) << key;
    }
    // The getters keep the scaled amounts, 2 * 50 = 100 steel, while the results above carry 0.
    // Code that wants what the player is shown has to read the results.
    EXPECT_EQ(stage()->getRewardSteel(), 100) << "scaled, not shown";
    EXPECT_EQ(stage()->getRewardSailorsXP(), 2 * MissionSurvival::kSailorsXP);
    EXPECT_TRUE(waitsFor("reduceShipConditionPercent"));
    EXPECT_FALSE(waitsFor("survivalMissionCompleted"));
}

TEST_F(MissionSurvivalTest, AWonWaveScalesTheRewardsByTheBoosts) {
    GamePlayer::getInstance()->setModifierBits((1 << GamePlayer::StarterBoost) | (1 << GamePlayer::CrewBoost));
    // Wave 1 has no enemies, so a single update wins it and the rewards can be read without a
    // fight.
    ASSERT_NE(startWave(0, 1), nullptr);
    stage()->update(0.0f);
    ASSERT_TRUE(stage()->isFinished());
    // Against the unboosted win, steel goes from 50 to 100, gold from 4 to 8 and the sailors' XP
    // from 15 to 30. The ship's XP stays at 105, so these two boosts do not touch it.
    EXPECT_EQ(result("rewardSteel"), 100);
    EXPECT_EQ(result("rewardGold"), 8);
    EXPECT_EQ(result("rewardSailorsXP"), 30);
    EXPECT_EQ(result("rewardXP"), 105);
}

TEST_F(MissionSurvivalTest, FriendsBeyondTheTeamPointsStopAndLeaveTheLastPointToThePlayer) {
    LogCapture log;
    ASSERT_NE(startWave(0, 2), nullptr);
    // The placing of friends stops while one point is still free, so two are placed and three
    // reported as left over, although the map has three points.
    EXPECT_EQ(shipsOfTeam(0).size(), 2u) << "three points: two friends and the player";
    EXPECT_TRUE(
        log.contains("MissionSurvival::createShipsByClass() -> no start point left for team 0, 3 of class 2 not placed "
                     "[survival_sea]"));
    std::vector<Ship*> side = shipsOfTeam(0);
    side.push_back(player());
    EXPECT_EQ(positionsOf(side).size(), 3u) << "each on a point of its own";
    // Empty because the player has taken the point held back by then.
    EXPECT_TRUE(stage()->getTeamPoints(0).empty());
}

TEST_F(MissionSurvivalTest, EnemiesBeyondTheTeamPointsStopLogged) {
    LogCapture log;
    ASSERT_NE(startWave(0, 3), nullptr);
    // Team 1 keeps nothing back: four ships fill all four points, and the log reports the other
    // two of the six.
    EXPECT_EQ(shipsOfTeam(1).size(), 4u);
    EXPECT_EQ(positionsOf(shipsOfTeam(1)).size(), 4u);
    EXPECT_TRUE(
        log.contains("MissionSurvival::createShipsByClass() -> no start point left for team 1, 2 of class 0 not placed "
                     "[survival_sea]"));
    EXPECT_EQ(stage()->getTeamPoints(0).size(), 2u) << "the player took one";
}

TEST_F(MissionSurvivalTest, AClassWithoutShipsIsSkippedLogged) {
    LogCapture log;
    ASSERT_NE(startWave(0, 4), nullptr);
    // Each gap in the ship data costs only the ships of its own class. The one enemy that can be
    // built is still placed, and the player's ship comes as usual.
    const std::vector<std::pair<int, int>> expected = {{1001, 1}};
    EXPECT_EQ(computerShips(), expected);
    EXPECT_TRUE(log.contains("MissionSurvival::createShipsByClass() -> data error, no ship of class 6 for nation 6, "
                             "1 skipped [mode:0 wave:4]"));
    EXPECT_TRUE(log.contains("MissionSurvival::createShipsByClass() -> data error, no ship of class 4 for nation 1, "
                             "2 skipped [mode:0 wave:4]"));
    EXPECT_NE(player(), nullptr);
}

TEST_F(MissionSurvivalTest, WithoutTeamZeroPointsThePlayerStartsAtTheDefaultPoint) {
    LogCapture log;
    ASSERT_NE(startWave(1, 0), nullptr);
    // The friend is dropped rather than put on the default point; that fallback is for the
    // player's ship alone.
    EXPECT_TRUE(shipsOfTeam(0).empty());
    EXPECT_TRUE(
        log.contains("MissionSurvival::createShipsByClass() -> no start point left for team 0, 1 of class 2 not placed "
                     "[survival_bare]"));
    EXPECT_TRUE(log.contains("MissionSurvival::loadLevel() -> no team 0 start point, the player's ship at the "
                             "default point [survival_bare]"));
    ASSERT_NE(player(), nullptr);
    // Compared with a newly made SpawnPoint instead of fixed numbers, so the test follows a change
    // of the default.
    EXPECT_FLOAT_EQ(player()->getPosition().x, SpawnPoint().getPosition().x);
    EXPECT_FLOAT_EQ(player()->getPosition().y, SpawnPoint().getPosition().y);
    EXPECT_EQ(shipsOfTeam(1).size(), 1u);
}

TEST_F(MissionSurvivalTest, AWaveWithoutARowGivesNoStage) {
    LogCapture log;
    LogCapture::expect("BattleScene::init() -> mission not found [MissionSurvival]");
    // The scene itself is still created; only its mission stage is missing. The helpers that go
    // through stage() cannot be used in this test.
    ASSERT_NE(startWave(3, 9), nullptr);
    EXPECT_EQ(scene->missionStage, nullptr);
    EXPECT_TRUE(log.contains("MissionSurvival::loadLevel() -> no wave data [mode:3 wave:9]"));
}

TEST_F(MissionSurvivalTest, TheExportListsEveryWaveWithItsUntouchedPoints) {
    LogCapture::expect(std::regex("MissionSurvival::.*"));
    const VariantMap data = MissionSurvival::exportAllMissionsData();
    // The export must leave the flag cleared, as it is static and would otherwise still be set for
    // a battle started afterwards.
    EXPECT_FALSE(MissionStage::_exporting);
    const VariantVector modes = Helper::getMapVector(data, "modes");
    ASSERT_EQ(modes.size(), 4u);
    // Modes without any wave are listed too, with an empty list, so the index in the export is the
    // mode number: five waves for mode 0, one for mode 1, none for 2 and 3.
    const std::vector<size_t> waveCounts = {5, 1, 0, 0};
    for (size_t m = 0; m < modes.size(); ++m) {
        const VariantMap mode = modes[m].asValueMap();
        EXPECT_EQ(Helper::getMapInt(mode, "mode"), static_cast<int>(m));
        EXPECT_EQ(Helper::getMapVector(mode, "waves").size(), waveCounts[m]) << m;
    }
    // Wave 3 is chosen because a battle on it uses up all points of team 1. The export must still
    // list four, since it places no ships on them.
    const VariantMap wave = Helper::getMapVector(modes[0].asValueMap(), "waves")[3].asValueMap();
    EXPECT_EQ(Helper::getMapVector(wave, "team0").size(), 3u);
    EXPECT_EQ(Helper::getMapVector(wave, "team1").size(), 4u) << "six destroyers, no point used up";
    EXPECT_EQ(Helper::getMapVector(wave, "waypoints").size(), 2u);
}

TEST_F(MissionSurvivalTest, ABotNearItsEnemyOrSeeingNoneSailsToAWaypoint) {
    LogCapture::expect(std::regex("MissionSurvival::createShipsByClass\\(\\) -> data error, .*"));
    // This wave gives a single enemy and no friends, so the player's ship is the only one the bot
    // can have as its enemy.
    ASSERT_NE(startWave(0, 4), nullptr);
    Ship* enemy = shipsOfTeam(1).front();
    // With the player at x -1500, the first case is 500 away and the second 3400. The two reach
    // the waypoint for different reasons, nearness and lack of sight.
    const engine::Vec2 cases[] = {
        engine::Vec2(-1000.0f, 0.0f),
        // Out of sight there is no closest enemy.
        engine::Vec2(1900.0f, 0.0f),
    };
    for (const engine::Vec2& at : cases) {
        player()->setWorldPosition(engine::Vec2(-1500.0f, 0.0f));
        enemy->setWorldPosition(at);
        // Without the reset the second case would keep the target of the first and pass without a
        // decision. Power is set to 0 for the same reason, so that the 100 below must come from
        // this update.
        enemy->resetTargetMove();
        enemy->setPower(0);
        stage()->updateBots(0.1f);
        ASSERT_TRUE(enemy->hasTargetMove()) << at.x;
        EXPECT_EQ(enemy->getPower(), 100) << at.x;
        // Both waypoints have this x, so the check holds whichever of them is drawn.
        EXPECT_FLOAT_EQ(enemy->getTargetMovePoint().x, mapX(2000.0f)) << "a waypoint, from " << at.x;
    }
    // A ship with somewhere to go keeps its course.
    enemy->setTargetMove(engine::Vec2(5.0f, 6.0f));
    stage()->moveShipToRandomPoint(enemy);
    EXPECT_FLOAT_EQ(enemy->getTargetMovePoint().x, 5.0f);
}

} // namespace
