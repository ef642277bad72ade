/*
 * Passes the green frame and this type to createPreset, which does the building.
 */
#include "ui/ButtonTextGreen.h"

ButtonTextGreen* ButtonTextGreen::create(const std::string& textKey, const Callback& callback, float minWidth) {
    return createPreset<ButtonTextGreen>(kImage, textKey, callback, minWidth);
}

std::string ButtonTextGreen::getDescription() const { return "ButtonTextGreen"; }
