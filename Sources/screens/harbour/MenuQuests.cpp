#include "screens/harbour/MenuQuests.h"

#include "foundation/KVLog.h"

#include <new>

MenuQuests* MenuQuests::_instance = nullptr;

MenuQuests* MenuQuests::create() {
    auto* popup = new (std::nothrow) MenuQuests();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuQuests::MenuQuests() {
    _instance = this;
    KVLog("MenuQuests create (%p)", static_cast<void*>(this));
}

MenuQuests::~MenuQuests() {
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuQuests destroy (%p)", static_cast<void*>(this));
}

std::string MenuQuests::getDescription() const { return "MenuQuests"; }
