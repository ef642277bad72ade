// A battle scene with the weapon data of the mount and fire-control tests: the battle
// ships, the ballistics guns (4031 a surface gun of two barrels, 4032 a dual-purpose
// gun, 4034 a hedgehog of four) and the launchers of kvr_dbase_turrets.sql (5101 three
// torpedo tubes, 5102 a mine launcher of two, 5103 four tubes). Ships stand at the
// origin heading 0 unless a test moves them; a mount at layer (0, length / 2) stands at
// the ship's position. A recording game controller can take the player's orders.
#pragma once

#include "BattleFixture.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/scene/BulletZarezaduvAAW.h"
#include "battle/scene/GameControllerClient.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/TurretData.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The offline controller with the fire orders recorded instead of carried out.
class RecordingController : public GameControllerClient {
public:
    struct Aim {
        int weaponClass;
        float angle;
        float distance;
    };
    void setShipAngle(float /*angle*/) override {}
    void setTarget(EWeaponClass weaponClass, float angle, float distance) override {
        aims.push_back(Aim{weaponClass, angle, distance});
    }
    void setTargetShipID(EWeaponClass weaponClass, int shipID) override { targets.emplace_back(weaponClass, shipID); }
    void setTurretFire(int turret) override { turretFires.push_back(turret); }
    void setDiableAutoGuns(bool disable) override { autoGunsDisabled.push_back(disable); }

    std::vector<Aim> aims;
    std::vector<std::pair<int, int>> targets;
    std::vector<int> turretFires;
    std::vector<bool> autoGunsDisabled;
};

// The weapon data the mount tests load over the battle ships.
inline std::vector<std::string> weaponGameDataFiles() {
    return {"kvr_dbase_battle.sql", "kvr_dbase_ballistics.sql", "kvr_dbase_turrets.sql"};
}

// A mount standing at the ship's position, turning freely unless limits are given.
inline TurretData freeMountData(const Ship* ship, int weapon, int index = 0) {
    TurretData data;
    data.index = index;
    data.weaponTRVQ = weapon;
    data.layerY = static_cast<int>(ship->getLength() * 0.5f);
    data.driveLimitA = 0;
    data.driveLimitB = 360;
    data.angleLimitA = 0;
    data.angleLimitB = 360;
    return data;
}

class WeaponsFixture : public BattleFixture {
protected:
    static constexpr int kDestroyer = 1001;
    static constexpr int kBattleship = 1004;
    static constexpr int kCarrier = 1005;
    static constexpr int kSubmarine = 1006;
    static constexpr int kGun = 4031;
    static constexpr int kDualPurposeGun = 4032;
    static constexpr int kHedgehog = 4034;
    static constexpr int kTorpedoes3 = 5101;
    static constexpr int kMines = 5102;
    static constexpr int kTorpedoes4 = 5103;

    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    std::vector<std::string> gameDataFiles() const override { return weaponGameDataFiles(); }

    Ship* make(int serial, int team = 0, const engine::Vec2& position = engine::Vec2(), float heading = 0.0f) {
        Ship* ship = ships->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        ship->setAngle(heading);
        return ship;
    }

    static TurretData mountData(const Ship* ship, int weapon, int index = 0) {
        return freeMountData(ship, weapon, index);
    }

    // What a projectile of the pool started with, read back from the projectile.
    struct Shot {
        const Bullet* bullet = nullptr;
        engine::Vec3 position;
        engine::Vec2 direction;
        float speed = 0.0f;
        float range = 0.0f;
        int team = 0;
        int shipID = -1;
        // A shell's first path point: its elevation and muzzle speed.
        SZarezaduvPoint launch;
    };

    static Shot shotOf(const Bullet* bullet) {
        Shot shot;
        shot.bullet = bullet;
        shot.position = bullet->getStartPosition();
        shot.direction = engine::Vec2(bullet->getVelocity().x, bullet->getVelocity().y);
        shot.speed = bullet->getSpeed();
        shot.range = bullet->getLifeTime() * bullet->getSpeed();
        shot.team = bullet->getTeam();
        shot.shipID = bullet->getShooterID();
        if (const auto* shell = dynamic_cast<const BulletZarezaduv*>(bullet)) {
            shot.direction = shell->getDirection();
            if (!shell->getPoints().empty()) {
                shot.launch = shell->getPoints().front();
            }
        } else if (const auto* flak = dynamic_cast<const BulletZarezaduvAAW*>(bullet)) {
            shot.direction = flak->getDirection();
            if (!flak->getPoints().empty()) {
                shot.launch = flak->getPoints().front();
            }
        }
        return shot;
    }

    // Every projectile the pool made, in the order they were fired; free ones
    // included, so a test sees shots that already ended.
    std::vector<Shot> launches() const {
        std::vector<const Bullet*> bullets(scene->bulletCache->getBullets().begin(),
                                           scene->bulletCache->getBullets().end());
        std::sort(bullets.begin(), bullets.end(),
                  [](const Bullet* a, const Bullet* b) { return a->getBulletID() < b->getBulletID(); });
        std::vector<Shot> shots;
        for (const Bullet* bullet : bullets) {
            shots.push_back(shotOf(bullet));
        }
        return shots;
    }

    // The first path point of a shell fired at `pitch` degrees and `speed` from `height`.
    static SZarezaduvPoint launchPointOf(float pitch, float speed, int calibre, float height) {
        std::vector<SZarezaduvPoint> points;
        Zarezaduv::getZarezaduvPath(points, pitch, speed, static_cast<float>(calibre), 1.0f, height);
        return points.front();
    }

    // Degrees of a direction, 0 along +y, counter-clockwise, in [0, 360).
    static float headingOf(const engine::Vec2& direction) {
        return Ship::wrapAngle(std::atan2(direction.y, direction.x) * 57.29578f - 90.0f);
    }

    ShipCache* ships = nullptr;
};
