#include "community/MenuRating.h"

#include "foundation/KVLog.h"

#include <new>

MenuRating* MenuRating::create(int ratingType) {
    auto* popup = new (std::nothrow) MenuRating(ratingType);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuRating::MenuRating(int ratingType) : _ratingType(ratingType) {
    KVLog("MenuRating create (%p)", static_cast<void*>(this));
}

MenuRating::~MenuRating() { KVLog("MenuRating destroy (%p)", static_cast<void*>(this)); }

std::string MenuRating::getDescription() const { return "MenuRating"; }
