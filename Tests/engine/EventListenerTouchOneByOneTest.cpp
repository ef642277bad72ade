/*
 * Checks how touches given to the GLView in pixels reach one-by-one listeners through the
 * director's dispatcher: in which coordinates, in which order, and who keeps a touch after
 * claiming it. SetUp() builds a fresh director with a view and a running scene, because listeners
 * bound to nodes get touches only while their node runs. tap() plays one phase of a touch and
 * recorder() makes listeners that journal what they get. The last test covers key listeners bound
 * to nodes in the same way.
 */
#include "engine/EventListenerTouch.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Vec2;

class EventListenerTouchOneByOneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        // 800 x 400 pixels showing a 400 x 200 design area: 2 pixels a point.
        engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 800, 400));
        // Width and height both give a ratio of 2, so the design area fills the frame and the
        // expected positions need no offset for bars.
        view->setDesignResolutionSize(400, 200, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        // The scene starts running only within a frame. Without this one, nodes added by the tests
        // would not run and their listeners would stay silent.
        director()->mainLoop(0.0f);
    }
    // Listeners that still exist hold this fixture in their callbacks, so the director and its
    // dispatcher go before the fixture does.
    void TearDown() override {
        engine::Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A listener that writes "<label> <phase>" for what it gets and claims when told.
    EventListenerTouchOneByOne* recorder(const std::string& label, bool claims, bool swallows) {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The value returned here is the claim: true brings the later phases of this touch to the
        // listener, false ends its part in it.
        listener->onTouchBegan = [this, label, claims](engine::Touch*, engine::Event*) {
            journal.push_back(label + " began");
            return claims;
        };
        listener->onTouchMoved = [this, label](engine::Touch*, engine::Event*) { journal.push_back(label + " moved"); };
        listener->onTouchEnded = [this, label](engine::Touch*, engine::Event*) { journal.push_back(label + " ended"); };
        listener->onTouchCancelled = [this, label](engine::Touch*, engine::Event*) {
            journal.push_back(label + " cancelled");
        };
        return listener;
    }

    // The parent keeps the node, so the pointer returned is good for as long as the parent holds
    // it.
    engine::Node* child(engine::Node* parent, int z) {
        engine::Node* node = engine::Node::create();
        parent->addChild(node, z);
        return node;
    }

    // Phase 0 begins, 1 moves, 2 ends, and anything else cancels. The id is the same in every
    // call, so a sequence of taps is one finger, and a test ends or cancels what it began before
    // beginning again. The view expects arrays, and the addresses of single values serve as arrays
    // of length 1.
    static void tap(int phase, float x, float y) {
        int id = 1;
        engine::GLView* view = director()->getOpenGLView();
        switch (phase) {
        case 0:
            view->handleTouchesBegin(1, &id, &x, &y);
            break;
        case 1:
            view->handleTouchesMove(1, &id, &x, &y);
            break;
        case 2:
            view->handleTouchesEnd(1, &id, &x, &y);
            break;
        default:
            view->handleTouchesCancel(1, &id, &x, &y);
            break;
        }
    }

    LogCapture log;
    engine::Scene* scene = nullptr;
    std::vector<std::string> journal;
};

TEST_F(EventListenerTouchOneByOneTest, TouchesArriveInDesignPointsFromTheLowerLeft) {
    Vec2 location;
    Vec2 inView;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        location = touch->getLocation();
        inView = touch->getLocationInView();
        return true;
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    tap(0, 100, 40); // pixels, from the upper left
    // 100 pixels / 2 = 50 points across. 40 pixels / 2 = 20 points down from the top, which is 200
    // - 20 = 180 up from the bottom. getLocationInView() keeps the pixels as they came.
    EXPECT_EQ(location, Vec2(50, 180));
    EXPECT_EQ(inView, Vec2(100, 40));
    tap(2, 100, 40);
}

TEST_F(EventListenerTouchOneByOneTest, OrderIsFixedBelowZeroThenTopmostNodeFirstThenFixedAboveZero) {
    // Drawn from back to front the order is back (-1), middle (0), then the branch of front (5):
    // belowFront, front itself, frontChild. A child with a negative z is drawn before its parent.
    // Touches take the reverse of this order.
    engine::Node* back = child(scene, -1);
    engine::Node* front = child(scene, 5);
    engine::Node* frontChild = child(front, 0);
    engine::Node* belowFront = child(front, -3);
    engine::Node* middle = child(scene, 0);
    // The listeners are registered out of order on purpose, so the expected list cannot come from
    // registration alone. None of them claims, so the touch passes through all seven.
    dispatcher()->addEventListenerWithFixedPriority(recorder("late", false, false), 10);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("back", false, false), back);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("front", false, false), front);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("frontChild", false, false), frontChild);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("belowFront", false, false), belowFront);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("middle", false, false), middle);
    dispatcher()->addEventListenerWithFixedPriority(recorder("early", false, false), -5);
    tap(0, 10, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"early began", "frontChild began", "front began", "belowFront began",
                                                 "middle began", "back began", "late began"}));
    tap(2, 10, 10);
    journal.clear();
    // A global z of 1 beats every place in the tree, so back moves from last among the nodes to
    // first. Only "early" with its fixed priority below zero still precedes it, which makes it
    // entry 1.
    back->setGlobalZOrder(1.0f); // drawn after everything else
    tap(0, 10, 10);
    ASSERT_EQ(journal.size(), 7u);
    EXPECT_EQ(journal[1], "back began");
}

