// A widget that shows a window onto a larger inner container, scrolled vertically,
// horizontally or both. Children added to the scroll view go into the inner
// container (its first and only own child); the inner container is never smaller
// than the view. Headless: scrolling is by position only (jumps), no inertia.
// Reference counted; engine thread only.
#pragma once

#include "engine/UIWidget.h"

namespace engine {
namespace ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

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
    Widget* _innerContainer = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _bounceEnabled = false;
    bool _scrollBarEnabled = true;
};

} // namespace ui
} // namespace engine
