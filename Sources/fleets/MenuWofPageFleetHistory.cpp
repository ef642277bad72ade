/*
 * Requests the fleet's battle logs, stores them by kind and shows the merged, sorted list as rows
 * built from a layout template. Data flows from prepare through handleLogs into the log store, and
 * updateInfo then rebuilds the rows from it. A row carries only the log's ID and battle type; a
 * tap uses this pair to look the log up again and opens the view that fits its kind.
 */
#include "fleets/MenuWofPageFleetHistory.h"

#include "battle/scene/BattleScene.h"
#include "fleets/MenuWofLogCwPillage.h"
#include "fleets/MenuWofLogCwWar.h"
#include "fleets/WofManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/TypedRef.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <algorithm>

namespace {

using BattleTypeRef = TypedRef<WofBattleType>;

} // namespace

// The page belongs to no single league, as it lists Expert and Master logs together, so the base
// gets CLAN_LEAGUE_NONE.
MenuWofPageFleetHistory::MenuWofPageFleetHistory(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_NONE) {
    _listBox = node ? Helper::findNodeByName<MenuLayoutBox>(node, "#layoutV_top") : nullptr;
}

void MenuWofPageFleetHistory::prepare() {
    WofManager::requestLogsWithClan(this, [this](const VariantMap& reply) {
        // A reply that comes while a battle scene exists is dropped: the logs and rows stay as
        // they were until the next prepare.
        if (!BattleScene::_instance) {
            handleLogs(reply);
        }
    });
}

void MenuWofPageFleetHistory::handleLogs(const VariantMap& reply) {
    _logs.setFromReply(reply);
    updateInfo();
}

VariantMap MenuWofPageFleetHistory::getLogData(WofBattleType type, int logID) const {
    return _logs.getLogData(type, logID);
}

// ---- Rows

void MenuWofPageFleetHistory::updateInfo() {
    // The plain row pointers are dropped before the rows themselves are removed from the list box,
    // so none is left pointing at an old row.
    _logButtons.clear();
    if (!_listBox) {
        return;
    }
    _listBox->removeAllChildren();
    _listBox->setSpacing(0.0f);
    for (const Variant& log : _logs.getSortedLogs()) {
        if (ButtonSimple* row = createLogButton(log.asValueMap())) {
            _logButtons.push_back(row);
            _listBox->addChild(row);
        }
    }
    // No header stands above this list, so the space reserved for it is 0.
    layoutListInView(_listBox, 0.0f);
}

ButtonSimple* MenuWofPageFleetHistory::createLogButton(const VariantMap& log) {
    auto* row = _layout ? dynamic_cast<ButtonSimple*>(_layout->createNodeTreeByTemplate(kLogTemplate)) : nullptr;
    if (!row) {
        KVLog("MenuWofPageFleetHistory::createLogButton() -> template missing [%s]", kLogTemplate);
        return nullptr;
    }
    row->setVisible(true);
    // The ID goes into the tag and the battle type into the user object, wrapped because that slot
    // takes an engine object. btnItemTapped needs both, since logs are looked up by type and ID
    // together.
    row->setTag(Helper::getMapInt(log, "ID"));
    row->setUserObject(BattleTypeRef::create(static_cast<WofBattleType>(Helper::getMapInt(log, "BattleType"))));
    row->addClickEventListener([this](engine::Ref* sender) { btnItemTapped(sender); });
    updateLogButton(row, log);
    return row;
}

// The opponent won when the winning side is not ours. If we are clan A and WinnerClanA is true,
// true != true gives false; if we are clan B, true != false gives true. A clanID of 0 means no
// fleet and never matches clan A, even in a log whose ClanAID is 0.
bool MenuWofPageFleetHistory::hasOpponentWon(const VariantMap& log, int clanID) {
    const bool weAreA = clanID != 0 && clanID == Helper::getMapInt(log, "ClanAID");
    return Helper::getMapBool(log, "WinnerClanA") != weAreA;
}

void MenuWofPageFleetHistory::updateLogButton(ButtonSimple* row, const VariantMap& log) {
    const int clanID = GamePlayer::getInstance()->getClanManager()->getClanID();
    // The prefix picks the opposing fleet's fields: when our fleet is clan A, side is "ClanB" and
    // the icon is read from "ClanBIcon". The test must agree with the one in hasOpponentWon, or
    // the row would name one fleet and show the result of the other.
    const std::string side = clanID != 0 && clanID == Helper::getMapInt(log, "ClanAID") ? "ClanB" : "ClanA";
    Zarezaduv* data = Zarezaduv::getInstance();
    Helper::findNodeByNameSetVisible(row, "WIN", hasOpponentWon(log, clanID));
    const std::string mark = data->getClanMarkFileName(Helper::getMapInt(log, side + "Icon"));
    // Without a file name for the mark, the row keeps the icon of the template.
    if (!mark.empty()) {
        Helper::findNodeByNameSetTexture(row, "ICON", mark);
    }
    Helper::findNodeByNameSetText(row, "FLEETNAME", Helper::getMapString(log, side + "Name"));
    Helper::findNodeByNameSetText(row, "FLEETNAMESHORT", Helper::getMapString(log, side + "ShortName"));
    Helper::findNodeByNameSetText(row, "NUMBER", std::to_string(Helper::getMapInt(log, side + "RewardRating")));
    const int type = Helper::getMapInt(log, "BattleType");
    const bool conquest = type == WOF_BATTLE_CW_PILLAGE || type == WOF_BATTLE_CW_WAR;
    Helper::findNodeByNameSetVisible(row, "ICONEXPERT", type == WOF_BATTLE_EXPERT);
    Helper::findNodeByNameSetVisible(row, "ICONMASTER", type == WOF_BATTLE_MASTER);
    Helper::findNodeByNameSetVisible(row, "ICONCW", conquest);
    Helper::findNodeByNameSetVisible(row, "CITY", conquest);
    if (conquest) {
        const int cityID = Helper::getMapInt(log, "CityID");
        // City data is stored under its country, so the country ID is derived from the city ID
        // first. The name found there is a key that still has to be localized.
        const VariantMap& city = data->getCWCityData(data->getCWCountryIDByCityID(cityID), cityID);
        Helper::findNodeByNameSetText(
            row, "CITYNAME", LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(city, "Name")));
    }
    Helper::findNodeByNameSetText(row, "DATE", MenuWofLogPopup::formatDate(Helper::getMapInt(log, "Time")));
}

// ---- Taps

void MenuWofPageFleetHistory::btnItemTapped(engine::Ref* sender) {
    auto* row = dynamic_cast<engine::Node*>(sender);
    auto* kind = row ? dynamic_cast<BattleTypeRef*>(row->getUserObject()) : nullptr;
    if (!kind) {
        return;
    }
    const WofBattleType type = kind->value;
    // The log is read from the current store at the time of the tap. An empty map means that no
    // log has this type and ID, and the player gets a message instead of a popup.
    const VariantMap log = getLogData(type, row->getTag());
    if (log.empty()) {
        WofManager::showBattleNotHappenedMessage();
        return;
    }
    // League logs go to the manager for playback, while the two conquest kinds open their own
    // popups. A type outside these four does nothing.
    switch (type) {
    case WOF_BATTLE_EXPERT:
    case WOF_BATTLE_MASTER:
        WofManager::getInstance()->playWofLogBattleData(type, log, 1);
        break;
    case WOF_BATTLE_CW_PILLAGE:
        openOnTopmost(MenuWofLogCwPillage::create(log));
        break;
    case WOF_BATTLE_CW_WAR:
        openOnTopmost(MenuWofLogCwWar::create(log));
        break;
    }
}
