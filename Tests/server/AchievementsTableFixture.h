// A game-data fixture (ZarezaduvDataFixture or one built on it) whose achievements table
// and game service settings each test sets itself: useAchievements() replaces every
// achievement row and the service ids and starts the achievements manager afresh; the
// manager and the settings are dropped again after the test.
#pragma once

#include "server/AchievementsManager.h"
#include "server/GameServiceSettings.h"

#include <string>

template <typename Base> class AchievementsTableFixture : public Base {
protected:
    void TearDown() override {
        AchievementsManager::DestroyInstance();
        GameServiceSettings::reset();
        Base::TearDown();
    }

    // `rows` are the INSERT statements of the table; `serviceSettings` the plist text of
    // "info/game_service.plist".
    void useAchievements(const std::string& rows, const char* serviceSettings) {
        this->patchDatabase("DELETE FROM ACHIEVEMENT;" + rows);
        this->package.write("info/game_service.plist", serviceSettings);
        GameServiceSettings::reset();
        AchievementsManager::DestroyInstance();
    }
};
