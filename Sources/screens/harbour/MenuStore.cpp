#include "screens/harbour/MenuStore.h"

MenuStore* MenuStore::_instance = nullptr;

MenuStore::MenuStore() { _instance = this; }

MenuStore::~MenuStore() {
    if (_instance == this) {
        _instance = nullptr;
    }
}
