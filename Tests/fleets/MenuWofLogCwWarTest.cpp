/*
 * Checks the log popup of a city war, from its labels and stars to the playing of a stage's
 * replay. Each stage button mirrors the state of its file in the replay cache: to be downloaded,
 * downloading, or cached and ready to play. The tests change that state with a loopback HTTP
 * server or by saving into the cache directly, then advance the engine by hand-made frames, so the
 * popup's timers run on the time the test gives them. A second fixture adds a map, HUD layouts and
 * a generated replay, and follows one stage from the download to the replay screen.
 */
#include "fleets/MenuWofLogCwWar.h"

#include "../battle/ReplayWriter.h"
#include "DeviceZone.h"
#include "HttpTestServer.h"
#include "HudLayouts.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ShipStates.h"
#include "TempDir.h"
#include "WofLogFixture.h"
#include "battle/scene/ReplayCache.h"
#include "battle/view/MenuReplayBattle.h"
#include "engine/Data.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "fleets/WofManager.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Replays come from a loopback server through the replay cache.
class MenuWofLogCwWarTest : public WofLogFixture {
protected:
    void SetUp() override {
        WofLogFixture::SetUp();
        // A skip in the base SetUp() returns from that function alone, so the derived one has to
        // ask before it goes on to set up the replays.
        if (IsSkipped()) {
            return;
        }
        serveReplays(server, manifest);
    }

    void TearDown() override {
        // The cache is a singleton and would carry its files and downloads into the next test. It
        // goes first here, while the base fixture, the server and the manifest directory still
        // exist; gtest destroys the members after TearDown().
        ReplayCache::destroyInstance();
        WofLogFixture::TearDown();
    }

    static ReplayCache* cache() { return ReplayCache::getInstance(); }

    // Puts a file into the cache without any download. The bytes are not a valid replay, which is
    // enough for tests that look at the button's state or at the play job being scheduled.
    static void putCached(const std::string& name) {
        const std::string bytes = "cached";
        engine::Data data;
        data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<ssize_t>(bytes.size()));
        cache()->save(name, data);
    }

    static ButtonSimple* button(MenuWofLogCwWar* popup, int stage) {
        // Gives null when the node is not a ButtonSimple.
        return dynamic_cast<ButtonSimple*>(node(popup, "#button_pvp_" + std::to_string(stage)));
    }

    // Runs one engine frame with the given seconds, so timers and actions advance by exactly what
    // the test passes and not by the clock.
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }

    HttpTestServer server;
    TempDir manifest;
};

TEST_F(MenuWofLogCwWarTest, ItShowsTheCityTheDateBothFleetsTheirStagesAndTheWinner) {
    // The date is written in the device's time zone; fixing it to UTC makes the expected text the
    // same on every machine.
    DeviceZone zone("UTC0");
    VariantMap entry = logEntry();
    // Two wins against one light the attacker's stars 1 and 2 but just star 1 of the defender.
    entry["ClanAWins"] = 2;
    entry["ClanBWins"] = 1;
    MenuWofLogCwWar* popup = show(MenuWofLogCwWar::create(entry));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLogID(), 40);
    engine::Node* city = node(popup, "CITY");
    EXPECT_EQ(text(city, "CITYNAME"), "LS_CW_CITY_1");
    EXPECT_FALSE(shown(city, "BASE"));
    EXPECT_TRUE(shown(city, "occuped"));
    EXPECT_EQ(text(node(popup, "#fullTop"), "DATE"), "14/11/2023 22:13");

    engine::Node* attacker = node(popup, "ATTACKER");
    EXPECT_EQ(text(attacker, "FLEETNAME"), "Alpha");
    EXPECT_FALSE(shown(attacker, "FLEETICON"));
    engine::Node* marker = Helper::findNodeByName(attacker, "FLEETICON");
    // The marker from the layout is hidden and serves as a placeholder: the emblem is added beside
    // it under the same parent, at the same position, with the name "icon".
    engine::Node* emblem = marker->getParent()->getChildByName("icon");
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->getPosition(), marker->getPosition());
    EXPECT_EQ(emblem->getLocalZOrder(), 10);
    EXPECT_EQ(text(node(popup, "DEFENDER"), "FLEETNAME"), "Bravo");

    EXPECT_TRUE(shown(node(popup, "ATTACKER_WINS"), "star1"));
    EXPECT_TRUE(shown(node(popup, "ATTACKER_WINS"), "star2"));
    EXPECT_TRUE(shown(node(popup, "DEFENDER_WINS"), "star1"));
    EXPECT_FALSE(shown(node(popup, "DEFENDER_WINS"), "star2"));
    EXPECT_TRUE(shown(popup->getPsdScene(), "ATTACKER_WIN"));
    EXPECT_FALSE(shown(popup->getPsdScene(), "DEFENDER_WIN"));
    EXPECT_FALSE(shown(popup->getPsdScene(), "BREAKTHROUGH"));

    // The emblem is replaced, not stacked, when the fleet is shown again.
    MenuWofLogPopup::updateFleetInfo(attacker, "Alpha", 2);
    int emblems = 0;
    for (engine::Node* child : marker->getParent()->getChildren()) {
        // Counts by name among the siblings of the marker, because getChildByName() would return a
        // single node and hide a second emblem.
        emblems += child->getName() == "icon" ? 1 : 0;
    }
    EXPECT_EQ(emblems, 1);
}

