#include "screens/harbour/MenuHarbourFleet.h"

MenuHarbourFleet* MenuHarbourFleet::_instance = nullptr;

MenuHarbourFleet::MenuHarbourFleet() : MenuSceneLayer(kType) { _instance = this; }

MenuHarbourFleet::~MenuHarbourFleet() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuHarbourFleet* MenuHarbourFleet::create() { return createScreen<MenuHarbourFleet>(); }

std::string MenuHarbourFleet::getDescription() const { return "MenuHarbourFleet"; }
