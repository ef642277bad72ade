/*
 * Drives the loading screen through whole update rounds against a loopback HTTP server and checks
 * what it asks for, shows and hands over. SetUp() writes a manifest with two update locations, a
 * test puts the replies on the server, show() brings the screen up, and run() steps simulated time
 * while background work is waited for in between. The status question comes first; an open server
 * then leads to the packs one after another, while a maintenance or repeated failures hold the
 * screen. Results are read from the server's request list, the captured log, the options and the
 * screen's own nodes.
 */
#include "screens/start/MenuLoading.h"

#include "../../foundation/GameLogicTestAccess.h"
#include "../../ui/PriceFixture.h"
#include "HttpTestServer.h"
#include "HudLayouts.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ZipBuilder.h"
#include "engine/Application.h"
#include "engine/BackgroundWork.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "foundation/AssetsManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "server/GameServer.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// In the order in which the screen loads them; the request lists expected below depend on it.
const char* const kPacks[] = {"kvr_dbase", "data_online_map", "data_localizable"};
// Runs parallel to kPacks: entry i is the version option of pack i, so both lists must change
// together. Pointers are held rather than copies because the option names may be initialised after
// this table, in another translation unit.
const std::string* const kVersionKeys[] = {&Options::KEY_DATA_DBASE_LOCAL_VERSION,
                                           &Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION,
                                           &Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION};

// The device has a screen to keep on.
class ScreenApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// GoogleTest builds a new fixture for each test, so each one starts with its own server and an
// empty request list.
class MenuLoadingTest : public PriceFixture {
protected:
    // Two update locations on a loopback server, "a/" and "b/", each with the status
    // file "status.txt".
    void SetUp() override {
        PriceFixture::SetUp();
        PackageLines::expectNoLoadingResources();
        // The hand-over opens the nation hub on its layout.
        installHudLayouts(package, {"ui_top", "menu_select_nation"});
        PackageLines::expectNoNationScreenResources();
        AssetsManager::resetReportedProgress();
        // The first location is written without a closing slash and the second with one. Requests
        // to both must still come out as "/a/status.txt" and "/b/status.txt".
        VariantMap publisher{{"servers", VariantVector{VariantMap{{"id", "local"}, {"urls", VariantVector{"x"}}}}},
                             {"updates", VariantVector{server.baseURL() + "a", server.baseURL() + "b/"}},
                             {"statusFileName", "status.txt"}};
        // The manifest and the publisher option have to be in place before initPublisher() runs,
        // and both must use the same key, or the two locations would not be found.
        engine::FileUtils::getInstance()->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}},
                                                              package.file("info/game_manifest.plist"));
        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        GameServer::initPublisher();
        GameLogic* logic = GameLogic::getInstance();
        // A running start logic, past its first loading screen: the hand-over opens the
        // start screen.
        logic->_isRunning = true;
        GameLogicTestAccess::loadingScreenShown(logic) = true;
        player()->getProfile()["TutorialMission"] = 1;
    }

    // The running flag sits on the shared GameLogic instance, not on the fixture, so it is cleared
    // here before the base class takes its part down.
    void TearDown() override {
        GameLogic::getInstance()->_isRunning = false;
        PriceFixture::TearDown();
    }

    // Returns null if the screen can't be created, which tests check before using it. The frame
    // that brings the scene up has no duration, so seconds passed to run() count from the moment
    // the screen is shown.
    MenuLoading* show(bool forcedMaintenance = false) {
        MenuLoading* loading = MenuLoading::create(forcedMaintenance);
        if (loading) {
            GameLogic::getInstance()->replaceScene(loading);
            frame(0.0f);
        }
        return loading;
    }

    // One frame once the network and unpacking work of the last one has come back.
    static void frame(float dt) {
        // Waiting in real time before stepping simulated time makes a reply arrive in the frame
        // after its request, however slow the machine is. Without it the timing checks would
        // depend on the speed of the network thread.
        engine::BackgroundWork::waitUntilIdle(10.0);
        director()->mainLoop(dt);
    }
    static void run(float seconds, float dt = 0.1f) {
        // The half step absorbs float rounding, so the number of frames is seconds / dt to the
        // nearest whole: run(0.2f) gives two frames, as 0.1 + 0.05 is below 0.2 and 0.2 + 0.05 is
        // not.
        for (float done = 0.0f; done + dt * 0.5f < seconds; done += dt) {
            frame(dt);
        }
    }

    // Every pack installed at `version`, each with its folder.
    void installPacks(int version) {
        for (int i = 0; i < 3; ++i) {
            Options::GetInstance()->SetOption(*kVersionKeys[i], version);
            // The folder is needed besides the version, since the screen sets the version of a
            // pack without a folder back to 0.
            std::filesystem::create_directories(writable.file(kPacks[i]));
        }
    }
    // The location carries its own closing slash: "a/" and 7 put "KVBuildNumber=7" at
    // "/a/kvr_dbase.version" and likewise for the other packs. A location that isn't served this
    // way counts as a failed load.
    void serveVersions(const std::string& location, int version) {
        for (const char* pack : kPacks) {
            server.put("/" + location + pack + ".version", "KVBuildNumber=" + std::to_string(version) + "\n");
        }
    }

    // Matches by the end of the path and keeps the order of arrival, so the result shows which
    // location was asked in which turn.
    std::vector<std::string> requestsFor(const std::string& file) const {
        std::vector<std::string> found;
        for (const std::string& path : server.requests()) {
            // The length test has to come first: the subtraction is unsigned and would wrap round
            // for a path shorter than the name.
            if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0) {
                found.push_back(path);
            }
        }
        return found;
    }

    static std::string labelText(MenuLoading* loading, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(loading->getNumbersRow()->getChildByName(name));
        return label ? label->getString() : std::string("<none>");
    }
    // Looks at the label's own flag only. A hidden row around it doesn't count, which is why tests
    // check the row separately.
    static bool labelShown(MenuLoading* loading, const char* name) {
        engine::Node* label = loading->getNumbersRow()->getChildByName(name);
        return label && label->isVisible();
    }
    static std::string status(MenuLoading* loading) { return loading->getStatusLabel()->getString(); }
    static engine::Color4B statusColour(MenuLoading* loading) { return loading->getStatusLabel()->getTextColor(); }

    HttpTestServer server;
};

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kYellow(255, 255, 0, 255);