TEST_F(MenuWofLogCwWarTest, ACapitalShowsItsBaseAndALostWarTheDefendersMark) {
    // Has to come before create(), so that the popup already finds the city to be a capital when
    // it fills in the CITY node.
    makeCapital();
    VariantMap entry = logEntry();
    entry["WinnerClanA"] = false;
    MenuWofLogCwWar* popup = show(MenuWofLogCwWar::create(entry));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(node(popup, "CITY"), "BASE"));
    EXPECT_FALSE(shown(node(popup, "CITY"), "occuped"));
    EXPECT_FALSE(shown(popup->getPsdScene(), "ATTACKER_WIN"));
    EXPECT_TRUE(shown(popup->getPsdScene(), "DEFENDER_WIN"));
    EXPECT_FALSE(shown(node(popup, "ATTACKER_WINS"), "star1")) << "no stages won";
}

// The listed buttons are told by their tags, which are stage numbers from 1. Of five stages the
// first three are listed; stage 2 has no file, so it still takes its place in the list but is
// disabled and shows neither mark.
TEST_F(MenuWofLogCwWarTest, AtMostThreeStagesGetReplayButtonsAndAStageWithoutAFileIsDisabled) {
    const struct {
        const char* name;
        VariantVector battles;
        std::vector<int> stages;
    } cases[] = {
        {"five stage maps", {stage("a.rpl"), stage(""), stage("c.rpl"), stage("d.rpl"), stage("e.rpl")}, {1, 2, 3}},
        {"one stage map", {stage("a.rpl")}, {1}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWofLogCwWar* popup = show(MenuWofLogCwWar::create(logEntry(c.battles)));
        ASSERT_NE(popup, nullptr);
        std::vector<int> stages;
        for (ButtonSimple* listed : popup->getReplayButtons()) {
            stages.push_back(listed->getTag());
        }
        EXPECT_EQ(stages, c.stages);
        if (c.stages.size() == 3) {
            EXPECT_TRUE(enabled(button(popup, 1)));
            EXPECT_TRUE(shown(button(popup, 1), "DOWNLOAD"));
            EXPECT_FALSE(shown(button(popup, 1), "LOADING"));
            EXPECT_FALSE(enabled(button(popup, 2)));
            EXPECT_FALSE(shown(button(popup, 2), "DOWNLOAD"));
            EXPECT_FALSE(shown(button(popup, 2), "LOADING"));
        }
        // A button beyond the listed stages stays as designed and plays nothing.
        tapWidget(button(popup, 4));
        EXPECT_EQ(cache()->getPendingCount(), 0u);
        // Takes the popup down before the next case shows its own.
        popup->removeFromParent();
    }
}

TEST_F(MenuWofLogCwWarTest, ADownloadingStageShowsTheTurningLoadingMarkAndACachedOneNeither) {
    // The server answers only after the test is done, so the download stays in progress
    // until the test cancels it.
    HttpTestServer::Route slow;
    slow.body = "replay bytes";
    slow.delayMs = 30000;
    server.put("/replays/a.rpl", slow);
    MenuWofLogCwWar* popup = show(MenuWofLogCwWar::create(logEntry({stage("a.rpl"), stage("b.rpl")})));
    ASSERT_NE(popup, nullptr);
    // Saved before the refresh below, so one popup shows both states at once: stage 1 downloading
    // and stage 2 cached.
    putCached("b.rpl");
    tapWidget(button(popup, 1));
    ASSERT_TRUE(cache()->isDownloading("a.rpl"));
    // Refreshes the buttons directly instead of waiting for the popup's own half-second update.
    popup->updateReplayButtons();

    engine::Node* loading = Helper::findNodeByName(button(popup, 1), "LOADING");
    EXPECT_TRUE(loading->isVisible());
    EXPECT_FALSE(shown(button(popup, 1), "DOWNLOAD"));
    engine::Node* icon = Helper::findNodeByName(loading, "ICON_LOADING");
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);
    const float before = icon->getRotation();
    // The first frame adds no time, so the whole turn measured comes from the second: one second
    // of a four-second turn is 360 / 4 = 90 degrees.
    frame(0.0f);
    frame(1.0f);
    EXPECT_NEAR(icon->getRotation() - before, 90.0f, 0.5f) << "a full turn takes 4 s";

    EXPECT_FALSE(shown(button(popup, 2), "DOWNLOAD"));
    EXPECT_FALSE(shown(button(popup, 2), "LOADING"));
    EXPECT_TRUE(enabled(button(popup, 2)));

    // A cancelled download shows nothing and leaves the stage ready to download again.
    cache()->clearDownloads();
    popup->updateReplayButtons();
    EXPECT_FALSE(loading->isVisible());
    // Hiding the mark is not enough: the turning action has to be stopped too, or it would still
    // be running on the hidden icon and a later download could add another one to it.
    EXPECT_EQ(icon->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shown(button(popup, 1), "DOWNLOAD"));
}

