#include "missions/TutorialStepMoveCameraToShip.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "missions/TutorialHud.h"

TutorialStepMoveCameraToShip::TutorialStepMoveCameraToShip(BattleScene* scene, int shipID, float duration)
    : TutorialStep(scene, std::string()), _shipID(shipID) {
    // Started here, while the timer is still unset: the step ends on its first update
    // and the duration only times the camera's move.
    TutorialStep::start();
    _duration = duration;
}

void TutorialStepMoveCameraToShip::start() {
    Ship* ship = TutorialHud::ship(_scene, _shipID);
    GameCamera* camera = _scene ? _scene->camera : nullptr;
    if (!ship || !camera) {
        _done = true;
        return;
    }
    camera->stopAction();
    // The camera's position is a point of the sea, as its desired position is.
    camera->runAction(engine::EaseInOut::create(engine::MoveTo::create(_duration, ship->getPosition()), kEaseRate));
}
