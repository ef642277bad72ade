/*
 * Carries out the player's orders directly on the objects of the running battle. Ship orders pass
 * through getPlayerShip, and the small helpers below go one step further to the component that
 * does the work, giving null if any link of the chain is absent. Leaving and pausing address the
 * scene instead and so do not depend on a living ship. Nothing is cached between calls, so each
 * order looks up the current scene and ship anew.
 */
#include "battle/scene/GameControllerClient.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/KVLog.h"
#include "missions/MissionStage.h"

namespace {

// Null when there is no living player's ship or when the ship has no such component, so callers
// need a single check. The three helpers after it work the same way.
ComponentFireControl* fireControl() {
    Ship* ship = GameControllerClient::getPlayerShip();
    return ship ? ship->getFireControl() : nullptr;
}

ComponentItemsControl* itemsControl() {
    Ship* ship = GameControllerClient::getPlayerShip();
    return ship ? ship->getItemsControl() : nullptr;
}

ComponentRestoreControl* restoreControl() {
    Ship* ship = GameControllerClient::getPlayerShip();
    return ship ? ship->getRestoreControl() : nullptr;
}

// Callers test this for null, which makes the plane orders do nothing on a ship without the
// component.
ComponentAircraftControl* aircraftControl() {
    Ship* ship = GameControllerClient::getPlayerShip();
    return ship ? ship->getAircraftControl() : nullptr;
}

} // namespace

// The base constructor has already made this object the current controller when the line is
// logged.
GameControllerClient::GameControllerClient() : GameController(TYPE_CLIENT) {
    // The %p format expects a void pointer, hence the cast.
    KVLog("GameControllerClient create (%p)", static_cast<void*>(this));
}

// Setting _quiet here also silences the destructor, so a derived controller that logs its own
// creation does not leave a destroy line of this class.
GameControllerClient::GameControllerClient(Quiet) : GameController(TYPE_CLIENT), _quiet(true) {}

GameControllerClient::~GameControllerClient() {
    if (!_quiet) {
        KVLog("GameControllerClient destroy (%p)", static_cast<void*>(this));
    }
}

// Looked up on every call and not to be kept: the scene can change and the ship can sink between
// two orders.
Ship* GameControllerClient::getPlayerShip() {
    BattleScene* scene = BattleScene::_instance;
    if (!scene || !scene->shipCache) {
        return nullptr;
    }
    Ship* ship = scene->shipCache->getPlayerShip();
    // The cache can still return the ship after it has sunk; the test on isAlive turns that into
    // null, which stops every order that goes through here.
    return ship && ship->isAlive() ? ship : nullptr;
}

void GameControllerClient::exit() {
    BattleScene* scene = BattleScene::_instance;
    // Works after the player's ship has sunk, as no ship is asked for. A scene without a mission
    // stage ignores the call.
    if (scene && scene->missionStage) {
        scene->missionStage->setBattleCancel();
    }
}

void GameControllerClient::setShipAngle(float angle) {
    if (Ship* ship = getPlayerShip()) {
        ship->setDesiredAngle(angle);
    }
}

void GameControllerClient::setShipPower(int power) {
    if (Ship* ship = getPlayerShip()) {
        ship->setPower(power);
    }
}

void GameControllerClient::setSubmarineState(int state) {
    if (Ship* ship = getPlayerShip()) {
        // The cast checks no range, so the caller must pass a valid ESubmarineState value.
        ship->setSubmarineState(static_cast<ESubmarineState>(state));
    }
}

void GameControllerClient::setUseSmoke() {
    if (ComponentItemsControl* items = itemsControl()) {
        items->useSmoke();
    }
}

void GameControllerClient::setUseRepair() {
    if (ComponentItemsControl* items = itemsControl()) {
        items->useRepair();
    }
}

void GameControllerClient::setUseFirework() {
    if (ComponentItemsControl* items = itemsControl()) {
        items->useFirework();
    }
}

// The point is handed on unchanged, as in setUseAirstrike; this controller does not check it.
void GameControllerClient::setUseNuclear(const engine::Vec2& point) {
    if (ComponentItemsControl* items = itemsControl()) {
        items->useNuclear(point);
    }
}

void GameControllerClient::setUseAirstrike(const engine::Vec2& point) {
    if (ComponentItemsControl* items = itemsControl()) {
        items->useAirstrike(point);
    }
}

// The ship ID goes to the component as it is. In an online battle the same order has to be
// translated to the server's ID first.
void GameControllerClient::setRestoreTargetShip(int slot, int shipID) {
    if (ComponentRestoreControl* restore = restoreControl()) {
        restore->setRestoreTargetShip(slot, shipID);
    }
}

void GameControllerClient::setRestoreStop(int slot) {
    if (ComponentRestoreControl* restore = restoreControl()) {
        restore->setRestoreStop(slot);
    }
}

// Stored straight in the fire control: passing it back through the controller would loop.
void GameControllerClient::setTarget(EWeaponClass weapon, float angle, float distance) {
    if (ComponentFireControl* fire = fireControl()) {
        fire->setTarget(weapon, angle, distance, true);
    }
}

void GameControllerClient::setTurretFire(int turret) {
    ComponentFireControl* fire = fireControl();
    // Two lookups can fail here, the fire control and the turret with that index; either one
    // leaves mount null and no shot is made.
    if (ComponentTurret* mount = fire ? fire->getTurret(turret) : nullptr) {
        mount->makeFireDirectly();
    }
}

void GameControllerClient::setAAWMode(bool on) {
    if (ComponentFireControl* fire = fireControl()) {
        fire->setAAWMode(on);
    }
}

// Offline the manual switch only resets the burst height; the mode stays as it is.
void GameControllerClient::setAAWManual(bool /*manual*/) {
    if (ComponentFireControl* fire = fireControl()) {
        fire->setAAWHeight(kManualAAWHeight);
    }
}

// Slot, plane type and count are passed on without a check, and the remaining arguments are the
// same for every start ordered here.
void GameControllerClient::setAircraftStart(int slot, int planeType, int count) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotStart(slot, planeType, count, std::vector<int>(), -1);
    }
}

void GameControllerClient::setAircraftStartCancel(int slot) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotStartCancel(slot);
    }
}

void GameControllerClient::setAircraftTakeoff(int slot) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotTakeoff(slot);
    }
}

void GameControllerClient::setAircraftReturn(int slot) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotReturn(slot);
    }
}

void GameControllerClient::setAircraftUseCommandWeapon(int slot) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotUseCommandWeapon(slot);
    }
}

// The three target orders differ in what the slot is sent to: a point, a ship or a box. Each is
// passed to the component without looking up the target here.
void GameControllerClient::setAircraftTargetPoint(int slot, const engine::Vec2& point) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotTargetPoint(slot, point);
    }
}

void GameControllerClient::setAircraftTargetShip(int slot, int shipID) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotTargetShip(slot, shipID);
    }
}

void GameControllerClient::setAircraftTargetBox(int slot, int boxID) {
    if (ComponentAircraftControl* deck = aircraftControl()) {
        deck->setSlotTargetBox(slot, boxID);
    }
}

// The controller passes itself along, so the scene is told who asked for the pause. This too works
// without a living ship.
void GameControllerClient::setPause(bool pause) {
    if (BattleScene* scene = BattleScene::_instance) {
        scene->setPause(pause, this);
    }
}
