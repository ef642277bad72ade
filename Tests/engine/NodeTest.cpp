/*
 * Checks the scene graph's node type: ordering and ownership of children, life-cycle steps,
 * scheduled jobs, transforms, cascading opacity and colour, protected children, components and
 * user objects. Nodes come out of their factories already in the autorelease pool, so a test that
 * clears the pool or detaches a node retains what it still needs afterwards. The fixture drops the
 * director before and after a test, and tests that need a running tree start a scene and then
 * drive frames by hand with chosen time steps. Recording nodes write into one shared journal, so
 * the order across several nodes can be compared as a single list. A captured log line that a test
 * does not clear fails that test at tear-down.
 */
#include "engine/Node.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Component.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// Writes its life-cycle steps to a shared journal and counts its deletion.
class RecordingNode : public Node {
public:
    // Hands the creation reference to the autorelease pool: the node dies at the next pool clear
    // unless a parent or a retain() holds it. The journal must outlive the node, since each
    // life-cycle step writes through the raw pointer. Without a deletions counter the destructor
    // counts nothing.
    static RecordingNode* create(const std::string& name, std::vector<std::string>* journal, int* deletions = nullptr) {
        auto* node = new RecordingNode(journal, deletions);
        node->setName(name);
        node->autorelease();
        return node;
    }
    ~RecordingNode() override {
        if (_deletions) {
            ++*_deletions;
        }
    }

    void onEnter() override {
        // The line is written before the base class passes the step on to the children, so in the
        // journal a parent comes ahead of its children. The other steps keep the same order.
        _journal->push_back(getName() + " enter");
        Node::onEnter();
        // Runs after the base step, when this node has entered but siblings later in the parent's
        // list may not have. That gap is what TreeMayChangeWhileItsStepsRun uses to add a sibling.
        if (onEnterHook) {
            onEnterHook();
        }
    }
    void onEnterTransitionDidFinish() override {
        _journal->push_back(getName() + " entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        _journal->push_back(getName() + " exit");
        // Runs before the base step, unlike the enter hook, so the tree changes while this node's
        // own exit is still under way.
        if (onExitHook) {
            onExitHook();
        }
        Node::onExit();
    }
    void cleanup() override {
        _journal->push_back(getName() + " cleanup");
        Node::cleanup();
    }

    // Optional callbacks; an empty one is skipped. They tend to capture test locals by reference,
    // so the node must not enter or exit again once those locals are gone.
    std::function<void()> onEnterHook;
    std::function<void()> onExitHook;

private:
    RecordingNode(std::vector<std::string>* journal, int* deletions) : _journal(journal), _deletions(deletions) {}

    std::vector<std::string>* _journal;
    int* _deletions;
};

class NodeTest : public ::testing::Test {
protected:
    // The director is a singleton shared by the tests of the process. Dropping it here makes the
    // next getInstance() start afresh, without a scene or jobs left by an earlier test.
    void SetUp() override { engine::Director::destroyInstance(); }
    void TearDown() override {
        // Destroyed before the log is checked, so lines logged while the director shuts down count
        // as well.
        engine::Director::destroyInstance();
        // A test that provokes a log line on purpose has to call log.clear() before it ends. The
        // call to front() is made only when the check fails, that is when there is at least one
        // line, so it never reads an empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    // A scene that is running after one frame.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        // The zero time step lets the scene start running without advancing any clock, so later
        // frames begin counting from zero.
        director()->mainLoop(0.0f);
        return scene;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Keeps the order of getChildren(), so the result can be compared directly with the expected
    // sorting.
    static std::vector<std::string> names(const Node* parent) {
        std::vector<std::string> result;
        for (const Node* child : parent->getChildren()) {
            result.push_back(child->getName());
        }
        return result;
    }

    static Node* named(const std::string& name) {
        Node* node = Node::create();
        node->setName(name);
        return node;
    }

    std::vector<std::string> journal;
    LogCapture log;
};

// Children are ordered by z-order, and equal ones by when they arrived: "below" at -1 goes to the
// front although it is added second, and "third" at 0 goes in ahead of "above" at 1.
TEST_F(NodeTest, ChildrenAreSortedByZOrderThenArrival) {
    Node* parent = Node::create();
    Node* first = named("first");
    parent->addChild(first, 0);
    parent->addChild(named("below"), -1);
    parent->addChild(named("second"), 0);
    parent->addChild(named("above"), 1);
    parent->addChild(named("third"), 0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"below", "first", "second", "third", "above"}));

