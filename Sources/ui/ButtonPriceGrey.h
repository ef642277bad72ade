// The price button with the image fixed: a secondary price, on a grey face.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonPrice.h"

#include <string>

class ButtonPriceGrey : public ButtonPrice {
public:
    static constexpr const char* kImage = "menu_button_grey.png";

    // Autoreleased, or null. `textKey` is a localisation key.
    static ButtonPriceGrey* create(const std::string& textKey, int resourceType, int price);

    std::string getDescription() const override;

protected:
    ButtonPriceGrey() = default;
};
