#include "screens/fleet_development/MenuShipyard.h"

MenuShipyard* MenuShipyard::_instance = nullptr;

MenuShipyard::MenuShipyard() : MenuSceneLayer(kType) {}

MenuShipyard::~MenuShipyard() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuShipyard* MenuShipyard::create() {
    auto* layer = new MenuShipyard();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MenuShipyard::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    _instance = this;
    return true;
}

std::string MenuShipyard::getDescription() const { return "MenuShipyard"; }
