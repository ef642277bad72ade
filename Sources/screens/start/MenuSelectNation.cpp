#include "screens/start/MenuSelectNation.h"

#include "foundation/KVLog.h"

#include <new>

MenuSelectNation* MenuSelectNation::create() {
    auto* layer = new (std::nothrow) MenuSelectNation();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuSelectNation::MenuSelectNation() : MenuSceneLayer(kType) {
    KVLog("MenuSelectNation create (%p)", static_cast<void*>(this));
}

MenuSelectNation::~MenuSelectNation() { KVLog("MenuSelectNation destroy (%p)", static_cast<void*>(this)); }

std::string MenuSelectNation::getDescription() const { return "MenuSelectNation"; }
