// The element of the scene tree: a named, tagged, ordered container of child nodes
// with the visual properties a renderer would read (position, anchor, size, scale,
// rotation, visibility, opacity and colour, drawing order). Headless: nothing is
// drawn, but every property is kept and the transforms between node spaces are
// real. A parent retains its children; the Director retains the running scene, so
// a tree lives as long as it is attached. Engine thread only.
//
// Life cycle: a node is "running" while it is part of the running scene (or was
// entered by hand). onEnter() and onExit() tell it so; a node's scheduled work and
// actions run only while it is running (they are paused outside). cleanup() drops
// that work for good and is done by default when a node is removed from its parent.
//
// Geometry: the node's own space has its origin at the lower-left corner of its
// content rectangle (0, 0, content size). The anchor point (in 0..1 of the content
// size) is the point that sits on the position in the parent's space and the pivot
// of scale and rotation. A node that ignores the anchor for its position has its
// origin on the position instead (scenes and layers do by default).
//
// Drawing order: children are kept sorted by local z-order, equal z-orders in the
// order they were added; children below z 0 are drawn before their parent, the
// others after it. A global z-order, when set, overrides the tree order across the
// whole scene (higher is drawn later). Touch listeners bound to nodes get touches
// in the reverse of this order: topmost first.
//
// Protected children are children the node's own kind manages (a widget's images
// and labels): they take part in the life cycle, the transforms, colour cascading
// and the drawing order, but are not in getChildren() and are not touched by
// addChild/removeChild/removeAllChildren.
#pragma once

#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Component;
class Renderer;

