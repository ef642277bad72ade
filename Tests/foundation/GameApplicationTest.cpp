/*
 * Drives GameApplication through its launch, resolution, search path, background and foreground
 * steps, with real engine singletons around it. The fixture sets those singletons up afresh and
 * creates the application, and a test then adds a GL view if it needs one. Outcomes are read from
 * the application's fields, from the engine objects and from the captured log, where the position
 * of a line shows the order of the steps. Frames are run by hand through mainLoop() with a chosen
 * time step, so delayed work is tested without waiting.
 */
#include "foundation/GameApplication.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scheduler.h"
#include "fmod/System.h"
#include "foundation/AudioManager.h"
#include "foundation/Options.h"
#include "screens/start/MenuLogo.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so the folders and the application are not
// shared. The two TempDir members are destroyed after TearDown() has run, and so outlast the
// application.
class GameApplicationTest : public ::testing::Test {
protected:
    // The launch's first scene is the logo screen, on a package without its images.
    void SetUp() override {
        PackageLines::expectNoLogoResources();
        // Destroyed here as well as in TearDown(), so that an instance left by a test outside this
        // fixture cannot carry its state in.
        engine::Director::destroyInstance();
        Options::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(resources.path());
        // FileUtils is not destroyed between tests. Replacing the whole list drops the folders
        // that an earlier launch put in front of "base/".
        files->setSearchPaths({"base/"});
        app = new GameApplication();
    }
    void TearDown() override {
        // The application goes first, while the director and the options it worked with still
        // exist.
        delete app;
        engine::Director::destroyInstance();
        Options::destroyInstance();
    }

    // Must be called before the step under test. Without it setScreenResolution() changes nothing
    // and just logs, and a launch creates a view of its own.
    void giveGLView(float width, float height) {
        engine::GLView* view = engine::GLView::create("test view");
        view->setFrameSize(width, height);
        engine::Director::getInstance()->setOpenGLView(view);
    }

    TempDir writable;
    TempDir resources;
    GameApplication* app = nullptr;
};

TEST_F(GameApplicationTest, ResolutionScaleTable) {
    struct Case {
        float width, height, scale;
    };
    // The base is 1024x680. Above it the scale moves in steps: 2048x1360 is exactly 2.0, while one
    // pixel less in width drops to 1.75. Below it the smaller ratio counts, so 800x480 takes
    // 480/680 and not 800/1024, yet 1024x650 still gets 1.0. Three sizes break the steps:
    // 2436x1125 gets 1.7 with a height ratio of 1.654, and 2688x1242 and 2208x1242 get 1.6 with
    // 1.826.
    const Case cases[] = {
        {1920, 1080, 1.5f},           {2436, 1125, 1.7f},  {2688, 1242, 1.6f},
        {2208, 1242, 1.6f},           {1024, 650, 1.0f},   {800, 480, 480.0f / 680.0f},
        {2048, 1360, 2.0f},           {2047, 1360, 1.75f}, {1792, 1190, 1.75f},
        {1280, 850, 1.25f},           {1024, 680, 1.0f},   {1023, 680, 1023.0f / 1024.0f},
        {1024, 639, 639.0f / 680.0f},
    };
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ(GameApplication::getResolutionScale(engine::Size{row.width, row.height}), row.scale)
            << row.width << "x" << row.height;
    }
    EXPECT_NEAR(GameApplication::getResolutionScale(engine::Size{800, 480}), 0.70588f, 1e-5f);
}

TEST_F(GameApplicationTest, ScreenResolutionSetsTheDesignSizeWithShowAll) {
    giveGLView(1920, 1080);
    LogCapture log;
    // The design size is the screen divided by the scale: 1920 / 1.5 = 1280 and 1080 / 1.5 = 720.
    // The inverse scale is kept in the application for the same size.
    app->setScreenResolution(engine::Size{1920, 1080});
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, 1280.0f);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, 720.0f);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_FLOAT_EQ(app->_inverseScale, 1.0f / 1.5f);
    EXPECT_FLOAT_EQ(app->_screenSize.width, 1920.0f);
    EXPECT_TRUE(log.contains("Resolution [1920 1080] scale [1.500000]"));

    app->setScreenResolution(engine::Size{2436, 1125});
    // 2436 / 1.7 is 1432.94 and 1125 / 1.7 is 661.76, so the tolerance accepts the sides with or
    // without rounding to whole numbers.
    EXPECT_NEAR(view->getDesignResolutionSize().width, 1433.0f, 0.5f);
    EXPECT_NEAR(view->getDesignResolutionSize().height, 662.0f, 0.5f);
}

