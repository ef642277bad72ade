#include "screens/fleet_development/MenuResearchCollection.h"

MenuResearchCollection* MenuResearchCollection::_instance = nullptr;

MenuResearchCollection::MenuResearchCollection() { _instance = this; }

MenuResearchCollection::~MenuResearchCollection() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
