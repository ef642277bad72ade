// A grid of items made of layout boxes: items fill a line (a row for type 1, a
// column for type 0) until it holds the maximum count or would grow beyond the
// maximum length, then a new line starts; a line that ends for its length is first
// stretched to the maximum length, and its spacing carries over to the next lines.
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

    using engine::ui::Widget::init;
    bool initWithSize(int type, float maximumLength, float spacing);
    bool initWithCount(int type, int itemsPerLine, float spacing);

    virtual void addItem(engine::Node* node);
    // Starts a new line; the next items go into it.
    void addLine();
    // Forgets every item and line.
    void resetItems();
    // The spacing between lines.
    void setSpacing(float spacing);
    const std::vector<engine::Node*>& getItems() const { return _items; }
    const std::vector<MenuLayoutBox*>& getLines() const { return _lines; }
    size_t getLineCount() const { return _lines.size(); }
    // The spacing inside the lines (it may grow when a full line is stretched).
    float getItemSpacing() const { return _spacing; }
    MenuLayoutBox* getLinesBox() const { return _linesBox; }

protected:
    MenuLayoutTable() = default;

private:
    bool initTable(int type, float maximumLength, int itemsPerLine, float spacing);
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