TEST_F(MenuWofLogCwWarTest, TheButtonsFollowTheCacheEveryHalfSecondAndACachedStagePlays) {
    MenuWofLogCwWar* popup = show(MenuWofLogCwWar::create(logEntry({stage("a.rpl")})));
    ASSERT_NE(popup, nullptr);
    frame(0.0f);
    EXPECT_TRUE(shown(button(popup, 1), "DOWNLOAD"));
    putCached("a.rpl");
    // The popup polls the cache, so saving the file changes nothing by itself. After 0.3 s the
    // button is still the old one; the next 0.3 s makes 0.6 s, which passes the half-second
    // interval.
    frame(0.3f);
    EXPECT_TRUE(shown(button(popup, 1), "DOWNLOAD")) << "not yet half a second";
    frame(0.3f);
    EXPECT_FALSE(shown(button(popup, 1), "DOWNLOAD"));

    tapWidget(button(popup, 1));
    // Playing a cached stage goes through a scheduled job of the WofManager; that job and the
    // empty download queue together show that the file was taken from the cache.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(WofManager::kReplayJobKey,
                                                                             WofManager::getInstance()));
    EXPECT_EQ(cache()->getPendingCount(), 0u);
}

TEST_F(MenuWofLogCwWarTest, ClosingThePopupTakesDownTheLoadingOverlay) {
    MenuWofLogCwWar* popup = show(MenuWofLogCwWar::create(logEntry()));
    ASSERT_NE(popup, nullptr);
    GameLogic::getInstance()->showLoadingScreen(true, std::string(), true);
    ASSERT_NE(GameLogic::getInstance()->getTopmost()->getChildByName("__loading__"), nullptr);
    popup->removeFromParent();
    // Releases what the autorelease pool still holds, so that a popup kept alive just by the pool
    // is destroyed before the overlay is looked for.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(GameLogic::getInstance()->getTopmost()->getChildByName("__loading__"), nullptr);
}