TEST_F(MenuLoadingTest, APausedServerKeepsTheMaintenanceAndAsksAgainEveryFifteenSeconds) {
    server.put("/a/status.txt", "KVServerStatus=PAUSED\n");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/a/status.txt"}) << "the location gets its slash";
    run(0.2f);
    EXPECT_TRUE(loading->isMaintenance());
    EXPECT_EQ(status(loading), "LS_SERVER_MAINTENANCE");
    EXPECT_EQ(statusColour(loading), kYellow);
    // With the 0.2 s above this makes 14.9 s, just short of the wait; the next 0.5 s carries it
    // past 15 s.
    run(14.7f);
    EXPECT_EQ(server.requests().size(), 1u) << "waits 15 s";
    run(0.5f);
    EXPECT_EQ(server.requests().size(), 2u) << "then asks again";
    EXPECT_TRUE(loading->isMaintenance());
    // Each later wait counts from its reply, which comes a frame after the question.
    run(14.4f);
    EXPECT_EQ(server.requests().size(), 2u);
    run(0.6f);
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(loading->getUpdater(), nullptr) << "no pack loads during a maintenance";
}

// The values are matched exactly, after any quotes are taken off: "off" counts as a maintenance
// but "paused" does not. A reply without the status key opens the server, as long as it isn't
// empty.
TEST_F(MenuLoadingTest, OnlyTheMaintenanceValuesKeepTheScreenWaiting) {
    struct Case {
        const char* text;
        bool maintenance;
    };
    const Case cases[] = {
        {"KVServerStatus=0\n", true},       {"KVServerStatus=OFF\n", true},        {"KVServerStatus=off\n", true},
        {"KVServerStatus=PAUSE\n", true},   {"KVServerStatus=\"PAUSED\"\n", true}, {"KVServerStatus=1\n", false},
        {"KVServerStatus=paused\n", false}, {"Motd=hello\nOther=0\n", false},
    };
    for (const Case& one : cases) {
        server.put("/a/status.txt", one.text);
        // Each case replaces the scene of the one before, so its screen starts with a fresh status
        // question.
        MenuLoading* loading = show();
        ASSERT_NE(loading, nullptr);
        run(0.2f);
        EXPECT_EQ(loading->isMaintenance(), one.maintenance) << one.text;
        EXPECT_EQ(loading->getUpdater() != nullptr, !one.maintenance) << "packs load: " << one.text;
    }
}

