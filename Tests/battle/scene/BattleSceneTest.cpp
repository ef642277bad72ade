/*
 * Drives a battle scene by hand and checks its clock, its queue of server frames, what those
 * frames do to ships, planes, HUD and overlay, and then the rules for maps, obstacles, mines, the
 * player's ship and evasion. The clock tests queue frames with addServerFrame() and then call
 * fixedUpdate() for one tick, processSkippedServerFrames() for late frames or update() for a whole
 * rendered frame. Two probe ships show which frames were applied and how many ticks ran. Making a
 * new scene replaces the fixture's current one, so ships and pointers have to be fetched again
 * afterwards.
 */
#include "battle/scene/BattleScene.h"

#include "../BattleFixture.h"
#include "../TickProbes.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "TmxText.h"
#include "battle/scene/Aircraft.h"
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
#include "battle/world/Salvo.h"
#include "battle/world/ShipBehavior.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/ActionManager.h"
#include "engine/AmbientLight.h"
#include "engine/Camera.h"
#include "engine/DirectionLight.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/TMXLayer.h"
#include "engine/TMXTiledMap.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "missions/MissionStage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;
using tick_probes::ticksRun;

constexpr int kProbeID = 77;

VariantMap frameFor(int tick) { return VariantMap{{"tick", Variant(tick)}}; }

// A frame of `tick` that marks the probe ship with `mark`, by default its tick.
VariantMap probeFrame(int tick, int mark = -1) {
    // The mark is what getMaxOverTicks() returns once the frame has been applied. Marks of their
    // own let a test tell two frames of the same tick apart.
    return VariantMap{{"tick", Variant(tick)},
                      {"ships", Variant(VariantMap{{std::to_string(kProbeID),
                                                    Variant(tick_probes::entry(kProbeID, mark < 0 ? tick : mark))}})}};
}

// The probes belong to the ship cache of the current scene. A test that makes another scene has to
// call addProbes() again before it reads them.
class BattleSceneTest : public BattleFixture {
protected:
    // A scene whose clock runs at `tick`, as if that many ticks had been simulated.
    BattleScene* sceneAtTick(int tick) {
        BattleScene* battle = makeScene();
        // The clock is marked as started by hand, because no start command is sent here.
        battle->clockStarted = true;
        battle->currentTick = tick;
        // Both times are set to the end of the tick, 5.2 s for tick 52, so no tick is owed and the
        // next one to run is tick + 1.
        battle->fixedTime = static_cast<float>(tick) * BattleScene::kTickSeconds;
        battle->clockTime = battle->fixedTime;
        return battle;
    }

    // Two server ships with the tick buff: the probe, which probeFrame names, and a
    // bystander that no frame names. A normal tick advances both; a tick run again
    // advances only the ships that a frame of the catch-up named before.
    void addProbes() {
        // Server ids 77 and 78, one ship on each team; apart from that they are alike, so a
        // difference in their counts comes from the frames alone.
        probe = tick_probes::withBuff(scene->shipCache->createShipServer(shipState(1001, kProbeID, 0)));
        bystander = tick_probes::withBuff(scene->shipCache->createShipServer(shipState(1001, 78, 1)));
    }

    // A scout of the server's, server id `serverID`, in the air: each tick it flies
    // counts, and a catch-up winds back the ticks it will run again.
    Aircraft* flyingPlane(int serverID) {
        Aircraft* plane = scene->shipCache->createAircraft(6101, AIRCRAFT_SCOUT, nullptr, 0, serverID);
        plane->setWorldPosition(engine::Vec3(1000.0f, 500.0f, 300.0f));
        // Sets the flying state directly, so that the very first tick counts as flown and no
        // arming or take-off comes before it.
        plane->setState(AIR_STATE_MOVE);
        return plane;
    }

    Ship* probe = nullptr;
    Ship* bystander = nullptr;
};

// The frame with an entry for the plane of that server id.
VariantMap naming(VariantMap frame, int planeID) {
    // The frame is taken by value, so the entry goes into a copy and the caller's frame stays as
    // it was. The entry holds nothing but the id, which is enough to name the plane.
    frame["aircrafts"] = Variant(VariantMap{{std::to_string(planeID), Variant(VariantMap{{"ID", Variant(planeID)}})}});
    return frame;
}

TEST_F(BattleSceneTest, ALateFrameWindsTheClockBackAndRunsItsTicksAgain) {
    BattleScene* battle = sceneAtTick(52);
    addProbes();
    // The displacement is the current tick less the frame's: 52 - 50 = 2. A positive value means
    // the frame came late, a negative one that it is ahead of the clock.
    battle->addServerFrame(probeFrame(50));
    EXPECT_EQ(battle->lastDisplacement, 2);
    battle->processSkippedServerFrames();
    EXPECT_EQ(probe->getMaxOverTicks(), 50) << "tick 50 is run again with its frame";
    // The tick whose frame names the ship does not count for it, which is why 50, 51 and 52 run
    // again add two and not three.
    EXPECT_EQ(ticksRun(probe), 2) << "named there, the probe then runs ticks 51 and 52 again";
    EXPECT_EQ(ticksRun(bystander), 0) << "a ship no late frame names is not run again";
    EXPECT_EQ(battle->currentTick, 52);
    // The clock was wound back for the catch-up, so it has to end exactly where it started: tick
    // 52 at 5.2 s.
    EXPECT_NEAR(battle->fixedTime, 5.2f, 1e-4f);
    EXPECT_EQ(battle->skippedTickCount, 0);
    EXPECT_TRUE(battle->serverFrames.empty());
}

TEST_F(BattleSceneTest, EachPlaneALateFrameNamesIsWoundBackByTheTicksStillToRunAgain) {
    // Three planes fly ticks 50 to 52; the late frames of those ticks each name one.
    BattleScene* battle = sceneAtTick(49);
    std::vector<Aircraft*> planes;
    for (int id : {41, 42, 43}) {
        planes.push_back(flyingPlane(id));
    }
    // The first tick run here is 50, so each plane has flown the three ticks 50, 51 and 52 before
    // a late frame arrives.
    for (int i = 0; i < 3; ++i) {
        battle->fixedUpdate(false);
    }
    ASSERT_EQ(planes[0]->getFlownTicks(), 3);
    battle->addServerFrame(naming(frameFor(50), 41));
    battle->addServerFrame(naming(VariantMap{{"tick", Variant(51)}}, 42));
    battle->addServerFrame(naming(VariantMap{{"tick", Variant(52)}}, 43));
    battle->processSkippedServerFrames();
    // Winding back by the ticks still to run, the current one included (3, 2 and 1),
    // less the current one, and running them again leaves each plane where it was.
    for (const Aircraft* plane : planes) {
        // For plane 41 the numbers are: 3 flown, wound back by 3 less 1 to 1, then ticks 51 and 52
        // bring it to 3 again. Plane 43 is named in the last tick, so it is wound back by nothing
        // and flies nothing again.
        EXPECT_EQ(plane->getFlownTicks(), 3) << plane->getServerID();
    }
    EXPECT_EQ(battle->currentTick, 52);
}

TEST_F(BattleSceneTest, TwoFramesForOneTickAreTakenOneTickApart) {
    BattleScene* battle = sceneAtTick(49);
    addProbes();
    // Both frames carry tick 50, and only the marks 1 and 2 show which of them a tick took.
    battle->addServerFrame(probeFrame(50, 1));
    battle->addServerFrame(probeFrame(50, 2));
    // One tick takes one frame from the queue. The second stays there and is still waiting when
    // the next tick runs.
    battle->fixedUpdate(false);
    EXPECT_EQ(probe->getMaxOverTicks(), 1);
    battle->fixedUpdate(false);
    EXPECT_EQ(probe->getMaxOverTicks(), 2) << "tick 51 takes the second frame of tick 50";
    EXPECT_EQ(ticksRun(probe), 2);
    EXPECT_EQ(ticksRun(bystander), 2) << "both normal ticks";

    // The same two frames on a fresh scene, but now the loop stops after tick 50. What is left in
    // the queue belongs to the current tick, and the catch-up counts that as late.
    battle = sceneAtTick(49);
    addProbes();
    battle->addServerFrame(probeFrame(50, 1));
    battle->addServerFrame(probeFrame(50, 2));
    battle->fixedUpdate(false);
    battle->processSkippedServerFrames();
    EXPECT_EQ(probe->getMaxOverTicks(), 2)
        << "a loop that stops at tick 50 finds the second frame late and runs tick 50 again";
    EXPECT_EQ(ticksRun(probe), 1) << "the tick run again takes the frame without a tick of its own";
    EXPECT_EQ(ticksRun(bystander), 1);
    EXPECT_EQ(battle->currentTick, 50);
}

