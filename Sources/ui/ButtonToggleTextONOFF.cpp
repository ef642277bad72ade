#include "ui/ButtonToggleTextONOFF.h"

#include "ui/ButtonText.h"

#include <new>

ButtonToggleTextONOFF* ButtonToggleTextONOFF::create(const std::string& offTitleKey, const std::string& onTitleKey) {
    auto* button = new (std::nothrow) ButtonToggleTextONOFF();
    if (button && button->init(offTitleKey, onTitleKey, kOffImage, kOnImage, engine::ui::TextureResType::PLIST)) {
        button->setBlick(ButtonText::kBlickImage);
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonToggleTextONOFF::getDescription() const { return "ButtonToggleTextONOFF"; }
