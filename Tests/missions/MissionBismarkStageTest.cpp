// The Bismarck chase: the fixed fleet and its weapons, a map short of points, hits undone
// but for the torpedoes on the Bismarck, the waypoint choice, the escorts' guns, the
// endings and what they leave in the history progress.
#include "missions/MissionBismarkStage.h"

#include "BismarkFixture.h"
#include "LogCapture.h"
#include "TorpedoHit.h"
#include "battle/scene/Bullet.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "foundation/EWeaponClass.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using MissionBismarkStageTest = BismarkFixture;

// A gun shell (shell type 0).
constexpr int kShellGun = 0;

TEST_F(MissionBismarkStageTest, TheStageBuildsTheFixedFleetWithHeldWeapons) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(stage()->getMapName(), "bismark_stage");
    EXPECT_EQ(stage()->getResultType(), GameLogic::Historical);

    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->getTRVQ(), MissionBismarkStage::kPlayerSerial);
    EXPECT_EQ(player()->getName(), "LS_TUT3_ARK_ROYAL");
    EXPECT_EQ(player()->getTeam(), 0);
    EXPECT_FLOAT_EQ(player()->getSpeed(), MissionBismarkStage::kStartSpeed);
    EXPECT_TRUE(player()->getFireControl()->isAutoGunsDisabled());
    // The player and the escorts hold their secondary torpedoes, while the Bismarck below does
    // not. Automatic guns are off for all of them; the escorts' primary guns are aimed and fired
    // by checkShipGuns() instead.
    EXPECT_TRUE(player()->getFireControl()->isHoldSecondaryTorpedoes());

    // Listed in the order of creation, which is also the order of getEscorts() that escort(i)
    // relies on in the other tests. Serial 30 appears twice, so only the name tells the last two
    // ships apart.
    const std::vector<std::pair<int, std::string>> fleet = {
        {34, "LS_TUT3_KING_GEORGE_V"}, {33, "LS_TUT3_RODNEY"}, {30, "LS_TUT3_NORFOLK"}, {30, "LS_TUT3_DORSETSHIRE"}};
    ASSERT_EQ(stage()->getEscorts().size(), fleet.size());
    // The escorts' points depend on the seed, so no fixed positions are expected. The set drops
    // duplicates: four entries for four escorts mean that no two share a point.
    std::set<std::pair<float, float>> places;
    for (size_t i = 0; i < fleet.size(); ++i) {
        const Ship* ship = escort(i);
        SCOPED_TRACE(fleet[i].second);
        EXPECT_EQ(ship->getTRVQ(), fleet[i].first);
        EXPECT_EQ(ship->getName(), fleet[i].second);
        EXPECT_EQ(ship->getTeam(), 0);
        EXPECT_EQ(ship->getPower(), MissionBismarkStage::kEscortPower);
        EXPECT_TRUE(ship->getFireControl()->isAutoGunsDisabled());
        EXPECT_TRUE(ship->getFireControl()->isHoldSecondaryTorpedoes());
        places.emplace(ship->getPosition().x, ship->getPosition().y);
    }
    EXPECT_EQ(places.size(), fleet.size()) << "each escort on a point of its own";

    ASSERT_NE(bismarck(), nullptr);
    EXPECT_EQ(bismarck()->getTRVQ(), MissionBismarkStage::kBismarckSerial);
    EXPECT_EQ(bismarck()->getName(), kBismarckName);
    EXPECT_EQ(bismarck()->getTeam(), 1);
    EXPECT_EQ(bismarck()->getPower(), MissionBismarkStage::kBismarckPower);
    EXPECT_TRUE(bismarck()->getFireControl()->isAutoGunsDisabled());
    EXPECT_FALSE(bismarck()->getFireControl()->isHoldSecondaryTorpedoes());
    // Unlike the escorts, the Bismarck does not depend on the seed: it takes the first point the
    // map lists for its team.
    const SpawnPoint first = scene->levelMap->loadSpawnPoints("team1").front();
    EXPECT_EQ(bismarck()->getPosition(), first.getPosition()) << "the first point of \"team1\"";
    // A spawn point's rotation and a ship's angle are a quarter turn apart: rotation 0 becomes
    // angle -90, which heads east along +x.
    EXPECT_FLOAT_EQ(bismarck()->getAngle(), first.getRotation() - 90.0f);

    EXPECT_EQ(stage()->getTargets(0).size(), 3u);
    EXPECT_EQ(stage()->getTargets(1).size(), 2u);
}

