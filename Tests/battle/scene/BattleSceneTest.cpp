#include "battle/scene/BattleScene.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletMine.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiHealthPad.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiShipIndicator.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/Weather.h"
#include "battle/world/CollisionMap.h"
#include "battle/world/LevelMap.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/AmbientLight.h"
#include "engine/Camera.h"
#include "engine/DirectionLight.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/TMXTiledMap.h"
#include "foundation/GameLogic.h"
#include "missions/MissionStage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

VariantMap frameFor(int tick) { return VariantMap{{"tick", Variant(tick)}}; }

class BattleSceneTest : public BattleFixture {
protected:
    // A scene whose clock runs at `tick`, as if that many ticks had been simulated.
    BattleScene* sceneAtTick(int tick) {
        BattleScene* battle = makeScene();
        battle->clockStarted = true;
        battle->currentTick = tick;
        battle->fixedTime = static_cast<float>(tick) * BattleScene::kTickSeconds;
        battle->clockTime = battle->fixedTime;
        return battle;
    }

    // The ticks the registry was given since `from`: frame tick (-1 none) and skipped flag.
    std::vector<std::pair<int, bool>> ticksSince(size_t from) const {
        std::vector<std::pair<int, bool>> ticks;
        const auto& all = scene->shipCache->getTicks();
        for (size_t i = from; i < all.size(); ++i) {
            ticks.emplace_back(all[i].frameTick, all[i].skipped);
        }
        return ticks;
    }
};

TEST_F(BattleSceneTest, ALateFrameWindsTheClockBackAndRunsItsTicksAgain) {
    BattleScene* battle = sceneAtTick(52);
    battle->addServerFrame(frameFor(50));
    EXPECT_EQ(battle->lastDisplacement, 2);
    battle->processSkippedServerFrames();
    EXPECT_EQ(ticksSince(0), (std::vector<std::pair<int, bool>>{{50, true}, {-1, true}, {-1, true}}));
    std::vector<int> remaining;
    for (const ShipCache::TickRecord& tick : battle->shipCache->getTicks()) {
        remaining.push_back(tick.skippedTickCount);
    }
    EXPECT_EQ(remaining, (std::vector<int>{3, 2, 1})) << "the repeated ticks still to run, the current one included";
    EXPECT_EQ(battle->currentTick, 52);
    EXPECT_NEAR(battle->fixedTime, 5.2f, 1e-4f);
    EXPECT_EQ(battle->skippedTickCount, 0);
    EXPECT_EQ(battle->shipCache->getSkippedFramesClears(), 1);
    EXPECT_TRUE(battle->serverFrames.empty());
}

TEST_F(BattleSceneTest, TwoFramesForOneTickAreTakenOneTickApart) {
    BattleScene* battle = sceneAtTick(49);
    battle->addServerFrame(VariantMap{{"tick", Variant(50)}, {"n", Variant(1)}});
    battle->addServerFrame(VariantMap{{"tick", Variant(50)}, {"n", Variant(2)}});
    battle->fixedUpdate(false);
    battle->fixedUpdate(false);
    EXPECT_EQ(ticksSince(0), (std::vector<std::pair<int, bool>>{{50, false}, {50, false}}))
        << "tick 51 takes the second frame of tick 50";

    battle = sceneAtTick(49);
    battle->addServerFrame(VariantMap{{"tick", Variant(50)}, {"n", Variant(1)}});
    battle->addServerFrame(VariantMap{{"tick", Variant(50)}, {"n", Variant(2)}});
    battle->fixedUpdate(false);
    battle->processSkippedServerFrames();
    EXPECT_EQ(ticksSince(0), (std::vector<std::pair<int, bool>>{{50, false}, {50, true}}))
        << "a loop that stops at tick 50 finds the second frame late and runs tick 50 again";
    EXPECT_EQ(battle->currentTick, 50);
}

