#include "screens/harbour/MenuHarbourList.h"

MenuHarbourList* MenuHarbourList::_instance = nullptr;

MenuHarbourList::MenuHarbourList() { _instance = this; }

MenuHarbourList::~MenuHarbourList() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
