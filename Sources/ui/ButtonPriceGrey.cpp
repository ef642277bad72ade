/*
 * Builds a price button on the grey image: create() autoreleases it after the inherited init()
 * succeeds, and otherwise deletes it.
 */
#include "ui/ButtonPriceGrey.h"

#include <new>

ButtonPriceGrey* ButtonPriceGrey::create(const std::string& textKey, int resourceType, int price) {
    auto* button = new (std::nothrow) ButtonPriceGrey();
    if (button && button->init(kImage, textKey, resourceType, price)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

std::string ButtonPriceGrey::getDescription() const { return "ButtonPriceGrey"; }