TEST_F(BattleSceneTest, TheDisplacementWindowJumpsOrAdjustsTheClock) {
    struct Case {
        int displacement;
        const char* line;
        int ticksJumped;
        float advance;
    };
    const Case cases[] = {
        {-19, "addTimeTicks() -> 17", 17, 0.0f},
        {-18, "setTimeAdvance() -> 1.60", 0, 1.6f},
        {-5, "setTimeAdvance() -> 0.30", 0, 0.3f},
        {-4, nullptr, 0, 0.0f},
        {-2, nullptr, 0, 0.0f},
        {1, nullptr, 0, 0.0f},
        {2, "setTimeAdvance() -> -0.40", 0, -0.4f},
        {-5000, "addTimeTicks() -> 600", 600, 0.0f},
    };
    for (const Case& c : cases) {
        BattleScene* battle = sceneAtTick(6000);
        battle->addServerFrame(frameFor(6000 - c.displacement));
        LogCapture log;
        battle->processTimeDisplacement(0.5f);
        EXPECT_TRUE(log.lines().empty()) << c.displacement << ": the window is not full yet";
        battle->processTimeDisplacement(0.5f);
        if (c.line) {
            EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.displacement;
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.displacement;
        }
        EXPECT_EQ(battle->currentTick, 6000 + c.ticksJumped) << c.displacement;
        EXPECT_NEAR(battle->timeAdvance, c.advance, 1e-6f) << c.displacement;
        EXPECT_EQ(battle->windowSampleCount, 0) << c.displacement;
    }
}

TEST_F(BattleSceneTest, AnAdvanceIsSpentAtSevenAndAHalfPercentOfTheFrameTime) {
    BattleScene* battle = makeScene();
    battle->timeAdvance = 0.3f;
    const float frame = 1.0f / 30.0f;
    float gained = 0.0f;
    for (int i = 0; i < 119; ++i) {
        float dt = frame;
        battle->processTimeAdvance(dt);
        gained += dt - frame;
    }
    EXPECT_GT(battle->timeAdvance, 0.0f);
    float dt = frame;
    battle->processTimeAdvance(dt);
    gained += dt - frame;
    EXPECT_NEAR(battle->timeAdvance, 0.0f, 1e-5f);
    EXPECT_NEAR(gained, 0.3f, 1e-4f);
    EXPECT_NEAR(dt - frame, 0.0025f, 1e-4f);
}

TEST_F(BattleSceneTest, AnOnlineBattleRunsNoTickBeforeTheServerStartsItNorOnItsFirstRunningFrame) {
    BattleScene* battle = makeScene();
    auto controller = std::make_unique<GameControllerServer>();
    battle->update(0.5f);
    EXPECT_FALSE(battle->clockStarted) << "before \"battleReady\" only the camera moves";
    controller->handleServerCommand("battleReady", VariantMap());
    battle->update(0.5f);
    EXPECT_TRUE(battle->clockStarted);
    EXPECT_TRUE(battle->shipCache->getTicks().empty()) << "the first running frame simulates nothing";
    Bullet* mine = battle->bulletCache->createMine(engine::Vec3(), 10, 0, -1);
    battle->update(0.15f);
    EXPECT_EQ(battle->shipCache->getTicks().size(), 1u);
    EXPECT_EQ(battle->loopTickCount, 1);
    EXPECT_EQ(battle->shipCache->getUpdateCount(), 1);
    EXPECT_FLOAT_EQ(mine->getTime(), 0.15f) << "bullets move with the frame time";
}

TEST_F(BattleSceneTest, FramesQueuedWhilePausedRunAgainOnResumeOnceEveryOwnerReleased) {
    BattleScene* battle = makeScene();
    battle->update(0.0f);
    battle->update(0.35f);
    ASSERT_EQ(battle->currentTick, 3);
    int menu = 0;
    int replay = 0;
    battle->setPause(true, &menu);
    battle->setPause(true, &replay);
    battle->addServerFrame(frameFor(2));
    battle->addServerFrame(frameFor(3));
    battle->update(1.0f);
    battle->setPause(false, &menu);
    EXPECT_TRUE(battle->paused) << "the replay still holds its pause";
    battle->update(1.0f);
    EXPECT_EQ(battle->currentTick, 3);
    EXPECT_EQ(battle->serverFrames.size(), 2u);
    battle->setPause(false, &replay);
    EXPECT_FALSE(battle->paused);
    const size_t before = battle->shipCache->getTicks().size();
    battle->update(0.01f);
    EXPECT_EQ(ticksSince(before), (std::vector<std::pair<int, bool>>{{2, true}, {3, true}}));
    EXPECT_TRUE(battle->serverFrames.empty());
}

