// A layout box that is a row. Engine thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

class MenuLayoutBoxHorizontal : public MenuLayoutBox {
public:
    // Autoreleased, or null.
    static MenuLayoutBoxHorizontal* create(float spacing);

    std::string getDescription() const override;

protected:
    MenuLayoutBoxHorizontal() = default;
};
