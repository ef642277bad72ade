/*
 * Runs a tutorial as a list of steps, one at a time, and offers the helpers for setting up its
 * ships and markers. Steps are added first and then started; each frame drives the current step
 * until it reports that it is done, and the next one takes its place until the list runs out.
 * Every change of step goes through setCurrTutorialStep, which keeps the index, the current
 * pointer and the start and stop calls in agreement. Hits and kills by the player's ship are
 * tallied for the result map written at the finish.
 */
#include "missions/MissionTutorialStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/RudderPad.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInterval.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "foundation/GameLogic.h"
#include "missions/TutorialStep.h"
#include "player/GamePlayer.h"

#include <algorithm>

namespace {

// Spawn point rotations count from the map's x axis, ship angles from +y.
constexpr float kRotationToAngle = 90.0f;
// The camera looks ahead of a ship put at a point.
constexpr float kCameraLead = 200.0f;
constexpr float kTargetScale = 2.0f;
constexpr uint8_t kTargetOpacity = 96;
constexpr uint8_t kTargetDimOpacity = 20;
constexpr float kTargetBlinkSeconds = 1.0f;

} // namespace

MissionTutorialStage::MissionTutorialStage(BattleScene* scene, int tutorialNumber)
    : MissionStage(scene), _tutorialNumber(tutorialNumber) {
    GameLogic::getInstance()->createGameController(0);
}

// The steps go before the base, while the HUD they sit on is still there.
MissionTutorialStage::~MissionTutorialStage() {
    // The list owns the steps and this pointer only borrows one, so it is dropped before the steps
    // are destroyed.
    _currStep = nullptr;
    _steps.clear();
}

void MissionTutorialStage::update(float dt) {
    if (_finished) {
        return;
    }
    MissionStage::update(dt);
    updateTutorial(dt);
}

void MissionTutorialStage::shipHit(int /*shipID*/, int attackerID, int /*shellType*/, float damage) {
    // The player's ship ID is -1 until there is a ship, so without the first test an attacker of
    // -1 would count as the player.
    if (attackerID >= 0 && attackerID == _playerShipID) {
        _totalDamage += damage;
    }
}

void MissionTutorialStage::shipKilled(int /*shipID*/, int killerID, int /*shellType*/, bool /*byAircraft*/) {
    if (killerID >= 0 && killerID == _playerShipID) {
        ++_sunkenEnemyShips;
    }
}

void MissionTutorialStage::shipUsedArmament(int shipID, int weaponClass) {
    // Shots of every ship are passed on; the step gets the ship's ID to tell them apart.
    if (_currStep) {
        _currStep->shipUsedArmament(shipID, static_cast<EWeaponClass>(weaponClass));
    }
}

void MissionTutorialStage::aircraftDamaged(int /*aircraftID*/, float /*damage*/, int /*attackerID*/) {}

void MissionTutorialStage::aircraftKilled(int /*aircraftID*/, int /*attackerID*/) {}

// False only when no step was running at the start of the call. The call in which the last step
// ends still gives true.
bool MissionTutorialStage::updateTutorial(float dt) {
    if (!_currStep) {
        return false;
    }
    if (_currStep->update(dt)) {
        return true;
    }
    const int next = getNextTutorialStepIndex(_currStepIndex);
    // The range is checked here because setCurrTutorialStep would clamp an index past the end to
    // the last step and start it again. With 3 steps, the end of step 2 gives 3, which becomes -1
    // and ends the tutorial. The unsigned cast sends a negative index the same way.
    setCurrTutorialStep(static_cast<unsigned>(next) < _steps.size() ? next : -1);
    if (!_currStep) {
        _completed = true;
    }
    return true;
}

int MissionTutorialStage::getNextTutorialStepIndex(int index) { return index + 1; }

// Takes ownership, so the caller must not delete the step. The returned index is the one
// getTutorialStep and setCurrTutorialStep take.
int MissionTutorialStage::addTutorialStep(TutorialStep* step) {
    _steps.emplace_back(step);
    return static_cast<int>(_steps.size()) - 1;
}

// The old step is stopped before the new one starts, and passing the current index restarts that
// step. With 3 steps, 7 is clamped to 2 and -5 to -1, which means no step; an empty list always
// gives -1.
void MissionTutorialStage::setCurrTutorialStep(int index) {
    if (_currStep) {
        _currStep->stop();
    }
    _currStepIndex = std::clamp(index, -1, static_cast<int>(_steps.size()) - 1);
    _currStep = _currStepIndex >= 0 ? _steps[static_cast<size_t>(_currStepIndex)].get() : nullptr;
    if (_currStep) {
        _currStep->start();
    }
}

void MissionTutorialStage::startTutorial() {
    _completed = false;
    setCurrTutorialStep(0);
}

