// The one-line top bar: harbour level, gold, steel and fuel, anchored at the middle
// of the work area's top edge. Engine thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

class MenuTopInfoSmall : public MenuLayoutBox {
public:
    // Autoreleased, or null.
    static MenuTopInfoSmall* create();

    using MenuLayoutBox::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuTopInfoSmall() = default;
};
