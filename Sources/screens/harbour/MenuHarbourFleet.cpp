#include "screens/harbour/MenuHarbourFleet.h"

MenuHarbourFleet* MenuHarbourFleet::_instance = nullptr;

MenuHarbourFleet::MenuHarbourFleet() { _instance = this; }

MenuHarbourFleet::~MenuHarbourFleet() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
