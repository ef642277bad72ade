/*
 * Builds a price button on the green image; a button whose inherited init() fails is deleted, and
 * create() gives back null.
 */
#include "ui/ButtonPriceGreen.h"

#include <new>

ButtonPriceGreen* ButtonPriceGreen::create(const std::string& textKey, int resourceType, int price) {
    auto* button = new (std::nothrow) ButtonPriceGreen();
    if (button && button->init(kImage, textKey, resourceType, price)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonPriceGreen::getDescription() const { return "ButtonPriceGreen"; }
