/*
 * Fills in the base counter for steel: init() hands the picture and a key to initCounter(),
 * readValue() asks the player for the amount and format() shortens it for display.
 */
#include "ui/MenuTopInfoSteel.h"

#include "foundation/Helper.h"
#include "player/GamePlayer.h"

#include <new>

MenuTopInfoSteel* MenuTopInfoSteel::create() {
    auto* counter = new (std::nothrow) MenuTopInfoSteel();
    if (counter && counter->init()) {
        counter->autorelease();
        return counter;
    }
    // Deleting null does nothing, so a failed allocation and a failed init() share this exit.
    delete counter;
    return nullptr;
}

bool MenuTopInfoSteel::init() { return initCounter("menu_mark_steel.png", "updateSteelShort"); }

std::string MenuTopInfoSteel::getDescription() const { return "MenuTopInfoSteel"; }

int MenuTopInfoSteel::readValue() const {
    GamePlayer* player = GamePlayer::getInstance();
    return player->getSteel();
}

std::string MenuTopInfoSteel::format(int value) const { return Helper::toStringShort(value); }
