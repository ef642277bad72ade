#include "battle/view/GuiTopInfo.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <new>

GuiTopInfo* GuiTopInfo::create(BattleScene* scene) {
    auto* info = new (std::nothrow) GuiTopInfo();
    if (info) {
        info->_scene = scene;
    }
    if (info && info->init()) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

bool GuiTopInfo::init() {
    if (!engine::Node::init()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void GuiTopInfo::startTimer(float seconds) {
    _timerSeconds = seconds;
    setTimer(seconds);
}

void GuiTopInfo::stopTimer() {
    _timerSeconds = 0.0f;
    setTimer(0.0f);
}

// A zone timer owns the space of the countdown while it shows.
void GuiTopInfo::setTimer(float seconds) {
    if (_captureTimerShown) {
        return;
    }
    _shownSeconds = seconds;
}

void GuiTopInfo::showCaptureTimer(bool show, int team, int seconds) {
    _captureTimerShown = show;
    _captureTeam = team;
    _captureSeconds = seconds;
}

void GuiTopInfo::update(float dt) {
    if (_timerSeconds > 0.0f) {
        _timerSeconds = std::max(0.0f, _timerSeconds - dt);
        setTimer(_timerSeconds);
    }
}

void GuiTopInfo::createOnlineBattleModeInfo() {
    const auto* server = dynamic_cast<const GameControllerServer*>(GameController::_instance);
    if (!GameLogic::getInstance()->isGameOnline() || !server ||
        server->onlineBattleType != GameControllerServer::kBattleTypeOffenseDefense) {
        return;
    }
    _modeKey = GamePlayer::getInstance()->getBattleTeam() != 0 ? "LS_ONLINE_BATTLE_DEFENSE_MODE"
                                                               : "LS_ONLINE_BATTLE_OFFENSE_MODE";
}

void GuiTopInfo::updateCountShips() {
    if (!_scene || !_scene->shipCache) {
        return;
    }
    _teamShips = 0;
    _enemyShips = 0;
    for (const Ship* ship : _scene->shipCache->getShips()) {
        if (!ship->isAlive() || !Ship::isRealShipClass(ship->getBasicClass())) {
            continue;
        }
        ++(ship->getTeam() == _scene->playerTeam ? _teamShips : _enemyShips);
    }
}