// A recorded war stage played from its log entry: the replay comes from the loopback
// server into the replay cache and opens the replay screen on the map "strait" with
// two battle ships of the fixture's battle data.
class MenuWofLogCwWarReplayTest : public MenuWofLogCwWarTest {
protected:
    void SetUp() override {
        MenuWofLogCwWarTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Loads the battle tables the replay screen needs on top of the fixture's own database.
        patchDatabase(readFixture("kvr_dbase_battle.sql"));
        package.write("strait.tmx", R"(<?xml version="1.0"?>
<map width="20" height="10" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="team0"><object name="a0" x="1000" y="250"/></objectgroup>
 <objectgroup name="team1"><object name="b0" x="900" y="250"/></objectgroup>
</map>
)");
        installHudLayouts(package);
        // These messages come from art the test package leaves out. They are announced before any
        // test body runs, so that the log check does not take them for failures.
        PackageLines::expectNoBattleResources();
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(rounded_(grey|yellow)|button_back(_sel)?)\.png\])"));
        LogCapture::expect(std::regex(R"(.* -> (file|image) not found \[menu/icons/icon_(play|pause)\.png\])"));
        // The map's collision picture and the underwater atlas are not in the package.
        LogCapture::expect("engine::FileUtils -> file not found [strait_collision.png]");
        LogCapture::expect("engine::FileUtils -> file not found [menu/battle_underwater.plist]");
        // Makes the decoder's pauses empty, so decoding does not add waiting time to the test.
        MenuReplayBattle::decoderSleep = [](std::chrono::milliseconds) {};
    }

    void TearDown() override {
        WofLogFixture::TearDown();
        // decoderSleep is static and outlives the fixture, so a function that really sleeps is put
        // back; otherwise later tests in the same process would run with the empty one.
        MenuReplayBattle::decoderSleep = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
    }

    // The server's file: a replay of ten ticks, compressed.
    static std::string replayFile(int* size) {
        VariantVector frames;
        // Makes four frames, for ticks 1 to 4. They are written as one record, which is the count
        // of 1 the test reads from the replay screen.
        for (int tick = 1; tick < 5; ++tick) {
            frames.push_back(Variant(VariantMap{{"tick", Variant(tick)}}));
        }
        // The map name has to match the strait.tmx written in SetUp(), and the two ships belong to
        // opposite teams, one for each spawn object of the map.
        const VariantMap initial{{"mapName", Variant("strait")},
                                 {"timeLeft", Variant(300)},
                                 {"ships", Variant(VariantVector{Variant(onlineShipState(1001, 7, 1)),
                                                                 Variant(onlineShipState(1002, 8, 0))})}};
        const std::vector<unsigned char> bytes = ReplayWriter()
                                                     .header("RPLY", 1)
                                                     .states(initial, VariantMap{{"tick", Variant(10)}})
                                                     .records({frames})
                                                     .bytes();
        *size = static_cast<int>(bytes.size());
        return zlibCompressed(bytes);
    }

    // Frames without time (bounded: 10 s) until `done`.
    template <typename Done> static void runUntil(Done done) {
        // Sleeps in real time, 2000 * 5 ms = 10 s at most, so that the server and the download can
        // work, while the zero-length frames keep the engine's timers where they are. Running out
        // of time is not reported here, so the caller has to check the condition again.
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frame(0.0f);
        }
    }
};

TEST_F(MenuWofLogCwWarReplayTest, AStagesReplayIsDownloadedShownLoadingAndPlayed) {
    int size = 0;
    server.put("/replays/war1.rpl", replayFile(&size));
    // The entry is given the size filled in by replayFile(), so that call has to come first.
    MenuWofLogCwWar* popup = show(MenuWofLogCwWar::create(logEntry({stage("war1.rpl", size)})));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(button(popup, 1), "DOWNLOAD"));
    tapWidget(button(popup, 1));
    popup->updateReplayButtons();
    EXPECT_TRUE(shown(button(popup, 1), "LOADING"));
    EXPECT_FALSE(shown(button(popup, 1), "DOWNLOAD"));

    runUntil([] { return ReplayCache::getInstance()->has("war1.rpl"); });
    ASSERT_TRUE(ReplayCache::getInstance()->has("war1.rpl"));
    // The file can be in the cache while the download is still listed as running, so its end is
    // waited for separately. The frame after it gives the engine one more pass before the overlay
    // is checked.
    runUntil([] { return !ReplayCache::getInstance()->isDownloading("war1.rpl"); });
    frame(0.0f);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/replays/war1.rpl"}));
    EXPECT_NE(GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kLoadingName), nullptr);
    // Advances exactly one update interval, after which the popup has polled the cache again and
    // dropped the LOADING mark.
    frame(MenuWofLogCwWar::kUpdateSeconds);
    EXPECT_FALSE(shown(button(popup, 1), "LOADING")) << "the finished download is ready again";
    EXPECT_FALSE(shown(button(popup, 1), "DOWNLOAD"));

    // Half a second after the download the replay screen fades in.
    frame(0.1f);
    ASSERT_NE(MenuReplayBattle::_instance, nullptr);
    EXPECT_EQ(MenuReplayBattle::_instance->getRecordCount(), 1u);
    // Twelve frames of 0.1 s give the fade 1.2 s to finish; the replay screen is expected as the
    // top scene layer after that.
    for (int i = 0; i < 12; ++i) {
        frame(0.1f);
    }
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), MenuReplayBattle::_instance);
}

} // namespace
