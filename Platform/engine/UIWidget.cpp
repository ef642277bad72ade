/*
 * Turns touches from the dispatcher into highlight changes and touch or click callbacks. The
 * listener made by setTouchEnabled() forwards each phase to a virtual method, so subclasses can
 * extend it. The highlight set by onTouchBegan() and onTouchMoved() decides whether onTouchEnded()
 * reports a release or a cancel. State setters pass through updatePressState(), which picks the
 * hook that subclasses use to change their look.
 */
#include "engine/UIWidget.h"

#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"

#include <new>

namespace engine {
namespace ui {

Widget* Widget::create() {
    auto* widget = new (std::nothrow) Widget();
    if (widget && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

Widget::~Widget() {
    if (_touchListener) {
        // Avoids creating a director just to remove a listener; the widget's own reference is
        // released either way.
        if (Director* director = Director::getInstanceIfExists()) {
            director->getEventDispatcher()->removeEventListener(_touchListener);
        }
        _touchListener->release();
    }
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

std::string Widget::getDescription() const { return "Widget"; }

void Widget::setTouchEnabled(bool enabled) {
    // A repeated enable would overwrite the retained listener pointer, and a repeated disable
    // would dereference null.
    if (enabled == _touchEnabled) {
        return;
    }
    _touchEnabled = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
        return;
    }
    _touchListener = EventListenerTouchOneByOne::create();
    // This reference is given back when touches are switched off or in the destructor.
    _touchListener->retain();
    _touchListener->setSwallowTouches(_swallowTouches);
    // The lambdas capture a plain pointer and do not keep the widget alive, which is why the
    // destructor removes the listener.
    _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

// Reads the live listener, so the answer is false while touches are off, even if _swallowTouches
// is true and will be applied at the next enable.
bool Widget::isSwallowTouches() const { return _touchListener ? _touchListener->isSwallowTouches() : false; }

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    updatePressState();
}

void Widget::setBright(bool bright) {
    _bright = bright;
    updatePressState();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == _highlighted) {
        return;
    }
    _highlighted = highlighted;
    updatePressState();
}

// Disabled takes priority: a widget that is both disabled and highlighted gets the disabled hook.
void Widget::updatePressState() {
    if (!_enabled) {
        onPressStateChangedToDisabled();
    } else if (_highlighted) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    // The edges count as inside: for a 100 by 40 widget, local (100, 40) hits and (101, 40)
    // misses.
    return local.x >= 0.0f && local.x <= size.width && local.y >= 0.0f && local.y <= size.height;
}

// Headless cameras look at the window square on, so a screen point is a world point.
bool Widget::hitTest(const Vec2& screenPoint, const Camera* camera, Vec3* localPoint) const {
    if (camera && !camera->isVisibleTo(this)) {
        return false;
    }
    // Calls the virtual overload, so a subclass's own hit area applies here too.
    if (!hitTest(screenPoint)) {
        return false;
    }
    if (localPoint) {
        const Vec2 local = convertToNodeSpace(screenPoint);
        *localPoint = Vec3(local.x, local.y, 0.0f);
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
    // Recorded before the checks, so it changes even when the touch is refused.
    _touchBeganPosition = touch->getLocation();
    if (!_enabled || !isAncestorsVisible() || !hitTest(_touchBeganPosition)) {
        return false;
    }
    setHighlighted(true);
    // Kept alive through its callbacks, which may remove it from the tree.
    retain();
    if (_touchCallback) {
        TouchCallback callback = _touchCallback;
        callback(this, TouchEventType::BEGAN);
    }
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
    _touchMovePosition = touch->getLocation();
    // Dragging off the widget clears the highlight and dragging back restores it.
    setHighlighted(hitTest(_touchMovePosition));
    retain();
    if (_touchCallback) {
        TouchCallback callback = _touchCallback;
        callback(this, TouchEventType::MOVED);
    }
    release();
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
    _touchEndPosition = touch->getLocation();
    // Saved before it is cleared, because it decides the outcome. The end position is not tested
    // itself: if the last move was inside, the touch counts as a release.
    const bool highlighted = _highlighted;
    setHighlighted(false);
    if (highlighted) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    setHighlighted(false);
    cancelUpEvent();
}

// ENDED comes before the click. Each callback is copied so it can replace itself while running,
// and the reference held across both keeps the widget alive if the first one removes it.
void Widget::releaseUpEvent() {
    retain();
    if (_touchCallback) {
        TouchCallback callback = _touchCallback;
        callback(this, TouchEventType::ENDED);
    }
    if (_clickCallback) {
        ClickCallback callback = _clickCallback;
        callback(this);
    }
    release();
}

void Widget::cancelUpEvent() {
    retain();
    if (_touchCallback) {
        TouchCallback callback = _touchCallback;
        callback(this, TouchEventType::CANCELED);
    }
    release();
}

// A size set from outside is kept: the widget no longer adapts to its images.
void Widget::setContentSize(const Size& size) {
    // Must precede onSizeChanged(): an override such as TextField's refits to its label while the
    // flag is true, which would undo the size just given.
    _ignoreSize = false;
    Node::setContentSize(size);
    onSizeChanged();
}

} // namespace ui
} // namespace engine
