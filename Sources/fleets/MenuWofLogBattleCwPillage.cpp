/*
 * Shows one pillage stage: the city, fleets and winner come from the log entry, the date, totals,
 * ships and kills from the stage's battle data. init() loads the layout before updateLog() fills
 * it, and the shared lists are left to the base class. A static pointer is set by the constructor
 * and cleared by the destructor.
 */
#include "fleets/MenuWofLogBattleCwPillage.h"

#include "foundation/Helper.h"

#include <new>

MenuWofLogBattleCwPillage* MenuWofLogBattleCwPillage::_instance = nullptr;

MenuWofLogBattleCwPillage* MenuWofLogBattleCwPillage::create(const VariantMap& logEntry, const VariantMap& battleData) {
    auto* popup = new (std::nothrow) MenuWofLogBattleCwPillage(logEntry, battleData);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuWofLogBattleCwPillage::MenuWofLogBattleCwPillage(const VariantMap& logEntry, const VariantMap& battleData)
    : MenuWofLogBattleBase(logEntry, battleData) {
    _instance = this;
}

MenuWofLogBattleCwPillage::~MenuWofLogBattleCwPillage() {
    // Left alone when a newer popup has already taken the pointer over.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuWofLogBattleCwPillage::getDescription() const { return "MenuWofLogBattleCwPillage"; }

bool MenuWofLogBattleCwPillage::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    updateLog();
    return true;
}

void MenuWofLogBattleCwPillage::updateLog() {
    // City ids start at 1; with a smaller value the whole CITY node is hidden.
    const int cityID = Helper::getMapInt(_logEntry, "CityID");
    if (cityID >= 1) {
        updateCityHeader(cityID);
    } else {
        Helper::findNodeByNameSetVisible(getHeader(), "CITY", false);
    }
    updateBattleDate();
    updateWinner();
    engine::Node* attacker = getContentNode("ATTACKER");
    engine::Node* defender = getContentNode("DEFENDER");
    updateFleetInfo(attacker, Helper::getMapString(_logEntry, "ClanAName"), Helper::getMapInt(_logEntry, "ClanAIcon"));
    updateFleetInfo(defender, Helper::getMapString(_logEntry, "ClanBName"), Helper::getMapInt(_logEntry, "ClanBIcon"));
    updateTeamTotals(attacker, Helper::getMapMap(_battleData, "teamA"));
    updateTeamTotals(defender, Helper::getMapMap(_battleData, "teamB"));
    updateTeamShips();
    updateLogBattle();
    // Must stay last, as it measures the ship and kill lists filled just before.
    updateLayout();
}