TEST_F(BattleSceneTest, ACatchUpWindsBackLessThanThirtySecondsAndDropsOlderFrames) {
    BattleScene* battle = sceneAtTick(1000);
    battle->addServerFrame(frameFor(750));
    battle->processSkippedServerFrames();
    EXPECT_EQ(battle->shipCache->getTicks().size(), 251u) << "250 ticks late is made up";
    EXPECT_EQ(battle->shipCache->getTicks().front().frameTick, 750);

    battle = sceneAtTick(1000);
    battle->addServerFrame(frameFor(990));
    battle->addServerFrame(frameFor(700));
    battle->addServerFrame(frameFor(600));
    LogCapture log;
    battle->processSkippedServerFrames();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"BattleScene::processSkippedServerFrames() -> late frames dropped [2]"}));
    EXPECT_EQ(ticksSince(0).size(), 11u) << "the frame of tick 990 is still run again";
    EXPECT_TRUE(battle->serverFrames.empty());
}

TEST_F(BattleSceneTest, HostileTicksNeitherHangNorGrowTheQueue) {
    LogCapture::expect("BattleScene::addServerFrame() -> tick out of range [-5]");
    LogCapture::expect("BattleScene::addServerFrame() -> tick out of range [2147483647]");
    BattleScene* battle = sceneAtTick(3000);
    LogCapture log;
    battle->addServerFrame(frameFor(INT_MAX));
    battle->addServerFrame(frameFor(-5));
    battle->addServerFrame(VariantMap{{"ships", Variant(VariantMap())}});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"BattleScene::addServerFrame() -> tick out of range [2147483647]",
                                                     "BattleScene::addServerFrame() -> tick out of range [-5]"}));
    EXPECT_EQ(battle->serverFrames.size(), 1u) << "a frame without a tick reads tick 0";
    log.clear();
    battle->update(0.05f);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"BattleScene::processSkippedServerFrames() -> late frames dropped [1]"}));
    EXPECT_TRUE(battle->serverFrames.empty());
    EXPECT_TRUE(battle->shipCache->getTicks().empty());
}

TEST_F(BattleSceneTest, AnOfflineTickAdvancesTheRegistryWithAnEmptyFrame) {
    BattleScene* battle = makeScene();
    battle->update(0.0f);
    battle->update(0.25f);
    EXPECT_EQ(ticksSince(0), (std::vector<std::pair<int, bool>>{{-1, false}, {-1, false}}));
    EXPECT_NEAR(battle->fixedTime, 0.2f, 1e-6f);
    EXPECT_LE(battle->fixedTime, battle->clockTime);
    EXPECT_LE(battle->clockTime, battle->fixedTime + BattleScene::kTickSeconds);
}

