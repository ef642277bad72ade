#include "screens/fleet_development/MenuResearch.h"

MenuResearch* MenuResearch::_instance = nullptr;

MenuResearch::MenuResearch() : MenuSceneLayer(kType) { _instance = this; }

MenuResearch::~MenuResearch() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuResearch* MenuResearch::create() { return createScreen<MenuResearch>(); }

std::string MenuResearch::getDescription() const { return "MenuResearch"; }
