#include "community/MenuAchievements.h"

#include <new>

MenuAchievements* MenuAchievements::_instance = nullptr;

MenuAchievements* MenuAchievements::create() {
    auto* menu = new (std::nothrow) MenuAchievements();
    if (menu && menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

MenuAchievements::MenuAchievements() { _instance = this; }

MenuAchievements::~MenuAchievements() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuAchievements::getDescription() const { return "MenuAchievements"; }

void MenuAchievements::updateAchievements() { ++_updates; }
