// The common referee of the historical missions, through a stage of its own on the battle
// fixture's "strait" with a light cruiser for the player and an enemy destroyer: what it
// counts of the player's hits and kills, the result map it builds and the history
// progress a won stage advances. The active history mission is the first of the shipped
// history, with two stages and none won.
#include "missions/MissionHistoryStage.h"

#include "../battle/BattleFixture.h"
#include "HistoryFile.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One name ties the test together: the stage is registered under it, the history file lists it,
// and makeScene asks for it.
constexpr const char* kStageName = "HistoryStageUnderTest";
constexpr int kPlayerSerial = 1002;

// The smallest concrete stage that can run: it only sets up a map and the player's ship, so any
// counting or result comes from MissionHistoryStage itself.
class HistoryStageUnderTest : public MissionHistoryStage {
public:
    explicit HistoryStageUnderTest(BattleScene* scene) : MissionHistoryStage(scene) {
        // The map name and the serial are set first because createMap and createPlayerShip are not
        // passed them. The map in turn comes before the ship, whose position is read from the
        // level map's spawn points of team 0; front() needs at least one such point.
        _mapName = "strait";
        _playerShipSerial = kPlayerSerial;
        createMap(false);
        createPlayerShip(_scene->levelMap->getTeamSpawnPoints(0).front(), 0.0f);
    }
};

class MissionHistoryStageTest : public BattleFixture {
protected:
    void SetUp() override {
        // Written ahead of the base SetUp so that the file is in place for anything loaded there.
        // Listing the stage twice leaves one more to play after the first is won.
        resources.write(GameLogic::kHistoryFileName, historyFile({kStageName, kStageName}));
        BattleFixture::SetUp();
        // The factory has to be registered before makeScene below looks the stage up by name. It
        // ignores the map of parameters, since the stage carries its own settings.
        MissionStage::registerStage(kStageName, [](BattleScene* battle, const VariantMap&) -> MissionStage* {
            return new HistoryStageUnderTest(battle);
        });
        GameLogic::getInstance()->createGameController(0);
        ASSERT_NE(makeScene(kStageName), nullptr);
        ASSERT_NE(scene->missionStage, nullptr);
        enemy = scene->createShip(1001, 1, "enemy", scene->levelMap->getTeamSpawnPoints(1).front());
        ASSERT_NE(enemy, nullptr);
    }

    void TearDown() override {
        // The scene goes first, while the registered stages and the base fixture's surroundings
        // still exist.
        releaseScene();
        MissionStage::clearRegisteredStages();
        BattleFixture::TearDown();
    }

    MissionStage* stage() const { return scene->missionStage; }
    int playerID() const { return stage()->getPlayerShipID(); }
    const VariantMap& results() const { return stage()->getResults(); }

    // Returns -1 when no mission is active, so that a missing mission cannot pass for one still at
    // stage 0.
    static int historyStage() {
        const VariantMap* mission = GameLogic::getInstance()->getActiveHistoryMission();
        return mission ? Helper::getMapInt(*mission, "Stage") : -1;
    }

    Ship* enemy = nullptr;
};

TEST_F(MissionHistoryStageTest, OnlyThePlayersHitsAndKillsCountAndNoneEndsTheBattle) {
    const int enemyID = enemy->getLocalID();
    // Hits come in pairs, one by the player and one by the enemy, with different amounts: 120.5
    // against 300 and 30 against 50. Crediting the wrong side or adding both would show in the
    // totals. The ship that was hit is the first argument and the one that fired the second.
    stage()->shipHit(enemyID, playerID(), 0, 120.5f);
    stage()->shipHit(playerID(), enemyID, 0, 300.0f);
    stage()->aircraftDamaged(7, 30.0f, playerID());
    stage()->aircraftDamaged(7, 50.0f, enemyID);
    stage()->aircraftKilled(7, playerID());
    stage()->aircraftKilled(8, enemyID);
    stage()->shipKilled(enemyID, playerID(), 0, false);
    // The player's own ship is reported sunk too, yet the stage stays open and the player's kills
    // stay at 1.
    stage()->shipKilled(playerID(), enemyID, 0, false);
    stage()->shipUsedArmament(playerID(), 1);
    EXPECT_FLOAT_EQ(stage()->getDamageToShips(), 120.5f);
    EXPECT_FLOAT_EQ(stage()->getDamageToAircraft(), 30.0f);
    EXPECT_EQ(stage()->getAircraftDownedByPlayer(), 1);
    EXPECT_EQ(stage()->getSunkByPlayer(), 1);
    EXPECT_FALSE(stage()->isFinished()) << "the kinds decide the ending";
}

TEST_F(MissionHistoryStageTest, AWonStageAdvancesTheHistoryAndReportsThePlayersFigures) {
    // The fractions are chosen to show how the total is rounded: 120.7 + 30.6 = 151.3, reported as
    // 151. Cutting each figure first would give 150, and rounding each would give 152.
    stage()->shipHit(enemy->getLocalID(), playerID(), 0, 120.7f);
    stage()->aircraftDamaged(7, 30.6f, playerID());
    stage()->shipKilled(enemy->getLocalID(), playerID(), 0, false);
    // Play time is cut to whole seconds, so 75.9 becomes 75 and not 76.
    scene->clockTime = 75.9f;
    // Read just before the finish, so that only saves made by gameFinish could change it.
    const int saves = GamePlayer::getInstance()->getSaveProfileCount();
    stage()->gameFinish(true, "won");
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(historyStage(), 1);
    EXPECT_EQ(stage()->getResultType(), GameLogic::Historical);
    // The whole set of keys is compared, so an added key, such as a reward, fails the test as
    // surely as a missing one.
    std::set<std::string> keys;
    for (const auto& entry : results()) {
        keys.insert(entry.first);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"playerShipType", "victory", "reason", "playTime", "mapName", "totalDamage",
                                           "sunkenEnemyShips"}))
        << "no rewards";
    EXPECT_EQ(Helper::getMapInt(results(), "playerShipType"), kPlayerSerial);
    EXPECT_TRUE(Helper::getMapBool(results(), "victory"));
    EXPECT_EQ(Helper::getMapString(results(), "reason"), "won");
    EXPECT_EQ(Helper::getMapInt(results(), "playTime"), 75);
    EXPECT_EQ(Helper::getMapString(results(), "mapName"), "strait");
    EXPECT_EQ(Helper::getMapInt(results(), "totalDamage"), 151);
    EXPECT_EQ(Helper::getMapInt(results(), "sunkenEnemyShips"), 1);
    EXPECT_EQ(GamePlayer::getInstance()->getSaveProfileCount(), saves) << "nothing of the account changes";
}

TEST_F(MissionHistoryStageTest, ALostOrCancelledStageLeavesTheHistory) {
    stage()->gameFinish(false, "lost");
    EXPECT_FALSE(Helper::getMapBool(results(), "victory"));
    EXPECT_EQ(historyStage(), 0);

    // A second scene replaces the first without a new SetUp, so results() now reads the new stage
    // while the history is still the same one.
    ASSERT_NE(makeScene(kStageName), nullptr);
    stage()->setBattleCancel();
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_FALSE(Helper::getMapBool(results(), "victory"));
    EXPECT_EQ(historyStage(), 0);
}

} // namespace
