// The campaign stage on the missions of chapter 5 (CampaignFixture): the reward table,
// the timer, victory and stars with and without critical ships, the escape rules, the
// tutorial steps a win moves on, the rows of serial 0 and the developer's check. The
// stage's own update runs by hand where only its rules matter; the battle's ticks run
// where a ship must really sink.
#include "missions/MissionCampaignStage.h"

#include "CampaignFixture.h"
#include "LogCapture.h"
#include "battle/world/ComponentFireControl.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "missions/ShipTrigger.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// The fixture's missions play different parts: 1 has critical ships on both sides, an escape zone
// and no time limit; 2 has one enemy, a time limit and no critical ships; 3 has a row that no ship
// fits; 4 names no map. Changing one in CampaignFixture shifts the expectations of several tests
// here.
class MissionCampaignStageTest : public CampaignFixture {};

// The first star pays XP and sailor XP, the second steel, the third gold, and a star already held
// pays nothing again. From one star to three, v 1 and w 3, the pay is 40 steel and 6 gold with no
// XP.
TEST_F(MissionCampaignStageTest, TheRewardTablePaysOnlyForStarsNewlyReached) {
    const VariantMap data{{"XP", 100}, {"Steel", 40}, {"Gold", 6}};
    const struct {
        // v is the stars held before the battle and w those just won. A worse replay, v 3 and w 0,
        // must come out as zeros and not as negative pay.
        int v, w, scale, xpBonus, crewScale;
        int xp, steel, gold, sailors;
    } cases[] = {
        {0, 0, 1, 0, 1, 0, 0, 0, 0},
        {0, 1, 1, 0, 1, 100, 0, 0, 15},
        {0, 2, 1, 0, 1, 100, 40, 0, 15},
        {0, 3, 1, 0, 1, 100, 40, 6, 15},
        {1, 0, 1, 0, 1, 0, 0, 0, 0},
        {1, 1, 1, 0, 1, 0, 0, 0, 0},
        {1, 2, 1, 0, 1, 0, 40, 0, 0},
        {1, 3, 1, 0, 1, 0, 40, 6, 0},
        {2, 2, 1, 0, 1, 0, 0, 0, 0},
        {2, 3, 1, 0, 1, 0, 0, 6, 0},
        {3, 3, 1, 0, 1, 0, 0, 0, 0},
        {3, 0, 1, 0, 1, 0, 0, 0, 0},
        // Starter scale 2 doubles steel and gold; the XP bonus is a percent of the XP.
        {0, 2, 2, 0, 1, 100, 80, 0, 15},
        {0, 3, 2, 25, 1, 125, 80, 12, 15},
        {1, 3, 2, 25, 1, 0, 80, 12, 0},
        // The crew scale only when the first win pays sailor XP at all.
        {0, 1, 1, 0, 2, 100, 0, 0, 30},
        {1, 3, 1, 0, 2, 0, 40, 6, 0},
    };
    for (const auto& c : cases) {
        const auto rewards = MissionCampaignStage::computeRewards(data, c.v, c.w, c.scale, c.xpBonus, c.crewScale);
        const std::string label = "v " + std::to_string(c.v) + " W " + std::to_string(c.w) + " scale " +
                                  std::to_string(c.scale) + " bonus " + std::to_string(c.xpBonus);
        EXPECT_EQ(rewards.xp, c.xp) << label;
        EXPECT_EQ(rewards.steel, c.steel) << label;
        EXPECT_EQ(rewards.gold, c.gold) << label;
        // The data map has no entry for sailor XP: the base of 15 comes from computeRewards
        // itself, and only crewScale changes it in these rows.
        EXPECT_EQ(rewards.sailorsXP, c.sailors) << label;
    }
}

