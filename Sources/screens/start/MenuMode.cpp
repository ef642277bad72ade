#include "screens/start/MenuMode.h"

MenuMode* MenuMode::_instance = nullptr;

MenuMode::MenuMode() { _instance = this; }

MenuMode::~MenuMode() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
