/*
 * Shows a player's profile in a popup laid out by a PSD scene. init loads the layout, wires the
 * fixed buttons and requests the profile; updateProfile then stores the reply, applies the button
 * rules, fills the fields and presents the popup. `_profile` is the shared state: nation pages,
 * fleet actions and admin replies read it or edit it in place. showNation fills the three pages
 * for one captain, while selectTab only switches which page is visible. Nodes are looked up by
 * name, and most steps are skipped when one is absent.
 */
#include "community/MenuProfile.h"

#include "community/ChatView.h"
#include "community/MenuChangeIcon.h"
#include "community/MenuEditName.h"
#include "community/MenuProfileBookmarks.h"
#include "community/MenuProfileSearch.h"
#include "community/MenuRating.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UILoadingBar.h"
#include "engine/UIScrollView.h"
#include "fleets/EClanResult.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuFleetCreate.h"
#include "fleets/MenuFleetSearch.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuBlackListWarning.h"
#include "ui/MenuLayoutTable.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberIcon.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// The ship map's keys for its six upgrade lines; getMountedCount adds up their values.
const char* const kUpgradeLines[] = {"UpgradeA_Current", "UpgradeB_Current", "UpgradeC_Current",
                                     "UpgradeD_Current", "UpgradeE_Current", "UpgradeF_Current"};
const char* const kStatisticPage = "STATISTIC";
const char* const kShipsPage = "#tableH_top_ships";
const char* const kAchievementsPage = "#tableH_top_achievements";
const char* const kContentName = "content";

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

std::string ratioText(int value, int best) {
    char text[32];
    std::snprintf(text, sizeof(text), "%d / %d", value, best);
    return text;
}

void setLabel(engine::Node* node, const std::string& text) {
    // A null node or one that is not a label fails the cast and is left alone, so callers can pass
    // a lookup result straight in.
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    }
}

engine::Node* childNamed(engine::Node* root, const std::string& name) {
    return root ? Helper::getChildByNameRecursive(root, name) : nullptr;
}

// The map or vector under `key` for changing it in place; null when the key holds none.
VariantMap* editMap(VariantMap* map, const std::string& key) {
    // Accepts a null map, which lets calls be nested: a level missing anywhere in the chain comes
    // out as null at the end. `map` is tested before the iterator is compared, so the empty
    // iterator is never used.
    auto it = map ? map->find(key) : VariantMap::iterator();
    return map && it != map->end() && it->second.getType() == Variant::Type::MAP ? &it->second.asValueMap() : nullptr;
}

VariantVector* editVector(VariantMap* map, const std::string& key) {
    // Same null handling as editMap, so it can close a chain of those calls.
    auto it = map ? map->find(key) : VariantMap::iterator();
    return map && it != map->end() && it->second.getType() == Variant::Type::VECTOR ? &it->second.asValueVector()
                                                                                    : nullptr;
}

} // namespace

MenuProfile* MenuProfile::_instance = nullptr;

MenuProfile* MenuProfile::create(int playerID) {
    auto* popup = new (std::nothrow) MenuProfile();
    if (popup && popup->init(playerID)) {
        popup->autorelease();
        return popup;
    }
    // Deleting a popup that failed to start also clears `_instance`, through the destructor.
    delete popup;
    return nullptr;
}

// Keeps one profile open at a time: a new popup closes the one before it and takes over
// `_instance`.
MenuProfile::MenuProfile() {
    if (_instance) {
        _instance->close();
    }
    _instance = this;
}

