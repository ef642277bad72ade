/*
 * Builds a price button on the blue image: create() passes kImage to the inherited init() and
 * deletes the button when that fails.
 */
#include "ui/ButtonPriceBlue.h"

#include <new>

ButtonPriceBlue* ButtonPriceBlue::create(const std::string& textKey, int resourceType, int price) {
    auto* button = new (std::nothrow) ButtonPriceBlue();
    if (button && button->init(kImage, textKey, resourceType, price)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonPriceBlue::getDescription() const { return "ButtonPriceBlue"; }
