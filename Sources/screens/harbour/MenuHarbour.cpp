#include "screens/harbour/MenuHarbour.h"

MenuHarbour* MenuHarbour::_instance = nullptr;

MenuHarbour::MenuHarbour() { _instance = this; }

MenuHarbour::~MenuHarbour() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