MenuProfile::~MenuProfile() {
    // A popup replaced by a newer one is destroyed after `_instance` has moved on, and must not
    // clear it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuProfile::getDescription() const { return "MenuProfile"; }

bool MenuProfile::init(int playerID) {
    _playerID = playerID;
    if (!MenuPopupPsd::init(kLayout, false)) {
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    _scrollView = dynamic_cast<engine::ui::ScrollView*>(findNode("#scrollV_#fullHeight"));
    if (_scrollView) {
        // The layout's own inner size, taken before any content is added; fitScrollContent never
        // goes below it.
        _minInnerSize = _scrollView->getInnerContainerSize();
    }
    wireStaticButtons();
    // The popup is still unfilled when init returns; the reply handler fills it and calls present.
    GamePlayer::getInstance()->requestPlayerProfile(playerID, this,
                                                    [this](const VariantMap& reply) { updateProfile(reply); });
    return true;
}

engine::Node* MenuProfile::findNode(const std::string& name) const {
    // Returns null while no scene is loaded, so the helpers built on it then do nothing.
    return _psdScene ? _psdScene->getChildByNameRecursive(name) : nullptr;
}

void MenuProfile::setNodeVisible(const std::string& name, bool visible) const {
    if (engine::Node* node = findNode(name)) {
        node->setVisible(visible);
    }
}

void MenuProfile::setNodeText(const std::string& name, const std::string& text) const {
    setLabel(findNode(name), text);
}

// Puts `content` in the middle of `holder` under a fixed name, so a repeated update swaps the
// picture instead of piling up another. Null content leaves the old picture in place. In a holder
// of 80 by 60 the position is (40, 30).
void MenuProfile::replaceContent(engine::Node* holder, engine::Node* content) {
    if (!holder || !content) {
        return;
    }
    if (engine::Node* old = holder->getChildByName(kContentName)) {
        old->removeFromParent();
    }
    content->setPosition(engine::Vec2(holder->getContentSize().width * 0.5f, holder->getContentSize().height * 0.5f));
    holder->addChild(content, 1, kContentName);
}

void MenuProfile::wireStaticButtons() {
    updateBookmarksBadge();
    // Binds a member function to a toggle found by name; a node that is missing or not a
    // ButtonToggle is skipped.
    auto wireToggle = [this](const std::string& name, void (MenuProfile::*handler)(engine::Ref*)) {
        if (auto* toggle = dynamic_cast<ButtonToggle*>(findNode(name))) {
            toggle->addClickEventListener([this, handler](engine::Ref* sender) { (this->*handler)(sender); });
        }
    };
    wireToggle("#toggle_statistic", &MenuProfile::touchStatistic);
    wireToggle("#toggle_fleet", &MenuProfile::touchFleet);
    wireToggle("#toggle_achievements", &MenuProfile::touchAchievements);
    if (auto* bookmark = dynamic_cast<ButtonToggle*>(findNode("#toggle_bookmark"))) {
        bookmark->addClickEventListener([this](engine::Ref*) { btnFavoritesTapped(); });
    }
}

void MenuProfile::updateBookmarksBadge() { showFavoritesCount(findNode("#button_bookmarks")); }

void MenuProfile::showFavoritesCount(engine::Node* button) {
    if (auto* badge = dynamic_cast<ButtonSimple*>(button)) {
        badge->labelNumberLimit = false;
        badge->setLabelNumberNormalPosition(engine::Vec2(0.8f, 0.5f));
        // Shows the local player's number of favourites, so it has to be called again whenever
        // that list changes, as btnFavoritesTapped does.
        badge->setLabelNumber(static_cast<int>(GamePlayer::getInstance()->getFavoritePlayers().size()));
    }
}

// Adds a popup above the current screen. With a name, it first removes the popup already open
// under that name, so a second name entry replaces the first; without one, popups stack. A null
// popup is ignored, so callers pass the result of create unchecked.
void MenuProfile::openOnTopmost(engine::Node* popup, const std::string& name) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!popup || !topmost) {
        return;
    }
    if (name.empty()) {
        topmost->addChild(popup, kPopupZ);
        return;
    }
    if (engine::Node* old = topmost->getChildByName(name)) {
        old->removeFromParent();
    }
    topmost->addChild(popup, kPopupZ, name);
}

