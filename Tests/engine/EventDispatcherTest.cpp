/*
 * Checks the order in which EventDispatcher delivers custom events and what happens when listeners
 * are removed, switched off or added in the middle of a delivery. The tests use a dispatcher of
 * their own, not the director's. Most listeners come from record(), which appends a label to
 * calls, so the delivery can be compared as a list. A log line that a test provokes must be
 * cleared before TearDown().
 */
#include "engine/EventDispatcher.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventCustom.h"
#include "engine/EventListenerCustom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::EventCustom;
using engine::EventDispatcher;
using engine::EventListenerCustom;

class EventDispatcherTest : public ::testing::Test {
protected:
    // No frame loop runs here to drain the pool, so listeners left in it by create() are released
    // by hand, test by test.
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    // The label is captured by value, since the argument may be a temporary that is gone when the
    // event comes. The pointer returned serves to remove or disable the listener; the caller does
    // not own it.
    EventListenerCustom* record(const std::string& event, const std::string& label) {
        return dispatcher.addCustomEventListener(event, [this, label](EventCustom*) { calls.push_back(label); });
    }

    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    LogCapture log;
};

TEST_F(EventDispatcherTest, ListenersOfTheEventGetItByPriorityThenRegistration) {
    int payload = 42;
    std::string seenName;
    void* seenData = nullptr;
    dispatcher.addCustomEventListener("event_renderer_recreated", [&](EventCustom* event) {
        seenName = event->getEventName();
        seenData = event->getUserData();
        calls.push_back("first");
    });
    record("event_renderer_recreated", "second");
    record("other", "other");
    auto* early =
        EventListenerCustom::create("event_renderer_recreated", [&](EventCustom*) { calls.push_back("early"); });
    // Registered last, yet called first: -5 comes before the listeners added without a priority,
    // and those keep the order of their registration.
    dispatcher.addEventListenerWithFixedPriority(early, -5);

    dispatcher.dispatchCustomEvent("event_renderer_recreated", &payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "first", "second"}));
    EXPECT_EQ(seenName, "event_renderer_recreated");
    // The user data travels as a bare pointer, so the listener sees the sender's own variable and
    // not a copy.
    EXPECT_EQ(seenData, &payload);
    EXPECT_EQ(dispatcher.getListenerCount("event_renderer_recreated"), 3u);
}

TEST_F(EventDispatcherTest, RemovalByListenerOrByName) {
    EventListenerCustom* removed = record("a", "a1");
    record("a", "a2");
    record("b", "b");
    dispatcher.removeEventListener(removed);
    dispatcher.dispatchCustomEvent("a");
    dispatcher.dispatchCustomEvent("b");
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));

    calls.clear();
    dispatcher.removeCustomEventListeners("a");
    dispatcher.dispatchCustomEvent("a");
    dispatcher.dispatchCustomEvent("b");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(dispatcher.getListenerCount("a"), 0u);
}

// AddressSanitizer catches a listener freed while its callback runs.
TEST_F(EventDispatcherTest, ListenersMayChangeTheListWhileTheEventIsDelivered) {
    // Both pointers are captured by reference because they get their values only after the
    // callback has been made.
    EventListenerCustom* self = nullptr;
    EventListenerCustom* later = nullptr;
    self = dispatcher.addCustomEventListener("e", [&](EventCustom*) {
        calls.push_back("self-removing");
        dispatcher.removeEventListener(self);
        dispatcher.removeEventListener(later);
        record("e", "added");
    });
    record("e", "kept");
    later = record("e", "removed by another");

    // During this delivery "removed by another" is taken out before its turn and must not run,
    // while "added" has to wait for the next event. The second dispatch then gives "kept",
    // "added".
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"self-removing", "kept"}));
    calls.clear();
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "added"}));
}

TEST_F(EventDispatcherTest, ListenerMayDispatchAndRemoveEverything) {
    // The inner event is delivered in full inside the outer one. After that, removing everything
    // also ends the delivery under way: "outer after" never gets its turn, and the two later
    // dispatches find nobody.
    dispatcher.addCustomEventListener("outer", [&](EventCustom*) {
        calls.push_back("outer");
        dispatcher.dispatchCustomEvent("inner");
        dispatcher.removeAllEventListeners();
    });
    record("outer", "outer after");
    record("inner", "inner");
    dispatcher.dispatchCustomEvent("outer");
    dispatcher.dispatchCustomEvent("outer");
    dispatcher.dispatchCustomEvent("inner");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(EventDispatcherTest, StoppedDisabledAndSwitchedOff) {
    dispatcher.addCustomEventListener("e", [&](EventCustom* event) {
        calls.push_back("stopper");
        event->stopPropagation();
    });
    // Registered after the stopper, so it is the one that stopPropagation() cuts off.
    record("e", "after stop");
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"stopper"}));

    calls.clear();
    EventListenerCustom* disabled = record("f", "disabled");
    record("f", "enabled");
    // A disabled listener is passed over while the others still get the event; disabling the
    // dispatcher below silences them all.
    disabled->setEnabled(false);
    dispatcher.dispatchCustomEvent("f");
    EXPECT_EQ(calls, (std::vector<std::string>{"enabled"}));

    calls.clear();
    dispatcher.setEnabled(false);
    dispatcher.dispatchCustomEvent("f");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, ListenerIsRegisteredOnce) {
    LogCapture::expect("EventDispatcher::addEventListenerWithFixedPriority() -> listener refused [e]");
    EventListenerCustom* listener = record("e", "once");
    // The second registration is refused, so the listener keeps its first place and is called
    // once, not twice.
    dispatcher.addEventListenerWithFixedPriority(listener, 3);
    // A listener without a callback is refused with the same message, although nothing else is
    // registered with it.
    dispatcher.addEventListenerWithFixedPriority(EventListenerCustom::create("e", nullptr), 0);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "EventDispatcher::addEventListenerWithFixedPriority() -> listener refused [e]",
                               "EventDispatcher::addEventListenerWithFixedPriority() -> listener refused [e]"}));
    log.clear();
}

} // namespace
