/*
 * Loads a popup layout, wires its buttons and fills it from one fleet map. init finds the nodes,
 * builds both pages and sends the first request; the replies end in updateClan, which stores the
 * map and lets each update method read its part from _clan. Reports from the fleet model either
 * ask for the map again or only refresh the battle hour toggle. Taps arrive by two routes, click
 * listeners set in findNodes and node names compared in buttonPsdTapped. The pages must exist
 * before updateClan runs, because it uses them without a null check.
 */
#include "fleets/MenuFleet.h"

#include "community/MenuProfile.h"
#include "community/MenuRating.h"
#include "engine/Label.h"
#include "fleets/FleetBattleWindow.h"
#include "fleets/MenuFleetBookmarks.h"
#include "fleets/MenuFleetDistribution.h"
#include "fleets/MenuFleetPageHistory.h"
#include "fleets/MenuFleetPageMembers.h"
#include "fleets/MenuFleetSearch.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <cstdio>
#include <new>

namespace {

// The order carries meaning: index i stands for league i + 1, which findNodes stores as the
// button's tag and updateBtnsRating counts on.
const char* const kRatingButtonNames[] = {"#button_expert", "#button_master", "#button_cw"};

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

// A missing root or label is skipped, so a layout without one of these texts still works.
void setLabel(engine::Node* root, const std::string& name, const std::string& text) {
    if (auto* label = root ? Helper::findNodeByName<engine::Label>(root, name) : nullptr) {
        label->setString(text);
    }
}

} // namespace

MenuFleet* MenuFleet::_instance = nullptr;

