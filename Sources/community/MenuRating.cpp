/*
 * Shows the rating pages of one popup, one at a time, and asks the server for a page's list when
 * that page is first opened. `init` records the pages in `_pages` and must do so before
 * `setCurrPage` picks one. `setCurrPage` leads through `updatePage` to the player or league
 * variant, which fills the rewards, empties the list and sends the request; the reply then builds
 * the rows. Replies find their page again by its type. Toggles and rows carry their type or ID as
 * a tag, which the tap handlers read.
 */
#include "community/MenuRating.h"

#include "community/MenuProfile.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuFleetSelectMembers.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/EClanLeague.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr const char* kScrollName = "#scrollV_#fullHeight";
constexpr const char* kListName = "#layoutV_top";
constexpr const char* kRewardName = "REWARD";
// The REWARD rows of the game data: 0 the player rating, 2 the royal one.
constexpr int kPlayerRewardType = 0;
constexpr int kRoyalRewardType = 2;
// The tree icon marks the first places only.
constexpr int kTreeIconPlaces = 3;

// Indexed by the rating type in `getRequestCommand`, so the order has to follow the values of the
// types.
const char* const kCommands[] = {"requestRatingsDefault", "requestRatingsRoyal", "requestRatingsLeagueExpert",
                                 "requestRatingsLeagueMaster", "requestRatingsLeagueConqueror"};

// Gives a reference, so the empty map is static and outlives the call. An entry that is not a map
// is read as one without fields.
const VariantMap& entryMap(const engine::Value& entry) {
    static const VariantMap kEmpty;
    return entry.getType() == engine::Value::Type::MAP ? entry.asValueMap() : kEmpty;
}

std::string intText(int value) { return std::to_string(value); }

// The league constants of places 1, 2, 3 and 4 to 5; none for the Conqueror league.
struct LeagueRewards {
    // The zeros matter: a league without constants keeps them, and `setRewardRowValue` hides a row
    // whose gold is 0.
    int top1 = 0, top2 = 0, top3 = 0, top45 = 0;
};

LeagueRewards leagueRewards(int league) {
    LeagueRewards rewards;
    if (league == CLAN_LEAGUE_EXPERT) {
        rewards = {Config::get(ConfigKey::ExpertSeasonRewardTop1), Config::get(ConfigKey::ExpertSeasonRewardTop2),
                   Config::get(ConfigKey::ExpertSeasonRewardTop3), Config::get(ConfigKey::ExpertSeasonRewardTop45)};
    } else if (league == CLAN_LEAGUE_MASTER) {
        rewards = {Config::get(ConfigKey::MasterSeasonRewardTop1), Config::get(ConfigKey::MasterSeasonRewardTop2),
                   Config::get(ConfigKey::MasterSeasonRewardTop3), Config::get(ConfigKey::MasterSeasonRewardTop45)};
    }
    return rewards;
}

} // namespace

