/*
 * Builds replay files in memory, opens them in the replay screen and steps the screen and its
 * battle by hand. A file passes through the header, the two states and a scan of its records; a
 * decoder then turns records into batches of frames, which the screen feeds to the battle as its
 * ticks come up. Because the decoder works beside the test, tests wait for its queue before they
 * rely on it. Battle time runs only once the start delay has passed. The screen, the game
 * controller and the decoder's pause are reached through statics, so the fixture closes the screen
 * and restores the pause after each test.
 */
#include "battle/view/MenuReplayBattle.h"

#include "../BattleFixture.h"
#include "../ReplayWriter.h"
#include "../TickProbes.h"
#include "HudLayouts.h"
#include "LeagueLayout.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "PngWriter.h"
#include "SfsEncoder.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleStateHash.h"
#include "battle/scene/GameController.h"
#include "battle/view/GuiBulletMarks.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/LevelMap.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/TMXLayer.h"
#include "fleets/MenuWof.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

// Frames of ticks [from, to), one batch.
VariantVector frames(int from, int to) {
    // The end is exclusive: `frames(1, 5)` holds ticks 1 to 4, so the next batch starts at 5
    // without a gap or a repeat.
    VariantVector batch;
    for (int tick = from; tick < to; ++tick) {
        batch.push_back(Variant(VariantMap{{"tick", Variant(tick)}}));
    }
    return batch;
}

// Frames of ticks [from, to) that mark ship 7 with their tick, one batch.
VariantVector markingFrames(int from, int to) {
    VariantVector batch;
    for (int tick = from; tick < to; ++tick) {
        // The mark equals the tick, so the highest mark a ship has kept tells the last frame that
        // reached it.
        const VariantMap ships{{"7", Variant(tick_probes::entry(7, tick))}};
        batch.push_back(Variant(VariantMap{{"tick", Variant(tick)}, {"ships", Variant(ships)}}));
    }
    return batch;
}

