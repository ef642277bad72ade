#include "screens/fleet_development/MenuShopShip.h"

MenuShopShip* MenuShopShip::_instance = nullptr;

MenuShopShip::MenuShopShip() : MenuSceneLayer(kType) {}

MenuShopShip::~MenuShopShip() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuShopShip* MenuShopShip::create() {
    auto* layer = new MenuShopShip();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MenuShopShip::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    _instance = this;
    return true;
}

std::string MenuShopShip::getDescription() const { return "MenuShopShip"; }