MenuRating* MenuRating::create(int ratingType) {
    auto* popup = new (std::nothrow) MenuRating();
    if (popup && popup->init(ratingType)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

std::string MenuRating::getDescription() const { return "MenuRating"; }

bool MenuRating::init(int ratingType) {
    if (!MenuPopupPsd::init(kLayout, true)) {
        KVLog("MenuRating::init() -> layout not loaded [%s]", kLayout);
        return false;
    }
    createPage(RATING_TYPE_PLAYER, "#toggle_player", "PLAYER");
    createPage(RATING_TYPE_ROYAL, "#toggle_royal", "ROYAL");
    createPage(RATING_TYPE_LEAGUE_EXPERT, "#toggle_expert", "EXPERT");
    createPage(RATING_TYPE_LEAGUE_MASTER, "#toggle_master", "MASTER");
    createPage(RATING_TYPE_LEAGUE_CONQUEROR, "#toggle_cw", "CW");
    // Done for all pages before the first is shown, so a list is later laid out in a view of its
    // final height. The width stays the layout's.
    for (const Page& page : _pages) {
        if (auto* view = Helper::findNodeByName<engine::ui::ScrollView>(page.node, kScrollName)) {
            view->setContentSize(engine::Size(view->getContentSize().width, kScrollHeight));
        }
    }
    // A type without a page does not fail the popup: it opens with its pages hidden and the
    // toggles still usable.
    setCurrPage(ratingType);
    return true;
}

// A page is recorded even when its toggle or node is missing, so the pointers in a `Page` have to
// be checked before use.
void MenuRating::createPage(int type, const std::string& toggleName, const std::string& pageName) {
    Page page;
    page.type = type;
    page.toggle = Helper::findNodeByName<ButtonToggle>(_psdScene, toggleName);
    page.node = _psdScene->getChildByPath(pageName);
    if (!page.node) {
        KVLog("MenuRating::createPage() -> page missing [%s]", pageName.c_str());
    }
    if (page.toggle) {
        // One handler serves all toggles; the tag tells it which page was meant.
        page.toggle->setTag(type);
        page.toggle->setToggleState(false);
        page.toggle->addClickEventListener([this](engine::Ref* sender) { tglPageTapped(sender); });
    }
    if (page.node) {
        page.node->setVisible(false);
        // Two zeros mean "not open", so the page shows its CLOSED part until real times are known.
        setTimeToSeason(page.node, 0, 0);
    }
    _pages.push_back(page);
}

// The pointer leads into `_pages` and holds until the next `createPage`, which may move the
// elements. Null for a type that was not recorded.
MenuRating::Page* MenuRating::getPage(int ratingType) {
    auto it =
        std::find_if(_pages.begin(), _pages.end(), [ratingType](const Page& page) { return page.type == ratingType; });
    return it == _pages.end() ? nullptr : &*it;
}

int MenuRating::getRatingType() const { return _currType; }

void MenuRating::tglPageTapped(engine::Ref* toggle) {
    if (auto* node = dynamic_cast<engine::Node*>(toggle)) {
        setCurrPage(node->getTag());
    }
}

// The old page is switched off before the new one is looked up, so an unknown type leaves none
// shown. A tap on the current page's toggle switches the page off and on again, which also
// restores the toggle's state, and loads nothing.
void MenuRating::setCurrPage(int ratingType) {
    if (Page* previous = getPage(_currType)) {
        if (previous->toggle) {
            previous->toggle->setToggleState(false);
        }
        if (previous->node) {
            previous->node->setVisible(false);
        }
    }
    // Stays -1 when the lookup fails, so `getRatingType` then reports no page and the next call
    // finds no previous one.
    _currType = -1;
    Page* page = getPage(ratingType);
    if (!page) {
        KVLog("MenuRating::setCurrPage() -> unknown page [%d]", ratingType);
        return;
    }
    _currType = ratingType;
    if (page->toggle) {
        page->toggle->setToggleState(true);
    }
    if (page->node) {
        page->node->setVisible(true);
    }
    if (!page->loaded) {
        // Marks the request, not the reply. Set before the page is updated, it keeps a switch away
        // and back from sending a second request while the first is unanswered.
        page->loaded = true;
        updatePage(ratingType);
    }
}

void MenuRating::updatePage(int ratingType) {
    if (ratingType == RATING_TYPE_ROYAL) {
        updatePageRoyal();
    } else if (ratingType == RATING_TYPE_PLAYER) {
        updatePageDefault();
    } else {
        // Types other than royal and player end here; `updatePageLeague` turns away those that
        // belong to no league.
        updatePageLeague(ratingType);
    }
}

void MenuRating::requestRatings(int ratingType, const GameServer::ResponseCallback& callback) {
    const std::string command = getRequestCommand(ratingType);
    // Nothing is sent for such a type, and the callback is not called.
    if (command.empty()) {
        KVLog("MenuRating::requestRatings() -> unknown page [%d]", ratingType);
        return;
    }
    GameServer::getInstance()->sendProfileCommand(command, VariantMap(), this, callback);
}

// ---- Rules

std::vector<int> MenuRating::getListRows(const VariantVector& ratings) {
    // Gives indexes into `ratings`, with `kGapRow` wherever places are left out. Places 1, 2, 3,
    // 3, 57, 58 give 0, 1, 2, gap, 4, 5: the second 3 is dropped, and the jump from 3 to 57 adds
    // the gap.
    std::vector<int> rows;
    int lastPlace = 0;
    for (size_t i = 0; i < ratings.size(); ++i) {
        const int place = Helper::getMapInt(entryMap(ratings[i]), "ID");
        // Only rising places pass, which drops duplicates, lower places and those of 0 or less. As
        // the comparison starts from 0, a list whose first place is 5 begins with a gap row.
        if (place <= lastPlace) {
            continue;
        }
        if (place - lastPlace > 1) {
            rows.push_back(kGapRow);
        }
        rows.push_back(static_cast<int>(i));
        lastPlace = place;
    }
    return rows;
}

// Parts of a day are dropped, but the result is at least 1: two and a half days give 2, and the
// last few hours still give 1.
int MenuRating::getSeasonDays(int untilEnd) { return std::max(1, untilEnd / kSecondsPerDay); }

std::string MenuRating::getRequestCommand(int ratingType) {
    const int count = static_cast<int>(sizeof(kCommands) / sizeof(kCommands[0]));
    // The lower bound also catches -1, the value of "no page". The empty string tells
    // `requestRatings` that there is nothing to send.
    return ratingType >= 0 && ratingType < count ? kCommands[ratingType] : std::string();
}

std::string MenuRating::getRewardRowName(int from, int to) {
    // A single place is named by its number, a range by both: 3 to 3 gives "3" and 4 to 5 gives
    // "4_5". The layout's reward rows must have these names.
    if (from == to) {
        return intText(from);
    }
    // Two 32-bit numbers with their signs, the underscore and the closing zero need at most 24
    // bytes.
    char name[32];
    std::snprintf(name, sizeof(name), "%d_%d", from, to);
    return name;
}

// ---- Page parts

void MenuRating::setRewardRowValue(engine::Node* reward, int from, int to, int gold) {
    // Looks among the direct children only. A range for which the layout has no row is skipped.
    engine::Node* row = reward ? reward->getChildByName(getRewardRowName(from, to)) : nullptr;
    if (!row) {
        return;
    }
    // Set both ways, so a row hidden for 0 gold comes back when a later call brings an amount.
    row->setVisible(gold != 0);
    Helper::findNodeByNameSetText(row, "COUNT", intText(gold));
}

void MenuRating::setTimeToSeason(engine::Node* pageNode, int untilStart, int untilEnd) {
    engine::Node* cup = Helper::findNodeByName(pageNode, "CUP");
    if (!cup) {
        return;
    }
    // Open means already started and not yet ended: (0, 5000) is open, while (5000, 0) and (0, 0)
    // are closed. Both parts get their text, but one of them is visible.
    const bool open = untilStart == 0 && untilEnd > 0;
    engine::Node* openNode = Helper::findNodeByName(cup, "OPEN");
    engine::Node* closedNode = Helper::findNodeByName(cup, "CLOSED");
    if (openNode) {
        openNode->setVisible(open);
        Helper::findNodeByNameSetText(openNode, "DAYS", intText(getSeasonDays(untilEnd)));
    }
    if (closedNode) {
        closedNode->setVisible(!open);
        Helper::findNodeByNameSetText(closedNode, "TIMETOOPEN", Helper::SecondsToTimeString(untilStart));
    }
}

void MenuRating::normalizeScrollLayout(MenuLayoutBox* list) {
    auto* view = Helper::findParentNodeWithType<engine::ui::ScrollView>(list);
    if (!list) {
        return;
    }
    // A list outside a scroll view needs just its own layout; inside one, list and view are laid
    // out together. The callers come here after adding the rows, so that the new rows are taken
    // into account.
    if (!view) {
        list->forceDoLayout();
        return;
    }
    MenuFleetSelectMembers::layoutListInView(list, view);
}

MenuLayoutBox* MenuRating::getList(const Page& page) const {
    return Helper::findNodeByName<MenuLayoutBox>(page.node, kListName);
}

// ---- Player and royal pages

void MenuRating::updatePageDefault() { updatePlayerPage(RATING_TYPE_PLAYER, kPlayerRewardType, kPlayerTemplate); }

void MenuRating::updatePageRoyal() { updatePlayerPage(RATING_TYPE_ROYAL, kRoyalRewardType, kRoyalTemplate); }

void MenuRating::updatePlayerPage(int type, int rewardType, const char* rowTemplate) {
    Page* page = getPage(type);
    if (!page) {
        return;
    }
    // The rewards come from the game data and are there at once; the rows and the season time wait
    // for the reply.
    fillPlayerRewards(*page, rewardType);
    if (MenuLayoutBox* list = getList(*page)) {
        list->removeAllChildren();
    }
    // The type is captured, not the page pointer, and the page is looked up again in the reply.
    // `rowTemplate` is captured as a bare pointer, so it must point to text that outlives the
    // request.
    requestRatings(type, [this, type, rowTemplate](const VariantMap& reply) {
        if (type == RATING_TYPE_ROYAL) {
            KVLog("updatePageRoyal resp");
        }
        fillPlayerList(type, rowTemplate, reply);
    });
}

void MenuRating::fillPlayerRewards(const Page& page, int rewardType) {
    engine::Node* reward = Helper::findNodeByName(page.node, kRewardName);
    // Reward rows of the layout that the data does not mention keep the state they have.
    for (const VariantMap& row : Zarezaduv::getInstance()->getRatingRewardData(rewardType)) {
        setRewardRowValue(reward, Helper::getMapInt(row, "PlaceFrom"), Helper::getMapInt(row, "PlaceTo"),
                          Helper::getMapInt(row, "Gold"));
    }
}

void MenuRating::fillPlayerList(int type, const char* rowTemplate, const VariantMap& reply) {
    Page* page = getPage(type);
    MenuLayoutBox* list = page ? getList(*page) : nullptr;
    if (!page) {
        return;
    }
    // These ratings have no waiting time before a start, so the page counts as open while
    // `timeToReset` is above 0. It is set before the list is checked, and so also appears on a
    // page without a list.
    setTimeToSeason(page->node, 0, Helper::getMapInt(reply, "timeToReset"));
    if (!list) {
        KVLog("MenuRating::fillPlayerList() -> list missing [%s]", kListName);
        return;
    }
    // Emptied again although the request did so too, so the rows shown come from this reply alone.
    list->removeAllChildren();
    const VariantVector& ratings = Helper::getMapVector(reply, "ratings");
    const std::vector<int> rows = getListRows(ratings);
    // Gap rows count towards the limit as well. The log gives the number of rows before the cut.
    if (rows.size() > kMaxRows) {
        KVLog("MenuRating::fillPlayerList() -> list cut [%zu]", rows.size());
    }
    static const VariantMap kGap;
    for (size_t i = 0; i < rows.size() && i < kMaxRows; ++i) {
        // An empty map is the sign for a gap row in `createMemberButtonDefault`. Both sides of the
        // choice are existing maps of the same type, so the reference binds without copying one,
        // and `kGap` has to be a named object for that.
        const VariantMap& entry = rows[i] == kGapRow ? kGap : entryMap(ratings[rows[i]]);
        if (ButtonSimple* row = createMemberButtonDefault(entry, rowTemplate)) {
            list->addChild(row);
        }
    }
    normalizeScrollLayout(list);
}

ButtonSimple* MenuRating::createRow(const char* rowTemplate) {
    auto* row = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplate(rowTemplate));
    if (!row) {
        KVLog("MenuRating::createRow() -> template missing [%s]", rowTemplate);
        return nullptr;
    }
    // Shown whatever visibility the template itself has.
    row->setVisible(true);
    return row;
}

ButtonSimple* MenuRating::createMemberButtonDefault(const VariantMap& entry, const char* rowTemplate) {
    ButtonSimple* row = createRow(rowTemplate);
    if (!row) {
        return nullptr;
    }
    // A gap row shows "..." as its place and hides its other direct children. It gets neither a
    // tag nor a listener and takes no touches, so it cannot open a profile.
    if (entry.empty()) {
        for (engine::Node* child : row->getChildren()) {
            child->setVisible(child->getName() == "PLACE");
        }
        Helper::findNodeByNameSetVisible(row, "PLACE", true);
        Helper::findNodeByNameSetText(row, "PLACE", "...");
        row->setTouchEnabled(false);
        return row;
    }
    // In these entries "ID" is the place and "PlayerID" the player. League entries differ: there
    // "ID" is what opens the fleet, and the place has a field of its own.
    const int place = Helper::getMapInt(entry, "ID");
    const int rating = Helper::getMapInt(entry, "Rating");
    row->setTag(Helper::getMapInt(entry, "PlayerID"));
    row->addClickEventListener([this](engine::Ref* sender) { btnPlayerTapped(sender); });
    Helper::findNodeByNameSetText(row, "PLACE", intText(place));
    // Place 2 with a rating of 0 gets no icon, nor does place 4 with any rating.
    Helper::findNodeByNameSetVisible(row, "TREEICON", place <= kTreeIconPlaces && rating > 0);
    // When no icon can be made, the template's own ICONBACK stays in the row.
    if (MenuMemberIcon* icon =
            MenuMemberIcon::create(Helper::getMapInt(entry, "Icon"), Helper::getMapInt(entry, "Paid"), kAvatarSize)) {
        Helper::fineNodeByNameReplaceChild(row, "ICONBACK", icon);
    }
    Helper::findNodeByNameSetText(row, "NAME", Helper::getMapString(entry, "Name"));
    Helper::findNodeByNameSetText(row, "FLEETNAME", Helper::getMapString(entry, "ClanName"));
    Helper::findNodeByNameSetText(row, "RATING", intText(rating));
    return row;
}

// ---- League pages

void MenuRating::updatePageLeague(int type) {
    Page* page = getPage(type);
    const int league = Zarezaduv::ratingTypeToLeague(type);
    // Without a page or a league nothing is requested. The page still counts as loaded, since
    // `setCurrPage` has already set the flag.
    if (!page || league == CLAN_LEAGUE_NONE) {
        return;
    }
    const LeagueRewards rewards = leagueRewards(league);
    engine::Node* reward = Helper::findNodeByName(page->node, kRewardName);
    setRewardRowValue(reward, 1, 1, rewards.top1);
    setRewardRowValue(reward, 2, 2, rewards.top2);
    setRewardRowValue(reward, 3, 3, rewards.top3);
    // Places 4 and 5 share one row, named "4_5", and one amount.
    setRewardRowValue(reward, 4, 5, rewards.top45);
    // First the time until the start, then the time until the end. Unlike on the player pages, the
    // times are known before the reply, which does not change them.
    const std::pair<int, int> season = WofManager::getInstance()->getTimeToSeason();
    setTimeToSeason(page->node, season.first, season.second);
    if (MenuLayoutBox* list = getList(*page)) {
        list->removeAllChildren();
    }
    requestRatings(type, [this, type](const VariantMap& reply) { fillLeagueList(type, reply); });
}

// Takes the entries in the order of the reply: no gap rows are added and no places are compared,
// unlike in the player list.
void MenuRating::fillLeagueList(int type, const VariantMap& reply) {
    Page* page = getPage(type);
    MenuLayoutBox* list = page ? getList(*page) : nullptr;
    if (!list) {
        KVLog("MenuRating::fillLeagueList() -> list missing [%s]", kListName);
        return;
    }
    list->removeAllChildren();
    const int league = Zarezaduv::ratingTypeToLeague(type);
    const VariantVector& ratings = Helper::getMapVector(reply, "ratings");
    if (ratings.size() > kMaxRows) {
        KVLog("MenuRating::fillLeagueList() -> list cut [%zu]", ratings.size());
    }
    // Entries beyond the limit are left out; the log above gives the full number.
    for (size_t i = 0; i < ratings.size() && i < kMaxRows; ++i) {
        if (ButtonSimple* row = createMemberButtonLeague(league, entryMap(ratings[i]))) {
            list->addChild(row);
        }
    }
    normalizeScrollLayout(list);
}

ButtonSimple* MenuRating::createMemberButtonLeague(int league, const VariantMap& entry) {
    ButtonSimple* row = createRow(kLeagueTemplate);
    if (!row) {
        return nullptr;
    }
    // The place and rating fields are named per league, so the suffix must belong to the league of
    // the page; another one would read different fields.
    const std::string suffix = ClanManager::toRatingFieldSuffix(static_cast<EClanLeague>(league));
    // Read by `btnClanTapped` to open the fleet, whereas the tag of a player row opens a profile.
    row->setTag(Helper::getMapInt(entry, "ID"));
    row->addClickEventListener([this](engine::Ref* sender) { btnClanTapped(sender); });
    Helper::findNodeByNameSetText(row, "NUMBER", intText(Helper::getMapInt(entry, "Place" + suffix)));
    Helper::findNodeByNameSetText(row, "FLEETRATING", intText(Helper::getMapInt(entry, "Rating" + suffix)));
    Helper::findNodeByNameSetText(row, "FLEETNAME", Helper::getMapString(entry, "Name"));
    if (MenuMemberClanIcon* icon = MenuMemberClanIcon::create(Helper::getMapInt(entry, "Icon"), kLeagueIconSize)) {
        Helper::fineNodeByNameReplaceChild(row, "FLEETICON", icon);
    }
    // "Head" is a map inside the entry with its own "Name" and "Icon". They fill ADMIRALNAME and
    // AVATAR, while the same fields of the entry itself fill FLEETNAME and FLEETICON.
    const VariantMap& head = Helper::getMapMap(entry, "Head");
    Helper::findNodeByNameSetText(row, "ADMIRALNAME", Helper::getMapString(head, "Name"));
    if (MenuMemberIcon* avatar =
            MenuMemberIcon::create(Helper::getMapInt(head, "Icon"), Helper::getMapInt(head, "Paid"), kLeagueIconSize)) {
        Helper::fineNodeByNameReplaceChild(row, "AVATAR", avatar);
    }
    return row;
}

// ---- Taps

void MenuRating::openOnTopmost(engine::Node* popup) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    // A popup that could not be created, or the lack of a topmost node, makes the tap do nothing.
    if (popup && topmost) {
        topmost->addChild(popup, kPopupZ);
    }
}

void MenuRating::btnPlayerTapped(engine::Ref* sender) {
    if (auto* row = dynamic_cast<engine::Node*>(sender)) {
        openOnTopmost(MenuProfile::create(row->getTag()));
    }
}

void MenuRating::btnClanTapped(engine::Ref* sender) {
    if (auto* row = dynamic_cast<engine::Node*>(sender)) {
        openOnTopmost(MenuFleet::create(row->getTag()));
    }
}
