#include "battle/scene/BulletAirStrike.h"

#include <new>

namespace {
constexpr int kStrikeCalibre = 500;
constexpr float kBombDamage = 2000.0f;
constexpr int kShellBomb = 9;
} // namespace

BulletAirStrike* BulletAirStrike::create(BattleScene* scene) {
    auto* strike = new (std::nothrow) BulletAirStrike(scene);
    if (strike && strike->init()) {
        strike->autorelease();
        return strike;
    }
    delete strike;
    return nullptr;
}

void BulletAirStrike::start(const engine::Vec2& direction, const engine::Vec2& target, int team, int shipID) {
    startAt(engine::Vec3(target.x, target.y, 0.0f), kBombDamage, team, shipID);
    _calibre = kStrikeCalibre;
    _shellType = kShellBomb;
    _lifeTime = kLifeTime;
    _velocity = engine::Vec3(direction.x, direction.y, 0.0f);
}
