/*
 * Fills lines of layout boxes and stacks those lines in one outer box. addItem() first decides
 * whether the current line is full, by length or by count, then adds the node, lays out the outer
 * box and copies its size to the table. Items and lines are remembered as plain pointers, so the
 * scene graph has to keep the nodes alive for as long as they are listed.
 */
#include "ui/MenuLayoutTable.h"

#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

namespace {

constexpr float kLineSpacing = 10.0f;

} // namespace

MenuLayoutTable* MenuLayoutTable::create(int type, float maximumLength, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTable();
    if (table && table->initWithSize(type, maximumLength, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

MenuLayoutTable* MenuLayoutTable::createWithCount(int type, int itemsPerLine, float spacing) {
    auto* table = new (std::nothrow) MenuLayoutTable();
    if (table && table->initWithCount(type, itemsPerLine, spacing)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool MenuLayoutTable::initWithSize(int type, float maximumLength, float spacing) {
    // A limit of 0 switches its check off in addItem(), so this table breaks lines by length
    // alone.
    return initTable(type, maximumLength, 0, spacing);
}

bool MenuLayoutTable::initWithCount(int type, int itemsPerLine, float spacing) {
    return initTable(type, 0.0f, itemsPerLine, spacing);
}

bool MenuLayoutTable::initTable(int type, float maximumLength, int itemsPerLine, float spacing) {
    if (!Widget::init()) {
        return false;
    }
    _type = type;
    _maximumLength = maximumLength;
    _itemsPerLine = itemsPerLine;
    _spacing = spacing;
    // resetItems() chooses the outer box by _type, so the fields have to be set before it runs.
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
    if (_type == Horizontal) {
        _linesBox = MenuLayoutBoxVertical::create(kLineSpacing);
        _linesBox->setReverseSortMode(true);
    } else {
        _linesBox = MenuLayoutBoxHorizontal::create(kLineSpacing);
        _linesBox->setVAlign(MenuLayoutBox::VTop);
    }
    // With no current line, the next addItem() opens one itself; until then the table has no lines
    // at all.
    _currentLine = nullptr;
    _currentCount = 0;
    _linesBox->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    Widget::addChild(_linesBox);
    adaptContentSize(engine::Size());
}

void MenuLayoutTable::setSpacing(float spacing) {
    _linesBox->setSpacing(spacing);
    adaptContentSize(_linesBox->getContentSize());
}

void MenuLayoutTable::addLine() {
    if (_type == Horizontal) {
        _currentLine = MenuLayoutBoxHorizontal::create(_spacing);
        _currentLine->setVAlign(MenuLayoutBox::VTop);
    } else {
        _currentLine = MenuLayoutBoxVerticalReverse::create(_spacing);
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
    // An item longer than the maximum on an empty line stays there: a new line
    // would leave an empty one behind.
    if (_maximumLength > 0.0f && _currentCount > 0 &&
        lengthOf(_currentLine) + lengthOf(node) + _spacing - 0.5f > _maximumLength) {
        // With a limit of 300, a line of 200 and a spacing of 10, an item of 90 still fits, as 200
        // + 90 + 10 - 0.5 is 299.5; an item of 91 gives 300.5 and ends the line. The half unit
        // keeps small rounding errors from breaking a line that just fits.
        _currentLine->setLength(_maximumLength);
        _spacing = _currentLine->getSpacing();
        addLine();
    }
    // Checked before the item is added: with a limit of 3, the fourth item finds a count of 3 and
    // opens the next line.
    if (_itemsPerLine >= 1 && _currentCount >= _itemsPerLine) {
        addLine();
    }
    ++_currentCount;
    _currentLine->addChild(node);
    // The outer box's size is copied right after this, so the new item must be laid out first.
    _linesBox->forceDoLayout();
    adaptContentSize(_linesBox->getContentSize());
    _items.push_back(node);
    // The table may have just changed size, so a box that holds it has to arrange its children
    // again.
    if (auto* parentBox = dynamic_cast<MenuLayoutBox*>(getParent())) {
        parentBox->forceDoLayout();
    }
}
