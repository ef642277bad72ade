// What the ship shows and sounds beside its hull: the two searchlights of night
// maps, the engine's start, running and stop sounds, the sonar and radar markers of
// a ship the player's team only hears or sees on radar, and icons floated over it.
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/Projector.h"
#include "battle/view/ProjectorBehaviourRotation.h"
#include "battle/world/ComponentVisualEffects.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesToRadians = kPi / 180.0f;
// A ship carries a searchlight on each side.
constexpr int kSearchlights = 2;
// Each beam sweeps a third of a half turn to either side, once in 7 s give or take 2.
constexpr float kSweepAngle = kPi / 3.0f;
constexpr float kSweepPeriod = 7.0f;
constexpr float kSweepPeriodSpread = 2.0f;
// Searchlights give away the ship: it sees half as far while they are on.
// The loop follows the start sound after this long.
constexpr float kEngineLoopDelay = 1.0f;

// Names made once: starting or stopping an engine builds none.
struct EngineSounds {
    // The start and stop sounds play once through playSound3D, while the loop runs under an ID in
    // _engineSoundID until deleteShipSound stops it.
    std::string start;
    std::string loop;
    std::string stop;
};
const EngineSounds kSubmarineSounds{"sounds/sub_engine/OMSE_045_01.ogg", "sounds/sub_engine/OMSE_045_02.ogg",
                                    "sounds/sub_engine/OMSE_045_03.ogg"};
const EngineSounds kShipSounds{"sounds/ship_engine/OMSE_044_01.ogg", "sounds/ship_engine/OMSE_044_02.ogg",
                               "sounds/ship_engine/OMSE_044_03.ogg"};

const char* const kSonarPing = "pd_particle/ship_sonar.plist";
const char* const kSonarBody = "pd_particle/ship_sonar_body.plist";
const char* const kRadarEcho = "pd_particle/ship_radar.plist";
// Markers lie flat on the sea, just over the water and under the hulls.
constexpr float kMarkerScaleY = 0.5f;
constexpr int kZMarkers = 9;

const char* const kIconBubble = "menu_bubble_20.png";
constexpr float kIconBubbleSize = 36.0f;
constexpr float kIconWidth = 32.0f;
constexpr float kIconHeight = 40.0f;
constexpr float kIconRise = 80.0f;
// The sideways drift is at most this far either way, scaled by a random factor in addIconOnShip.
constexpr float kIconDrift = 20.0f;
constexpr float kIconEaseRate = 4.0f;
constexpr float kIconFadeSeconds = 0.5f;
constexpr int kZIcons = 100;

// Uniform in [-1, 1], from the presentation stream: it decides only the picture.
float presentationSpread() { return engine::Random::presentation().nextFloat01() * 2.0f - 1.0f; }

// Both helpers accept null, so a marker that could not be created is simply not shown and the
// callers need no checks.
void pauseEffect(engine::ParticleSystem* effect) {
    if (effect) {
        effect->pauseEmissions();
    }
}

void runEffect(engine::ParticleSystem* effect) {
    if (effect) {
        effect->resumeEmissions();
    }
}

} // namespace

// ---- Searchlights.

void Ship::createSearchlights() {
    // A light that cannot be allocated is skipped, so the list may end up shorter than
    // kSearchlights and code that indexes it must check its size.
    for (int i = 0; i < kSearchlights; ++i) {
        auto* light = new (std::nothrow) Projector(_scene);
        if (!light) {
            continue;
        }
        light->SetEnabled(false);
        light->SetRayDistance(getCurrentViewDistance());
        // Each light draws its own period between 5 and 9 s, so the two beams do not sweep in
        // step; a draw of -0.5 gives 7 - 1 = 6 s.
        const float period = kSweepPeriod + kSweepPeriodSpread * presentationSpread();
        light->SetBehaviour(std::make_shared<ProjectorBehaviourRotation>(-kSweepAngle, kSweepAngle, period));
        _searchlights.push_back(light);
    }
}

void Ship::setProjectorsEnabled(bool enabled) {
    // A ship without lights never counts as having them on. The flag is stored first because
    // updateProjectorsEnabled reads it.
    _searchlightsOn = enabled && !_searchlights.empty();
    updateProjectorsEnabled();
}

// Brings every light in line with _alive, _searchlightsOn and the present view distance. The ray
// length is set only here and at creation, so a change in any of these shows after another call.
void Ship::updateProjectorsEnabled() {
    if (_isSubmarine) {
        return;
    }
    const float distance = getCurrentViewDistance();
    for (Projector* light : _searchlights) {
        light->SetRayDistance(distance);
        light->SetEnabled(_alive && _searchlightsOn);
    }
}

