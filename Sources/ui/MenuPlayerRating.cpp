/*
 * Feeds the local account's rating into the base row, once at init and then on a timer. showRating
 * ignores an equal value, so the icon and numbers are rebuilt only on a real change.
 */
#include "ui/MenuPlayerRating.h"

#include "player/GamePlayer.h"

#include <new>

MenuPlayerRating* MenuPlayerRating::create() {
    auto* box = new (std::nothrow) MenuPlayerRating();
    if (box && box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool MenuPlayerRating::init() {
    GamePlayer* player = GamePlayer::getInstance();
    if (!MenuMemberRating::init(player->getRating(), player->getBestRating())) {
        return false;
    }
    schedule([this](float) { updateRating(); }, kUpdateInterval, "updateRating");
    return true;
}

std::string MenuPlayerRating::getDescription() const { return "MenuPlayerRating"; }

void MenuPlayerRating::updateRating() { showRating(GamePlayer::getInstance()->getRating()); }
