#include "screens/fleet_development/MenuEquipment.h"

MenuEquipment* MenuEquipment::_instance = nullptr;

MenuEquipment::MenuEquipment() { _instance = this; }

MenuEquipment::~MenuEquipment() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
