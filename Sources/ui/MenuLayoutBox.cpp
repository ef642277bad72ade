/*
 * Packs children into a row or column. Changes made through the add, remove and setting methods
 * end in forceDoLayout, which marks the box stale and runs doLayout. That places the children
 * along the axis and sets the box's own size, then corrects them across the axis if an alignment
 * differs from centre. An enclosing box is then laid out too, so a change travels outwards to the
 * outermost box. Merely resizing or rescaling a plain child triggers nothing here; forceDoLayout
 * has to be called afterwards.
 */
#include "ui/MenuLayoutBox.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

engine::Size scaledSize(const engine::Node* child) {
    const engine::Size& size = child->getContentSize();
    return engine::Size(size.width * child->getScaleX(), size.height * child->getScaleY());
}

// Distance from the child's lower left corner to its anchor after scaling; a child 100 wide at
// scale 0.5 with a centred anchor gives 25. Adding it to the wanted corner gives the position to
// set.
engine::Vec2 anchorOffset(const engine::Node* child) {
    const engine::Vec2 anchor = child->getAnchorPointInPoints();
    return engine::Vec2(anchor.x * child->getScaleX(), anchor.y * child->getScaleY());
}

} // namespace

MenuLayoutBox* MenuLayoutBox::create(int type, float spacing) {
    auto* box = new (std::nothrow) MenuLayoutBox();
    if (box && box->init(type, spacing)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool MenuLayoutBox::init(int type, float spacing) {
    if (!Widget::init()) {
        return false;
    }
    _type = type;
    _spacing = spacing;
    setContentSize(engine::Size());
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

std::string MenuLayoutBox::getDescription() const { return "MenuLayoutBox"; }

void MenuLayoutBox::addChild(engine::Node* child) {
    if (child) {
        addChild(child, child->getLocalZOrder(), child->getTag());
    }
}

void MenuLayoutBox::addChild(engine::Node* child, int localZOrder) {
    if (child) {
        addChild(child, localZOrder, child->getTag());
    }
}

// Every form ends in the node's own two-argument form (the others would call back
// into this class).
void MenuLayoutBox::addChild(engine::Node* child, int localZOrder, int tag) {
    if (!child) {
        return;
    }
    if (!child->getParent()) {
        child->setTag(tag);
    }
    Widget::addChild(child, localZOrder);
    forceDoLayout();
}

void MenuLayoutBox::addChild(engine::Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        return;
    }
    if (!child->getParent()) {
        child->setName(name);
    }
    Widget::addChild(child, localZOrder);
    forceDoLayout();
}

void MenuLayoutBox::removeChild(engine::Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    forceDoLayout();
}

void MenuLayoutBox::removeAllChildren() {
    Widget::removeAllChildren();
    forceDoLayout();
}

void MenuLayoutBox::removeAllChildrenWithCleanup(bool cleanup) {
    Widget::removeAllChildrenWithCleanup(cleanup);
    forceDoLayout();
}

void MenuLayoutBox::forceDoLayout() {
    _needsLayout = true;
    doLayout();
}

void MenuLayoutBox::setLayoutType(int type) {
    if (type != _type) {
        _type = type;
        forceDoLayout();
    }
}

void MenuLayoutBox::setReverseSortMode(bool reverse) {
    if (reverse != _reverseSortMode) {
        _reverseSortMode = reverse;
        forceDoLayout();
    }
}

void MenuLayoutBox::setSpacing(float spacing) {
    _spacing = spacing;
    forceDoLayout();
}

void MenuLayoutBox::setHAlign(int alignment) {
    if (alignment != _hAlignment) {
        _hAlignment = alignment;
        forceDoLayout();
    }
}

void MenuLayoutBox::setVAlign(int alignment) {
    if (alignment != _vAlignment) {
        _vAlignment = alignment;
        forceDoLayout();
    }
}

std::vector<engine::Node*> MenuLayoutBox::orderedChildren() const {
    // A copy, so reversing changes only the placing order and not the node's own list.
    std::vector<engine::Node*> children = getChildren();
    if (_reverseSortMode) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

void MenuLayoutBox::doLayout() {
    if (!_needsLayout) {
        return;
    }
    if (_type == Horizontal) {
        layoutRow();
    } else {
        // Any type other than Horizontal is laid out as a column.
        layoutColumn();
    }
    // Both layout passes already centre across the axis, so the extra pass is needed only for
    // another alignment.
    if (_hAlignment != HCentre || _vAlignment != VCentre) {
        alignChildren();
    }
    _needsLayout = false;
    // Nested boxes settle outwards.
    if (auto* parentBox = dynamic_cast<MenuLayoutBox*>(getParent())) {
        parentBox->forceDoLayout();
    }
}

void MenuLayoutBox::layoutRow() {
    const std::vector<engine::Node*> children = orderedChildren();
    float height = 0.0f;
    for (const engine::Node* child : children) {
        height = std::max(height, scaledSize(child).height);
    }
    float x = 0.0f;
    for (engine::Node* child : children) {
        const engine::Size size = scaledSize(child);
        const engine::Vec2 offset = anchorOffset(child);
        // Only the corner is rounded while x keeps its fraction, so rounding errors do not add up:
        // three children 10.4 wide without spacing start at 0, 10 and 21.
        child->setPosition(std::round(x) + offset.x, std::round((height - size.height) * 0.5f) + offset.y);
        x += size.width + _spacing;
    }
    // The loop adds a spacing after the last child too, which is taken off here: widths 40 and 60
    // with spacing 10 end at x 110 and give 100. An empty box with a positive spacing would come
    // out negative, hence the lower bound of 0.
    Widget::setContentSize(engine::Size(std::max(0.0f, x - _spacing), height));
}

void MenuLayoutBox::layoutColumn() {
    const std::vector<engine::Node*> children = orderedChildren();
    float width = 0.0f;
    for (const engine::Node* child : children) {
        width = std::max(width, scaledSize(child).width);
    }
    float y = 0.0f;
    for (engine::Node* child : children) {
        const engine::Size size = scaledSize(child);
        const engine::Vec2 offset = anchorOffset(child);
        child->setPosition(std::round((width - size.width) * 0.5f) + offset.x, std::round(y) + offset.y);
        y += size.height + _spacing;
    }
    Widget::setContentSize(engine::Size(width, std::max(0.0f, y - _spacing)));
}

// Moves children only across the axis, against the size the layout pass has just set, so it must
// run after that pass. In a row 50 high, a child 20 high with its anchor at 10 gets y 40 for VTop,
// filling 30 to 50.
void MenuLayoutBox::alignChildren() {
    const engine::Size box = getContentSize();
    for (engine::Node* child : getChildren()) {
        const engine::Size size = scaledSize(child);
        const engine::Vec2 offset = anchorOffset(child);
        engine::Vec2 position = child->getPosition();
        if (_type == Horizontal) {
            if (_vAlignment == VTop) {
                position.y = std::round(offset.y + box.height - size.height);
            } else if (_vAlignment == VCentre) {
                position.y = offset.y + std::round((box.height - size.height) * 0.5f);
            } else {
                position.y = std::round(offset.y);
            }
        } else {
            if (_hAlignment == HRight) {
                position.x = std::round(offset.x + box.width - size.width);
            } else if (_hAlignment == HCentre) {
                position.x = offset.x + std::round((box.width - size.width) * 0.5f);
            } else {
                position.x = offset.x;
            }
        }
        child->setPosition(position);
    }
}

void MenuLayoutBox::setLength(float length) {
    const size_t count = getChildrenCount();
    if (count < 2) {
        return;
    }
    const engine::Size& size = getContentSize();
    const float current = _type == Horizontal ? size.width : size.height;
    // The difference is shared among the gaps between children: three children now 140 long with
    // spacing 10, stretched to 200, get 10 + 60 / 2 = 40. A shorter length lowers the spacing,
    // even below 0.
    setSpacing(_spacing + (length - current) / static_cast<float>(count - 1));
}

// Only measures and leaves the content size alone. Since the bounds start at 0, a lone child 40
// wide at x 100 counts from 0 to 120, giving 120 rather than 40.
engine::Size MenuLayoutBox::calculateContentSize() const {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (const engine::Node* child : getChildren()) {
        const engine::Size half = scaledSize(child) * 0.5f;
        const engine::Vec2& position = child->getPosition();
        minX = std::min(minX, position.x - half.width);
        maxX = std::max(maxX, position.x + half.width);
        minY = std::min(minY, position.y - half.height);
        maxY = std::max(maxY, position.y + half.height);
    }
    return engine::Size(maxX - minX, maxY - minY);
}

void MenuLayoutBox::setStateGray() {
    for (engine::Node* child : getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            sprite->setGrayscaleEnabled(true);
        } else if (auto* box = dynamic_cast<MenuLayoutBox*>(child)) {
            // Recursion reaches sprites in nested boxes; other kinds of node are left as they are.
            box->setStateGray();
        }
    }
}