// The tag of a node that was given none.
constexpr int kInvalidTag = -1;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = engine::kInvalidTag;

    static Node* create();
    virtual bool init();

    ~Node() override;

    // Identity.
    const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    int getTag() const { return _tag; }
    virtual void setTag(int tag) { _tag = tag; }
    // The kind of node, for logs and tree dumps ("Node", "Sprite", ...).
    virtual std::string getDescription() const;

    // Children are kept sorted by local z-order; equal z-orders keep the order in
    // which they were added (or last given their z-order).
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setLocalZOrder(int z);
    float getGlobalZOrder() const { return _globalZOrder; }
    virtual void setGlobalZOrder(float z) { _globalZOrder = z; }

    // Which cameras draw the node: a camera draws it when the mask shares a bit with
    // the camera's flag. 1 (the default camera's flag) unless set.
    unsigned short getCameraMask() const { return _cameraMask; }
    // With `applyChildren` every descendant (protected children included) gets the
    // same mask.
    virtual void setCameraMask(unsigned short mask, bool applyChildren = true);

    // Tree. addChild retains the child; a child that already has a parent, a null
    // child and the node itself are refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Detaches and releases the child; `cleanup` also drops its scheduled work and
    // its actions.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // First child with that name or tag, in child order; null when none.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Called with the new parent (or null) whenever the node is attached or detached.
    virtual void setParent(Node* parent) { _parent = parent; }

    // Protected children (see the header comment). Same rules as addChild.
    virtual void addProtectedChild(Node* child, int localZOrder = 0, int tag = kInvalidTag);
    virtual void removeProtectedChild(Node* child, bool cleanup = true);
    void removeAllProtectedChildren();
    const std::vector<Node*>& getProtectedChildren() const { return _protectedChildren; }

    // Geometry, in the parent's coordinates.
    const Vec2& getPosition() const;
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPositionX(float x) { setPosition(Vec2(x, getPosition().y)); }
    void setPositionY(float y) { setPosition(Vec2(getPosition().x, y)); }
    // A position in 0..1 of the parent's content size, kept as such: it follows the
    // parent (the one the node has now or gets later) and its size. setPosition()
    // ends it.
    virtual void setPositionNormalized(const Vec2& position);
    const Vec2& getPositionNormalized() const { return _normalizedPosition; }
    bool isUsingNormalizedPosition() const { return _usingNormalizedPosition; }
    // In 0..1 of the content size: the point of the node that sits on its position.
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const;
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }
    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& size);
    // getScale() is meaningful when both factors are equal; it returns the x factor.
    float getScale() const { return _scaleX; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // Degrees, clockwise.
    float getRotation() const { return _rotation; }
    virtual void setRotation(float degrees);

    // Transforms and conversions. World space is the space of the root of the tree
    // the node is in (the scene's, for a node on screen).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space (the box around it when rotated).
    Rect getBoundingBox() const;
    // A transform applied in the node's own space before its node-to-parent
    // transform, while set (null removes it): draws a node somewhere other than its
    // place without moving it.
    void setAdditionalTransform(const AffineTransform* transform);

    // Drawing into render targets (see Renderer). visit() skips an invisible node
    // with its subtree; otherwise it draws children below z 0, the node itself, then
    // the others (protected children among them by z-order), each with its
    // node-to-target transform. draw() queues the node's own picture; plain nodes
    // have none.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags);
    virtual void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags);

    // Appearance. Opacity and colour are the node's own; the displayed ones include
    // what a parent with cascading switched on passes down (multiplied in).
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    uint8_t getOpacity() const { return _realOpacity; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    const Color3B& getColor() const { return _realColor; }
    virtual void setColor(const Color3B& color);
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    // Recomputes what is displayed from the parent's displayed values; called by the
    // tree, overridden by kinds that keep derived state.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Any reference-counted data the owner hangs on the node; retained while set.
    Ref* getUserObject() const { return _userObject; }
    void setUserObject(Ref* object);
    // A plain pointer the owner hangs on the node; never owned.
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

    // Components (named helpers attached to the node, such as an editor node's
    // sound). Retained while attached; a name is used once.
    bool addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);
    const std::vector<Component*>& getComponents() const { return _components; }

    // Life cycle. Overrides call the base version.
    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Drops the scheduled work and the actions of this node and of its subtree.
    virtual void cleanup();
    // Holds and continues the node's scheduled work and actions (not its children's).
    virtual void pause();
    virtual void resume();

    // Actions, with the node as target; an action on a node that is not running
    // waits until the node enters the running scene. Returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // The first action with that tag, or every one.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Scheduling, with the node as target. Work scheduled on a node that is not
    // running waits until the node enters the running scene.
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SchedulerFunc callback, float interval, const std::string& key);
    void scheduleOnce(SchedulerFunc callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

protected:
    Node();

    // Keeps `_children` sorted after `child` was given a new z-order.
    void reorderChild(Node* child);

private:
    enum class ChildList { REGULAR, PROTECTED };

    void attachChild(Node* child, int localZOrder, ChildList list);
    void detachChild(Node* child, bool cleanup, ChildList list);
    static void insertSorted(std::vector<Node*>& list, Node* child, int localZOrder);
    // Both child lists, retained, so a walk survives changes of the tree made by the
    // nodes it visits.
    std::vector<Node*> retainedChildren() const;
    bool isChildOf(const Node* parent) const;
    static void releaseAll(const std::vector<Node*>& nodes);
    Scheduler* scheduler() const;
    ActionManager* actionManager() const;
    void applyParentAppearance();

    std::string _name;
    int _tag = kInvalidTag;
    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    unsigned short _cameraMask = 1;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Node*> _protectedChildren;

    // Mutable: a normalized position is resolved against the parent when read.
    mutable Vec2 _position;
    Vec2 _normalizedPosition;
    bool _usingNormalizedPosition = false;
    Vec2 _anchorPoint;
    bool _ignoreAnchorPointForPosition = false;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _hasAdditionalTransform = false;
    AffineTransform _additionalTransform;

    bool _visible = true;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    bool _cascadeOpacityEnabled = false;
    Color3B _realColor{255, 255, 255};
    Color3B _displayedColor{255, 255, 255};
    bool _cascadeColorEnabled = false;

    Ref* _userObject = nullptr;
    void* _userData = nullptr;
    std::vector<Component*> _components;
    bool _running = false;
    bool _transitionFinished = false;
};

} // namespace engine
