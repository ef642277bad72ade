/*
 * Checks how observers of WofManager join, leave and are called. Constructing a WofManagerDelegate
 * registers it and destroying it takes it out again, while a broadcast calls those registered in
 * registration order. Each WofRecorder keeps its own heard list, and its onHeard hook can write to
 * the fixture's shared journal, which shows the order across observers or changes the list in the
 * middle of a broadcast.
 */
#include "fleets/WofManagerDelegate.h"

#include "../player/ClanManagerFixture.h"
#include "WofRecorder.h"
#include "fleets/WofManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class WofManagerDelegateTest : public ClanManagerFixture {
protected:
    static WofManager* wof() { return WofManager::getInstance(); }
    // The sender comes first and the round second; WofRecorder writes them the other way round, so
    // tell(3) is heard as "round 3 wofStartMastersRound 0".
    static void tell(int round) { wof()->broadcastStartedMastersRound(0, round); }

    // Who heard the last broadcasts, in order, through their shared journal.
    std::vector<std::string> journal;

    // The closure keeps the bare pointer to the name, so pass a string literal.
    std::function<void()> writes(const char* name) {
        return [this, name] { journal.emplace_back(name); };
    }
};

// A plain observer hears nothing; the base's notifications do nothing.
class Quiet : public WofManagerDelegate {};

TEST_F(WofManagerDelegateTest, AnObserverIsRegisteredForItsWholeLifeAndTheBaseIgnoresEveryChange) {
    WofRecorder first;
    {
        Quiet quiet;
        WofRecorder second;
        wof()->broadcastSeasonChanged("wofSeasonStart", 40);
        wof()->broadcastWarChanged(VariantMap{{"ID", 3}}, "wofDeclareWar", 41);
        wof()->broadcastStartedMastersRound(42, 2);
        EXPECT_EQ(second.heard, first.heard);
    }
    EXPECT_EQ(first.heard, (std::vector<std::string>{"season wofSeasonStart 40", "war 3 wofDeclareWar 41",
                                                     "round 2 wofStartMastersRound 42"}));
    first.heard.clear();
    tell(3);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"round 3 wofStartMastersRound 0"}))
        << "the destroyed ones are gone";
}

TEST_F(WofManagerDelegateTest, RegisteringAgainMovesAnObserverToTheEndWithoutCopyingIt) {
    WofRecorder a;
    WofRecorder b;
    a.onHeard = writes("a");
    b.onHeard = writes("b");
    wof()->registerDelegate(&a);
    // A null observer is ignored; stored, it would be called by the next broadcast.
    wof()->registerDelegate(nullptr);
    tell(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a.heard.size(), 1u);
}

TEST_F(WofManagerDelegateTest, AnObserverLeavingDuringABroadcastIsNotCalledAgain) {
    WofRecorder a;
    auto b = std::make_unique<WofRecorder>();
    WofRecorder c;
    a.onHeard = [&] {
        journal.emplace_back("a");
        // b stands between a and c in the list, so the running broadcast must notice that it is
        // gone and still go on to c.
        b.reset();
        wof()->unregisterDelegate(&a);
    };
    b->onHeard = writes("b");
    c.onHeard = writes("c");
    tell(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
    tell(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "c"}));
}

TEST_F(WofManagerDelegateTest, AnObserverAddedDuringABroadcastIsFirstCalledByTheNextOne) {
    WofRecorder a;
    std::unique_ptr<WofRecorder> added;
    a.onHeard = [&] {
        journal.emplace_back("a");
        if (!added) {
            added = std::make_unique<WofRecorder>();
            added->onHeard = writes("added");
        }
    };
    tell(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    tell(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a", "added"}));
}

TEST_F(WofManagerDelegateTest, AnObserverOutlivingTheManagerLeavesQuietly) {
    auto observer = std::make_unique<WofRecorder>();
    WofManager::destroyInstance();
    // The observer's destructor must not bring the manager back to life just to unregister.
    observer.reset();
    EXPECT_EQ(WofManager::getInstanceIfExists(), nullptr);
}

TEST_F(WofManagerDelegateTest, ACopiedObserverIsAnObserverOfItsOwn) {
    WofRecorder original;
    // The copy has to register itself, as the list holds addresses and knows just the original's.
    WofRecorder copy = original;
    tell(1);
    EXPECT_EQ(original.heard.size(), 1u);
    EXPECT_EQ(copy.heard.size(), 1u);
}

} // namespace