TEST_F(MissionBismarkStageTest, TheSameSeedPlacesTheEscortsAlike) {
    ASSERT_NE(start(5u), nullptr);
    // Keeps copies of the positions, not pointers to the ships, because the second start() sets up
    // another stage with ships of its own.
    std::vector<engine::Vec2> first;
    for (const Ship* ship : stage()->getEscorts()) {
        first.push_back(ship->getPosition());
    }
    ASSERT_NE(start(5u), nullptr);
    ASSERT_EQ(stage()->getEscorts().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance: the same seed must lead to the same choice of
        // points, not just to nearby ones.
        EXPECT_EQ(escort(i)->getPosition(), first[i]) << i;
    }
}

TEST_F(MissionBismarkStageTest, AMapOfThreeEscortPointsGivesThreeEscortsAndALogLine) {
    // Three points for the escorts and one for the Bismarck. The fleet is filled in its fixed
    // order, so a shortage costs the last ship, and the log line names it.
    useMap(bismarkMap(3, 1));
    LogCapture log;
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(stage()->getEscorts().size(), 3u);
    EXPECT_EQ(escort(0)->getTRVQ(), 34);
    EXPECT_EQ(escort(1)->getTRVQ(), 33);
    // Checked by name because the Norfolk and the missing Dorsetshire share serial 30.
    EXPECT_EQ(escort(2)->getName(), "LS_TUT3_NORFOLK");
    EXPECT_TRUE(log.contains(
        "MissionBismarkStage::createEscorts() -> no \"team0\" point left, escort not created [LS_TUT3_DORSETSHIRE]"));
    EXPECT_NE(bismarck(), nullptr);
}

TEST_F(MissionBismarkStageTest, AMapWithoutABismarckPointHasNoBismarck) {
    useMap(bismarkMap(4, 0));
    LogCapture log;
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(bismarck(), nullptr);
    EXPECT_TRUE(log.contains(
        "MissionBismarkStage::createBismarck() -> no \"team1\" point, the Bismarck not created [bismark_stage]"));
    EXPECT_EQ(stage()->getEscorts().size(), 4u);
    // Runs the update with a null Bismarck: it must get by without the ship and must not take its
    // absence for a sinking, which would end the battle as a victory.
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isFinished());
}

TEST_F(MissionBismarkStageTest, EveryHitIsUndoneButEightyPercentOfATorpedoOnTheBismarck) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        const char* what;
        Ship* ship;
        int shellType;
        float restored;
    };
    // The last column is the health given back out of a hit of 100. Only a torpedo on the Bismarck
    // gives back less than everything: 20 returned means that 80 stay lost. A mine is no torpedo
    // and is undone in full.
    const Case cases[] = {
        {"a shell on the Bismarck", bismarck(), kShellGun, 100.0f},
        {"a torpedo on the Bismarck", bismarck(), Bullet::kShellTorpedo, 20.0f},
        {"a torpedo on an escort", escort(0), Bullet::kShellTorpedo, 100.0f},
        {"a shell on the player's ship", player(), kShellGun, 100.0f},
        {"a mine on the Bismarck", bismarck(), Bullet::kShellMine, 100.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // The ship already lost the hit's 100 when the stage hears of it.
        row.ship->setHealth(1000.0f);
        // The second ID stays the Bismarck's in every row, so the results differ only by the
        // struck ship and the shell type. For the torpedo on the Bismarck, 1000 becomes 1020.
        stage()->shipHit(row.ship->getLocalID(), bismarck()->getLocalID(), row.shellType, 100.0f);
        EXPECT_FLOAT_EQ(row.ship->getHealth(), 1000.0f + row.restored);
    }
    // Never above the ship's full health.
    const float full = escort(1)->getTotalHealth();
    // Only 10 below full, so giving back all 100 would end 90 above it; the health has to stop at
    // the full value.
    escort(1)->setHealth(full - 10.0f);
    stage()->shipHit(escort(1)->getLocalID(), bismarck()->getLocalID(), kShellGun, 100.0f);
    EXPECT_FLOAT_EQ(escort(1)->getHealth(), full);
}

