#include "screens/fleet_development/MenuResearch.h"

MenuResearch* MenuResearch::_instance = nullptr;

MenuResearch::MenuResearch() { _instance = this; }

MenuResearch::~MenuResearch() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
