/*
 * Drives the scope from a per-frame update with two rhythms: a contact and torpedo check about
 * once a second, and a ray sweep on every frame while the radar works. Both act on changes, so
 * they compare with remembered state: the last contact counts and warning flag for the voices, and
 * the last angle per ship for the dots. Everything starts from the player's ship, and without one
 * the update does nothing. The ray sprite is used unchecked, so init must have succeeded first.
 */
#include "battle/view/RadarPad.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiPad.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/VoiceManager.h"

#include <cmath>
#include <new>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr const char* kRayFrame = "ui_radar_ray.png";
constexpr VoiceManager::VoiceType kVoiceTorpedo = 1;
constexpr VoiceManager::VoiceType kVoiceRadarContact = 4;
constexpr VoiceManager::VoiceType kVoiceSonarContact = 5;
constexpr VoiceManager::VoiceType kVoiceEnemySighted = 45;
constexpr int kTorpedoBehaviour = 0;

} // namespace

RadarPad* RadarPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) RadarPad();
    if (pad && pad->init(scene)) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

bool RadarPad::init(BattleScene* scene) {
    // Tested before anything is built, because the ray sprite made from this frame below is used
    // without a null check.
    if (!GuiPad::hasFrame(kRayFrame) ||
        !ButtonSimple::init("ui_radar_back.png", std::string(), std::string(), engine::ui::TextureResType::PLIST)) {
        return false;
    }
    _scene = scene;
    // Lets the opacity set by setTransparent reach the ray and the dots as well.
    setCascadeOpacityEnabled(true);
    // Read after the base init, which loads the background that gives the button its size.
    _scopeCenter = engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    _ray = engine::Sprite::createWithSpriteFrameName(kRayFrame);
    _ray->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
    _ray->setPosition(_scopeCenter);
    addChild(_ray, 2);
    addClickEventListener([this](engine::Ref*) { radarTapped(); });
    longTouchCallback = [this](ButtonSimple*) { longTouchAction(); };
    scheduleUpdate();
    return true;
}

void RadarPad::radarTapped() {
    const Ship* ship = getPlayerShip();
    // A transparent pad ignores taps; the long touch has no such test, so it can still bring the
    // HUD back.
    if (_isTransparent || !ship) {
        return;
    }
    if (_scene->camera) {
        _scene->camera->setDesiredPosition(ship->getPosition());
    }
    AudioManager::getInstance()->playEffect("sounds/ui/button_scroll.ogg");
}

void RadarPad::longTouchAction() {
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->toggleTransparentUI();
    }
}

void RadarPad::setTransparent(bool transparent) {
    _isTransparent = transparent;
    GuiPad::setTransparent(this, transparent);
    setOpacity(transparent ? GuiPad::kTransparentOpacity : 255);
}

bool RadarPad::isIncomingTorpedos() const {
    const Ship* ship = getPlayerShip();
    // A deep boat is never warned. The later uses of _scene rely on the ship being non-null, which
    // getPlayerShip grants only when there is a scene.
    if (!ship || ship->isDeep() || !_scene->bulletCache) {
        return false;
    }
    const float watch = ship->isSubmerged() ? kTorpedoWatchSubmerged : kTorpedoWatch;
    for (const Bullet* torpedo : _scene->bulletCache->getBulletsWithBehaviour(kTorpedoBehaviour)) {
        if (!torpedo || torpedo->isFree() || torpedo->getTeam() == ship->getTeam()) {
            continue;
        }
        const engine::Vec2 from(torpedo->getPosition().x, torpedo->getPosition().y);
        // The plain distance test comes first and spares far torpedoes the hit prediction.
        if (from.distance(ship->getPosition()) > watch) {
            continue;
        }
        const engine::Vec2 velocity(torpedo->getVelocity().x, torpedo->getVelocity().y);
        const float speed = velocity.length();
        // A torpedo at rest has no direction, and the division below would be by zero.
        if (speed <= 0.0f) {
            continue;
        }
        const SLeadingResult hit = ShipCache::getHitPointForTorpedo(from, velocity * (1.0f / speed),
                                                                    torpedo->getSpeed(), kTorpedoLookAhead, ship);
        // A predicted hit in 12 s raises the warning; one in 0.5 s or in 25 s does not, and the
        // search goes on with the next torpedo.
        if (hit.found && hit.time >= kTorpedoWarnFrom && hit.time <= kTorpedoLookAhead) {
            return true;
        }
    }
    return false;
}

void RadarPad::createSelfRemovedDot(bool isCritical, bool isEnemy, const engine::Vec2& point, float seconds) {
    const char* frame = isCritical ? "menu_star_grey.png" : "ui_radar_dot.png";
    if (!GuiPad::hasFrame(frame)) {
        return;
    }
    engine::Sprite* dot = engine::Sprite::createWithSpriteFrameName(frame);
    if (isCritical) {
        dot->setScale(0.3f);
    }
    dot->setColor(isEnemy ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 255, 0));
    dot->setCascadeOpacityEnabled(true);
    dot->setPosition(point);
    dot->setName(kDotName);
    addChild(dot, kDotZ);
    // With the sweep's 2 s wait and the 2 s fade a dot lasts 4 s, the time of one full turn at 90
    // degrees a second, so it is gone about when the ray returns.
    dot->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::FadeOut::create(kDotFadeSeconds), engine::RemoveSelf::create()}));
}

