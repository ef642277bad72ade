/*
 * Shows one Expert or Master battle from two maps: the log entry supplies the fleets' names,
 * icons, reward ratings and outcome, the battle data the date, totals, ships and kills. init()
 * loads the layout and then runs updateLog(), which needs its nodes. updateLog() fills the header
 * and fleet panels here and leaves the lists and their stacking to the base class. A static
 * pointer follows the newest popup.
 */
#include "fleets/MenuWofLogBattle.h"

#include "fleets/WofManager.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/PsdScene.h"

#include <new>

MenuWofLogBattle* MenuWofLogBattle::_instance = nullptr;

MenuWofLogBattle* MenuWofLogBattle::create(WofBattleType type, const VariantMap& logEntry,
                                           const VariantMap& battleData) {
    auto* popup = new (std::nothrow) MenuWofLogBattle(type, logEntry, battleData);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuWofLogBattle::MenuWofLogBattle(WofBattleType type, const VariantMap& logEntry, const VariantMap& battleData)
    : MenuWofLogBattleBase(logEntry, battleData), _type(type) {
    _instance = this;
}

MenuWofLogBattle::~MenuWofLogBattle() {
    // An older popup may be destroyed after a newer one was constructed; the check keeps it from
    // clearing the newer one's pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuWofLogBattle::getDescription() const { return "MenuWofLogBattle"; }

bool MenuWofLogBattle::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    updateLog();
    return true;
}

void MenuWofLogBattle::updateLog() {
    engine::Node* header = getHeader();
    Helper::findNodeByNameSetVisible(header, "EXPERT", _type == WOF_BATTLE_EXPERT);
    Helper::findNodeByNameSetVisible(header, "MASTER", _type == WOF_BATTLE_MASTER);
    updateBattleDate();

    engine::Node* clans = getContentNode("CLANS");
    const bool winnerA = Helper::getMapBool(_logEntry, "WinnerClanA");
    Helper::findNodeByNameSetVisible(clans, "WINLEFT", winnerA);
    Helper::findNodeByNameSetVisible(clans, "WINRIGHT", !winnerA);
    // The pair is ordered by side: the first result goes to ClanA's left panel, the second to
    // ClanB's right one.
    const auto results = WofManager::getClansResult(static_cast<WofWarStatus>(Helper::getMapInt(_logEntry, "Status")),
                                                    Helper::getMapBool(_logEntry, "StatusClanA"));
    updateTeamInfo(Helper::findNodeByName(clans, "CLANLEFT"), "ClanA", "teamA", results.first);
    updateTeamInfo(Helper::findNodeByName(clans, "CLANRIGHT"), "ClanB", "teamB", results.second);

    // Both fills must come before updateLayout(), which places the kill list by the finished size
    // of the ship lists.
    updateTeamShips();
    updateLogBattle();
    updateLayout();
}

void MenuWofLogBattle::updateTeamInfo(engine::Node* node, const std::string& side, const std::string& team,
                                      const std::string& result) {
    if (!node) {
        return;
    }
    // The side is a key prefix: "ClanA" reads "ClanAName", "ClanAShortName", "ClanAIcon" and
    // "ClanARewardRating".
    Helper::findNodeByNameSetText(node, "FLEETNAME", Helper::getMapString(_logEntry, side + "Name"));
    Helper::findNodeByNameSetText(node, "FLEETNAMESHORT", Helper::getMapString(_logEntry, side + "ShortName"));
    // The result is a localization key; an empty one blanks the label without a lookup.
    Helper::findNodeByNameSetText(
        node, "RESULT", result.empty() ? std::string() : LocalizationSystem::getInstance()->getLocalizedString(result));
    const std::string mark = Zarezaduv::getInstance()->getClanMarkFileName(Helper::getMapInt(_logEntry, side + "Icon"));
    if (!mark.empty()) {
        Helper::findNodeByNameSetTexture(Helper::findNodeByName(node, "FLEET"), "ICON", mark);
    }
    Helper::findNodeByNameSetText(Helper::findNodeByName(node, "RATING"), "NUMBER",
                                  std::to_string(Helper::getMapInt(_logEntry, side + "RewardRating")));
    updateTeamTotals(node, Helper::getMapMap(_battleData, team));
}
