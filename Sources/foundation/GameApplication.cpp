/*
 * Brings the game up at launch and passes the engine's later events on to the audio and GameLogic.
 * Launch settles the resolution before it starts the services, then adds the data folders, runs
 * the first scene and books the per-frame update that drives the audio. setScreenResolution
 * records _screenSize and _inverseScale together, from the scale that getResolutionScale picks,
 * and does nothing until the director has a GL view.
 */
#include "foundation/GameApplication.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scheduler.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "screens/start/MenuLogo.h"
#include "server/GameAnalytics.h"
#include "server/GameServer.h"
#include "server/WeChat.h"

#include <algorithm>

GameApplication* GameApplication::_instance = nullptr;

const char* const GameApplication::kDataFolders[6] = {"kvr_dbase", "data_air",   "data_gun",
                                                      "data_ship", "data_extra", "data_map"};

namespace {

// The design area is 1024 x 680 points at scale 1; larger screens take the largest
// scale that still fits the whole area.
constexpr float kBaseDesignWidth = 1024.0f;
constexpr float kBaseDesignHeight = 680.0f;
// Screens a little lower than the design area still use scale 1 (the area gets borders).
constexpr float kMinHeightForScaleOne = 640.0f;
// Must stay in descending order: getResolutionScale returns the first entry that fits, which is
// the largest only because of this order.
constexpr float kCandidateScales[] = {2.0f, 1.75f, 1.5f, 1.25f, 1.0f};

// Add a half, then truncate: the products are positive and the resolution rule is written so.
int roundToInt(float value) { return static_cast<int>(value + 0.5f); } // NOLINT(bugprone-incorrect-roundings)

} // namespace

GameApplication::GameApplication() {
    KVLog("GameApplication::GameApplication()");
    _instance = this;
}

GameApplication::~GameApplication() {
    KVLog("GameApplication::~GameApplication()");
    // A newer instance may have taken the pointer over in its constructor; then it is left alone.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs{8, 8, 8, 8, 24, 8, 0};
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    KVLog("GameApplication::applicationDidFinishLaunching()");
    PlatformHelper::init();

    auto* director = engine::Director::getInstance();
    engine::GLView* glview = director->getOpenGLView();
    if (!glview) {
        glview = engine::GLView::create("My Game");
        director->setOpenGLView(glview);
    }
    // A size that is already recorded wins over the frame size of the view.
    const bool haveSize = _screenSize.width != 0.0f && _screenSize.height != 0.0f;
    setScreenResolution(haveSize ? _screenSize : glview->getFrameSize());

    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    engine::FileUtils::getInstance()->setPopupNotify(false);

    Options::GetInstance();
    GameServer::initPublisher();
    GameAnalytics::getInstance();
    WeChat::getInstance()->registerApp();

    // Done before MenuLogo is created, so that its file lookups already see these folders.
    for (const char* folder : kDataFolders) {
        setSearchPath(folder);
    }

    director->runWithScene(MenuLogo::create());

    auto* scheduler = director->getScheduler();
    // Dropping an earlier registration first keeps this object at one update job.
    scheduler->unscheduleUpdate(this);
    scheduler->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    return true;
}

void GameApplication::update(float /*dt*/) { AudioManager::getInstance()->update(); }

void GameApplication::applicationDidEnterBackground() {
    KVLog("GameApplication::applicationDidEnterBackground()");
    GameLogic::getInstance()->appDidEnterBackground();
    engine::Director::getInstance()->stopAnimation();
    AudioManager::getInstance()->suspend();
}

void GameApplication::applicationWillEnterForeground() {
    KVLog("GameApplication::applicationWillEnterForeground()");
    auto* director = engine::Director::getInstance();
    // Sent before the animation restarts, so listeners can rebuild what they need before frames
    // are drawn again.
    director->getEventDispatcher()->dispatchCustomEvent(kRendererRecreatedEvent);
    AudioManager::getInstance()->resume();
    // The interruption flag is cleared by a delayed job, which looks at the flag only when it
    // runs.
    director->getScheduler()->scheduleOnce(
        [](float) {
            AudioManager* audio = AudioManager::getInstance();
            if (audio->isInterrupted()) {
                audio->setInterrupted(false);
            }
        },
        this, kAudioInterruptResetDelay, kAudioInterruptJobKey);
    director->startAnimation();
    GameLogic::getInstance()->appWillEnterForeground();
}

void GameApplication::applicationDidReceiveMemoryWarning() {
    KVLog("GameApplication::applicationDidReceiveMemoryWarning()");
}

// Pixels per design point for a screen of this size. The exact sizes are tested first because the
// general rule would answer differently: 2436 x 1125 would get 1.5 and 2688 x 1242 would get 1.75.
float GameApplication::getResolutionScale(const engine::Size& size) {
    const float w = size.width;
    const float h = size.height;
    if (w == 2436.0f && h == 1125.0f) {
        return 1.7f;
    }
    if ((w == 2688.0f || w == 2208.0f) && h == 1242.0f) {
        return 1.6f;
    }
    // Both sides must fit. For 1920 x 1080, scale 1.75 needs 1792 x 1190 and fails on height,
    // while 1.5 needs 1536 x 1020 and is taken, giving a design size of 1280 x 720.
    for (float scale : kCandidateScales) {
        if (w >= roundToInt(scale * kBaseDesignWidth) && h >= roundToInt(scale * kBaseDesignHeight)) {
            return scale;
        }
    }
    if (w >= kBaseDesignWidth && h >= kMinHeightForScaleOne) {
        return 1.0f;
    }
    // Smaller screens shrink the area by the tighter side: 960 x 640 gives min(0.9375, 0.941) =
    // 0.9375, so the full 1024 points of width remain.
    return std::min(w / kBaseDesignWidth, h / kBaseDesignHeight);
}

void GameApplication::setScreenResolution(const engine::Size& size) {
    engine::GLView* glview = engine::Director::getInstance()->getOpenGLView();
    if (!glview) {
        KVLog("GameApplication::setScreenResolution() -> GL view not created");
        return;
    }
    engine::Size usable = size;
    // A side of 0 (a view not laid out yet) would give a scale of 0 and an infinite
    // inverse: every position would be lost.
    if (!(size.width > 0.0f) || !(size.height > 0.0f)) {
        // With a good size on record the call changes nothing. Without one the base design size
        // stands in, which gives scale 1, and setup goes on.
        const bool haveLast = _screenSize.width > 0.0f && _screenSize.height > 0.0f;
        usable = haveLast ? _screenSize : engine::Size(kBaseDesignWidth, kBaseDesignHeight);
        KVLog("GameApplication::setScreenResolution() -> bad screen size [%d %d], keeping [%d %d]",
              static_cast<int>(size.width), static_cast<int>(size.height), static_cast<int>(usable.width),
              static_cast<int>(usable.height));
        if (haveLast) {
            return;
        }
    }
    _screenSize = usable;
    const float scale = getResolutionScale(usable);
    _inverseScale = 1.0f / scale;
    // Both sides are divided by the same scale, so the design area keeps the proportions of the
    // screen.
    glview->setDesignResolutionSize(usable.width * _inverseScale, usable.height * _inverseScale,
                                    engine::ResolutionPolicy::SHOW_ALL);
    KVLog("Resolution [%d %d] scale [%f]", static_cast<int>(usable.width), static_cast<int>(usable.height),
          static_cast<double>(scale));
}

// Puts the folder in front of the existing paths, so the latest call is searched first. A folder
// passed twice is listed twice.
void GameApplication::setSearchPath(const std::string& folder) {
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), folder);
    files->setSearchPaths(paths);
}
