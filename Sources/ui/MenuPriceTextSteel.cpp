#include "ui/MenuPriceTextSteel.h"

#include "foundation/ResourceType.h"

#include <new>

MenuPriceTextSteel* MenuPriceTextSteel::create(const std::string& titleKey, const std::string& textKey, int amount,
                                               const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPriceTextSteel();
    if (dialog && dialog->init(titleKey, textKey, "", RESOURCE_STEEL, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

std::string MenuPriceTextSteel::getDescription() const { return "MenuPriceTextSteel"; }
