// A layout that shows one of its pages at a time, the pages standing side by side
// at the view's size, and reports each page turn to its listener. A horizontal
// swipe over the view turns to the neighbouring page. Headless: a turn moves the
// page container at once, with no scrolling animation.
// Reference counted; engine thread only.
#pragma once

#include "engine/UILayout.h"

#include <functional>
#include <vector>

namespace engine {
namespace ui {

class PageView : public Layout {
public:
    enum class EventType { TURNING };
    // A touch that ends at least this far left or right of where it began is a swipe.
    static constexpr float kSwipeDistance = 50.0f;
    using PageViewCallback = std::function<void(Ref*, EventType)>;

    // Autoreleased.
    static PageView* create();

    bool init() override;
    std::string getDescription() const override;

    // The page takes the view's size and stands right of the pages before it.
    void addPage(Widget* page);
    const std::vector<Widget*>& getPages() const { return _pages; }
    Widget* getPage(int index) const;

    // Shows the page without telling the listener; an index outside the pages is
    // clamped to them.
    void setCurrentPageIndex(int index);
    int getCurrentPageIndex() const { return _currentPageIndex; }
    // Turns to the page (clamped like setCurrentPageIndex) and tells the listener.
    void scrollToPage(int index);

    // A swipe left shows the next page, a swipe right the previous one.
    void onTouchEnded(Touch* touch, Event* event) override;

    void addEventListener(const PageViewCallback& callback) { _eventCallback = callback; }
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }

    // The node that holds the pages; its x is minus the current page's offset.
    Widget* getInnerContainer() const { return _innerContainer; }

protected:
    PageView() = default;
    void onSizeChanged() override;

private:
    void layoutPages();

    Widget* _innerContainer = nullptr;
    std::vector<Widget*> _pages;
    int _currentPageIndex = 0;
    bool _bounceEnabled = false;
    PageViewCallback _eventCallback;
};

} // namespace ui
} // namespace engine
