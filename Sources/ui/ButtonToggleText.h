// A tab-like toggle: grey while off, white while on, each with its caption and a highlight strip.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonToggle.h"

class ButtonToggleText : public ButtonToggle {
public:
    static constexpr const char* kOffImage = "menu_button_grey.png";
    static constexpr const char* kOnImage = "menu_button_white.png";

    // Autoreleased, or null. The titles are localisation keys.
    static ButtonToggleText* create(const std::string& offTitleKey, const std::string& onTitleKey);

    std::string getDescription() const override;

protected:
    friend class ButtonToggle;
    ButtonToggleText() = default;
};