TEST_F(MenuLoadingTest, FiveFailedStatusRequestsInARowGoRoundTheLocationsThenShowTheDialog) {
    // Location "a/" answers with an empty body and "b/" has no file at all, so both kinds of
    // failure alternate in one run.
    server.put("/a/status.txt", "");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    run(2.0f);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/a/status.txt", "/b/status.txt", "/a/status.txt",
                                                           "/b/status.txt", "/a/status.txt"}))
        << "an empty reply and a missing file are failures alike; the list wraps round";
    EXPECT_EQ(loading->getFailureCounter(), MenuLoading::kMaxFailures);
    engine::Node* dialog = loading->getChildByName(MenuLoading::kErrorDialogName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), MenuLoading::kErrorDialogZ);
    // Longer than the 15 s maintenance wait, so a retry timer left running would show up as a
    // sixth request.
    run(20.0f);
    EXPECT_EQ(server.requests().size(), 5u) << "nothing more is asked";
}

TEST_F(MenuLoadingTest, TheDialogsReportButtonSendsTheReportAndEndsTheApplication) {
    server.put("/a/status.txt", "");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    run(2.0f);
    ASSERT_NE(loading->getChildByName(MenuLoading::kErrorDialogName), nullptr);
    LogCapture log;
    // Calls the button's handler directly; the null sender shows that it doesn't depend on the
    // button. Ending the application only marks the director, so the test can go on and check it.
    loading->sendReport(nullptr);
    EXPECT_TRUE(log.contains("MenuLoading() -> sending report"));
    EXPECT_TRUE(director()->isEnding());
}

TEST_F(MenuLoadingTest, AFailureBeforeTheFifthMovesOnAndASuccessClearsTheCount) {
    // Only the second location is served. The first question fails and raises the counter to 1,
    // then the reply from "b/" must bring it back to 0.
    server.put("/b/status.txt", "KVServerStatus=PAUSED\n");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    run(0.3f);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/a/status.txt", "/b/status.txt"}));
    EXPECT_EQ(loading->getFailureCounter(), 0);
    EXPECT_TRUE(loading->isMaintenance());
}

TEST_F(MenuLoadingTest, PacksAlreadyCurrentNeedNoDownloadAndHandOverAfterTheThird) {
    installPacks(7);
    server.put("/a/status.txt", "KVServerStatus=1\n");
    serveVersions("a/", 7);
    // Has to exist before show(), because the screen asks the application to stay awake as it
    // comes up.
    ScreenApplication application;
    LogCapture log;
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(application.isKeepScreenOn());
    // Runs 4 s at most and stops in the frame that logs the hand-over, as the checks below still
    // read the loading screen.
    for (int i = 0; i < 40 && log.indexOf("GameLogic::resetSceneLayer()") < 0; ++i) {
        frame(0.1f);
    }
    EXPECT_EQ(server.requests(),
              (std::vector<std::string>{"/a/status.txt", "/a/kvr_dbase.version", "/a/data_online_map.version",
                                        "/a/data_localizable.version"}));
    // A pack that is already current is reported through the error callback with code 2. The
    // screen must take this as done and go on to the next pack, not count it as a failure.
    EXPECT_EQ(log.count("onDownloadError() -> asset:kvr_dbase code:2"), 1u);
    EXPECT_EQ(log.count("onDownloadError() -> asset:data_localizable code:2"), 1u);
    EXPECT_EQ(status(loading), "LS_VERSION_UPDATED");
    EXPECT_TRUE(loading->isAssetsUpToDate());
    EXPECT_GE(log.indexOf("GameLogic::resetSceneLayer()"), 0) << "handed over";
    EXPECT_FALSE(application.isKeepScreenOn()) << "the screen may sleep again";
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    for (const char* pack : kPacks) {
        // Current packs must be made searchable too, although nothing was unpacked. Search paths
        // end in a slash.
        EXPECT_NE(std::find(paths.begin(), paths.end(), writable.file(pack) + "/"), paths.end()) << pack;
    }
}

