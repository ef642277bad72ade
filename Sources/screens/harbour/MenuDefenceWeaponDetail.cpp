#include "screens/harbour/MenuDefenceWeaponDetail.h"

#include <new>

MenuDefenceWeaponDetail* MenuDefenceWeaponDetail::_instance = nullptr;

MenuDefenceWeaponDetail::MenuDefenceWeaponDetail(EDefenceWeaponType type) : MenuSceneLayer(kType), _weaponType(type) {
    _instance = this;
}

MenuDefenceWeaponDetail::~MenuDefenceWeaponDetail() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuDefenceWeaponDetail* MenuDefenceWeaponDetail::create(EDefenceWeaponType type) {
    auto* layer = new (std::nothrow) MenuDefenceWeaponDetail(type);
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