TEST_F(MissionBismarkStageTest, TheBismarckKeepsEightyPercentOfARealTorpedoAndNoneOfAShell) {
    ASSERT_NE(start(), nullptr);
    // Half health leaves room upwards. At full health the cap would hide a restoration that gives
    // back too much.
    const float half = bismarck()->getTotalHealth() / 2.0f;
    bismarck()->setHealth(half);
    // Here a bullet really strikes the ship, so the damage and the call to shipHit() come from the
    // battle, not from the test as in the table above.
    hitByShell(bismarck(), player(), 300.0f, kShellGun);
    // The damage counter keeps what was struck even though the health is given back, which makes
    // it the measure of the hit. Without the check that it is above zero, a shell that missed
    // would pass as harmless.
    const float shellDamage = stage()->getDamageToShips();
    EXPECT_GT(shellDamage, 0.0f) << "the shell struck, counted as the player's";
    EXPECT_FLOAT_EQ(bismarck()->getHealth(), half);

    hitByTorpedo(bismarck(), player(), 300.0f);
    // The counter adds up over the battle, so the shell's share is taken off to get the torpedo's
    // alone.
    const float torpedoDamage = stage()->getDamageToShips() - shellDamage;
    EXPECT_GT(torpedoDamage, 0.0f);
    // If the torpedo struck for 300, 60 would come back and the ship would end 240 below half.
    EXPECT_NEAR(bismarck()->getHealth(), half - 0.8f * torpedoDamage, 0.01f);
}

