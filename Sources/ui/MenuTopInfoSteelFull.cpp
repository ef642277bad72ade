/*
 * Shows the player's steel against the depot capacity of the current slot and keeps both up to
 * date by polling. init() puts in the first values and then schedules updateSteel(), which reads
 * them again on each tick.
 */
#include "ui/MenuTopInfoSteelFull.h"

#include "player/GamePlayer.h"

#include <new>

MenuTopInfoSteelFull* MenuTopInfoSteelFull::create() {
    auto* widget = new (std::nothrow) MenuTopInfoSteelFull();
    if (widget && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool MenuTopInfoSteelFull::init() {
    if (!MenuTopInfoResourceFull::init("menu_mark_steel.png")) {
        return false;
    }
    GamePlayer* player = GamePlayer::getInstance();
    setMaximumCount(player->getSteelDepotCapacity(player->getSlot()));
    startCount(player->getSteel());
    schedule([this](float) { updateSteel(); }, kUpdateInterval, "updateSteel");
    return true;
}

std::string MenuTopInfoSteelFull::getDescription() const { return "MenuTopInfoSteelFull"; }

void MenuTopInfoSteelFull::updateSteel() {
    GamePlayer* player = GamePlayer::getInstance();
    // The capacity is read again together with the amount, so a change of slot or a larger depot
    // shows at the next tick.
    setMaximumCount(player->getSteelDepotCapacity(player->getSlot()));
    setCount(player->getSteel());
}
