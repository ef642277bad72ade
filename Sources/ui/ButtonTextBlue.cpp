/*
 * Passes the blue frame and this type to createPreset, which does the building.
 */
#include "ui/ButtonTextBlue.h"

ButtonTextBlue* ButtonTextBlue::create(const std::string& textKey, const Callback& callback, float minWidth) {
    return createPreset<ButtonTextBlue>(kImage, textKey, callback, minWidth);
}

std::string ButtonTextBlue::getDescription() const { return "ButtonTextBlue"; }
