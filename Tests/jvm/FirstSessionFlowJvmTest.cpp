// A new player's first session, played as the desktop host plays it: the sample data
// of the build, the scripted game server of "scenario_first_session.json", the app's
// activity loading the product in the JVM and the session's input script touching the
// screens through the activity's touch entries, one fixed 1/30 s frame after the
// other. Then a warm start in the same writable folder, on the scenario beside it, as a
// new launch of the app. Checked: the screens in their order, the commands the server
// got, the packs downloaded on the first run and current on the second, the account
// cache, the result the result screen showed, and a few pictures that stay under the
// build folder.
//
// The update location is the build's sample one, served on a free port; the data
// folder is a copy of the build's sample whose manifest names that port.
#include "HostActivityLink.h"
#include "HostInputPlayer.h"
#include "HostPictures.h"
#include "HostScenario.h"
#include "JavaVirtualMachine.h"
#include "JvmEnvironment.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SingletonRegistry.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef KVR_HOST_SAMPLE_DIR
#error "KVR_HOST_SAMPLE_DIR must name the build's sample data"
#endif
#ifndef KVR_SAMPLE_UPDATES_DIR
#error "KVR_SAMPLE_UPDATES_DIR must name the build's sample update location"
#endif
#ifndef KVR_TEST_OUTPUT_DIR
#error "KVR_TEST_OUTPUT_DIR must name a folder of the build"
#endif

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kFrame = 1.0 / 30.0;
// Game time a run may take at most: the script ends it long before.
constexpr double kRunLimitSeconds = 300.0;
constexpr const char* kUpdateServerClass = "gameserver/UpdateLocationServer";
constexpr const char* kPacks[] = {"kvr_dbase", "data_online_map", "data_localizable"};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FirstSessionFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The product's native entry runs when the JVM first loads it, once a process.
        if (engine::Application::getInstance()) {
            GTEST_SKIP() << "the product was already started in this process; run this test on its own (ctest does)";
        }
        // The sample has no art, sounds or shaders: the screens log what they miss.
        for (const char* pattern : {R"(.* -> (file|frame|image) not found \[.*\])", R"(.*\(\) -> file '.*' not found)",
                                    R"(WaterSprite::reloadShader\(\) -> ERROR! Cannot create shader \[.*\])",
                                    R"(onDownloadError\(\) -> asset:[a-z_]+ code:2)"}) {
            LogCapture::expect(std::regex(pattern));
        }
        // The campaign battle's art, sounds and layouts are not in the sample either, nor
        // the chapter map's mark of the last visited chapter, and the shop's battleship
        // card has no picture.
        PackageLines::expectNoBattleResources();
        LogCapture::expect("createAndRunEffectCSB() -> effect [QVHarbour/Chapter_Button_effect_last_visit.csb] "
                           "not found");
        // A game event's effect the harbour shows when a second of the device clock passes
        // while it is on top, which a run at the fixed frame time may or may not meet.
        LogCapture::expect("createAndRunEffectCSB() -> effect [QVHarbour/Level_Up_Effect.csb] not found");
        LogCapture::expect("MenuPlayerShipInfo::runScene() -> ERROR! Cannot load ship image (TRVQ[40] "
                           "path[ships/bb_40/Image400.png])");
        ScriptedGameServer::reset();
        ASSERT_TRUE(serveUpdates());
        ASSERT_TRUE(copySample());
        pictures = std::string(KVR_TEST_OUTPUT_DIR) + "/first_session_pictures/";
        std::error_code ignored;
        std::filesystem::remove_all(pictures, ignored);
    }

    void TearDown() override {
        if (_port > 0) {
            JvmEnvironment::callStaticVoid(kUpdateServerClass, "stop", "()V");
        }
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
    }

    bool serveUpdates() {
        JNIEnv* env = JvmEnvironment::env();
        jstring folder = env->NewStringUTF(KVR_SAMPLE_UPDATES_DIR);
        _port =
            JvmEnvironment::jvm().callStaticInt(-1, kUpdateServerClass, "start", "(Ljava/lang/String;I)I", folder, 0);
        env->DeleteLocalRef(folder);
        return _port > 0;
    }

    // The build's sample, its update location moved to the port served here.
    bool copySample() {
        std::error_code error;
        std::filesystem::copy(KVR_HOST_SAMPLE_DIR, data.path(), std::filesystem::copy_options::recursive, error);
        const std::string manifest = data.file("game_manifest.plist");
        std::string text = readFile(manifest);
        const std::string from = "http://127.0.0.1:8080/kvr";
        const size_t at = text.find(from);
        if (error || at == std::string::npos) {
            return false;
        }
        text.replace(at, from.size(), "http://127.0.0.1:" + std::to_string(_port) + "/kvr");
        std::ofstream(manifest, std::ios::binary) << text;
        return true;
    }

    // One launch of the app on a scenario: its server script, its input script played
    // to the end with a picture after each step. False on a fault (reported).
    bool play(const std::string& scenarioName, const std::string& pictureFolder) {
        HostScenario scenario(JvmEnvironment::jvm());
        if (!scenario.load(data.file(scenarioName))) {
            ADD_FAILURE() << scenarioName << ": " << scenario.error();
            return false;
        }
        jobject activity = JvmEnvironment::launchActivity(kWidth, kHeight, data.path(), writable.path());
        if (activity == nullptr) {
            ADD_FAILURE() << "the activity did not start";
            return false;
        }
        HostActivityLink link(JvmEnvironment::jvm(), activity);
        HostPictures shots(pictureFolder, link);
        HostInputPlayer player(scenario.inputSteps(), link);
        bool ok = link.isReady() && shots.prepare();
        double time = 0.0;
        while (ok && !player.isDone() && time < kRunLimitSeconds) {
            ok = JvmEnvironment::jvm().callVoid(activity, "awaitBackgroundWork", "(D)V", static_cast<jdouble>(30.0));
            player.beforeFrame();
            ok = ok && JvmEnvironment::drawFrame(activity, static_cast<float>(kFrame));
            time += kFrame;
            noteResultScreen();
            const int finished = player.afterFrame(kFrame);
            if (finished >= 0) {
                const auto index = static_cast<size_t>(finished);
                shots.writeStep(index, player.steps()[index]);
            }
        }
        EXPECT_FALSE(player.hasFailed()) << player.failure();
        EXPECT_TRUE(player.isDone()) << "still at " << player.currentStep();
        ok = ok && player.isDone() && !player.hasFailed() && JvmEnvironment::callLifecycle(activity, "onPause");
        if (GamePlayer* account = GamePlayer::getInstanceIfExists()) {
            account->flushProfile();
        }
        JvmEnvironment::env()->DeleteGlobalRef(activity);
        return ok;
    }

    // The result map and battle type of the result screen while one is open.
    void noteResultScreen() {
        if (MenuResult::_instance != nullptr && !sawResult) {
            sawResult = true;
            resultType = MenuResult::_instance->getBattleType();
            results = MenuResult::_instance->getResults();
        }
    }

    // What a new process of the app starts from: no singleton, a server of its own.
    static void endProcess() {
        engine::SingletonRegistry::resetAll();
        ScriptedGameServer::reset();
    }

    // The screens created, in order, from the log's " create (" lines.
    static std::vector<std::string> screens(const LogCapture& log) {
        static const std::regex created(R"((Menu[A-Za-z]+) create \(0x[0-9a-fA-F]+\))");
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            std::smatch match;
            if (std::regex_match(line, match, created)) {
                found.push_back(match[1].str());
            }
        }
        return found;
    }

    // The profile commands the server got, in order, as the server recorded them.
    static std::vector<std::string> commands() {
        static const std::string kPrefix = "extension cmd_profile ";
        std::vector<std::string> found;
        for (const std::string& text : ScriptedGameServer::recordedRequests()) {
            if (text.compare(0, kPrefix.size(), kPrefix) == 0) {
                found.push_back(text.substr(kPrefix.size()));
            }
        }
        return found;
    }

    // The first entry holding `part`, or -1.
    static int indexOf(const std::vector<std::string>& list, const std::string& part) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].find(part) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    static bool contains(const std::vector<std::string>& list, const std::string& part) {
        return std::any_of(list.begin(), list.end(),
                           [&](const std::string& item) { return item.find(part) != std::string::npos; });
    }

    // A PNG of the window's size whose pixels are not all of one colour.
    static void expectPicture(const std::string& path) {
        SCOPED_TRACE(path);
        auto* image = new engine::Image();
        ASSERT_TRUE(image->initWithImageFile(path));
        EXPECT_EQ(image->getWidth(), kWidth);
        EXPECT_EQ(image->getHeight(), kHeight);
        const unsigned char* pixels = image->getData();
        std::set<uint32_t> colours;
        for (ssize_t i = 0; i + 3 < image->getDataLen() && colours.size() < 2; i += 4 * 97) {
            colours.insert(static_cast<uint32_t>(pixels[i]) << 24 | static_cast<uint32_t>(pixels[i + 1]) << 16 |
                           static_cast<uint32_t>(pixels[i + 2]) << 8 | pixels[i + 3]);
        }
        EXPECT_GE(colours.size(), 2u) << "a picture of one colour";
        image->release();
    }

    static std::vector<std::string> picturesIn(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir data;
    TempDir writable;
    std::string pictures;
    bool sawResult = false;
    GameLogic::BattleType resultType = GameLogic::Tutorial;
    VariantMap results;
    int _port = -1;
};

