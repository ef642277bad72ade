// The element of the scene tree: a named, tagged, ordered container of child nodes
// with the visual properties a renderer would read (position, anchor, size, scale,
// rotation, visibility, opacity). Headless: nothing is drawn, but every property is
// kept. A parent retains its children; the Director retains the running scene, so a
// tree lives as long as it is attached. Engine thread only.
//
// Life cycle: a node is "running" while it is part of the running scene. onEnter()
// and onExit() tell it so; a node's scheduled work runs only while it is running
// (the node's scheduler target is paused outside). cleanup() drops that work for
// good and is done by default when a node is removed from its parent.
#pragma once

#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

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

    // Children are kept sorted by local z-order; equal z-orders keep the order in
    // which they were added (or last given their z-order).
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setLocalZOrder(int z);

    // Tree. addChild retains the child; a child that already has a parent, a null
    // child and the node itself are refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Detaches and releases the child; `cleanup` also drops its scheduled work.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // First child with that name or tag, in child order; null when none.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    // Geometry, in the parent's coordinates.
    const Vec2& getPosition() const { return _position; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    // In 0..1 of the content size: the point of the node that sits on its position.
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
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

    // Appearance.
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    uint8_t getOpacity() const { return _opacity; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }

    // Any reference-counted data the owner hangs on the node; retained while set.
    Ref* getUserObject() const { return _userObject; }
    void setUserObject(Ref* object);

    // Life cycle. Overrides call the base version.
    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Drops the scheduled work of this node and of its whole subtree.
    virtual void cleanup();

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
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    // The children, retained, so a walk survives changes of the tree made by the
    // nodes it visits.
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);
    Scheduler* scheduler() const;

    std::string _name;
    int _tag = kInvalidTag;
    int _localZOrder = 0;
    Node* _parent = nullptr;
    std::vector<Node*> _children;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _visible = true;
    uint8_t _opacity = 255;

    Ref* _userObject = nullptr;
    bool _running = false;
    bool _transitionFinished = false;
};

} // namespace engine