TEST_F(BattleSceneTest, AFrameAppliesItsGrenadesHitsCaptureAndDebugData) {
    BattleScene* battle = sceneAtTick(9);
    battle->loadInitialServerState(VariantMap{
        {"ships", Variant(VariantVector{Variant(shipState(101, 7, 1)), Variant(shipState(102, 8, 0))})},
        {"floatingBoxes", Variant(VariantVector{Variant(VariantMap{
                              {"ID", Variant(1)}, {"x", Variant(0)}, {"y", Variant(0)}, {"z", Variant(0)}})})}});
    VariantMap frame = frameFor(10);
    frame["bullets"] = VariantVector{Variant(VariantMap{{"ID", Variant(31)},
                                                        {"x", Variant(150)},
                                                        {"y", Variant(-250)},
                                                        {"z", Variant(0)},
                                                        {"beh", Variant(1)},
                                                        {"grenade", Variant(true)}}),
                                     Variant(VariantMap{{"ID", Variant(32)}, {"beh", Variant(0)}})};
    frame["hits"] = VariantVector{
        Variant(VariantMap{{"bulletID", Variant(3)},
                           {"x", Variant(100)},
                           {"y", Variant(200)},
                           {"z", Variant(0)},
                           {"type", Variant(2)},
                           {"hitShipID", Variant(7)},
                           {"shipID", Variant(8)},
                           {"dmg", Variant(50)},
                           {"crit", Variant(1)}}),
        Variant(VariantMap{{"bulletID", Variant(4)}, {"hitShipID", Variant(-1)}, {"type", Variant(5)}}),
        Variant(VariantMap{
            {"bulletID", Variant(5)}, {"hitShipID", Variant(7)}, {"shipID", Variant(99)}, {"dmg", Variant(9)}})};
    frame["captureWinArea"] = VariantMap{{"teamID", Variant(1)}, {"captured", Variant(true)}, {"timer", Variant(4.6f)}};
    frame["ships"] =
        VariantMap{{"7", Variant(VariantMap{{"debug", Variant(VariantMap{{"x", Variant(5)}, {"y", Variant(6)}})}})}};
    battle->addServerFrame(frame);
    battle->fixedUpdate(false);

    const std::vector<Bullet*> bullets = battle->bulletCache->getBulletsInUse();
    ASSERT_EQ(bullets.size(), 1u) << "only grenades come with the frame";
    EXPECT_EQ(bullets[0]->getServerID(), 31);
    EXPECT_TRUE(static_cast<BulletMine*>(bullets[0])->isGrenade());
    EXPECT_FALSE(bullets[0]->isCheckCollision()) << "the server decides its hits";
    EXPECT_EQ(bullets[0]->getPosition(), engine::Vec3(1.5f, -2.5f, 0.0f));

    const std::vector<Ship::Hit>& hits = battle->shipCache->getShipByServerID(7)->getHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].damage, 50);
    EXPECT_EQ(hits[0].critical, 1);
    EXPECT_EQ(hits[0].shooterID, 1) << "the shooter's local id";
    EXPECT_EQ(hits[0].position, engine::Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(hits[1].shooterID, -1) << "a shooter not in the registry";
    const std::vector<BlastCache::Blast>& blasts = battle->blastCache->getBlasts();
    ASSERT_EQ(blasts.size(), 3u) << "every hit shows its blast";
    EXPECT_EQ(blasts[1].bullet, nullptr) << "no server bullet has id 4";
    EXPECT_EQ(blasts[1].type, 5);

    GuiTopInfo* topInfo = battle->guiLayer->topInfo;
    EXPECT_TRUE(topInfo->isCaptureTimerShown());
    EXPECT_EQ(topInfo->getCaptureTeam(), 1);
    EXPECT_EQ(topInfo->getCaptureSeconds(), 5);
    ASSERT_EQ(battle->debugShips.size(), 1u);
    EXPECT_EQ(battle->debugShips[0].position, Vec2(5, 6));
    EXPECT_EQ(battle->shipCache->getFloatingBoxes().size(), 1u);
}

