/*
 * Polls the player's fuel and the depot capacity of the current slot and passes both to the
 * resource bar.
 */
#include "ui/MenuTopInfoFuelFull.h"

#include "player/GamePlayer.h"

#include <new>

MenuTopInfoFuelFull* MenuTopInfoFuelFull::create() {
    auto* widget = new (std::nothrow) MenuTopInfoFuelFull();
    if (widget && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool MenuTopInfoFuelFull::init() {
    if (!MenuTopInfoResourceFull::init("menu_mark_fuel.png")) {
        return false;
    }
    GamePlayer* player = GamePlayer::getInstance();
    // The capacity goes first, so that the fill is worked out against it; with the maximum still 0
    // the ratio would be 0.
    setMaximumCount(player->getFuelDepotCapacity(player->getSlot()));
    startCount(player->getFuel());
    schedule([this](float) { updateFuel(); }, kUpdateInterval, "updateFuel");
    return true;
}

std::string MenuTopInfoFuelFull::getDescription() const { return "MenuTopInfoFuelFull"; }

void MenuTopInfoFuelFull::updateFuel() {
    GamePlayer* player = GamePlayer::getInstance();
    // The slot is read anew on each tick, so the capacity follows a change of slot.
    setMaximumCount(player->getFuelDepotCapacity(player->getSlot()));
    setCount(player->getFuel());
}
