#include "ui/MenuPriceTextFuel.h"

#include "foundation/ResourceType.h"

#include <new>

MenuPriceTextFuel* MenuPriceTextFuel::create(const std::string& titleKey, const std::string& textKey, int amount,
                                             const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPriceTextFuel();
    if (dialog && dialog->init(titleKey, textKey, "", RESOURCE_FUEL, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

std::string MenuPriceTextFuel::getDescription() const { return "MenuPriceTextFuel"; }