TEST_F(GameApplicationTest, ScreenSideOfZeroKeepsTheLastGoodResolutionOrTheDesignSize) {
    // One line for each of the four bad sizes with each of the two fallbacks, eight in all.
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [-5 10], keeping [1024 680]");
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [-5 10], keeping [1920 1080]");
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [0 0], keeping [1024 680]");
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [0 0], keeping [1920 1080]");
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [0 1080], keeping [1024 680]");
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [0 1080], keeping [1920 1080]");
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [1920 0], keeping [1024 680]");
    LogCapture::expect("GameApplication::setScreenResolution() -> bad screen size [1920 0], keeping [1920 1080]");
    giveGLView(1920, 1080);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size bad[] = {{0, 1080}, {1920, 0}, {0, 0}, {-5, 10}};
    for (const engine::Size& size : bad) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Forgets the good size left by the previous pass. With none known, the fallback is
        // 1024x680, and it is applied like a normal size, which is why a second log line with the
        // scale follows.
        app->_screenSize = engine::Size();
        LogCapture log;
        app->setScreenResolution(size);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"GameApplication::setScreenResolution() -> bad screen size [" +
                                                             std::to_string(int(size.width)) + " " +
                                                             std::to_string(int(size.height)) + "], keeping [1024 680]",
                                                         "Resolution [1024 680] scale [1.000000]"}));
        EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1024, 680));
        EXPECT_FLOAT_EQ(app->_inverseScale, 1.0f);

        app->setScreenResolution(engine::Size{1920, 1080});
        // Drops the lines of the valid call, so the next comparison sees the bad one alone. This
        // time a good size is known: it simply stays in force, and no "Resolution" line is logged.
        log.clear();
        app->setScreenResolution(size);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"GameApplication::setScreenResolution() -> bad screen size [" +
                                                         std::to_string(int(size.width)) + " " +
                                                         std::to_string(int(size.height)) + "], keeping [1920 1080]"}));
        EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1280, 720));
        EXPECT_FLOAT_EQ(app->_inverseScale, 1.0f / 1.5f);
        EXPECT_EQ(app->_screenSize, engine::Size(1920, 1080));
    }
}

TEST_F(GameApplicationTest, ScreenResolutionWithoutGLViewOnlyLogs) {
    LogCapture log;
    app->setScreenResolution(engine::Size{1920, 1080});
    EXPECT_TRUE(log.contains("GameApplication::setScreenResolution() -> GL view not created"));
    // The size is not stored when there is no view, so a refused call does not count as a known
    // screen size.
    EXPECT_FLOAT_EQ(app->_screenSize.width, 0.0f);
    EXPECT_FLOAT_EQ(app->_inverseScale, 1.0f);
}

TEST_F(GameApplicationTest, SearchPathsAreInsertedAtTheFront) {
    // The later call ends up in front, so the folder added last is searched first and "base/"
    // last.
    GameApplication::setSearchPath("first");
    GameApplication::setSearchPath("second");
    const std::vector<std::string> expected = {"second", "first", "base/"};
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), expected);
}

TEST_F(GameApplicationTest, DataFoldersLookUpNearestTheFrontFirst) {
    // The same name with different contents in two folders shows which one wins; the file that
    // exists in just one of them shows that the search goes on to later folders.
    resources.write("data_map/shared.txt", "map");
    resources.write("kvr_dbase/shared.txt", "dbase");
    resources.write("kvr_dbase/only_dbase.txt", "dbase");
    giveGLView(1280, 720);
    app->applicationDidFinishLaunching();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("shared.txt"), "map");
    // A folder that does not exist (data_air here) is passed over.
    EXPECT_EQ(files->getStringFromFile("only_dbase.txt"), "dbase");
}

