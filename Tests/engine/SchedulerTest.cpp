/*
 * Steps a scheduler by hand with chosen time steps and compares the recorded callbacks with an
 * expected order and expected elapsed times. Callbacks append to vectors or counters local to the
 * test, the addresses of the fixture's ints serve as targets, and the jobs run inside update().
 * The fixture also captures log lines and fails a test that leaves any behind, so a test that
 * provokes messages has to compare them and then clear the log.
 */
#include "engine/Scheduler.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::kRepeatForever;
using engine::Scheduler;

// Steps of binary fractions, so the sums in these tests are exact.
class SchedulerTest : public ::testing::Test {
protected:
    // The text after << is evaluated only when the expectation fails, so front() is not reached
    // with an empty list.
    void TearDown() override { EXPECT_TRUE(log.lines().empty()) << log.lines().front(); }

    // Records the elapsed time of each call.
    engine::SchedulerFunc recorder(std::vector<float>* calls) {
        // The lambda keeps the bare pointer, so the vector must outlive the last update that can
        // still run the job.
        return [calls](float dt) { calls->push_back(dt); };
    }

    Scheduler scheduler;
    LogCapture log;
    // Only the addresses matter, as identities for the jobs; the values are not read.
    int a = 0, b = 0, c = 0, d = 0; // targets
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderOfScheduling) {
    std::vector<std::string> order;
    scheduler.scheduleUpdate(&a, 1, false, [&](float) { order.push_back("a"); });
    scheduler.scheduleUpdate(&b, -1, false, [&](float) { order.push_back("b"); });
    scheduler.scheduleUpdate(&c, 1, false, [&](float) { order.push_back("c"); });
    scheduler.scheduleUpdate(&d, 0, false, [&](float) { order.push_back("d"); });
    scheduler.update(0.5f);
    // Lower priorities run first: b at -1, d at 0, then a and c, which share 1 and keep the order
    // in which they were scheduled.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));

    // A second update for a replaces the first, with its new priority.
    order.clear();
    // The new priority moves a from behind d to the front, and the old callback must not run as
    // well, or "a" would appear beside "a2".
    scheduler.scheduleUpdate(&a, -2, false, [&](float) { order.push_back("a2"); });
    scheduler.update(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "b", "d", "c"}));

    scheduler.unscheduleUpdate(&b);
    EXPECT_FALSE(scheduler.isUpdateScheduled(&b));
    order.clear();
    scheduler.update(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "d", "c"}));
}

