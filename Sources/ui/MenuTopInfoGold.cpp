/*
 * Supplies the polling counter with the player's gold and its text; comparing and drawing stay in
 * the base class.
 */
#include "ui/MenuTopInfoGold.h"

#include "foundation/Helper.h"
#include "player/GamePlayer.h"

#include <new>

MenuTopInfoGold* MenuTopInfoGold::create() {
    auto* counter = new (std::nothrow) MenuTopInfoGold();
    if (counter && counter->init()) {
        counter->autorelease();
        return counter;
    }
    delete counter;
    return nullptr;
}

// A false result here makes create() delete the counter and return null.
bool MenuTopInfoGold::init() { return initCounter("menu_mark_gold.png", "updateGold"); }

std::string MenuTopInfoGold::getDescription() const { return "MenuTopInfoGold"; }

int MenuTopInfoGold::readValue() const {
    GamePlayer* player = GamePlayer::getInstance();
    return player->getGold();
}

std::string MenuTopInfoGold::format(int value) const { return Helper::IntToThousandString(value); }