TEST_F(BattleSceneTest, SetUpBuildsTheLayersCameraHudAndTheEvasionTimer) {
    LogCapture log;
    BattleScene* battle = makeScene("NoSuchStage");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(BattleScene::_instance, battle);
    EXPECT_TRUE(log.contains("BattleScene::init() -> mission not found [NoSuchStage]"));
    EXPECT_EQ(battle->missionStage, nullptr);
    EXPECT_EQ(battle->worldLayer3d->getCameraMask(), 2);
    EXPECT_EQ(battle->worldLayer3d->getLocalZOrder(), 1);
    EXPECT_EQ(battle->worldLayer2d->getLocalZOrder(), 2);
    EXPECT_EQ(battle->guiLayer->getLocalZOrder(), 5);
    EXPECT_TRUE(battle->guiLayer->isVisibleUI());
    EXPECT_FLOAT_EQ(battle->camera->getPitchAngle(), 60.0f);
    EXPECT_EQ(battle->camera->getCamera()->getParent(), battle);
    EXPECT_EQ(battle->ambientLight->getColor(), engine::Color3B(55, 65, 70));
    EXPECT_EQ(battle->sunLight->getDirection(), -battle->getSunDir());
    EXPECT_TRUE(battle->isScheduled("checkPlayerShipEvasion"));
    EXPECT_EQ(battle->playerShipID, -1);

    battle->setSunDir(engine::Vec3(0, 0, 1));
    EXPECT_EQ(battle->sunLight->getDirection(), engine::Vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(battle->getViewFactor(), 1.0f) << "no weather before the map";

    engine::Node* host = engine::Node::create();
    host->addChild(battle);
    EXPECT_EQ(battle->getDefaultCamera(), nullptr) << "embedded, the host's camera draws it";
    battle->removeFromParent();
    EXPECT_NE(battle->getDefaultCamera(), nullptr);

    releaseScene();
    EXPECT_EQ(BattleScene::_instance, nullptr);
}

TEST_F(BattleSceneTest, AStageRegisteredByNameIsOwnedByTheScene) {
    struct CountingStage : MissionStage {
        explicit CountingStage(BattleScene* owner, int* updates) : MissionStage(owner), _updates(updates) {}
        void update(float) override { ++*_updates; }
        void aircraftDamaged(int, float, int) override {}
        void aircraftKilled(int, int) override {}
        int* _updates;
    };
    int updates = 0;
    MissionStage::registerStage(
        "Counting", [&updates](BattleScene* owner, const VariantMap&) { return new CountingStage(owner, &updates); });
    BattleScene* battle = makeScene("Counting");
    MissionStage::clearRegisteredStages();
    ASSERT_NE(battle->missionStage, nullptr);
    battle->update(0.0f);
    battle->update(0.1f);
    EXPECT_EQ(updates, 1) << "the stage runs with every running frame";
}

TEST_F(BattleSceneTest, AMapSetsTheWorldBoundsAndTheInnerBox) {
    BattleScene* battle = makeScene();
    battle->createMap("strait", true);
    EXPECT_EQ(battle->levelMap->getWorldSize(), engine::Size(2000, 1000));
    EXPECT_EQ(battle->worldBounds, engine::Rect(-1000, -720, 2000, 1440));
    EXPECT_EQ(battle->innerBoundsMin, Vec2(-700, -420));
    EXPECT_EQ(battle->innerBoundsMax, Vec2(700, 420));
    EXPECT_EQ(battle->camera->getWorldBounds(), battle->worldBounds);
    ASSERT_NE(battle->weather, nullptr);
    EXPECT_TRUE(battle->weather->isOnline());
    EXPECT_EQ(battle->levelMap->getNode()->getParent(), battle->worldLayer3d);
}

TEST_F(BattleSceneTest, ServerMapNamesLeavingTheMapFoldersLoadAsAMissingMap) {
    LogCapture::expect("map not found for level: [strait..v2]");
    BattleScene* battle = makeScene();
    for (const char* name : {"../strait", "/strait", "a/../../strait", "a\\..\\strait"}) {
        LogCapture log;
        battle->createMap(name, true);
        EXPECT_TRUE(log.contains(std::string("BattleScene::createMap() -> map name not allowed [") + name + "]"))
            << name;
        EXPECT_TRUE(log.contains("map not found for level: []")) << name;
        EXPECT_FALSE(battle->levelMap->isLoaded()) << name;
        EXPECT_EQ(battle->worldBounds, engine::Rect(-640, -720, 1280, 1440)) << name;
    }
    battle->createMap("strait..v2", true);
    EXPECT_FALSE(battle->levelMap->isLoaded()) << "an ordinary name is looked up (and missing here)";
}

TEST_F(BattleSceneTest, EdgesAreCrossedOnlyFromInsideAndTheNearestObstacleWins) {
    BattleScene* battle = makeScene();
    battle->createMap("strait", false);
    Vec2 out;
    EXPECT_FALSE(battle->getIntersectWorldEdges(Vec2(-800, 0), Vec2(800, 0), out)) << "a start outside the inner box";
    EXPECT_FALSE(battle->getIntersectWorldEdges(Vec2(0, 0), Vec2(100, 0), out)) << "an end inside";
    ASSERT_TRUE(battle->getIntersectWorldEdges(Vec2(0, 0), Vec2(800, 0), out));
    EXPECT_EQ(out, Vec2(700, 0));
    ASSERT_TRUE(battle->getIntersectWorldEdges(Vec2(0, 0), Vec2(0, -500), out));
    EXPECT_EQ(out, Vec2(0, -420));

    const Vec2 from(0, 0);
    const Vec2 to(800, 0);
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, -1, false), BattleScene::OBSTACLE_NONE);
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, -1, true), BattleScene::OBSTACLE_EDGE);
    Ship* ship = battle->createShip(1001, 1, "target", SpawnPoint(Vec2(500, 0), 90));
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, -1, true), BattleScene::OBSTACLE_SHIP);
    EXPECT_NEAR(out.x, 480.0f, 1e-3f);
    EXPECT_NEAR(out.y, 0.0f, 1e-3f);
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, ship->getLocalID(), true),
              BattleScene::OBSTACLE_EDGE)
        << "the shooter never hits itself";
    // Land in one cell of a 25 x 5 grid over the 2000 x 500 world: x 440..520 around y 0,
    // so the walk reports the cell centre (480, 0), as far as the ship's hull.
    std::vector<uint16_t> samples(25 * 5 * 4, 0);
    for (int c = 0; c < 4; ++c) {
        samples[(2 * 25 + 18) * 4 + c] = 0xFF;
    }
    ASSERT_TRUE(writeFile(resources.file("land_collision.png"), writeRgbaPng(25, 5, samples)));
    delete battle->collisionMap;
    battle->collisionMap = new CollisionMap(resources.file("land_collision.png"), engine::Size(2000, 500));
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, -1, true), BattleScene::OBSTACLE_LAND)
        << "a tie keeps the earlier kind";
    EXPECT_TRUE(battle->getCollision(Vec2(500, 0)));
    EXPECT_FALSE(battle->getCollision(Vec2(0, 0)));
}

