#include "battle/scene/BulletNuclear.h"

#include "battle/world/Ship.h"

#include <new>

namespace {
constexpr int kWeaponClassNuclear = 12;
constexpr int kNuclearCalibre = 5000;
constexpr float kNuclearDamage = 50000.0f;
constexpr int kShellNuclear = 10;
} // namespace

BulletNuclear* BulletNuclear::create(BattleScene* scene) {
    auto* strike = new (std::nothrow) BulletNuclear(scene);
    if (strike && strike->init()) {
        strike->autorelease();
        return strike;
    }
    delete strike;
    return nullptr;
}

void BulletNuclear::start(const engine::Vec2& target, float mistakeDist, float mistakeAngle, int team, int shipID) {
    const engine::Vec2 impact = target + Ship::getDirection(mistakeAngle) * mistakeDist;
    startAt(engine::Vec3(impact.x, impact.y, 0.0f), kNuclearDamage, team, shipID);
    _weaponClass = kWeaponClassNuclear;
    _calibre = kNuclearCalibre;
    _shellType = kShellNuclear;
    _lifeTime = kLifeTime;
}
