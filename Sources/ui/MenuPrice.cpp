#include "ui/MenuPrice.h"

#include "ui/ButtonPriceWhite.h"

#include <new>

MenuPrice* MenuPrice::create(const std::string& titleKey, const std::string& buttonTextKey, int resourceType,
                             int amount, const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPrice();
    if (dialog && dialog->init(titleKey, buttonTextKey, resourceType, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuPrice::init(const std::string& titleKey, const std::string& buttonTextKey, int resourceType, int amount,
                     const MenuCallback& callback) {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    createHeaderWithText(titleKey);
    priceButton = createBottomWithPrice(buttonTextKey, resourceType, amount, callback, true);
    if (!priceButton) {
        return false;
    }
    priceButton->setBlick(kBlickImage);
    return true;
}

std::string MenuPrice::getDescription() const { return "MenuPrice"; }

void MenuPrice::setResultTarget(const MenuCallback& callback) {
    priceButton->addClickEventListener([this, callback](ButtonPrice*) {
        if (isClosing()) {
            return;
        }
        retain();
        closeMenu();
        if (callback) {
            callback(this);
        }
        release();
    });
}
