/*
 * Turns a debris shortfall into a gold offer, with debrisToGold setting the price,
 * GamePlayer::buyDebris passed along as the purchase, and initBuyForGold's result deciding whether
 * create hands out an autoreleased dialog or null.
 */
#include "ui/MenuDebrisForGold.h"

#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <new>

MenuDebrisForGold* MenuDebrisForGold::create(int missing) {
    auto* dialog = new (std::nothrow) MenuDebrisForGold();
    if (dialog && dialog->init(missing)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuDebrisForGold::init(int missing) {
    return initBuyForGold("LS_NOT_ENOUGH_DEBRIS", "LS_BUY_THE_MISSING_DEBRIS",
                          Zarezaduv::getInstance()->debrisToGold(missing), missing, missingAmount,
                          &GamePlayer::buyDebris);
}

std::string MenuDebrisForGold::getDescription() const { return "MenuDebrisForGold"; }
