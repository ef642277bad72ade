// The price button with the image fixed: a price that starts something new, on a green face.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonPrice.h"

#include <string>

class ButtonPriceGreen : public ButtonPrice {
public:
    static constexpr const char* kImage = "menu_button_green.png";

    // Autoreleased, or null. `textKey` is a localisation key.
    static ButtonPriceGreen* create(const std::string& textKey, int resourceType, int price);

    std::string getDescription() const override;

protected:
    ButtonPriceGreen() = default;
};
