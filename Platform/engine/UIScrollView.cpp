#include "engine/UIScrollView.h"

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

void ScrollView::addChild(Node* child) { _innerContainer->addChild(child); }

void ScrollView::addChild(Node* child, int localZOrder) { _innerContainer->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) { _innerContainer->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _innerContainer->addChild(child, localZOrder, name);
}

void ScrollView::removeAllChildren() { _innerContainer->removeAllChildren(); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _innerContainer->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    _innerContainer->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
}

const Size& ScrollView::getInnerContainerSize() const { return _innerContainer->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { _innerContainer->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return _innerContainer->getPosition(); }

void ScrollView::jumpToTop() {
    const float y = getContentSize().height - getInnerContainerSize().height;
    _innerContainer->setPosition(_innerContainer->getPositionX(), y);
}

void ScrollView::jumpToBottom() { _innerContainer->setPosition(_innerContainer->getPositionX(), 0.0f); }

void ScrollView::jumpToLeft() { _innerContainer->setPosition(0.0f, _innerContainer->getPositionY()); }

void ScrollView::jumpToPercentHorizontal(float percent) {
    const float room = getInnerContainerSize().width - getContentSize().width;
    const float x = -room * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    _innerContainer->setPosition(x, _innerContainer->getPositionY());
}

void ScrollView::onSizeChanged() {
    if (_innerContainer) {
        setInnerContainerSize(getInnerContainerSize());
    }
}

} // namespace ui
} // namespace engine
