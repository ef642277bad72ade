/*
 * Checks in which order ConquerManager calls its observers and what happens when that list
 * changes, also in the middle of a broadcast. The observers here are heard without a registering
 * call of their own, so being built puts them on the list and being destroyed takes them off. The
 * tests broadcast through tell() and read either a recorder's own lines or the journal that
 * several recorders share, which shows the order between them.
 */
#include "fleets/ConquerManagerDelegate.h"

#include "ConquerManagerFixture.h"
#include "fleets/ConquerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ConquerManagerDelegateTest : public ConquerManagerFixture {
protected:
    static void tell(int cityID) { conquer()->broadcastCityChanged(1, cityID, "test", 0); }

    // Who heard the last broadcasts, in order, through their shared journal.
    std::vector<std::string> journal;

    // The callback keeps the pointer, not a copy of the text, so the name has to outlive the
    // recorder; the literals used here do.
    std::function<void()> writes(const char* name) {
        return [this, name] { journal.emplace_back(name); };
    }
};

// A plain observer hears nothing; the base's notifications do nothing.
class Quiet : public ConquerManagerDelegate {};

TEST_F(ConquerManagerDelegateTest, AnObserverIsRegisteredForItsWholeLifeAndTheBaseIgnoresEveryChange) {
    Recorder first;
    {
        Quiet quiet;
        Recorder second;
        conquer()->broadcastCountryChanged(1, "a", 0);
        conquer()->broadcastCityDefenderShipChanged(1, 11, 501, VariantMap(), "b", 0);
        conquer()->broadcastCityDefenderShipsChanged(1, 11, VariantVector(), "c", 0);
        conquer()->broadcastWarChanged(VariantMap{{"ID", 1}}, "d", 0);
        conquer()->broadcastPillageChanged(VariantMap{{"ID", 2}}, "e", 0);
        // Both were on the list before the first broadcast, so they must hold the same five lines.
        EXPECT_EQ(second.heard, first.heard);
    }
    first.heard.clear();
    tell(11);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"city 1 11 test 0"})) << "the destroyed ones are gone";
}

TEST_F(ConquerManagerDelegateTest, RegisteringAgainMovesAnObserverToTheEndWithoutCopyingIt) {
    Recorder a;
    Recorder b;
    a.onHeard = writes("a");
    b.onHeard = writes("b");
    conquer()->registerDelegate(&a);
    tell(11);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    // One line, not two: registering twice must not make a broadcast call the observer twice.
    EXPECT_EQ(a.heard.size(), 1u);
}

TEST_F(ConquerManagerDelegateTest, AnObserverLeavingDuringABroadcastIsNotCalledAgain) {
    Recorder a;
    auto b = std::make_unique<Recorder>();
    Recorder c;
    // While its own callback runs, a destroys the observer due next and then leaves the list
    // itself. The broadcast has to skip b without touching the freed object and still reach c.
    a.onHeard = [&] {
        journal.emplace_back("a");
        b.reset();
        conquer()->unregisterDelegate(&a);
    };
    b->onHeard = writes("b");
    c.onHeard = writes("c");
    tell(11);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
    tell(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "c"}));
}

TEST_F(ConquerManagerDelegateTest, AnObserverAddedDuringABroadcastIsFirstCalledByTheNextOne) {
    Recorder a;
    std::unique_ptr<Recorder> added;
    a.onHeard = [&] {
        journal.emplace_back("a");
        // Without this test the second broadcast would replace the recorder.
        if (!added) {
            added = std::make_unique<Recorder>();
            added->onHeard = writes("added");
        }
    };
    tell(11);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    tell(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a", "added"}));
}

} // namespace
