/*
 * Supplies the polling counter with the player's fuel and its short text; drawing and updating
 * stay in the base class.
 */
#include "ui/MenuTopInfoFuel.h"

#include "foundation/Helper.h"
#include "player/GamePlayer.h"

#include <new>

MenuTopInfoFuel* MenuTopInfoFuel::create() {
    auto* counter = new (std::nothrow) MenuTopInfoFuel();
    if (counter && counter->init()) {
        counter->autorelease();
        return counter;
    }
    delete counter;
    return nullptr;
}

// The base reads and formats the first amount within this call, so no separate first display is
// needed.
bool MenuTopInfoFuel::init() { return initCounter("menu_mark_fuel.png", "updateFuelShort"); }

std::string MenuTopInfoFuel::getDescription() const { return "MenuTopInfoFuel"; }

int MenuTopInfoFuel::readValue() const {
    GamePlayer* player = GamePlayer::getInstance();
    return player->getFuel();
}

std::string MenuTopInfoFuel::format(int value) const { return Helper::toStringShort(value); }
