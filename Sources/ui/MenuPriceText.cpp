#include "ui/MenuPriceText.h"

#include <new>

MenuPriceText* MenuPriceText::create(const std::string& titleKey, const std::string& textKey,
                                     const std::string& buttonTextKey, int resourceType, int amount,
                                     const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPriceText();
    if (dialog && dialog->init(titleKey, textKey, buttonTextKey, resourceType, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuPriceText::init(const std::string& titleKey, const std::string& textKey, const std::string& buttonTextKey,
                         int resourceType, int amount, const MenuCallback& callback) {
    if (!MenuPrice::init(titleKey, buttonTextKey, resourceType, amount, callback)) {
        return false;
    }
    createContentWithText(textKey, engine::Size(kTextWidth, 0.0f));
    return true;
}

std::string MenuPriceText::getDescription() const { return "MenuPriceText"; }
