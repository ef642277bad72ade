#include "ui/MenuPriceLayoutGold.h"

#include "foundation/ResourceType.h"

#include <new>

MenuPriceLayoutGold* MenuPriceLayoutGold::create(const std::string& titleKey, engine::Node* contentNode, int amount,
                                                 const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPriceLayoutGold();
    if (dialog && dialog->init(titleKey, contentNode, "", RESOURCE_GOLD, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

std::string MenuPriceLayoutGold::getDescription() const { return "MenuPriceLayoutGold"; }