TEST_F(BattleSceneTest, TheDisplacementWindowJumpsOrAdjustsTheClock) {
    struct Case {
        int displacement;
        const char* line;
        int ticksJumped;
        float advance;
    };
    // The clock aims to be two ticks behind the newest frames. A lead of 19 is too much to glide
    // over, so it jumps 19 - 2 = 17 ticks; a lead of 18 becomes an advance of 16 ticks, 1.6 s, and
    // one of 5 an advance of 0.3 s. From 4 ahead to 1 behind nothing happens. At 2 behind the
    // clock has to lose four ticks, -0.4 s. A jump is limited to 600 ticks.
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
    // A frame further ahead than a jump reaches is not queued; its tick still moves the clock.
    LogCapture::expect("BattleScene::addServerFrame() -> tick out of range [11000]");
    for (const Case& c : cases) {
        BattleScene* battle = sceneAtTick(6000);
        // The frame's tick is chosen backwards from the wanted displacement: -19 gives tick 6019,
        // and 2 gives 5998.
        battle->addServerFrame(frameFor(6000 - c.displacement));
        // The log starts after the frame is queued, so the refusal of tick 11000 is not among the
        // lines compared below.
        LogCapture log;
        // The window is one second long, so the first half second only collects and the second one
        // makes the decision.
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
        // The samples are dropped after every decision, even one to do nothing, so the next window
        // does not judge by old frames.
        EXPECT_EQ(battle->windowSampleCount, 0) << c.displacement;
    }
}

// At 30 frames a second each frame gains 0.075 / 30 = 0.0025 s, so an advance of 0.3 s lasts 120
// frames. The loop runs 119 of them and the last is made by hand.
TEST_F(BattleSceneTest, AnAdvanceIsSpentAtSevenAndAHalfPercentOfTheFrameTime) {
    BattleScene* battle = makeScene();
    battle->timeAdvance = 0.3f;
    const float frame = 1.0f / 30.0f;
    float gained = 0.0f;
    for (int i = 0; i < 119; ++i) {
        float dt = frame;
        // The frame time is passed by reference and comes back longer by the share spent, so a
        // fresh copy is needed for each frame.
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
    // The test owns the controller, and it is created before the first update, so the scene
    // already runs as an online battle that waits for its start.
    auto controller = std::make_unique<GameControllerServer>();
    battle->update(0.5f);
    EXPECT_FALSE(battle->clockStarted) << "before \"battleReady\" only the camera moves";
    addProbes();
    controller->handleServerCommand("battleReady", VariantMap());
    // Half a second would be five ticks. The frame on which the clock starts drops them, so the
    // time spent waiting for the server does not turn into a burst of ticks.
    battle->update(0.5f);
    EXPECT_TRUE(battle->clockStarted);
    EXPECT_EQ(ticksRun(probe), 0) << "the first running frame simulates nothing";
    // The mine is created after the first running frame, so its time covers the next update and
    // nothing else.
    Bullet* mine = battle->bulletCache->createMine(engine::Vec3(), 10, 0, -1);
    // 0.15 s holds one tick of 0.1 s, and the remaining 0.05 s stays on the clock for the next
    // frame. Ships' ticks and bullets' frame time thus advance by different amounts in the same
    // update.
    battle->update(0.15f);
    EXPECT_EQ(ticksRun(probe), 1);
    EXPECT_EQ(battle->loopTickCount, 1);
    EXPECT_FLOAT_EQ(battle->shipCache->getTime(), 0.15f) << "the registry's frame update ran once";
    EXPECT_FLOAT_EQ(mine->getTime(), 0.15f) << "bullets move with the frame time";
}

TEST_F(BattleSceneTest, FramesQueuedWhilePausedRunAgainOnResumeOnceEveryOwnerReleased) {
    BattleScene* battle = makeScene();
    addProbes();
    // An update of no length uses up the first running frame, which runs no tick. The 0.35 s after
    // it then give exactly three.
    battle->update(0.0f);
    battle->update(0.35f);
    ASSERT_EQ(battle->currentTick, 3);
    ASSERT_EQ(ticksRun(probe), 3);
    // The two variables serve only through their addresses, which tell the pause owners apart;
    // their values are not used.
    int menu = 0;
    int replay = 0;
    battle->setPause(true, &menu);
    battle->setPause(true, &replay);
    // Both frames belong to ticks that have already run, so after the pause they count as late.
    battle->addServerFrame(probeFrame(2));
    battle->addServerFrame(probeFrame(3));
    battle->update(1.0f);
    battle->setPause(false, &menu);
    EXPECT_TRUE(battle->paused) << "the replay still holds its pause";
    battle->update(1.0f);
    EXPECT_EQ(battle->currentTick, 3);
    EXPECT_EQ(battle->serverFrames.size(), 2u);
    EXPECT_EQ(ticksRun(probe), 3) << "a paused battle runs no tick";
    EXPECT_EQ(probe->getMaxOverTicks(), -1);
    battle->setPause(false, &replay);
    EXPECT_FALSE(battle->paused);
    // The clock goes from 0.35 to 0.36 s and the next tick is due at 0.4 s, so whatever runs here
    // comes from the catch-up.
    battle->update(0.01f);
    EXPECT_EQ(probe->getMaxOverTicks(), 3) << "ticks 2 and 3 are run again with their frames";
    EXPECT_EQ(ticksRun(probe), 4) << "tick 2 names the probe, tick 3 runs it again";
    EXPECT_EQ(ticksRun(bystander), 3) << "and no new tick follows";
    EXPECT_TRUE(battle->serverFrames.empty());
}

TEST_F(BattleSceneTest, ACatchUpWindsBackLessThanThirtySecondsAndDropsOlderFrames) {
    BattleScene* battle = sceneAtTick(1000);
    addProbes();
    // 250 ticks late is 25 s, still inside the limit of less than 300 ticks.
    battle->addServerFrame(probeFrame(750));
    battle->processSkippedServerFrames();
    EXPECT_EQ(probe->getMaxOverTicks(), 750);
    EXPECT_EQ(ticksRun(probe), 250) << "250 ticks late is made up: tick 750 again and the 250 after it";
    EXPECT_EQ(battle->currentTick, 1000);

    battle = sceneAtTick(1000);
    addProbes();
    // The three frames are 10, 300 and 400 ticks late. The one at 300 sits exactly on the limit
    // and is dropped with the oldest, so the catch-up starts at 990 and not at 600.
    battle->addServerFrame(probeFrame(990));
    battle->addServerFrame(probeFrame(700));
    battle->addServerFrame(probeFrame(600));
    LogCapture log;
    battle->processSkippedServerFrames();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"BattleScene::processSkippedServerFrames() -> late frames dropped [2]"}));
    EXPECT_EQ(probe->getMaxOverTicks(), 990) << "the frame of tick 990 is still run again";
    EXPECT_EQ(ticksRun(probe), 10) << "from tick 990 on";
    EXPECT_EQ(ticksRun(bystander), 0);
    EXPECT_TRUE(battle->serverFrames.empty());
}

