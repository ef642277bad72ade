#include "community/MenuAchievements.h"

MenuAchievements* MenuAchievements::_instance = nullptr;

MenuAchievements::MenuAchievements() { _instance = this; }

MenuAchievements::~MenuAchievements() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MenuAchievements::updateAchievements() { ++_updates; }
