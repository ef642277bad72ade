#include "screens/start/MenuLoading.h"

#include "foundation/KVLog.h"

#include <new>

MenuLoading* MenuLoading::create(bool maintenance) {
    auto* scene = new (std::nothrow) MenuLoading(maintenance);
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MenuLoading::MenuLoading(bool maintenance) : _maintenance(maintenance) {
    KVLog("MenuLoading create (%p)", static_cast<void*>(this));
}

MenuLoading::~MenuLoading() { KVLog("MenuLoading destroy (%p)", static_cast<void*>(this)); }
