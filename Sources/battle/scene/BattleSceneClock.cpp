// The battle clock of BattleScene: the per-frame update, the fixed tick, the queue of
// server frames and the three clock corrections.
#include "battle/scene/BattleScene.h"

#include "battle/scene/BlastCache.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletMine.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/Water3D.h"
#include "battle/view/Weather.h"
#include "battle/world/CollisionMap.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "missions/MissionStage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Server frames carry positions in hundredths of a world unit.
engine::Vec3 hundredths(const VariantMap& map) {
    // A sent x of 1250 becomes 12.5; dividing by a float keeps the fraction that an integer
    // division would cut off.
    return engine::Vec3(static_cast<float>(Helper::getMapInt(map, "x")) / 100.0f,
                        static_cast<float>(Helper::getMapInt(map, "y")) / 100.0f,
                        static_cast<float>(Helper::getMapInt(map, "z")) / 100.0f);
}

// A whole number of seconds for the timers: rounded half up, kept in range for a
// broken timer value.
int wholeSeconds(float seconds) {
    const float rounded = seconds + 0.5f;
    // Written as a negated range test so that NaN, which fails both comparisons, also ends in the
    // 0: converting it, or a value beyond int's range, to int is undefined. In range the cast cuts
    // the fraction, so 4.5 becomes 5.0 and gives 5, while 4.4 becomes 4.9 and gives 4.
    if (!(rounded > -2.0e9f && rounded < 2.0e9f)) {
        return 0;
    }
    return static_cast<int>(rounded);
}

constexpr float kDebugDataSeconds = 1.0f;
constexpr float kDisplacementWindowSeconds = 1.0f;
// Displacements at or beyond this many ticks behind are made up by a jump.
constexpr int64_t kJumpDisplacement = -19;
// Inside this band the clock is close enough to the server's.
constexpr int64_t kLowestQuietDisplacement = -4;
// A displacement is currentTick minus a frame's tick, so a negative one means the clock is behind.
// Values from -18 to -5, and from 2 upwards, are worked off gradually through setTimeAdvance.
constexpr int64_t kHighestQuietDisplacement = 1;

} // namespace

// The clock corrections come before the tick loop, so the loop runs against the corrected
// clockTime. While paused, no ticks run and no clock moves, but the camera, map, water and
// collision overlay are still updated.
void BattleScene::update(float dt) {
    if (_instance != this) {
        return;
    }
    if (pendingStartTask) {
        // Moved out and cleared before the call, so a task that sets pendingStartTask again has
        // the new one kept for the next update.
        std::function<void()> task = std::move(pendingStartTask);
        pendingStartTask = nullptr;
        task();
    }
    GameController* controller = GameController::_instance;
    if (controller && !controller->isReady() && !serverStarted) {
        camera->update(dt);
        return;
    }
    // The first update to get here zeroes the clock and returns, so its dt does not count as
    // battle time.
    if (!clockStarted) {
        currentTick = 0;
        clockTime = 0.0f;
        fixedTime = 0.0f;
        clockStarted = true;
        return;
    }
    if (!paused) {
        // Takes dt by reference: runTime, clockTime, the ships, the bullets and the camera below
        // all see the stretched or shortened value.
        processTimeAdvance(dt);
        runTime += dt;
        clockTime += dt;
        if (missionStage) {
            missionStage->update(dt);
        }
        processSkippedServerFrames();
        processTimeDisplacement(dt);
        // Set just for the ticks of this loop. The ticks that processSkippedServerFrames and
        // addTimeTicks run come while it is false and are not counted in loopTickCount.
        tickLoopActive = true;
        // fixedTime follows clockTime in whole ticks. When it is 2.5 ticks behind, two ticks run
        // and the remaining half waits for a later frame.
        while (fixedTime + kTickSeconds < clockTime) {
            ++loopTickCount;
            fixedUpdate(false);
        }
        tickLoopActive = false;
        // The per-frame updates follow the ticks, so they start from the newest tick state of this
        // frame.
        shipCache->update(dt);
        shipCache->lateUpdate(dt);
        if (bulletCache) {
            bulletCache->update(dt);
        }
        if (blastCache) {
            blastCache->update(dt);
        }
        if (weather) {
            weather->update(dt);
        }
    }
    camera->update(dt);
    if (levelMap) {
        levelMap->update(dt);
    }
    if (water) {
        water->setVisible(true);
        water->setMode(Water3D::getModeFromOptions());
    }
    if (collisionMap) {
        collisionMap->setMapVisible(Options::GetInstance()->GetOption(Options::STORE_RENDER_COLLISION).asBool());
    }
    if (clockTime > debugTime + kDebugDataSeconds) {
        clearDebugData();
    }
}