TEST_F(BattleSceneTest, HostileTicksNeitherHangNorGrowTheQueue) {
    LogCapture::expect("BattleScene::addServerFrame() -> tick out of range [-5]");
    LogCapture::expect("BattleScene::addServerFrame() -> tick out of range [2147483647]");
    BattleScene* battle = sceneAtTick(3000);
    addProbes();
    LogCapture log;
    // The largest int stands for a tick too far ahead and -5 for one below zero; both are turned
    // away before they reach the queue or the clock.
    battle->addServerFrame(frameFor(INT_MAX));
    battle->addServerFrame(frameFor(-5));
    // A map without a tick is read as tick 0, which is in range and gets queued. At 3000 ticks
    // late the catch-up throws it out without running anything again.
    battle->addServerFrame(VariantMap{{"ships", Variant(VariantMap())}});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"BattleScene::addServerFrame() -> tick out of range [2147483647]",
                                                     "BattleScene::addServerFrame() -> tick out of range [-5]"}));
    EXPECT_EQ(battle->serverFrames.size(), 1u) << "a frame without a tick reads tick 0";
    // Cleared so that the comparison after the update sees the catch-up's line alone.
    log.clear();
    battle->update(0.05f);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"BattleScene::processSkippedServerFrames() -> late frames dropped [1]"}));
    EXPECT_TRUE(battle->serverFrames.empty());
    EXPECT_EQ(ticksRun(probe) + ticksRun(bystander), 0) << "no tick ran";
    EXPECT_EQ(probe->getMaxOverTicks(), -1);
}

TEST_F(BattleSceneTest, AFarFutureFrameAmongNormalOnesIsRefusedAndTheOthersApplyOnTime) {
    const std::string refused = "BattleScene::addServerFrame() -> tick out of range [1012]";
    BattleScene* battle = sceneAtTick(10);
    addProbes();
    LogCapture log;
    battle->addServerFrame(probeFrame(11));
    // 1002 ticks ahead of the clock, sent between two ordinary frames. Were it queued, it would
    // sit behind them until its time came; were it sampled like the rest, it could pull the clock
    // forward.
    battle->addServerFrame(probeFrame(1012));
    battle->addServerFrame(probeFrame(12));
    // The server's frames come one a tick, two ticks ahead of the local clock.
    for (int tick = 13; tick < 43; ++tick) {
        battle->addServerFrame(probeFrame(tick));
        battle->update(0.1f);
        // The clock started at tick 10, so this is the number of ticks run so far. It is 0 after
        // the first running frame, when no frame has been applied and there is no mark to compare.
        const int ran = battle->currentTick - 10;
        if (ran > 0) {
            EXPECT_EQ(probe->getMaxOverTicks(), battle->currentTick) << "each tick takes its own frame on time";
        }
        EXPECT_EQ(ticksRun(probe), ran) << "no tick is run again";
        EXPECT_EQ(ticksRun(bystander), ran);
    }
    EXPECT_EQ(log.count(refused), 1u);
    // Thirty updates of 0.1 s give about 29 ticks, the first running none. The bound of 35 asks
    // for 25 of them and leaves room for small clock corrections.
    EXPECT_GE(battle->currentTick, 35) << "every normal frame in turn";
    EXPECT_EQ(log.indexOfPrefix("addTimeTicks()"), -1) << "the far frame moves no clock";
}

TEST_F(BattleSceneTest, FramesAreQueuedInTickOrderAndTheQueueIsBounded) {
    BattleScene* battle = sceneAtTick(10);
    for (int tick : {15, 12, 15, 11, 13}) {
        VariantMap frame = frameFor(tick);
        // The queue's size before the insertion serves as the arrival number, 0 to 4, so the two
        // frames of tick 15 can be told apart as 0 and 2.
        frame["n"] = static_cast<int>(battle->serverFrames.size());
        battle->addServerFrame(frame);
    }
    std::vector<std::pair<int, int>> order;
    for (const BattleScene::ServerFrame& frame : battle->serverFrames) {
        order.emplace_back(frame.tick, Helper::getMapInt(frame.data, "n"));
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{11, 3}, {12, 1}, {13, 4}, {15, 0}, {15, 2}}))
        << "a tick's frames keep their arrival order";

    battle = sceneAtTick(10);
    LogCapture log;
    // Every frame is for the same tick and well in range, so the last three are refused because of
    // the bound and for no other reason.
    for (size_t i = 0; i < BattleScene::kMaxQueuedFrames + 3; ++i) {
        battle->addServerFrame(frameFor(20));
    }
    // A full queue keeps what it has and drops the newcomer.
    EXPECT_EQ(battle->serverFrames.size(), BattleScene::kMaxQueuedFrames);
    EXPECT_EQ(log.count("BattleScene::addServerFrame() -> queue full, frame dropped [20]"), 3u);
}

TEST_F(BattleSceneTest, AClockFarBehindJumpsTowardsFramesItCannotQueueYet) {
    BattleScene* battle = sceneAtTick(10);
    LogCapture log;
    // 1500 ticks ahead is too far to queue, but the displacement is still measured. Without that,
    // a clock this far behind would refuse every frame and could not catch up.
    battle->addServerFrame(frameFor(1510));
    EXPECT_TRUE(battle->serverFrames.empty());
    EXPECT_TRUE(log.contains("BattleScene::addServerFrame() -> tick out of range [1510]"));
    // The wish is 1500 - 2 = 1498 ticks; the limit of 600 makes it 10 + 600 = 610. Later windows
    // have to cover the rest.
    battle->processTimeDisplacement(1.0f);
    EXPECT_TRUE(log.contains("addTimeTicks() -> 600")) << "the largest jump, towards the server's ticks";
    EXPECT_EQ(battle->currentTick, 610);
}

// One hit of `damage` on the ship of server id 7 by the ship of server id 8.
Variant hitOn7(int damage) {
    return Variant(VariantMap{{"bulletID", Variant(0)},
                              {"hitShipID", Variant(7)},
                              {"shipID", Variant(8)},
                              {"dmg", Variant(damage)},
                              {"crit", Variant(0)}});
}

TEST_F(BattleSceneTest, FramesOfHitsAtTheCapKeepTheRegistryFlat) {
    BattleScene* battle = sceneAtTick(0);
    battle->loadInitialServerState(
        VariantMap{{"ships", Variant(VariantVector{Variant(shipState(101, 7, 1)), Variant(shipState(102, 8, 0))})}});
    // A hundred hits more than a frame may carry. The list is built once and copied into each
    // frame.
    const VariantVector hits(BattleScene::kMaxFrameHits + 100, hitOn7(1));
    LogCapture log;
    for (int tick = 1; tick <= 20; ++tick) {
        VariantMap frame = frameFor(tick);
        frame["hits"] = hits;
        battle->addServerFrame(frame);
        battle->fixedUpdate(false);
        // Hits are gathered by target, shooter and weapon, so the number of salvos depends on who
        // fires and not on how many hits the frame lists.
        EXPECT_EQ(battle->shipCache->getSalvoCount(), 1u) << "one shooter, one weapon: one salvo, however many hits";
        EXPECT_EQ(battle->shipCache->getShipCount(), 2u);
    }
    EXPECT_EQ(log.count("BattleScene::applyServerFrameHits() -> hits over the limit of 16384 ignored [100]"), 20u);
    // The ship is found by its server id, but its salvos are keyed by the shooter's local id, so
    // id 8 has to be translated first.
    const Salvo* salvo =
        battle->shipCache->getShipByServerID(7)->getSalvo(battle->shipCache->getShipIDByServerID(8), 0);
    ASSERT_NE(salvo, nullptr);
    // Each hit does 1 damage and a frame counts 16384 of them, so twenty frames add up to 327680.
    // The hundred extra of each frame must not show.
    EXPECT_EQ(salvo->damage, 20 * static_cast<int>(BattleScene::kMaxFrameHits));
}

