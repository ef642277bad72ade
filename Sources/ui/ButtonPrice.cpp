#include "ui/ButtonPrice.h"

#include <new>

ButtonPrice* ButtonPrice::create(const std::string& text, int resourceType, int price) {
    auto* button = new (std::nothrow) ButtonPrice();
    if (button && button->init("", "", "", engine::ui::TextureResType::PLIST)) {
        button->_text = text;
        button->_resourceType = resourceType;
        button->_price = price;
        button->setTitleText(text);
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonPrice::getDescription() const { return "ButtonPrice"; }

void ButtonPrice::setPriceValues(const std::string& text, int resourceType, int price) {
    _text = text;
    _resourceType = resourceType;
    _price = price;
    setTitleText(text);
}