TEST_F(MissionBismarkStageTest, TheNextWaypointIsTheNearestAheadElseTheLeastFarBehind) {
    ASSERT_NE(start(), nullptr);
    Ship* ship = escort(0);
    const engine::Vec2 t0 = target(0, 0);
    const engine::Vec2 t1 = target(0, 1);
    const engine::Vec2 t2 = target(0, 2);
    // 300 is well beyond the 100 within which a waypoint is skipped, so a ship placed this far
    // from one can still be sent to it.
    const engine::Vec2 east(300.0f, 0.0f);
    struct Case {
        const char* what;
        engine::Vec2 at;
        // -90 heads east (+x), 90 west.
        float angle;
        engine::Vec2 expected;
    };
    // The second and the last row put the ship on the same spot and differ only in heading: east
    // gives the third waypoint, west the second. In the third row nothing lies ahead, and of the
    // waypoints behind, the last is only 300 away, so the ship is sent back to it.
    const Case cases[] = {
        {"before the first, heading east", t0 - east, -90.0f, t0},
        {"between the second and third, heading east", t1 + east, -90.0f, t2},
        {"past the last, heading east: the least far behind", t2 + east, -90.0f, t2},
        {"within 100 of the second: skipped", t1 + engine::Vec2(50.0f, 0.0f), -90.0f, t2},
        {"between the second and third, heading west", t1 + east, 90.0f, t1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ship->setWorldPosition(row.at);
        ship->setAngle(row.angle);
        const engine::Vec2 next = stage()->getNextTargetPoint(ship);
        EXPECT_FLOAT_EQ(next.x, row.expected.x);
        EXPECT_FLOAT_EQ(next.y, row.expected.y);
    }
    // The Bismarck sails by its own side's waypoints.
    bismarck()->setWorldPosition(target(1, 1) + east);
    // Facing west from 300 east of its second waypoint, the Bismarck has that point ahead. A
    // choice from the escorts' list would give a different one.
    bismarck()->setAngle(90.0f);
    EXPECT_EQ(stage()->getNextTargetPoint(bismarck()), target(1, 1));
}

TEST_F(MissionBismarkStageTest, AnEscortWhoseWaypointsAreAllWithinAHundredSailsTowardsTheOrigin) {
    useMap(bismarkMap(1, 1, true));
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(stage()->getEscorts().size(), 1u);
    Ship* ship = escort(0);
    // Confirms that the map really puts all the waypoints within the skipped distance; otherwise
    // the check on the origin would say nothing about this case.
    for (const SpawnPoint& waypoint : stage()->getTargets(0)) {
        ASSERT_LT(waypoint.getPosition().distance(ship->getPosition()), 100.0f);
    }
    ship->resetTargetMove();
    stage()->update(0.1f);
    ASSERT_TRUE(ship->hasTargetMove());
    // With every waypoint skipped there is no candidate left, and the point that comes out is (0,
    // 0). The update still sets it as a normal move target, so the ship does not stay without one.
    EXPECT_EQ(ship->getTargetMovePoint(), engine::Vec2(0.0f, 0.0f));
}

TEST_F(MissionBismarkStageTest, TheUpdateGivesShipsWithoutAMoveTargetTheirNextWaypoint) {
    ASSERT_NE(start(), nullptr);
    Ship* ship = escort(1);
    // Clears targets the ships may already have, so that the ones found after the update can only
    // come from it.
    ship->resetTargetMove();
    bismarck()->resetTargetMove();
    const engine::Vec2 kept(123.0f, 45.0f);
    escort(2)->setTargetMove(kept);
    stage()->update(0.1f);
    ASSERT_TRUE(ship->hasTargetMove());
    // The choice depends on the ship's place and heading, and neither is changed by the test after
    // the update, so asking again gives the waypoint that was assigned.
    EXPECT_EQ(ship->getTargetMovePoint(), stage()->getNextTargetPoint(ship));
    ASSERT_TRUE(bismarck()->hasTargetMove());
    EXPECT_EQ(bismarck()->getTargetMovePoint(), stage()->getNextTargetPoint(bismarck()));
    EXPECT_EQ(escort(2)->getTargetMovePoint(), kept) << "a ship with somewhere to go keeps it";
}

TEST_F(MissionBismarkStageTest, AnEscortAimsItsPrimaryGunsAtTheBismarckOnlyWhenItsSideSeesIt) {
    ASSERT_NE(start(), nullptr);
    Ship* ship = escort(0);
    ComponentFireControl* fire = ship->getFireControl();
    // The target is remembered as it is, without assuming which value stands for none, and
    // compared after each call that must leave it alone.
    const int before = fire->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN);
    ASSERT_FALSE(scene->shipCache->isShipVisibleForTeam(0, bismarck()->getLocalID()));
    stage()->checkShipGuns(ship, bismarck());
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN), before) << "the Bismarck is out of sight";

    // Moving the Bismarck to 200 from the escort brings it into sight. The assert proves this
    // first, so that the next refusal cannot be put down to the Bismarck being unseen.
    bismarck()->setWorldPosition(ship->getPosition() + engine::Vec2(200.0f, 0.0f));
    ASSERT_TRUE(scene->shipCache->isShipVisibleForTeam(0, bismarck()->getLocalID()));
    stage()->checkShipGuns(ship, ship);
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN), before) << "never at itself";
    stage()->checkShipGuns(ship, bismarck());
    EXPECT_EQ(fire->getTargetShipID(WEAPON_CLASS_PRIMARY_GUN), bismarck()->getLocalID());
}

