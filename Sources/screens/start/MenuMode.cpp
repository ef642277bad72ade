#include "screens/start/MenuMode.h"

MenuMode* MenuMode::_instance = nullptr;

MenuMode::MenuMode() : MenuSceneLayer(kType) { _instance = this; }

MenuMode::~MenuMode() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuMode* MenuMode::create() { return createScreen<MenuMode>(); }

std::string MenuMode::getDescription() const { return "MenuMode"; }
