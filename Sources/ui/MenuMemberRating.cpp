/*
 * Lays out a rank icon and two numbers in a horizontal row. init stores both ratings and then
 * calls the virtual createContent, so a subclass can change the picture and reuse createNumbers. A
 * later value goes through showRating, which clears the row and runs createContent again on the
 * stored members.
 */
#include "ui/MenuMemberRating.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <new>

MenuMemberRating* MenuMemberRating::create(int rating, int bestRating) {
    auto* box = new (std::nothrow) MenuMemberRating();
    if (box && box->init(rating, bestRating)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool MenuMemberRating::init(int rating, int bestRating) {
    if (!MenuLayoutBox::init(Horizontal, 10.0f)) {
        return false;
    }
    setVAlign(VCentre);
    _rating = rating;
    _bestRating = bestRating;
    // Both ratings must be stored first, because createContent reads the members. The call comes
    // after construction, so a subclass's override is the one that runs.
    createContent();
    return true;
}

std::string MenuMemberRating::getDescription() const { return "MenuMemberRating"; }

void MenuMemberRating::createContent() {
    Zarezaduv* data = Zarezaduv::getInstance();
    _rankType = data->getRankType(_rating);
    // Without a sprite for the rank the row still gets its numbers.
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(data->getRankIcon(_rankType))) {
        addChild(icon);
    }
    addChild(createNumbers());
}

engine::Node* MenuMemberRating::createNumbers() const {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(10.0f);
    row->setVAlign(VBottom);
    MenuLabelStyle::Style ratingStyle;
    ratingStyle.colour = engine::Color4B(254, 228, 85, 255);
    ratingStyle.shadow = engine::Size(2.0f, -2.0f);
    row->addChild(MenuLabelStyle::createLabel(Helper::IntToThousandString(_rating), ratingStyle));
    MenuLabelStyle::Style bestStyle;
    bestStyle.size = 18.0f;
    bestStyle.colour = engine::Color4B(250, 250, 250, 255);
    row->addChild(MenuLabelStyle::createLabel("/ " + Helper::IntToThousandString(_bestRating), bestStyle));
    return row;
}

void MenuMemberRating::showRating(int rating) {
    // An unchanged value stops here, so a caller polling on a timer rebuilds nothing.
    if (rating == _rating) {
        return;
    }
    _rating = rating;
    removeAllChildren();
    createContent();
}
