// A text price dialog paid in crew points, with the amount alone on its button.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPriceText.h"

class MenuPriceTextCrewPoints : public MenuPriceText {
public:
    // Autoreleased, or null.
    static MenuPriceTextCrewPoints* create(const std::string& titleKey, const std::string& textKey, int amount,
                                           const MenuCallback& callback);

    std::string getDescription() const override;

protected:
    MenuPriceTextCrewPoints() = default;
};
