/*
 * Runs per-frame updates, timers and queued functions from one update() call. Each scheduled entry
 * is shared between _byTarget, which answers lookups by target, and a run list, which fixes the
 * calling order. Scheduling puts an entry in the map and in an added list, and removal takes it
 * out of the map and flags it. compact() then brings the run lists in line, at once when idle or
 * at the end of the outermost update(). Only the function queue is guarded by a mutex.
 */
#include "engine/Scheduler.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

// The `removed` flag tells the run list that the map has let go of the entry; the entry itself
// stays in the list until compact().
struct Scheduler::UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool paused = false;
    bool removed = false;
    SchedulerFunc callback;
};

// Besides the settings given to schedule(), it carries the timer's two clocks and its call count,
// which is why replacing a timer restarts all of them.
struct Scheduler::TimerEntry {
    void* target = nullptr;
    std::string key;
    SchedulerFunc callback;
    float interval = 0.0f;
    unsigned int repeat = 0;
    float delay = 0.0f;
    // Drawn from the same counter as the updates' order, so the numbers of one kind may have gaps
    // but still rise.
    uint64_t order = 0;
    bool paused = false;
    bool removed = false;
    // True until the first call of a timer that has a delay; it selects whether fireTimer()
    // measures against the delay or the interval.
    bool waitingForDelay = false;
    unsigned int timesFired = 0;
    // Double, so that many small frame steps add up to the interval without drift.
    double accumulated = 0.0;
    // What the callback receives. Unlike the accumulated time it goes back to zero at each call,
    // with no remainder kept.
    double sinceLastCall = 0.0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) {
    // At a scale of 0 the clocks stand still, yet updates and timers with interval 0 are still
    // called, with a step of 0.
    dt *= _timeScale;
    // Raised before the queued functions run, so whatever they schedule also waits for compact()
    // and first runs in the next frame.
    ++_updateDepth;
    runQueuedFunctions();
    runUpdates(dt);
    runTimers(dt);
    --_updateDepth;
    // Must follow the decrement, since compact() does nothing while the depth is above 0. A nested
    // update() therefore leaves the lists to the outer one.
    compact();
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        // Held for the swap only. A queued function may queue another one, which would deadlock on
        // this mutex if it were still locked during the calls.
        std::lock_guard<std::mutex> lock(_queueMutex);
        functions.swap(_queue);
    }
    for (auto& fn : functions) {
        fn();
    }
}

// The run lists do not change while _updateDepth > 0 (additions wait in
// _byTarget, removals only set a flag), so indexing them here is safe even when a
// callback reschedules or unschedules. The local shared_ptr keeps the entry, and so
// the running callback, alive if it is replaced meanwhile.
void Scheduler::runUpdates(float dt) {
    const size_t count = _updates.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<UpdateEntry> entry = _updates[i];
        // Tested when its turn comes, so a callback earlier in the same frame can still pause or
        // remove this entry.
        if (!entry->removed && !entry->paused) {
            entry->callback(dt);
        }
    }
}

void Scheduler::runTimers(float dt) {
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TimerEntry> timer = _timers[i];
        if (timer->removed || timer->paused) {
            continue;
        }
        // The first call is not a repeat: with repeat 2 the timer goes after its third call, when
        // 3 > 2. The callback may already have unscheduled it, hence the test of the flag.
        if (fireTimer(*timer, dt) && !timer->removed && timer->repeat != kRepeatForever &&
            timer->timesFired > timer->repeat) {
            removeTimer(timer);
        }
    }
}

