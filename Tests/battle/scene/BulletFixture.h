// A battle scene with its projectile pool and the battle ship types of the registry
// fixtures (1001 a destroyer, 1004 a battleship, 1006 a submarine), for the tests of
// the projectile kinds.
#pragma once

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/CollisionMap.h"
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

    // Land east of x = 0 over a 2000 x 1000 world, sea to the west: a collision image
    // of two pixels.
    void setLandEastOfOrigin() {
        std::vector<uint16_t> samples(2 * 4, 0);
        for (size_t c = 4; c < 8; ++c) {
            samples[c] = 0xFF;
        }
        ASSERT_TRUE(writeFile(resources.file("east_collision.png"), writeRgbaPng(2, 1, samples)));
        delete scene->collisionMap;
        scene->collisionMap = new CollisionMap(resources.file("east_collision.png"), engine::Size(2000, 1000));
        ASSERT_TRUE(scene->getCollision(engine::Vec2(5, 0)));
        ASSERT_FALSE(scene->getCollision(engine::Vec2(-5, 0)));
    }

    BulletCache* pool = nullptr;
};
