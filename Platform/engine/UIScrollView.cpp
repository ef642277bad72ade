/*
 * Scrolls by moving an inner container behind a fixed view, with children added to the view
 * redirected into that container. Touches on the view and touches passed on by its items meet in
 * dragBy, which moves the container, and in settle, which brings it back inside its limits on
 * release. Container positions run from minPosition up to 0 on each axis, and both routines rely
 * on the container being at least as large as the view. The listener is called through notify,
 * after the position has changed.
 */
#include "engine/UIScrollView.h"

#include "engine/Touch.h"

#include <algorithm>
#include <new>

namespace engine {
namespace ui {

ScrollView* ScrollView::create() {
    auto* view = new (std::nothrow) ScrollView();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2());
    _innerContainer = Widget::create();
    _innerContainer->setAnchorPoint(Vec2());
    // The node's own addChild: the container is the view's child, not its own.
    Node::addChild(_innerContainer, 1);
    setTouchEnabled(true);
    return true;
}

std::string ScrollView::getDescription() const { return "ScrollView"; }

// Needs a successful init, as do the other forwarding methods: the container they pass the child
// to is made there.
void ScrollView::addChild(Node* child) { _innerContainer->addChild(child); }

void ScrollView::addChild(Node* child, int localZOrder) { _innerContainer->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) { _innerContainer->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _innerContainer->addChild(child, localZOrder, name);
}

// Empties the container but keeps the container itself, which the rest of the class goes on using.
void ScrollView::removeAllChildren() { _innerContainer->removeAllChildren(); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _innerContainer->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // Each axis is raised to the view's size on its own: asking for 100 by 500 in a 300 by 200
    // view gives 300 by 500.
    _innerContainer->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
}

const Size& ScrollView::getInnerContainerSize() const { return _innerContainer->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { _innerContainer->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return _innerContainer->getPosition(); }

void ScrollView::jumpToTop() {
    // The y axis points up, so the top is shown at the lowest position: a view 200 high over a
    // container 500 high gives -300.
    const float y = getContentSize().height - getInnerContainerSize().height;
    _innerContainer->setPosition(_innerContainer->getPositionX(), y);
}

void ScrollView::jumpToBottom() { _innerContainer->setPosition(_innerContainer->getPositionX(), 0.0f); }

void ScrollView::jumpToLeft() { _innerContainer->setPosition(0.0f, _innerContainer->getPositionY()); }

void ScrollView::jumpToPercentHorizontal(float percent) {
    // The distance the container can travel: 900 wide in a 300 wide view leaves 600, so 50 percent
    // places it at -300.
    const float room = getInnerContainerSize().width - getContentSize().width;
    const float x = -room * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    _innerContainer->setPosition(x, _innerContainer->getPositionY());
}

Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& inner = getInnerContainerSize();
    // Capping at 0 keeps the lower bound from rising above the upper one, which std::clamp
    // requires.
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    dragBy(touch->getLocation() - touch->getPreviousLocation());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    settle();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    settle();
}

// Uses the touch's own last step, so no record of the finger is kept here and the BEGAN phase
// needs no work.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* /*sender*/, Touch* touch) {
    if (type == TouchEventType::MOVED) {
        dragBy(touch->getLocation() - touch->getPreviousLocation());
    } else if (type == TouchEventType::ENDED || type == TouchEventType::CANCELED) {
        settle();
    }
}

void ScrollView::dragBy(const Vec2& delta) {
    const bool vertical = _direction == Direction::VERTICAL || _direction == Direction::BOTH;
    const bool horizontal = _direction == Direction::HORIZONTAL || _direction == Direction::BOTH;
    if (!vertical && !horizontal) {
        return;
    }
    Vec2 position = _innerContainer->getPosition();
    // Movement across the scroll direction is discarded, so a slanted drag on a vertical view
    // changes y alone.
    position.x += horizontal ? delta.x : 0.0f;
    position.y += vertical ? delta.y : 0.0f;
    if (!_bounceEnabled) {
        const Vec2 lowest = minPosition();
        position.x = std::clamp(position.x, lowest.x, 0.0f);
        position.y = std::clamp(position.y, lowest.y, 0.0f);
    }
    // A finger pushing on against an edge without bounce changes nothing, and so sends no
    // SCROLLING event.
    if (position != _innerContainer->getPosition()) {
        _innerContainer->setPosition(position);
        notify(EventType::SCROLLING);
    }
}

// Finds the container already inside its limits after a drag without bounce and then returns
// silently. The event is chosen from the position before the correction: with a lowest y of -300,
// a release at -340 moves to -300 and reports BOUNCE_TOP, while a release at 25 moves to 0 and
// reports BOUNCE_BOTTOM. A purely sideways overshoot is corrected without an event.
void ScrollView::settle() {
    const Vec2 lowest = minPosition();
    const Vec2 position = _innerContainer->getPosition();
    const Vec2 settled(std::clamp(position.x, lowest.x, 0.0f), std::clamp(position.y, lowest.y, 0.0f));
    if (settled == position) {
        return;
    }
    _innerContainer->setPosition(settled);
    if (position.y < lowest.y) {
        notify(EventType::BOUNCE_TOP);
    } else if (position.y > 0.0f) {
        notify(EventType::BOUNCE_BOTTOM);
    }
}

void ScrollView::notify(EventType type) {
    if (!_eventCallback) {
        return;
    }
    // Kept alive through the callback, which may remove the view.
    retain();
    // Runs a copy, because the listener may call addEventListener and replace the stored function
    // while it is executing.
    EventCallback callback = _eventCallback;
    callback(this, type);
    release();
}

void ScrollView::onSizeChanged() {
    if (_innerContainer) {
        // Applies the current size again so that the container grows with the view; it does not
        // shrink when the view does.
        setInnerContainerSize(getInnerContainerSize());
    }
}

} // namespace ui
} // namespace engine
