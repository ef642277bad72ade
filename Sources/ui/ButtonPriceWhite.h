// The price button with the image fixed: a price that stands alone at the bottom of a dialog, on a white face.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonPrice.h"

#include <string>

class ButtonPriceWhite : public ButtonPrice {
public:
    static constexpr const char* kImage = "menu_button_white.png";

    // Autoreleased, or null. `textKey` is a localisation key.
    static ButtonPriceWhite* create(const std::string& textKey, int resourceType, int price);

    std::string getDescription() const override;

protected:
    ButtonPriceWhite() = default;
};
