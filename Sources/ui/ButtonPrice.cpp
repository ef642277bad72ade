#include "ui/ButtonPrice.h"

#include "foundation/LocalizationSystem.h"

#include <new>

ButtonPrice* ButtonPrice::create(const std::string& image, const std::string& textKey, int resourceType, int price) {
    auto* button = new (std::nothrow) ButtonPrice();
    if (button && button->init(image, textKey, resourceType, price)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool ButtonPrice::init(const std::string& image, const std::string& textKey, int resourceType, int price) {
    if (!ButtonSimple::init(image, "", "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setScale9Enabled(true);
    _resourceType = resourceType;
    _price = price;
    setText(textKey);
    return true;
}

std::string ButtonPrice::getDescription() const { return "ButtonPrice"; }

void ButtonPrice::setText(const std::string& textKey) {
    _text = textKey;
    setTitleText(textKey.empty() ? std::string() : LocalizationSystem::getInstance()->getLocalizedString(textKey));
}
