// The white kind of price button, used where a price stands alone at the bottom of a
// dialog (finishing a repair for gold, for example): the same text, resource type and
// amount as every price button, with a dark title on the white face.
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
