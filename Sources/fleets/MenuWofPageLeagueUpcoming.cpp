/*
 * Lists the own fleet's pairings, one row per enemy fleet, and offers a war when a row is tapped.
 * prepare() fetches the pairings and the enemy fleets as two lists, and updateInfo() joins them by
 * fleet ID into rows tagged with the enemy's ID. A tap finds the pairing and the fleet again
 * through that tag. updateSecond() renews the enabled state of the rows and the round's number and
 * remaining time.
 */
#include "fleets/MenuWofPageLeagueUpcoming.h"

#include "battle/scene/BattleScene.h"
#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuWofPageLeagueFleets.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <cstdio>

namespace {

int ownClanID() { return GamePlayer::getInstance()->getClanManager()->getClanID(); }

// For fleet 7 both the pairing 7 against 9 and the pairing 9 against 7 give 9. If the fleet is on
// neither side, the result is fleet A.
int enemyOf(const VariantMap& upcoming, int clanID) {
    const int clanA = Helper::getMapInt(upcoming, "ClanAID");
    return clanA == clanID ? Helper::getMapInt(upcoming, "ClanBID") : clanA;
}

// Returns a copy, which stays valid when the list is replaced. An ID of 0 means no fleet and
// matches nothing, not even an entry whose ID reads 0.
VariantMap findByID(const VariantVector& list, int clanID) {
    if (clanID == 0) {
        return VariantMap();
    }
    for (const Variant& entry : list) {
        if (entry.getType() == Variant::Type::MAP && Helper::getMapInt(entry.asValueMap(), "ID") == clanID) {
            return entry.asValueMap();
        }
    }
    return VariantMap();
}

} // namespace

MenuWofPageLeagueUpcoming::MenuWofPageLeagueUpcoming(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle,
                                                     EClanLeague league)
    : MenuWofPage(chapter, node, toggle, league) {
    _listBox = node ? Helper::findNodeByName<MenuLayoutBox>(node, "#layoutV_top") : nullptr;
    _scrollView = Helper::findParentNodeWithType<engine::ui::ScrollView>(_listBox);
    if (_scrollView) {
        _roundLabel = Helper::findNodeByName<engine::Label>(_scrollView, "ROUND");
        _timeToEndRoundLabel = Helper::findNodeByName<engine::Label>(_scrollView, "TIMETOENDROUND");
    }
    // There are no pairings yet, so this hides the toggle until a reply brings some.
    updateTgl();
    prepare();
}

void MenuWofPageLeagueUpcoming::updateTgl() {
    if (_toggle) {
        _toggle->setVisible(!_upcomings.empty());
    }
}

void MenuWofPageLeagueUpcoming::prepare() {
    WofManager::requestUpcomingsWithClan(this, [this](const VariantMap& reply) {
        // A reply during a battle is dropped whole; the old pairings stay until the next
        // prepare().
        if (BattleScene::_instance) {
            return;
        }
        // Both lists are replaced before the rows are rebuilt, because each row takes its pairing
        // from one and its fleet from the other.
        _upcomings = getReplyList(reply, "upcomings", kMaxPairings);
        _enemyClans = getReplyList(reply, "enemyClans", kMaxPairings);
        updateInfo();
    });
}

void MenuWofPageLeagueUpcoming::wofWarChanged(const VariantMap& war, const std::string&, int) {
    // Either side may be a listed enemy, so an enemy's war with a third fleet also renews the
    // list.
    if (!getEnemyClanByID(Helper::getMapInt(war, "ClanAID")).empty() ||
        !getEnemyClanByID(Helper::getMapInt(war, "ClanBID")).empty()) {
        prepare();
    }
}

void MenuWofPageLeagueUpcoming::wofStartedMastersRound(int, int) { prepare(); }

VariantMap MenuWofPageLeagueUpcoming::getEnemyClanByID(int clanID) const { return findByID(_enemyClans, clanID); }

// The own fleet has to be one of the two sides. As fleet 7, asking for 9 finds 9 against 7 but not
// 9 against 11.
VariantMap MenuWofPageLeagueUpcoming::getUpcomingByEnemyClanID(int clanID) const {
    const int own = ownClanID();
    for (const Variant& entry : _upcomings) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& upcoming = entry.asValueMap();
        const int clanA = Helper::getMapInt(upcoming, "ClanAID");
        const int clanB = Helper::getMapInt(upcoming, "ClanBID");
        if ((clanA == own && clanB == clanID) || (clanB == own && clanA == clanID)) {
            return upcoming;
        }
    }
    return VariantMap();
}

// ---- Rules

bool MenuWofPageLeagueUpcoming::canDeclareWar(DeclareWarState state) {
    // A paired enemy counts as listed, foreign and without a lock or waiting time of its own,
    // which leaves the player's and the season's parts to decide. The state is passed by value, so
    // the caller's stays as it was.
    state.listed = true;
    state.ownFleet = false;
    state.targetUnlockIn = 0;
    state.targetOpensIn = 0;
    return MenuWofPageLeagueFleets::canDeclareWar(state);
}

bool MenuWofPageLeagueUpcoming::canDeclareWar() const {
    return canDeclareWar(MenuWofPageLeagueFleets::makeDeclareWarState(_league, nullptr));
}

