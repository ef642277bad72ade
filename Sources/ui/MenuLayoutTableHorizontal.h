// A layout table whose lines are rows, filled left to right and stacked from the top down. Engine thread;
// reference-counted node.
#pragma once

#include "ui/MenuLayoutTable.h"

class MenuLayoutTableHorizontal : public MenuLayoutTable {
public:
    // Autoreleased, or null. A maximum length of 0 means no limit.
    static MenuLayoutTableHorizontal* create(float maximumLength, float spacing);
    static MenuLayoutTableHorizontal* createWithCount(int itemsPerLine, float spacing);

    std::string getDescription() const override;

protected:
    MenuLayoutTableHorizontal() = default;
};
