#include "battle/scene/GameControllerClient.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"

void GameControllerClient::setShipAngle(float angle) {
    BattleScene* scene = BattleScene::_instance;
    if (!scene || !scene->shipCache) {
        return;
    }
    if (Ship* ship = scene->shipCache->getShipByID(scene->playerShipID)) {
        ship->setDesiredAngle(angle);
    }
}