TEST_F(MissionCampaignStageTest, TheMissionBuildsItsRowsWithCriticalLevelsTargetsAndHealth) {
    ASSERT_NE(startMission(1), nullptr);
    ASSERT_EQ(stage()->getShipStates().size(), 4u);
    Ship* primary = shipOf(kPrimarySerial);
    Ship* secondary = shipOf(1001);
    Ship* ally = shipOf(1002);
    ASSERT_TRUE(primary && secondary && ally);
    EXPECT_EQ(primary->getCriticalLevel(), 1);
    EXPECT_EQ(secondary->getCriticalLevel(), 2);
    EXPECT_EQ(ally->getCriticalLevel(), 1);
    EXPECT_EQ(ally->getTeam(), 0);
    // The row gives the ally's starting health as a share of its full health, here 80 percent.
    EXPECT_FLOAT_EQ(ally->getHealth(), ally->getTotalHealth() * 0.8f);
    EXPECT_EQ(stage()->getCriticalCount(1, MissionCampaignStage::TOTAL_PRIMARY), 1);
    EXPECT_EQ(stage()->getCriticalCount(1, MissionCampaignStage::TOTAL_SECONDARY), 1);
    EXPECT_EQ(stage()->getCriticalCount(0, MissionCampaignStage::TOTAL_PRIMARY), 1);
    // The enemy has three ships but only two count: one primary and one secondary. The last row's
    // ship is not critical.
    EXPECT_EQ(stage()->getAllCriticalShips(1), 2);

    const auto& states = stage()->getShipStates();
    // Target indexes count the player as 0, so index 1 means the ship of row 0 and not that of row
    // 1.
    EXPECT_EQ(states[0].target, player()) << "target ship index 0 is the player";
    EXPECT_EQ(states[1].target, primary) << "the secondary escorts ship index 1";
    EXPECT_FALSE(states[1].subWeapon);
    // A row without sub weapons shows on the ship as held secondary torpedoes.
    EXPECT_TRUE(secondary->getFireControl()->isHoldSecondaryTorpedoes());
    EXPECT_TRUE(states[0].subWeapon);
    // This row heads for a named point instead of a ship, so its target stays null.
    EXPECT_TRUE(states[3].hasTargetPoint);
    EXPECT_EQ(states[3].targetPoint.getName(), "g0");
    EXPECT_EQ(states[3].target, nullptr);
    // This row names no serial and gets its ship by class and nation. It ends up with the same
    // serial as the secondary, so it is read by its place in the list and not through shipOf.
    EXPECT_EQ(states[3].ship->getTRVQ(), 1001) << "the one destroyer of the enemy's nation";
    EXPECT_FLOAT_EQ(states[1].startTime, 2.0f);
    EXPECT_EQ(MissionCampaignStage::_lastChapter, kChapter);
    EXPECT_NE(stage()->getEscapeTrigger(), nullptr);

    // The rows start at their delays of battle time.
    scene->update(0.0f);
    // At 1.5 s the last row is already under way while row 1, due at 2.0 s, still waits; one more
    // second brings the clock to 2.5 s and starts it. The reference taken above sees both changes
    // because it points at the stage's own list.
    scene->update(1.5f);
    EXPECT_TRUE(states[3].started);
    EXPECT_EQ(states[3].ship->getPower(), 100);
    EXPECT_FALSE(states[1].started);
    scene->update(1.0f);
    EXPECT_TRUE(states[1].started);
}

