// A flak shell: rises on the first part of a ballistic path and bursts at its fuse
// height, next to an airborne plane or at the end of its path, hitting every
// airborne plane in its radius. Kept in the pool (BulletCache); engine thread.
#pragma once

#include "battle/scene/Bullet.h"
#include "foundation/ZarezaduvBallisticsTypes.h"

#include <vector>

class BulletZarezaduvAAW : public Bullet {
public:
    // Planes from this state on are airborne; below it they sit on or leave a deck.
    static constexpr int kAirborneState = 4;

    static BulletZarezaduvAAW* create(BattleScene* scene);

    void startZarezaduv(const engine::Vec3& position, const engine::Vec2& direction, float speed, float pitch,
                        int calibre, float mass, int team, int shipID, int damage, int aaHeight, int hitRadius);

    void updateBulletType(float dt) override;
    bool checkForCollision() override;
    void updateScreenPosition() override;

    int getAAHeight() const { return _aaHeight; }
    bool isPathEnded() const { return _pathEnded; }
    const engine::Vec2& getDirection() const { return _direction; }
    const std::vector<SZarezaduvPoint>& getPoints() const { return _points; }

protected:
    explicit BulletZarezaduvAAW(BattleScene* scene) : Bullet(scene, BULLET_ZAREZADUV_AAW) {}

    bool checkAircraftProximity() const;
    void hitAircrafts();

private:
    std::vector<SZarezaduvPoint> _points;
    engine::Vec2 _direction;
    int _aaHeight = 0;
    float _hitRadiusSq = 0.0f;
    float _proximityRadiusSq = 0.0f;
    bool _pathEnded = false;
};
