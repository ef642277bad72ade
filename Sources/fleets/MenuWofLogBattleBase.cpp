/*
 * Turns the decoded battle data into the two ship lists, the kill list and the totals that both
 * battle popups show. A popup calls updateTeamShips() and updateLogBattle() first and
 * updateLayout() last, since the last one measures the boxes the first two have laid out. Ships
 * and kills meet through an index by "shipID": an event carries ship ids, and the texts come from
 * the player entries found under them. Player data passes through getTeamPlayers(), so the lists
 * and the index obey the same limit per side.
 */
#include "fleets/MenuWofLogBattleBase.h"

#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/EClanRole.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanRole.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// "SHIPNAME", "CUSTOMNAME", "CLASS" and "GRADE" of a player's ship.
void setShipTexts(engine::Node* node, const VariantMap& player) {
    // The ship's name and short class name are localization keys and are looked up; the custom
    // name and the grade are shown as they come.
    Zarezaduv* data = Zarezaduv::getInstance();
    const int shipType = Helper::getMapInt(player, "shipType");
    Helper::findNodeByNameSetText(node, "SHIPNAME", localized(data->getShipName(shipType)));
    Helper::findNodeByNameSetText(node, "CUSTOMNAME", Helper::getMapString(player, "shipName"));
    Helper::findNodeByNameSetText(node, "CLASS",
                                  localized(Zarezaduv::getShipClassNameShort(data->getShipClass(shipType))));
    Helper::findNodeByNameSetText(node, "GRADE", data->getShipGradeName(shipType));
}

std::string minutesAndSeconds(int seconds) {
    // A negative time counts as zero. Minutes are not carried into hours: 125 gives "02:05" and
    // 3725 gives "62:05". Even the largest 32-bit int needs eleven characters, well within the
    // buffer.
    const int time = std::max(0, seconds);
    char text[24];
    std::snprintf(text, sizeof(text), "%02d:%02d", time / 60, time % 60);
    return text;
}

} // namespace

MenuWofLogBattleBase::MenuWofLogBattleBase(const VariantMap& logEntry, const VariantMap& battleData)
    : MenuWofLogPopup(logEntry), _battleData(battleData) {}

MenuWofLogBattleBase::~MenuWofLogBattleBase() = default;

MenuLayoutBox* MenuWofLogBattleBase::findList(const char* name) const {
    // Null when the scene, the node or the expected type is missing. A non-null list therefore
    // proves that _psdScene is set, which is why the entry builders and updateLayout() use the
    // scene without a check of their own once they have a list.
    return _psdScene ? dynamic_cast<MenuLayoutBox*>(_psdScene->getChildByNameRecursive(name)) : nullptr;
}

MenuLayoutBox* MenuWofLogBattleBase::getAttackerList() const { return findList(kAttackerListName); }

MenuLayoutBox* MenuWofLogBattleBase::getDefenderList() const { return findList(kDefenderListName); }

MenuLayoutBox* MenuWofLogBattleBase::getLogList() const { return findList(kLogListName); }

void MenuWofLogBattleBase::updateBattleDate() { updateDate(Helper::getMapInt(_battleData, "time")); }

VariantVector MenuWofLogBattleBase::getTeamPlayers(const std::string& team) const {
    const VariantVector& players = Helper::getMapVector(Helper::getMapMap(_battleData, team), "players");
    // The limit bounds the number of nodes built from received data: of 53 players the first 50
    // are kept and the rest are logged as left out.
    if (players.size() <= static_cast<size_t>(kMaxTeamPlayers)) {
        return players;
    }
    KVLog("MenuWofLogBattleBase::getTeamPlayers() -> players beyond %d left out [%s %zu]", kMaxTeamPlayers,
          team.c_str(), players.size());
    return VariantVector(players.begin(), players.begin() + kMaxTeamPlayers);
}