TEST_F(BattleSceneTest, AStartStateTeamAndHitsAtTheIntLimitsAreRefusedOrSaturated) {
    BattleScene* battle = sceneAtTick(0);
    LogCapture log;
    // The third ship asks for a team of INT_MAX. Had it been accepted, the team count would have
    // had to grow to hold that number; it stays at 2 with the two valid ships.
    battle->loadInitialServerState(
        VariantMap{{"ships", Variant(VariantVector{Variant(shipState(101, 7, 1)), Variant(shipState(102, 8, 0)),
                                                   Variant(shipState(103, 9, INT_MAX))})}});
    EXPECT_TRUE(log.contains("ShipCache::createShipServer() -> ignored, team out of range [2147483647]"));
    EXPECT_EQ(battle->shipCache->getShipCount(), 2u);
    EXPECT_EQ(battle->shipCache->getTeamCount(), 2);
    VariantMap frame = frameFor(1);
    frame["hits"] = VariantVector{hitOn7(INT_MAX), hitOn7(INT_MAX)};
    battle->addServerFrame(frame);
    battle->fixedUpdate(false);
    // The cast comes before the product, so the multiplication is done in 64 bits. The expected
    // 4294967294 would not fit in an int.
    EXPECT_EQ(battle->shipCache->getPlayerTeamAttackPoints(), 2 * static_cast<int64_t>(INT_MAX));
    const Salvo* salvo =
        battle->shipCache->getShipByServerID(7)->getSalvo(battle->shipCache->getShipIDByServerID(8), 0);
    ASSERT_NE(salvo, nullptr);
    // The same two hits meet two rules: the team's points keep the full sum in 64 bits, while the
    // salvo's int stops at its largest value instead of wrapping to a negative one.
    EXPECT_EQ(salvo->damage, INT_MAX) << "the salvo's sum stops at the int range";
}

TEST_F(BattleSceneTest, AnOfflineTickAdvancesTheRegistryWithAnEmptyFrame) {
    BattleScene* battle = makeScene();
    addProbes();
    battle->update(0.0f);
    // 0.25 s gives two ticks and leaves 0.05 s on the clock.
    battle->update(0.25f);
    EXPECT_EQ(ticksRun(probe), 2);
    EXPECT_EQ(ticksRun(bystander), 2);
    EXPECT_EQ(probe->getMaxOverTicks(), -1) << "the frame names no ship";
    EXPECT_NEAR(battle->fixedTime, 0.2f, 1e-6f);
    // These two lines hold the clock's rule after an update: fixedTime does not pass clockTime and
    // lags it by one tick at most, which keeps the blend between two ticks from 0 to 1.
    EXPECT_LE(battle->fixedTime, battle->clockTime);
    EXPECT_LE(battle->clockTime, battle->fixedTime + BattleScene::kTickSeconds);
}

TEST_F(BattleSceneTest, AFrameAppliesItsGrenadesHitsCaptureAndDebugData) {
    BattleScene* battle = sceneAtTick(9);
    // Ship 7 is created first and ship 8 second, so their local ids are 0 and 1; the salvo lookup
    // below uses the 1.
    battle->loadInitialServerState(VariantMap{
        {"ships", Variant(VariantVector{Variant(shipState(101, 7, 1)), Variant(shipState(102, 8, 0))})},
        {"floatingBoxes", Variant(VariantVector{Variant(VariantMap{
                              {"ID", Variant(1)}, {"x", Variant(0)}, {"y", Variant(0)}, {"z", Variant(0)}})})}});
    VariantMap frame = frameFor(10);
    // Two entries, of which only the one marked as a grenade may become a bullet. Positions come
    // in hundredths of a unit: 150 and -250 turn into 1.5 and -2.5.
    frame["bullets"] = VariantVector{Variant(VariantMap{{"ID", Variant(31)},
                                                        {"x", Variant(150)},
                                                        {"y", Variant(-250)},
                                                        {"z", Variant(0)},
                                                        {"beh", Variant(1)},
                                                        {"grenade", Variant(true)}}),
                                     Variant(VariantMap{{"ID", Variant(32)}, {"beh", Variant(0)}})};
    // Three kinds of hit: ship 8 hits ship 7, a shot that struck no ship, and a hit on ship 7 by a
    // shooter the registry does not know. The first and the last make salvos; all three make a
    // blast.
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
    // Starts after the scene is set up, so it holds the lines of this one tick.
    LogCapture captureLog;
    battle->addServerFrame(frame);
    battle->fixedUpdate(false);

    const std::vector<Bullet*> bullets = battle->bulletCache->getBulletsInUse();
    // Asserted, not just expected, because the lines below read element 0 and would run past an
    // empty list.
    ASSERT_EQ(bullets.size(), 1u) << "only grenades come with the frame";
    EXPECT_EQ(bullets[0]->getServerID(), 31);
    // The cast relies on grenades being made as mines, so it must follow the check that the list
    // holds the grenade and nothing else.
    EXPECT_TRUE(static_cast<BulletMine*>(bullets[0])->isGrenade());
    EXPECT_FALSE(bullets[0]->isCheckCollision()) << "the server decides its hits";
    EXPECT_EQ(bullets[0]->getPosition(), engine::Vec3(1.5f, -2.5f, 0.0f));

    Ship* hitShip = battle->shipCache->getShipByServerID(7);
    EXPECT_EQ(battle->shipCache->getSalvoCount(), 2u) << "one salvo a shooter";
    const Salvo* fromShooter = hitShip->getSalvo(1, 0);
    ASSERT_NE(fromShooter, nullptr) << "under the shooter's local id";
    EXPECT_EQ(fromShooter->damage, 50);
    EXPECT_EQ(fromShooter->critical, 1);
    // The salvo keeps the point of impact relative to the ship's centre, so it stays on the hull
    // as the ship moves: (1, 2) in the world less the ship's position.
    EXPECT_EQ(engine::Vec3(fromShooter->hitX, fromShooter->hitY, fromShooter->hitZ),
              engine::Vec3(1.0f, 2.0f, 0.0f) - engine::Vec3(hitShip->getPosition().x, hitShip->getPosition().y, 0.0f));
    // The shooter's server id 99 has no ship, so its damage is kept under local id -1 instead of
    // being lost.
    const Salvo* fromNobody = hitShip->getSalvo(-1, 0);
    ASSERT_NE(fromNobody, nullptr) << "a shooter not in the registry";
    EXPECT_EQ(fromNobody->damage, 9);
    const std::vector<BlastCache::Blast>& blasts = battle->blastCache->getBlasts();
    ASSERT_EQ(blasts.size(), 3u) << "every hit shows its blast";
    EXPECT_EQ(blasts[1].bullet, nullptr) << "no server bullet has id 4";
    EXPECT_EQ(blasts[1].type, 5);

    GuiTopInfo* topInfo = battle->guiLayer->topInfo;
    EXPECT_TRUE(topInfo->isCaptureTimerShown());
    // The timer of 4.6 s is rounded to the nearest second, which gives 5.
    EXPECT_TRUE(captureLog.contains("showCaptureTimer() -> show:1 team:1 seconds:5"));
    EXPECT_EQ(topInfo->getCaptureSeconds(), 5);
    ASSERT_EQ(battle->debugShips.size(), 1u);
    EXPECT_EQ(battle->debugShips[0].position, Vec2(5, 6));
    EXPECT_EQ(battle->shipCache->getFloatingBoxes().size(), 1u);
}

