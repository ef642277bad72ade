/*
 * Builds a price button on the white image: create() hands kImage to the inherited init() and
 * returns null if that fails.
 */
#include "ui/ButtonPriceWhite.h"

#include <new>

ButtonPriceWhite* ButtonPriceWhite::create(const std::string& textKey, int resourceType, int price) {
    auto* button = new (std::nothrow) ButtonPriceWhite();
    if (button && button->init(kImage, textKey, resourceType, price)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonPriceWhite::getDescription() const { return "ButtonPriceWhite"; }