TEST_F(MissionCampaignStageTest, AnEscortClosesInFromAfarAndKeepsStationNear) {
    ASSERT_NE(startMission(1), nullptr);
    Ship* primary = shipOf(kPrimarySerial);
    Ship* escort = shipOf(1001);
    // With the primary at the origin, the escort's coordinates are also its offset from the
    // target. The desired angle of 10 differs from the actual 0 so that the last case can tell
    // which of the two is copied.
    primary->setWorldPosition(engine::Vec2(0.0f, 0.0f));
    primary->setAngle(0.0f);
    primary->setDesiredAngle(10.0f);

    escort->resetTargetMove();
    escort->setWorldPosition(engine::Vec2(1000.0f, 0.0f));
    stage()->update(0.01f);
    ASSERT_TRUE(escort->hasTargetMove());
    // Half of the 1000 between them is 500, which also leaves more than the 200 to spare.
    EXPECT_NEAR(escort->getTargetMovePoint().x, 500.0f, 0.5f) << "half way, at least 200 short";
    EXPECT_NEAR(escort->getTargetMovePoint().y, 0.0f, 0.5f);
    // Past its start the primary's power is its own.
    primary->setPower(70);

    const struct {
        engine::Vec2 at;
        float angle;
        int power;
        float desired;
    } cases[] = {
        // Ahead of the target (more than 50 along its heading): slow.
        {primary->getDirection() * 100.0f, 0.0f, 20, 0.0f},
        // Abeam or astern: the target's power; a heading off by more than 30 degrees
        // takes the target's desired heading.
        {engine::Vec2(100.0f, 0.0f) - primary->getDirection() * 20.0f, 0.0f, 70, 0.0f},
        {engine::Vec2(-100.0f, 0.0f), 90.0f, 70, 10.0f},
    };
    // Every case sets position, angle and desired angle afresh, so nothing carries over. As the
    // desired angle starts equal to the angle, an expected 0 in the first two cases means the
    // stage left the heading alone, while the third goes from 90 to 10.
    for (const auto& c : cases) {
        escort->resetTargetMove();
        escort->setWorldPosition(c.at);
        escort->setAngle(c.angle);
        escort->setDesiredAngle(c.angle);
        stage()->update(0.01f);
        // Near its target the escort is steered by power and heading alone; a leftover move point
        // would pull it off station.
        EXPECT_FALSE(escort->hasTargetMove());
        EXPECT_EQ(escort->getPower(), c.power) << c.at.x << ", " << c.at.y;
        EXPECT_FLOAT_EQ(escort->getDesiredAngle(), c.desired) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(MissionCampaignStageTest, ATimerOfZeroNeverEndsTheMissionByTime) {
    ASSERT_NE(startMission(1), nullptr);
    EXPECT_EQ(stage()->getTimer(), 0.0f);
    // One huge step stands in for a very long battle: a timer of zero means no limit, not a limit
    // already used up.
    stage()->update(100000.0f);
    EXPECT_FALSE(stage()->isFinished());
}

TEST_F(MissionCampaignStageTest, TheTimerRunsDownToADefeat) {
    ASSERT_NE(startMission(2), nullptr);
    // Nine seconds leave the limit just unspent and the next 1.5 overrun it, so the defeat must
    // come from the second call.
    stage()->update(9.0f);
    EXPECT_FALSE(stage()->isFinished());
    stage()->update(1.5f);
    EXPECT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_TIME_IS_UP");
    // A defeat leaves the ship's condition loss waiting to be reported and no completed mission; a
    // win leaves the reverse.
    EXPECT_TRUE(waitsFor("reduceShipConditionPercent"));
    EXPECT_FALSE(waitsFor("campaignMissionCompleted"));
}

TEST_F(MissionCampaignStageTest, WithoutCriticalShipsOnlyTheLastEnemyGoneWinsWithThreeStars) {
    ASSERT_NE(startMission(2), nullptr);
    Ship* enemy = shipOf(1001);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(stage()->getCriticalProgress(), 0);
    // With no critical ships there is nothing to complete, and that alone must not count as a win
    // on the first update.
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isFinished());
    sink(enemy, playerID());
    // Without critical ships the progress has no middle steps: it jumps from 0 to 3 when the last
    // enemy is gone.
    EXPECT_EQ(stage()->getCriticalProgress(), 3);
    stage()->update(0.1f);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_ENEMY_SHIPS_SUNK");
    EXPECT_TRUE(Helper::getMapBool(results(), "victory"));
    EXPECT_EQ(result("sunkenEnemyShips"), 1);
    // The bonus is a percent of the base, so zero percent leaves 100; the reward table above shows
    // 25 percent making it 125.
    EXPECT_EQ(result("rewardXP"), 100 + 100 * 0 / 100) << "the light cruiser has no XP bonus";
    EXPECT_EQ(result("rewardGold"), 6);
    EXPECT_TRUE(waitsFor("campaignMissionCompleted"));
    EXPECT_FALSE(waitsFor("reduceShipConditionPercent"));
}

TEST_F(MissionCampaignStageTest, AnEscapedPrimaryTargetLosesEvenWhenAllElseSank) {
    ASSERT_NE(startMission(1), nullptr);
    Ship* primary = shipOf(kPrimarySerial);
    sink(shipOf(1001), playerID());
    // The last row shares serial 1001 with the secondary sunk just before, so it is taken from the
    // end of the list.
    sink(stage()->getShipStates().back().ship, playerID());
    EXPECT_FALSE(stage()->isFinished());
    // Placing the ship on the zone's centre is enough, since the stage's own update looks for
    // escapes.
    primary->setWorldPosition(stage()->getEscapeTrigger()->getShape()->getPosition());
    stage()->update(0.1f);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_PLAYER_ENEMY_RETREATED");
    EXPECT_TRUE(primary->isDeathReported()) << "an escaped ship is never reported sunk";
    // Escaping removes the ship's row at once, though the ship itself can still be read here.
    EXPECT_EQ(stage()->findShipState(primary), nullptr);
}

TEST_F(MissionCampaignStageTest, AnEscortedAllyReachingTheZoneCompletesItsSide) {
    ASSERT_NE(startMission(1), nullptr);
    Ship* ally = shipOf(1002);
    // The same zone that loses the battle when the enemy's primary reaches it wins it for the
    // player's ally, even with every enemy still afloat.
    ally->setWorldPosition(stage()->getEscapeTrigger()->getShape()->getPosition());
    stage()->update(0.1f);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_PLAYER_SHIPS_ESCAPE");
    EXPECT_TRUE(Helper::getMapBool(results(), "victory"));
    EXPECT_EQ(stage()->getCriticalCount(0, MissionCampaignStage::COMPLETED_PRIMARY), 1);
}

TEST_F(MissionCampaignStageTest, SinkingThePrimariesWithAnEscortDueIsNotYetAWin) {
    ASSERT_NE(startMission(1), nullptr);
    sink(shipOf(kPrimarySerial), playerID());
    EXPECT_FALSE(stage()->isFinished()) << "the ally of the player's side is still to bring home";
    // Sinking the enemy's primary earns no stars while the player's own critical ship is still
    // out, so progress stays at 0.
    EXPECT_EQ(stage()->getCriticalProgress(), 0);
    // The id -1 credits no one on the player's side: the loss of the ally decides the battle,
    // whoever sank it.
    sink(shipOf(1002), -1);
    EXPECT_TRUE(stage()->isFinished());
    EXPECT_EQ(reason(), "LS_PLAYER_CRITICAL_SHIP_SUNK");
}

TEST_F(MissionCampaignStageTest, ASunkSecondaryOfThePlayersSideEndsNothing) {
    // Mission 3 always logs this error while it is being built, so the line has to be announced
    // before startMission.
    LogCapture::expect(
        "MissionCampaignStage::createShips() -> data error, no ship of class SS for nation 1, row skipped [0]");
    ASSERT_NE(startMission(3), nullptr);
    Ship* escort = shipOf(1001);
    ASSERT_NE(escort, nullptr);
    ASSERT_EQ(escort->getTeam(), 0);
    ASSERT_EQ(escort->getCriticalLevel(), 2);
    // Level 2 makes the difference: the level 1 ally of mission 1 ends the battle when it sinks,
    // this one does not.
    sink(escort, -1);
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isFinished());
}

