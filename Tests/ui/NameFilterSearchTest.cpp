// The filter of a typed search on a running node: the least length and repeats send
// nothing, typing sends a delay after the last change, return at once, one search at
// a time with a stale reply dropped for the newest filter, and the owner's other
// actions untouched.
#include "ui/NameFilterSearch.h"

#include "engine/ActionInterval.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a filter with a least length of 2 and a delay of 1 s on a node in a running scene, and
// collects in a list each text the filter sends. Typing waits for frames to pass, while return
// sends without any. A sent text stays in flight until takeReply() is called with it, so the tests
// play the server's part themselves. Time passes only through frames(), which makes the delays
// exact to a frame.
class NameFilterSearchTest : public ::testing::Test {
protected:
    static constexpr int kTag = 41;

    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0.0f);
        owner = engine::Node::create();
        scene->addChild(owner);
        filter = std::make_unique<NameFilterSearch>(owner, 2, 1.0f, kTag,
                                                    [this](const std::string& text) { sent.push_back(text); });
    }

    void TearDown() override {
        // The filter goes first because it was built on the owner node, which belongs to the scene
        // that is torn down next.
        filter.reset();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    engine::Node* owner = nullptr;
    std::vector<std::string> sent;
    std::unique_ptr<NameFilterSearch> filter;
};

TEST_F(NameFilterSearchTest, ShortTextsAndTheNewestFilterSendNothing) {
    const struct {
        const char* text;
        // The cases build on each other: the second "ab" is refused only because the first one was
        // just sent. The last text is a single letter of two bytes in UTF-8 and is sent, so the
        // least length counts bytes and not letters.
        bool sends;
    } cases[] = {{"", false}, {"a", false}, {"ab", true}, {"ab", false}, {"\xC3\xA9", true}};
    for (const auto& c : cases) {
        sent.clear();
        filter->returnPressed(c.text);
        EXPECT_EQ(!sent.empty(), c.sends) << "'" << c.text << "'";
        if (!sent.empty()) {
            // The reply ends the search in flight; without it the next text would have to wait and
            // the following case would fail.
            EXPECT_TRUE(filter->takeReply(sent.back()));
        }
    }
}

TEST_F(NameFilterSearchTest, TypingSendsOnceADelayAfterTheLastChange) {
    filter->textChanged("ab");
    frames(5, 0.1f);
    // The second change starts the delay afresh. After 9 more frames 1.4 s have passed since "ab"
    // but only 0.9 s since "abc", so nothing is sent; two frames later it is 1.1 s and "abc" goes
    // out alone.
    filter->textChanged("abc");
    frames(9, 0.1f);
    EXPECT_TRUE(sent.empty());
    frames(2, 0.1f);
    EXPECT_EQ(sent, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(filter->getFilterInFlight(), "abc");
    frames(20, 0.1f);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(NameFilterSearchTest, ReturnSendsAtOnceAndDropsThePendingDelay) {
    filter->textChanged("ab");
    filter->returnPressed("abc");
    EXPECT_EQ(sent, (std::vector<std::string>{"abc"}));
    // With the reply taken no search is in flight, so a delay left over from "ab" would be free to
    // send during the next 2 s.
    EXPECT_TRUE(filter->takeReply("abc"));
    frames(20, 0.1f);
    EXPECT_EQ(sent.size(), 1u) << "the typed filter's delay was stopped";
}

TEST_F(NameFilterSearchTest, AStaleReplyIsDroppedAndTheNewestFilterSent) {
    filter->returnPressed("dr");
    // "dr" is still in flight, so this text is only remembered, and "drake" replaces it before it
    // is ever sent.
    filter->returnPressed("dra");
    filter->returnPressed("drake");
    EXPECT_EQ(sent, (std::vector<std::string>{"dr"})) << "one search at a time";
    EXPECT_EQ(filter->getFilter(), "drake");
    // False tells the owner not to use the reply, as the filter has moved on. The same call sends
    // "drake" at once, without a delay.
    EXPECT_FALSE(filter->takeReply("dr"));
    EXPECT_EQ(sent, (std::vector<std::string>{"dr", "drake"})) << "only the newest follows";
    EXPECT_TRUE(filter->takeReply("drake"));
    EXPECT_TRUE(filter->getFilterInFlight().empty());
}

TEST_F(NameFilterSearchTest, TheOwnersOtherActionsKeepRunning) {
    // Stands for an action of the owner that has nothing to do with the filter. The expected 2 is
    // this one plus a single pending delay: 3 would mean that the second change left the first
    // delay running, 1 that it stopped the foreign action too.
    owner->runAction(engine::DelayTime::create(5.0f));
    filter->textChanged("ab");
    filter->textChanged("abc");
    EXPECT_EQ(owner->getNumberOfRunningActions(), 2u);
}

} // namespace