TEST_F(GameApplicationTest, LaunchRunsItsStepsInOrder) {
    LogCapture log;
    // No view is given here, so the launch has to create one, and its name is checked below.
    ASSERT_TRUE(app->applicationDidFinishLaunching());

    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "My Game");
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 30.0, 1e-6);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isPopupNotify());
    EXPECT_TRUE(writable.exists("options.plist"));

    const std::vector<std::string> expectedPaths = {"data_map", "data_extra", "data_ship", "data_gun",
                                                    "data_air", "kvr_dbase",  "base/"};
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), expectedPaths);

    const int launch = log.indexOf("GameApplication::applicationDidFinishLaunching()");
    const int resolution = log.indexOfPrefix("Resolution [");
    const int options = log.indexOf("loading options done");
    const int publisher = log.indexOf("GameServer::initPublisher()");
    const int wechat = log.indexOf("WeChat::registerApp()");
    const int logo = log.indexOfPrefix("Run MenuLogo");
    // Finding the first line is checked on its own. Each later index must then exceed the one
    // before it, which also rules out a line that was never logged.
    EXPECT_GE(launch, 0);
    EXPECT_GT(resolution, launch);
    EXPECT_GT(options, resolution);
    EXPECT_GT(publisher, options);
    EXPECT_GT(wechat, publisher);
    EXPECT_GT(logo, wechat);

    // The logo is on screen from the first frame, and every frame updates the audio.
    FMOD::System* sounds = AudioManager::getInstance()->getSystem();
    ASSERT_NE(sounds, nullptr);
    // The count so far is the baseline, so the check below measures just the two frames run here,
    // one update for each.
    const int updates = sounds->getUpdateCount();
    director->mainLoop(1.0f / 30.0f);
    EXPECT_NE(dynamic_cast<MenuLogo*>(director->getRunningScene()), nullptr);
    director->mainLoop(1.0f / 30.0f);
    EXPECT_EQ(sounds->getUpdateCount(), updates + 2);
}

TEST_F(GameApplicationTest, LaunchUsesAKnownScreenSizeOverTheWindow) {
    giveGLView(800, 480);
    // The two sources give different results: the 800x480 window would lead to a design width of
    // about 1133, the stored 1920x1080 leads to 1280.
    app->_screenSize = engine::Size{1920, 1080};
    app->applicationDidFinishLaunching();
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize().width, 1280.0f);
    // The view given by the engine is kept.
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getViewName(), "test view");
}

TEST_F(GameApplicationTest, BackgroundStopsFramesAndSuspendsAudio) {
    giveGLView(1280, 720);
    app->applicationDidFinishLaunching();
    auto* director = engine::Director::getInstance();
    // Created after the launch, so the indices below refer to lines of the background step alone.
    LogCapture log;
    app->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(AudioManager::getInstance()->isSuspended());
    const int hook = log.indexOf("GameApplication::applicationDidEnterBackground()");
    const int logic = log.indexOf("GameLogic::appDidEnterBackground()");
    EXPECT_GE(hook, 0);
    EXPECT_GT(logic, hook);
}

TEST_F(GameApplicationTest, ForegroundRecreatesResumesAndClearsTheInterruptionHalfASecondLater) {
    giveGLView(1280, 720);
    app->applicationDidFinishLaunching();
    auto* director = engine::Director::getInstance();
    int recreated = 0;
    director->getEventDispatcher()->addCustomEventListener("event_renderer_recreated",
                                                           [&recreated](engine::EventCustom*) { ++recreated; });
    // Puts the director and the audio into the stopped state first; otherwise the checks after the
    // return could pass without anything having been resumed.
    app->applicationDidEnterBackground();

    LogCapture log;
    AudioManager* audio = AudioManager::getInstance();
    // Set by hand so that there is a flag for the delayed job to clear. The return to the
    // foreground resumes the audio at once but leaves this flag to the job.
    audio->setInterrupted(true);
    app->applicationWillEnterForeground();
    EXPECT_EQ(recreated, 1);
    EXPECT_FALSE(audio->isSuspended());
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(director->getScheduler()->isScheduled("audio.setInterrupted", app));
    EXPECT_GT(log.indexOf("GameLogic::appWillEnterForeground()"), log.indexOf("AudioManager::resume()"));

    // A one-shot job half a second later: it has run once it is no longer scheduled.
    director->mainLoop(0.3f);
    // The two frames add up to 0.49 seconds, just short of the delay; the 0.02 that follow bring
    // it to 0.51 and let the job run.
    director->mainLoop(0.19f);
    EXPECT_TRUE(director->getScheduler()->isScheduled("audio.setInterrupted", app));
    director->mainLoop(0.02f);
    EXPECT_FALSE(director->getScheduler()->isScheduled("audio.setInterrupted", app));
    EXPECT_FALSE(audio->isInterrupted());
}

TEST_F(GameApplicationTest, GLContextIsRGBA8Depth24Stencil8WithoutMultisampling) {
    // Needs neither a launch nor a view: the attributes are stored statically in GLView. A GL
    // context gets its format when it is created, so they have to be in place before a view
    // exists.
    app->initGLContextAttrs();
    engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

} // namespace
