// A column laid out from the last child to the first, so the first child is on
// top (reading order). Engine thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBoxVertical.h"

class MenuLayoutBoxVerticalReverse : public MenuLayoutBoxVertical {
public:
    // Autoreleased, or null.
    static MenuLayoutBoxVerticalReverse* create(float spacing);

    std::string getDescription() const override;

protected:
    MenuLayoutBoxVerticalReverse() = default;
};