TEST_F(MenuLoadingTest, ADeletedPackFolderResetsItsVersionSoThePackComesInFull) {
    installPacks(7);
    std::filesystem::remove_all(writable.file("data_online_map"));
    LogCapture log;
    // A maintenance keeps the packs from loading, so the versions read below are the ones the
    // screen set when it came up, not the result of a download.
    server.put("/a/status.txt", "KVServerStatus=PAUSED\n");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(log.count("data_online_map folder not exist [" + writable.file("data_online_map") + "/]"), 1u);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION).asInt(), 0);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION).asInt(), 7);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION).asInt(), 7);
}

TEST_F(MenuLoadingTest, ANewBuildIsDownloadedAndInstalledBeforeTheNextPack) {
    installPacks(7);
    server.put("/a/status.txt", "KVServerStatus=1\n");
    serveVersions("a/", 7);
    // Overrides the version just served for this pack only: 8 against the installed 7 asks for a
    // download, while the other two packs stay current.
    server.put("/a/kvr_dbase.version", "KVBuildNumber=8\n");
    // The archive's name is the pack followed by the build number from the version file, hence
    // "kvr_dbase.8".
    server.put("/a/kvr_dbase.8", ZipBuilder().file("kvr_dbase_new.txt", "new").bytes());
    LogCapture log;
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    for (int i = 0; i < 60 && !loading->isAssetsUpToDate(); ++i) {
        frame(0.1f);
    }
    EXPECT_TRUE(loading->isAssetsUpToDate());
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION).asInt(), 8);
    // Read by its bare name, so it is found only if the archive was unpacked into a folder on the
    // search path.
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile("kvr_dbase_new.txt"), "new")
        << "the pack's folder is searched";
    const std::vector<std::string> downloads = requestsFor("kvr_dbase.8");
    EXPECT_EQ(downloads.size(), 1u);
}

TEST_F(MenuLoadingTest, FiveFailedLoadsOfAPackGoRoundTheLocationsThenShowTheDialogOnce) {
    // Only the status file is served, so the first pack's version request fails at both locations.
    // The round starts at "a/", which answered the status question, and the packs after the first
    // are never reached.
    server.put("/a/status.txt", "KVServerStatus=1\n");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    run(3.0f);
    EXPECT_EQ(requestsFor("kvr_dbase.version"),
              (std::vector<std::string>{"/a/kvr_dbase.version", "/b/kvr_dbase.version", "/a/kvr_dbase.version",
                                        "/b/kvr_dbase.version", "/a/kvr_dbase.version"}));
    ASSERT_NE(loading->getChildByName(MenuLoading::kErrorDialogName), nullptr);
    run(3.0f);
    EXPECT_EQ(requestsFor("kvr_dbase.version").size(), 5u) << "no further attempt";
    EXPECT_FALSE(loading->isAssetsUpToDate());
}

TEST_F(MenuLoadingTest, DownloadProgressShowsPerCentKilobytesAndNoTotalWhenItIsUnknown) {
    server.put("/a/status.txt", "KVServerStatus=PAUSED\n");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    struct Case {
        int done;
        int total;
        float percent;
        const char* current;
        const char* totalText;
    };
    // Kilobytes are whole units of 1024 bytes, rounded down: 1500000 / 1024 is 1464.8 and shows
    // "1464". The unknown totals come last on purpose of order: the bar then stands at 75 and the
    // total label is visible, so both must be reset.
    const Case cases[] = {
        {1500000, 3000000, 50.0f, "1464", "2929 kb"},
        // done x 100 would leave an int here.
        {300000000, 400000000, 75.0f, "292968", "390625 kb"},
        {2048, 0, 0.0f, "2", ""},
        {4096, -1, 0.0f, "4", ""},
    };
    for (const Case& one : cases) {
        loading->onDownloadProgress(one.done, one.total);
        EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), one.percent) << one.done << "/" << one.total;
        EXPECT_EQ(labelText(loading, MenuLoading::kCurrentName), one.current) << one.done;
        EXPECT_EQ(labelShown(loading, MenuLoading::kTotalName), one.total > 0) << one.total;
        if (one.total > 0) {
            EXPECT_EQ(labelText(loading, MenuLoading::kTotalName), one.totalText);
        }
        EXPECT_TRUE(loading->getNumbersRow()->isVisible());
        EXPECT_TRUE(loading->getProgressBar()->getParent()->isVisible());
    }
}