MenuFleet* MenuFleet::create(int clanID) {
    auto* popup = new (std::nothrow) MenuFleet();
    if (popup && popup->init(clanID)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

// The newer popup takes over _instance after asking the older one to close. The older one may be
// destroyed later, which is why the destructor clears the pointer only if it still refers to
// itself.
MenuFleet::MenuFleet() {
    KVLog("MenuFleet create (%p)", static_cast<void*>(this));
    if (_instance) {
        _instance->close();
    }
    _instance = this;
}

MenuFleet::~MenuFleet() {
    // The pages are owned through plain pointers. They are still null when init failed early, and
    // deleting null does nothing.
    delete _pageMembers;
    delete _pageHistory;
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuFleet destroy (%p)", static_cast<void*>(this));
}

std::string MenuFleet::getDescription() const { return "MenuFleet"; }

// Gives null until the base init has loaded the scene, as well as for an unknown name.
engine::Node* MenuFleet::findNode(const std::string& name) const {
    return _psdScene ? _psdScene->getChildByNameRecursive(name) : nullptr;
}

// The order matters: the page constructors take toggles that findNodes looks up, and the request
// comes last because its reply goes through updateClan, which needs both pages.
bool MenuFleet::init(int clanID) {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    findNodes();
    if (_btnBookmarks) {
        _btnBookmarks->setLabelNumberNormalPosition(engine::Vec2(0.8f, 0.5f));
        _btnBookmarks->labelNumberLimit = false;
    }
    if (_tglTimeZone) {
        _tglTimeZone->toggleOnTouch = false;
    }
    showNode(_btnInventory, clans()->checkPlayerPrivileges(CLAN_ROLE_HEAD));
    _pageMembers = new MenuFleetPageMembers(this, findNode("#scrollV_#fullHeight"), _tglList);
    _pageHistory = new MenuFleetPageHistory(this, findNode("#scrollV_#fullHeight_history"), _tglHistory);
    // Null matches neither page, so both stay inactive until the first fleet map arrives.
    setPageMembersOrHistory(nullptr);
    requestClanInfo(clanID);
    return true;
}

void MenuFleet::findNodes() {
    _header = findNode("#fullTopHeader");
    _leftMenu = findNode("LeftMenu");
    // Searches only below the given group, and a missing group yields null like a missing button.
    // The toggles are looked up as ButtonSimple and then cast, so a node of another kind also
    // leaves a null member, which later code has to test.
    auto under = [](engine::Node* root, const char* name) {
        return root ? Helper::findNodeByName<ButtonSimple>(root, name) : nullptr;
    };
    for (int i = 0; i < 3; ++i) {
        _ratingButtons[i] = under(_header, kRatingButtonNames[i]);
        if (ButtonSimple* button = _ratingButtons[i]) {
            // updateBtnRating reads the league back from this tag, so the tag and the league
            // captured by the listener have to stay the same number, 1 to 3.
            button->setTag(i + 1);
            button->addClickEventListener([this, i](engine::Ref*) { btnRatingTapped(i + 1); });
        }
    }
    _tglBookmark = dynamic_cast<ButtonToggle*>(under(_header, "#toggle_bookmark"));
    _btnBookmarks = under(_header, "#button_bookmarks");
    _tglTimeZone = dynamic_cast<ButtonToggle*>(under(_leftMenu, "#toggle_timezone"));
    _tglList = dynamic_cast<ButtonToggle*>(under(_leftMenu, "#toggle_list"));
    _tglHistory = dynamic_cast<ButtonToggle*>(under(_leftMenu, "#toggle_history"));
    _btnRaid = under(_leftMenu, "#button_raid");
    _btnDuel = under(_leftMenu, "#button_duel");
    _btnInventory = under(_leftMenu, "#button_inventory");
    _btnJoin = under(_leftMenu, "#button_join");
    _btnLeave = under(_leftMenu, "#button_leave");
    if (_tglBookmark) {
        _tglBookmark->addClickEventListener([this](engine::Ref*) { tglBookmarkTapped(); });
    }
    if (_tglTimeZone) {
        _tglTimeZone->addClickEventListener([this](engine::Ref*) { tglTimeZoneTapped(); });
    }
    if (_tglList) {
        _tglList->addClickEventListener([this](engine::Ref*) { tglListTapped(); });
    }
    if (_tglHistory) {
        // Unlike the list toggle, this one sends no request from here; it only switches to the
        // page already built.
        _tglHistory->addClickEventListener([this](engine::Ref*) { setPageMembersOrHistory(_pageHistory); });
    }
}

// Dispatches by layout name, so renaming a node in the layout disconnects its button. A sender
// that is no node gets an empty name and matches nothing. Only the popup's real close button
// reaches the base class; names not listed here are dropped.
void MenuFleet::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : std::string();
    if (name == "#button_search") {
        openOnTopmost(MenuFleetSearch::create());
    } else if (name == "#button_bookmarks") {
        openOnTopmost(MenuFleetBookmarks::create());
    } else if (name == "#button_raid") {
        btnRaidTapped();
    } else if (name == "#button_duel") {
        btnDuelTapped();
    } else if (name == "#button_inventory") {
        openOnTopmost(MenuFleetDistribution::create());
    } else if (name == "#button_join") {
        btnJoinTapped();
    } else if (name == "#button_leave") {
        btnLeaveTapped();
    } else if (name == kCloseButtonName && node == getCloseButton()) {
        MenuPopupPsd::buttonPsdTapped(sender);
    }
}

// Without a topmost node, or with a null popup from a failed create, nothing opens.
void MenuFleet::openOnTopmost(engine::Node* popup) const {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (popup && topmost) {
        topmost->addChild(popup, kPopupZ);
    }
}

void MenuFleet::showNode(engine::Node* node, bool visible) const {
    if (node) {
        node->setVisible(visible);
    }
}

// ---- The fleet's data

void MenuFleet::requestClanInfo(int clanID) {
    // Decided when the request is sent, not when the reply comes. If the first request brings no
    // fleet there is nothing to show and the popup closes; a later empty reply keeps the data
    // already shown.
    const bool first = _clanID == 0 && _clan.empty();
    clans()->requestClanInfo(clanID, this, [this, first](const VariantMap& reply) {
        const VariantMap& clan = Helper::getMapMap(reply, "clan");
        if (!clan.empty()) {
            updateClan(clan);
        } else if (first) {
            close();
        }
    });
}

void MenuFleet::clanChanged(int clanID, const VariantMap&, const std::string&, int) {
    // The zero test matters before the first reply, when _clanID is still 0 and would match a
    // report with ID 0.
    if (clanID != 0 && clanID == _clanID) {
        requestClanInfo(clanID);
    }
}

// A war or pillage change refreshes just the battle hour toggle from the map at hand; no new map
// is requested.
void MenuFleet::cwWarChanged(const VariantMap&, const std::string&, int) { updateTglTimeZone(); }

void MenuFleet::cwPillageChanged(const VariantMap&, const std::string&, int) { updateTglTimeZone(); }

// A player without a fleet has ID 0, and so has this popup before its first reply. Without the
// zero test the two would count as the same fleet.
bool MenuFleet::isOwnClan() const {
    const int own = clans()->getClanID();
    return own != 0 && own == _clanID;
}

// The map and ID are stored first because the update methods below read them rather than the
// argument. The members are handed over before the raid and duel buttons are updated, since both
// depend on the selected member. Each call ends on the members page, even if the history was open.
void MenuFleet::updateClan(const VariantMap& clan) {
    _clan = clan;
    _clanID = Helper::getMapInt(_clan, "ID");
    _pageMembers->setMembers(Helper::getMapVector(_clan, "Members"));
    const bool own = isOwnClan();
    showNode(_tglList, own);
    showNode(_tglHistory, own);
    showNode(_btnLeave, own);
    // Joining is offered only to a player who has no fleet, and only for a fleet of type 0.
    showNode(_btnJoin, clans()->getClanID() == 0 && Helper::getMapInt(_clan, "Type") == 0);
    if (engine::Node* fleet = _header ? Helper::findNodeByName(_header, "FLEET") : nullptr) {
        setLabel(fleet, "FLEETNAMESHORT", Helper::getMapString(_clan, "ShortName"));
        const std::string mark = Zarezaduv::getInstance()->getClanMarkFileName(Helper::getMapInt(_clan, "Icon"));
        // With no file name for the emblem, the texture already on the node stays.
        if (!mark.empty()) {
            Helper::findNodeByNameSetTexture(fleet, "ICON", mark);
        }
    }
    updateBtnsRating();
    updateTglBookmark();
    updateBtnBookmarks();
    updateTglTimeZone();
    updateBtnRaid();
    updateBtnDuel();
    _pageMembers->updateInfo();
    _pageHistory->updateInfo();
    setPageMembersOrHistory(_pageMembers);
}

// Activates at most one page: the one passed in, or neither for null.
void MenuFleet::setPageMembersOrHistory(MenuFleetPage* page) {
    _pageMembers->setActive(page == _pageMembers);
    _pageHistory->setActive(page == _pageHistory);
}

// ---- Header

bool MenuFleet::isRatingButtonShown(int league, int buttonLeague) {
    switch (buttonLeague) {
    case CLAN_LEAGUE_EXPERT:
        return league == CLAN_LEAGUE_EXPERT || league == CLAN_LEAGUE_MASTER;
    case CLAN_LEAGUE_MASTER:
        return league == CLAN_LEAGUE_MASTER;
    case CLAN_LEAGUE_CONQUEROR:
        return league == CLAN_LEAGUE_CONQUEROR;
    default:
        return false;
    }
}

std::string MenuFleet::numberText(int value) { return value == 0 ? std::string() : std::to_string(value); }

void MenuFleet::updateBtnsRating() {
    const int league = Helper::getMapInt(_clan, "League");
    for (int i = 0; i < 3; ++i) {
        updateBtnRating(_ratingButtons[i], isRatingButtonShown(league, i + 1));
    }
}

void MenuFleet::updateBtnRating(ButtonSimple* button, bool shown) {
    if (!button) {
        return;
    }
    button->setVisible(shown);
    if (!shown) {
        return;
    }
    // The suffix picks this league's own fields in the fleet map, such as "Place" + suffix. With
    // no suffix the button keeps its former texts and arrows.
    const std::string suffix = ClanManager::toRatingFieldSuffix(static_cast<EClanLeague>(button->getTag()));
    if (suffix.empty()) {
        return;
    }
    const int place = Helper::getMapInt(_clan, "Place" + suffix);
    const int old = Helper::getMapInt(_clan, "PlaceOld" + suffix);
    const int rating = Helper::getMapInt(_clan, "Rating" + suffix);
    // A smaller place is better: moving from 5 to 3 shows UP, from 3 to 5 shows DOWN, and an
    // unchanged place hides both arrows.
    showNode(Helper::findNodeByName(button, "UP"), place < old);
    showNode(Helper::findNodeByName(button, "DOWN"), old < place);
    setLabel(button, "PLACE", numberText(place));
    setLabel(button, "NUMBER", numberText(rating));
}

void MenuFleet::btnRatingTapped(int league) {
    openOnTopmost(MenuRating::create(Zarezaduv::leagueToRatingType(league)));
}

void MenuFleet::updateTglBookmark() {
    if (!_tglBookmark) {
        return;
    }
    // The player's own fleet cannot be bookmarked, so the toggle is hidden there.
    _tglBookmark->setVisible(!isOwnClan());
    _tglBookmark->setToggleState(clans()->isFavoriteClan(_clanID));
}

void MenuFleet::updateBtnBookmarks() {
    if (_btnBookmarks) {
        _btnBookmarks->setLabelNumber(static_cast<int>(clans()->getFavoriteClans().size()));
    }
}

// Removing is possible at any count, adding only below kMaxBookmarks: with 19 bookmarks a tap adds
// the twentieth, with 20 it adds none. The toggle is then set from the manager's list, so a tap
// refused at the limit does not leave it switched on.
void MenuFleet::tglBookmarkTapped() {
    ClanManager* manager = clans();
    if (manager->isFavoriteClan(_clanID)) {
        manager->deleteFavoriteClan(_clanID);
    } else if (static_cast<int>(manager->getFavoriteClans().size()) < kMaxBookmarks) {
        manager->addFavoriteClan(_clanID);
    }
    updateTglBookmark();
    updateBtnBookmarks();
}

// ---- The battle window

void MenuFleet::updateTglTimeZone() {
    if (_tglTimeZone) {
        // Everyone sees the hour, but the toggle can be used only on the player's own fleet and
        // while the manager allows a change.
        _tglTimeZone->setEnabled(isOwnClan() && clans()->checkCanSetClanBattleHour());
        FleetBattleWindow::showOnToggle(_tglTimeZone, Helper::getMapInt(_clan, "BattleHour"));
    }
}

void MenuFleet::tglTimeZoneTapped() { FleetBattleWindow::openBattleHourChoice(kPopupZ); }

// Shows the members page at once with the data at hand and refreshes it when the reply comes. An
// empty reply leaves everything as it is and, unlike a failed first request, does not close the
// popup.
void MenuFleet::tglListTapped() {
    clans()->requestClanInfo(_clanID, this, [this](const VariantMap& reply) {
        const VariantMap& clan = Helper::getMapMap(reply, "clan");
        if (!clan.empty()) {
            updateClan(clan);
        }
    });
    setPageMembersOrHistory(_pageMembers);
}

// ---- Raid and duel

bool MenuFleet::isRaidShown(bool ownClan, bool memberSelected) { return ownClan && !memberSelected; }

// With kMaxRaids at 4, a leader with an active ship can start a raid at 3 used, but not at 4.
bool MenuFleet::isRaidEnabled(int playerRole, int activeShipID, int raidsUsed) {
    return (playerRole == CLAN_ROLE_CO_LEADER || playerRole == CLAN_ROLE_HEAD) && activeShipID != 0 &&
           raidsUsed < kMaxRaids;
}

bool MenuFleet::isDuelShown(const VariantMap* member, int playerID) {
    if (!member) {
        return false;
    }
    // A member map without an ID reads as 0 and never gets a duel button.
    const int id = Helper::getMapInt(*member, "ID");
    return id != 0 && id != playerID && Helper::getMapBool(*member, "Online");
}

void MenuFleet::updateBtnRaid() {
    if (!_btnRaid) {
        return;
    }
    const int used = Helper::getMapInt(_clan, "LimitRaidsCount");
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes, so 32 hold any
    // count.
    char count[32];
    std::snprintf(count, sizeof(count), "%i/%i", used, kMaxRaids);
    setLabel(_btnRaid, "RAID_COUNT", count);
    // The raid button needs no selected member and the duel button needs one, so the two do not
    // compete for the same state. Both read the selection at the moment of the call and must be
    // updated again after it changes.
    const bool selected = _pageMembers && _pageMembers->getSelectedMember() != nullptr;
    _btnRaid->setVisible(isRaidShown(isOwnClan(), selected));
    GamePlayer* player = GamePlayer::getInstance();
    _btnRaid->setEnabled(isRaidEnabled(player->getClanRole(), player->getActiveShipID(), used));
}

void MenuFleet::updateBtnDuel() {
    if (_btnDuel) {
        const VariantMap* member = _pageMembers ? _pageMembers->getSelectedMember() : nullptr;
        _btnDuel->setVisible(isDuelShown(member, GamePlayer::getInstance()->getPlayerID()));
    }
}

void MenuFleet::btnRaidTapped() {
    // If the ship fails the check, the popup stays open and no battle is joined.
    if (!GameLogic::checkShipConditionAndFuel(GamePlayer::getInstance()->getActiveShipID(), true)) {
        return;
    }
    GameLogic::getInstance()->joinToBattle(kFleetRaidBattleType);
    close();
}

void MenuFleet::btnDuelTapped() {
    // The selection is read again at the tap, since it may have changed after the button was last
    // updated.
    const VariantMap* member = _pageMembers ? _pageMembers->getSelectedMember() : nullptr;
    const int id = member ? Helper::getMapInt(*member, "ID") : 0;
    if (id != 0 && id != GamePlayer::getInstance()->getPlayerID()) {
        GameLogic::getInstance()->duelInvite(id);
    }
}

// ---- Join and leave

void MenuFleet::btnJoinTapped() {
    clans()->clanJoin(_clanID, 0, std::string(), this, [this](const VariantMap& reply) {
        // A reply without "result" reads as -1 and counts as a failure, so the popup, the profile
        // and the search all stay as they were.
        if (Helper::getMapInt(reply, "result", -1) != 0) {
            return;
        }
        const VariantMap& clan = Helper::getMapMap(reply, "clan");
        if (!clan.empty()) {
            updateClan(clan);
        }
        // Success also touches other open popups: the profile is refreshed and the fleet search is
        // removed. Either may be closed, hence the null tests.
        if (MenuProfile::_instance) {
            MenuProfile::_instance->updateProfile(GamePlayer::getInstance()->getProfile());
        }
        if (MenuFleetSearch::_instance) {
            MenuFleetSearch::_instance->removeFromParent();
        }
    });
}

void MenuFleet::btnLeaveTapped() {
    KVLog("btnLeaveClanTapped");
    // Leaving happens only from the message's callback. The callback captures nothing, so it does
    // not depend on this popup still being open.
    openOnTopmost(MenuMessage::create("LS_CLAN_LEAVE_TITLE", "LS_CLAN_LEAVE_DESC", "LS_CLAN_LEAVE",
                                      [](engine::Node*) { clans()->clanLeave(0); }));
}