// If the own fleet is A and WinnerClanA is true, the enemy is not A and the result is false. If
// the enemy is A and WinnerClanA is true, the result is true. Before the pairing is completed the
// result says nothing, so callers test "Completed" as well.
bool MenuWofPageLeagueUpcoming::hasEnemyWon(const VariantMap& upcoming, int clanID) {
    const bool enemyIsA = Helper::getMapInt(upcoming, "ClanAID") != clanID;
    return Helper::getMapBool(upcoming, "WinnerClanA") == enemyIsA;
}

// ---- The list

void MenuWofPageLeagueUpcoming::updateInfo() {
    updateTgl();
    // Emptied before the list box drops its children, as updateSecond() walks these pointers and
    // removed rows may be destroyed.
    _rows.clear();
    if (!_listBox) {
        return;
    }
    _listBox->removeAllChildren();
    _listBox->setSpacing(kListSpacing);
    // The answer does not depend on the enemy, so one check serves all rows.
    const bool enabled = canDeclareWar();
    for (const Variant& entry : _upcomings) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        if (ButtonSimple* row = createBtnUpcoming(entry.asValueMap(), enabled)) {
            _rows.push_back(row);
            _listBox->addChild(row);
        }
    }
    layoutList();
    updateRound();
}

void MenuWofPageLeagueUpcoming::layoutList() {
    // The header is as high as the round label plus the margin, or the margin alone without a
    // label.
    const float header = (_roundLabel ? _roundLabel->getContentSize().height : 0.0f) + kHeaderMargin;
    const float top = layoutListInView(_listBox, header);
    if (top > 0.0f) {
        anchorTop(Helper::findNodeByName(_scrollView, "LS_WOF_ROUND"), top);
        anchorTop(_roundLabel, top);
        anchorTop(_timeToEndRoundLabel, top);
    }
}

ButtonSimple* MenuWofPageLeagueUpcoming::createBtnUpcoming(const VariantMap& upcoming, bool enabled) {
    auto* row = _layout ? dynamic_cast<ButtonSimple*>(_layout->createNodeTreeByTemplate(kItemTemplate)) : nullptr;
    if (!row) {
        KVLog("MenuWofPageLeagueUpcoming::createBtnUpcoming() -> template missing [%s]", kItemTemplate);
        return nullptr;
    }
    const int own = ownClanID();
    const int enemy = enemyOf(upcoming, own);
    row->setVisible(true);
    row->setTag(enemy);
    row->addClickEventListener([this](engine::Ref* sender) { btnItemTapped(sender); });
    if (engine::Node* clan = Helper::findNodeByName(row, "CLAN")) {
        // An enemy absent from the fleet list still gets its row, filled from an empty map;
        // btnItemTapped() then ignores it.
        MenuWofPageLeagueFleets::fillFleet(clan, getEnemyClanByID(enemy));
    }
    const bool completed = Helper::getMapBool(upcoming, "Completed");
    const bool enemyWon = hasEnemyWon(upcoming, own);
    // Exactly one of the three marks shows. They speak for the enemy on the row: when the own
    // fleet has won, "DEFEAT" appears.
    Helper::findNodeByNameSetVisible(row, "READY", !completed);
    Helper::findNodeByNameSetVisible(row, "WIN", completed && enemyWon);
    Helper::findNodeByNameSetVisible(row, "DEFEAT", completed && !enemyWon);
    updateBtnUpcoming(row, enabled);
    return row;
}

void MenuWofPageLeagueUpcoming::updateBtnUpcoming(ButtonSimple* row, bool enabled) { row->setEnabled(enabled); }

// ---- Once a second

void MenuWofPageLeagueUpcoming::updateSecond(float) {
    // Asked again each second, since time limits can run out without any change being reported.
    const bool enabled = canDeclareWar();
    for (ButtonSimple* row : _rows) {
        updateBtnUpcoming(row, enabled);
    }
    updateRound();
}

void MenuWofPageLeagueUpcoming::updateRound() {
    WofManager* manager = WofManager::getInstance();
    if (_roundLabel) {
        // Two 32-bit numbers of up to 11 characters each, the slash and the terminator need at
        // most 24 of the 32 bytes.
        char text[32];
        std::snprintf(text, sizeof(text), "%d/%d", manager->getMasterRound(), Config::get(ConfigKey::MasterRoundCount));
        _roundLabel->setString(text);
    }
    if (_timeToEndRoundLabel) {
        const int left = manager->getSeasonMasterRoundTimeLeft();
        _timeToEndRoundLabel->setString(
            left > 0 ? Helper::SecondsToTimeString(left)
                     : LocalizationSystem::getInstance()->getLocalizedString("LS_WOF_MASTER_FINISHED"));
    }
}

// ---- Taps

void MenuWofPageLeagueUpcoming::btnItemTapped(engine::Ref* sender) {
    auto* row = dynamic_cast<engine::Node*>(sender);
    // The pairing is looked up again at the tap. A war already held by the manager also ends the
    // tap here, without a message.
    if (!row || getUpcomingByEnemyClanID(row->getTag()).empty() || !WofManager::getInstance()->getWar().empty()) {
        return;
    }
    const VariantMap enemy = getEnemyClanByID(row->getTag());
    if (!enemy.empty()) {
        // The rank and time rules are not tested here; offerWar() either opens the price dialog or
        // gives the reason against it.
        MenuWofPageLeagueFleets::offerWar(_league, enemy);
    }
}