TEST_F(BattleSceneTest, MineFieldsNetsAndLandDefencesComeFromTheMapShapes) {
    BattleScene* battle = makeScene();
    EXPECT_FALSE(battle->createNet("weapons", "net1", 100)) << "no map";
    EXPECT_FALSE(battle->createMineField("weapons", "mine1", 10, 4000, 1));
    battle->createMap("strait", false);
    EXPECT_FALSE(battle->createNet("weapons", "missing", 100));
    EXPECT_FALSE(battle->createMineField("weapons", "net1", 10, 4000, 1)) << "a line is no field";

    ASSERT_TRUE(battle->createMineField("weapons", "mine1", 10, 4000, 1));
    const std::vector<Bullet*> mines = battle->bulletCache->getBulletsInUse();
    ASSERT_EQ(mines.size(), 16u) << "a 100 x 100 field at the smallest spacing of 25";
    EXPECT_EQ(mines[0]->getPosition().x, 12.5f) << "spacing 25 leaves no room to scatter";
    EXPECT_NEAR(mines[0]->getPosition().y, 12.5f, 1e-3f);
    EXPECT_EQ(mines[5]->getPosition().x, 37.5f);
    EXPECT_EQ(mines[0]->getTeam(), 1);
    EXPECT_EQ(mines[0]->getDamage(), 4000.0f);

    const size_t bulletsBefore = battle->bulletCache->getBulletsInUse().size();
    battle->loadWeapons("weapons", 1);
    EXPECT_EQ(battle->bulletCache->getBulletsWithBehaviour(Bullet::BULLET_NET).size(), 1u);
    EXPECT_EQ(battle->bulletCache->getBulletsInUse().size() - bulletsBefore, 4u + 1u) << "a field at spacing 50, a net";
    const std::vector<Ship*> ships(battle->shipCache->getShips().begin(), battle->shipCache->getShips().end());
    ASSERT_EQ(ships.size(), 2u) << "the polyline named mine and the unknown name are skipped";
    EXPECT_EQ(ships[0]->getTRVQ(), 201);
    EXPECT_EQ(ships[1]->getTRVQ(), 535);
    EXPECT_EQ(ships[1]->getBehaviorRequests(), 2);
    EXPECT_EQ(ships[1]->getBehaviorPoints().size(), 3u);
    EXPECT_EQ(ships[0]->getPosition(), battle->levelMap->mapToWorld(Vec2(1200, 250)));
    EXPECT_NEAR(ships[0]->getAngle(), 0.0f, 1e-3f) << "a unit facing up the map: 90 less 90";
}

TEST_F(BattleSceneTest, EveryBattleScattersItsMinesAlike) {
    std::vector<engine::Vec3> first;
    for (int battle = 0; battle < 2; ++battle) {
        makeScene()->createMap("strait", false);
        engine::Random::simulation().nextInt(0, 100);
        makeScene()->createMap("strait", false);
        ASSERT_TRUE(scene->createMineField("weapons", "mine1", 50, 10, 0));
        std::vector<engine::Vec3> positions;
        for (Bullet* mine : scene->bulletCache->getBulletsInUse()) {
            positions.push_back(mine->getPosition());
        }
        ASSERT_EQ(positions.size(), 4u);
        EXPECT_NE(positions[0].x, 25.0f) << "spacing 50 scatters each mine";
        if (battle == 0) {
            first = positions;
        } else {
            EXPECT_EQ(positions, first);
        }
    }
}

