// A layout table whose lines are columns, filled top down and placed left to right. Engine thread; reference-counted
// node.
#pragma once

#include "ui/MenuLayoutTable.h"

class MenuLayoutTableVertical : public MenuLayoutTable {
public:
    // Autoreleased, or null. A maximum length of 0 means no limit.
    static MenuLayoutTableVertical* create(float maximumLength, float spacing);
    static MenuLayoutTableVertical* createWithCount(int itemsPerLine, float spacing);

    std::string getDescription() const override;

protected:
    MenuLayoutTableVertical() = default;
};
