#include "ui/MenuPriceTextGold.h"

#include "foundation/ResourceType.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"

#include <new>

MenuPriceTextGold* MenuPriceTextGold::create(const std::string& titleKey, const std::string& textKey, int amount,
                                             const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuPriceTextGold();
    if (dialog && dialog->init(titleKey, textKey, "", RESOURCE_GOLD, amount, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

std::string MenuPriceTextGold::getDescription() const { return "MenuPriceTextGold"; }

bool MenuPriceTextGold::initBuyForGold(const std::string& titleKey, const std::string& textKey, int goldPrice,
                                       int missing, int& missingAmount, Purchase purchase) {
    int* stored = &missingAmount;
    auto buy = [this, stored, purchase](engine::Node*) {
        if (*stored == 0) {
            return;
        }
        (GamePlayer::getInstance()->*purchase)(priceButton->getPrice());
        closeMenu();
    };
    if (!init(titleKey, textKey, "", RESOURCE_GOLD, goldPrice, buy)) {
        return false;
    }
    missingAmount = missing;
    return true;
}