void BattleScene::fixedUpdate(bool skipped) {
    // The counter moves first, because fetchServerFrame compares the queued ticks with the tick
    // now being run.
    ++currentTick;
    fixedTime += kTickSeconds;
    fetchServerFrame(currentFrame);
    // The ships are stepped with or without server data; an empty frame ends the tick right after
    // them.
    shipCache->fixedUpdate(kTickSeconds, currentFrame, skipped);
    if (currentFrame.empty()) {
        return;
    }
    // Bullets go before hits, so a hit can name the ID of a mine created from the same frame.
    applyServerFrameBullets(Helper::getMapVector(currentFrame, "bullets"));
    applyServerFrameHits(Helper::getMapVector(currentFrame, "hits"));
    applyServerFrameCaptureWinArea(Helper::getMapMap(currentFrame, "captureWinArea"));
    applyServerFrameCaptureBattleField(Helper::getMapMap(currentFrame, "captureBattleField"));
    if (weather) {
        weather->handleServerCommand(Helper::getMapMap(currentFrame, "weather"));
    }
    debugServerFrame(currentFrame);
}

// Hands out at most one frame per call and leaves out empty when none is due. A frame whose tick
// has passed still counts as due: with two frames for tick 50, tick 50 takes the first and the
// second is ready for the next call.
void BattleScene::fetchServerFrame(VariantMap& out) {
    out.clear();
    if (!serverFrames.empty() && currentTick >= serverFrames.front().tick) {
        out = std::move(serverFrames.front().data);
        serverFrames.pop_front();
    }
}

// The queue is kept in tick order (frames of one tick in arrival order), so a frame
// for a later tick never holds back the frames before it. A frame with a negative
// tick is refused; one further ahead than a jump reaches is refused too, but its tick
// still counts as a displacement sample, so a clock left far behind (a long stall)
// jumps towards the server and takes the frames that follow.
void BattleScene::addServerFrame(const VariantMap& frame) {
    const int tick = Helper::getMapInt(frame, "tick", 0);
    if (tick < 0) {
        KVLog("BattleScene::addServerFrame() -> tick out of range [%d]", tick);
        return;
    }
    // Widened to 64 bits because the difference of two ints can leave int's range: currentTick -2
    // and tick 2147483647 give -2147483649, which is then raised to INT32_MIN.
    const int64_t displacement = static_cast<int64_t>(currentTick) - tick;
    lastDisplacement = static_cast<int32_t>(std::max<int64_t>(displacement, INT32_MIN));
    displacementSampled = true;
    if (-displacement > kMaxFrameLeadTicks) {
        KVLog("BattleScene::addServerFrame() -> tick out of range [%d]", tick);
        return;
    }
    // The arriving frame is the one given up, whatever its tick, but its displacement sample has
    // already been taken.
    if (serverFrames.size() >= kMaxQueuedFrames) {
        KVLog("BattleScene::addServerFrame() -> queue full, frame dropped [%d]", tick);
        return;
    }
    const auto later = std::upper_bound(serverFrames.begin(), serverFrames.end(), tick,
                                        [](int value, const ServerFrame& queued) { return value < queued.tick; });
    serverFrames.insert(later, ServerFrame{tick, frame});
}

// Spreads a correction over several frames by changing dt itself. The step takes its size from dt
// and its sign from timeAdvance; the last step is cut to what is left, so the sum added equals
// timeAdvance. With -0.05 left and a step of 0.08, dt loses 0.05 and the correction ends.
void BattleScene::processTimeAdvance(float& dt) {
    if (timeAdvance == 0.0f) {
        return;
    }
    const float step = std::copysign(std::fabs(dt * kTimeAdvanceRate), timeAdvance);
    if (std::fabs(step) < std::fabs(timeAdvance)) {
        timeAdvance -= step;
        dt += step;
    } else {
        dt += timeAdvance;
        timeAdvance = 0.0f;
    }
}

