#include "screens/harbour/MenuHarbour.h"

MenuHarbour* MenuHarbour::_instance = nullptr;

MenuHarbour::MenuHarbour() : MenuSceneLayer(kType) { _instance = this; }

MenuHarbour::~MenuHarbour() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuHarbour* MenuHarbour::create() { return createScreen<MenuHarbour>(); }

std::string MenuHarbour::getDescription() const { return "MenuHarbour"; }
