// The text button on the green face ("menu_button_green.png").
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonText.h"

class ButtonTextGreen : public ButtonText {
public:
    static constexpr const char* kImage = "menu_button_green.png";

    // Autoreleased, or null.
    static ButtonTextGreen* create(const std::string& textKey, const Callback& callback, float minWidth = 0.0f);

    std::string getDescription() const override;

protected:
    friend class ButtonText;
    ButtonTextGreen() = default;
};
