/*
 * Offers the fuel a player is short of for gold; init supplies the texts, the fuelToGold price,
 * the amount and GamePlayer::buyFuel, and a failure of initBuyForGold makes create return null.
 */
#include "ui/MenuFuelForGold.h"

#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <new>

MenuFuelForGold* MenuFuelForGold::create(int missing) {
    auto* dialog = new (std::nothrow) MenuFuelForGold();
    if (dialog && dialog->init(missing)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuFuelForGold::init(int missing) {
    return initBuyForGold("LS_NOT_ENOUGH_FUEL", "LS_BUY_THE_MISSING_FUEL",
                          Zarezaduv::getInstance()->fuelToGold(missing), missing, missingAmount, &GamePlayer::buyFuel);
}

std::string MenuFuelForGold::getDescription() const { return "MenuFuelForGold"; }