void MenuProfile::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Asked after the base class has handled the tap, so that a tap which started closing the
    // popup goes no further.
    if (!node || isClosing()) {
        return;
    }
    const std::string name = node->getName();
    GamePlayer* player = GamePlayer::getInstance();
    const bool local = isLocal();
    if (name == "#button_bookmarks") {
        openOnTopmost(MenuProfileBookmarks::create());
    } else if (name == "#button_search") {
        openOnTopmost(MenuProfileSearch::create());
    } else if (name == "#button_rating") {
        openOnTopmost(MenuRating::create(0));
    } else if (name == "#button_duel") {
        // Acts on the player first and closes afterwards; the private message below follows the
        // same order.
        GameLogic::getInstance()->duelInvite(_playerID);
        close();
    } else if (name == "#button_private") {
        writePrivateMessage();
        close();
    } else if (name == "#button_icon" || name == "#button_name") {
        // On someone else's profile both icon and name start a private message and leave the popup
        // open. On the player's own, each opens its editor.
        if (!local) {
            writePrivateMessage();
        } else if (name == "#button_name") {
            openNameEntry();
        } else {
            GameLogic::getInstance()->pushSceneLayer(MenuChangeIcon::create(), true, true);
        }
    } else if (name == "#button_create" && local) {
        // The conditions on `local` repeat part of what getButtonRules shows, so the action does
        // not depend on visibility alone.
        openOnTopmost(MenuFleetCreate::create([this](const VariantMap& reply) { handleClanCreated(reply); }));
    } else if (name == "#button_join" && local) {
        openOnTopmost(MenuFleetSearch::create());
    } else if (name == "#button_invite" && !local) {
        inviteToFleet();
    } else if (name == "#button_fleet") {
        const int clanID = Helper::getMapInt(_profile, "ClanID");
        // A fleet ID of 0 means that the player has no fleet.
        if (clanID != 0) {
            openOnTopmost(MenuFleet::create(clanID));
        }
    } else if (name == "#button_admin_reset_name" && player->getStatus() >= 1) {
        // The status test in this branch and the two below holds even if the admin menu is
        // visible.
        player->resetPlayerName(_playerID, this, [this](const VariantMap& reply) {
            const int id = Helper::getMapInt(reply, "ID");
            const std::string newName = Helper::getMapString(reply, "Name");
            // When staff reset their own name, the copy held by GamePlayer has to change as well
            // as the one in this popup.
            if (id != 0 && id == GamePlayer::getInstance()->getPlayerID()) {
                GamePlayer::getInstance()->setNameLocal(newName);
            }
            handleResetPlayerName(id, newName);
        });
    } else if (name == "#button_admin_blacklist" && player->getStatus() >= 1) {
        // Opened under a name, so tapping again replaces the open warning.
        openOnTopmost(MenuBlackListWarning::create(_playerID), "menuReason");
    } else if (name == "#button_admin_ban" && player->getStatus() >= 1) {
        GameServer::getInstance()->banPlayerInChat(_playerID);
    }
}

void MenuProfile::writePrivateMessage() {
    if (ChatView* chat = ChatView::getOrCreateInstance()) {
        chat->beginWritingPrivateMessage(_playerID);
    }
}

void MenuProfile::openNameEntry() {
    MenuEditName* entry = MenuEditName::create(kMaxPlayerNameLength);
    if (!entry) {
        return;
    }
    // Captures nothing from this popup, so the entry can outlive it. An unchanged name sends no
    // request.
    entry->setResultCallback([](const std::string& typed) {
        GamePlayer* player = GamePlayer::getInstance();
        if (typed != player->getName()) {
            player->changePlayerName(typed, nullptr, {});
        }
    });
    openOnTopmost(entry, "menuChangeName");
}

// Invites the viewed player at once when under one second of the join lock is left. Otherwise it
// shows the remaining time: 3600 seconds left gives a message and no invitation.
void MenuProfile::inviteToFleet() {
    const int timeLeft = GameServer::getInstance()->getTimeLeft(Helper::getMapInt(_profile, "ClanJoinUnlockTime"));
    if (timeLeft < 1) {
        GamePlayer::getInstance()->getClanManager()->clanInvite(_playerID);
        return;
    }
    GameLogic::getInstance()->showMenuMessage(localized("LS_PLAYER_CANNOT_JOIN_CLAN_UNTIL") + " " +
                                                  Helper::SecondsToTimeString(timeLeft),
                                              "LS_JOIN_CLAN", {}, {}, true);
}

// Without a GamePlayer the profile counts as someone else's.
bool MenuProfile::isLocal() const {
    GamePlayer* player = GamePlayer::getInstanceIfExists();
    return player != nullptr && player->getPlayerID() == _playerID;
}

