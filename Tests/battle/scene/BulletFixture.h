// A battle scene with its projectile pool and the battle ship types of the registry
// fixtures (1001 a destroyer, 1004 a battleship, 1006 a submarine), for the tests of
// the projectile kinds.
#pragma once

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/ShipCache.h"

#include <regex>
#include <string>
#include <vector>

class BulletFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        pool = scene->bulletCache;
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_battle_registry.sql", "kvr_dbase_ballistics.sql"};
    }

    // A positioned sound whose file the test resources lack.
    static void expectSound(const std::string& file) {
        LogCapture::expect("preloadSound() -> file '" + file + "' not found");
        LogCapture::expect(std::regex(".*file not found \\[" + file + "\\]"));
    }

    Ship* make(int team, int serial, const engine::Vec2& position) {
        Ship* ship = scene->shipCache->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    BulletCache* pool = nullptr;
};
