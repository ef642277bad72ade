#include "ui/ButtonToggleText.h"

#include "ui/ButtonText.h"

#include <new>

ButtonToggleText* ButtonToggleText::create(const std::string& offTitleKey, const std::string& onTitleKey) {
    auto* button = new (std::nothrow) ButtonToggleText();
    if (button && button->init(offTitleKey, onTitleKey, kOffImage, kOnImage, engine::ui::TextureResType::PLIST)) {
        button->setBlick(ButtonText::kBlickImage);
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonToggleText::getDescription() const { return "ButtonToggleText"; }