// Collects what the button rules depend on. Plain fields come from the viewed player's profile;
// those starting with `local`, apart from the flag itself, describe the player looking at it.
SProfileFacts MenuProfile::gatherFacts() const {
    GamePlayer* player = GamePlayer::getInstance();
    SProfileFacts facts;
    facts.local = isLocal();
    facts.online = Helper::getMapInt(_profile, "Online") != 0;
    facts.clanID = Helper::getMapInt(_profile, "ClanID");
    facts.status = Helper::getMapInt(_profile, "Status");
    facts.premiumDays = Helper::getMapInt(_profile, "PremiumDays");
    facts.localClanID = player->getClanManager()->getClanID();
    facts.localClanRole = player->getClanRole();
    facts.localStatus = player->getStatus();
    return facts;
}

// Decides every button from the facts alone, without touching a node or a singleton. For an
// offline stranger without a fleet, seen by a fleet member of sufficient role, it gives invite,
// private message and bookmark, and a duel button that is visible but disabled.
SProfileButtons MenuProfile::getButtonRules(const SProfileFacts& facts) {
    SProfileButtons rules;
    // The player's own profile counts as online whatever the reply says.
    rules.online = facts.local || facts.online;
    rules.offline = !rules.online;
    rules.products = facts.local;
    rules.duel = !facts.local;
    // Uses the reported state, not `rules.online`, which is also true for the player's own
    // profile.
    rules.duelEnabled = facts.online;
    rules.privateMessage = !facts.local;
    rules.bookmark = !facts.local;
    rules.fleet = facts.clanID != 0;
    rules.join = facts.local && facts.clanID == 0;
    rules.create = rules.join;
    // All four must hold: a stranger, without a fleet, while the viewer has one and a role of at
    // least kMinInviterRole.
    rules.invite =
        !facts.local && facts.clanID == 0 && facts.localClanID != 0 && facts.localClanRole >= kMinInviterRole;
    rules.adminMark = facts.status > 0;
    rules.premiumMark = facts.premiumDays != 0;
    rules.admin = facts.localStatus >= 1;
    return rules;
}

void MenuProfile::applyButtonRules(const SProfileButtons& rules) {
    if (engine::Node* status = findNode("Status")) {
        if (engine::Node* offline = childNamed(status, "OFFLINE")) {
            offline->setVisible(rules.offline);
        }
        if (engine::Node* online = childNamed(status, "ONLINE")) {
            online->setVisible(rules.online);
        }
    }
    setNodeVisible("#toggle_products", rules.products);
    // Cast to a widget because the button is also enabled or disabled, not just shown.
    if (auto* duel = dynamic_cast<engine::ui::Widget*>(findNode("#button_duel"))) {
        duel->setVisible(rules.duel);
        duel->setEnabled(rules.duelEnabled);
    }
    setNodeVisible("#button_private", rules.privateMessage);
    setNodeVisible("#toggle_bookmark", rules.bookmark);
    setNodeVisible("#button_fleet", rules.fleet);
    setNodeVisible("#button_join", rules.join);
    setNodeVisible("#button_create", rules.create);
    setNodeVisible("#button_invite", rules.invite);
    setNodeVisible("ADMINMARK", rules.adminMark);
    // Starts hidden even for staff; the listener on "#toggle_admin" opens it.
    setNodeVisible("ADMINMENU", false);
    setNodeVisible("PREMIUMMARK", rules.premiumMark);
    setNodeVisible("#toggle_admin", rules.admin);
}

// Fills the whole popup from a profile. It runs on the server's reply and again after a fleet is
// created, so its steps must bear repeating.
void MenuProfile::updateProfile(const VariantMap& profile) {
    _profile = profile;
    // Set before the rules are worked out, because isLocal compares this ID with the local
    // player's.
    _playerID = Helper::getMapInt(_profile, "ID");
    const SProfileButtons rules = getButtonRules(gatherFacts());
    applyButtonRules(rules);
    setNodeText("PLAYERNAME", Helper::getMapString(_profile, "Name"));
    replaceContent(findNode("#button_icon"),
                   MenuMemberIcon::create(Helper::getMapInt(_profile, "Icon"), Helper::getMapInt(_profile, "Paid"), 0));
    if (rules.admin) {
        if (auto* admin = dynamic_cast<ButtonToggle*>(findNode("#toggle_admin"))) {
            admin->addClickEventListener([this](engine::Ref* sender) {
                // The menu follows the toggle's state. The plain cast holds because this listener
                // is attached to a ButtonToggle.
                setNodeVisible("ADMINMENU", static_cast<ButtonToggle*>(sender)->getToggleState());
            });
        }
        if (auto* shipNames = dynamic_cast<ButtonToggle*>(findNode("#toggle_ship_names"))) {
            shipNames->addClickEventListener([this](engine::Ref* sender) {
                toggleResetShipNames(static_cast<ButtonToggle*>(sender)->getToggleState());
            });
        }
    }
    fillRatings();
    fillFleet();
    // The toggles must be collected before showNation, which looks them up to mark the chosen one.
    fillNationToggles();
    showNation(chooseBestNation(_profile));
    touchStatistic(findNode("#toggle_statistic"));
    updateFavoritesButton();
    // Last, so the popup appears with its fields already filled.
    present();
}