TEST_F(BattleSceneTest, ACaptureBattleFieldFrameShowsTheModeTheAreaAndTheTimer) {
    // The smallest map that will do: a layer of empty tiles. The test looks only at whether the
    // layer is shown, so it needs to exist but not to hold anything.
    resources.write(
        "zone.tmx",
        tmx_text::map(4, 2, 8, tmx_text::layer("critical_area", 4, 2, tmx_text::csv(std::vector<uint32_t>(8, 0)))));
    BattleScene* battle = sceneAtTick(9);
    battle->createMap("zone", false);
    const engine::TMXLayer* area = battle->levelMap->getCriticalAreaLayer();
    ASSERT_NE(area, nullptr);
    GuiTopInfo* topInfo = battle->guiLayer->topInfo;
    // Queues one frame and runs one tick. The scene starts at tick 9, so the calls must use 10, 11
    // and 12 in turn for each frame to be applied on time.
    const auto field = [battle](int tick, const VariantMap& map) {
        VariantMap frame = frameFor(tick);
        frame["captureBattleField"] = map;
        battle->addServerFrame(frame);
        battle->fixedUpdate(false);
    };
    field(10, VariantMap{{"enabled", Variant(true)}});
    EXPECT_TRUE(topInfo->isCaptureMode());
    EXPECT_TRUE(area->isVisible());
    EXPECT_FALSE(topInfo->isCaptureTimerShown()) << "no timer without \"started\"";

    LogCapture captureLog;
    field(11, VariantMap{{"started", Variant(true)}, {"timer", Variant(7.4f)}, {"team", Variant(2)}});
    EXPECT_TRUE(topInfo->isCaptureMode()) << "a frame without \"enabled\" keeps the mode";
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(topInfo->isCaptureTimerShown());
    EXPECT_TRUE(captureLog.contains("showCaptureTimer() -> show:1 team:2 seconds:7"));
    EXPECT_EQ(topInfo->getCaptureSeconds(), 7) << "7.4 s rounds to 7";

    // The frame still carries a timer and a team, so it shows that "started" alone decides whether
    // the countdown runs: the log has the rounded second, but the stopped timer reads 0.
    field(12, VariantMap{{"enabled", Variant(false)},
                         {"started", Variant(false)},
                         {"timer", Variant(0.5f)},
                         {"team", Variant(1)}});
    EXPECT_FALSE(topInfo->isCaptureMode());
    EXPECT_FALSE(area->isVisible());
    EXPECT_FALSE(topInfo->isCaptureTimerShown());
    EXPECT_TRUE(captureLog.contains("showCaptureTimer() -> show:0 team:1 seconds:1")) << "0.5 s rounds up";
    EXPECT_EQ(topInfo->getCaptureSeconds(), 0) << "a hidden timer is stopped";
}

TEST_F(BattleSceneTest, DebugDataDrawOnTheOverlayAndLastASecondWithoutAFreshFrame) {
    BattleScene* battle = sceneAtTick(9);
    const auto debugEntry = [](const VariantMap& debug) { return Variant(VariantMap{{"debug", Variant(debug)}}); };
    VariantMap frame = frameFor(10);
    // Ship 8 has an entry but no debug map, so it must leave no record. The values under
    // "potentials" become the attraction and the repulsion of ship 7.
    frame["ships"] =
        VariantMap{{"7", debugEntry(VariantMap{{"x", Variant(5)},
                                               {"y", Variant(6)},
                                               {"potentials", Variant(VariantMap{{"ax", Variant(1.5f)},
                                                                                 {"ay", Variant(0.0f)},
                                                                                 {"rx", Variant(0.0f)},
                                                                                 {"ry", Variant(-2.0f)}})}})},
                   {"8", Variant(VariantMap{{"health", Variant(100)}})}};
    frame["aircrafts"] = VariantMap{{"3", debugEntry(VariantMap{{"x", Variant(1)},
                                                                {"y", Variant(2)},
                                                                {"z", Variant(3)},
                                                                {"tx", Variant(4)},
                                                                {"ty", Variant(5)},
                                                                {"tz", Variant(6)}})}};
    frame["floatingBoxes"] = VariantMap{{"1", debugEntry(VariantMap{{"x", Variant(7)}, {"y", Variant(8)}})}};
    frame["parachuteBoxes"] = VariantMap{{"2", debugEntry(VariantMap{{"z", Variant(9)}})}};
    // The last entry is a number and not a map; it has to be skipped without spoiling the one
    // before it.
    frame["debugBullets"] =
        VariantVector{Variant(VariantMap{{"x", Variant(9)}, {"y", Variant(10)}, {"z", Variant(11)}}), Variant(3)};
    battle->addServerFrame(frame);
    battle->fixedUpdate(false);
    ASSERT_EQ(battle->debugShips.size(), 1u) << "only entries with a debug map";
    EXPECT_EQ(battle->debugShips[0].attraction, Vec2(1.5f, 0.0f));
    EXPECT_EQ(battle->debugShips[0].repulsion, Vec2(0.0f, -2.0f));
    ASSERT_EQ(battle->debugAircraft.size(), 1u);
    EXPECT_EQ(battle->debugAircraft[0].position, engine::Vec3(1, 2, 3));
    EXPECT_EQ(battle->debugAircraft[0].target, engine::Vec3(4, 5, 6));
    EXPECT_EQ(battle->debugFloatingBoxes, (std::vector<engine::Vec3>{engine::Vec3(7, 8, 0)}));
    // Coordinates that the entry does not give read as 0, here x and y, and z for the floating box
    // above.
    EXPECT_EQ(battle->debugParachuteBoxes, (std::vector<engine::Vec3>{engine::Vec3(0, 0, 9)}));
    EXPECT_EQ(battle->debugBullets, (std::vector<engine::Vec3>{engine::Vec3(9, 10, 11)}));

    // Circles by radius and colour, then the ship's two potential lines.
    const auto drawn = [battle] {
        // Each call draws into a new node, so the shapes of one drawing do not mix with those of
        // the next.
        engine::DrawNode* node = engine::DrawNode::create();
        battle->drawOnGui(node);
        std::vector<std::pair<float, engine::Color4F>> circles;
        std::vector<engine::Color4F> lines;
        for (const engine::DrawNode::Shape& shape : node->getShapes()) {
            if (shape.kind == engine::DrawNode::Kind::CIRCLE) {
                circles.emplace_back(shape.radius, shape.borderColor);
            } else if (shape.kind == engine::DrawNode::Kind::LINE || shape.kind == engine::DrawNode::Kind::SEGMENT) {
                lines.push_back(shape.fillColor);
            }
        }
        return std::make_pair(circles, lines);
    };
    EXPECT_TRUE(drawn().first.empty()) << "nothing without the option";
    Options::GetInstance()->SetOption(Options::STORE_RENDER_LINES, true);
    const auto overlay = drawn();
    // Six circles and two lines in drawing order. Radius and colour alone tell the kinds apart, so
    // a change of order in drawOnGui() fails here too.
    const std::vector<std::pair<float, engine::Color4F>> circles = {
        {5.0f, engine::Color4F(0.0f, 0.5f, 0.5f, 1.0f)},  {12.0f, engine::Color4F(0.0f, 1.0f, 0.5f, 1.0f)},
        {10.0f, engine::Color4F(0.0f, 1.0f, 1.0f, 1.0f)}, {10.0f, engine::Color4F(1.0f, 1.0f, 0.0f, 1.0f)},
        {7.0f, engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f)},  {7.0f, engine::Color4F(1.0f, 0.5f, 0.0f, 1.0f)}};
    EXPECT_EQ(overlay.first, circles);
    EXPECT_EQ(overlay.second, (std::vector<engine::Color4F>{engine::Color4F(1.0f, 1.0f, 0.0f, 1.0f),
                                                            engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f)}))
        << "the attraction in yellow, the repulsion in red";

    // The lists are dropped once more than a second has passed without new debug data: 0.5 s keeps
    // them, and 0.5 + 0.7 = 1.2 s does not.
    battle->update(0.5f);
    EXPECT_EQ(battle->debugShips.size(), 1u) << "kept within the second";
    battle->update(0.7f);
    EXPECT_TRUE(battle->debugShips.empty()) << "gone a second after the last frame that gave them";
    EXPECT_TRUE(battle->debugAircraft.empty());
    EXPECT_TRUE(battle->debugBullets.empty());
    EXPECT_TRUE(battle->debugFloatingBoxes.empty());
    EXPECT_TRUE(battle->debugParachuteBoxes.empty());
}