TEST_F(MissionCampaignStageTest, AnEmptyShipListForSerialZeroSkipsTheRowWithADataError) {
    LogCapture log;
    LogCapture::expect(
        "MissionCampaignStage::createShips() -> data error, no ship of class SS for nation 1, row skipped [0]");
    ASSERT_NE(startMission(3), nullptr);
    // The capture is opened before the mission starts so that it sees the line, and one bad row
    // must log it exactly once.
    EXPECT_EQ(log.count("MissionCampaignStage::createShips() -> data error, no ship of class SS for nation 1, row "
                        "skipped [0]"),
              1u);
    // Only the row that cannot be filled is dropped; the two others are still built, and no
    // placeholder ship takes its place.
    ASSERT_EQ(stage()->getShipStates().size(), 2u);
    for (const auto& state : stage()->getShipStates()) {
        EXPECT_NE(state.ship->getName(), "LS_SHIP_MISSING");
    }
}

TEST_F(MissionCampaignStageTest, TheCheckReportsMissingDataAndTheEmptyShipList) {
    LogCapture log;
    LogCapture::expect("Campaign missions has ERRORS:");
    // The report is one log entry with many lines in it, so the pattern uses a class that also
    // matches line breaks.
    LogCapture::expect(std::regex(R"(\(nation:[\s\S]*)"));
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->mainLoop(0.0f);
    MissionCampaignStage::checkAllMissions();
    const std::vector<std::string> lines = log.lines();
    const int at = log.indexOf("Campaign missions has ERRORS:");
    ASSERT_GE(at, 0);
    ASSERT_LT(static_cast<size_t>(at + 1), lines.size());
    // The heading and the report are two log entries in a row, so the text is found one past the
    // heading.
    const std::string& text = lines[static_cast<size_t>(at + 1)];
    EXPECT_NE(text.find("(nation:1 chapter:5) -> globalCSB file 'Campaign_CSB/global_5.csb' not found"),
              std::string::npos);
    EXPECT_NE(text.find("(nation:1 chapter:5 mission:3 map:'campaign_sea') -> ship row 0 -> no ship of class 'SS' "
                        "for nation 1"),
              std::string::npos);
    // The file name is the map's name with .tmx added, so an empty name is reported as the bare
    // extension.
    EXPECT_NE(text.find("(nation:1 chapter:5 mission:4 map:'') -> map '.tmx' not found"), std::string::npos);
    EXPECT_NE(text.find("(nation:2 chapter:1) -> chapter data not found"), std::string::npos);
    EXPECT_EQ(text.find("mission:1 map:'campaign_sea'"), std::string::npos) << "mission 1 is sound";
}