void MenuProfile::fillRatings() {
    const int rating = Helper::getMapInt(_profile, "Rating");
    const std::string icon = Zarezaduv::getInstance()->getRatingIconByRating(rating);
    replaceContent(findNode("ICON_RATING"), engine::Sprite::createWithSpriteFrameName(icon));
    // Current value before best value, as in "1850 / 2100".
    setNodeText("NUMBER_RATING", ratioText(rating, Helper::getMapInt(_profile, "BestRating")));
    setNodeText("NUMBER_ROYAL",
                ratioText(Helper::getMapInt(_profile, "RatingRoyal"), Helper::getMapInt(_profile, "BestRatingRoyal")));
}

void MenuProfile::fillFleet() {
    // Without a fleet the layout's fleet fields are left as they are.
    if (Helper::getMapInt(_profile, "ClanID") == 0) {
        return;
    }
    const int role = Helper::getMapInt(_profile, "ClanRole");
    setNodeText("FLEETNAME", Helper::getMapString(_profile, "ClanName"));
    setNodeText("FLEETNAMESHORT", Helper::getMapString(_profile, "ClanShortName"));
    replaceContent(findNode("FLEETICON"), MenuMemberClanIcon::create(Helper::getMapInt(_profile, "ClanIcon"), 0));
    setNodeText("ROLETEXT", localized(Zarezaduv::getClanRoleText(role)));
    if (auto* roleIcon = dynamic_cast<engine::Sprite*>(findNode("ROLEICON"))) {
        roleIcon->setSpriteFrame(Zarezaduv::getClanRoleFrameName(role));
    }
}

// Collects the nation toggles, enabling those whose captain has a level. The map is cleared first
// because each profile update runs this again.
void MenuProfile::fillNationToggles() {
    _nationToggles.clear();
    for (int i = 0;; ++i) {
        auto* toggle = dynamic_cast<ButtonToggle*>(findNode("#toggle_" + std::to_string(i)));
        // The toggles are numbered without gaps from 0, and the first missing number ends the
        // loop.
        if (!toggle) {
            break;
        }
        // Nations count from 1 and toggles from 0, so "#toggle_0" stands for nation 1. The tag
        // carries the nation to buttonNationTapped.
        const int nation = i + 1;
        _nationToggles[nation] = toggle;
        toggle->setTag(nation);
        toggle->addClickEventListener([this](engine::Ref* sender) { buttonNationTapped(sender); });
        const int level = getNationLevel(nation);
        if (engine::Node* label = childNamed(toggle, "LEVEL")) {
            setLabel(label, std::to_string(level));
            label->setVisible(level > 0);
        }
        toggle->setEnabled(level > 0);
        // All start switched off; showNation then switches one on.
        toggle->setToggleState(false);
    }
}

// The "Caps" map is keyed from 0 like the toggles: nation 1 is under "0".
std::string MenuProfile::nationKey(int nation) { return std::to_string(nation - 1); }

int MenuProfile::getNationLevel(const VariantMap& profile, int nation) {
    const VariantMap& caps = Helper::getMapMap(profile, "Caps");
    return Helper::getMapInt(Helper::getMapMap(caps, nationKey(nation)), "Level");
}

int MenuProfile::getNationLevel(int nation) const { return getNationLevel(_profile, nation); }

int MenuProfile::chooseBestNation(const VariantMap& profile) {
    int best = 0;
    int bestLevel = 0;
    for (int nation = 1; nation <= kNationCount; ++nation) {
        const int level = getNationLevel(profile, nation);
        // Strictly greater, so the lowest number wins a tie: levels 3, 7 and 7 give nation 2. With
        // no level above 0 the result is 0, meaning no nation.
        if (level > bestLevel) {
            best = nation;
            bestLevel = level;
        }
    }
    return best;
}

