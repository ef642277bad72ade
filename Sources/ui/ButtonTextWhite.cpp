/*
 * Passes the white frame and this type to createPreset, which does the building.
 */
#include "ui/ButtonTextWhite.h"

ButtonTextWhite* ButtonTextWhite::create(const std::string& textKey, const Callback& callback, float minWidth) {
    return createPreset<ButtonTextWhite>(kImage, textKey, callback, minWidth);
}

std::string ButtonTextWhite::getDescription() const { return "ButtonTextWhite"; }
