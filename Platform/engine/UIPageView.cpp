/*
 * Lays pages out in a row inside one inner container and shows a page by shifting that container
 * left. Adding a page, changing the index and resizing the view all end in layoutPages, which
 * recomputes every position from the view's size and _currentPageIndex. Swipes go through
 * scrollToPage, the path that also calls the listener.
 */
#include "engine/UIPageView.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {
namespace ui {

PageView* PageView::create() {
    auto* view = new (std::nothrow) PageView();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool PageView::init() {
    if (!Layout::init()) {
        return false;
    }
    setAnchorPoint(Vec2());
    _innerContainer = Widget::create();
    _innerContainer->setAnchorPoint(Vec2());
    addChild(_innerContainer, 1);
    setTouchEnabled(true);
    return true;
}

std::string PageView::getDescription() const { return "PageView"; }

void PageView::addPage(Widget* page) {
    if (page == nullptr) {
        return;
    }
    page->setAnchorPoint(Vec2());
    _innerContainer->addChild(page);
    // The list keeps plain pointers in page order and takes no reference of its own.
    _pages.push_back(page);
    layoutPages();
}

Widget* PageView::getPage(int index) const {
    if (index < 0 || index >= static_cast<int>(_pages.size())) {
        return nullptr;
    }
    return _pages[static_cast<size_t>(index)];
}

void PageView::setCurrentPageIndex(int index) {
    // With no pages this gives 0 rather than -1, keeping the clamp's bounds in order.
    const int last = std::max(static_cast<int>(_pages.size()) - 1, 0);
    _currentPageIndex = std::clamp(index, 0, last);
    layoutPages();
}

void PageView::scrollToPage(int index) {
    setCurrentPageIndex(index);
    if (_eventCallback) {
        _eventCallback(this, EventType::TURNING);
    }
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    const float dx = getTouchEndPosition().x - getTouchBeganPosition().x;
    if (std::abs(dx) < kSwipeDistance) {
        return;
    }
    // A finger moving left has a negative dx and asks for the next page. At the first or last page
    // the swipe is dropped, without wrapping or an event.
    const int next = _currentPageIndex + (dx < 0.0f ? 1 : -1);
    if (next >= 0 && next < static_cast<int>(_pages.size())) {
        scrollToPage(next);
    }
}

void PageView::onSizeChanged() { layoutPages(); }

void PageView::layoutPages() {
    // A size change can come before init has made the container.
    if (_innerContainer == nullptr) {
        return;
    }
    const Size& size = getContentSize();
    for (size_t i = 0; i < _pages.size(); ++i) {
        _pages[i]->setContentSize(size);
        _pages[i]->setPosition(size.width * static_cast<float>(i), 0.0f);
    }
    _innerContainer->setContentSize(Size(size.width * static_cast<float>(_pages.size()), size.height));
    // With three pages and a width of 320, the pages stand at 0, 320 and 640; index 2 puts the
    // container at -640, bringing the third to the view's left edge.
    _innerContainer->setPosition(-size.width * static_cast<float>(_currentPageIndex), 0.0f);
}

} // namespace ui
} // namespace engine