    // A new z-order counts as a new arrival among its equals.
    first->setLocalZOrder(1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"below", "second", "third", "above", "first"}));
    // Going back to 0 does not restore the old place: "first" now stands behind "second" and
    // "third", which kept their arrival order.
    first->setLocalZOrder(0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"below", "second", "third", "first", "above"}));
    EXPECT_EQ(first->getLocalZOrder(), 0);
}

TEST_F(NodeTest, AddChildFormsSetZOrderTagAndName) {
    Node* parent = Node::create();
    Node* tagged = Node::create();
    Node* namedChild = Node::create();
    Node* plain = Node::create();
    // Set before adding, to show that the one-argument addChild() keeps the child's own z-order
    // instead of resetting it to 0.
    plain->setLocalZOrder(4);
    parent->addChild(tagged, 2, 65536);
    parent->addChild(namedChild, 3, "popup");
    parent->addChild(plain);

    EXPECT_EQ(tagged->getTag(), 65536);
    EXPECT_EQ(tagged->getLocalZOrder(), 2);
    EXPECT_EQ(namedChild->getName(), "popup");
    EXPECT_EQ(namedChild->getLocalZOrder(), 3);
    EXPECT_EQ(plain->getLocalZOrder(), 4);
    EXPECT_EQ(plain->getTag(), Node::kInvalidTag);
    EXPECT_EQ(tagged->getParent(), parent);
    EXPECT_EQ(parent->getChildrenCount(), 3u);

    EXPECT_EQ(parent->getChildByTag(65536), tagged);
    EXPECT_EQ(parent->getChildByName("popup"), namedChild);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);

    // Several children of one name: the first in child order.
    Node* earlier = Node::create();
    // Added last, but at z-order 0 it sorts ahead of namedChild at 3. A lookup that went by
    // arrival would return namedChild here.
    parent->addChild(earlier, 0, "popup");
    EXPECT_EQ(parent->getChildByName("popup"), earlier);
}

TEST_F(NodeTest, ParentKeepsItsChildrenAlive) {
    int deletions = 0;
    Node* parent = Node::create();
    // The parent needs a reference of its own, because the pool clear below drops the one from
    // create().
    parent->retain();
    RecordingNode* removed = RecordingNode::create("removed", &journal, &deletions);
    RecordingNode* detached = RecordingNode::create("detached", &journal, &deletions);
    RecordingNode* cleared = RecordingNode::create("cleared", &journal, &deletions);
    parent->addChild(removed);
    parent->addChild(detached);
    parent->addChild(cleared);
    // Drops the creation references. The children survive with a count of 1, which is the parent's
    // reference alone, so from here on leaving the parent deletes them.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(removed->getReferenceCount(), 1u);

    // The node is deleted inside this call and the local pointer dangles afterwards, which is why
    // the checks read the counter and not the node. The same holds for the two removals that
    // follow.
    parent->removeChild(removed);
    EXPECT_EQ(deletions, 1);
    detached->removeFromParent();
    EXPECT_EQ(deletions, 2);
    parent->removeAllChildren();
    EXPECT_EQ(deletions, 3);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    parent->addChild(RecordingNode::create("owned", &journal, &deletions));
    engine::AutoreleasePool::getInstance()->clear();
    // Gives up the last reference to the parent. Its destruction releases "owned", whose only
    // holder it was, and the counter goes from 3 to 4.
    parent->release();
    EXPECT_EQ(deletions, 4);
}

TEST_F(NodeTest, RefusesChildrenThatCannotBeAdded) {
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = named("child");
    parent->addChild(child);
    // A child that already has a parent is not moved: it stays where it is and the second parent
    // remains empty. To move a node, remove it first.
    other->addChild(child);
    // Adding a node to itself is refused with the same text as a child that has a parent. The
    // brackets carry the child's name, and they are empty here because this node has none.
    parent->addChild(parent);
    parent->addChild(nullptr);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Node::addChild() -> child already has a parent [child]",
                                                     "Node::addChild() -> child already has a parent []",
                                                     "Node::addChild() -> null child []"}));
    // These lines were expected; left in place they would fail the check in TearDown().
    log.clear();
}

