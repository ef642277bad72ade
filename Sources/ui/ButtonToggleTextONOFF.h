// A switch: red while off, green while on, each with its caption and a highlight strip.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonToggle.h"

class ButtonToggleTextONOFF : public ButtonToggle {
public:
    static constexpr const char* kOffImage = "menu_button_red.png";
    static constexpr const char* kOnImage = "menu_button_green.png";

    // Autoreleased, or null. The titles are localisation keys.
    static ButtonToggleTextONOFF* create(const std::string& offTitleKey, const std::string& onTitleKey);

    std::string getDescription() const override;

protected:
    friend class ButtonToggle;
    ButtonToggleTextONOFF() = default;
};