TEST_F(SchedulerTest, UpdatesGetTheScaledStep) {
    std::vector<float> calls;
    scheduler.scheduleUpdate(&a, 0, false, recorder(&calls));
    scheduler.update(0.25f);
    // The scale applies to the steps after it: the same 0.25 arrives as 0.25 * 2 = 0.5.
    scheduler.setTimeScale(2.0f);
    scheduler.update(0.25f);
    EXPECT_EQ(calls, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(SchedulerTest, IntervalTimerGetsTheTimeSinceItsLastCallAndKeepsTheRest) {
    std::vector<float> calls;
    scheduler.schedule(recorder(&calls), &a, 1.0f, false, "tick");
    const float steps[] = {0.75f, 0.75f, 0.75f, 0.75f};
    for (float step : steps) {
        scheduler.update(step);
    }
    // t=0.75 nothing; t=1.5 fires (1.5 since scheduling), keeps 0.5; t=2.25 fires
    // (0.75 since the last call), keeps 0.25; t=3.0 fires (0.75), keeps 0.
    EXPECT_EQ(calls, (std::vector<float>{1.5f, 0.75f, 0.75f}));
    EXPECT_TRUE(scheduler.isScheduled("tick", &a));
}

TEST_F(SchedulerTest, LongFrameFiresOnceAndTheMissedCallsFollowOnePerFrame) {
    std::vector<float> calls;
    scheduler.schedule(recorder(&calls), &a, 0.5f, false, "tick");
    // The step covers three intervals but gives one call with the whole 1.5; the 1.0 left over is
    // owed as two more calls.
    scheduler.update(1.5f);
    EXPECT_EQ(calls, (std::vector<float>{1.5f}));
    // Steps of zero add no time, so they show the backlog alone: two calls with 0 elapsed, and
    // none in the third update because nothing is owed any more.
    scheduler.update(0.0f);
    scheduler.update(0.0f);
    scheduler.update(0.0f);
    EXPECT_EQ(calls, (std::vector<float>{1.5f, 0.0f, 0.0f}));
}

TEST_F(SchedulerTest, ZeroIntervalFiresEveryFrame) {
    std::vector<float> calls;
    // With no interval there is no backlog to build up: each update gives one call with exactly
    // its own step.
    scheduler.schedule(recorder(&calls), &a, 0.0f, false, "every");
    scheduler.update(0.25f);
    scheduler.update(0.5f);
    EXPECT_EQ(calls, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(SchedulerTest, RepeatAndDelayCountTheFirstCall) {
    std::vector<float> calls;
    // The repeat count is the number of calls after the first, so 2 means three calls. The first
    // call receives the delay of 0.5 as its elapsed time, the others the interval.
    scheduler.schedule(recorder(&calls), &a, 1.0f, 2, 0.5f, false, "three");
    // Sixteen steps make 4.0 in total, past 3.5 where a fourth call would fall.
    for (int i = 0; i < 16; ++i) {
        scheduler.update(0.25f);
    }
    // At 0.5 (after the delay), 1.5 and 2.5; then the timer is gone.
    EXPECT_EQ(calls, (std::vector<float>{0.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(scheduler.isScheduled("three", &a));
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterItsDelay) {
    struct Case {
        float delay;
        int updatesBeforeCall;
    };
    // A delay of 0.5 needs two steps of 0.25. A delay of zero does not fire inside scheduleOnce()
    // but waits for the next update, just like a delay of one step.
    const Case cases[] = {{0.5f, 2}, {0.0f, 1}, {0.25f, 1}};
    for (const Case& row : cases) {
        std::vector<float> calls;
        scheduler.scheduleOnce(recorder(&calls), &a, row.delay, "once");
        int updates = 0;
        // The limit of 10 ends the loop with a failed expectation instead of a hang if the
        // callback never comes.
        while (calls.empty() && updates < 10) {
            scheduler.update(0.25f);
            ++updates;
        }
        EXPECT_EQ(updates, row.updatesBeforeCall) << "delay " << row.delay;
        EXPECT_FALSE(scheduler.isScheduled("once", &a)) << "delay " << row.delay;
        // A step far longer than any of the delays would bring out a timer that was still alive.
        scheduler.update(5.0f);
        EXPECT_EQ(calls.size(), 1u) << "delay " << row.delay;
    }
}

TEST_F(SchedulerTest, SameKeyAndTargetReplacesOtherPairsAreIndependent) {
    std::vector<std::string> calls;
    scheduler.schedule([&](float) { calls.push_back("old"); }, &a, 1.0f, false, "job");
    scheduler.schedule([&](float) { calls.push_back("b"); }, &b, 1.0f, false, "job");
    scheduler.schedule([&](float) { calls.push_back("other key"); }, &a, 1.0f, false, "job2");
    // Replacing restarts the job with the new interval and puts it behind the others: at 1.0 it
    // runs after "b" and "other key", although its key was scheduled first.
    scheduler.schedule([&](float) { calls.push_back("new"); }, &a, 0.5f, false, "job");
    scheduler.update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
    calls.clear();
    scheduler.update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "other key", "new"}));

    scheduler.unschedule("job", &a);
    EXPECT_FALSE(scheduler.isScheduled("job", &a));
    EXPECT_TRUE(scheduler.isScheduled("job", &b));
    EXPECT_TRUE(scheduler.isScheduled("job2", &a));
}

TEST_F(SchedulerTest, PausedTargetNeitherRunsNorCountsTime) {
    std::vector<float> ticks;
    std::vector<float> updates;
    scheduler.schedule(recorder(&ticks), &a, 1.0f, true, "tick");
    scheduler.scheduleUpdate(&a, 0, true, recorder(&updates));
    EXPECT_TRUE(scheduler.isTargetPaused(&a));
    // Five intervals pass while the target is paused. If they were counted, the first update after
    // resuming would already fire.
    scheduler.update(5.0f);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(updates.empty());

    scheduler.resumeTarget(&a);
    // Two halves fill the interval of 1.0 from zero, so the tick reports 1.0 and not 6.0.
    scheduler.update(0.5f);
    scheduler.update(0.5f);
    EXPECT_EQ(ticks, (std::vector<float>{1.0f}));
    EXPECT_EQ(updates, (std::vector<float>{0.5f, 0.5f}));

    scheduler.pauseTarget(&a);
    scheduler.update(1.0f);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(SchedulerTest, UnscheduleAllForTargetLeavesOthers) {
    std::vector<float> calls;
    scheduler.schedule(recorder(&calls), &a, 0.0f, false, "x");
    scheduler.scheduleUpdate(&a, 0, false, recorder(&calls));
    scheduler.schedule(recorder(&calls), &b, 0.0f, false, "x");
    // Drops both the keyed timer and the per-frame update of a; the one call recorded afterwards
    // comes from b, whose timer has the same key.
    scheduler.unscheduleAllForTarget(&a);
    scheduler.update(0.25f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(scheduler.isScheduled("x", &a));
    EXPECT_FALSE(scheduler.isUpdateScheduled(&a));
}

// The callbacks change the scheduler while it runs them; AddressSanitizer catches a
// callback destroyed while it runs.
TEST_F(SchedulerTest, CallbacksMayChangeTheSchedulerWhileItRuns) {
    std::vector<std::string> calls;
    // The job removes itself while its own closure is executing, so the closure has to stay alive
    // until the call returns.
    scheduler.schedule(
        [&](float) {
            calls.push_back("self-removing");
            scheduler.unschedule("self", &a);
        },
        &a, 0.0f, false, "self");
    scheduler.schedule(
        [&](float) {
            calls.push_back("remover");
            // The victim stands later in the same pass, so the removal must take effect at once
            // and not at the next update.
            scheduler.unschedule("victim", &c);
            // Without this check the second pass would replace the job instead of letting the one
            // already added run.
            if (!scheduler.isScheduled("added", &d)) {
                scheduler.schedule([&](float) { calls.push_back("added"); }, &d, 0.0f, false, "added");
            }
        },
        &b, 0.0f, false, "remover");
    scheduler.schedule([&](float) { calls.push_back("victim"); }, &c, 0.0f, false, "victim");
    // The captured string of 100 characters is too long for the usual small-string buffer, so the
    // closure owns heap memory that a premature destruction would free.
    scheduler.schedule(
        [&, big = std::string(100, 'x')](float) {
            calls.push_back("replacing itself " + std::to_string(big.size()));
            scheduler.schedule([&](float) { calls.push_back("replacement"); }, &d, 0.0f, false, "replace");
        },
        &d, 0.0f, false, "replace");
    scheduler.scheduleUpdate(&a, 0, false, [&](float) {
        calls.push_back("update");
        scheduler.scheduleUpdate(&a, 0, false, [&](float) { calls.push_back("update2"); });
    });

    scheduler.update(0.25f);
    // The per-frame update comes before the timers. Jobs added or replaced during this pass are
    // absent, since they first run in the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "self-removing", "remover", "replacing itself 100"}));
    calls.clear();
    scheduler.update(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update2", "remover", "added", "replacement"}));
}

TEST_F(SchedulerTest, CallbackMayDropEverything) {
    int calls = 0;
    scheduler.schedule(
        [&](float) {
            ++calls;
            // Clears the list that update() is walking; the second job must not run in this pass
            // or the next, so the count stays at 1.
            scheduler.unscheduleAll();
        },
        &a, 0.0f, false, "first");
    scheduler.schedule([&](float) { ++calls; }, &b, 0.0f, false, "second");
    scheduler.update(0.25f);
    scheduler.update(0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, QueuedFunctionsRunFirstInTheNextUpdateOnItsThread) {
    std::vector<std::string> calls;
    scheduler.scheduleUpdate(&a, 0, false, [&](float) { calls.push_back("update"); });
    // A function queued while the queue is being drained waits for the next update, so one that
    // queues itself again cannot keep a single update busy forever.
    scheduler.performFunctionInEngineThread([&] {
        calls.push_back("queued");
        scheduler.performFunctionInEngineThread([&] { calls.push_back("queued while draining"); });
    });
    scheduler.update(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"queued", "update"}));
    calls.clear();
    scheduler.update(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"queued while draining", "update"}));
}

TEST_F(SchedulerTest, FunctionsMayBeQueuedFromManyThreads) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    int ran = 0; // touched by the engine thread only
    const std::thread::id engineThread = std::this_thread::get_id();
    std::atomic<int> wrongThread{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) {
                scheduler.performFunctionInEngineThread([&] {
                    ++ran;
                    if (std::this_thread::get_id() != engineThread) {
                        ++wrongThread;
                    }
                });
            }
        });
    }
    for (auto& thread : threads) {
        // Joining first makes sure that all 1000 functions are queued before the update below
        // drains them, and that no thread still uses the captured locals.
        thread.join();
    }
    scheduler.update(0.0f);
    EXPECT_EQ(ran, kThreads * kPerThread);
    EXPECT_EQ(wrongThread.load(), 0);
}

TEST_F(SchedulerTest, RefusesAJobWithoutTargetOrCallback) {
    scheduler.schedule(nullptr, &a, 1.0f, false, "none");
    scheduler.scheduleUpdate(nullptr, 0, false, [](float) {});
    EXPECT_FALSE(scheduler.isScheduled("none", &a));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Scheduler::schedule() -> no target, callback or key [none]",
                                        "Scheduler::scheduleUpdate() -> no target or no callback [(nil)]"}));
    // These lines were expected; left in place they would fail TearDown().
    log.clear();
}

} // namespace
