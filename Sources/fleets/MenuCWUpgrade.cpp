/*
 * Compares a city's production at two levels and sells the step between them for clan steel.
 * init() reads the level once and fills the texts from the level table; after that the timer
 * refreshes only the button, through updateBtnUpgrade(). A tap arrives in buttonPsdTapped(), which
 * hands the upgrade to ConquerManager and closes the popup.
 */
#include "fleets/MenuCWUpgrade.h"

#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "fleets/ConquerManager.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <new>

const engine::Color4B MenuCWUpgrade::kCostShort(255, 0, 0, 255);
const engine::Color4B MenuCWUpgrade::kCostCovered(0, 0, 0, 255);

MenuCWUpgrade::MenuCWUpgrade() { KVLog("MenuCWUpgrade create (%p)", static_cast<void*>(this)); }

MenuCWUpgrade::~MenuCWUpgrade() { KVLog("MenuCWUpgrade destroy (%p)", static_cast<void*>(this)); }

MenuCWUpgrade* MenuCWUpgrade::create(int countryID, int cityID) {
    auto* popup = new (std::nothrow) MenuCWUpgrade();
    if (!popup || !popup->init(countryID, cityID)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

std::string MenuCWUpgrade::getDescription() const { return "MenuCWUpgrade"; }

// With a cityLevelMax of 10, level 4 gives 5 and level 10 stays at 10.
int MenuCWUpgrade::getNextLevel(int level) { return std::min(level + 1, Config::cityLevelMax); }

bool MenuCWUpgrade::init(int countryID, int cityID) {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    _countryID = countryID;
    _cityID = cityID;
    const int level = ConquerManager::getInstance()->getCityLevel(countryID, cityID);
    // Kept for the popup's whole life: the price in updateBtnUpgrade() belongs to this level, even
    // if the city's level changes meanwhile.
    _nextLevel = getNextLevel(level);
    Helper::findNodeByNameSetText(_psdScene, "LEVEL_CURR_VALUE", std::to_string(level));
    Helper::findNodeByNameSetText(_psdScene, "LEVEL_NEXT_VALUE", std::to_string(_nextLevel));
    showProduction("LEVEL_CURR_RES", level);
    showProduction("LEVEL_NEXT_RES", _nextLevel);
    _buttonUpgrade = Helper::findNodeByName<engine::ui::Widget>(_psdScene, "#buttonUpgrade");
    _value = _buttonUpgrade ? Helper::findNodeByName(_buttonUpgrade, "VALUE") : nullptr;
    // Sets price and state right away instead of leaving the layout's own until the first tick.
    updateBtnUpgrade();
    schedule([this](float) { updateBtnUpgrade(); }, kButtonSeconds, kButtonScheduleKey);
    return true;
}

void MenuCWUpgrade::showProduction(const std::string& node, int level) {
    engine::Node* side = _psdScene->getChildByNameRecursive(node);
    // A layout without this side just lacks its numbers; the rest of the popup still works.
    if (!side) {
        return;
    }
    const VariantMap& row = Zarezaduv::getInstance()->getCWLevelData(level);
    const struct {
        const char* label;
        const char* key;
    } values[] = {{"GOLD_VALUE", "ProdGold"}, {"STEEL_VALUE", "ProdSteel"},   {"FUEL_VALUE", "ProdFuel"},
                  {"CREW_VALUE", "ProdCrew"}, {"DEBRIS_VALUE", "ProdDebris"}, {"CREW_POINT_VALUE", "ProdCrewPoint"}};
    for (const auto& value : values) {
        Helper::findNodeByNameSetText(side, value.label, std::to_string(Helper::getMapInt(row, value.key)));
    }
}

void MenuCWUpgrade::updateBtnUpgrade() {
    const int cost = Helper::getMapInt(Zarezaduv::getInstance()->getCWLevelData(_nextLevel), "CostSteel");
    // Steel equal to the cost is enough: 500 in stock covers a cost of 500, 499 does not.
    const bool covered = GamePlayer::getInstance()->getClanManager()->getClanSteel() >= cost;
    if (_buttonUpgrade) {
        _buttonUpgrade->setEnabled(covered);
    }
    // The cast also yields null when _value is null, so a missing label needs no check of its own.
    if (auto* label = dynamic_cast<engine::Label*>(_value)) {
        label->setString(std::to_string(cost));
        label->setTextColor(covered ? kCostCovered : kCostShort);
    }
}

void MenuCWUpgrade::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The check on node keeps a failed cast from matching a _buttonUpgrade that is itself null.
    if (node && node == _buttonUpgrade) {
        btnUpgradeTapped();
        return;
    }
    MenuPopupPsd::buttonPsdTapped(sender);
}

void MenuCWUpgrade::btnUpgradeTapped() {
    ConquerManager::getInstance()->upgradeCity(_countryID, _cityID);
    close();
}