void MenuProfile::buttonNationTapped(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) {
        showNation(node->getTag());
    }
}

// Switches to a nation and rebuilds its pages. The old toggle goes off before the new one goes on,
// so when both are the same it ends up on.
void MenuProfile::showNation(int nation) {
    auto current = _nationToggles.find(_nation);
    if (current != _nationToggles.end()) {
        current->second->setToggleState(false);
    }
    auto next = _nationToggles.find(nation);
    if (next != _nationToggles.end()) {
        next->second->setToggleState(true);
    }
    // Comes after the toggles are set, because fillNationToggles or the tap itself may have
    // changed them. The pages of the nation already shown are not rebuilt.
    if (nation == _nation) {
        return;
    }
    _nation = nation;
    if (nation == 0) {
        setNodeVisible(kStatisticPage, false);
        setNodeVisible(kShipsPage, false);
        setNodeVisible(kAchievementsPage, false);
        return;
    }
    const VariantMap& nationMap = Helper::getMapMap(Helper::getMapMap(_profile, "Caps"), nationKey(nation));
    // All three pages are filled here, including hidden ones, so changing tabs needs no new data.
    updateStatistic(findNode(kStatisticPage), Helper::getMapMap(nationMap, "Statistic"));
    updateShips(dynamic_cast<MenuLayoutTable*>(findNode(kShipsPage)), Helper::getMapVector(nationMap, "Ships"));
    updateAchievements(dynamic_cast<MenuLayoutTable*>(findNode(kAchievementsPage)), nationMap);
    // New rows change the height of the pages, so the scroll area is measured afterwards.
    fitScrollContent();
}

// Sizes the scroll area to the highest upper edge among its visible children. With a minimum of
// 600 and visible tops at 450 and 900 the height is 900; if the taller child is hidden, it is 600.
// It must therefore run after each change of visibility or content.
void MenuProfile::fitScrollContent() {
    if (!_scrollView) {
        return;
    }
    engine::Node* inner = _scrollView->getInnerContainer();
    float height = 0.0f;
    for (engine::Node* child : inner->getChildren()) {
        if (child->isVisible()) {
            height = std::max(height, child->getBoundingBox().getMaxY());
        }
    }
    _scrollView->setInnerContainerSize(engine::Size(_minInnerSize.width, std::max(_minInnerSize.height, height)));
    _scrollView->jumpToTop();
}

// Makes one tab and its page current. A null tab still switches the page, which covers a layout
// without that toggle.
void MenuProfile::selectTab(ButtonToggle* tab, const std::string& page) {
    if (_selectedTab && _selectedTab != tab) {
        _selectedTab->setToggleState(false);
    }
    _selectedTab = tab;
    if (tab) {
        // Set explicitly, so tapping the current tab again leaves it on.
        tab->setToggleState(true);
    }
    for (const char* name : {kStatisticPage, kShipsPage, kAchievementsPage}) {
        // Compares texts, not pointers, since `page` is a std::string.
        setNodeVisible(name, page == name);
    }
    // The pages differ in height, so the area is fitted to the one now visible.
    fitScrollContent();
}

// Also called by updateProfile with a looked-up node, which may be null.
void MenuProfile::touchStatistic(engine::Ref* sender) {
    selectTab(dynamic_cast<ButtonToggle*>(sender), kStatisticPage);
}

// The fleet tab shows the list of ships, not the clan.
void MenuProfile::touchFleet(engine::Ref* sender) { selectTab(dynamic_cast<ButtonToggle*>(sender), kShipsPage); }

void MenuProfile::touchAchievements(engine::Ref* sender) {
    selectTab(dynamic_cast<ButtonToggle*>(sender), kAchievementsPage);
}

void MenuProfile::updateStatistic(engine::Node* node, const VariantMap& statistic) {
    if (!node) {
        return;
    }
    // Pairs each label in the layout with its key in the statistics map. Both sides must match
    // their source exactly, including the spelling "WinLoose".
    static const std::pair<const char*, const char*> kFields[] = {{"BATTLES_COUNT", "OnlinePlayedBattles"},
                                                                  {"WINS_COUNT", "OnlineWinsBattles"},
                                                                  {"LOST_COUNT", "OnlineLostBattles"},
                                                                  {"RATING_WINLOST", "OnlineRatingWinLoose"}};
    for (const auto& field : kFields) {
        setLabel(childNamed(node, field.first), std::to_string(Helper::getMapInt(statistic, field.second)));
    }
}

