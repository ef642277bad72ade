#include "battle/scene/GameController.h"

GameController* GameController::_instance = nullptr;

GameController::GameController(Type controllerType) : type(controllerType) { _instance = this; }

// A controller deleted after a newer one was made must leave the newer one current.
GameController::~GameController() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void GameController::update(float /*dt*/) {}
