// Replaced when the real operation lands: the dialog base's price bottom and its
// vertical delimiter, the least the price dialogs and price buttons need.
#include "ui/MenuSimple.h"

#include "engine/Layer.h"
#include "ui/ButtonPriceWhite.h"

ButtonPriceWhite* MenuSimple::createBottomWithPrice(const std::string& key, int resourceType, int amount,
                                                    const MenuCallback& callback, bool closeOnTap) {
    ButtonPriceWhite* button = ButtonPriceWhite::create(key, resourceType, amount);
    if (!button) {
        return nullptr;
    }
    button->setContentSize(engine::Size(400.0f, button->getContentSize().height));
    button->addClickEventListener([this, callback, closeOnTap](ButtonPrice* tapped) {
        // A closing dialog has paid already.
        if (isClosing()) {
            return;
        }
        retain();
        if (closeOnTap) {
            closeMenu();
        }
        if (callback) {
            callback(tapped);
        }
        release();
    });
    addBottom(button, 1);
    return button;
}

engine::Node* MenuSimple::createDelimiterLineVertical(float height) {
    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2.0f, height);
    engine::LayerColor* line = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 1.0f, height);
    bar->addChild(line);
    return bar;
}
