/*
 * Plays out a carpet bombing on a timeline that begins when start is called. The bomb points of
 * all lines are computed at once, in strike units relative to the target, and updateBombLines
 * later turns them into world points as a sweep passes over them. The strike object itself stays
 * at the target and serves as the projectile of each bomb that hits a ship. Marker, smoke, sound
 * and bomb points are set up for server strikes too, but only a client-decided strike goes on to
 * drop bombs.
 */
#include "battle/scene/BulletAirStrike.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/BulletStrikeEffects.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"
#include "foundation/AudioManager.h"

#include <cmath>
#include <new>

namespace {
constexpr int kStrikeCalibre = 500;
constexpr float kBombDamage = 2000.0f;
constexpr int kShellBomb = 9;
// EBlastType of a bomb on land, on a ship and in the water.
constexpr int kBlastLand = 7;
constexpr int kBlastShip = 8;
constexpr int kBlastWater = 14;
// The centre line comes first, the outer pair 0.2 s later, the inner pair 0.5 s
// later; lateral positions in strike units.
const engine::Vec2 kLineOffsets[BulletAirStrike::kLineCount] = {engine::Vec2(0.0f, 0.0f), engine::Vec2(0.5f, 0.2f),
                                                                engine::Vec2(0.5f, -0.2f), engine::Vec2(0.2f, 0.4f),
                                                                engine::Vec2(0.2f, -0.4f)};
constexpr float kMarkerRadius = 500.0f;
constexpr uint8_t kMarkerOpacity = 20;
constexpr float kSmokeSeconds = 7.0f;
constexpr const char* kSoundTimer = "sound";
constexpr const char* kBombSound = "sounds/air_strike/airstrike_bomb_sound.ogg";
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
    // The hit rule reads the velocity as flight direction, so a bomb strikes along the line of
    // attack.
    _velocity = engine::Vec3(direction.x, direction.y, 0.0f);
    _angle = std::atan2(direction.y, direction.x);

    if (_scene && team == _scene->playerTeam) {
        showTargetMarker(target);
    }
    BulletStrikeEffects::addTargetSmoke(_scene, target, kSmokeSeconds);
    createBombLines();
    // The timer is keyed by name, and one left from an earlier call must not sound at the old
    // target.
    unschedule(kSoundTimer);
    scheduleOnce([target](float) { AudioManager::getInstance()->playSound3D(kBombSound, target); }, kDropDelay,
                 kSoundTimer);
}

void BulletAirStrike::showTargetMarker(const engine::Vec2& target) {
    engine::Node* marker = BulletStrikeEffects::createTargetEllipse(_scene, target, kMarkerRadius, kMarkerOpacity);
    if (marker) {
        BulletStrikeEffects::fadeOutAndRemove(marker, kMarkerSeconds);
    }
}

void BulletAirStrike::setFree() {
    // A strike ended before the bombers arrive must not play their sound afterwards.
    unschedule(kSoundTimer);
    Bullet::setFree();
}

void BulletAirStrike::createBombLines() {
    _bombLines.resize(kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        BombLine& line = _bombLines[static_cast<size_t>(i)];
        line.offset = kLineOffsets[i];
        fillBombLinePlaces(kBombsPerLine, kLineCount, line);
    }
}

// Places come out in rising x, which updateBombLines relies on. With 50 bombs x runs from -0.98 to
// 0.98 in steps of 0.04. With 5 lines `lateral` lies between 0.025 and 0.0625; doubled and scaled
// by 500, that is 25 to 62.5 world units to either side of the line. Each bomb takes one draw from
// the simulation generator.
void BulletAirStrike::fillBombLinePlaces(int count, int lineCount, BombLine& line) {
    line.places.clear();
    line.next = 0;
    if (count <= 0 || lineCount <= 0) {
        return;
    }
    engine::Random& random = engine::Random::simulation();
    const float step = 1.0f / static_cast<float>(count);
    const float spread = 0.25f / static_cast<float>(lineCount) * 0.75f;
    const float base = 0.125f / static_cast<float>(lineCount);
    for (int i = 0; i < count; ++i) {
        const float x = 2.0f * step * (static_cast<float>(i) + 0.5f) - 1.0f;
        float lateral = spread * random.nextFloat01() + base;
        // The bombs alternate sides of the line.
        if (i % 2 == 0) {
            lateral = -lateral;
        }
        line.places.emplace_back(x, (line.offset.y + lateral) * 2.0f);
    }
}

void BulletAirStrike::updateBulletType(float /*dt*/) {
    if (_time >= kDropDelay && _checkCollision) {
        updateBombLines();
    }
}

void BulletAirStrike::updateBombLines() {
    const float c = std::cos(_angle);
    const float s = std::sin(_angle);
    for (BombLine& line : _bombLines) {
        const float t = _time - kDropDelay - line.offset.x;
        if (t < 0.0f) {
            continue;
        }
        // Each line sweeps from -1 to 1 in two seconds.
        const float progress = t - 1.0f;
        // A loop, not a single test, so a long frame drops each bomb it has passed. The first
        // place, at -0.98, falls 0.02 s after its line arrives, and the last line finishes about
        // 10.5 s into the strike, well within its life time.
        while (line.next < line.places.size() && line.places[line.next].x <= progress) {
            const engine::Vec2 place = line.places[line.next] * kStrikeUnit;
            ++line.next;
            // Rotates the place onto the strike direction and moves it to the target: for
            // direction (0, 1) the place (-490, 0) lands 490 units below the target in y.
            dropBomb(engine::Vec2(place.x * c - place.y * s + _position.x, place.x * s + place.y * c + _position.y));
        }
    }
}

void BulletAirStrike::dropBomb(const engine::Vec2& point) {
    if (!_scene) {
        return;
    }
    const engine::Vec3 where(point.x, point.y, 0.0f);
    int blast = kBlastWater;
    Ship* ship = nullptr;
    // Land is tested first, so a bomb on land never looks for a ship and `ship` stays null.
    if (_scene->getCollision(point)) {
        blast = kBlastLand;
    } else if (_scene->shipCache && (ship = _scene->shipCache->findShipCollisionByCircle(point, kBombRadius, -1))) {
        blast = kBlastShip;
    }
    if (_scene->blastCache) {
        _scene->blastCache->blastFrom(where, blast, nullptr);
    }
    if (ship) {
        ship->hitBullet(this);
    }
}
