/*
 * Drives the Director singleton frame by frame through mainLoop() and checks what happens at once
 * and what waits for the next frame. The fixture destroys the singleton before and after every
 * test, so scenes, scheduler jobs and settings do not carry over. RecordingScene writes its
 * lifecycle steps into the fixture's journal, which lets a test compare the order of exit, cleanup
 * and enter as one list. A test that provokes a log line has to clear the capture, or TearDown()
 * fails it.
 */
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Scene;

// Journals its steps under its name and counts its deletion.
class RecordingScene : public Scene {
public:
    // The scene returned belongs to the autorelease pool, which mainLoop() drains. A test has to
    // hand it to the director before the next frame if it is to live on. A null deletions means
    // that nobody counts.
    static RecordingScene* create(const std::string& name, std::vector<std::string>* journal,
                                  int* deletions = nullptr) {
        auto* scene = new RecordingScene(journal, deletions);
        scene->init();
        scene->setName(name);
        scene->autorelease();
        return scene;
    }
    ~RecordingScene() override {
        if (_deletions) {
            ++*_deletions;
        }
    }
    // Each override writes its entry before calling the base class, so this scene's line stands
    // ahead of anything the base call sets off.
    void onEnter() override {
        _journal->push_back(getName() + " enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _journal->push_back(getName() + " entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        _journal->push_back(getName() + " exit");
        Scene::onExit();
    }
    void cleanup() override {
        _journal->push_back(getName() + " cleanup");
        Scene::cleanup();
    }

private:
    RecordingScene(std::vector<std::string>* journal, int* deletions) : _journal(journal), _deletions(deletions) {}
    // Borrowed from the fixture, and written to as late as the scene's exit and cleanup.
    std::vector<std::string>* _journal;
    int* _deletions;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { Director::destroyInstance(); }
    // The director goes while journal is still alive, because a scene that is still running writes
    // its exit and cleanup there. The text after << is evaluated only when the check fails, so
    // front() is not reached on an empty list.
    void TearDown() override {
        Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    // Asks anew on every call: a pointer kept across destroyInstance() would point at the old,
    // deleted director.
    static Director* director() { return Director::getInstance(); }

    std::vector<std::string> journal;
    LogCapture log;
};

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheNextFrame) {
    int deletions = 0;
    RecordingScene* first = RecordingScene::create("first", &journal, &deletions);
    director()->runWithScene(first);
    // runWithScene() only notes the scene; no step has been journalled for it until a frame runs.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    director()->mainLoop(0.25f);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(journal, (std::vector<std::string>{"first enter", "first entered"}));

    int firstTicks = 0;
    // If the frame ran its jobs before changing scenes, this one would still find its scene alive
    // and could raise firstTicks.
    first->schedule([&](float) { ++firstTicks; }, 0.0f, "tick");
    RecordingScene* second = RecordingScene::create("second", &journal, &deletions);
    journal.clear();
    director()->replaceScene(second);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_TRUE(journal.empty());

    director()->mainLoop(0.25f);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_EQ(journal, (std::vector<std::string>{"first exit", "first cleanup", "second enter", "second entered"}));
    // The old scene was cleaned up before the frame's jobs ran, and let go.
    EXPECT_EQ(firstTicks, 0);
    EXPECT_EQ(deletions, 1);
}

TEST_F(DirectorTest, FrameRunsTheSchedulerAndCountsItself) {
    std::vector<float> steps;
    int target = 0;
    // The address of a plain int is enough to identify the job.
    director()->getScheduler()->scheduleUpdate(&target, 0, false, [&](float dt) { steps.push_back(dt); });
    director()->mainLoop(0.25f);
    // The flag lasts for one frame: the steps 0.25, 0.5, 0.5 arrive as 0.25, 0, 0.5. All are exact
    // in binary, so they can be compared with ==.
    director()->setNextDeltaTimeZero(true);
    director()->mainLoop(0.5f);
    EXPECT_FALSE(director()->isNextDeltaTimeZero());
    EXPECT_EQ(director()->getDeltaTime(), 0.0f);
    director()->mainLoop(0.5f);
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.0f, 0.5f}));
    EXPECT_EQ(director()->getTotalFrames(), 3u);
    EXPECT_EQ(director()->getDeltaTime(), 0.5f);
}

TEST_F(DirectorTest, StoppedAnimationOnlyDrainsThePool) {
    int ticks = 0;
    int target = 0;
    director()->getScheduler()->scheduleUpdate(&target, 0, false, [&](float) { ++ticks; });
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    RecordingScene* scene = RecordingScene::create("scene", &journal);
    // The waiting scene has to outlive the pool drain of the stopped frame. The director keeps it,
    // and shows it in the first frame after startAnimation().
    director()->runWithScene(scene);
    // Nobody but the pool owns this node, so a pool size of 0 below shows that a stopped frame
    // still releases such objects.
    engine::Node::create();
    director()->mainLoop(0.25f);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 0u);

    director()->startAnimation();
    director()->mainLoop(0.25f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(director()->getRunningScene(), scene);
}

