// The text button on the blue face ("menu_button_blue.png").
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonText.h"

class ButtonTextBlue : public ButtonText {
public:
    static constexpr const char* kImage = "menu_button_blue.png";

    // Autoreleased, or null.
    static ButtonTextBlue* create(const std::string& textKey, const Callback& callback, float minWidth = 0.0f);

    std::string getDescription() const override;

protected:
    friend class ButtonText;
    ButtonTextBlue() = default;
};