// Entering takes two passes over the subtree: first every node enters, parent before child, and
// only then does each get its "entered" step. Exit and cleanup are two passes in the same way.
TEST_F(NodeTest, LifeCycleStepsFollowTheRunningScene) {
    engine::Scene* scene = runScene();
    RecordingNode* outer = RecordingNode::create("outer", &journal);
    // The outer node is not running yet, so adding to it triggers no steps. They come when the
    // whole subtree joins the running scene.
    outer->addChild(RecordingNode::create("inner", &journal));
    EXPECT_TRUE(journal.empty());

    scene->addChild(outer);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer enter", "inner enter", "outer entered", "inner entered"}));
    EXPECT_TRUE(outer->isRunning());
    EXPECT_TRUE(outer->getChildren()[0]->isRunning());

    journal.clear();
    // Keeps the node alive through both removals, since the scene lets go of its reference each
    // time.
    outer->retain();
    // With false the subtree only exits. Cleanup is left out, so the node can be added again with
    // its jobs intact.
    scene->removeChild(outer, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer exit", "inner exit"}));
    EXPECT_FALSE(outer->isRunning());

    scene->addChild(outer);
    journal.clear();
    // Without the second argument cleanup follows the exit, again parent before child.
    scene->removeChild(outer);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer exit", "inner exit", "outer cleanup", "inner cleanup"}));
    outer->release();
}

// A job belongs to its node and follows the node's running state: it waits while the node is
// outside a running scene, continues when the node enters, and goes away only with cleanup.
TEST_F(NodeTest, ScheduledWorkRunsOnlyWhileTheNodeIsRunning) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    node->retain();
    int ticks = 0;
    // An interval of 0 makes the job due in each frame, so the tick count equals the number of
    // frames the node was running.
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    director()->mainLoop(0.25f);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(node->isScheduled("tick"));

    scene->addChild(node);
    director()->mainLoop(0.25f);
    EXPECT_EQ(ticks, 1);

    // Exit without cleanup pauses the job but keeps it registered, so the next addChild() resumes
    // it without another schedule() call.
    scene->removeChild(node, false);
    director()->mainLoop(0.25f);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(node->isScheduled("tick"));

    scene->addChild(node);
    director()->mainLoop(0.25f);
    EXPECT_EQ(ticks, 2);

    // This form of removal includes cleanup, which unschedules the job for good. The extra
    // reference keeps the node valid for the check that follows.
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

// Stores the time step of each update() call, so a test can check both how often it was called and
// with what value.
class CountingNode : public Node {
public:
    static CountingNode* create() {
        auto* node = new CountingNode();
        node->autorelease();
        return node;
    }
    void update(float dt) override { steps.push_back(dt); }
    std::vector<float> steps;
};

TEST_F(NodeTest, UpdateAndOneShotOfARunningNode) {
    engine::Scene* scene = runScene();
    CountingNode* node = CountingNode::create();
    scene->addChild(node);
    node->scheduleUpdate();
    int shots = 0;
    // The four frames add up to 1.0 s, twice the delay, yet the shot counts once and its key is
    // free again afterwards.
    node->scheduleOnce([&](float) { ++shots; }, 0.5f, "shot");
    for (int i = 0; i < 4; ++i) {
        director()->mainLoop(0.25f);
    }
    // Comparing floats exactly works because 0.25 has an exact binary form and the director passes
    // the step through unchanged.
    EXPECT_EQ(node->steps, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(node->isScheduled("shot"));

    node->unscheduleUpdate();
    director()->mainLoop(0.25f);
    EXPECT_EQ(node->steps.size(), 4u);
}

TEST_F(NodeTest, DeletedNodeTakesItsJobsAlong) {
    Node* node = Node::create();
    node->schedule([](float) { FAIL() << "job of a deleted node ran"; }, 0.0f, "tick");
    engine::Scheduler* scheduler = director()->getScheduler();
    ASSERT_TRUE(scheduler->isScheduled("tick", node));
    // The pool holds the only reference, so this deletes the node. Its address is still passed to
    // the scheduler below, but nothing is called through it any more.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(scheduler->isScheduled("tick", node));
    scheduler->update(0.25f);
}

// Changes a child list from inside a step that is walking the same list. The hooks add and remove
// siblings while their common parent is entering or exiting; no sibling may be skipped or handled
// twice.
TEST_F(NodeTest, TreeMayChangeWhileItsStepsRun) {
    engine::Scene* scene = runScene();
    RecordingNode* holder = RecordingNode::create("holder", &journal);
    RecordingNode* remover = RecordingNode::create("remover", &journal);
    RecordingNode* victim = RecordingNode::create("victim", &journal);
    holder->addChild(remover);
    holder->addChild(victim);
    // The holder already counts as running when this fires, so the newcomer enters at once, ahead
    // of "victim", which is still waiting its turn. In the second pass it comes last, as the last
    // in child order.
    remover->onEnterHook = [&] { holder->addChild(RecordingNode::create("newcomer", &journal)); };
    // The default removal cleans up too, so "victim cleanup" appears in the middle of the exit
    // pass and the victim is absent from the later cleanup pass.
    remover->onExitHook = [&] { holder->removeChild(victim); };

    scene->addChild(holder);
    // The newcomer arrives while its parent is entering: it finishes entering with
    // its siblings, once.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"holder enter", "remover enter", "newcomer enter", "victim enter",
                                        "holder entered", "remover entered", "victim entered", "newcomer entered"}));
    journal.clear();
    remover->onEnterHook = nullptr;
    // The victim leaves while its parent is exiting; it still gets its exit step.
    scene->removeChild(holder);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"holder exit", "remover exit", "victim exit", "victim cleanup", "newcomer exit",
                                        "holder cleanup", "remover cleanup", "newcomer cleanup"}));
}