void MenuWofLogBattleBase::updateTeamTotals(engine::Node* node, const VariantMap& team) {
    if (!node) {
        return;
    }
    // Cut like the ship lists, so 53 received players read as 50 here too. Damage and kills are
    // the totals from the data, not sums over the players shown.
    const size_t players = std::min(Helper::getMapVector(team, "players").size(), static_cast<size_t>(kMaxTeamPlayers));
    Helper::findNodeByNameSetText(Helper::findNodeByName(node, "SHIPS"), "VALUE", std::to_string(players));
    Helper::findNodeByNameSetText(Helper::findNodeByName(node, "DAMAGE"), "VALUE",
                                  std::to_string(Helper::getMapInt(team, "shipDamage")));
    Helper::findNodeByNameSetText(Helper::findNodeByName(node, "KILLS"), "VALUE",
                                  std::to_string(Helper::getMapInt(team, "numKilledShips")));
}

// ---- Ships.

void MenuWofLogBattleBase::updateTeamShips() {
    fillShipList(getAttackerList(), getTeamPlayers("teamA"));
    fillShipList(getDefenderList(), getTeamPlayers("teamB"));
}

void MenuWofLogBattleBase::fillShipList(MenuLayoutBox* list, const VariantVector& players) {
    if (!list) {
        return;
    }
    // Emptying the list first makes a repeated call replace the buttons instead of adding to them.
    list->removeAllChildren();
    list->setSpacing(kShipSpacing);
    for (const Variant& entry : players) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        if (engine::Node* button = createShipButton(entry.asValueMap())) {
            list->addChild(button);
        }
    }
    // The layout is done at once because updateLayout() reads the list's bounding box in the same
    // pass.
    list->forceDoLayout();
}

engine::Node* MenuWofLogBattleBase::createShipButton(const VariantMap& player) {
    // Both sides build their buttons from this one template, although its path lies under the
    // attacker list.
    engine::Node* button = _psdScene->createNodeTreeByTemplate(kShipTemplate);
    if (!button) {
        KVLog("MenuWofLogBattleBase::createShipButton() -> template missing [%s]", kShipTemplate);
        return nullptr;
    }
    button->setVisible(true);
    button->setTag(Helper::getMapInt(player, "shipID"));
    Helper::findNodeByNameSetText(button, "NAME", Helper::getMapString(player, "name"));
    if (engine::Node* avatar = Helper::findNodeByName(button, "AVATAR")) {
        avatar->removeAllChildren();
        Helper::fineNodeByNameReplaceChild(
            avatar, "AVATAR",
            MenuMemberIcon::create(Helper::getMapInt(player, "icon"), Helper::getMapInt(player, "paid"), kAvatarSize));
    }
    Helper::fineNodeByNameReplaceChild(
        button, "ROLEICON",
        MenuMemberClanRole::create(static_cast<EClanRole>(Helper::getMapInt(player, "clanRole")), 0));
    setShipTexts(button, player);
    return button;
}

// ---- Kills.

std::map<int, VariantMap> MenuWofLogBattleBase::indexPlayers() const {
    std::map<int, VariantMap> index;
    for (const char* team : {"teamA", "teamB"}) {
        for (const Variant& entry : getTeamPlayers(team)) {
            if (entry.getType() == Variant::Type::MAP) {
                // A ship id that occurs twice keeps the later entry, and "teamB" is read after
                // "teamA". The index size is thus the number of distinct ids, which
                // updateLogBattle() uses as its limit.
                index[Helper::getMapInt(entry.asValueMap(), "shipID")] = entry.asValueMap();
            }
        }
    }
    return index;
}

