/*
 * Carries a nuclear strike from its aiming marks to the last of its cloud. start fixes the impact
 * point and shows the warning; updateBulletType waits for the detonation delay, then once deals
 * the damage and starts the visuals. Damage is worked out ship by ship from rings around the
 * impact point, then aircraft are brought down. The visuals run as actions on nodes handed to the
 * scene, which remove themselves, so they do not depend on the strike staying live.
 */
#include "battle/scene/BulletNuclear.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletStrikeEffects.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "foundation/AudioManager.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {
constexpr int kWeaponClassNuclear = 12;
constexpr int kNuclearCalibre = 5000;
constexpr int kShellNuclear = 10;
// Buffs of the blast: overheated engines, speed, fire.
constexpr int kBuffOverheat = 25;
constexpr int kBuffSpeed = 13;
constexpr int kBuffFire = 18;
// Planes of this type (heavy bombers) fly too high for the blast.
constexpr int kAircraftHeavyBomber = 5;
// Planes between the middle and outer rings are thrown this far out before they fall.
constexpr float kAircraftThrow = 1000.0f;

constexpr float kRingRadii[] = {800.0f, 450.0f, 50.0f};
constexpr uint8_t kRingOpacity = 40;
constexpr float kRingGlideSeconds = 7.5f;
constexpr float kRingGlideRate = 3.0f;
constexpr float kSmokeSeconds = 6.0f;
constexpr const char* kSoundTimer = "sound";

constexpr int kEffectZ = 100;
constexpr float kMainExplosionDelay = 0.5f;
constexpr float kEffectNodeSeconds = 1.0f;
constexpr float kFrameSeconds = 0.1f;
constexpr float kNukeAnimationScale = 5.0f;
constexpr float kWaveHeight = 50.0f;
constexpr float kCloudHeight = 200.0f;
const engine::BlendFunc kAdditive{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE};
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
    // The strike lands off the aimed point by mistakeDist along the direction of mistakeAngle;
    // with a distance of 0 it lands on the target itself.
    const engine::Vec2 impact = target + Ship::getDirection(mistakeAngle) * mistakeDist;
    startAt(engine::Vec3(target.x, target.y, 0.0f), kDamage, team, shipID);
    // Must follow startAt, which was given the aimed point: damage and visuals are both centred on
    // _position, so from here on it has to be the impact.
    _position = engine::Vec3(impact.x, impact.y, 0.0f);
    _weaponClass = kWeaponClassNuclear;
    _calibre = kNuclearCalibre;
    _shellType = kShellNuclear;
    _lifeTime = kLifeTime;
    // A strike reused from the pool still has this set from its last detonation and would
    // otherwise never go off again.
    _effectDone = false;

    // Only the player's own team sees the rings, which give away the real impact point; the smoke
    // at the aimed point is added for either side.
    if (_scene && team == _scene->playerTeam) {
        showTargetRings(target, impact);
    }
    BulletStrikeEffects::addTargetSmoke(_scene, target, kSmokeSeconds);
    // Whether a warning sound belongs here is open; the timer is kept silent.
    unschedule(kSoundTimer);
    scheduleOnce([](float) {}, kDetonationDelay, kSoundTimer);
}

void BulletNuclear::showTargetRings(const engine::Vec2& target, const engine::Vec2& impact) {
    const engine::Vec2 to = BulletStrikeEffects::toIsometry(_scene, engine::Vec3(impact.x, impact.y, 0.0f));
    for (float radius : kRingRadii) {
        engine::Node* ring = BulletStrikeEffects::createTargetEllipse(_scene, target, radius, kRingOpacity);
        if (!ring) {
            continue;
        }
        // The rings are created around the aimed point and drift to the impact, slowly at first,
        // so the miss shows itself only gradually.
        ring->runAction(engine::EaseIn::create(engine::MoveTo::create(kRingGlideSeconds, to), kRingGlideRate));
        BulletStrikeEffects::fadeOutAndRemove(ring, kDetonationDelay);
    }
}

void BulletNuclear::setFree() {
    // Cancelled before the bullet goes free, so that the timer cannot outlive this use of a pooled
    // strike.
    unschedule(kSoundTimer);
    Bullet::setFree();
}

void BulletNuclear::updateBulletType(float /*dt*/) {
    // The time test stays true on every later update, so _effectDone is what keeps the detonation
    // to a single one.
    if (_time < kDetonationDelay || _effectDone) {
        return;
    }
    _effectDone = true;
    // A strike that does not check collisions deals no damage here but still shows the explosion.
    if (_checkCollision) {
        damageShips();
    }
    blastEffect();
}

// ---- Damage.

void BulletNuclear::hitShip(Ship* ship, float damage, bool outright) {
    // hitBullet takes only the bullet, so the amount and the outright flag travel in its fields.
    // The flag is cleared straight after the call so that it cannot carry over to the next ship.
    _damage = damage;
    _outright = outright;
    ship->hitBullet(this);
    _outright = false;
}

