/*
 * Feeds the player's debris to the button counter, whose timer, burst and warning do the rest.
 */
#include "ui/MenuTopInfoDebris.h"

#include "player/GamePlayer.h"

#include <new>

MenuTopInfoDebris* MenuTopInfoDebris::create() {
    auto* counter = new (std::nothrow) MenuTopInfoDebris();
    if (counter && counter->init()) {
        counter->autorelease();
        return counter;
    }
    delete counter;
    return nullptr;
}

bool MenuTopInfoDebris::init() {
    if (!initCounter("menu_mark_debris_top.png", engine::Vec2(0.5f, 0.4f), "updateDebris")) {
        return false;
    }
    // Has to follow initCounter(), which makes the label that startValue() writes to.
    startValue();
    return true;
}

std::string MenuTopInfoDebris::getDescription() const { return "MenuTopInfoDebris"; }

int MenuTopInfoDebris::readValue() const { return GamePlayer::getInstance()->getDebris(); }
