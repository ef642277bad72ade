#include "fleets/MenuClanInventory.h"

#include "player/GamePlayer.h"

#include <new>

MenuClanInventory* MenuClanInventory::_instance = nullptr;

MenuClanInventory::MenuClanInventory() : MenuSceneLayer(kType) {}

MenuClanInventory::~MenuClanInventory() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuClanInventory* MenuClanInventory::create() {
    auto* layer = new (std::nothrow) MenuClanInventory();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MenuClanInventory::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    _instance = this;
    updateGold();
    return true;
}

void MenuClanInventory::updateGold() { _shownGold = GamePlayer::getInstance()->getGold(); }
