// The text button on the red face ("menu_button_red.png").
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonText.h"

class ButtonTextRed : public ButtonText {
public:
    static constexpr const char* kImage = "menu_button_red.png";

    // Autoreleased, or null.
    static ButtonTextRed* create(const std::string& textKey, const Callback& callback, float minWidth = 0.0f);

    std::string getDescription() const override;

protected:
    friend class ButtonText;
    ButtonTextRed() = default;
};
