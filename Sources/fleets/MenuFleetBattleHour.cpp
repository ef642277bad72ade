#include "fleets/MenuFleetBattleHour.h"

#include "foundation/KVLog.h"

#include <new>

MenuFleetBattleHour* MenuFleetBattleHour::create() {
    auto* popup = new (std::nothrow) MenuFleetBattleHour();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetBattleHour::MenuFleetBattleHour() { KVLog("MenuFleetBattleHour create (%p)", static_cast<void*>(this)); }

MenuFleetBattleHour::~MenuFleetBattleHour() { KVLog("MenuFleetBattleHour destroy (%p)", static_cast<void*>(this)); }

std::string MenuFleetBattleHour::getDescription() const { return "MenuFleetBattleHour"; }