TEST_F(BattleSceneTest, ThePlayerShipTeamAndExitFollowTheirRules) {
    BattleScene* battle = makeScene();
    battle->createMap("strait", false);
    Ship* first = battle->createShip(101, 0, "one", SpawnPoint(Vec2(100, 50), 90));
    Ship* second = battle->createShip(101, 0, "two", SpawnPoint(Vec2(-100, 50), 90));
    battle->guiLayer->createShipIndicators();
    battle->setPlayerShipID(first->getLocalID());
    EXPECT_TRUE(first->isPlayer());
    EXPECT_TRUE(battle->guiLayer->healthPad->isVisible()) << "the HUD learnt of the player's ship";
    EXPECT_EQ(battle->camera->getAttachedShipID(), first->getLocalID());
    battle->setPlayerShipID(second->getLocalID());
    EXPECT_FALSE(first->isPlayer());
    EXPECT_TRUE(second->isPlayer());
    battle->setPlayerShipID(-1);
    EXPECT_FALSE(second->isPlayer());
    EXPECT_FALSE(battle->camera->isAttachedToShip());
    EXPECT_FALSE(battle->guiLayer->healthPad->isVisible()) << "and that there is none any more";

    Bullet* mine = battle->bulletCache->createMine(engine::Vec3(), 10, 1, -1);
    EXPECT_FALSE(mine->isVisible()) << "another team's mine";
    battle->setPlayerTeam(1);
    EXPECT_EQ(battle->playerTeam, 1);
    EXPECT_EQ(battle->guiLayer->getShipIndirator(first->getLocalID())->getColour(), engine::Color3B(250, 10, 10))
        << "the indicators take the new team's colours";
    EXPECT_TRUE(mine->isVisible()) << "the team change looks at every mine again";

    GameLogic* logic = GameLogic::getInstance();
    battle->requestExitFromBattle(0, false);
    EXPECT_TRUE(battle->exitPending);
    EXPECT_TRUE(battle->guiLayer->getFadeLayer()->isVisible()) << "the screen fades to white";
    EXPECT_EQ(battle->guiLayer->getFadeLayer()->getOpacity(), 0);
    EXPECT_TRUE(logic->isScheduled("gameOver"));
    logic->unschedule("gameOver");
    battle->requestExitFromBattle(1, true);
    EXPECT_FALSE(logic->isScheduled("gameOver")) << "only the first request acts";
}

TEST_F(BattleSceneTest, EvasionSendsTheHeadingAwayFromTheWorldEdgeAndPutsTheNotedOneBack) {
    BattleScene* battle = makeScene();
    auto controller = std::make_unique<GameControllerServer>();
    controller->handleServerCommand("battleReady", VariantMap());
    battle->createMap("strait", true);
    // The inner bounds of the strait end at y 420: heading up from y 410 the look-ahead
    // meets the world edge, heading along x it does not.
    Ship* ship = battle->createShip(1001, 0, "one", SpawnPoint(Vec2(0.0f, 410.0f), 0));
    battle->setPlayerShipID(ship->getLocalID());
    ship->setPlayer(true);
    battle->autoEvade = true;
    ship->setAngle(90.0f);
    battle->checkPlayerShipEvasion(0.5f);
    EXPECT_FALSE(controller->shipParametersChanged()) << "open water ahead";

    ship->setAngle(0.0f);
    battle->checkPlayerShipEvasion(0.5f);
    ASSERT_TRUE(controller->shipParametersChanged());
    const float sent = controller->pendingShipParams["desiredAngle"] / 1000.0f;
    EXPECT_GT(sent, 0.0f) << "a tie goes to the left-hand side";
    EXPECT_LE(sent, 90.0f);
    EXPECT_FLOAT_EQ(std::fmod(sent, 10.0f), 0.0f) << "the sector is probed in steps of 10 degrees";
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 0.0f) << "the noted heading is put back";

    controller->pendingShipParams.clear();
    battle->autoEvade = false;
    battle->checkPlayerShipEvasion(0.5f);
    EXPECT_FALSE(controller->shipParametersChanged());
}

} // namespace