// Adds up the six upgrade lines: values of 2, 0, 1, 3, 0 and 0 give 6.
int MenuProfile::getMountedCount(const VariantMap& ship) {
    int sum = 0;
    for (const char* line : kUpgradeLines) {
        sum += Helper::getMapInt(ship, line);
    }
    return sum;
}

void MenuProfile::updateShips(MenuLayoutTable* table, const VariantVector& ships) {
    // Emptied along with the table, even when there is none, so that toggleResetShipNames and
    // handleResetShipName do not visit rows of the previous nation.
    _shipButtons.clear();
    if (!table) {
        return;
    }
    table->resetItems();
    for (const Variant& entry : ships) {
        // Entries that are not maps are skipped rather than shown as empty rows.
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        if (ButtonSimple* row = createButtonShip(entry.asValueMap())) {
            _shipButtons.push_back(row);
            table->addItem(row);
        }
    }
}

// Builds one row from the scene's template and fills its labels. The result is null when the
// template does not yield a ButtonSimple, and updateShips then leaves that ship out.
ButtonSimple* MenuProfile::createButtonShip(const VariantMap& ship) {
    auto* row = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplateName("#button_ship_template"));
    if (!row) {
        return nullptr;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    const int type = Helper::getMapInt(ship, "Type");
    // The tag holds the ship's ID: the tap sends it to the server, and handleResetShipName finds
    // the row by it.
    row->setTag(Helper::getMapInt(ship, "ID"));
    setLabel(childNamed(row, "GRADE"), data->getShipGradeName(type));
    setLabel(childNamed(row, "CUSTOMNAME"), Helper::getMapString(ship, "Name"));
    setLabel(childNamed(row, "SHIPNAME"), localized(data->getShipName(type)));
    setLabel(childNamed(row, "CLASS"),
             localized(Zarezaduv::getShipClassNameShort(Zarezaduv::getShipClassBasic(data->getShipClass(type)))));
    if (auto* image = dynamic_cast<engine::Sprite*>(childNamed(row, "ImageSmall"))) {
        image->setTexture(data->getAssetShipUIFolder(type) + "ImageSmall.png");
    }
    const int mounted = getMountedCount(ship);
    if (engine::Node* mount = childNamed(row, "MOUNT")) {
        setLabel(mount, std::to_string(mounted));
        // Exactly kPlainMountLimit still shows plainly; only a higher count turns red and pulses.
        if (mounted > kPlainMountLimit) {
            runMountPulse(mount);
        }
    }
    if (engine::Node* reset = childNamed(row, "RESETNAME")) {
        reset->setVisible(false);
    }
    row->addClickEventListener([this](engine::Ref* sender) {
        auto* button = static_cast<engine::Node*>(sender);
        GamePlayer::getInstance()->resetShipName(button->getTag(), this,
                                                 [this](const VariantMap& reply) { handleResetShipName(reply); });
    });
    // A row reacts to taps only after toggleResetShipNames has enabled it, because its tap resets
    // the ship's name.
    row->setEnabled(false);
    return row;
}

void MenuProfile::runMountPulse(engine::Node* label) {
    if (auto* text = dynamic_cast<engine::Label*>(label)) {
        text->setTextColor(engine::Color4B(255, 0, 0, 255));
    }
    // Drawn once for each label and kept for every repeat, so that several pulsing rows do not
    // move in step. A draw of 0.5 gives half of kMountMaxPause.
    const float pause = engine::Random::presentation().nextFloat01() * kMountMaxPause;
    engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kMountGrowDuration, kMountGrowScale),
         engine::ScaleTo::create(kMountShrinkDuration, 1.0f), engine::DelayTime::create(pause)}));
    pulse->setTag(kMountActionTag);
    label->runAction(pulse);
}

// Switches the reset mode for the rows now in the table. Rows built later start with it off, as
// createButtonShip makes them.
void MenuProfile::toggleResetShipNames(bool on) {
    for (ButtonSimple* row : _shipButtons) {
        row->setEnabled(on);
        if (engine::Node* reset = childNamed(row, "RESETNAME")) {
            reset->setVisible(on);
        }
    }
}

