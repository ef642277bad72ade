// Offers the steel a price lacks for gold; a price button opens it when the player
// taps a price that cannot be paid. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "ui/MenuPriceTextGold.h"

class MenuSteelForGold : public MenuPriceTextGold {
public:
    // Autoreleased, or null.
    static MenuSteelForGold* create(int missingAmount);

    using MenuPriceTextGold::init;
    virtual bool init(int missingAmount);
    std::string getDescription() const override;

    int getMissingAmount() const { return missingAmount; }

protected:
    MenuSteelForGold() = default;

    int missingAmount = 0;
};
