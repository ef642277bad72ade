/*
 * Joins the avatar and two rating boxes in one row. The ratings share a vertical, left-aligned box
 * beside the icon, and each part refreshes itself on its own timer, so nothing is updated from
 * here.
 */
#include "ui/MenuPlayerIconRating.h"

#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuPlayerIcon.h"
#include "ui/MenuPlayerRating.h"
#include "ui/MenuPlayerRatingRoyal.h"

#include <new>

MenuPlayerIconRating* MenuPlayerIconRating::create() {
    auto* box = new (std::nothrow) MenuPlayerIconRating();
    if (box && box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool MenuPlayerIconRating::init() {
    if (!MenuLayoutBox::init(Horizontal, 10.0f)) {
        return false;
    }
    _icon = MenuPlayerIcon::create(kIconSize);
    _rating = MenuPlayerRating::create();
    _ratingRoyal = MenuPlayerRatingRoyal::create();
    // All three parts are checked before any is attached, so after a successful create the getters
    // return non-null pointers. On failure the parts already made are left to the autorelease
    // pool.
    if (!_icon || !_rating || !_ratingRoyal) {
        return false;
    }
    addChild(_icon);
    MenuLayoutBoxVertical* ratings = MenuLayoutBoxVertical::create(0.0f);
    ratings->setHAlign(HLeft);
    ratings->addChild(_rating);
    ratings->addChild(_ratingRoyal);
    addChild(ratings);
    return true;
}

std::string MenuPlayerIconRating::getDescription() const { return "MenuPlayerIconRating"; }
