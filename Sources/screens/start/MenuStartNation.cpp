#include "screens/start/MenuStartNation.h"

#include "foundation/KVLog.h"

#include <new>

MenuStartNation* MenuStartNation::create() {
    auto* layer = new (std::nothrow) MenuStartNation();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuStartNation::MenuStartNation() : MenuSceneLayer(kType) {
    KVLog("MenuStartNation create (%p)", static_cast<void*>(this));
}

MenuStartNation::~MenuStartNation() { KVLog("MenuStartNation destroy (%p)", static_cast<void*>(this)); }
