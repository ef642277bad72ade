// The text button on the grey face ("menu_button_grey.png").
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonText.h"

class ButtonTextGrey : public ButtonText {
public:
    static constexpr const char* kImage = "menu_button_grey.png";

    // Autoreleased, or null.
    static ButtonTextGrey* create(const std::string& textKey, const Callback& callback, float minWidth = 0.0f);

    std::string getDescription() const override;

protected:
    friend class ButtonText;
    ButtonTextGrey() = default;
};
