#include "screens/fleet_development/MenuEquipment.h"

MenuEquipment* MenuEquipment::_instance = nullptr;

MenuEquipment::MenuEquipment() : MenuSceneLayer(kType) { _instance = this; }

MenuEquipment::~MenuEquipment() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuEquipment* MenuEquipment::create() { return createScreen<MenuEquipment>(); }

std::string MenuEquipment::getDescription() const { return "MenuEquipment"; }
