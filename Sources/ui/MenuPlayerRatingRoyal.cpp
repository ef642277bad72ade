/*
 * Feeds the account's royal rating into the crown row, at init and then on a timer. The inherited
 * showRating does the comparing and reaches the crown version of createContent through the virtual
 * call, so the crown survives each rebuild.
 */
#include "ui/MenuPlayerRatingRoyal.h"

#include "player/GamePlayer.h"

#include <new>

MenuPlayerRatingRoyal* MenuPlayerRatingRoyal::create() {
    auto* box = new (std::nothrow) MenuPlayerRatingRoyal();
    if (box && box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool MenuPlayerRatingRoyal::init() {
    GamePlayer* player = GamePlayer::getInstance();
    if (!MenuMemberRatingRoyal::init(player->getRatingRoyal(), player->getBestRatingRoyal())) {
        return false;
    }
    schedule([this](float) { updateRatingRoyal(); }, kUpdateInterval, "updateRatingRoyal");
    return true;
}

std::string MenuPlayerRatingRoyal::getDescription() const { return "MenuPlayerRatingRoyal"; }

void MenuPlayerRatingRoyal::updateRatingRoyal() { showRating(GamePlayer::getInstance()->getRatingRoyal()); }
