/*
 * Fills a horizontal row with four boosters in a fixed order. After init the row does no work of
 * its own: each booster runs its own timer and asks this box for a new layout when its days
 * change.
 */
#include "ui/MenuPlayerBoosters.h"

#include "ui/MenuPlayerBooster.h"

#include <new>

MenuPlayerBoosters* MenuPlayerBoosters::create() {
    auto* box = new (std::nothrow) MenuPlayerBoosters();
    if (box && box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool MenuPlayerBoosters::init() {
    if (!MenuLayoutBox::init(Horizontal, kSpacing)) {
        return false;
    }
    for (GamePlayer::ModifierType type :
         {GamePlayer::StarterBoost, GamePlayer::CaptainBoost, GamePlayer::CrewBoost, GamePlayer::DailyBonus}) {
        // A booster that cannot be created is skipped and the row still succeeds.
        if (MenuPlayerBooster* booster = MenuPlayerBooster::create(type)) {
            addChild(booster);
        }
    }
    return true;
}

std::string MenuPlayerBoosters::getDescription() const { return "MenuPlayerBoosters"; }
