// The text button on the white face ("menu_button_white.png").
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonText.h"

class ButtonTextWhite : public ButtonText {
public:
    static constexpr const char* kImage = "menu_button_white.png";

    // Autoreleased, or null.
    static ButtonTextWhite* create(const std::string& textKey, const Callback& callback, float minWidth = 0.0f);

    std::string getDescription() const override;

protected:
    friend class ButtonText;
    ButtonTextWhite() = default;
};
