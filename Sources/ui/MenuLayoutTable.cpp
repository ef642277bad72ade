#include "ui/MenuLayoutTable.h"

#include "ui/MenuLayoutBox.h"

#include <new>

namespace {

constexpr float kLineSpacing = 10.0f;

} // namespace

MenuLayoutTable* MenuLayoutTable::create(int type, float maximumLength, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTable();
    if (table && table->init(type, maximumLength, 0, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

MenuLayoutTable* MenuLayoutTable::createWithCount(int type, int itemsPerLine, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTable();
    if (table && table->init(type, 0.0f, itemsPerLine, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool MenuLayoutTable::init(int type, float maximumLength, int itemsPerLine, float spacing) {
    if (!Widget::init()) {
        return false;
    }
    _type = type;
    _maximumLength = maximumLength;
    _itemsPerLine = itemsPerLine;
    _spacing = spacing;
    resetItems();
    return true;
}

std::string MenuLayoutTable::getDescription() const { return "MenuLayoutTable"; }

void MenuLayoutTable::resetItems() {
    _items.clear();
    _lines.clear();
    if (_linesBox) {
        _linesBox->removeFromParent();
    }
    // Rows stack downwards from the top; columns hang from the top.
    _linesBox = MenuLayoutBox::create(_type == Horizontal ? MenuLayoutBox::Vertical : MenuLayoutBox::Horizontal,
                                      kLineSpacing);
    if (_type == Horizontal) {
        _linesBox->setReverseSortMode(true);
    } else {
        _linesBox->setVAlign(MenuLayoutBox::VTop);
    }
    _currentLine = nullptr;
    _currentCount = 0;
    _linesBox->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    Widget::addChild(_linesBox);
    Node::setContentSize(engine::Size());
}

void MenuLayoutTable::addLine() {
    _currentLine = MenuLayoutBox::create(_type == Horizontal ? MenuLayoutBox::Horizontal : MenuLayoutBox::Vertical,
                                         _spacing);
    if (_type == Horizontal) {
        _currentLine->setVAlign(MenuLayoutBox::VTop);
    } else {
        _currentLine->setReverseSortMode(true);
    }
    _linesBox->addChild(_currentLine);
    _lines.push_back(_currentLine);
    _currentCount = 0;
}

float MenuLayoutTable::lengthOf(const engine::Node* node) const {
    return _type == Horizontal ? node->getContentSize().width : node->getContentSize().height;
}

void MenuLayoutTable::addItem(engine::Node* node) {
    if (!node) {
        return;
    }
    if (!_currentLine) {
        addLine();
    }
    if (_maximumLength > 0.0f && _currentCount > 0 &&
        lengthOf(_currentLine) + lengthOf(node) + _spacing - 0.5f > _maximumLength) {
        addLine();
    }
    if (_itemsPerLine >= 1 && _currentCount >= _itemsPerLine) {
        addLine();
    }
    ++_currentCount;
    _currentLine->addChild(node);
    _linesBox->forceDoLayout();
    Node::setContentSize(_linesBox->getContentSize());
    _items.push_back(node);
    if (auto* parentBox = dynamic_cast<MenuLayoutBox*>(getParent())) {
        parentBox->forceDoLayout();
    }
}
