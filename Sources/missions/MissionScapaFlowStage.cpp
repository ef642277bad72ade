/*
 * Gives the Scapa Flow stages their shared parts: the boat lookup, computer ships, mines, path
 * guide and win zone, all placed from named groups of the level map. The constructor only starts
 * the controller and sets the map and boat, so a derived stage must create its level before
 * calling the helpers that read the map. Each helper that makes a part stores it in a member,
 * which the update, alert and drawing methods then use. The trigger reports back to the stage as
 * its listener, and a derived stage decides what that means.
 */
#include "missions/MissionScapaFlowStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletCache.h"
#include "battle/world/CheckPointController.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Shape.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "missions/ShipTrigger.h"

#include <cstdio>

namespace {

constexpr int kLocalController = 0;
constexpr const char* kPathGroup = "path_indicators";
constexpr const char* kMinesGroup = "mines";
// A mine laid by no ship.
constexpr int kNoOwner = -1;
const engine::Color4F kTriggerOnColour(0.0f, 0.5f, 1.0f, 0.75f);
const engine::Color4F kTriggerOffColour(1.0f, 1.0f, 0.0f, 0.5f);

} // namespace

MissionScapaFlowStage::MissionScapaFlowStage(BattleScene* scene, const char* mapName) : MissionHistoryStage(scene) {
    // The controller is started here, before any derived constructor body runs and creates the
    // player's ship.
    GameLogic::getInstance()->createGameController(kLocalController);
    _mapName = mapName;
    _playerShipSerial = kBoatSerial;
    _playerShipName = localized(kBoatName);
}

// Defined here because the header only forward-declares CheckPointController and ShipTrigger, and
// their unique_ptr members need the full types to delete them.
MissionScapaFlowStage::~MissionScapaFlowStage() = default;

std::string MissionScapaFlowStage::localized(const std::string& key) {
    return LocalizationSystem::getInstance()->getLocalizedString(key);
}

std::string MissionScapaFlowStage::indexedName(const char* format, int index) {
    char name[64];
    std::snprintf(name, sizeof(name), format, index);
    return name;
}

void MissionScapaFlowStage::shipTriggerShipEnterred(ShipTrigger* /*trigger*/, Ship* /*ship*/) {}

void MissionScapaFlowStage::shipTriggerShipInside(ShipTrigger* /*trigger*/, Ship* /*ship*/) {}

void MissionScapaFlowStage::shipTriggerShipExited(ShipTrigger* /*trigger*/, Ship* /*ship*/) {}

// The boat is looked up by its ID on each call instead of being kept as a pointer, so callers must
// test for null every time.
Ship* MissionScapaFlowStage::getBoat() const {
    return _scene && _scene->shipCache ? _scene->shipCache->getShipByID(_playerShipID) : nullptr;
}

Ship* MissionScapaFlowStage::createComputerShip(int serial, const std::string& name, const std::string& playerName,
                                                const SpawnPoint& point) const {
    // The default start data: no smokes or repairs, condition and fuel at 100 %.
    Ship* ship = _scene->shipCache->createShip(serial, 0, kComputerTeam, name, playerName, Ship::InitData());
    if (!ship) {
        KVLog("MissionScapaFlowStage::createComputerShip() -> ship not created [%i]", serial);
        return nullptr;
    }
    ship->setWorldPosition(point.getPosition());
    // Map rotation and ship angle differ by 90 degrees: a point rotated by 90 gives angle 0. The
    // desired angle is set to the same value so that the ship does not start by turning towards
    // another heading.
    ship->setAngle(point.getRotation() - 90.0f);
    ship->setDesiredAngle(point.getRotation() - 90.0f);
    return ship;
}

// Without a level map this returns a default SpawnPoint, so the caller cannot tell a missing map
// from a real point by the result alone.
SpawnPoint MissionScapaFlowStage::loadObjectPoint(const std::string& name) const {
    return _scene->levelMap ? _scene->levelMap->loadSpawnPoint(kObjectsGroup, name) : SpawnPoint();
}

std::vector<engine::Vec2> MissionScapaFlowStage::loadGroupPositions(const std::string& group) const {
    std::vector<engine::Vec2> positions;
    if (!_scene->levelMap) {
        return positions;
    }
    for (const SpawnPoint& point : _scene->levelMap->loadSpawnPoints(group)) {
        positions.push_back(point.getPosition());
    }
    return positions;
}

// Positions are added to the list, not replaced, so a second call would double both the mines and
// the entries. A position is kept even when there is no bullet cache to make the mine.
void MissionScapaFlowStage::createMines() {
    for (const engine::Vec2& position : loadGroupPositions(kMinesGroup)) {
        if (_scene->bulletCache) {
            _scene->bulletCache->createMine(engine::Vec3(position.x, position.y, 0.0f), kMineDamage, kComputerTeam,
                                            kNoOwner);
        }
        _minePositions.push_back(position);
    }
}

bool MissionScapaFlowStage::getMineProximity() const {
    const Ship* boat = getBoat();
    if (!boat) {
        return false;
    }
    for (const engine::Vec2& mine : _minePositions) {
        // Comparing squares avoids a square root: 200 * 200 = 40000. A mine offset by (120, 150)
        // gives 14400 + 22500 = 36900 and raises the alert; one at (160, 120) gives exactly 40000
        // and does not.
        if ((mine - boat->getPosition()).lengthSquared() < kMineAlertDistanceSquared) {
            return true;
        }
    }
    return false;
}

void MissionScapaFlowStage::createGuide(const engine::Vec2& routeDirection) {
    _guide = std::make_unique<CheckPointController>(_scene, loadGroupPositions(kPathGroup), routeDirection);
}

// May be called before the guide is made or after it is reset; it then does nothing.
void MissionScapaFlowStage::updateGuide(float dt) {
    if (_guide) {
        _guide->Update(dt);
    }
}

void MissionScapaFlowStage::createWinTrigger() {
    std::unique_ptr<Shape> shape =
        _scene->levelMap ? _scene->levelMap->loadShape(kObjectsGroup, kWinTriggerName) : std::unique_ptr<Shape>();
    // A missing zone is only logged. The trigger is still made, with a null shape, which is why
    // drawWinTrigger tests getShape before drawing.
    if (!shape) {
        KVLog("MissionScapaFlowStage::createWinTrigger() -> win zone missing [%s]", _mapName.c_str());
    }
    // release() gives up the shape, so this method no longer deletes it once the trigger has the
    // raw pointer.
    _winTrigger = std::make_unique<ShipTrigger>(_scene, kWinTriggerName, shape.release(), this);
    _winTrigger->_enabled = true;
}

// Without a boat both options keep their earlier values.
void MissionScapaFlowStage::storeBoatState() const {
    const Ship* boat = getBoat();
    if (!boat) {
        return;
    }
    Options* options = Options::GetInstance();
    options->SetOption(Options::STORE_HISTORY_SET_HEALTH, boat->getHealth());
    options->SetOption(Options::STORE_HISTORY_SET_OXYGEN, boat->getOxygen());
}

bool MissionScapaFlowStage::isRenderLinesOn() {
    return Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool();
}

// Each test guards a use below: the trigger may not be made yet or may already be reset, and its
// shape may be null.
void MissionScapaFlowStage::drawWinTrigger(engine::DrawNode* drawNode) const {
    if (!drawNode || !isRenderLinesOn() || !_winTrigger || !_winTrigger->getShape()) {
        return;
    }
    _winTrigger->getShape()->draw(drawNode, _scene->camera,
                                  _winTrigger->_enabled ? kTriggerOnColour : kTriggerOffColour);
}