// One clock decides when a call is due, the other measures what the callback is told. With
// interval 1, a step of 2.5 fires once with 2.5 and leaves 1.5; a next step of 0.25 makes 1.75,
// fires with 0.25 and leaves 0.75.
bool Scheduler::fireTimer(TimerEntry& timer, float dt) {
    timer.accumulated += dt;
    timer.sinceLastCall += dt;
    const double due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (timer.accumulated < due) {
        return false;
    }
    // Keep what lies beyond this call for the next one; an every-frame timer has
    // nothing to keep.
    timer.accumulated = due > 0.0 ? timer.accumulated - due : 0.0;
    // From now on the interval applies, and time left over from the delay already counts towards
    // it.
    timer.waitingForDelay = false;
    ++timer.timesFired;
    const float elapsed = static_cast<float>(timer.sinceLastCall);
    // Reset before the call, so the timer's state is complete if the callback reaches the
    // scheduler again.
    timer.sinceLastCall = 0.0;
    timer.callback(elapsed);
    return true;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc callback) {
    if (!target || !callback) {
        log("Scheduler::scheduleUpdate() -> no target or no callback [%p]", target);
        return;
    }
    removeUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    // A replaced update gets a new number too, so it moves behind the others of equal priority.
    entry->order = _nextOrder++;
    entry->paused = paused;
    entry->callback = std::move(callback);
    _byTarget[target].update = entry;
    _addedUpdates.push_back(entry);
    _needsCompact = true;
    // When idle this files the entry at once; during update() it returns early and the entry stays
    // in _addedUpdates.
    compact();
}

void Scheduler::unscheduleUpdate(void* target) {
    removeUpdate(target);
    compact();
}

// Reads the map and not the run list, so the answer is right even before compact() has run.
bool Scheduler::isUpdateScheduled(void* target) const {
    auto it = _byTarget.find(target);
    return it != _byTarget.end() && it->second.update != nullptr;
}

void Scheduler::removeUpdate(void* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end() || !it->second.update) {
        return;
    }
    it->second.update->removed = true;
    it->second.update.reset();
    // The map keeps a target only while it has an update or a timer.
    if (it->second.timers.empty()) {
        _byTarget.erase(it);
    }
    _needsCompact = true;
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || !callback || key.empty()) {
        log("Scheduler::schedule() -> no target, callback or key [%s]", key.c_str());
        return;
    }
    // Replaced by a new entry rather than changed in place: the old callback may be
    // the one running right now.
    unscheduleTimer(key, target);
    auto timer = std::make_shared<TimerEntry>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    // A negative interval becomes 0, which means every frame.
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    // Only a delay above 0 gets a phase of its own. With interval 0.5, delay 0 fires first at 0.5,
    // while delay 0.2 fires at 0.2 and then at 0.7.
    timer->waitingForDelay = timer->delay > 0.0f;
    timer->order = _nextOrder++;
    timer->paused = paused;
    _byTarget[target].timers.push_back(timer);
    _addedTimers.push_back(timer);
    _needsCompact = true;
    compact();
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

// With repeat 0 the first call is the last, and runTimers() then removes the timer. It starts
// unpaused even if the target's other entries are paused.
void Scheduler::scheduleOnce(SchedulerFunc callback, void* target, float delay, const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    unscheduleTimer(key, target);
    compact();
}

