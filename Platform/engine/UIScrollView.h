// A widget that shows a window onto a larger inner container, scrolled vertically,
// horizontally or both. Children added to the scroll view go into the inner
// container (its first and only own child); the inner container is never smaller
// than the view. A finger drags the container along the view's direction; without
// bounce it stops at the edges, with bounce it follows past them and jumps back on
// release, telling its listener which edge it bounced at. Headless: scrolling is by
// position only (jumps), no inertia.
// Reference counted; engine thread only.
#pragma once

#include "engine/UIWidget.h"

#include <functional>

namespace engine {
namespace ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    // BOUNCE_TOP: released after being pulled down past the container's top;
    // BOUNCE_BOTTOM: pulled up past its bottom.
    enum class EventType { SCROLLING, BOUNCE_TOP, BOUNCE_BOTTOM };
    using EventCallback = std::function<void(Ref*, EventType)>;

    // Autoreleased.
    static ScrollView* create();

    bool init() override;
    std::string getDescription() const override;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    Widget* getInnerContainer() const { return _innerContainer; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }

    void addEventListener(const EventCallback& callback) { _eventCallback = callback; }

    void onTouchMoved(Touch* touch, Event* event) override;
    // A phase of a touch an item of the view keeps for itself (`sender`): the view
    // scrolls with that finger too, and settles when it lifts.
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // The top (or left, or bottom) of the inner container at the view's edge.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    // 0 puts the container's left edge at the view's, 100 its right edge (clamped).
    void jumpToPercentHorizontal(float percent);

protected:
    ScrollView() = default;
    void onSizeChanged() override;

private:
    // The container's lowest and highest positions inside the view.
    Vec2 minPosition() const;
    // Moves the container by the finger's step, held at the edges without bounce.
    void dragBy(const Vec2& delta);
    // Back inside the edges after a release, with the bounce event of the edge passed.
    void settle();
    void notify(EventType type);

    Widget* _innerContainer = nullptr;
    EventCallback _eventCallback;
    Direction _direction = Direction::VERTICAL;
    bool _bounceEnabled = false;
    bool _scrollBarEnabled = true;
};

} // namespace ui
} // namespace engine
