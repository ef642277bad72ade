// A layout box that is a column, the first child at the bottom. Engine thread;
// reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

class MenuLayoutBoxVertical : public MenuLayoutBox {
public:
    // Autoreleased, or null.
    static MenuLayoutBoxVertical* create(float spacing);

    std::string getDescription() const override;

protected:
    MenuLayoutBoxVertical() = default;
};
