#include "screens/start/MenuOptions.h"

#include <new>

MenuOptions* MenuOptions::create() {
    auto* menu = new (std::nothrow) MenuOptions();
    if (menu && menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

std::string MenuOptions::getDescription() const { return "MenuOptions"; }
