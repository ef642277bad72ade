#include "screens/start/MenuLogo.h"

#include "foundation/KVLog.h"

#include <new>

MenuLogo* MenuLogo::create() {
    auto* scene = new (std::nothrow) MenuLogo();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MenuLogo::MenuLogo() { KVLog("MenuLogo create (%p)", static_cast<void*>(this)); }

MenuLogo::~MenuLogo() { KVLog("MenuLogo destroy (%p)", static_cast<void*>(this)); }