// Frames older than a catch-up may wind back are dropped wherever they are queued.
void BattleScene::dropStaleServerFrames() {
    // Limits how far processSkippedServerFrames can rewind: the frames left have ticks of at least
    // currentTick - kMaxCatchUpTicks + 1, so no more than kMaxCatchUpTicks ticks are run again.
    const int64_t oldest = static_cast<int64_t>(currentTick) - kMaxCatchUpTicks;
    const size_t before = serverFrames.size();
    serverFrames.erase(std::remove_if(serverFrames.begin(), serverFrames.end(),
                                      [oldest](const ServerFrame& frame) { return frame.tick <= oldest; }),
                       serverFrames.end());
    const size_t dropped = before - serverFrames.size();
    if (dropped > 0) {
        KVLog("BattleScene::processSkippedServerFrames() -> late frames dropped [%d]", static_cast<int>(dropped));
    }
}

// Handles a frame that arrived after its tick was run: the counters go back to just before that
// tick, and the ticks up to the present are run again with the frame in place. currentTick ends
// where it began.
void BattleScene::processSkippedServerFrames() {
    if (serverFrames.empty()) {
        return;
    }
    dropStaleServerFrames();
    if (serverFrames.empty()) {
        skippedTickCount = 0;
        return;
    }
    // At currentTick 100 with a front frame for tick 98, n is 3: the counter drops to 97 and ticks
    // 98, 99 and 100 run again. A front frame for tick 101 gives 0, so nothing is late.
    const int64_t n = static_cast<int64_t>(currentTick) - serverFrames.front().tick + 1;
    skippedTickCount = n < 0 ? 0 : static_cast<int32_t>(n);
    if (n < 1) {
        return;
    }
    shipCache->skippedFramesClear();
    currentTick -= static_cast<int32_t>(n);
    fixedTime -= static_cast<float>(n) * kTickSeconds;
    // skippedTickCount counts down while the ticks run, so during each of them it holds the number
    // still to do, including the current one.
    while (skippedTickCount > 0) {
        fixedUpdate(true);
        --skippedTickCount;
    }
}

void BattleScene::processTimeDisplacement(float dt) {
    if (displacementSampled) {
        // The largest displacement of the window is kept, so one sample near the server's time
        // outweighs many far behind: -25, -3 and -22 give -3, which needs no correction. A jump
        // therefore needs each sample in the window to be at -19 or lower.
        windowDisplacement = windowSampleCount == 0 ? lastDisplacement : std::max(windowDisplacement, lastDisplacement);
        ++windowSampleCount;
        displacementSampled = false;
    }
    windowTime += dt;
    // A window closes once it is long enough and holds a sample. Without frames windowTime keeps
    // growing, so after a long gap the first sample can close the window alone.
    if (windowSampleCount == 0 || windowTime < kDisplacementWindowSeconds) {
        return;
    }
    windowSampleCount = 0;
    windowTime = 0.0f;
    const int64_t d = windowDisplacement;
    const int64_t correction = kTargetDisplacement - d;
    if (d <= kJumpDisplacement) {
        // The limit bounds the ticks run within this one frame; a rest shows up as displacement in
        // later windows. The jump replaces any gradual correction, which is why timeAdvance is
        // cleared.
        addTimeTicks(static_cast<int>(std::min(correction, kMaxJumpTicks)));
        timeAdvance = 0.0f;
    } else if (d < kLowestQuietDisplacement || d > kHighestQuietDisplacement) {
        setTimeAdvance(static_cast<float>(correction) * kTickSeconds);
    }
}

// Forward, each tick is really simulated and takes its due server frame. Backward, just the
// counters move: nothing simulated is undone, and the same tick numbers are run again later.
void BattleScene::addTimeTicks(int n) {
    KVLog("addTimeTicks() -> %d", n);
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            // clockTime moves along with the fixedTime of each tick, so the gap between them stays
            // the same and the loop in update does not run these ticks twice.
            clockTime += kTickSeconds;
            fixedUpdate(false);
        }
    } else if (n < 0) {
        currentTick += n;
        fixedTime += static_cast<float>(n) * kTickSeconds;
        clockTime += static_cast<float>(n) * kTickSeconds;
    }
}

