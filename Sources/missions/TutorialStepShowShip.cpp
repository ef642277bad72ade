/*
 * Does all its work in start() and marks itself done there, so it needs no update() of its own.
 */
#include "missions/TutorialStepShowShip.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/KVLog.h"

TutorialStepShowShip::TutorialStepShowShip(BattleScene* scene, int shipID, const engine::Vec2& offset, bool moveCamera)
    : TutorialStep(scene, std::string()), _shipID(shipID), _offset(offset), _moveCamera(moveCamera) {}

void TutorialStepShowShip::start() {
    TutorialStep::start();
    KVLog("TutorialStepShowShip::start");
    Ship* ship = _scene && _scene->shipCache ? _scene->shipCache->getShipByID(_shipID) : nullptr;
    Ship* player = _scene && _scene->shipCache ? _scene->shipCache->getPlayerShip() : nullptr;
    // The offset counts from where the player's ship is at this moment; with either ship missing,
    // nothing is enabled or moved.
    if (ship && player) {
        ship->setEnabled(true);
        ship->setWorldPosition(player->getPosition() + _offset);
    }
    // A player that is not null already proves that the scene exists.
    if (_moveCamera && player && _scene->camera) {
        _scene->camera->setDesiredPosition(player->getPosition());
    }
    _done = true;
}
