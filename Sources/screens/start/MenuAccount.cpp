/*
 * Keeps _instance on the newest popup: the constructor registers it, even without create(), and
 * the destructor clears the pointer only if it still refers to that popup.
 */
#include "screens/start/MenuAccount.h"

#include <new>

MenuAccount* MenuAccount::_instance = nullptr;

MenuAccount* MenuAccount::create() {
    auto* popup = new (std::nothrow) MenuAccount();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuAccount::MenuAccount() { _instance = this; }

MenuAccount::~MenuAccount() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuAccount::getDescription() const { return "MenuAccount"; }