// Clears the name in both places: in `_profile`, so that a rebuilt page does not bring it back,
// and in the row on screen. Only the nation on display is searched.
void MenuProfile::handleResetShipName(const VariantMap& reply) {
    const int shipID = Helper::getMapInt(reply, "shipID");
    // Any missing level of the path yields null, and the stored profile is then left unchanged.
    VariantVector* ships = editVector(editMap(editMap(&_profile, "Caps"), nationKey(_nation)), "Ships");
    if (ships) {
        for (Variant& entry : *ships) {
            if (entry.getType() == Variant::Type::MAP && Helper::getMapInt(entry.asValueMap(), "ID") == shipID) {
                entry.asValueMap()["Name"] = Variant(std::string());
                break;
            }
        }
    }
    for (ButtonSimple* row : _shipButtons) {
        if (row->getTag() == shipID) {
            setLabel(childNamed(row, "CUSTOMNAME"), "");
        }
    }
}

void MenuProfile::handleResetPlayerName(int playerID, const std::string& name) {
    // A reply about a player other than the one shown changes nothing here.
    if (playerID == _playerID) {
        _profile["Name"] = Variant(name);
        setNodeText("PLAYERNAME", name);
    }
}

void MenuProfile::btnFavoritesTapped() {
    GamePlayer* player = GamePlayer::getInstance();
    if (player->isPlayerInFavorites(_playerID)) {
        player->removePlayerFromFavorites(_playerID);
    } else if (player->getFavoritePlayers().size() < static_cast<size_t>(kMaxFavorites)) {
        player->addPlayerToFavorites(_playerID);
    }
    updateBookmarksBadge();
    // Sets the toggle from the real list, so a tap refused for lack of room leaves it off.
    updateFavoritesButton();
}

void MenuProfile::updateFavoritesButton() {
    if (auto* bookmark = dynamic_cast<ButtonToggle*>(findNode("#toggle_bookmark"))) {
        bookmark->setVisible(!isLocal());
        bookmark->setToggleState(GamePlayer::getInstance()->isPlayerInFavorites(_playerID));
    }
}

void MenuProfile::handleClanCreated(const VariantMap& reply) {
    // A reply without a result counts as a failure.
    const int result = Helper::getMapInt(reply, "result", CLAN_RESULT_FAILED);
    const VariantMap& clan = Helper::getMapMap(reply, "clan");
    KVLog("handleClanCreate() -> result[%s] name[%s]", getClanResultName(result),
          Helper::getMapString(clan, "Name").c_str());
    switch (result) {
    case CLAN_RESULT_OK:
        // A success without the "clan" map leaves the profile untouched and shows no message.
        if (reply.count("clan") != 0) {
            _profile["ClanID"] = Variant(Helper::getMapInt(clan, "ID"));
            _profile["ClanName"] = Variant(Helper::getMapString(clan, "Name"));
            _profile["ClanShortName"] = Variant(Helper::getMapString(clan, "ShortName"));
            _profile["ClanIcon"] = Variant(Helper::getMapInt(clan, "Icon"));
            _profile["ClanRole"] = Variant(Helper::getMapInt(reply, "clanRole"));
            int gold = 0;
            // The gold is updated only when readCount accepts the value; the fleet fields are kept
            // either way.
            if (ServerReply::readCount("handleClanCreate()", reply, "gold", gold)) {
                GamePlayer::getInstance()->setGoldLocal(gold);
            }
            // updateProfile assigns its argument to `_profile`, so it gets a separate copy and not
            // the member itself. With a fleet ID other than 0, this pass hides the create and join
            // buttons and shows the fleet's.
            const VariantMap profile = _profile;
            updateProfile(profile);
        }
        break;
    // These three results share one message; any other code passes silently.
    case CLAN_RESULT_FAILED:
    case CLAN_RESULT_NAME_CONFLICT:
    case CLAN_RESULT_INSUFFICIENT_GOLD:
        openOnTopmost(MenuMessage::create("LS_CLAN_CREATION", "LS_CLAN_CREATION_FAILED", "LS_OK", {}));
        break;
    default:
        break;
    }
}