TEST_F(BattleSceneTest, APopUpTextWaitsFadesOutAndGoesAndADebugLineGoesAfterItsSeconds) {
    BattleScene* battle = makeScene();
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    // The HUD has children of its own, so the message is measured as one more than before and not
    // as a fixed count.
    const size_t hudChildren = battle->guiLayer->getChildren().size();
    battle->createPopUpMessage("Hello", 2.0f, Vec2(100, 200), engine::Color3B(10, 20, 30));
    ASSERT_EQ(battle->guiLayer->getChildren().size(), hudChildren + 1);
    engine::Label* label = nullptr;
    for (engine::Node* child : battle->guiLayer->getChildren()) {
        // createPopUpMessage() hands nothing back here, so the label is found by its text. The
        // cast gives null for children that are not labels.
        auto* text = dynamic_cast<engine::Label*>(child);
        if (text && text->getString() == "Hello") {
            label = text;
        }
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontName(), "Roboto-Medium");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 38.0f);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(10, 20, 30, 255));
    EXPECT_EQ(label->getOutlineSize(), 1);
    EXPECT_EQ(label->getLocalZOrder(), 6);
    EXPECT_EQ(label->getPosition(), Vec2(100, 200));
    // The action manager is stepped by hand and skips a paused target, so the label is resumed
    // first.
    actions->resumeTarget(label);
    // After 2.5 s the wait of 2 s is over and half of the fade is done, so the label is still
    // there but no longer opaque. The next 0.6 s bring the total to 3.1 s, past the end; the label
    // must not be used after that.
    actions->update(2.5f);
    ASSERT_EQ(battle->guiLayer->getChildren().size(), hudChildren + 1) << "waiting 2 s, then fading for 1 s";
    EXPECT_LT(label->getOpacity(), 255);
    actions->update(0.6f);
    EXPECT_EQ(battle->guiLayer->getChildren().size(), hudChildren);

    const size_t worldChildren = battle->worldLayer2d->getChildren().size();
    battle->addDebugLine(engine::Vec3(0, 0, 0), engine::Vec3(100, 50, 0), engine::Color4F(1, 0, 0, 1), 1.5f, "why");
    ASSERT_EQ(battle->worldLayer2d->getChildren().size(), worldChildren + 1);
    // The line was added last, so it is the last child of the layer.
    auto* line = dynamic_cast<engine::DrawNode*>(battle->worldLayer2d->getChildren().back());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getLocalZOrder(), 70);
    ASSERT_EQ(line->getShapes().size(), 1u);
    // The node draws in the flat layer, so both ends have to go through the camera's projection;
    // their world coordinates would put the line in the wrong place.
    EXPECT_EQ(line->getShapes()[0].points,
              (std::vector<Vec2>{battle->camera->worldToIsometry(engine::Vec3(0, 0, 0)),
                                 battle->camera->worldToIsometry(engine::Vec3(100, 50, 0))}));
    actions->resumeTarget(line);
    // 1.4 s is just short of the 1.5 s asked for, and 0.2 s more is just past it.
    actions->update(1.4f);
    EXPECT_EQ(battle->worldLayer2d->getChildren().size(), worldChildren + 1);
    actions->update(0.2f);
    EXPECT_EQ(battle->worldLayer2d->getChildren().size(), worldChildren) << "gone after its seconds";
}

TEST_F(BattleSceneTest, SetUpBuildsTheLayersCameraHudAndTheEvasionTimer) {
    LogCapture log;
    // An unknown stage name is logged and leaves the scene without a stage; the battle itself is
    // still built, so code that uses missionStage has to allow for null.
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
    // The light's direction is the way the light travels, so it is the opposite of the direction
    // towards the sun. setSunDir() has to keep the two in step, as the next call shows.
    EXPECT_EQ(battle->sunLight->getDirection(), -battle->getSunDir());
    EXPECT_TRUE(battle->isScheduled("checkPlayerShipEvasion"));
    EXPECT_EQ(battle->playerShipID, -1);

    battle->setSunDir(engine::Vec3(0, 0, 1));
    EXPECT_EQ(battle->sunLight->getDirection(), engine::Vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(battle->getViewFactor(), 1.0f) << "no weather before the map";

    engine::Node* host = engine::Node::create();
    // A scene placed under another node gives up its default camera, otherwise it would be drawn
    // twice. Taking it out again brings the camera back.
    host->addChild(battle);
    EXPECT_EQ(battle->getDefaultCamera(), nullptr) << "embedded, the host's camera draws it";
    battle->removeFromParent();
    EXPECT_NE(battle->getDefaultCamera(), nullptr);

    // Releasing the scene has to clear the static instance as well, or later code would find a
    // pointer to a destroyed battle.
    releaseScene();
    EXPECT_EQ(BattleScene::_instance, nullptr);
}

TEST_F(BattleSceneTest, AStageRegisteredByNameIsOwnedByTheScene) {
    struct CountingStage : MissionStage {
        // The counter belongs to the test and is only borrowed, since the stage itself is owned by
        // the scene.
        explicit CountingStage(BattleScene* owner, int* updates) : MissionStage(owner), _updates(updates) {}
        void update(float) override { ++*_updates; }
        void aircraftDamaged(int, float, int) override {}
        void aircraftKilled(int, int) override {}
        void shipHit(int, int, int, float) override {}
        void shipKilled(int, int, int, bool) override {}
        void shipUsedArmament(int, int) override {}
        void doGameFinish(bool, const std::string&) override {}
        int* _updates;
    };
    int updates = 0;
    MissionStage::registerStage(
        "Counting", [&updates](BattleScene* owner, const VariantMap&) { return new CountingStage(owner, &updates); });
    BattleScene* battle = makeScene("Counting");
    // The stage was created together with the scene, so the registration can go at once. It holds
    // a reference to a local variable and must not reach a later test.
    MissionStage::clearRegisteredStages();
    ASSERT_NE(battle->missionStage, nullptr);
    // The first running frame does not reach the stage, so of the two updates only the second one
    // counts.
    battle->update(0.0f);
    battle->update(0.1f);
    EXPECT_EQ(updates, 1) << "the stage runs with every running frame";
}

TEST_F(BattleSceneTest, AMapSetsTheWorldBoundsAndTheInnerBox) {
    BattleScene* battle = makeScene();
    battle->createMap("strait", true);
    EXPECT_EQ(battle->levelMap->getWorldSize(), engine::Size(2000, 1000));
    // The width is the map's 2000, but the height is 1440 and not 1000: the same height that the
    // bounds have when no map is loaded. The inner box lies 300 inside on each side, 1000 - 300 =
    // 700 and 720 - 300 = 420.
    EXPECT_EQ(battle->worldBounds, engine::Rect(-1000, -720, 2000, 1440));
    EXPECT_EQ(battle->innerBoundsMin, Vec2(-700, -420));
    EXPECT_EQ(battle->innerBoundsMax, Vec2(700, 420));
    EXPECT_EQ(battle->camera->getWorldBounds(), battle->worldBounds);
    ASSERT_NE(battle->weather, nullptr);
    EXPECT_TRUE(battle->weather->isLocal());
    EXPECT_EQ(battle->levelMap->getNode()->getParent(), battle->worldLayer3d);
}

TEST_F(BattleSceneTest, ServerMapNamesLeavingTheMapFoldersLoadAsAMissingMap) {
    LogCapture::expect("map not found for level: [strait..v2]");
    BattleScene* battle = makeScene();
    // Four ways out of the map folders: up from the start, an absolute path, a climb hidden in the
    // middle, and the same with backslashes. A refused name is replaced by an empty one, so
    // loading goes on along the path of a missing map.
    for (const char* name : {"../strait", "/strait", "a/../../strait", "a\\..\\strait"}) {
        LogCapture log;
        battle->createMap(name, true);
        EXPECT_TRUE(log.contains(std::string("BattleScene::createMap() -> map name not allowed [") + name + "]"))
            << name;
        EXPECT_TRUE(log.contains("map not found for level: []")) << name;
        EXPECT_FALSE(battle->levelMap->isLoaded()) << name;
        // Without a map the bounds fall back to 1280 by 1440 around the origin, so the code that
        // divides or clamps by them still has a real area.
        EXPECT_EQ(battle->worldBounds, engine::Rect(-640, -720, 1280, 1440)) << name;
    }
    // Two dots inside a name do not climb a folder, so this one must pass the check and fail only
    // because there is no such map.
    battle->createMap("strait..v2", true);
    EXPECT_FALSE(battle->levelMap->isLoaded()) << "an ordinary name is looked up (and missing here)";
}

TEST_F(BattleSceneTest, EdgesAreCrossedOnlyFromInsideAndTheNearestObstacleWins) {
    BattleScene* battle = makeScene();
    battle->createMap("strait", false);
    Vec2 out;
    // The inner box ends at x -700, so -800 is already outside. A line that comes in from there is
    // not a crossing, even though it leaves on the other side.
    EXPECT_FALSE(battle->getIntersectWorldEdges(Vec2(-800, 0), Vec2(800, 0), out)) << "a start outside the inner box";
    EXPECT_FALSE(battle->getIntersectWorldEdges(Vec2(0, 0), Vec2(100, 0), out)) << "an end inside";
    ASSERT_TRUE(battle->getIntersectWorldEdges(Vec2(0, 0), Vec2(800, 0), out));
    EXPECT_EQ(out, Vec2(700, 0));
    ASSERT_TRUE(battle->getIntersectWorldEdges(Vec2(0, 0), Vec2(0, -500), out));
    EXPECT_EQ(out, Vec2(0, -420));

    const Vec2 from(0, 0);
    const Vec2 to(800, 0);
    // The last argument decides whether the world edge counts as an obstacle, and the -1 before it
    // means that no ship is left out of the search.
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, -1, false), BattleScene::OBSTACLE_NONE);
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, -1, true), BattleScene::OBSTACLE_EDGE);
    // The ship lies along the x axis with its centre at 500, and its hull reaches 20 units towards
    // the start. The hit at 480 is nearer than the edge at 700, so the ship wins.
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
        // Row 2, column 18, four channels a cell. A cell is 80 wide, so column 18 starts at -1000
        // + 18 * 80 = 440, and row 2 is the middle one of five.
        samples[(2 * 25 + 18) * 4 + c] = 0xFF;
    }
    ASSERT_TRUE(writeFile(resources.file("land_collision.png"), writeRgbaPng(25, 5, samples)));
    // The scene owns its collision map through a plain pointer, so the old one is deleted before
    // the new one takes its place; the scene will delete that one in turn.
    delete battle->collisionMap;
    battle->collisionMap = new CollisionMap(resources.file("land_collision.png"), engine::Size(2000, 500));
    // Land and hull are both met at 480. Land is looked at before ships and ships before the edge,
    // and a later kind has to be strictly nearer to replace an earlier one.
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(from, to, out, -1, true), BattleScene::OBSTACLE_LAND)
        << "a tie keeps the earlier kind";
    EXPECT_TRUE(battle->getCollision(Vec2(500, 0)));
    EXPECT_FALSE(battle->getCollision(Vec2(0, 0)));
}

