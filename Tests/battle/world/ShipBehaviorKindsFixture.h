// Ships of both teams in open water with their class's behaviour, for the tests of
// the behaviour kinds.
#pragma once

#include "../BattleFixture.h"
#include "battle/world/ShipBehavior.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

class ShipBehaviorKindsFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        scene->worldBounds = engine::Rect(-10000, -10000, 20000, 20000);
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_ballistics.sql", "kvr_dbase_turrets.sql",
                "kvr_dbase_behaviours.sql"};
    }

    Ship* makeAt(int serial, int team, const engine::Vec2& position, float angle = 0.0f) {
        Ship* ship = scene->shipCache->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        ship->setAngle(angle);
        ship->setDesiredAngle(angle);
        ship->createBehavior();
        return ship;
    }

    // Runs the ship's behaviour for three seconds: a unit that never moves keeps its
    // heading and engine and takes no move target, whatever pulls it.
    static void expectStaysPut(Ship* ship) {
        const float angle = ship->getDesiredAngle();
        const int power = ship->getPower();
        for (int i = 0; i < 30; ++i) {
            ship->getBehavior()->update(0.1f);
        }
        EXPECT_FLOAT_EQ(ship->getDesiredAngle(), angle);
        EXPECT_EQ(ship->getPower(), power);
        EXPECT_FALSE(ship->hasTargetMove());
    }
};