// A decoder pause the test opens: the decoder waits in it until `release`.
class DecoderGate {
public:
    void install() {
        MenuReplayBattle::decoderSleep = [this](std::chrono::milliseconds) {
            // The requested pause length is ignored. Waiting on the flag and not on the bare
            // signal means a release that comes before the decoder arrives still counts, and later
            // pauses pass straight through once the gate is open.
            std::unique_lock<std::mutex> lock(_mutex);
            _changed.wait(lock, [this] { return _open; });
        };
    }
    void release() {
        {
            // The flag changes under the mutex, so a decoder between its check and its wait cannot
            // miss the change; the lock is dropped before the wake-up so the woken thread can take
            // it at once.
            std::lock_guard<std::mutex> lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

// Owns one replay screen at a time. `open` takes a reference and `closeReplay` gives it back, and
// the helpers between them expect an open screen.
class MenuReplayBattleTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The pause button's icons are files of their own; the menu atlas is missing.
        const std::vector<unsigned char> icon = writeRgbaPng(2, 2, std::vector<uint16_t>(16, 255));
        for (const char* name : {"menu/icons/icon_play.png", "menu/icons/icon_pause.png"}) {
            resources.write(name, std::string(icon.begin(), icon.end()));
        }
        // Four missing atlas frames are expected: the grey and yellow rounded ones and the back
        // button with and without `_sel`.
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(rounded_(grey|yellow)|button_back(_sel)?)\.png\])"));
        // The decoder does not rest between records here, so the tests need not sit out real
        // pauses.
        MenuReplayBattle::decoderSleep = [](std::chrono::milliseconds) {};
    }

    void TearDown() override {
        // The screen goes first, while the fixture's battle environment still stands; only then is
        // the real sleep put back for whatever runs next.
        closeReplay();
        MenuReplayBattle::decoderSleep = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
        BattleFixture::TearDown();
    }

    static VariantMap initialState() {
        return VariantMap{
            {"mapName", Variant("strait")},
            {"timeLeft", Variant(300)},
            {"ships", Variant(VariantVector{Variant(shipState(1001, 7, 1)), Variant(shipState(1002, 8, 0))})}};
    }

    static VariantMap logEntry() {
        return VariantMap{{"ClanAShortName", Variant("AAA")},
                          {"ClanBShortName", Variant("BBB")},
                          {"ClanAIcon", Variant(0)},
                          {"ClanBIcon", Variant(0)}};
    }

    // `finalTick` is stored in the final state and is independent of the ticks in `batches`, so a
    // caller has to make the two agree.
    static std::vector<unsigned char> replay(int finalTick, const std::vector<VariantVector>& batches) {
        return ReplayWriter()
            .header("RPLY", 1)
            .states(initialState(), VariantMap{{"tick", Variant(finalTick)}})
            .records(batches)
            .bytes();
    }

    MenuReplayBattle* open(const std::vector<unsigned char>& bytes) {
        closeReplay();
        screen = MenuReplayBattle::create(logEntry(), bytes);
        if (screen) {
            // The reference must be taken before the pool is cleared, or the clear would drop the
            // last one and destroy the new screen. For a refused replay `screen` stays null and
            // null is returned.
            screen->retain();
        }
        engine::AutoreleasePool::getInstance()->clear();
        return screen;
    }

    void closeReplay() {
        // Resetting the pointer makes a second call harmless, so tests may close early and still
        // pass through `TearDown`. The pool is cleared either way.
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Waits until the decoder has queued `n` batches.
    void waitForBatches(size_t n) {
        // Polls for about ten seconds at least before giving up. The count is of batches still
        // queued and drops as the screen takes them, so it is compared for equality: one batch too
        // many fails as well.
        for (int i = 0; i < 10000 && screen->getDecodedBatchCount() < n; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(screen->getDecodedBatchCount(), n);
    }

    // One frame of the application: the screen, then its battle.
    void frame(float dt) {
        screen->update(dt);
        // The screen's update can end the replay, and from then on the battle must not be stepped.
        if (screen->isPlaying()) {
            screen->getScene()->update(dt);
        }
    }

    // Frames of ticks [from, to) in which the server moves ship 7 along x at `speed`
    // hundredths a tick.
    static VariantVector steaming(int from, int to, int speed) {
        VariantVector batch;
        for (int tick = from; tick < to; ++tick) {
            // The position follows from the tick alone: at speed 100, tick 59 puts the ship at x
            // 5900 and tick 60 at 6000, so batches join smoothly wherever they are split.
            const VariantMap sync{{"x", Variant(tick * speed)}, {"y", Variant(0)}, {"angle", Variant(90000)}};
            const VariantMap entry{{"sync", Variant(sync)}, {"power", Variant(100)}};
            batch.push_back(
                Variant(VariantMap{{"tick", Variant(tick)}, {"ships", Variant(VariantMap{{"7", Variant(entry)}})}}));
        }
        return batch;
    }

    // Plays a replay to its end; the battle's fingerprint just before it leaves.
    uint64_t playToEnd(const std::vector<unsigned char>& bytes, size_t batches) {
        // An ASSERT cannot be used in a function that returns a value, hence the EXPECT followed
        // by an early return. That return gives 0, which the caller checks for.
        EXPECT_NE(open(bytes), nullptr);
        if (!screen) {
            return 0;
        }
        waitForBatches(batches);
        passStartDelay();
        uint64_t hash = 0;
        for (int i = 0; i < 800 && screen->isPlaying(); ++i) {
            // Taken before each frame, so the value left after the loop belongs to the last state
            // before the frame that ended the replay. The limit of 800 keeps a replay that never
            // ends from hanging the test.
            hash = BattleStateHash::compute(screen->getScene());
            frame(0.1f);
        }
        EXPECT_FALSE(screen->isPlaying());
        closeReplay();
        return hash;
    }

    void passStartDelay() {
        frame(0.0f); // the battle's clock starts
        // The extra hundredth of a second puts the clock clearly past the delay instead of right
        // on its edge.
        frame(MenuReplayBattle::kStartDelaySeconds + 0.01f);
        frame(0.0f);
        ASSERT_TRUE(screen->isStarted());
    }

    MenuReplayBattle* screen = nullptr;
};

// Each case is broken at a different stage of opening, from no bytes at all to a file that ends
// before its record count. `create` must return null each time and log the line that names the
// stage.
TEST_F(MenuReplayBattleTest, DamagedReplaysAreRefused) {
    const VariantMap final{{"tick", Variant(10)}};
    struct Case {
        std::vector<unsigned char> bytes;
        const char* line;
    };
    const std::vector<Case> cases = {
        {{}, "MenuReplayBattle::init() -> empty replay"},
        {ReplayWriter().header("RPLY", 2).states(initialState(), final).records({}).bytes(),
         "ReplayReader::open() -> unsupported version [2]"},
        {ReplayWriter().header("RPLX", 1).states(initialState(), final).records({}).bytes(),
         "ReplayReader::open() -> not a replay"},
        {ReplayWriter().append({'R', 'P', 'L'}).bytes(), "ReplayReader::open() -> header too short [3]"},
        {ReplayWriter().header("RPLY", 1).word(0).append({18, 0, 5}).bytes(),
         "ReplayReader::open() -> cannot read the state [initial]"},
        {ReplayWriter().header("RPLY", 1).states(initialState(), final).bytes(),
         "ReplayReader::open() -> record count missing"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a line logged by an earlier case cannot satisfy a
        // later one.
        LogCapture log;
        LogCapture::expect(std::regex("DataConverter::.*"));
        EXPECT_EQ(open(c.bytes), nullptr) << c.line;
        EXPECT_TRUE(log.contains(c.line)) << c.line;
    }
}

// Checks the state right after opening, before any frame is run, so what it sees comes from the
// initial state and not from recorded frames.
TEST_F(MenuReplayBattleTest, OpeningBuildsTheBattleFromTheInitialState) {
    ASSERT_NE(open(replay(10, {frames(1, 5)})), nullptr);
    BattleScene* battle = screen->getScene();
    EXPECT_EQ(battle->getParent(), screen);
    EXPECT_TRUE(battle->observerMode);
    EXPECT_TRUE(battle->paused) << "held still during the start delay";
    EXPECT_NE(GameController::_instance, nullptr);
    EXPECT_EQ(battle->shipCache->getShips().size(), 2u);
    EXPECT_EQ(battle->playerShipID, -1);
    Ship* focus = screen->findShipToFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->getTeam(), 0) << "the first ship of team 0, though a team-1 ship came first";
    ASSERT_NE(battle->levelMap->getLayer("safeZone_a"), nullptr);
    EXPECT_FALSE(battle->levelMap->getLayer("safeZone_a")->isVisible());
    EXPECT_TRUE(battle->levelMap->getLayer("islands")->isVisible());
    ASSERT_NE(battle->guiLayer->topInfo, nullptr);
    EXPECT_FLOAT_EQ(battle->guiLayer->topInfo->getShownSeconds(), 300.0f);
    EXPECT_FALSE(battle->guiLayer->topInfo->isGuiAttackPointsShown());
    ASSERT_NE(battle->guiLayer->bulletMarks, nullptr);
    EXPECT_FALSE(battle->guiLayer->bulletMarks->isVisible());

    ASSERT_EQ(screen->getFleetButtons().size(), 2u);
    // The tag carries the team number and matches the index in the list, with team 0 on the left
    // and switched on at first.
    EXPECT_EQ(screen->getFleetButtons()[0]->getTag(), 0);
    EXPECT_EQ(screen->getFleetButtons()[1]->getTag(), 1);
    EXPECT_LT(screen->getFleetButtons()[0]->getPositionX(), screen->getFleetButtons()[1]->getPositionX());
    EXPECT_TRUE(screen->getFleetButtons()[0]->getToggleState());
    EXPECT_FALSE(screen->getFleetButtons()[1]->getToggleState());
    EXPECT_NE(screen->getButtonBack(), nullptr);
    // Records are counted, not frames: the four frames were written as one batch.
    EXPECT_EQ(screen->getRecordCount(), 1u);
}

TEST_F(MenuReplayBattleTest, PauseWaitsForTheStartAndThenToggles) {
    ASSERT_NE(open(replay(100, {frames(1, 50)})), nullptr);
    engine::Node* play = screen->getPauseButton()->getChildByName("play");
    engine::Node* pause = screen->getPauseButton()->getChildByName("pause");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(pause, nullptr);
    // The tap is made before the delay has passed and must change neither the state nor the icon.
    screen->btnPausedTapped(nullptr);
    EXPECT_FALSE(screen->isPaused()) << "ignored during the start delay";
    EXPECT_TRUE(pause->isVisible());

    passStartDelay();
    EXPECT_FALSE(screen->getScene()->paused);
    screen->btnPausedTapped(nullptr);
    EXPECT_TRUE(screen->isPaused());
    EXPECT_TRUE(screen->getScene()->paused);
    EXPECT_TRUE(play->isVisible());
    EXPECT_FALSE(pause->isVisible());
    const int32_t tick = screen->getScene()->currentTick;
    // A battle runs ten ticks a second, so an unpaused second would show clearly in the tick.
    frame(1.0f);
    EXPECT_EQ(screen->getScene()->currentTick, tick) << "a paused replay does not advance";
    screen->btnPausedTapped(nullptr);
    EXPECT_FALSE(screen->isPaused());
    EXPECT_FALSE(screen->getScene()->paused);
    EXPECT_FALSE(play->isVisible());
}

TEST_F(MenuReplayBattleTest, TheFleetButtonsSwitchTheViewedTeam) {
    ASSERT_NE(open(replay(10, {frames(1, 5)})), nullptr);
    const auto& buttons = screen->getFleetButtons();
    // Team 0 is on at the start, so each of the three taps is a real change, and team 1 is reached
    // twice to prove the switch works both ways.
    for (int team : {1, 0, 1}) {
        screen->btnTeamTapped(buttons[static_cast<size_t>(team)]);
        EXPECT_EQ(screen->getCurrentTeam(), team);
        EXPECT_EQ(screen->getScene()->playerTeam, team);
        EXPECT_EQ(buttons[0]->getToggleState(), team == 0);
        EXPECT_EQ(buttons[1]->getToggleState(), team == 1);
    }
}

TEST_F(MenuReplayBattleTest, FramesAreFedTwoTicksAheadAndTheReplayEndsAfterTheFinalTick) {
    // The three batches cover ticks 1 to 600 without a gap, up to and including the final tick.
    ASSERT_NE(open(replay(600, {frames(1, 200), frames(200, 400), frames(400, 601)})), nullptr);
    waitForBatches(3);
    passStartDelay();
    BattleScene* battle = screen->getScene();
    int32_t endTick = -1;
    // One frame of 0.1 s is one tick, so 800 frames leave ample room beyond the 620 the replay
    // needs.
    for (int i = 0; i < 800 && screen->isPlaying(); ++i) {
        frame(0.1f);
        if (!battle->serverFrames.empty()) {
            // At tick 50 the newest frame handed over may be that of tick 52, not 53. `back` is
            // read only when the list holds something.
            EXPECT_LT(battle->serverFrames.back().tick, battle->currentTick + 3) << "fed at most two ticks ahead";
        }
        endTick = battle->currentTick;
    }
    EXPECT_FALSE(screen->isPlaying());
    // 600 plus 20 ticks at ten a second.
    EXPECT_EQ(endTick, 620) << "two seconds of battle after the final state";
    EXPECT_EQ(screen->getDecodedBatchCount(), 0u);
    EXPECT_EQ(GameController::_instance, nullptr);
    EXPECT_TRUE(GameLogic::getInstance()->isScheduled("goBackToMenuWof"));
}

TEST_F(MenuReplayBattleTest, ADecoderBehindLetsTheClockRunAndLateFramesAreSimulatedAgain) {
    // The decoder rests after the first record and is held there.
    DecoderGate gate;
    gate.install();
    // The first batch holds ticks 1 and 2 and passes before the gate; ticks 3 to 59 stay behind
    // it.
    ASSERT_NE(open(replay(600, {markingFrames(1, 3), markingFrames(3, 60)})), nullptr);
    waitForBatches(1);
    passStartDelay();
    BattleScene* battle = screen->getScene();
    // Ship 7 is named by every frame, ship 8 by none.
    Ship* named = battle->shipCache->getShipByServerID(7);
    Ship* unnamed = battle->shipCache->getShipByServerID(8);
    ASSERT_TRUE(named && unnamed);
    // Both ships get a buff, through which the probe counts how often a ship was run. The unnamed
    // ship serves as the yardstick, since late frames do not mention it.
    tick_probes::withBuff(named);
    tick_probes::withBuff(unnamed);
    for (int i = 0; i < 10; ++i) {
        frame(0.1f);
    }
    const int heldAt = battle->currentTick;
    // The battle has to be well past tick 2 by now, or there would be nothing to simulate again.
    ASSERT_GE(heldAt, 9);
    EXPECT_EQ(named->getMaxOverTicks(), 2) << "ticks 1 and 2 took their frames, the held ones are not there yet";
    EXPECT_EQ(tick_probes::ticksRun(named), tick_probes::ticksRun(unnamed)) << "nothing was run again";
    const int namedBefore = tick_probes::ticksRun(named);
    const int unnamedBefore = tick_probes::ticksRun(unnamed);
    gate.release();
    // The first batch has already been taken, so the single one waited for here is the late one.
    waitForBatches(1);
    frame(0.1f);
    // This frame also advances the battle as usual, and the unnamed ship ran only those ticks.
    // Taking them off leaves the repeated ones: if the battle was held at tick 10, the named ship
    // runs ticks 4 to 10 again, which is 7, or 10 - 3.
    const int normalTicks = tick_probes::ticksRun(unnamed) - unnamedBefore;
    EXPECT_EQ(tick_probes::ticksRun(named) - namedBefore - normalTicks, heldAt - 3)
        << "the late frames are simulated again from tick 3: named there, the ship runs ticks 4 to " << heldAt
        << " again";
    EXPECT_EQ(named->getMaxOverTicks(), battle->currentTick) << "up to the frame of the current tick";
}

TEST_F(MenuReplayBattleTest, OneReplayPlayedTwiceEndsInTheSameBattle) {
    // The argument is passed on as the ship's speed, so the replays for 100 and 50 differ only in
    // where the frames put ship 7.
    const auto bytes = [](int power) { return replay(100, {steaming(1, 60, power), steaming(60, 101, power)}); };
    const uint64_t first = playToEnd(bytes(100), 2);
    const uint64_t second = playToEnd(bytes(100), 2);
    // Zero is what a replay that did not open returns, and two of those would match each other.
    EXPECT_NE(first, 0u);
    EXPECT_EQ(first, second);
    EXPECT_NE(playToEnd(bytes(50), 2), first) << "the recorded frames drive the battle";
}

TEST_F(MenuReplayBattleTest, TheRecordScanStopsAtABadSize) {
    const VariantMap final{{"tick", Variant(10)}};
    const std::vector<unsigned char> record = SfsEncoder().encode(frames(1, 3));
    // Zero, a negative size and one larger than the bytes that follow. Each stands after a good
    // record, which must survive while the scan stops, whatever number of records was announced.
    for (int bad : {0, -4, 1000}) {
        LogCapture log;
        ReplayWriter writer;
        writer.header("RPLY", 1).states(initialState(), final).word(1000000);
        writer.word(static_cast<int32_t>(record.size())).append(record);
        writer.word(bad).append(record);
        ASSERT_NE(open(writer.bytes()), nullptr) << bad;
        EXPECT_EQ(screen->getRecordCount(), 1u) << bad;
        EXPECT_TRUE(
            log.contains("ReplayReader::open() -> record size out of range, scan ended [" + std::to_string(bad) + "]"));
    }
    LogCapture log;
    // Here the sizes are right but the file ends after one of three announced records. It still
    // opens with what it has.
    ReplayWriter shortFile;
    shortFile.header("RPLY", 1)
        .states(initialState(), final)
        .word(3)
        .word(static_cast<int32_t>(record.size()))
        .append(record);
    ASSERT_NE(open(shortFile.bytes()), nullptr);
    EXPECT_EQ(screen->getRecordCount(), 1u);
    EXPECT_TRUE(log.contains("ReplayReader::open() -> fewer records than announced [1 of 3]"));
}

TEST_F(MenuReplayBattleTest, UndecodableAndEmptyRecordsAreSkipped) {
    LogCapture log;
    LogCapture::expect(std::regex("DataConverter::.*"));
    ReplayWriter writer;
    writer.header("RPLY", 1).states(initialState(), VariantMap{{"tick", Variant(10)}}).word(3);
    const std::vector<unsigned char> good = SfsEncoder().encode(frames(1, 3));
    const std::vector<unsigned char> empty = SfsEncoder().encode(VariantVector());
    // The undecodable and the empty record come before the good one, so a batch in the queue
    // proves that the decoder went past both.
    writer.word(3).append({18, 0, 0});
    writer.word(static_cast<int32_t>(empty.size())).append(empty);
    writer.word(static_cast<int32_t>(good.size())).append(good);
    ASSERT_NE(open(writer.bytes()), nullptr);
    // All three count here because the scan goes by their sizes alone; whether a record can be
    // decoded shows only later.
    EXPECT_EQ(screen->getRecordCount(), 3u);
    waitForBatches(1);
}

TEST_F(MenuReplayBattleTest, LeavingDeletesTheControllerAndReturnsToTheLeague) {
    // The league screen stands on the nation hub.
    installHudLayouts(resources, {"menu_select_nation", "menu_wof"});
    PackageLines::expectNoNationScreenResources();
    expectNoLeagueAtlas();
    ASSERT_NE(open(replay(10, {frames(1, 5)})), nullptr);
    EXPECT_TRUE(screen->backButtonPressed());
    EXPECT_EQ(GameController::_instance, nullptr);
    EXPECT_TRUE(GameLogic::getInstance()->isScheduled("goBackToMenuWof"));
    // Leaving removes the controller at once, but the screen stays registered until its last
    // reference is released.
    EXPECT_EQ(MenuReplayBattle::_instance, screen);
    closeReplay();
    EXPECT_EQ(MenuReplayBattle::_instance, nullptr);

    // One and a half seconds of main loop, well beyond the half second after which the scheduled
    // change of screen is due.
    for (int i = 0; i < 15; ++i) {
        engine::Director::getInstance()->mainLoop(0.1f);
    }
    auto* league = dynamic_cast<MenuWof*>(GameLogic::getInstance()->getTopSceneLayer());
    ASSERT_NE(league, nullptr) << "half a second later the league screen opens";
    EXPECT_EQ(league->getLeague(), MenuReplayBattle::kReturnLeague);
}

// The replay's offline controller goes with its screen when another screen takes its
// place without exit(), and with the logic, which is not running during a replay.
TEST_F(MenuReplayBattleTest, TheReplaysControllerGoesWithTheScreenOrWithTheLogic) {
    ASSERT_NE(open(replay(10, {frames(1, 5)})), nullptr);
    ASSERT_TRUE(GameLogic::getInstance()->isGameOffline());
    // No back button here: releasing the screen alone has to take the controller with it and end
    // the offline state.
    closeReplay();
    EXPECT_FALSE(GameLogic::getInstance()->isGameOffline());
    EXPECT_EQ(GameController::_instance, nullptr);

    ASSERT_NE(open(replay(10, {frames(1, 5)})), nullptr);
    ASSERT_TRUE(GameLogic::getInstance()->isGameOffline());
    ASSERT_FALSE(GameLogic::getInstance()->_isRunning);
    // The other order: the logic goes while the screen is still open and takes the controller
    // along, so closing the screen afterwards has to cope with both being gone.
    GameLogic::destroyInstance();
    EXPECT_EQ(GameController::_instance, nullptr);
    closeReplay();
}

} // namespace
