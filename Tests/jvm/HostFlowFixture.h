// A flow of the app played as the desktop host plays it: the sample data of the build,
// the scripted game server of a scenario file, the app's activity loading the product
// in the JVM and the scenario's input script touching the screens through the
// activity's touch, keyboard and key entries, one fixed 1/30 s frame after the other,
// with a picture after each step kept under the build folder. Each play() is a launch
// of the app; endProcess() between two makes the next one a new process of it, in the
// same writable folder.
//
// The update location is the build's sample one, served on a free port; the data
// folder is a copy of the build's sample whose manifest names that port. The thread
// that runs the JVM's tests.
#pragma once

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
#include "engine/Image.h"
#include "engine/SingletonRegistry.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

class HostFlowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    static constexpr double kFrame = 1.0 / 30.0;
    // Game time a run may take at most: the script ends it long before.
    static constexpr double kRunLimitSeconds = 300.0;
    static constexpr const char* kUpdateServerClass = "gameserver/UpdateLocationServer";

    // `picturesName`: the folder of the build that keeps this flow's pictures.
    explicit HostFlowFixture(const std::string& picturesName)
        : pictures(std::string(KVR_TEST_OUTPUT_DIR) + "/" + picturesName + "/") {}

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
        std::error_code ignored;
        std::filesystem::remove_all(pictures, ignored);
    }

    void TearDown() override {
        if (_port > 0) {
            JvmEnvironment::callStaticVoid(kUpdateServerClass, "stop", "()V");
        }
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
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
            noteFrame();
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

    // What a flow looks at after each frame of play().
    virtual void noteFrame() {}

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

    // The requests on the extension (`cmd_profile`, `cmd_chat`) the server got, in order,
    // as the server recorded them, each without its "extension NAME " prefix.
    static std::vector<std::string> requestsOn(const std::string& extension) {
        const std::string prefix = "extension " + extension + " ";
        std::vector<std::string> found;
        for (const std::string& text : ScriptedGameServer::recordedRequests()) {
            if (text.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(text.substr(prefix.size()));
            }
        }
        return found;
    }

    // The profile commands the server got, in order.
    static std::vector<std::string> commands() { return requestsOn("cmd_profile"); }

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
        return indexOf(list, part) >= 0;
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
    const std::string pictures;

private:
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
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

    int _port = -1;
};
