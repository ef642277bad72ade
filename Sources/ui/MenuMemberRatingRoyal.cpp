/*
 * Swaps the rank icon for a crown by overriding createContent, which the base calls from init and
 * showRating; storing, number row and rebuilding stay with the base.
 */
#include "ui/MenuMemberRatingRoyal.h"

#include "engine/Sprite.h"

#include <new>

MenuMemberRatingRoyal* MenuMemberRatingRoyal::create(int rating, int bestRating) {
    auto* box = new (std::nothrow) MenuMemberRatingRoyal();
    if (box && box->init(rating, bestRating)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

std::string MenuMemberRatingRoyal::getDescription() const { return "MenuMemberRatingRoyal"; }

// The rank lookup is not run here, so _rankType keeps its initial 0.
void MenuMemberRatingRoyal::createContent() {
    if (engine::Sprite* crown = engine::Sprite::createWithSpriteFrameName(kCrownFrame)) {
        addChild(crown);
    }
    addChild(createNumbers());
}