void RadarPad::update(float dt) {
    const Ship* ship = getPlayerShip();
    if (!ship) {
        return;
    }
    // True for every surface ship, and for a submarine only while surfaced.
    const bool radarOn = !(ship->isSubmarine() && ship->getSubState() != SUBMARINE_SURFACED);
    _checkTimer -= dt;
    // The timer starts at 0, so the first frame with a positive dt checks at once. It is then set
    // back to a full second, and any overshoot is dropped.
    if (_checkTimer < 0.0f) {
        checkContacts(ship, radarOn);
        _checkTimer = kCheckSeconds;
    }
    if (radarOn) {
        sweep(ship, dt);
    }
}

// The counts start at 0, so the first contacts of a battle always speak.
void RadarPad::checkContacts(const Ship* ship, bool radarOn) {
    ShipCache* registry = _scene->shipCache;
    const int team = ship->getTeam();
    VoiceManager* voices = VoiceManager::getInstance();
    // With the radar off the stored counts stay as they were, so contacts known before a dive are
    // not announced again on surfacing.
    if (radarOn) {
        const int points = static_cast<int>(registry->getTeamContactRadarPoints(team).size());
        const int visible = static_cast<int>(registry->getTeamContactVisibleShips(team).size());
        // Speaks only on the step up from none: 0 to 3 is announced, 3 to 5 and 5 to 0 are silent,
        // and a later 0 to 2 speaks again.
        if (visible != _visibleShipCount && _visibleShipCount == 0) {
            voices->playVoice(kVoiceEnemySighted, 10.0f);
        }
        // Stays silent when ships are already in sight.
        if (points != _radarPointCount && _radarPointCount == 0 && visible == 0) {
            voices->playVoice(kVoiceRadarContact, 10.0f);
        }
        _radarPointCount = points;
        _visibleShipCount = visible;
    }
    const int sonar = static_cast<int>(registry->getTeamContactSonarShips(team).size());
    if (sonar != _sonarShipCount && _sonarShipCount == 0) {
        voices->playVoice(kVoiceSonarContact, 5.0f);
    }
    _sonarShipCount = sonar;
    const bool warning = isIncomingTorpedos();
    // The alert follows the state at every check, while the voice below speaks only when the
    // warning begins.
    showTorpedoAlert(warning);
    if (warning && !_isTorpedoWarning) {
        voices->playVoice(kVoiceTorpedo, 5.0f);
    }
    _isTorpedoWarning = warning;
}

void RadarPad::sweep(const Ship* ship, float dt) {
    _range = ship->getRadarRange();
    _playerPosition = ship->getPosition();
    // Kept within a turn, so that a long battle does not wear the angle's precision.
    _rayAngle = std::fmod(_rayAngle + kSweepDegreesPerSecond * dt, 360.0f);
    // fmod keeps the sign of its input, so a negative angle is brought back into 0 to 360.
    if (_rayAngle < 0.0f) {
        _rayAngle += 360.0f;
    }
    _ray->setRotation(_rayAngle);
    // The ray's picture points to -x at rotation 0; rotations turn clockwise.
    const float a = _rayAngle * kPi / 180.0f;
    // At 90 degrees this gives (0, 1): a ray pointing left, turned clockwise, points up.
    _rayDirection = engine::Vec2(-std::cos(a), std::sin(a));
    for (Ship* other : _scene->shipCache->getShips()) {
        if (other == ship || !other->isAlive() ||
            !(other->isRadarVisible() || other->isSonarVisible() || other->isVisible())) {
            continue;
        }
        const engine::Vec2 d = other->getRadarPosition() - _playerPosition;
        const float distance = d.length();
        // The lower limit keeps the division by distance away from zero; the upper one keeps dots
        // inside the scope and, as distance is positive, also ensures a non-zero _range for the
        // division further down.
        if (distance <= 0.1f || distance > _range) {
            continue;
        }
        const engine::Vec2 n = d * (1.0f / distance);
        // Clamped because rounding can push the dot product just past 1, where acos gives NaN.
        float u =
            std::acos(std::fmax(-1.0f, std::fmin(1.0f, n.x * _rayDirection.x + n.y * _rayDirection.y))) * 180.0f / kPi;
        // A negative cross product means the contact lies clockwise of the ray, still ahead of it.
        // So u falls from 360 to 180 as the ray comes near, drops to 0 as it passes, then climbs
        // to 180.
        if (_rayDirection.x * n.y - _rayDirection.y * n.x < 0.0f) {
            u += 180.0f;
        }
        // A new ship's entry starts at 0, so it is not painted until the ray has been seen ahead
        // of it. Ships skipped above keep their old value.
        float& last = _lastAngles[other->getLocalID()];
        // The ray has just swept past the contact.
        if (u < 20.0f && last >= 180.0f) {
            // Placed along the ray, with distance scaled to the scope: 1500 of a 3000 range lies
            // 35 from the centre at radius 70.
            createSelfRemovedDot(other->getCriticalLevel() >= 1, other->getTeam() != ship->getTeam(),
                                 _scopeCenter + _rayDirection * (_scopeRadius * distance / _range), kDotSeconds);
            other->refreshRadarEffect();
        }
        // Stored only after the test, which needs the previous frame's value.
        last = u;
    }
}

void RadarPad::showTorpedoAlert(bool show) {
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->showAlert(GUI_ALERT_TORPEDO, show);
    }
}

Ship* RadarPad::getPlayerShip() const {
    // A non-null result also proves that the scene and its ship cache exist; checkContacts and
    // sweep use both unchecked on that ground.
    return _scene && _scene->shipCache ? _scene->shipCache->getPlayerShip() : nullptr;
}