// The last two cases are the guards: step 9 stays put when mission 1 is won, and step 8 stays put
// even on mission 2.
TEST_F(MissionCampaignStageTest, AWinMovesTheTutorialOnAtStepSevenAndAtStepNineOfMissionTwo) {
    const struct {
        int mission;
        int step;
        int after;
    } cases[] = {{2, 7, 8}, {2, 9, 10}, {1, 9, 9}, {2, 8, 8}};
    for (const auto& c : cases) {
        GamePlayer::getInstance()->getProfile()["TutorialStep"] = Variant(c.step);
        ASSERT_NE(startMission(c.mission), nullptr);
        // The stage is finished by hand, as only the win flag matters here; the reason is free
        // text.
        stage()->gameFinish(true, "won");
        EXPECT_EQ(GamePlayer::getInstance()->getTutorialStep(), c.after) << c.mission << " " << c.step;
    }
}

TEST_F(MissionCampaignStageTest, PremiumDoublesSteelAndSailorXPOnly) {
    GamePlayer::getInstance()->getProfile()["PremiumDays"] = Variant(3);
    ASSERT_NE(startMission(2), nullptr);
    // Mission 2's only enemy gives three stars at once, so all four rewards are paid and can be
    // compared. Premium turns 40 steel into 80 and 15 sailor XP into 30, unlike the starter scale,
    // which doubles steel and gold.
    sink(shipOf(1001), playerID());
    stage()->update(0.1f);
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_EQ(result("rewardSteel"), 80);
    EXPECT_EQ(result("rewardSailorsXP"), 30);
    EXPECT_EQ(result("rewardGold"), 6);
    EXPECT_EQ(result("rewardXP"), 100);
}

TEST_F(MissionCampaignStageTest, TheResultMapHoldsTheBattlesFigures) {
    ASSERT_NE(startMission(2), nullptr);
    Ship* enemy = shipOf(1001);
    stage()->shipHit(enemy->getLocalID(), playerID(), 0, 250.5f);
    // This hit names the enemy as its own shooter and must not count for the player. The total is
    // 250.5 from the ship and 20 from the aircraft, 270.5, reported as the whole number 270.
    stage()->shipHit(enemy->getLocalID(), enemy->getLocalID(), 0, 1000.0f);
    stage()->aircraftDamaged(3, 20.0f, playerID());
    stage()->aircraftKilled(3, playerID());
    EXPECT_EQ(stage()->getAircraftDownedByPlayer(), 1);
    stage()->gameFinish(false, "lost");
    EXPECT_EQ(stage()->getResultType(), GameLogic::Campaign);
    EXPECT_EQ(result("playerShipID"), kAccountShipID);
    EXPECT_EQ(result("playerShipType"), kPlayerSerial);
    EXPECT_EQ(result("totalDamage"), 270);
    EXPECT_EQ(Helper::getMapString(results(), "mapName"), "campaign_sea");
    EXPECT_EQ(Helper::getMapMap(results(), "extra"),
              (VariantMap{{"nation", kNation}, {"chapter", kChapter}, {"mission", 2}}));
    // A defeat pays nothing, and hits reported by hand sink no ship, so the sunken count stays at
    // zero as well.
    for (const char* key : {"rewardGold", "rewardSteel", "rewardXP", "rewardSailorsXP", "sunkenEnemyShips"}) {
        EXPECT_EQ(result(key), 0) << key;
    }
}

} // namespace
