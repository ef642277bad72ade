/*
 * Builds the dialog that offers missing crew points for gold: init has Zarezaduv price the
 * shortfall, then passes price, amount and GamePlayer::buyCrewPoints to initBuyForGold; if that
 * returns false, create deletes the dialog and returns null.
 */
#include "ui/MenuCrewPointsForGold.h"

#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <new>

MenuCrewPointsForGold* MenuCrewPointsForGold::create(int missing) {
    auto* dialog = new (std::nothrow) MenuCrewPointsForGold();
    if (dialog && dialog->init(missing)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuCrewPointsForGold::init(int missing) {
    return initBuyForGold("LS_NOT_ENOUGH_CREWPOINTS", "LS_BUY_THE_MISSING_CREWPOINTS",
                          Zarezaduv::getInstance()->crewPointsToGold(missing), missing, missingAmount,
                          &GamePlayer::buyCrewPoints);
}

std::string MenuCrewPointsForGold::getDescription() const { return "MenuCrewPointsForGold"; }
