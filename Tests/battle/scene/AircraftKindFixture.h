// Planes of each kind in a battle scene without a map: their kinds come from the
// type given to the registry, their data from kvr_dbase_battle.sql (scout 6101,
// fighter 6102, torpedo bomber 6103 with 50 units a second torpedoes running 20 s,
// dive bomber 6104, the strike bomber 6080 for transports and heavy bombers). The
// battle ship 1001 is the target; the carrier 1005 is 250 long.
#pragma once

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/scene/Aircraft.h"
#include "battle/world/CollisionMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"

#include <string>
#include <vector>

class AircraftKindFixture : public BattleFixture {
protected:
    static constexpr int kScout = 6101;
    static constexpr int kFighter = 6102;
    static constexpr int kTorpedoBomber = 6103;
    static constexpr int kDiveBomber = 6104;
    static constexpr int kBigPlane = 6080;

    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    Ship* shipAt(const engine::Vec2& position, int team = 1, int serial = 1001, float heading = 0.0f) {
        Ship* ship = ships->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        ship->setAngle(heading);
        return ship;
    }

    // A plane in the air at `position`, in Move towards a point far ahead.
    Aircraft* flying(int type, int trvq, const engine::Vec3& position, int team = 0, Ship* carrier = nullptr,
                     float heading = 0.0f) {
        Aircraft* plane = ships->createAircraft(trvq, type, carrier, team, -1);
        plane->setWorldPosition(position);
        plane->setAngle(heading);
        plane->setState(AIR_STATE_MOVE);
        return plane;
    }

    // A collision map that is land over the whole 2000 x 1000 world.
    void landEverywhere() {
        const std::vector<uint16_t> samples(20 * 10 * 4, 0xFF);
        ASSERT_TRUE(writeFile(resources.file("kinds_collision.png"), writeRgbaPng(20, 10, samples)));
        delete scene->collisionMap;
        scene->collisionMap = new CollisionMap(resources.file("kinds_collision.png"), engine::Size(2000, 1000));
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ships->fixedUpdate(0.1f, VariantMap(), false);
        }
    }

    ShipCache* ships = nullptr;
};