TEST_F(DirectorTest, EndPurgesAtTheNextFrame) {
    int ticks = 0;
    int target = 0;
    int events = 0;
    director()->runWithScene(RecordingScene::create("scene", &journal));
    director()->mainLoop(0.25f);
    director()->getScheduler()->scheduleUpdate(&target, 0, false, [&](float) { ++ticks; });
    director()->getEventDispatcher()->addCustomEventListener("event", [&](engine::EventCustom*) { ++events; });
    journal.clear();

    // end() only sets a mark. The running scene stays until the next mainLoop(), so code in the
    // middle of a frame does not lose it.
    director()->end();
    EXPECT_TRUE(director()->isEnding());
    EXPECT_NE(director()->getRunningScene(), nullptr);
    director()->mainLoop(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"scene exit", "scene cleanup"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    // The purging frame does not run the scheduler's jobs any more, though this one was due in it.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(director()->isEnding());
    // The dispatcher can still be reached after the purge, but the listener added before it is
    // gone.
    director()->getEventDispatcher()->dispatchCustomEvent("event");
    EXPECT_EQ(events, 0);
}

TEST_F(DirectorTest, SizesComeFromTheView) {
    // Without a view there is no size to report, so the result is the zero size and not a crash.
    EXPECT_EQ(director()->getWinSize(), engine::Size());
    engine::GLView* view = engine::GLView::create("test");
    view->setFrameSize(1920, 1080);
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NO_BORDER);
    director()->setOpenGLView(view);
    // One reference comes from the view's creation, the other from the director.
    EXPECT_EQ(view->getReferenceCount(), 2u);
    EXPECT_EQ(director()->getOpenGLView(), view);
    EXPECT_EQ(director()->getWinSize(), engine::Size(1280, 720));
    EXPECT_EQ(director()->getVisibleSize(), view->getVisibleSize());
    EXPECT_EQ(director()->getVisibleOrigin(), view->getVisibleOrigin());

    // A scene is created at the design size.
    EXPECT_EQ(Scene::create()->getContentSize(), engine::Size(1280, 720));
}

TEST_F(DirectorTest, TheSafeAreaIsTheVisibleAreaUntilTheDeviceNarrowsIt) {
    engine::GLView* view = engine::GLView::create("test");
    // The frame is 1.5 times the design width but about 1.67 times the design height. The shapes
    // differ here, so the visible area need not equal the design area as it does at 1920 x 1080.
    view->setFrameSize(1920, 1200);
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NO_BORDER);
    director()->setOpenGLView(view);
    EXPECT_EQ(director()->getSafeAreaRect(), engine::Rect(view->getVisibleOrigin(), view->getVisibleSize()));
    director()->setSafeAreaRect(engine::Rect(40, 0, 1200, 700));
    EXPECT_EQ(director()->getSafeAreaRect(), engine::Rect(40, 0, 1200, 700));
    // An empty rectangle takes the device's narrowing back, and the visible area counts again.
    director()->setSafeAreaRect(engine::Rect());
    EXPECT_EQ(director()->getSafeAreaRect(), engine::Rect(view->getVisibleOrigin(), view->getVisibleSize()));
}

TEST_F(DirectorTest, RenderNowDrawsWhatIsQueued) {
    engine::RenderTexture* target = engine::RenderTexture::create(2, 2);
    target->beginWithClear(1.0f, 0.0f, 0.0f, 1.0f);
    target->end();
    // pixels()[0] is still 0 because beginWithClear() and end() only queue work. renderNow()
    // carries it out and empties the queue, and the full red of 1.0 then reads as 255.
    EXPECT_EQ(target->pixels()[0], 0) << "queued, not drawn";
    director()->renderNow();
    EXPECT_EQ(target->pixels()[0], 255);
    EXPECT_EQ(engine::Renderer::getInstance()->getQueuedCount(), 0u);
}

TEST_F(DirectorTest, DestroyInstanceExitsTheSceneAndStartsAfresh) {
    int deletions = 0;
    director()->runWithScene(RecordingScene::create("scene", &journal, &deletions));
    director()->mainLoop(0.25f);
    // Both settings are moved off their defaults first; otherwise the checks after the restart
    // would hold even if nothing had been reset.
    director()->setAnimationInterval(1.0 / 30.0);
    director()->setDisplayStats(true);
    journal.clear();

    Director::destroyInstance();
    // Unlike end(), destroyInstance() takes the scene through exit and cleanup at once, without
    // waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"scene exit", "scene cleanup"}));
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getAnimationInterval(), Director::kDefaultAnimationInterval);
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_EQ(director()->getTotalFrames(), 0u);
}

TEST_F(DirectorTest, RunWithSceneWhileRunningReplaces) {
    director()->runWithScene(RecordingScene::create("first", &journal));
    director()->mainLoop(0.25f);
    RecordingScene* second = RecordingScene::create("second", &journal);
    // The call is logged as a misuse and still acts like replaceScene(): the second scene runs
    // after the next frame.
    director()->runWithScene(second);
    director()->mainLoop(0.25f);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Director::runWithScene() -> a scene is already running"}));
    log.clear();
}

TEST_F(DirectorTest, TheContentScaleFactorKeepsOnlyPositiveFiniteValues) {
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.0f);
    director()->setContentScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2.0f);
    // A bad value does not leave the old factor in place: 2 followed by 0 gives 1. NaN needs a
    // check of its own, as every ordered comparison with it is false and a plain "not above zero"
    // test would miss it.
    for (float bad : {0.0f, -2.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        director()->setContentScaleFactor(bad);
        EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.0f) << bad;
    }
    director()->setContentScaleFactor(2.0f);
    Director::destroyInstance();
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.0f) << "a fresh director";
}

} // namespace
