#include "ui/MenuPriceTextCrewPoints.h"

#include "foundation/ResourceType.h"

#include <new>

MenuPriceTextCrewPoints* MenuPriceTextCrewPoints::create(const std::string& titleKey, const std::string& textKey,
                                                         int amount, const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPriceTextCrewPoints();
    if (dialog && dialog->init(titleKey, textKey, "", RESOURCE_CREW_POINTS, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

std::string MenuPriceTextCrewPoints::getDescription() const { return "MenuPriceTextCrewPoints"; }