TEST_F(EventListenerTouchOneByOneTest, ASwallowingClaimKeepsTheTouchAndItsLaterPhases) {
    engine::Node* top = child(scene, 2);
    engine::Node* below = child(scene, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("top", true, true), top);
    // This listener would claim the touch as well, but the one above swallows it, so not even its
    // began phase arrives.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("below", true, false), below);
    tap(0, 1, 1);
    tap(1, 2, 2);
    tap(2, 2, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"top began", "top moved", "top ended"}));
}

TEST_F(EventListenerTouchOneByOneTest, OnlyClaimersGetMovesAndANonSwallowingClaimLetsOthersClaimToo) {
    engine::Node* top = child(scene, 3);
    engine::Node* middle = child(scene, 2);
    engine::Node* bottom = child(scene, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("top", true, false), top);
    // Swallowing counts only together with a claim. This listener swallows but returns false, so
    // the touch goes on to bottom, and middle gets neither the move nor the cancel.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("middle", false, true), middle);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("bottom", true, true), bottom);
    tap(0, 1, 1);
    tap(1, 2, 2);
    tap(3, 2, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"top began", "middle began", "bottom began", "top moved",
                                                 "bottom moved", "top cancelled", "bottom cancelled"}));
}

TEST_F(EventListenerTouchOneByOneTest, ListenersOfNodesThatDoNotRunOrAreDisabledGetNothing) {
    engine::Node* detached = engine::Node::create();
    // Without this reference the pool, cleared in the next line, would delete the node. Afterwards
    // it is the only one left, so release() at the end of the test deletes the node at a known
    // moment.
    detached->retain();
    engine::AutoreleasePool::getInstance()->clear();
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("detached", true, true), detached);
    EventListenerTouchOneByOne* disabled = recorder("disabled", true, true);
    dispatcher()->addEventListenerWithFixedPriority(disabled, -1);
    // Disabling does not unregister: the listener still counts among the three below, next to
    // "detached" and "open".
    disabled->setEnabled(false);
    dispatcher()->addEventListenerWithFixedPriority(recorder("open", true, true), 1);
    tap(0, 1, 1);
    tap(2, 1, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"open began", "open ended"}));
    // A node's end takes its listeners along.
    EXPECT_EQ(dispatcher()->getListenerCount(EventListenerTouchOneByOne::kListenerID), 3u);
    detached->release();
    // Deleting the node took its listener with it, so the count falls from 3 to 2.
    EXPECT_EQ(dispatcher()->getListenerCount(EventListenerTouchOneByOne::kListenerID), 2u);
}

TEST_F(EventListenerTouchOneByOneTest, AListenerMayRemoveItselfWhileItGetsATouch) {
    engine::Node* node = child(scene, 0);
    EventListenerTouchOneByOne* listener = recorder("self", true, true);
    // Replaces the callback set by recorder(). The listener is removed while this very callback
    // runs, so the dispatcher has to keep it alive until the call returns. The second tap finds no
    // listener.
    listener->onTouchEnded = [this, listener](engine::Touch*, engine::Event*) {
        journal.push_back("self ended");
        dispatcher()->removeEventListener(listener);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    tap(0, 1, 1);
    tap(2, 1, 1);
    tap(0, 1, 1);
    tap(2, 1, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"self began", "self ended"}));
}

TEST_F(EventListenerTouchOneByOneTest, PriorityZeroBelongsToTheSceneGraph) {
    // Priority 0 is refused for fixed listeners, because the fixed ones are sorted below and above
    // zero and the nodes take the place between them.
    dispatcher()->addEventListenerWithFixedPriority(recorder("zero", true, true), 0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "EventDispatcher::addEventListenerWithFixedPriority() -> priority 0 is the scene "
                               "graph's [__touch_one_by_one]"});
    log.clear();
}

TEST_F(EventListenerTouchOneByOneTest, KeyListenersBoundToNodesGetKeysWhileTheNodeRuns) {
    std::vector<int> released;
    engine::Node* node = child(scene, 0);
    engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
    // Only the release callback is set, so the pressed event below passes without a trace.
    listener->onKeyReleased = [&released](engine::EventKeyboard::KeyCode code, engine::Event*) {
        released.push_back(static_cast<int>(code));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // The second argument tells the direction: false is a release, true a press.
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    engine::EventKeyboard pressed(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher()->dispatchEvent(&back);
    dispatcher()->dispatchEvent(&pressed);
    // The extra reference keeps the node alive once it has left its parent. The third event
    // therefore meets a node that exists but does not run, which is a different case from a
    // deleted one.
    node->retain();
    node->removeFromParent();
    dispatcher()->dispatchEvent(&back);
    node->release();
    // One entry for three events: the press has no callback and the last release comes too late. 6
    // is the number behind KEY_BACK.
    EXPECT_EQ(released, std::vector<int>{6});
}

} // namespace