void BulletNuclear::damageShips() {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    if (!registry) {
        return;
    }
    // The centre is the impact point, not the aimed one.
    const engine::Vec2 p(_position.x, _position.y);
    engine::Random& random = engine::Random::simulation();
    for (Ship* ship : registry->getShips()) {
        if (!ship->isAlive() || !registry->isShipInCircle(ship, p, kOuterRadius)) {
            continue;
        }
        // Drawn for every living ship within the outer radius, even where the branch taken does
        // not use it. Moving it into the branches would change how many numbers are taken from the
        // simulation's generator, and so the values that later draws get.
        const float r = random.nextFloat01();
        const float total = ship->getTotalHealth();
        const bool middle = registry->isShipInCircle(ship, p, kMiddleRadius);
        // Submerged ships have no separate inner ring: anywhere within the middle radius they take
        // their total health as an outright hit.
        if (ship->isSubmerged()) {
            if (middle) {
                hitShip(ship, total, true);
            } else {
                // Between a quarter and a half of total health: with a total of 1000, r = 0 gives
                // 250, r = 0.5 gives 375, and r near 1 approaches 500.
                hitShip(ship, total * 0.5f * (0.5f + 0.5f * r));
                ship->createBuff(kBuffFire);
                ship->createBuff(kBuffFire);
            }
        } else if (registry->isShipInCircle(ship, p, kInnerRadius)) {
            // Surface ships are tested from the inside out, so each gets the harshest ring it lies
            // in.
            hitShip(ship, total, true);
        } else if (middle) {
            // An id listed twice is applied twice, which sets this ring apart from the outer one
            // along with the fixed damage.
            for (int buff : {kBuffOverheat, kBuffOverheat, kBuffSpeed, kBuffFire, kBuffFire}) {
                ship->createBuff(buff);
            }
            hitShip(ship, total * 0.3f);
        } else {
            for (int buff : {kBuffOverheat, kBuffSpeed, kBuffFire}) {
                ship->createBuff(buff);
            }
            // From nothing up to 0.3 of total health: a total of 1000 with r = 0.5 gives 150.
            hitShip(ship, total * 0.3f * r);
        }
    }
    // hitShip has overwritten _damage with the last ship's share, so the strike's own value is put
    // back.
    _damage = kDamage;
    downAircraft();
}

// Needs a scene with a ship cache, which it does not test itself; damageShips has already returned
// if either is null.
void BulletNuclear::downAircraft() {
    const engine::Vec2 p(_position.x, _position.y);
    for (Aircraft* aircraft : _scene->shipCache->getAircrafts()) {
        if (aircraft->getType() == kAircraftHeavyBomber) {
            continue;
        }
        const engine::Vec2 offset(aircraft->getPosition().x - p.x, aircraft->getPosition().y - p.y);
        const float distance = offset.length();
        if (distance > kOuterRadius) {
            continue;
        }
        if (distance > kMiddleRadius) {
            // Scales the offset to length 1; distance is above the middle radius here, so it is
            // not zero. An offset of (600, 800) has length 1000 and gives (0.6, 0.8), so the plane
            // is sent 600 and 800 further out.
            const engine::Vec2 away = offset * (1.0f / distance);
            const engine::Vec2 from(aircraft->getPosition().x, aircraft->getPosition().y);
            aircraft->setStateMoveTo(from + away * kAircraftThrow, false);
        }
        // Planes within the middle radius go down where they are; those further out get their move
        // order first.
        aircraft->setStateDown();
    }
}

// ---- Visuals.

void BulletNuclear::blastEffect() {
    if (!_scene) {
        return;
    }
    const engine::Vec3 position = _position;
    const engine::Vec2 point = BulletStrikeEffects::toIsometry(_scene, position);
    engine::Node* effect = engine::Node::create();
    if (!effect) {
        return;
    }
    effect->setPosition(point);
    _scene->addToWorld2d(effect, kEffectZ);
    createBubbles(point);
    // The pool may free or clear the strike first: the explosion holds only what it shows.
    BattleScene* scene = _scene;
    // This node draws nothing and only carries the timing: half a second after the bubbles appear
    // it sets off the main explosion, then removes itself a second later.
    effect->runAction(
        engine::Sequence::create({engine::DelayTime::create(kMainExplosionDelay),
                                  engine::CallFunc::create([scene, position] { mainExplosion(scene, position); }),
                                  engine::DelayTime::create(kEffectNodeSeconds), engine::RemoveSelf::create()}));
}