// A user object is held by reference count: setting one retains it, and replacing it or deleting
// the node releases it.
TEST_F(NodeTest, UserObjectIsRetainedWhileSet) {
    Node* node = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    node->setUserObject(first);
    // One reference belongs to the pool, the other to the node.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    node->setUserObject(second);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(node->getUserObject(), second);
    // Brings the count to 3: pool, node and this one. The clear takes away the pool's reference
    // and, by deleting the node, the node's as well, which leaves 1.
    second->retain();
    engine::AutoreleasePool::getInstance()->clear(); // deletes node, which lets go of second
    EXPECT_EQ(second->getReferenceCount(), 1u);
    second->release();
}

TEST_F(NodeTest, NewNodeDefaults) {
    Node* node = Node::create();
    // The same value as Node::kInvalidTag, written out so that a change of the constant is noticed
    // here.
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_EQ(node->getName(), "");
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getRotation(), 0.0f);
    EXPECT_EQ(node->getPosition(), engine::Vec2());
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2());
    EXPECT_EQ(node->getContentSize(), engine::Size());
    EXPECT_FALSE(node->isRunning());
}

// One row of the transform table: the node's settings, a point in the node's own space, where that
// point must land in the parent's space, and the box the node must cover there.
struct TransformCase {
    const char* name;
    Vec2 position;
    // A fraction of the size, not a length: (0.5, 0.5) on a 40 by 20 node is the point (20, 10).
    Vec2 anchor;
    Size size;
    float scaleX;
    float scaleY;
    float rotation;
    // When true the node's origin, not its anchor point, is placed on the position.
    bool ignoreAnchor;
    Vec2 local;
    Vec2 inParent;
    Rect boundingBox;
};

