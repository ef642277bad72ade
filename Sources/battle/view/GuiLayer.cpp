#include "battle/view/GuiLayer.h"

#include "battle/view/GuiTopInfo.h"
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

void GuiLayer::createShipIndicators() { ++_shipIndicatorsCalls; }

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
