// kvr-host: does on a desktop what the phone does. It starts the JVM with the Java
// side, lets the app's activity load the product and call its native entry, then
// plays the frame loop headless and sends the app to the background at the end.
#include "HostActivityLink.h"
#include "HostDeviceKey.h"
#include "HostInputPlayer.h"
#include "HostOptions.h"
#include "HostPictures.h"
#include "HostScenario.h"
#include "JavaVirtualMachine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifndef KVR_LIBRARY_PATH
#error "KVR_LIBRARY_PATH must name the product library"
#endif
#ifndef KVR_SAMPLE_UPDATES_DIR
#error "KVR_SAMPLE_UPDATES_DIR must name the sample's update location folder"
#endif
#ifndef KVR_JAVA_CLASSPATH
#error "KVR_JAVA_CLASSPATH must name the Java side's jars"
#endif

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
// Fast runs wait this long at most for the engine's network and unpacking work before
// a frame; a transfer that takes longer arrives at a later frame.
constexpr double kBackgroundWaitSeconds = 30.0;
constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";
constexpr const char* kUpdateServerClass = "gameserver/UpdateLocationServer";
constexpr int kUpdatePort = 8080;
constexpr const char* kLaunchSignature =
    "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;)Lru/dremolin/kvr/AppActivity;";

// Makes sure the folders are usable before the product sees them.
bool prepareFolders(const HostOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.dataDir, error)) {
        std::fprintf(stderr, "kvr-host: data folder not found [%s]\n", options.dataDir.c_str());
        return false;
    }
    std::filesystem::create_directories(options.writableDir, error);
    if (!std::filesystem::is_directory(options.writableDir, error)) {
        std::fprintf(stderr, "kvr-host: cannot create the writable folder [%s]\n", options.writableDir.c_str());
        return false;
    }
    return true;
}

// The sample's update location ("http://127.0.0.1:8080/kvr" in its manifest) answers
// from the folder the build assembled: the server status file and the packs.
void serveUpdates(const JavaVirtualMachine& jvm) {
    jstring folder = jvm.newString(KVR_SAMPLE_UPDATES_DIR);
    if (folder == nullptr) {
        return;
    }
    if (jvm.callStaticInt(-1, kUpdateServerClass, "start", "(Ljava/lang/String;I)I", folder, kUpdatePort) < 0) {
        std::fprintf(stderr, "kvr-host: the update location is not served [%s]\n", KVR_SAMPLE_UPDATES_DIR);
    }
    jvm.env()->DeleteLocalRef(folder);
}

jobject launch(const JavaVirtualMachine& jvm, const HostOptions& options) {
    jstring library = jvm.newString(KVR_LIBRARY_PATH);
    jstring data = jvm.newString(options.dataDir);
    jstring writable = jvm.newString(options.writableDir);
    jobject activity = nullptr;
    if (library != nullptr && data != nullptr && writable != nullptr) {
        activity = jvm.callStaticObject(kActivityClass, "launch", kLaunchSignature, library, options.width,
                                        options.height, data, writable);
    }
    JNIEnv* env = jvm.env();
    for (jobject ref : {static_cast<jobject>(library), static_cast<jobject>(data), static_cast<jobject>(writable)}) {
        if (ref != nullptr)
            env->DeleteLocalRef(ref);
    }
    return activity;
}

// What a run does around its frames: an input script played on the screens and
// pictures of the running scene. Both optional.
struct FrameWork {
    HostInputPlayer* player = nullptr;
    HostPictures* pictures = nullptr;
    long screenshotEvery = 0;
};

// After a frame: a picture of the step it finished, and one every N frames.
void afterFrame(FrameWork& work, long frame, double dt) {
    if (work.player) {
        const int finished = work.player->afterFrame(dt);
        if (finished >= 0 && work.pictures) {
            const auto index = static_cast<size_t>(finished);
            work.pictures->writeStep(index, work.player->steps()[index]);
        }
    }
    if (work.pictures && work.screenshotEvery > 0 && frame % work.screenshotEvery == 0) {
        work.pictures->writeFrame(frame);
    }
}

// A run with a script succeeds when its script is done; one that reaches --seconds
// first names the step it was waiting at.
bool scriptEnded(const FrameWork& work, const HostOptions& options) {
    if (!work.player) {
        return true;
    }
    if (work.player->hasFailed()) {
        std::fprintf(stderr, "kvr-host: %s\n", work.player->failure().c_str());
        return false;
    }
    if (!work.player->isDone()) {
        std::fprintf(stderr, "kvr-host: the run reached --seconds %g while waiting at %s\n", options.seconds,
                     work.player->currentStep().c_str());
        return false;
    }
    return true;
}