// Leaves compact() to the caller, so schedule() can remove the old timer and add the new one in a
// single pass.
void Scheduler::unscheduleTimer(const std::string& key, void* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return;
    }
    for (const auto& timer : it->second.timers) {
        if (timer->key == key) {
            // A copy: removeTimer erases the element this loop refers to.
            std::shared_ptr<TimerEntry> found = timer;
            removeTimer(found);
            // The loop can't go on, as the erase has invalidated its iterators. It needn't either:
            // schedule() keeps a key unique within its target.
            return;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, void* target) const { return findTimer(key, target) != nullptr; }

// The pointer is borrowed from the map's entry and must not be kept past the timer's removal.
Scheduler::TimerEntry* Scheduler::findTimer(const std::string& key, void* target) const {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return nullptr;
    }
    for (const auto& timer : it->second.timers) {
        if (timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::removeTimer(const std::shared_ptr<TimerEntry>& timer) {
    if (timer->removed) {
        return;
    }
    timer->removed = true;
    _needsCompact = true;
    auto it = _byTarget.find(timer->target);
    if (it == _byTarget.end()) {
        return;
    }
    auto& timers = it->second.timers;
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
    if (timers.empty() && !it->second.update) {
        _byTarget.erase(it);
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return;
    }
    if (it->second.update) {
        // The flag is what stops the calls: the run list holds its own reference, so erasing the
        // map entry alone would leave the update running.
        it->second.update->removed = true;
    }
    for (auto& timer : it->second.timers) {
        timer->removed = true;
    }
    _byTarget.erase(it);
    _needsCompact = true;
    compact();
}

// Leaves the function queue alone; removeAllFunctionsToBePerformedInEngineThread() empties that.
void Scheduler::unscheduleAll() {
    for (auto& item : _byTarget) {
        if (item.second.update) {
            item.second.update->removed = true;
        }
        for (auto& timer : item.second.timers) {
            timer->removed = true;
        }
    }
    _byTarget.clear();
    _needsCompact = true;
    compact();
}

// Goes through the map, so entries still waiting in the added lists are paused as well.
void Scheduler::pauseTarget(void* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return;
    }
    if (it->second.update) {
        it->second.update->paused = true;
    }
    for (auto& timer : it->second.timers) {
        timer->paused = true;
    }
}

// Clocks continue where they stopped: a timer of interval 1 paused at 0.3 needs another 0.7.
void Scheduler::resumeTarget(void* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return;
    }
    if (it->second.update) {
        it->second.update->paused = false;
    }
    for (auto& timer : it->second.timers) {
        timer->paused = false;
    }
}

// One paused entry is enough. A target can hold a mix, because schedule() and scheduleUpdate()
// take the state per entry.
bool Scheduler::isTargetPaused(void* target) const {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return false;
    }
    if (it->second.update && it->second.update->paused) {
        return true;
    }
    return std::any_of(it->second.timers.begin(), it->second.timers.end(),
                       [](const std::shared_ptr<TimerEntry>& timer) { return timer->paused; });
}

void Scheduler::performFunctionInEngineThread(std::function<void()> fn) {
    // An empty function is dropped here, as calling it in runQueuedFunctions() would throw.
    if (!fn) {
        return;
    }
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.push_back(std::move(fn));
}

// Functions that a running runQueuedFunctions() has already swapped out are not reached and still
// run.
void Scheduler::removeAllFunctionsToBePerformedInEngineThread() {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.clear();
}

// Brings the run lists up to what is live: drops removed entries and files the ones
// added since, in the order a full sort by (priority, order) would give; the lists
// stay sorted, so this costs a pass instead of a sort. Deferred while update() runs.
void Scheduler::compact() {
    if (_updateDepth > 0 || !_needsCompact) {
        return;
    }
    _needsCompact = false;
    auto removed = [](const auto& entry) { return entry->removed; };
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), removed), _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), removed), _timers.end());
    _addedUpdates.erase(std::remove_if(_addedUpdates.begin(), _addedUpdates.end(), removed), _addedUpdates.end());
    // Added in order of scheduling: by priority, then that order.
    std::stable_sort(_addedUpdates.begin(), _addedUpdates.end(),
                     [](const std::shared_ptr<UpdateEntry>& a, const std::shared_ptr<UpdateEntry>& b) {
                         return a->priority < b->priority;
                     });
    // An index and not an iterator, because the insert may reallocate the list.
    const auto middle = static_cast<std::ptrdiff_t>(_updates.size());
    _updates.insert(_updates.end(), _addedUpdates.begin(), _addedUpdates.end());
    // Both halves are already sorted, as the merge requires. Filed priorities 0, 5 and added 0, 3
    // become 0, 0, 3, 5, with the older 0 first.
    std::inplace_merge(_updates.begin(), _updates.begin() + middle, _updates.end(),
                       [](const std::shared_ptr<UpdateEntry>& a, const std::shared_ptr<UpdateEntry>& b) {
                           return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
                       });
    // Every timer added since has a later order than those filed.
    for (const auto& timer : _addedTimers) {
        // Scheduled and removed again before it was ever filed.
        if (!timer->removed) {
            _timers.push_back(timer);
        }
    }
    _addedUpdates.clear();
    _addedTimers.clear();
}

} // namespace engine