TEST_F(FirstSessionFlowTest, ANewPlayerBuysAShipWinsTheFirstCampaignMissionAndStartsWarmFromTheCache) {
    {
        LogCapture log;
        ASSERT_TRUE(play("scenario_first_session.json", pictures + "cold"));
        // The nation, the hub, then (harbour, shop and mode screen log no creation) the
        // chapter map, the mission map with its briefing, the mission's details, the
        // battle, and the mission map again with the chapter's debriefing.
        EXPECT_EQ(screens(log), (std::vector<std::string>{
                                    "MenuStartNation", "MenuSelectNation", "MenuCampaignChapter", "MenuCampaignMission",
                                    "MenuCampaignChapterBriefing", "MenuCampaignMissionDetails", "MenuCampaignMission",
                                    "MenuCampaignChapterBriefing", "MenuCampaignChapterDebriefing"}));
        EXPECT_GE(log.indexOf("MenuHarbour from activeSlot handler"), 0);
        EXPECT_LT(log.indexOf("createNation 1"), log.indexOf("MenuSelectNation from createNation handler"));
        const int bought = log.indexOf("buyShip() -> 1");
        const int battle = log.indexOf("MissionCampaignStage() -> nation:1 chapter:1 mission:1");
        EXPECT_GE(bought, 0) << "the shop card's build button bought the destroyer";
        EXPECT_GT(battle, bought);
        EXPECT_GT(log.indexOf("handleCampaignChapterCompleted() -> chapter[1] rewardGold[50]"), battle);
        for (const char* pack : kPacks) {
            SCOPED_TRACE(pack);
            EXPECT_TRUE(log.contains(std::string("AssetsManager[") + pack + "]::unzip() -> done"));
            EXPECT_TRUE(std::filesystem::is_directory(writable.file(pack)));
        }
        // The nation is created and its slot made active by the hub's port; the ship is
        // bought, the mission won with three stars, and the ship's fuel spent.
        const std::vector<std::string> sent = commands();
        const int created = indexOf(sent, "cmd: UTF_STRING \"createNation\", nationID: INT 1");
        const int active = indexOf(sent, "cmd: UTF_STRING \"activeSlot\", shipID: INT 0, slot: INT 0");
        const int buy = indexOf(sent, "cmd: UTF_STRING \"buyShip\"");
        const int completed = indexOf(sent, "\"campaignMissionCompleted\"");
        const int fuel = indexOf(sent, "\"reduceShipFuelPercent\"");
        EXPECT_GE(created, 0) << ::testing::PrintToString(sent);
        EXPECT_GT(active, created) << ::testing::PrintToString(sent);
        EXPECT_GT(buy, active) << ::testing::PrintToString(sent);
        EXPECT_TRUE(contains(sent, "shipType: INT 1")) << ::testing::PrintToString(sent);
        ASSERT_GT(completed, buy) << ::testing::PrintToString(sent);
        for (const char* part : {"chapter: INT 1", "mission: INT 1", "progress: INT 3", "shipID: INT 11"}) {
            EXPECT_NE(sent[static_cast<size_t>(completed)].find(part), std::string::npos)
                << part << " in " << sent[static_cast<size_t>(completed)];
        }
        ASSERT_GE(fuel, 0) << ::testing::PrintToString(sent);
        EXPECT_NE(sent[static_cast<size_t>(fuel)].find("shipID: INT 11"), std::string::npos)
            << sent[static_cast<size_t>(fuel)];
        const int chapter = indexOf(sent, "\"campaignChapterCompleted\"");
        ASSERT_GT(chapter, completed) << ::testing::PrintToString(sent);
        EXPECT_NE(sent[static_cast<size_t>(chapter)].find("chapter: INT 1"), std::string::npos)
            << sent[static_cast<size_t>(chapter)];
        // The result screen showed the campaign battle won.
        ASSERT_TRUE(sawResult) << "no result screen";
        EXPECT_EQ(resultType, GameLogic::Campaign);
        EXPECT_TRUE(Helper::getMapBool(results, "victory"));
        EXPECT_EQ(Helper::getMapInt(results, "playerShipID"), 11);
        EXPECT_EQ(Helper::getMapInt(results, "sunkenEnemyShips"), 1);
        const VariantMap& extra = Helper::getMapMap(results, "extra");
        EXPECT_EQ(Helper::getMapInt(extra, "chapter"), 1);
        EXPECT_EQ(Helper::getMapInt(extra, "mission"), 1);
        // The account as the session leaves it: the ship active, the stars and the gold.
        GamePlayer* account = GamePlayer::getInstance();
        EXPECT_EQ(account->getActiveShipID(), 11);
        EXPECT_EQ(account->getGold(), 556);
        EXPECT_TRUE(account->isCampaignChapterCompleted(1));
        EXPECT_TRUE(writable.exists("player_local_default.bin")) << "the account is cached";
    }
    // The nation choice, the harbour before and after the battle, a battle frame and
    // the result, by the steps that leave them.
    for (const char* picture : {"step_002_tap_at_640_292.png", "step_007_wait_1_5_s.png", "step_037_wait_4_s.png",
                                "step_039_wait_2_s.png", "step_047_wait_1_5_s.png"}) {
        expectPicture(pictures + "cold/" + picture);
    }

    endProcess();
    {
        LogCapture log;
        ASSERT_TRUE(play("scenario_first_session_warm.json", pictures + "warm"));
        EXPECT_TRUE(log.contains("loadProfile() -> loading saved profile")) << "the warm start reads the cache";
        for (const char* pack : kPacks) {
            SCOPED_TRACE(pack);
            EXPECT_TRUE(log.contains(std::string("onDownloadError() -> asset:") + pack + " code:2"))
                << "the pack is current";
            EXPECT_FALSE(log.contains(std::string("AssetsManager[") + pack + "]::unzip() -> done"));
        }
        EXPECT_FALSE(contains(commands(), "createNation"));
        EXPECT_EQ(screens(log), std::vector<std::string>{"MenuSelectNation"});
        GamePlayer* account = GamePlayer::getInstance();
        EXPECT_TRUE(account->hasCaptain(0)) << "the captain is there";
        // The hub waits for a port: no slot is active yet, the captain keeps his ship.
        const VariantMap* captain = account->getCaptain(0);
        ASSERT_NE(captain, nullptr);
        EXPECT_EQ(Helper::getMapInt(*captain, "ActiveShipID"), 11) << "with the ship the first run bought";
    }
    const std::vector<std::string> warm = picturesIn(pictures + "warm");
    ASSERT_FALSE(warm.empty());
    expectPicture(pictures + "warm/" + warm.back());
}

} // namespace