// Each row checks the forward mapping, the bounding box and the way back through the inverse.
TEST_F(NodeTest, NodeToParentTransformsTable) {
    // For "scale about the anchor" the anchor lies at (20, 10), so the local point (40, 20)
    // becomes (100 + 20 * 2, 100 + 10 * 3) = (140, 130), and the origin lands on (60, 70). For
    // "mirrored" the origin goes to 50 + (0 - 10) * -1 = 60 while the far edge goes to 40; the box
    // still starts at the smaller value and keeps a positive width.
    const TransformCase cases[] = {
        {"translation only", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {5, 5}, {15, 25}, {10, 20, 100, 50}},
        {"anchor at the centre sits on the position",
         {100, 100},
         {0.5f, 0.5f},
         {40, 20},
         1,
         1,
         0,
         false,
         {0, 0},
         {80, 90},
         {80, 90, 40, 20}},
        {"scale about the anchor",
         {100, 100},
         {0.5f, 0.5f},
         {40, 20},
         2,
         3,
         0,
         false,
         {40, 20},
         {140, 130},
         {60, 70, 80, 60}},
        {"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {10, 0}, {0, -10}, {0, -10, 10, 10}},
        {"ignoring the anchor puts the origin on the position",
         {100, 100},
         {0.5f, 0.5f},
         {40, 20},
         1,
         1,
         0,
         true,
         {0, 0},
         {100, 100},
         {100, 100, 40, 20}},
        {"mirrored", {50, 0}, {0.5f, 0}, {20, 10}, -1, 1, 0, false, {0, 0}, {60, 0}, {40, 0, 20, 10}},
    };
    for (const TransformCase& c : cases) {
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        const Vec2 mapped = node->getNodeToParentTransform().apply(c.local);
        // Rotation goes through sine and cosine, which are not exact in float at 90 degrees, so
        // the results are compared with a tolerance.
        EXPECT_NEAR(mapped.x, c.inParent.x, 1e-4f) << c.name;
        EXPECT_NEAR(mapped.y, c.inParent.y, 1e-4f) << c.name;
        const Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.boundingBox.origin.x, 1e-4f) << c.name;
        EXPECT_NEAR(box.origin.y, c.boundingBox.origin.y, 1e-4f) << c.name;
        EXPECT_NEAR(box.size.width, c.boundingBox.size.width, 1e-4f) << c.name;
        EXPECT_NEAR(box.size.height, c.boundingBox.size.height, 1e-4f) << c.name;
        // Starts from the computed point and not the expected one, so the rounding of both
        // directions adds up; hence the wider tolerance.
        const Vec2 back = node->getParentToNodeTransform().apply(mapped);
        EXPECT_NEAR(back.x, c.local.x, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, c.local.y, 1e-3f) << c.name;
    }
}

// The inner anchor is at (10, 10) of its own space and sits on position (10, 10), so the inner
// origin coincides with the outer one and maps to (100, 50).
TEST_F(NodeTest, WorldConversionsGoThroughEveryAncestor) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2.0f);
    Node* inner = Node::create();
    inner->setPosition(10, 10);
    inner->setContentSize(Size(20, 20));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    outer->addChild(inner);
    EXPECT_EQ(inner->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 50));
    // The AR forms measure from the anchor point: (0, 0) is local (10, 10), which the outer node
    // takes to (100 + 10 * 2, 50 + 10 * 2).
    EXPECT_EQ(inner->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(120, 70));
    // The reverse: (140 - 100) / 2 = 20 and (90 - 50) / 2 = 20. Measured from the anchor, 10 less
    // on each axis.
    EXPECT_EQ(inner->convertToNodeSpace(Vec2(140, 90)), Vec2(20, 20));
    EXPECT_EQ(inner->convertToNodeSpaceAR(Vec2(140, 90)), Vec2(10, 10));
}

TEST_F(NodeTest, NormalizedPositionFollowsTheParentItGetsAndItsSize) {
    Node* child = Node::create();
    // A fraction of the parent's content size. It can only be resolved once there is a parent, and
    // it is worked out again whenever that size changes: 0.5 * 200 = 100 and 0.25 * 100 = 25.
    child->setPositionNormalized(Vec2(0.5f, 0.25f));
    EXPECT_EQ(child->getPosition(), Vec2()) << "no parent yet";
    Node* parent = Node::create();
    parent->setContentSize(Size(200, 100));
    parent->addChild(child);
    EXPECT_EQ(child->getPosition(), Vec2(100, 25));
    parent->setContentSize(Size(400, 40));
    EXPECT_EQ(child->getPosition(), Vec2(200, 10));
    // An absolute position ends the normalized mode, so the resize that follows no longer moves
    // the child.
    child->setPosition(1, 2);
    EXPECT_FALSE(child->isUsingNormalizedPosition());
    parent->setContentSize(Size(10, 10));
    EXPECT_EQ(child->getPosition(), Vec2(1, 2));
}

