/*
 * Drives each frame and owns the services that frames use. Scene changes are queued by
 * replaceScene() and applied by mainLoop() before the scheduler runs; the scheduler in turn steps
 * the action manager. Ending is deferred in the same way, to the next mainLoop(). Teardown order
 * matters throughout, because scenes, scheduled functions and pooled objects may still use the
 * services while they go away.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

Director* g_director = nullptr;

} // namespace

Director* Director::getInstance() {
    if (!g_director) {
        g_director = new Director();
        // Each new instance registers its own teardown, including one created after
        // destroyInstance().
        engine::SingletonRegistry::noteCreated(&Director::destroyInstance);
    }
    return g_director;
}

Director* Director::getInstanceIfExists() { return g_director; }

void Director::destroyInstance() {
    if (!g_director) {
        return;
    }
    // Scenes first, while the scheduler their nodes unschedule from still exists.
    g_director->releaseScenes();
    g_director->_actionManager->removeAllActions();
    SpriteFrameCache::destroyInstance();
    // This first drain runs while the instance is still published, so destructors of pooled
    // objects can find it and its services.
    AutoreleasePool::getInstance()->clear();
    // Unpublished before the deletion, so nothing released by it reaches a
    // half-destroyed instance.
    Director* director = g_director;
    g_director = nullptr;
    delete director;
    // Objects released by the deletion (a view, listeners) that were also pooled.
    AutoreleasePool::getInstance()->clear();
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()), _eventDispatcher(new EventDispatcher()),
      _textureCache(new TextureCache()) {
    scheduleActionManager();
}

Director::~Director() {
    // Scheduled functions go first: the per-frame one holds a bare pointer to the action manager
    // deleted below.
    _scheduler->unscheduleAll();
    _scheduler->removeAllFunctionsToBePerformedInEngineThread();
    if (_view) {
        _view->release();
    }
    delete _actionManager;
    delete _eventDispatcher;
    delete _textureCache;
    // Done before the deletion, so the client is told while the pointer is still valid.
    HttpClient::forgetScheduler(_scheduler);
    delete _scheduler;
}

// Before every other update, so what the frame's updates see has already moved.
void Director::scheduleActionManager() {
    // The lambda captures the manager itself, not the Director, so it must be unscheduled before
    // the manager is deleted.
    ActionManager* manager = _actionManager;
    _scheduler->scheduleUpdate(manager, INT_MIN, false, [manager](float dt) { manager->update(dt); });
}

void Director::setOpenGLView(GLView* view) {
    if (view == _view) {
        return;
    }
    // The new view is retained before the old one is released, in case the old one holds the last
    // reference to it.
    if (view) {
        view->retain();
    }
    if (_view) {
        _view->release();
    }
    _view = view;
}

void Director::runWithScene(Scene* scene) {
    if (_runningScene) {
        log("Director::runWithScene() -> a scene is already running");
    }
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene() -> null scene");
        return;
    }
    if (scene == _nextScene) {
        return;
    }
    scene->retain();
    // A second request within one frame wins: with A queued, asking for B releases A, which never
    // enters.
    if (_nextScene) {
        _nextScene->release();
    }
    _nextScene = scene;
}

void Director::setNextScene() {
    // Needs a queued scene; mainLoop() checks that. The slot is emptied before any callback, so a
    // replaceScene() made from onExit() or onEnter() is queued for the next frame.
    Scene* incoming = _nextScene;
    _nextScene = nullptr;
    if (incoming == _runningScene) {
        // Asked to replace the running scene by itself: nothing changes.
        incoming->release();
        return;
    }
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
    }
    // The reference taken by replaceScene() passes to the running slot, so there is no further
    // retain.
    _runningScene = incoming;
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::releaseScenes() {
    // A queued scene never entered, so it is released without onExit() or cleanup().
    if (_nextScene) {
        Scene* next = _nextScene;
        _nextScene = nullptr;
        next->release();
    }
    if (_runningScene) {
        Scene* running = _runningScene;
        // Cleared before the callbacks, so getRunningScene() already returns null while the scene
        // exits.
        _runningScene = nullptr;
        running->onExit();
        running->cleanup();
        running->release();
    }
}

void Director::purge() {
    releaseScenes();
    // Later frames only drain the pool until startAnimation() is called.
    stopAnimation();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    // The frame loop may be started again (a host that restarts the game).
    scheduleActionManager();
}

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size(); }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : Size(); }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2(); }

Rect Director::getSafeAreaRect() const {
    // Both sides must be positive: a 100 x 0 rectangle also falls back to the visible area.
    if (_safeAreaRect.size.width > 0.0f && _safeAreaRect.size.height > 0.0f) {
        return _safeAreaRect;
    }
    return Rect(getVisibleOrigin(), getVisibleSize());
}

void Director::setContentScaleFactor(float scale) {
    // NaN, infinity, 0 and negative values all become 1.
    _contentScaleFactor = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

void Director::renderNow() { Renderer::getInstance()->render(); }

void Director::mainLoop(float dt) {
    // A purge takes the whole frame: no scene change, no update and no frame count.
    if (_purgeInNextLoop) {
        _purgeInNextLoop = false;
        purge();
    } else if (_animating) {
        // The request is used up only by a frame that runs, so it survives while animation is
        // stopped. It is cleared before the scene change, so an entering scene can ask again for
        // the following frame.
        if (_nextDeltaTimeZero) {
            dt = 0.0f;
            _nextDeltaTimeZero = false;
        }
        _deltaTime = dt;
        if (_nextScene) {
            setNextScene();
        }
        _scheduler->update(dt);
        ++_totalFrames;
    }
    // Drained last, so autoreleased objects created during the frame live until its end.
    AutoreleasePool::getInstance()->clear();
}

} // namespace engine