// Ends the current step without marking the tutorial completed, whereas completeTutorial does mark
// it.
void MissionTutorialStage::stopTutorial() {
    _completed = false;
    setCurrTutorialStep(-1);
}

void MissionTutorialStage::completeTutorial() {
    _completed = true;
    setCurrTutorialStep(-1);
}

TutorialStep* MissionTutorialStage::getTutorialStep(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _steps.size()) {
        return nullptr;
    }
    return _steps[static_cast<size_t>(index)].get();
}

// Team 0 for an ally, team 1 for an enemy. Without a map the ship is put at a default point; null
// when the cache makes no ship.
Ship* MissionTutorialStage::createShip(int serial, const std::string& shipName, const std::string& spawnPointName,
                                       bool ally) {
    const SpawnPoint point =
        _scene->levelMap ? _scene->levelMap->loadSpawnPoint(kObjectsGroup, spawnPointName) : SpawnPoint();
    Ship* ship = _scene->shipCache->createShip(serial, 0, ally ? 0 : 1, shipName, std::string(), Ship::InitData());
    if (!ship) {
        return nullptr;
    }
    ship->setWorldPosition(point.getPosition());
    // A point rotation of 90 gives a ship angle of 0. The desired angle is set as well, or the
    // ship would start turning away from the heading it was given.
    ship->setAngle(point.getRotation() - kRotationToAngle);
    ship->setDesiredAngle(point.getRotation() - kRotationToAngle);
    return ship;
}

void MissionTutorialStage::setPlayerShipToPoint(Ship* ship, const std::string& pointName) {
    if (!ship) {
        return;
    }
    const SpawnPoint point =
        _scene->levelMap ? _scene->levelMap->loadSpawnPoint(kObjectsGroup, pointName) : SpawnPoint();
    ship->setWorldPosition(point.getPosition());
    // A target from before the move would make the ship sail off from its new place.
    ship->resetTargetMove();
    ship->setAngle(point.getRotation() - kRotationToAngle);
    ship->setDesiredAngle(point.getRotation() - kRotationToAngle);
    // The camera is updated after the ship has moved, so it picks up the new position. For a point
    // at (100, 50) it then heads for (100, 250).
    if (GameCamera* camera = _scene->camera) {
        camera->updateAttachedShipPosition();
        camera->setDesiredPosition(point.getPosition() + engine::Vec2(0.0f, kCameraLead));
    }
    if (GuiLayer* hud = _scene->guiLayer) {
        if (hud->rudderPad) {
            hud->rudderPad->resetRotation();
        }
        hud->updatePlayerShip();
    }
}

void MissionTutorialStage::killAllEnemyShips() {
    for (Ship* ship : _scene->shipCache->getShips()) {
        if (ship->getTeam() != 0) {
            // The ships are only flagged, so the list is not changed while the loop walks it.
            ship->setDeleteFlag(true);
        }
    }
}

// The sprite is returned without a parent, so the caller has to add it to a node. The point is
// converted to the camera's view once, here; without a camera the sprite keeps its default
// position.
engine::Sprite* MissionTutorialStage::createShipTargetSprite(const engine::Vec2& worldPoint) const {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(TutorialStep::kMovePointFrame);
    if (!sprite) {
        return nullptr;
    }
    if (_scene->camera) {
        sprite->setPosition(_scene->camera->worldToIsometry(worldPoint));
    }
    sprite->setScale(kTargetScale);
    sprite->setOpacity(kTargetOpacity);
    // One cycle takes three seconds: one to dim from 96 to 20, one to brighten again and one at
    // rest.
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(kTargetBlinkSeconds, kTargetDimOpacity),
                                  engine::FadeTo::create(kTargetBlinkSeconds, kTargetOpacity),
                                  engine::DelayTime::create(kTargetBlinkSeconds)})));
    return sprite;
}

void MissionTutorialStage::doGameFinish(bool victory, const std::string& reason) {
    GamePlayer* player = GamePlayer::getInstance();
    // Read before the value is overwritten below, since the gold is given only if it was still 0.
    // A repeated tutorial finds 1 here and gets none.
    const int previous = player->getTutorialMission();
    player->setTutorialMission(1);
    setResults(GameLogic::Tutorial, VariantMap{{"playerShipType", Variant(_playerShipSerial)},
                                               {"victory", Variant(victory)},
                                               {"reason", Variant(reason)},
                                               {"playTime", Variant(static_cast<int>(_scene->clockTime))},
                                               {"mapName", Variant(_mapName)},
                                               {"totalDamage", Variant(static_cast<int>(_totalDamage))},
                                               {"sunkenEnemyShips", Variant(_sunkenEnemyShips)},
                                               {"rewardGold", Variant(previous == 0 ? kFirstCompletionGold : 0)}});
}
