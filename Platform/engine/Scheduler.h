// Runs the engine's timed work on the engine thread: per-frame updates ordered by
// priority, keyed interval and one-shot timers, and the queue of functions other
// threads hand to the engine thread. Owned by the Director, which calls update()
// once per frame with the frame's time step. Every member is engine-thread only
// except performFunctionInEngineThread(), which any thread may call.
//
// Callbacks may schedule and unschedule anything, themselves included, while the
// scheduler runs them: a removed entry is skipped from then on, and entries added
// during a frame first run in the next frame.
//
// Targets are opaque pointers; the scheduler never dereferences them. Whoever owns
// a target unschedules it before it goes away (Node does this in cleanup()).
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;

// Passed as `repeat`: the timer never ends on its own.
constexpr unsigned int kRepeatForever = UINT_MAX - 1;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Multiplies every time step handed to callbacks (slow motion, fast forward).
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    // One frame: first the functions queued from other threads (those queued while
    // they run wait for the next frame), then the updates by priority, then the
    // timers in the order they were scheduled.
    void update(float dt);

    // Per-frame callback of a target. Lower priorities run first, equal priorities in
    // the order they were scheduled. A target has one update: scheduling again
    // replaces the callback and priority.
    void scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // A timer identified by key and target; scheduling the same pair again replaces
    // it (callback, interval, repeat and delay, with its clock restarted).
    // `interval` 0 fires every frame. The timer fires `repeat` + 1 times (or forever
    // with kRepeatForever), the first time after `delay` when it is above 0, else
    // after one interval. The callback gets the time since its previous call (since
    // scheduling for the first call).
    //
    // A timer fires at most once per update(): when a long frame covers several
    // intervals, the time beyond the first is kept, so the missed calls follow one
    // per frame instead of all at once.
    void schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    // Repeats forever with no delay.
    void schedule(SchedulerFunc callback, void* target, float interval, bool paused, const std::string& key);
    // Fires once, `delay` seconds from now (in the next frame for 0).
    void scheduleOnce(SchedulerFunc callback, void* target, float delay, const std::string& key);

    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;
    // The target's update and all its timers.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // A paused target's update and timers neither run nor count time. The state
    // belongs to what is scheduled now: `paused` given when scheduling sets it for the
    // new entry, and pausing a target with nothing scheduled does nothing.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Any thread. `fn` runs on the engine thread at the start of the next update().
    void performFunctionInEngineThread(std::function<void()> fn);
    void removeAllFunctionsToBePerformedInEngineThread();

private:
    struct UpdateEntry;
    struct TimerEntry;
    struct TargetEntries {
        std::shared_ptr<UpdateEntry> update;
        std::vector<std::shared_ptr<TimerEntry>> timers;
    };

    void runQueuedFunctions();
    void runUpdates(float dt);
    void runTimers(float dt);
    bool fireTimer(TimerEntry& timer, float dt);
    void removeTimer(const std::shared_ptr<TimerEntry>& timer);
    void unscheduleTimer(const std::string& key, void* target);
    void removeUpdate(void* target);
    void compact();
    TimerEntry* findTimer(const std::string& key, void* target) const;

    float _timeScale = 1.0f;
    // Nested depth of update(); removed entries are only erased from the run lists
    // when it is 0, so the loops over them never see a list change under them.
    int _updateDepth = 0;
    bool _needsCompact = false;
    uint64_t _nextOrder = 0;

    std::vector<std::shared_ptr<UpdateEntry>> _updates; // sorted by priority, then order
    std::vector<std::shared_ptr<TimerEntry>> _timers;   // in order of scheduling
    // Scheduled since the run lists were last brought up to date, in that order.
    std::vector<std::shared_ptr<UpdateEntry>> _addedUpdates;
    std::vector<std::shared_ptr<TimerEntry>> _addedTimers;
    std::unordered_map<void*, TargetEntries> _byTarget;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
};

} // namespace engine