// Without a scene the view factor is 1.
float Ship::getCurrentViewDistance() const { return getCurrentViewDistance(_scene ? _scene->getViewFactor() : 1.0f); }

void Ship::updateSearchlights(float dt) {
    // The size check protects the fixed indexes 0 and 1 below.
    if (!_searchlightsOn || _searchlights.size() < static_cast<size_t>(kSearchlights)) {
        return;
    }
    const float radians = _angle * kDegreesToRadians;
    // A heading of 0 points along +y, as the 90 degrees taken off in updateMapEdges show, so this
    // cosine and sine give the ship's right-hand side, not its bow. At angle 0 and breadth 20 the
    // lights stand at x - 10, facing 180 degrees, and at x + 10, facing 0.
    const engine::Vec2 beam(std::cos(radians), std::sin(radians));
    const engine::Vec2 side = beam * (_breadth / 2.0f);
    _searchlights[0]->SetPos(_position - side);
    _searchlights[0]->SetAngle((_angle + 180.0f) * kDegreesToRadians);
    _searchlights[1]->SetPos(_position + side);
    _searchlights[1]->SetAngle(radians);
    for (Projector* light : _searchlights) {
        light->Update(dt);
    }
}

// ---- Engine sounds.

void Ship::changeShipEngineSounds(bool started) {
    const EngineSounds& sounds = _isSubmarine ? kSubmarineSounds : kShipSounds;
    AudioManager* audio = AudioManager::getInstance();
    if (started) {
        audio->playSound3D(sounds.start, _position);
        // The loop is only scheduled here; lateUpdate starts it once the scene's run time gets
        // there. An engine started at 30 s loops from the first frame at or after 31 s. Zero means
        // that no loop is waiting.
        _engineSoundStart = (_scene ? _scene->runTime : 0.0f) + kEngineLoopDelay;
        return;
    }
    audio->playSound3D(sounds.stop, _position);
    // An engine stopped within the first second never reaches its loop.
    _engineSoundStart = 0.0f;
    // Clearing the schedule stops a loop still to come, and this stops one already running; a stop
    // needs both.
    deleteShipSound();
}

void Ship::createShipSound() {
    // An ID of 0 means no loop is playing. A second loop would overwrite the ID of the first,
    // which could then no longer be stopped.
    if (_engineSoundID != 0) {
        return;
    }
    const EngineSounds& sounds = _isSubmarine ? kSubmarineSounds : kShipSounds;
    _engineSoundID = AudioManager::getInstance()->playSound3DLoop(sounds.loop, _position);
}

void Ship::updateShipSound() {
    if (_engineSoundID == 0) {
        return;
    }
    AudioManager* audio = AudioManager::getInstance();
    // The player's own engine is never muted here. Another ship's loop is muted rather than
    // stopped while the ship is unseen or submerged, so it needs no restart, and its position is
    // kept up to date meanwhile.
    if (!_isPlayer) {
        audio->setEffectMuted(_engineSoundID, !_visible || (_isSubmarine && _subState != SUBMARINE_SURFACED));
    }
    audio->updateSound3DPosition(_engineSoundID, _position);
}

void Ship::deleteShipSound() {
    if (_engineSoundID != 0) {
        AudioManager::getInstance()->stopEffect(_engineSoundID);
    }
    // With the ID back at 0 a repeated call does nothing and createShipSound may start a new loop.
    _engineSoundID = 0;
}

// ---- Sonar and radar markers.

void Ship::createSonarEffects() {
    if (!_scene) {
        return;
    }
    _sonarEffect = engine::ParticleSystem::create(kSonarPing);
    if (_sonarEffect) {
        _sonarEffect->retain();
        _sonarEffect->pauseEmissions();
        _sonarEffect->setScaleY(kMarkerScaleY);
        _scene->addToWorld2d(_sonarEffect, kZMarkers);
    }
    // The hull marker needs a parent of its own: the effect turns with the ship inside a node that
    // is squashed vertically, so it lies flat on the sea at every heading.
    _sonarBodyNode = engine::Node::create();
    if (_sonarBodyNode) {
        _sonarBodyNode->retain();
        _sonarBodyNode->setScaleY(kMarkerScaleY);
        _scene->addToWorld2d(_sonarBodyNode, kZMarkers);
        _sonarBodyEffect = engine::ParticleSystem::create(kSonarBody);
        if (_sonarBodyEffect) {
            _sonarBodyEffect->retain();
            _sonarBodyEffect->pauseEmissions();
            _sonarBodyNode->addChild(_sonarBodyEffect);
        }
    }
}

