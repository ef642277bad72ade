// The text button on the white face tinted with any colour.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonText.h"

class ButtonTextColor : public ButtonText {
public:
    static constexpr const char* kImage = "menu_button_white.png";

    // Autoreleased, or null.
    static ButtonTextColor* create(const engine::Color3B& colour, const std::string& textKey, const Callback& callback,
                                   float minWidth = 0.0f);

    std::string getDescription() const override;

protected:
    friend class ButtonText;
    ButtonTextColor() = default;
};
