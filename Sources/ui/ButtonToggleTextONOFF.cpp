/*
 * Supplies the red and green pictures to createPreset, which makes the toggle and adds
 * ButtonText's highlight strip to it.
 */
#include "ui/ButtonToggleTextONOFF.h"

#include "ui/ButtonText.h"

ButtonToggleTextONOFF* ButtonToggleTextONOFF::create(const std::string& offTitleKey, const std::string& onTitleKey) {
    return createPreset<ButtonToggleTextONOFF>(offTitleKey, onTitleKey, kOffImage, kOnImage, ButtonText::kBlickImage);
}

std::string ButtonToggleTextONOFF::getDescription() const { return "ButtonToggleTextONOFF"; }
