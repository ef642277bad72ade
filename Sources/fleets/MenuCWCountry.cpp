#include "fleets/MenuCWCountry.h"

#include "foundation/KVLog.h"

int MenuCWCountry::_lastCountryID = 0;

MenuCWCountry* MenuCWCountry::create(int countryID) { return createScreen<MenuCWCountry>(countryID); }

MenuCWCountry::MenuCWCountry(int countryID) : MenuSceneLayer(kType), _countryID(countryID) {
    KVLog("MenuCWCountry create (%p)", static_cast<void*>(this));
}

MenuCWCountry::~MenuCWCountry() { KVLog("MenuCWCountry destroy (%p)", static_cast<void*>(this)); }

std::string MenuCWCountry::getDescription() const { return "MenuCWCountry"; }