void MenuWofLogBattleBase::updateLogBattle() {
    MenuLayoutBox* list = getLogList();
    if (!list) {
        return;
    }
    const std::map<int, VariantMap> ships = indexPlayers();
    list->removeAllChildren();
    list->setSpacing(kLogSpacing);
    size_t entries = 0;
    for (const Variant& item : Helper::getMapVector(_battleData, "events")) {
        if (item.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& event = item.asValueMap();
        if (Helper::getMapString(event, "type") != "shipKill") {
            continue;
        }
        // A kill of a ship that is not in the index is skipped and does not count towards the
        // limit.
        const auto sunk = ships.find(Helper::getMapInt(event, "shipID"));
        if (sunk == ships.end()) {
            continue;
        }
        // A ship sinks once: more kills than ships is no battle the server fought.
        if (entries == ships.size()) {
            // With 14 known ships, 14 records are accepted and the next kill of a known ship ends
            // the loop. The index cannot be empty here, because the sunk ship was found in it.
            KVLog("MenuWofLogBattleBase::updateLogBattle() -> kills beyond the %zu ships left out", ships.size());
            break;
        }
        const auto sinking = ships.find(Helper::getMapInt(event, "shipIDWho"));
        // When the sinking ship is unknown the kill is still listed: an empty map is passed on,
        // and updateLogEntryShipData() hides that side.
        engine::Node* record =
            createLogEntry(event, sunk->second, sinking == ships.end() ? VariantMap() : sinking->second);
        if (record) {
            list->addChild(record);
            ++entries;
        }
    }
    list->forceDoLayout();
}

engine::Node* MenuWofLogBattleBase::createLogEntry(const VariantMap& event, const VariantMap& sunk,
                                                   const VariantMap& sinking) {
    engine::Node* record = _psdScene->createNodeTreeByTemplate(kRecordTemplate);
    if (!record) {
        KVLog("MenuWofLogBattleBase::createLogEntry() -> template missing [%s]", kRecordTemplate);
        return nullptr;
    }
    record->setVisible(true);
    Helper::findNodeByNameSetText(record, "TIME", minutesAndSeconds(Helper::getMapInt(event, "time")));
    // The columns stand for sides, not for who sank whom: team 0 is always on the left under
    // ATTACKER. If a team 0 ship is sunk, it stays on the left, its opponent goes right and
    // DEFENDER_WINS shows; otherwise the two swap and ATTACKER_WINS shows.
    const bool sunkOnTeam0 = Helper::getMapInt(sunk, "team") == 0;
    updateLogEntryShipData(Helper::findNodeByName(record, "ATTACKER"), sunkOnTeam0 ? sunk : sinking);
    updateLogEntryShipData(Helper::findNodeByName(record, "DEFENDER"), sunkOnTeam0 ? sinking : sunk);
    Helper::findNodeByNameSetVisible(record, "ATTACKER_WINS", !sunkOnTeam0);
    Helper::findNodeByNameSetVisible(record, "DEFENDER_WINS", sunkOnTeam0);
    return record;
}

void MenuWofLogBattleBase::updateLogEntryShipData(engine::Node* node, const VariantMap& player) {
    if (!node) {
        return;
    }
    node->setVisible(!player.empty());
    if (!player.empty()) {
        setShipTexts(node, player);
    }
}

// ---- Layout.

void MenuWofLogBattleBase::updateLayout() {
    MenuLayoutBox* attackers = getAttackerList();
    MenuLayoutBox* defenders = getDefenderList();
    MenuLayoutBox* log = getLogList();
    if (!attackers || !defenders || !log) {
        return;
    }
    // Y grows upwards, so the smaller minimum belongs to the list that reaches further down.
    const float shipsBottom = std::min(attackers->getBoundingBox().getMinY(), defenders->getBoundingBox().getMinY());
    log->setPositionY(shipsBottom - kLogGap);
    // How far the kill list must rise to end at the bottom margin. With its lower edge at -200 the
    // depth is 15 + 200 = 215; with the edge at 40 it is -25, so everything fits and the view
    // stays as it is.
    const float depth = kBottomMargin - log->getBoundingBox().getMinY();
    auto* view = dynamic_cast<engine::ui::ScrollView*>(_psdScene->getChildByNameRecursive(kScrollName));
    if (depth <= 0.0f || !view) {
        return;
    }
    const engine::Size inner = view->getInnerContainerSize();
    view->setInnerContainerSize(
        engine::Size(inner.width, std::max(inner.height, view->getContentSize().height) + depth));
    // Growing the container adds the room, and moving every child up by the same depth opens it at
    // the bottom, with the distances between them unchanged. In the example the kill list's edge
    // goes from -200 to 15.
    for (engine::Node* child : view->getInnerContainer()->getChildren()) {
        child->setPositionY(child->getPositionY() + depth);
    }
    view->jumpToTop();
}
