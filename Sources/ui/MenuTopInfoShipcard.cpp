/*
 * Shows free card slots and capacity as one text on the button counter. Its refresh() replaces the
 * base's and compares both numbers, so readValue() and warnBelow() play no part here.
 */
#include "ui/MenuTopInfoShipcard.h"

#include "engine/Label.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <cstdio>
#include <new>

MenuTopInfoShipcard* MenuTopInfoShipcard::create() {
    auto* counter = new (std::nothrow) MenuTopInfoShipcard();
    if (counter && counter->init()) {
        counter->autorelease();
        return counter;
    }
    delete counter;
    return nullptr;
}

bool MenuTopInfoShipcard::init() {
    if (!initCounter("menu_mark_shipcard.png", engine::Vec2(0.5f, 0.5f), "updateShipcard")) {
        return false;
    }
    read(_shown, _capacity);
    show();
    return true;
}

std::string MenuTopInfoShipcard::getDescription() const { return "MenuTopInfoShipcard"; }

void MenuTopInfoShipcard::read(int& freeSlots, int& capacity) const {
    GamePlayer* player = GamePlayer::getInstance();
    capacity = player->getShipCardCapacity();
    const VariantVector* cards = player->getShipCards();
    const int count = cards ? static_cast<int>(cards->size()) : 0;
    // More cards than slots count as none free: 12 cards with a capacity of 10 show "0 / 10". A
    // null card list counts as empty.
    freeSlots = std::max(0, capacity - count);
}

void MenuTopInfoShipcard::refresh() {
    int freeSlots = 0;
    int capacity = 0;
    read(freeSlots, capacity);
    // Both are compared because the text holds both: going from 10 cards in 10 slots to 12 in 12
    // leaves 0 free but needs a new text.
    if (freeSlots == _shown && capacity == _capacity) {
        return;
    }
    _shown = freeSlots;
    _capacity = capacity;
    show();
}

void MenuTopInfoShipcard::show() {
    char text[32];
    std::snprintf(text, sizeof(text), "%d / %d", _shown, _capacity);
    getLabel()->setString(text);
    setWarning(_shown == 0);
}
