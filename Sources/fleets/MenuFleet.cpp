#include "fleets/MenuFleet.h"

#include "foundation/KVLog.h"

#include <new>

MenuFleet* MenuFleet::create(int clanID) {
    auto* popup = new (std::nothrow) MenuFleet(clanID);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleet::MenuFleet(int clanID) : _clanID(clanID) { KVLog("MenuFleet create (%p)", static_cast<void*>(this)); }

MenuFleet::~MenuFleet() { KVLog("MenuFleet destroy (%p)", static_cast<void*>(this)); }

std::string MenuFleet::getDescription() const { return "MenuFleet"; }