TEST_F(MissionBismarkStageTest, AnEscortFiresItsPrimaryGunsThatReachTheSeenBismarck) {
    // The guns' sounds are not in the test resources.
    LogCapture::expect(std::regex(R"(preloadSound\(\) -> file 'sounds/[A-Za-z0-9_/]+\.ogg' not found)"));
    ASSERT_NE(start(), nullptr);
    Ship* ship = escort(0);
    ComponentFireControl* fire = ship->getFireControl();
    const std::vector<ComponentTurret*>& guns = fire->getTurretGroup(WEAPON_CLASS_PRIMARY_GUN);
    ASSERT_FALSE(guns.empty());
    // Placed straight ahead of the escort, close enough to be seen and for the guns to reach.
    bismarck()->setWorldPosition(ship->getPosition() + ship->getDirection() * 400.0f);
    // The first call only has to give the guns their target. Firing takes a second call, once the
    // mounts are ready.
    stage()->checkShipGuns(ship, bismarck());
    // The mounts load and turn onto their target.
    const auto ready = [&guns] {
        // A mount counts as ready only when it is loaded, in range and turned onto the target, all
        // at the same moment, and the test waits until this holds for the whole group.
        return std::all_of(guns.begin(), guns.end(), [](const ComponentTurret* gun) {
            return gun->isReloaded() && gun->isInRange() && gun->isOnTarget();
        });
    };
    // At most 600 steps of 0.1 s, so a gun that never gets ready fails the assert after 60 s of
    // battle time and does not hang the test. Only the fire control is updated; the ships are not
    // moved by this loop.
    for (int i = 0; i < 600 && !ready(); ++i) {
        fire->update(0.1f);
    }
    ASSERT_TRUE(ready());
    stage()->checkShipGuns(ship, bismarck());
    // A mount that has fired is no longer loaded, which serves as the proof of the shot without
    // looking for bullets.
    for (const ComponentTurret* gun : guns) {
        EXPECT_FALSE(gun->isReloaded()) << "mount " << gun->getIndex() << " fired";
    }
}

