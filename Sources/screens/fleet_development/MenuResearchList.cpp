#include "screens/fleet_development/MenuResearchList.h"

MenuResearchList* MenuResearchList::_instance = nullptr;

MenuResearchList::MenuResearchList() { _instance = this; }

MenuResearchList::~MenuResearchList() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
