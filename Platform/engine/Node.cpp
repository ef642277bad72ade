/*
 * Keeps a tree of retained nodes consistent while callbacks may change it at any moment. Adding
 * and removing go through one attach and one detach routine, which pair each retain with a
 * release, keep both child lists sorted and send the life-cycle calls. Walks that run node
 * callbacks work on a retained snapshot from retainedChildren() that goes back to releaseAll().
 * Transforms are computed on demand from position, anchor, scale and rotation, whereas displayed
 * opacity and colour are stored and pushed down the subtree on each change. Timed work and actions
 * are handed to the Director's scheduler and action manager with the node as target.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Component.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// The product is scaled back to 0..255 and rounded down: 128 under 128 gives 16384 / 255 = 64. A
// parent value of 255 leaves the node's own value unchanged, so 255 is passed where nothing
// cascades.
uint8_t multiplyOpacity(uint8_t own, uint8_t parent) {
    return static_cast<uint8_t>(static_cast<unsigned>(own) * parent / 255u);
}

// Works per channel as multiplyOpacity() does, with white as the neutral parent colour.
Color3B multiplyColor(const Color3B& own, const Color3B& parent) {
    return Color3B(static_cast<uint8_t>(own.r * parent.r / 255), static_cast<uint8_t>(own.g * parent.g / 255),
                   static_cast<uint8_t>(own.b * parent.b / 255));
}

} // namespace

Node::Node() = default;

// Children may be retained elsewhere and outlive this node, so their parent pointer is cleared
// before the release. They get no exit or cleanup call from here; those belong to detachChild().
Node::~Node() {
    for (Node* child : _children) {
        child->setParent(nullptr);
        child->release();
    }
    _children.clear();
    for (Node* child : _protectedChildren) {
        child->setParent(nullptr);
        child->release();
    }
    _protectedChildren.clear();
    for (Component* component : _components) {
        component->onRemove();
        component->release();
    }
    if (_userObject) {
        _userObject->release();
    }
    // The scheduler may still hold callbacks bound to this node when it was never
    // cleaned up, and listeners may still name it; neither must outlive it.
    if (Director* director = Director::getInstanceIfExists()) {
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// The node comes back autoreleased, so a caller that keeps it must retain it or attach it to a
// parent. A failed allocation and a failed init() both end in the delete, which does nothing on
// null.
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

std::string Node::getDescription() const { return "Node"; }

Scheduler* Node::scheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::actionManager() const { return Director::getInstance()->getActionManager(); }

// An unchanged z returns early, so the node keeps its place among its equals. A changed one moves
// it behind them: with A and B at 0 and C at 1, setting A to 1 gives B, C, A.
void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) {
        return;
    }
    _localZOrder = z;
    if (_parent) {
        _parent->reorderChild(this);
    }
}

// The child is taken out before it is put back because its z has already changed, and the binary
// search in insertSorted() needs a sorted list. The list's reference moves along with the pointer,
// so there is no retain or release.
void Node::reorderChild(Node* child) {
    for (std::vector<Node*>* list : {&_children, &_protectedChildren}) {
        auto it = std::find(list->begin(), list->end(), child);
        if (it != list->end()) {
            list->erase(it);
            insertSorted(*list, child, child->_localZOrder);
            return;
        }
    }
}

// After every child of the same or lower z-order: equal z-orders stay in arrival order.
void Node::insertSorted(std::vector<Node*>& list, Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    // upper_bound finds the first sibling with a greater z: adding 0 to -1, 0, 0, 2 inserts at
    // index 3, just before the 2.
    auto position = std::upper_bound(list.begin(), list.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->_localZOrder; });
    list.insert(position, child);
}

bool Node::isChildOf(const Node* parent) const { return _parent == parent; }

void Node::addChild(Node* child) {
    if (!child) {
        log("Node::addChild() -> null child [%s]", _name.c_str());
        return;
    }
    addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder) { attachChild(child, localZOrder, ChildList::REGULAR); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set before attaching, so the child's onEnter() can already see it. A child that
    // has a parent is about to be refused and keeps its old tag.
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

void Node::addProtectedChild(Node* child, int localZOrder, int tag) {
    // kInvalidTag, the default argument, means that the child's present tag stays.
    if (child && !child->_parent && tag != kInvalidTag) {
        child->setTag(tag);
    }
    attachChild(child, localZOrder, ChildList::PROTECTED);
}

// The order matters: the parent pointer is set before applyParentAppearance(), which reads it, and
// the child is in the list before onEnter() runs, so its callbacks find a complete tree. The
// retain made here is undone by detachChild() or the destructor.
void Node::attachChild(Node* child, int localZOrder, ChildList list) {
    if (!child) {
        log("Node::addChild() -> null child [%s]", _name.c_str());
        return;
    }
    if (child == this || child->_parent) {
        log("Node::addChild() -> child already has a parent [%s]", child->_name.c_str());
        return;
    }
    child->retain();
    child->setParent(this);
    insertSorted(list == ChildList::REGULAR ? _children : _protectedChildren, child, localZOrder);
    child->applyParentAppearance();
    if (_running) {
        child->onEnter();
        // While this node is still entering, its own walk finishes the child's entry.
        if (_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::removeChild(Node* child, bool cleanup) { detachChild(child, cleanup, ChildList::REGULAR); }

void Node::removeProtectedChild(Node* child, bool cleanup) { detachChild(child, cleanup, ChildList::PROTECTED); }

// Counterpart of attachChild(). The exit calls and the cleanup run while the child is still
// attached, so they can use its parent.
void Node::detachChild(Node* child, bool cleanup, ChildList which) {
    if (!child || child->_parent != this) {
        return;
    }
    std::vector<Node*>& list = which == ChildList::REGULAR ? _children : _protectedChildren;
    // A child of this node may sit in the other list: removeChild() on a protected child ends here
    // without effect, and so does removeProtectedChild() on a regular one.
    if (std::find(list.begin(), list.end(), child) == list.end()) {
        return;
    }
    // The child's state, not ours: a parent that is itself exiting is no longer
    // running while its children still are.
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit steps may have changed the children, this one included.
    auto it = std::find(list.begin(), list.end(), child);
    // A nested removal has already detached the child and released the tree's reference; going on
    // would release it twice.
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    child->setParent(nullptr);
    // Without a parent the neutral 255 and white apply, so the child displays its own opacity and
    // colour again. The release comes last because it may destroy the child.
    child->applyParentAppearance();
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

// Picks the list that holds this node, since each removal call accepts only its own kind. The
// parent's reference may be the last one, so nothing may touch the node after the call.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (!_parent) {
        return;
    }
    const auto& protectedChildren = _parent->_protectedChildren;
    if (std::find(protectedChildren.begin(), protectedChildren.end(), this) != protectedChildren.end()) {
        _parent->removeProtectedChild(this, cleanup);
    } else {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild() edits _children, so the loop runs over a copy. The extra retains keep each
    // pointer valid if one child's exit removes a sibling, which removeChild() then skips.
    // Children added by callbacks during the loop are not in the copy and stay.
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        child->retain();
    }
    for (Node* child : children) {
        removeChild(child, cleanup);
    }
    releaseAll(children);
}

// Uses the same retained copy as removeAllChildrenWithCleanup(), but always with cleanup.
void Node::removeAllProtectedChildren() {
    std::vector<Node*> children = _protectedChildren;
    for (Node* child : children) {
        child->retain();
    }
    for (Node* child : children) {
        removeProtectedChild(child, true);
    }
    releaseAll(children);
}

// Looks at direct, regular children only; neither deeper descendants nor protected children are
// found.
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

// ---- Geometry.

const Vec2& Node::getPosition() const {
    // Resolved anew on each read, so a resized parent needs no notification: (0.5, 0.25) in an 800
    // x 600 parent gives (400, 150). Without a parent the last stored position is returned. The
    // result is a reference to _position, which a later read may overwrite.
    if (_usingNormalizedPosition && _parent) {
        const Size& size = _parent->getContentSize();
        _position = Vec2(_normalizedPosition.x * size.width, _normalizedPosition.y * size.height);
    }
    return _position;
}

void Node::setPosition(const Vec2& position) {
    _usingNormalizedPosition = false;
    _position = position;
}

// Only the fraction is stored; getPosition() turns it into coordinates once there is a parent.
void Node::setPositionNormalized(const Vec2& position) {
    _normalizedPosition = position;
    _usingNormalizedPosition = true;
}

void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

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

// p' = R S (p - anchor) + position (+ anchor when the anchor is ignored for the
// position); the rotation is clockwise.
AffineTransform Node::getNodeToParentTransform() const {
    const float radians = _rotation * kDegreesToRadians;
    const float cosine = _rotation == 0.0f ? 1.0f : std::cos(radians);
    const float sine = _rotation == 0.0f ? 0.0f : std::sin(radians);
    // A point maps to x' = a x + c y + tx and y' = b x + d y + ty. At 90 degrees with scale 1, a
    // and d are about 0, b is -1 and c is 1, so (1, 0) goes to (0, -1), which is clockwise with y
    // pointing up.
    const float a = cosine * _scaleX;
    const float b = -sine * _scaleX;
    const float c = sine * _scaleY;
    const float d = cosine * _scaleY;
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 translation = getPosition();
    if (_ignoreAnchorPointForPosition) {
        translation += anchor;
    }
    // Chosen so that the anchor lands on the translation. With size 100 x 40, anchor (0.5, 0.5),
    // position (200, 100) and scale 2, tx = 200 - 100 = 100 and ty = 100 - 40 = 60, and the anchor
    // point (50, 20) maps back to (200, 100).
    const float tx = translation.x - (a * anchor.x + c * anchor.y);
    const float ty = translation.y - (b * anchor.x + d * anchor.y);
    const AffineTransform own(a, b, c, d, tx, ty);
    // The right-hand factor acts on a point first. Since visit(), getBoundingBox() and the space
    // conversions all build on this result, they include the additional transform too.
    return _hasAdditionalTransform ? own * _additionalTransform : own;
}

// The transform is copied, so the caller's object need not outlive the call; null restores the
// identity and clears the flag.
void Node::setAdditionalTransform(const AffineTransform* transform) {
    _hasAdditionalTransform = transform != nullptr;
    _additionalTransform = transform ? *transform : AffineTransform();
}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    if (!_visible) {
        return;
    }
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    // Both lists merged by z-order; a stable sort keeps the order within one z.
    std::vector<Node*> ordered = retainedChildren();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Node* l, const Node* r) { return l->_localZOrder < r->_localZOrder; });
    size_t i = 0;
    for (; i < ordered.size() && ordered[i]->_localZOrder < 0; ++i) {
        ordered[i]->visit(renderer, transform, flags);
    }
    // The camera mask decides only about this node's own draw(); its children are visited
    // regardless and check their own masks. With a null renderer draw() is still called, so
    // overrides must expect null.
    if (!renderer || renderer->drawsCameraMask(_cameraMask)) {
        draw(renderer, transform, flags);
    }
    for (; i < ordered.size(); ++i) {
        ordered[i]->visit(renderer, transform, flags);
    }
    releaseAll(ordered);
}

void Node::draw(Renderer*, const AffineTransform&, uint32_t) {}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* parent = _parent; parent; parent = parent->_parent) {
        // Each ancestor multiplies from the left, so the node's own transform acts first and the
        // root's last. The root's own transform is included.
        transform = parent->getNodeToParentTransform() * transform;
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// Covers this node's content size only; children reaching beyond it do not widen the box.
Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect(Vec2(), _contentSize)); }

// ---- Appearance.

void Node::applyParentAppearance() {
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacityEnabled ? _parent->_displayedOpacity : 255);
    updateDisplayedColor(_parent && _parent->_cascadeColorEnabled ? _parent->_displayedColor : Color3B(255, 255, 255));
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacityEnabled ? _parent->_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = multiplyOpacity(_realOpacity, parentOpacity);
    // With cascading on, a node of opacity 128 under a passed 128 displays 64 and hands 64 on;
    // with it off, its children receive 255 and ignore this node's opacity.
    const uint8_t passed = _cascadeOpacityEnabled ? _displayedOpacity : 255;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(passed);
    }
    for (Node* child : _protectedChildren) {
        child->updateDisplayedOpacity(passed);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    _cascadeOpacityEnabled = enabled;
    // Setting the unchanged opacity again recomputes the subtree with the new flag, which
    // therefore has to be stored first.
    setOpacity(_realOpacity);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateDisplayedColor(_parent && _parent->_cascadeColorEnabled ? _parent->_displayedColor : Color3B(255, 255, 255));
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = multiplyColor(_realColor, parentColor);
    const Color3B passed = _cascadeColorEnabled ? _displayedColor : Color3B(255, 255, 255);
    for (Node* child : _children) {
        child->updateDisplayedColor(passed);
    }
    for (Node* child : _protectedChildren) {
        child->updateDisplayedColor(passed);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    _cascadeColorEnabled = enabled;
    setColor(_realColor);
}

void Node::setUserObject(Ref* object) {
    // The new object is retained before the old one is released, so setting the same object again
    // cannot destroy it in between.
    if (object) {
        object->retain();
    }
    if (_userObject) {
        _userObject->release();
    }
    _userObject = object;
}

// ---- Components.

bool Node::addComponent(Component* component) {
    // The null test comes first because the other two call into the component. One that already
    // has an owner, or whose name is taken on this node, is refused and not retained.
    if (!component || component->getOwner() || getComponent(component->getName())) {
        log("Node::addComponent() -> component refused [%s]", component ? component->getName().c_str() : "null");
        return false;
    }
    component->retain();
    _components.push_back(component);
    // Called once the component is in the list, so onAdd() can already find it by name.
    component->onAdd(this);
    return true;
}

Component* Node::getComponent(const std::string& name) const {
    for (Component* component : _components) {
        if (component->getName() == name) {
            return component;
        }
    }
    return nullptr;
}

bool Node::removeComponent(const std::string& name) {
    for (auto it = _components.begin(); it != _components.end(); ++it) {
        if ((*it)->getName() == name) {
            Component* component = *it;
            // Erased before onRemove(), so the callback no longer finds the component and may
            // change the list. The iterator is invalid from here on, which is why the pointer was
            // saved and the loop ends with a return.
            _components.erase(it);
            component->onRemove();
            component->release();
            return true;
        }
    }
    return false;
}

// ---- Life cycle.

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters at once through attachChild().
    _running = true;
    _transitionFinished = false;
    resume();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        // An earlier sibling's callback may have detached this child or already caused it to
        // enter; the two tests prevent a stray or a second onEnter().
        if (child->isChildOf(this) && !child->_running) {
            child->onEnter();
        }
    }
    releaseAll(children);
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk: a child attached during it gets its finish call from attachChild(), and
    // it is not in the snapshot, so it gets that call once.
    _transitionFinished = true;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->isChildOf(this)) {
            child->onEnterTransitionDidFinish();
        }
    }
    releaseAll(children);
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->isChildOf(this)) {
            child->onExitTransitionDidStart();
        }
    }
    releaseAll(children);
}

void Node::onExit() {
    // Cleared first, so a child attached by an exit callback does not enter a node that is
    // leaving. The children keep their own flag until their turn, which lets detachChild() still
    // send them their exit calls.
    _running = false;
    _transitionFinished = false;
    pause();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->isChildOf(this) && child->_running) {
            child->onExit();
        }
    }
    releaseAll(children);
}

// Unlike the enter and exit walks, this one does not check isChildOf(): a child detached while it
// runs is still cleaned up.
void Node::cleanup() {
    stopAllActions();
    scheduler()->unscheduleAllForTarget(this);
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        child->cleanup();
    }
    releaseAll(children);
}

// The scheduler and the action manager hold separate pause states, so both must change together
// here and in resume(). Children are reached through the onEnter() and onExit() walks instead.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

// The caller owns one reference per entry and must pass the list to releaseAll() exactly once, on
// every path out. The list is sorted only within each half, protected children first.
std::vector<Node*> Node::retainedChildren() const {
    std::vector<Node*> all;
    all.reserve(_children.size() + _protectedChildren.size());
    all.insert(all.end(), _protectedChildren.begin(), _protectedChildren.end());
    all.insert(all.end(), _children.begin(), _children.end());
    for (Node* child : all) {
        child->retain();
    }
    return all;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        node->release();
    }
}

// ---- Actions.

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction() -> null action [%s]", _name.c_str());
        return nullptr;
    }
    // The third argument starts the action paused on a node that is not running; resume(), called
    // by onEnter(), lets it go on.
    actionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager()->getNumberOfRunningActionsInTarget(this); }

// ---- Scheduling.

void Node::update(float /*dt*/) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare this pointer and does not keep the node alive, so it must be
    // unscheduled before the node is gone; the destructor sees to that at the latest.
    scheduler()->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(SchedulerFunc callback, float interval, const std::string& key) {
    scheduler()->schedule(std::move(callback), this, interval, kRepeatForever, 0.0f, !_running, key);
}

void Node::scheduleOnce(SchedulerFunc callback, float delay, const std::string& key) {
    // The same scheduler call as in schedule(), with zeros in place of the interval and the
    // endless repeat, and with the delay passed on.
    scheduler()->schedule(std::move(callback), this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, const_cast<Node*>(this)); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// The mask is written into the present descendants only. attachChild() does not copy it, so a
// child added later keeps its own mask.
void Node::setCameraMask(unsigned short mask, bool applyChildren) {
    _cameraMask = mask;
    if (!applyChildren) {
        return;
    }
    for (Node* child : _children) {
        child->setCameraMask(mask, true);
    }
    for (Node* child : _protectedChildren) {
        child->setCameraMask(mask, true);
    }
}

} // namespace engine
