/*
 * Passes the grey frame and this type to createPreset, which does the building.
 */
#include "ui/ButtonTextGrey.h"

ButtonTextGrey* ButtonTextGrey::create(const std::string& textKey, const Callback& callback, float minWidth) {
    return createPreset<ButtonTextGrey>(kImage, textKey, callback, minWidth);
}

std::string ButtonTextGrey::getDescription() const { return "ButtonTextGrey"; }
