// Runs the frames: keeps the running scene and the view, owns the scheduler, the
// action manager, the event dispatcher and the texture cache, and drains the
// autorelease pool. One instance, created on first
// use; destroyInstance() resets everything for tests. Engine thread only.
//
// Time is explicit: the host (or a test) calls mainLoop(dt) with each frame's time
// step, so a run is reproducible. Scene changes take effect at the start of the next
// frame.
#pragma once

#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;

    static Director* getInstance();
    // Exits and releases the scenes, drops every scheduled job, action, listener and
    // texture, empties the sprite-frame cache, drains the autorelease pool and
    // deletes the instance; the next getInstance() starts afresh.
    static void destroyInstance();

    GLView* getOpenGLView() const { return _view; }
    // Retains the view (and releases the previous one).
    void setOpenGLView(GLView* view);

    void setDisplayStats(bool show) { _displayStats = show; }
    bool isDisplayStats() const { return _displayStats; }

    // Seconds between frames the host should aim for; the host reads it.
    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }

    // While stopped (the app in the background), frames run no game work; the
    // autorelease pool is still drained.
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }

    // Asks to quit: the next mainLoop() exits the scenes and drops all scheduled
    // work; isEnding() stays true so the host can leave its loop.
    void end() {
        _ending = true;
        _purgeInNextLoop = true;
    }
    bool isEnding() const { return _ending; }

    // The first scene; with a scene already running it acts as replaceScene().
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame: the old scene exits and is cleaned
    // up, the new one enters. The scene is retained from now on.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

    // The next frame runs with a time step of 0 (after a pause, a long load).
    void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
    bool isNextDeltaTimeZero() const { return _nextDeltaTimeZero; }

    // The design size (zero without a view).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The part of the visible area no notch, rounded corner or system bar covers, in
    // design points. The platform (or a test) sets it; until then it is the whole
    // visible area. A zero-sized rectangle goes back to that default.
    Rect getSafeAreaRect() const;
    void setSafeAreaRect(const Rect& rect) { _safeAreaRect = rect; }

    // Pixels per design point of the device's art (2 on a high-density screen). Effects
    // that place things in pixels scale their distances by it. A value that is not a
    // positive finite number keeps 1.
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // Draws every queued picture into its render target at once, instead of at the
    // next frame. Headless transforms are always current, so nothing else is needed.
    void renderNow();

    Scheduler* getScheduler() const { return _scheduler; }
    // Stepped by the scheduler before every other per-frame update.
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    TextureCache* getTextureCache() const { return _textureCache; }

    unsigned int getTotalFrames() const { return _totalFrames; }
    // The time step of the last frame that ran.
    float getDeltaTime() const { return _deltaTime; }

    // One frame: scene change, scheduler, frame count, then the autorelease pool.
    void mainLoop(float dt);

    // Whether an instance exists, without creating one (for destructors).
    static Director* getInstanceIfExists();

private:
    Director();
    ~Director();

    void setNextScene();
    void scheduleActionManager();
    void purge();
    void releaseScenes();

    GLView* _view = nullptr;
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    TextureCache* _textureCache = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;

    bool _displayStats = false;
    double _animationInterval = kDefaultAnimationInterval;
    bool _animating = true;
    bool _ending = false;
    bool _purgeInNextLoop = false;
    bool _nextDeltaTimeZero = false;
    unsigned int _totalFrames = 0;
    float _deltaTime = 0.0f;
    Rect _safeAreaRect;
    float _contentScaleFactor = 1.0f;
};

} // namespace engine
