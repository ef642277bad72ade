#include "fleets/MenuCWManagement.h"

#include "foundation/KVLog.h"

int MenuCWManagement::_lastCountryID = 0;
int MenuCWManagement::_lastCityID = 0;

MenuCWManagement* MenuCWManagement::create(int countryID, int cityID) {
    return createScreen<MenuCWManagement>(countryID, cityID);
}

MenuCWManagement::MenuCWManagement(int countryID, int cityID)
    : MenuSceneLayer(kType), _countryID(countryID), _cityID(cityID) {
    KVLog("MenuCWManagement create (%p)", static_cast<void*>(this));
}

MenuCWManagement::~MenuCWManagement() { KVLog("MenuCWManagement destroy (%p)", static_cast<void*>(this)); }

std::string MenuCWManagement::getDescription() const { return "MenuCWManagement"; }
