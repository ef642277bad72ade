// A grid of items made of layout boxes: items fill a line (a row for type 1, a
// column for type 0) until it holds the maximum count or would grow beyond the
// maximum length, then a new line starts. For now the items fill lines by count
// and by length without stretching a full line.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIWidget.h"

#include <vector>

class MenuLayoutBox;

class MenuLayoutTable : public engine::ui::Widget {
public:
    enum Type { Vertical = 0, Horizontal = 1 };

    // Autoreleased, or null. A maximum of 0 means no limit.
    static MenuLayoutTable* create(int type, float maximumLength, float spacing);
    static MenuLayoutTable* createWithCount(int type, int itemsPerLine, float spacing);

    std::string getDescription() const override;

    virtual void addItem(engine::Node* node);
    void resetItems();
    const std::vector<engine::Node*>& getItems() const { return _items; }
    size_t getLineCount() const { return _lines.size(); }

protected:
    MenuLayoutTable() = default;
    using engine::ui::Widget::init;
    bool init(int type, float maximumLength, int itemsPerLine, float spacing);

private:
    void addLine();
    float lengthOf(const engine::Node* node) const;

    int _type = Horizontal;
    MenuLayoutBox* _linesBox = nullptr;
    MenuLayoutBox* _currentLine = nullptr;
    std::vector<MenuLayoutBox*> _lines;
    std::vector<engine::Node*> _items;
    float _maximumLength = 0.0f;
    float _spacing = 0.0f;
    int _currentCount = 0;
    int _itemsPerLine = 0;
};