TEST_F(MissionBismarkStageTest, EachSinkingEndsTheBattleAsItsSideSays) {
    struct Case {
        const char* what;
        int sunk; // 0: the player's ship, 1: the Bismarck, 2: an escort
        bool victory;
        const char* reason;
        int historyStage;
    };
    const Case cases[] = {
        {"the player's ship", 0, false, "LS_PLAYER_SUNK", 0},
        {"the Bismarck", 1, true, "LS_ENEMY_SHIPS_SUNK", 1},
        {"an escort", 2, false, "LS_PLAYER_CRITICAL_SHIP_SUNK", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row starts from the shipped history, none won.
        std::filesystem::remove(writable.file(GameLogic::kHistoryFileName));
        // The progress also lives in the GameLogic instance, so removing the file is not enough.
        // Without this, the victory of the second row would carry over and the third would find
        // stage 1 instead of 0.
        GameLogic::destroyInstance();
        ASSERT_NE(start(), nullptr);
        const int saves = GamePlayer::getInstance()->getSaveProfileCount();
        const int shipID = row.sunk == 0   ? stage()->getPlayerShipID()
                           : row.sunk == 1 ? bismarck()->getLocalID()
                                           : escort(3)->getLocalID();
        // The player's ship is passed as the second ID in all rows, even for its own sinking, so
        // the ending follows from which ship sank.
        stage()->shipKilled(shipID, stage()->getPlayerShipID(), Bullet::kShellTorpedo, false);
        ASSERT_TRUE(stage()->isFinished());
        EXPECT_EQ(Helper::getMapBool(results(), "victory"), row.victory);
        EXPECT_EQ(Helper::getMapString(results(), "reason"), row.reason);
        EXPECT_EQ(historyStage(), row.historyStage);
        EXPECT_EQ(GamePlayer::getInstance()->getSaveProfileCount(), saves) << "nothing of the account changes";
        if (row.sunk == 1) {
            // The stage lets go of the sunk ship, so bismarck() is null from here on and its ID
            // had to be read before the call.
            EXPECT_EQ(bismarck(), nullptr);
        }
        if (row.sunk == 2) {
            EXPECT_EQ(stage()->getEscorts().size(), 3u);
        }
    }
}

TEST_F(MissionBismarkStageTest, LeavingTheBattleIsADefeatThatLeavesTheHistory) {
    ASSERT_NE(start(), nullptr);
    // Cancelling finishes the stage at once, with no ship sunk, and is told apart from the other
    // defeats by its reason.
    stage()->setBattleCancel();
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_FALSE(Helper::getMapBool(results(), "victory"));
    EXPECT_EQ(Helper::getMapString(results(), "reason"), "LS_PLAY_BATTLE_CANCEL");
    EXPECT_EQ(historyStage(), 0);
}

TEST_F(MissionBismarkStageTest, AFinishedStageSteersNoMore) {
    ASSERT_NE(start(), nullptr);
    stage()->shipKilled(bismarck()->getLocalID(), -1, 0, false);
    ASSERT_TRUE(stage()->isFinished());
    escort(0)->resetTargetMove();
    stage()->update(0.1f);
    // The same update gives an escort without a target its next waypoint while the battle runs;
    // once the stage is finished it must leave the ship as it is.
    EXPECT_FALSE(escort(0)->hasTargetMove());
}

TEST_F(MissionBismarkStageTest, TheRenderLinesOptionDrawsTheWaypointsAndTheMoveTargets) {
    ASSERT_NE(start(), nullptr);
    engine::DrawNode* node = engine::DrawNode::create();
    stage()->drawOnGui(node);
    EXPECT_TRUE(node->getShapes().empty()) << "nothing while the option is off";

    Options::GetInstance()->SetOption(Options::STORE_RENDER_LINES, true);
    for (size_t i = 0; i < stage()->getEscorts().size(); ++i) {
        escort(i)->setTargetMove(engine::Vec2(100.0f * static_cast<float>(i), 0.0f));
    }
    // An escort without a move target draws no circle for it, which is why only three yellow ones
    // are expected from four escorts.
    escort(3)->resetTargetMove();
    bismarck()->setTargetMove(engine::Vec2(-100.0f, 0.0f));
    // The first call left the node empty, so all the shapes read below come from this one.
    stage()->drawOnGui(node);
    std::vector<engine::Color4F> fills;
    for (const engine::DrawNode::Shape& shape : node->getShapes()) {
        // Only filled circles are collected; shapes of other kinds are passed over and do not
        // affect the comparison.
        if (shape.kind == engine::DrawNode::Kind::SOLID_CIRCLE) {
            fills.push_back(shape.fillColor);
        }
    }
    const engine::Color4F yellow(1.0f, 1.0f, 0.0f, 1.0f);
    const engine::Color4F red(1.0f, 0.0f, 0.0f, 1.0f);
    // The stage's byte colours are converted to floats before comparing, so an alpha of 128
    // becomes about 0.5.
    const engine::Color4F own(engine::Color4B(0, 128, 255, 128));
    const engine::Color4F enemy(engine::Color4B(0, 255, 128, 128));
    // The player's start, three team 0 and two team 1 waypoints, three escorts' targets
    // and the Bismarck's.
    const std::vector<engine::Color4F> expected = {own, own, own, own, enemy, enemy, yellow, yellow, yellow, red};
    // Compares the order as well as the colours, so drawing the same circles in another sequence
    // fails too.
    EXPECT_EQ(fills, expected);
    const engine::DrawNode::Shape& last = node->getShapes().back();
    EXPECT_FLOAT_EQ(last.radius, 15.0f);
    EXPECT_EQ(last.segments, 20u);
    // The shapes are in screen coordinates: the Bismarck's target at (-100, 0) in the world has to
    // pass through the camera before it matches. It is also the last shape drawn, which is why
    // back() finds it.
    EXPECT_EQ(last.points.front(), scene->camera->worldToScreen(engine::Vec2(-100.0f, 0.0f)));
}

} // namespace