TEST_F(BattleSceneTest, AShipHitJustAtTheWorldEdgeKeepsTheShipAndANearerEdgeWins) {
    BattleScene* battle = makeScene();
    battle->createMap("strait", false);
    Vec2 out;
    ASSERT_TRUE(battle->getIntersectWorldEdges(Vec2(0, 0), Vec2(800, 0), out));
    ASSERT_EQ(out, Vec2(700, 0));
    // The hull's near face stands 20 units before its centre.
    Ship* ship = battle->createShip(1001, 1, "target", SpawnPoint(Vec2(720, 0), 90));
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(Vec2(0, 0), Vec2(800, 0), out, -1, true),
              BattleScene::OBSTACLE_SHIP)
        << "a tie keeps the earlier kind";
    EXPECT_NEAR(out.x, 700.0f, 1e-3f);
    ship->setWorldPosition(Vec2(760, 0));
    EXPECT_EQ(battle->findIntersectWithMapEdgesShips(Vec2(0, 0), Vec2(800, 0), out, -1, true),
              BattleScene::OBSTACLE_EDGE);
    EXPECT_EQ(out, Vec2(700, 0));
}

TEST_F(BattleSceneTest, MineFieldsNetsAndLandDefencesComeFromTheMapShapes) {
    BattleScene* battle = makeScene();
    // Without a map there are no shapes to look up, so both calls report failure instead of
    // creating something at a default place.
    EXPECT_FALSE(battle->createNet("weapons", "net1", 100)) << "no map";
    EXPECT_FALSE(battle->createMineField("weapons", "mine1", 10, 4000, 1));
    battle->createMap("strait", false);
    EXPECT_FALSE(battle->createNet("weapons", "missing", 100));
    EXPECT_FALSE(battle->createMineField("weapons", "net1", 10, 4000, 1)) << "a line is no field";

    ASSERT_TRUE(battle->createMineField("weapons", "mine1", 10, 4000, 1));
    const std::vector<Bullet*> mines = battle->bulletCache->getBulletsInUse();
    // The requested spacing of 10 is raised to 25, so each side holds 100 / 25 = 4 mines. Without
    // that floor a small number from a map could fill the battle with bullets.
    ASSERT_EQ(mines.size(), 16u) << "a 100 x 100 field at the smallest spacing of 25";
    EXPECT_EQ(mines[0]->getPosition().x, 12.5f) << "spacing 25 leaves no room to scatter";
    EXPECT_NEAR(mines[0]->getPosition().y, 12.5f, 1e-3f);
    // Mine 5 is the second in its row and in its column, one spacing on from the first: 12.5 + 25
    // = 37.5.
    EXPECT_EQ(mines[5]->getPosition().x, 37.5f);
    EXPECT_EQ(mines[0]->getTeam(), 1);
    EXPECT_EQ(mines[0]->getDamage(), 4000.0f);

    // The sixteen mines of the first field are still in use, so what loadWeapons() adds is
    // measured as a difference.
    const size_t bulletsBefore = battle->bulletCache->getBulletsInUse().size();
    battle->loadWeapons("weapons", 1);
    EXPECT_EQ(battle->bulletCache->getBulletsWithBehaviour(Bullet::BULLET_NET).size(), 1u);
    EXPECT_EQ(battle->bulletCache->getBulletsInUse().size() - bulletsBefore, 4u + 1u) << "a field at spacing 50, a net";
    // Copied into a vector so that the ships can be read by index, in the order in which the cache
    // holds them.
    const std::vector<Ship*> ships(battle->shipCache->getShips().begin(), battle->shipCache->getShips().end());
    ASSERT_EQ(ships.size(), 2u) << "the polyline named mine and the unknown name are skipped";
    EXPECT_EQ(ships[0]->getTRVQ(), 201);
    EXPECT_EQ(ships[1]->getTRVQ(), 535);
    ASSERT_NE(ships[1]->getBehavior(), nullptr);
    EXPECT_EQ(ships[1]->getBehavior()->getPathPoints().size(), 3u) << "the torpedo boat sails its line";
    // The shape gives its place in map pixels, with y pointing down; the ship has to stand at the
    // same place in world units.
    EXPECT_EQ(ships[0]->getPosition(), battle->levelMap->mapToWorld(Vec2(1200, 250)));
    EXPECT_NEAR(ships[0]->getAngle(), 0.0f, 1e-3f) << "a unit facing up the map: 90 less 90";
}