void BulletNuclear::createBubbles(const engine::Vec2& point) {
    engine::Node* bubbles = engine::Node::create();
    if (!bubbles) {
        return;
    }
    // The parent has no image of its own, so the fade and the tint run on it below reach the two
    // sprites only by cascading.
    bubbles->setCascadeOpacityEnabled(true);
    bubbles->setCascadeColorEnabled(true);
    bubbles->setPosition(point);
    bubbles->setScale(1.0f, 0.5f);
    const std::pair<const char*, float> layers[] = {{"water/nuke_bubble1.png", -90.0f},
                                                    {"water/nuke_bubble2.png", 90.0f}};
    for (const auto& layer : layers) {
        if (engine::Sprite* sprite = engine::Sprite::create(layer.first)) {
            sprite->setBlendFunc(kAdditive);
            // The layers turn in opposite directions. Their parent is removed after 1 + 17 = 18
            // seconds, so each gets through 18/60 of its 90 degrees, or 27.
            sprite->runAction(engine::RotateBy::create(60.0f, layer.second));
            bubbles->addChild(sprite);
        }
    }
    // The scales here keep the 2 to 1 flattening set above: 8 by 4 after the first second, then 4
    // by 2 while the bubbles darken and fade.
    bubbles->runAction(engine::Sequence::create(
        {engine::EaseOut::create(engine::ScaleTo::create(1.0f, 8.0f, 4.0f), 4.0f),
         engine::Spawn::create({engine::EaseIn::create(engine::TintTo::create(17.0f, engine::Color3B(0, 0, 0)), 2.0f),
                                engine::EaseIn::create(engine::ScaleTo::create(17.0f, 4.0f, 2.0f), 2.0f),
                                engine::EaseIn::create(engine::FadeOut::create(17.0f), 2.0f)}),
         engine::RemoveSelf::create()}));
    _scene->addToWake(bubbles, 0);
}

void BulletNuclear::mainExplosion(BattleScene* scene, const engine::Vec3& position) {
    if (!scene) {
        return;
    }
    if (scene->camera) {
        scene->camera->startShaking();
    }
    AudioManager::getInstance()->playSound3D("sounds/ship_sunk_all.ogg", engine::Vec2(position.x, position.y));
    const engine::Vec2 point = BulletStrikeEffects::toIsometry(scene, position);
    if (engine::Sprite* flash = createEffectWithAnimation(scene, "thing/nuke/top")) {
        flash->setPosition(point);
        flash->setScale(kNukeAnimationScale);
        scene->addToSky2d(flash, 0);
    }
    if (engine::Sprite* wave = engine::Sprite::create("water/nuke_wave.png")) {
        wave->setPosition(BulletStrikeEffects::toIsometry(scene, engine::Vec3(position.x, position.y, kWaveHeight)));
        wave->setScale(1.0f, 0.5f);
        // The wave spreads for 3 seconds and begins to fade after the first; 1 + 2 = 3, so it has
        // just vanished when it is removed.
        wave->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {engine::EaseOut::create(engine::ScaleTo::create(3.0f, 20.0f, 9.0f), 2.0f),
                  engine::Sequence::create(
                      {engine::DelayTime::create(1.0f), engine::EaseIn::create(engine::FadeOut::create(2.0f), 2.0f)})}),
             engine::RemoveSelf::create()}));
        scene->addToSky2d(wave, 0);
    }
    if (engine::Sprite* cloud = engine::Sprite::create("water/nuke_cloud.png")) {
        cloud->setPosition(BulletStrikeEffects::toIsometry(scene, engine::Vec3(position.x, position.y, kCloudHeight)));
        cloud->setScale(1.0f, 0.5f);
        // Starts invisible because the first action fades it in.
        cloud->setOpacity(0);
        // A spawn lasts as long as its longest part, so the fade-in and the rise are over well
        // before the 8 seconds of growth end. The 10 second fade follows, and the cloud is removed
        // after 18 seconds.
        cloud->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::FadeIn::create(1.0f),
                                    engine::MoveBy::create(6.0f, engine::Vec2(0.0f, 150.0f)),
                                    engine::EaseOut::create(engine::ScaleTo::create(8.0f, 18.0f, 9.0f), 2.0f)}),
             engine::Spawn::create({engine::EaseIn::create(engine::FadeOut::create(10.0f), 2.0f),
                                    engine::ScaleTo::create(10.0f, 16.0f, 8.0f)}),
             engine::RemoveSelf::create()}));
        scene->addToSky2d(cloud, 0);
    }
}

engine::Sprite* BulletNuclear::createEffectWithAnimation(const BattleScene* scene, const std::string& name) {
    const std::vector<engine::SpriteFrame*>* frames = getBatchFrames(scene, name);
    if (!frames) {
        return nullptr;
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(*frames, kFrameSeconds, 1);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames->front());
    if (!animation || !sprite) {
        return nullptr;
    }
    // The fade fills the last second of the animation: 25 frames last 2.5 seconds, so it begins at
    // 1.5. With fewer than 10 frames the delay is held at 0 and the fade runs on past the last
    // frame.
    const float seconds = static_cast<float>(frames->size()) * kFrameSeconds;
    sprite->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Animate::create(animation),
                                engine::Sequence::create({engine::DelayTime::create(std::max(0.0f, seconds - 1.0f)),
                                                          engine::FadeOut::create(1.0f)})}),
         engine::RemoveSelf::create()}));
    return sprite;
}
