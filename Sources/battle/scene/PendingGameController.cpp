// The weapon orders of the controller's base; the offline and online controllers
// give them their work. Replaced when the real operation lands.
#include "battle/scene/GameController.h"

void GameController::setTarget(int /*weaponClass*/, float /*angle*/, float /*distance*/) {}
void GameController::setTargetShipID(int /*weaponClass*/, int /*shipID*/) {}
void GameController::setTurretFire(int /*turret*/) {}
void GameController::setDiableAutoGuns(bool /*disable*/) {}
