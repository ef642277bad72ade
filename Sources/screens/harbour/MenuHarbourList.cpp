#include "screens/harbour/MenuHarbourList.h"

MenuHarbourList* MenuHarbourList::_instance = nullptr;

MenuHarbourList::MenuHarbourList() : MenuSceneLayer(kType) { _instance = this; }

MenuHarbourList::MenuHarbourList(const VariantVector& locks) : MenuSceneLayer(kType), _locks(locks) {
    _instance = this;
}

MenuHarbourList::~MenuHarbourList() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuHarbourList* MenuHarbourList::create(const VariantVector& locks) { return createScreen<MenuHarbourList>(locks); }

std::string MenuHarbourList::getDescription() const { return "MenuHarbourList"; }
