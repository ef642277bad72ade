/*
 * Builds the button through createPreset, then tints it, since the shared init takes no colour.
 */
#include "ui/ButtonTextColor.h"

ButtonTextColor* ButtonTextColor::create(const engine::Color3B& colour, const std::string& textKey,
                                         const Callback& callback, float minWidth) {
    ButtonTextColor* button = createPreset<ButtonTextColor>(kImage, textKey, callback, minWidth);
    // A failed build is passed on to the caller as null.
    if (button) {
        button->setColor(colour);
    }
    return button;
}

std::string ButtonTextColor::getDescription() const { return "ButtonTextColor"; }