// Fast: fixed steps back to back, each after the engine's background work is in.
// Otherwise a frame every 1/30 s of wall time, each
// given the time that really passed, as the phone's renderer does.
bool runFrames(const JavaVirtualMachine& jvm, jobject activity, const HostOptions& options, FrameWork& work) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    double gameTime = 0.0;
    long frames = 0;
    auto last = Clock::now();
    auto deadline = last + frame;
    while (gameTime < options.seconds && !(work.player && work.player->isDone())) {
        double dt = kFrameSeconds;
        if (options.fast) {
            // Results land at the same frame on every run, so fast runs repeat exactly.
            if (!jvm.callVoid(activity, "awaitBackgroundWork", "(D)V", static_cast<jdouble>(kBackgroundWaitSeconds))) {
                return false;
            }
        } else {
            std::this_thread::sleep_until(deadline);
            const auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
            // A slow frame is not made up for with a burst of short ones.
            deadline = std::max(deadline + frame, now);
        }
        if (work.player) {
            work.player->beforeFrame();
        }
        if (!jvm.callVoid(activity, "onDrawFrame", "(F)V", static_cast<jfloat>(dt))) {
            return false;
        }
        gameTime += dt;
        afterFrame(work, ++frames, dt);
    }
    return scriptEnded(work, options);
}

// Plays the frames with the script and pictures the options and the scenario ask for.
bool play(const JavaVirtualMachine& jvm, jobject activity, const HostOptions& options,
          const std::vector<HostInputStep>& steps) {
    HostActivityLink link(jvm, activity);
    FrameWork work;
    std::unique_ptr<HostInputPlayer> player;
    std::unique_ptr<HostPictures> pictures;
    if (!steps.empty() || options.screenshotEvery > 0) {
        if (!link.isReady()) {
            std::fprintf(stderr, "kvr-host: the engine does not answer input or pictures\n");
            return false;
        }
        pictures = std::make_unique<HostPictures>(options.picturesDir, link);
        if (!pictures->prepare()) {
            return false;
        }
        work.pictures = pictures.get();
        work.screenshotEvery = options.screenshotEvery;
    }
    if (!steps.empty()) {
        player = std::make_unique<HostInputPlayer>(steps, link);
        work.player = player.get();
    }
    const bool ok = runFrames(jvm, activity, options, work);
    if (pictures) {
        std::fprintf(stderr, "kvr-host: pictures in [%s]\n", pictures->folder().c_str());
    }
    return ok;
}

int run(const HostOptions& options) {
    if (!prepareFolders(options)) {
        return 1;
    }
    // The crash reporter stand-in writes its log into the current folder unless told
    // otherwise; a run should leave its files in the writable folder only.
    setenv("KVR_CRASHLYTICS_DIR", options.writableDir.c_str(), 0);
    JavaVirtualMachine jvm;
    std::vector<std::string> jvmOptions{"-Xcheck:jni"};
    const std::string key = HostDeviceKey::read(
        options.writableDir, [](const std::string& line) { std::fprintf(stderr, "kvr-host: %s\n", line.c_str()); });
    if (!key.empty()) {
        jvmOptions.push_back("-Dkvr.keychain.key=" + key);
    }
    if (!jvm.create(KVR_JAVA_CLASSPATH, jvmOptions)) {
        return 1;
    }
    // The server is scripted before the product starts: its first frame connects.
    HostScenario scenario(jvm);
    if (!options.scenario.empty()) {
        if (!scenario.load(options.scenario)) {
            std::fprintf(stderr, "kvr-host: scenario [%s]: %s\n", options.scenario.c_str(), scenario.error().c_str());
            jvm.destroy();
            return 1;
        }
    }
    serveUpdates(jvm);
    jobject activity = launch(jvm, options);
    bool ok = activity != nullptr && play(jvm, activity, options, scenario.inputSteps()) &&
              jvm.callVoid(activity, "onPause", "()V");
    if (activity != nullptr) {
        jvm.env()->DeleteLocalRef(activity);
    }
    // Its threads would keep the JVM from ending.
    jvm.callStaticVoid(kUpdateServerClass, "stop", "()V");
    jvm.destroy();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options;
    if (!options.parse(argc, argv)) {
        std::fprintf(stderr, "kvr-host: %s\n%s", options.error().c_str(), HostOptions::usage(argv[0]).c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", HostOptions::usage(argv[0]).c_str());
        return 0;
    }
    return run(options);
}