TEST_F(BattleSceneTest, OnlyAnAirfieldPolylineDrawsItsNationFromTheBattleStream) {
    // Three shapes with names that begin with airfield: a polygon and a box in one group, a
    // polyline in the other. Each group is loaded separately, so the effect of each kind can be
    // seen alone.
    resources.write("airbase.tmx", R"(<?xml version="1.0"?>
<map width="20" height="10" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="shapes">
  <object name="airfield1" x="1000" y="250"><polygon points="0,0 100,0 100,-50 0,-50"/></object>
  <object name="airfield2" x="1000" y="250" width="50" height="50"/>
 </objectgroup>
 <objectgroup name="line">
  <object name="airfield3" x="1000" y="250"><polyline points="0,0 0,-5"/></object>
 </objectgroup>
</map>
)");
    BattleScene* battle = makeScene();
    battle->createMap("airbase", false);
    // A second generator with the same seed shows whether loading drew anything: if not, both give
    // the same next number. This matters because an extra draw would shift every later random
    // choice of the battle.
    engine::Random expected;
    expected.seed(77);
    engine::Random::simulation().seed(77);
    battle->loadWeapons("shapes", 1);
    EXPECT_TRUE(battle->shipCache->getShips().empty());
    EXPECT_EQ(engine::Random::simulation().nextInt(0, 1000000), expected.nextInt(0, 1000000))
        << "a polygon or a box named airfield draws nothing";

    // Both generators are seeded again, since the comparison above already took one number from
    // each.
    expected.seed(77);
    engine::Random::simulation().seed(77);
    battle->loadWeapons("line", 1);
    EXPECT_NE(engine::Random::simulation().nextInt(0, 1000000), expected.nextInt(0, 1000000))
        << "a polyline draws the airfield's nation";
}

TEST_F(BattleSceneTest, EachMineTakesAnXOffsetThenAnIndependentYOffset) {
    BattleScene* battle = makeScene();
    battle->createMap("strait", false);
    // Seeded directly before the field is laid, so that the first draw belongs to the first mine.
    engine::Random::simulation().seed(2024);
    ASSERT_TRUE(battle->createMineField("weapons", "mine1", 50, 10, 0));
    const std::vector<Bullet*> mines = battle->bulletCache->getBulletsInUse();
    ASSERT_EQ(mines.size(), 4u);
    // The draws in their order, as the field makes them: x then y, 12.5 either way.
    engine::Random mirror(2024);
    std::vector<Vec2> grid;
    for (const Bullet* mine : mines) {
        // Maps a draw between 0 and 1 to an offset between -12.5 and 12.5, a quarter of the
        // spacing of 50 each way. A draw of 0.75 gives 6.25.
        const float x = (mirror.nextFloat01() * 2.0f - 1.0f) * 12.5f;
        // A separate statement on purpose: it fixes that x is drawn before y, which two calls
        // inside one argument list would leave to the compiler.
        const float y = (mirror.nextFloat01() * 2.0f - 1.0f) * 12.5f;
        EXPECT_NE(x, y);
        // Taking the offsets away has to leave the bare grid point. If the field drew in another
        // order, the remainder would not fall on the grid.
        grid.emplace_back(mine->getPosition().x - x, mine->getPosition().y - y);
    }
    for (const Vec2& point : grid) {
        // Distances from the first point are measured in spacings, so every mine must come out at
        // a whole number of columns and rows, whatever the position of the field itself.
        const float columns = (point.x - grid[0].x) / 50.0f;
        const float rows = (point.y - grid[0].y) / 50.0f;
        EXPECT_NEAR(columns, std::round(columns), 1e-3f) << "each mine sits off its grid point by its own draws";
        EXPECT_NEAR(rows, std::round(rows), 1e-3f);
    }
}

TEST_F(BattleSceneTest, EveryBattleScattersItsMinesAlike) {
    std::vector<engine::Vec3> first;
    for (int battle = 0; battle < 2; ++battle) {
        makeScene()->createMap("strait", false);
        // Draws a number between the two scenes, so the generator is out of step unless making the
        // next scene seeds it again.
        engine::Random::simulation().nextInt(0, 100);
        makeScene()->createMap("strait", false);
        ASSERT_TRUE(scene->createMineField("weapons", "mine1", 50, 10, 0));
        std::vector<engine::Vec3> positions;
        for (Bullet* mine : scene->bulletCache->getBulletsInUse()) {
            positions.push_back(mine->getPosition());
        }
        ASSERT_EQ(positions.size(), 4u);
        // 25 is where the first mine would stand without an offset, the middle of a cell 50 wide.
        // The check makes sure that the two battles are equal because of the seed and not because
        // nothing is scattered.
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
    // The indicators are made once both ships exist and before the team changes, as the check of
    // their colours needs one for the first ship.
    battle->guiLayer->createShipIndicators();
    battle->setPlayerShipID(first->getLocalID());
    EXPECT_TRUE(first->isPlayer());
    EXPECT_TRUE(battle->guiLayer->healthPad->isVisible()) << "the HUD learnt of the player's ship";
    EXPECT_EQ(battle->camera->getAttachedShipID(), first->getLocalID());
    // Choosing another ship has to take the player flag from the old one as well, so that no more
    // than one ship carries it.
    battle->setPlayerShipID(second->getLocalID());
    EXPECT_FALSE(first->isPlayer());
    EXPECT_TRUE(second->isPlayer());
    // An id of -1 means no ship: the flag, the camera's attachment and the health pad all have to
    // go with it.
    battle->setPlayerShipID(-1);
    EXPECT_FALSE(second->isPlayer());
    EXPECT_FALSE(battle->camera->isAttachedToShip());
    EXPECT_FALSE(battle->guiLayer->healthPad->isVisible()) << "and that there is none any more";

    // The mine belongs to team 1 while the player is on team 0, so it starts hidden. It is shown
    // only once the player joins its team.
    Bullet* mine = battle->bulletCache->createMine(engine::Vec3(), 10, 1, -1);
    EXPECT_FALSE(mine->isVisible()) << "another team's mine";
    battle->setPlayerTeam(1);
    EXPECT_EQ(battle->playerTeam, 1);
    EXPECT_EQ(battle->guiLayer->getShipIndirator(first->getLocalID())->getColour(), engine::Color3B(250, 10, 10))
        << "the indicators take the new team's colours";
    EXPECT_TRUE(mine->isVisible()) << "the team change looks at every mine again";

    GameLogic* logic = GameLogic::getInstance();
    battle->requestExitFromBattle("LS_PLAYER_SUNK", false);
    EXPECT_TRUE(battle->exitPending);
    EXPECT_TRUE(battle->guiLayer->getFadeLayer()->isVisible()) << "the screen fades to white";
    EXPECT_EQ(battle->guiLayer->getFadeLayer()->getOpacity(), 0);
    EXPECT_TRUE(logic->isScheduled("gameOver"));
    // The scheduled call is removed by hand, so that a second request which acted would put it
    // back and be noticed.
    logic->unschedule("gameOver");
    battle->requestExitFromBattle("LS_MISSION_COMPLETED", true);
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
    // Called directly; in a running battle the scene's own timer makes this call.
    battle->checkPlayerShipEvasion(0.5f);
    EXPECT_FALSE(controller->shipParametersChanged()) << "open water ahead";

    ship->setAngle(0.0f);
    battle->checkPlayerShipEvasion(0.5f);
    ASSERT_TRUE(controller->shipParametersChanged());
    // The heading is sent in thousandths of a degree, so 10 degrees travel as 10000.
    const float sent = controller->pendingShipParams["desiredAngle"] / 1000.0f;
    EXPECT_GT(sent, 0.0f) << "a tie goes to the left-hand side";
    EXPECT_LE(sent, 90.0f);
    EXPECT_FLOAT_EQ(std::fmod(sent, 10.0f), 0.0f) << "the sector is probed in steps of 10 degrees";
    // The probing must not leave its mark on the ship: the new course goes out as a request in the
    // controller's pending parameters, while the ship's own desired heading still reads 0.
    EXPECT_FLOAT_EQ(ship->getDesiredAngle(), 0.0f) << "the noted heading is put back";

    // Emptied first, or the request of the earlier check would still be pending and the last
    // expectation would say nothing about the switched-off option.
    controller->pendingShipParams.clear();
    battle->autoEvade = false;
    battle->checkPlayerShipEvasion(0.5f);
    EXPECT_FALSE(controller->shipParametersChanged());
}

} // namespace
