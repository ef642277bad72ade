#include "screens/harbour/MenuDaily.h"

#include "foundation/KVLog.h"

#include <new>

MenuDaily* MenuDaily::create(int goldAmount) {
    auto* popup = new (std::nothrow) MenuDaily(goldAmount);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuDaily::MenuDaily(int amount) : _goldAmount(amount) {}

MenuDaily::~MenuDaily() { KVLog("MenuDaily destroy (%p)", static_cast<void*>(this)); }

bool MenuDaily::init() { return MenuPopupPsd::init(kLayout, true); }

std::string MenuDaily::getDescription() const { return "MenuDaily"; }

void MenuDaily::btnStoreTapped(engine::Ref*) {}

void MenuDaily::btnOKTapped(engine::Ref*) { close(); }
