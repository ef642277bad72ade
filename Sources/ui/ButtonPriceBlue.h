// The price button with the image fixed: the usual confirm price, on a blue face.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonPrice.h"

#include <string>

class ButtonPriceBlue : public ButtonPrice {
public:
    static constexpr const char* kImage = "menu_button_blue.png";

    // Autoreleased, or null. `textKey` is a localisation key.
    static ButtonPriceBlue* create(const std::string& textKey, int resourceType, int price);

    std::string getDescription() const override;

protected:
    ButtonPriceBlue() = default;
};
