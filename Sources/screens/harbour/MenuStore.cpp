#include "screens/harbour/MenuStore.h"

MenuStore* MenuStore::_instance = nullptr;

MenuStore::MenuStore() : MenuSceneLayer(kType) { _instance = this; }

MenuStore::~MenuStore() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuStore* MenuStore::create(int category) {
    MenuStore* store = createScreen<MenuStore>();
    if (store) {
        store->_category = category;
    }
    return store;
}

std::string MenuStore::getDescription() const { return "MenuStore"; }
