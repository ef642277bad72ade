#include "engine/Node.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <new>

namespace engine {

Node::Node() = default;

Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    if (_userObject) {
        _userObject->release();
    }
    // The scheduler may still hold callbacks bound to this node when it was never
    // cleaned up; they must not outlive it.
    if (Director* director = Director::getInstanceIfExists()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
}

Node* Node::create() {
    Node* node = new (std::nothrow) Node();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() { return true; }

Scheduler* Node::scheduler() const { return Director::getInstance()->getScheduler(); }

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) {
        return;
    }
    _localZOrder = z;
    if (_parent) {
        _parent->reorderChild(this);
    }
}

void Node::reorderChild(Node* child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) {
        return;
    }
    _children.erase(it);
    insertChild(child, child->_localZOrder);
}

// After every child of the same or lower z-order: equal z-orders stay in arrival order.
void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    auto position = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->_localZOrder; });
    _children.insert(position, child);
}

void Node::addChild(Node* child) {
    if (!child) {
        log("Node::addChild() -> null child [%s]", _name.c_str());
        return;
    }
    addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild() -> null child [%s]", _name.c_str());
        return;
    }
    if (child == this || child->_parent) {
        log("Node::addChild() -> child already has a parent [%s]", child->_name.c_str());
        return;
    }
    child->retain();
    child->_parent = this;
    insertChild(child, localZOrder);
    if (_running) {
        child->onEnter();
        // While this node is still entering, its own walk finishes the child's entry.
        if (_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child && !child->_parent) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->_parent) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) {
        return;
    }
    // The child's state, not ours: a parent that is itself exiting is no longer
    // running while its children still are.
    if (child->_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit steps may have changed the children, this one included.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) {
        return;
    }
    _children.erase(it);
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        removeChild(child, cleanup);
    }
    releaseAll(children);
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::setPosition(const Vec2& position) { _position = position; }

void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }

void Node::setContentSize(const Size& size) { _contentSize = size; }

void Node::setScale(float scale) {
    _scaleX = scale;
    _scaleY = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
}

void Node::setScaleX(float scaleX) { _scaleX = scaleX; }

void Node::setScaleY(float scaleY) { _scaleY = scaleY; }

void Node::setRotation(float degrees) { _rotation = degrees; }

void Node::setUserObject(Ref* object) {
    if (object) {
        object->retain();
    }
    if (_userObject) {
        _userObject->release();
    }
    _userObject = object;
}

void Node::onEnter() {
    _running = true;
    _transitionFinished = false;
    scheduler()->resumeTarget(this);
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
    releaseAll(children);
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
    releaseAll(children);
}

void Node::onExit() {
    _running = false;
    _transitionFinished = false;
    scheduler()->pauseTarget(this);
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
    releaseAll(children);
}

void Node::cleanup() {
    scheduler()->unscheduleAllForTarget(this);
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        child->cleanup();
    }
    releaseAll(children);
}

std::vector<Node*> Node::retainedChildren() const {
    for (Node* child : _children) {
        child->retain();
    }
    return _children;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        node->release();
    }
}

void Node::update(float /*dt*/) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(SchedulerFunc callback, float interval, const std::string& key) {
    scheduler()->schedule(std::move(callback), this, interval, kRepeatForever, 0.0f, !_running, key);
}

void Node::scheduleOnce(SchedulerFunc callback, float delay, const std::string& key) {
    scheduler()->schedule(std::move(callback), this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

} // namespace engine
