#include "fleets/MenuCWDefence.h"

#include "foundation/KVLog.h"

int MenuCWDefence::_lastCountryID = 0;
int MenuCWDefence::_lastCityID = 0;

MenuCWDefence* MenuCWDefence::create(int countryID, int cityID) {
    return createScreen<MenuCWDefence>(countryID, cityID);
}

MenuCWDefence::MenuCWDefence(int countryID, int cityID)
    : MenuSceneLayer(kType), _countryID(countryID), _cityID(cityID) {
    KVLog("MenuCWDefence create (%p)", static_cast<void*>(this));
}

MenuCWDefence::~MenuCWDefence() { KVLog("MenuCWDefence destroy (%p)", static_cast<void*>(this)); }

std::string MenuCWDefence::getDescription() const { return "MenuCWDefence"; }
