#include "screens/harbour/MenuDefenceWeapons.h"

#include <new>

MenuDefenceWeapons::MenuDefenceWeapons() : MenuSceneLayer(kType) {}

MenuDefenceWeapons* MenuDefenceWeapons::create() {
    auto* layer = new (std::nothrow) MenuDefenceWeapons();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

std::string MenuDefenceWeapons::getDescription() const { return "MenuDefenceWeapons"; }
