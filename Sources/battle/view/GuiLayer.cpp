#include "battle/view/GuiLayer.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiBulletMarks.h"
#include "battle/view/GuiShipIndicator.h"
#include "battle/view/GuiShipIndicatorArrow.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/KVLog.h"

#include <new>

GuiLayer* GuiLayer::create(BattleScene* scene, bool hudFlag) {
    auto* layer = new (std::nothrow) GuiLayer();
    if (layer && layer->init(scene, hudFlag)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool GuiLayer::init(BattleScene* scene, bool hudFlag) {
    if (!engine::Node::init()) {
        return false;
    }
    KVLog("GuiLayer create (%p)", static_cast<void*>(this));
    _scene = scene;
    _hudFlag = hudFlag;
    createGuiTopInfo();
    createPads();
    bulletMarks = GuiBulletMarks::create();
    if (bulletMarks) {
        addChild(bulletMarks);
    }
    return true;
}

GuiLayer::~GuiLayer() { KVLog("GuiLayer destroy (%p)", static_cast<void*>(this)); }

void GuiLayer::createGuiTopInfo() {
    if (topInfo) {
        return;
    }
    topInfo = GuiTopInfo::create();
    if (topInfo) {
        addChild(topInfo);
    }
}

void GuiLayer::createPads() {
    engine::Node** pads[] = {&radarPad, &rudderPad, &enginePad, &healthPad, &buttonSignalLamp};
    for (engine::Node** pad : pads) {
        *pad = engine::Node::create();
        if (*pad) {
            addChild(*pad);
        }
    }
}

void GuiLayer::createShipIndicators() {
    ++_shipIndicatorsCalls;
    if (!_scene || !_scene->shipCache) {
        return;
    }
    for (Ship* ship : _scene->shipCache->getShips()) {
        const int id = ship->getLocalID();
        if (_indicators.count(id) != 0) {
            continue;
        }
        GuiShipIndicator* indicator = GuiShipIndicator::create(id);
        GuiShipIndicatorArrow* arrow = GuiShipIndicatorArrow::create(id);
        if (!indicator || !arrow) {
            continue;
        }
        addChild(indicator);
        addChild(arrow);
        _indicators[id] = indicator;
        _indicatorArrows[id] = arrow;
    }
}

GuiShipIndicator* GuiLayer::getShipIndirator(int localID) const {
    auto found = _indicators.find(localID);
    return found == _indicators.end() ? nullptr : found->second;
}

GuiShipIndicatorArrow* GuiLayer::getShipIndiratorArrow(int localID) const {
    auto found = _indicatorArrows.find(localID);
    return found == _indicatorArrows.end() ? nullptr : found->second;
}

void GuiLayer::addScreenMessageToList(engine::Node* node, float seconds) {
    if (!node) {
        return;
    }
    addChild(node);
    _listedSeconds[node] = seconds;
}

float GuiLayer::getListedSeconds(const engine::Node* node) const {
    auto found = _listedSeconds.find(node);
    return found == _listedSeconds.end() ? 0.0f : found->second;
}

void GuiLayer::playerTeamChanged() { ++_playerTeamChanges; }

void GuiLayer::updatePlayerShip() { ++_playerShipUpdates; }

void GuiLayer::setVisibleUI(bool visible) { _visibleUI = visible; }

void GuiLayer::guiFadeIn(float seconds) { _fadeInSeconds = seconds; }

void GuiLayer::createLagChart() {
    if (_lagChartCreated) {
        return;
    }
    _lagChartCreated = true;
    KVLog("GuiLayer::createLagChart()");
}

void GuiLayer::createKilledMessage(bool isShip, const std::string& victimName, const std::string& killerName,
                                   bool ownTeam) {
    _killedMessages.push_back(KilledMessage{isShip, victimName, killerName, ownTeam});
}

void GuiLayer::showScreenMessage(const std::string& text, const engine::Color3B& colour, int size) {
    _screenMessages.push_back(ScreenMessage{text, colour, size});
}

bool GuiLayer::isAAWMode() const {
    const ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    const Ship* player = registry ? registry->getShipByID(_scene->playerShipID) : nullptr;
    return player && player->getFireControl() && player->getFireControl()->isAAWMode();
}
