/*
 * Shows the fleet's past battles as rows and opens the one that is tapped. The first activation
 * requests the logs, handleLogs() stores the reply in _logs, and updateInfo() rebuilds the rows
 * from there. A row keeps only its battle kind and ID, with which btnLogTapped() looks the log up
 * again before it starts a replay or opens a result popup.
 */
#include "fleets/MenuFleetPageHistory.h"

#include "fleets/MenuFleet.h"
#include "fleets/MenuWofLogCwPillage.h"
#include "fleets/MenuWofLogCwWar.h"
#include "fleets/WofManager.h"
#include "foundation/GameLogic.h"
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

// The two kinds that are fought over a city; they share the city fields of a row.
bool isConquestKind(int kind) { return kind == WOF_BATTLE_CW_PILLAGE || kind == WOF_BATTLE_CW_WAR; }

} // namespace

MenuFleetPageHistory::MenuFleetPageHistory(MenuFleet* owner, engine::Node* root, ButtonToggle* tab)
    : MenuFleetPage(owner, root, tab) {}

MenuFleetPageHistory::~MenuFleetPageHistory() = default;

void MenuFleetPageHistory::setActive(bool active) {
    MenuFleetPage::setActive(active);
    // The flag is set before the request goes out, so switching tabs while the reply is pending
    // sends no second one. Later activations show the logs already held.
    if (active && !_logsRequested) {
        _logsRequested = true;
        WofManager::requestLogsWithClan(this, [this](const VariantMap& reply) { handleLogs(reply); });
    }
}

void MenuFleetPageHistory::handleLogs(const VariantMap& reply) {
    _logs.setFromReply(reply);
    updateInfo();
}

VariantMap MenuFleetPageHistory::getLogData(WofBattleType kind, int id) const { return _logs.getLogData(kind, id); }

// ---- The rows

void MenuFleetPageHistory::updateInfo() {
    // The box is searched for on each rebuild, and without a root or a box nothing happens.
    auto* box = _root ? Helper::findNodeByName<MenuLayoutBox>(_root, "#layoutV_top") : nullptr;
    if (!box) {
        return;
    }
    box->removeAllChildren();
    box->setSpacing(0.0f);
    for (const Variant& log : _logs.getSortedLogs()) {
        // A row that could not be built is left out and the rest still appear.
        if (ButtonSimple* button = createLogButton(log.asValueMap())) {
            box->addChild(button);
        }
    }
    fitListInScrollView(box, kListBottomMargin, 0.0f);
}

ButtonSimple* MenuFleetPageHistory::createLogButton(const VariantMap& log) {
    PsdScene* scene = _owner->getPsdScene();
    auto* button = scene ? dynamic_cast<ButtonSimple*>(scene->createNodeTreeByTemplate(kItemTemplate)) : nullptr;
    if (!button) {
        KVLog("MenuFleetPageHistory::createLogButton() -> template missing [%s]", kItemTemplate);
        return nullptr;
    }
    button->setVisible(true);
    button->setTag(Helper::getMapInt(log, "ID"));
    // The kind goes beside the tag because the lookup takes both kind and ID. A node's user object
    // has to be reference-counted, hence the wrapper around the enum value.
    button->setUserObject(
        TypedRef<WofBattleType>::create(static_cast<WofBattleType>(Helper::getMapInt(log, "BattleType"))));
    button->addClickEventListener([this](engine::Ref* sender) { btnLogTapped(sender); });
    updateLogButton(button, log);
    return button;
}

void MenuFleetPageHistory::updateLogButton(ButtonSimple* button, const VariantMap& log) {
    const int kind = Helper::getMapInt(log, "BattleType");
    // Compared with the player's own clan, so a log in which that clan is not side A is read as if
    // it were side B. With own clan 7, ClanAID 7 gives the prefix "ClanB", and the row reads
    // "ClanBIcon", "ClanBName" and so on.
    const bool ownSideA = Helper::getMapInt(log, "ClanAID") == GamePlayer::getInstance()->getClanManager()->getClanID();
    // The row shows the opponent.
    const std::string prefix = ownSideA ? "ClanB" : "ClanA";
    const bool winnerA = Helper::getMapBool(log, "WinnerClanA");
    // WinnerClanA is told from side A's view and is turned round for side B: when A lost and the
    // player's clan is B, WIN is shown.
    Helper::findNodeByNameSetVisible(button, "WIN", ownSideA ? winnerA : !winnerA);
    Zarezaduv* data = Zarezaduv::getInstance();
    const std::string mark = data->getClanMarkFileName(Helper::getMapInt(log, prefix + "Icon"));
    // Without a file name the template's own picture stays.
    if (!mark.empty()) {
        Helper::findNodeByNameSetTexture(button, "ICON", mark);
    }
    Helper::findNodeByNameSetText(button, "FLEETNAME", Helper::getMapString(log, prefix + "Name"));
    Helper::findNodeByNameSetText(button, "FLEETNAMESHORT", Helper::getMapString(log, prefix + "ShortName"));
    Helper::findNodeByNameSetText(button, "NUMBER", std::to_string(Helper::getMapInt(log, prefix + "RewardRating")));
    Helper::findNodeByNameSetVisible(button, "ICONEXPERT", kind == WOF_BATTLE_EXPERT);
    Helper::findNodeByNameSetVisible(button, "ICONMASTER", kind == WOF_BATTLE_MASTER);
    Helper::findNodeByNameSetVisible(button, "ICONCW", isConquestKind(kind));
    Helper::findNodeByNameSetVisible(button, "CITY", isConquestKind(kind));
    if (isConquestKind(kind)) {
        const int cityID = Helper::getMapInt(log, "CityID");
        // The log holds only the city's ID, while the city table is addressed by country and city,
        // so the country is looked up first.
        const VariantMap& city = data->getCWCityData(data->getCWCountryIDByCityID(cityID), cityID);
        Helper::findNodeByNameSetText(
            button, "CITYNAME",
            LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(city, "Name")));
    }
    // The clock gives an empty text for a time the local calendar cannot take.
    Helper::findNodeByNameSetText(button, "DATE", MenuWofLogPopup::formatDate(Helper::getMapInt(log, "Time")));
}

void MenuFleetPageHistory::btnLogTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    auto* kind = button ? dynamic_cast<TypedRef<WofBattleType>*>(button->getUserObject()) : nullptr;
    const VariantMap log = kind ? getLogData(kind->value, button->getTag()) : VariantMap();
    // Covers a sender that is no node, a row without a kind and a log that is no longer found. A
    // null `kind` always gives an empty map and leaves here, which is why the switch below may
    // dereference it.
    if (log.empty()) {
        KVLog("MenuWofPageFleetHistory::btnItemTapped() -> logData not found");
        return;
    }
    engine::Node* popup = nullptr;
    switch (kind->value) {
    case WOF_BATTLE_EXPERT:
    case WOF_BATTLE_MASTER:
        // These two kinds are replayed by the manager instead of being shown in a popup, so the
        // method ends here.
        WofManager::getInstance()->playWofLogBattleData(kind->value, log, 1);
        return;
    case WOF_BATTLE_CW_PILLAGE:
        popup = MenuWofLogCwPillage::create(log);
        break;
    case WOF_BATTLE_CW_WAR:
        popup = MenuWofLogCwWar::create(log);
        break;
    }
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    // `popup` is still null for a kind that no case handles, and then nothing opens.
    if (popup && topmost) {
        topmost->addChild(popup, kLogPopupZ);
    }
}
