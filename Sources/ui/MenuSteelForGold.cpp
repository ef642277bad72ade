/*
 * Prices a steel shortage in gold through steelToGold, then leaves the dialog to the inherited
 * initBuyForGold, which receives the text keys, the price, the shortage and buySteel; create()
 * returns null when that setup fails.
 */
#include "ui/MenuSteelForGold.h"

#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <new>

MenuSteelForGold* MenuSteelForGold::create(int missing) {
    auto* dialog = new (std::nothrow) MenuSteelForGold();
    if (dialog && dialog->init(missing)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuSteelForGold::init(int missing) {
    return initBuyForGold("LS_NOT_ENOUGH_STEEL", "LS_BUY_THE_MISSING_STEEL",
                          Zarezaduv::getInstance()->steelToGold(missing), missing, missingAmount,
                          &GamePlayer::buySteel);
}

std::string MenuSteelForGold::getDescription() const { return "MenuSteelForGold"; }