TEST_F(MenuLoadingTest, UnzipProgressCountsFilesAndSaysItIsExtracting) {
    server.put("/a/status.txt", "KVServerStatus=PAUSED\n");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->getNumbersRow()->isVisible()) << "hidden until there is progress";
    loading->onUnzipProgress(3, 4);
    EXPECT_EQ(status(loading), "LS_LOADING_EXTRACTING");
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), 75.0f);
    EXPECT_EQ(labelText(loading, MenuLoading::kCurrentName), "3");
    EXPECT_EQ(labelText(loading, MenuLoading::kTotalName), "4");
    // A total of 0 must not be divided by. The bar falls back from 75 to 0 and the total label,
    // shown a moment ago, is hidden again.
    loading->onUnzipProgress(3, 0);
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), 0.0f);
    EXPECT_FALSE(labelShown(loading, MenuLoading::kTotalName));
}

// The forced start shows the maintenance before anything is asked. The first reply, though it says
// open, leads to another 15 s wait, and only the second one lets the packs load.
TEST_F(MenuLoadingTest, AForcedMaintenanceTakesTheFirstReplyAsMaintenanceToo) {
    server.put("/a/status.txt", "KVServerStatus=1\n");
    MenuLoading* loading = show(true);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isMaintenance());
    EXPECT_EQ(status(loading), "LS_SERVER_MAINTENANCE");
    run(14.8f);
    EXPECT_TRUE(server.requests().empty()) << "the first question waits 15 s";
    run(0.4f);
    EXPECT_EQ(requestsFor("status.txt").size(), 1u);
    EXPECT_TRUE(loading->isMaintenance()) << "an open server still waits once";
    EXPECT_EQ(loading->getUpdater(), nullptr);
    // The second wait begins with the first reply, so these 15 s cover the rest of it, the second
    // question and the frame that brings its answer.
    run(15.0f);
    EXPECT_EQ(requestsFor("status.txt").size(), 2u);
    EXPECT_FALSE(loading->isMaintenance());
    EXPECT_NE(loading->getUpdater(), nullptr) << "the packs load";
}

TEST_F(MenuLoadingTest, AStatusReplyAfterTheScreenIsGoneIsDropped) {
    server.put("/a/status.txt", "KVServerStatus=1\n");
    {
        // Never made the running scene, so nothing but the frame below keeps or releases it. The
        // inner block ends the raw pointer's scope before the object goes away.
        MenuLoading* loading = MenuLoading::create(false);
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(MenuLoading::_instance, loading);
    }
    frame(0.0f);
    EXPECT_EQ(MenuLoading::_instance, nullptr) << "the unshown scene is released";
    // The reply handler is static and finds its screen through _instance, which is null now. The
    // test passes if neither this call nor the following frames touch the released screen.
    MenuLoading::checkServerStatusHandlerWrapper(true, "KVServerStatus=1\n");
    run(0.3f);
}

TEST_F(MenuLoadingTest, TheVersionLineNamesTheAppThePublisherAndThePacks) {
    // Creates the folders first, since a pack without one would have its version set back to 0 and
    // "map12" would not appear. Two different numbers are then set, so that swapped versions would
    // be noticed.
    installPacks(0);
    Options::GetInstance()->SetOption(Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION, 12);
    Options::GetInstance()->SetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION, 34);
    server.put("/a/status.txt", "KVServerStatus=PAUSED\n");
    MenuLoading* loading = show();
    ASSERT_NE(loading, nullptr);
    auto* version = dynamic_cast<engine::Label*>(loading->getChildByName(MenuLoading::kVersionName));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "ver: " + PlatformHelper::getVersionName() + " (3)Q res:(map12 db34)");
    EXPECT_EQ(version->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(version->getLocalZOrder(), 10);
}

} // namespace