void BattleScene::setTimeAdvance(float seconds) {
    KVLog("setTimeAdvance() -> %.2f", seconds);
    // Replaces what was left of an earlier correction instead of adding to it, since the new value
    // comes from a fresh measurement.
    timeAdvance = seconds;
}

// Only mine and depth-charge grenades come this way; other bullets arrive with
// their ships.
void BattleScene::applyServerFrameBullets(const VariantVector& bullets) {
    if (!bulletCache) {
        return;
    }
    for (const Variant& element : bullets) {
        if (element.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& bullet = element.asValueMap();
        if (Helper::getMapInt(bullet, "beh") != Bullet::BULLET_MINE ||
            !bulletCache->acceptServerBullet(Bullet::BULLET_MINE)) {
            continue;
        }
        Bullet* grenade =
            bulletCache->createMineGrenade(hundredths(bullet), 0.0f, 0, -1, Helper::getMapBool(bullet, "grenade"));
        // Ties the new grenade to the server's ID, by which a later hit finds it through its
        // bulletID.
        bulletCache->setServerBullet(grenade, Helper::getMapInt(bullet, "ID"));
    }
}

void BattleScene::applyServerFrameHits(const VariantVector& hits) {
    if (hits.size() > kMaxFrameHits) {
        KVLog("BattleScene::applyServerFrameHits() -> hits over the limit of %d ignored [%d]",
              static_cast<int>(kMaxFrameHits), static_cast<int>(hits.size() - kMaxFrameHits));
    }
    // The limit counts list entries, including those skipped for not being maps.
    const auto end = hits.begin() + static_cast<std::ptrdiff_t>(std::min(hits.size(), kMaxFrameHits));
    for (auto it = hits.begin(); it != end; ++it) {
        const Variant& element = *it;
        if (element.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& hit = element.asValueMap();
        const engine::Vec3 position = hundredths(hit);
        const int hitShipID = Helper::getMapInt(hit, "hitShipID", 0);
        // A negative hitShipID means that no ship was struck. The damage is then left out, as it
        // is for an ID that matches no ship, but the bullet still blasts below.
        if (hitShipID >= 0) {
            const int shooter = shipCache->getShipIDByServerID(Helper::getMapInt(hit, "shipID"));
            if (Ship* ship = shipCache->getShipByServerID(hitShipID)) {
                ship->addBullet(Helper::getMapInt(hit, "dmg"), Helper::getMapInt(hit, "crit"), shooter, 0, position,
                                0.0f);
            }
        }
        if (bulletCache) {
            bulletCache->blastServerBulletByID(position, Helper::getMapInt(hit, "type"),
                                               Helper::getMapInt(hit, "bulletID"));
        }
    }
}

void BattleScene::applyServerFrameCaptureWinArea(const VariantMap& area) {
    if (area.empty() || !guiLayer || !guiLayer->topInfo) {
        return;
    }
    guiLayer->topInfo->showCaptureTimer(Helper::getMapBool(area, "captured"), Helper::getMapInt(area, "teamID"),
                                        wholeSeconds(Helper::getMapFloat(area, "timer")));
}

void BattleScene::applyServerFrameCaptureBattleField(const VariantMap& field) {
    if (field.empty()) {
        return;
    }
    GuiTopInfo* topInfo = guiLayer ? guiLayer->topInfo : nullptr;
    // Tested for presence first: a frame without the key leaves the mode as it is, where reading
    // it directly could not tell absent from false.
    if (field.count("enabled")) {
        const bool enabled = Helper::getMapBool(field, "enabled");
        if (topInfo) {
            topInfo->showCaptureMode(enabled);
        }
        if (levelMap) {
            levelMap->showCriticalArea(enabled);
        }
    }
    if (field.count("started") && topInfo) {
        topInfo->showCaptureTimer(Helper::getMapBool(field, "started"), Helper::getMapInt(field, "team"),
                                  wholeSeconds(Helper::getMapFloat(field, "timer")));
    }
}
