/*
 * Passes the red frame and this type to createPreset for the actual building.
 */
#include "ui/ButtonTextRed.h"

ButtonTextRed* ButtonTextRed::create(const std::string& textKey, const Callback& callback, float minWidth) {
    return createPreset<ButtonTextRed>(kImage, textKey, callback, minWidth);
}

std::string ButtonTextRed::getDescription() const { return "ButtonTextRed"; }