void Ship::deleteSonarEffects() {
    // The hull effect comes before its parent node, so it is detached while that parent is still
    // held. Markers that were never created are null and skipped.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_sonarEffect), static_cast<engine::Node*>(_sonarBodyEffect), _sonarBodyNode}) {
        if (node) {
            node->removeFromParent();
            node->release();
        }
    }
    // Null pointers make a second call harmless, and updateSonarEffect can still run after it.
    _sonarEffect = nullptr;
    _sonarBodyEffect = nullptr;
    _sonarBodyNode = nullptr;
}

// Runs each frame after updateVisibility and leaves at most one of the two markers emitting: none
// when the ship is not heard, the hull between two submerged submarines, the ping otherwise.
void Ship::updateSonarEffect() {
    if (!_sonarVisible) {
        pauseEffect(_sonarEffect);
        pauseEffect(_sonarBodyEffect);
        return;
    }
    const engine::Vec2 point = getScreenPosition();
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    // Under water a submarine hears another's hull, not the ping.
    if (isSubmerged() && registry && registry->isPlayerShipSubmerged()) {
        pauseEffect(_sonarEffect);
        if (_sonarBodyNode) {
            _sonarBodyNode->setPosition(point);
        }
        if (_sonarBodyEffect) {
            // Ship angles grow counter-clockwise, as with atan2 in updateMapEdges, while the
            // node's rotation takes the opposite sign.
            _sonarBodyEffect->setRotation(-_angle);
        }
        runEffect(_sonarBodyEffect);
        return;
    }
    if (_sonarEffect) {
        _sonarEffect->setPosition(point);
    }
    runEffect(_sonarEffect);
    pauseEffect(_sonarBodyEffect);
}

// Each call adds one new echo, kept in no member; it removes itself when finished, so
// deleteSonarEffects has nothing to do with it.
void Ship::refreshRadarEffect() {
    if (!_radarVisible || !_scene) {
        return;
    }
    engine::ParticleSystem* echo = engine::ParticleSystem::create(kRadarEcho);
    if (!echo) {
        return;
    }
    echo->setScaleY(kMarkerScaleY);
    echo->setAutoRemoveOnFinish(true);
    // The echo uses _radarPosition because lateUpdate does not copy _position there for an unseen
    // ship driven by the server, whose _position may be the far hiding place.
    echo->setPosition(_scene->camera ? _scene->camera->worldToIsometry(_radarPosition) : _radarPosition);
    _scene->addToWorld2d(echo, kZMarkers);
}

// ---- Icons and the visual-effects component.

void Ship::addIconOnShip(const std::string& frameName, float seconds) {
    if (!_scene) {
        return;
    }
    engine::Node* bubble = engine::ui::Scale9Sprite::createWithSpriteFrameName(kIconBubble);
    if (!bubble) {
        // Without the bubble picture a plain node carries the icon instead.
        bubble = engine::Node::create();
    }
    if (!bubble) {
        return;
    }
    bubble->setContentSize(engine::Size(kIconBubbleSize, kIconBubbleSize));
    bubble->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName)) {
        const float width = icon->getContentSize().width;
        if (width > 0.0f) {
            // One scale serves both axes, so the icon keeps its proportions: a picture 64 wide is
            // halved. The check above avoids dividing by zero.
            icon->setScale(kIconWidth / width);
        }
        icon->setPosition(engine::Vec2(kIconBubbleSize / 2.0f, kIconBubbleSize / 2.0f));
        bubble->addChild(icon);
    }
    // A submarine's icon is lowered by its depth: at a depth of 30 the lift is 40 - 30 = 10.
    const float lift = kIconHeight - (_isSubmarine ? _depth : 0.0f);
    const engine::Vec2 point =
        (_scene->camera ? _scene->camera->worldToIsometry(_position) : _position) + engine::Vec2(0.0f, lift);
    bubble->setPosition(point);
    _scene->addToWorld2d(bubble, kZIcons);
    const engine::Vec2 rise(kIconDrift * presentationSpread(), kIconRise);
    // The rise and the wait run side by side for the given seconds, then the bubble fades and
    // removes itself. With 2 seconds it is gone after 2.5.
    bubble->runAction(engine::Spawn::create(
        {engine::EaseOut::create(engine::MoveBy::create(seconds, rise), kIconEaseRate),
         engine::Sequence::create({engine::DelayTime::create(seconds), engine::FadeOut::create(kIconFadeSeconds),
                                   engine::RemoveSelf::create()})}));
}

void Ship::resetVisualControl() {
    // The old component is destroyed before the new one is made, so no pointer to it may be kept
    // across this call. The result may be null, which lateUpdate checks for.
    delete _visualEffects;
    _visualEffects = ComponentVisualEffects::create(this);
    if (_visualEffects) {
        _visualEffects->setEnabled(_alive);
    }
}
