/*
 * Hands its two face pictures and the highlight strip of ButtonText to createPreset, which builds
 * the toggle.
 */
#include "ui/ButtonToggleText.h"

#include "ui/ButtonText.h"

ButtonToggleText* ButtonToggleText::create(const std::string& offTitleKey, const std::string& onTitleKey) {
    return createPreset<ButtonToggleText>(offTitleKey, onTitleKey, kOffImage, kOnImage, ButtonText::kBlickImage);
}

std::string ButtonToggleText::getDescription() const { return "ButtonToggleText"; }