// A node's own value and its displayed value are separate. The displayed one is multiplied by the
// parent's displayed value only if that parent has cascading switched on.
TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setOpacity(128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255) << "no cascading anywhere";
    root->setCascadeOpacityEnabled(true);
    EXPECT_EQ(middle->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255) << "the middle does not pass it on";
    middle->setCascadeOpacityEnabled(true);
    leaf->setOpacity(128);
    // 128 * 128 / 255 is about 64.25 and is cut to 64. The node's own opacity stays at 128.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getOpacity(), 128);
    middle->removeChild(leaf);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128) << "detached: its own value again";

    root->setCascadeColorEnabled(true);
    root->setColor(engine::Color3B(255, 0, 128));
    middle->setColor(engine::Color3B(128, 255, 255));
    // Worked out per channel: 128 * 255 / 255 = 128, 255 * 0 / 255 = 0 and 255 * 128 / 255 = 128.
    EXPECT_EQ(middle->getDisplayedColor(), engine::Color3B(128, 0, 128));
    EXPECT_EQ(middle->getColor(), engine::Color3B(128, 255, 255));
}

// Protected children get a parent, a tag and the life-cycle steps like others, but sit in a list
// of their own that getChildren() and removeAllChildren() do not touch.
TEST_F(NodeTest, ProtectedChildrenLiveWithTheNodeButStayOutOfItsChildList) {
    engine::Scene* scene = runScene();
    auto* widget = RecordingNode::create("widget", &journal);
    auto* image = RecordingNode::create("image", &journal);
    widget->addProtectedChild(image, -1, 5);
    EXPECT_TRUE(widget->getChildren().empty());
    EXPECT_EQ(widget->getProtectedChildren().size(), 1u);
    EXPECT_EQ(image->getParent(), widget);
    EXPECT_EQ(image->getTag(), 5);
    scene->addChild(widget);
    EXPECT_TRUE(image->isRunning());
    widget->removeAllChildren();
    EXPECT_EQ(image->getParent(), widget) << "removeAllChildren leaves protected children";
    // Removal through the child itself does reach the protected list, and it accounts for the
    // image's exit and cleanup at the end of the journal.
    image->removeFromParent();
    EXPECT_TRUE(widget->getProtectedChildren().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"widget enter", "image enter", "widget entered", "image entered",
                                                 "image exit", "image cleanup"}));
}

TEST_F(NodeTest, ComponentsAreNamedOnceAndRetainedWhileAttached) {
    Node* node = Node::create();
    engine::AudioComponent* sound = engine::AudioComponent::create("Audio");
    sound->setFile("sounds/a.ogg");
    // Taken as a baseline so that the checks measure only what attaching adds and removing takes
    // back.
    const unsigned int before = sound->getReferenceCount();
    EXPECT_TRUE(node->addComponent(sound));
    EXPECT_EQ(sound->getReferenceCount(), before + 1);
    EXPECT_EQ(sound->getOwner(), node);
    EXPECT_EQ(node->getComponent("Audio"), sound);
    // The name is the key within a node: a second component called "Audio" is refused and the
    // first stays attached.
    EXPECT_FALSE(node->addComponent(engine::Component::create("Audio")));
    EXPECT_TRUE(log.contains("Node::addComponent() -> component refused [Audio]"));
    log.clear();
    EXPECT_TRUE(node->removeComponent("Audio"));
    EXPECT_EQ(sound->getOwner(), nullptr);
    EXPECT_EQ(sound->getReferenceCount(), before);
    EXPECT_EQ(node->getComponent("Audio"), nullptr);
}

TEST_F(NodeTest, UserDataIsAPlainPointer) {
    Node* node = Node::create();
    int value = 3;
    // An int has no reference count, so nothing is retained here, in contrast to setUserObject().
    // The caller has to keep the value alive for as long as the pointer is used.
    node->setUserData(&value);
    EXPECT_EQ(node->getUserData(), &value);
}

} // namespace
