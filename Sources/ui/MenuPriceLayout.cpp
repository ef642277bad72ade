#include "ui/MenuPriceLayout.h"

#include <new>

MenuPriceLayout* MenuPriceLayout::create(const std::string& titleKey, engine::Node* contentNode,
                                         const std::string& buttonTextKey, int resourceType, int amount,
                                         const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPriceLayout();
    if (dialog && dialog->init(titleKey, contentNode, buttonTextKey, resourceType, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuPriceLayout::init(const std::string& titleKey, engine::Node* contentNode, const std::string& buttonTextKey,
                           int resourceType, int amount, const MenuCallback& callback) {
    if (!MenuPrice::init(titleKey, buttonTextKey, resourceType, amount, callback)) {
        return false;
    }
    if (contentNode) {
        addContentWithBorder(contentNode, engine::Size(kBorderX, kBorderY));
    }
    return true;
}

std::string MenuPriceLayout::getDescription() const { return "MenuPriceLayout"; }
