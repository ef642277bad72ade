#include "battle/scene/GameController.h"

GameController* GameController::_instance = nullptr;

GameController::GameController() { _instance = this; }

GameController::~GameController() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void GameController::update(float /*dt*/) {}

void GameController::ready() {}

void GameController::exit() {}
