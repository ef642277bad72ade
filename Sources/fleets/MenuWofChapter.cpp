/*
 * Keeps the pages of one league tab, the rating on that tab and the season clock on the cup
 * button. Pages are selected as the screen selects chapters: the tag on a page's tab is its index.
 * A page is prepared when it is current in an active chapter, either on selecting the page or on
 * activating the chapter, so a chapter that is built but not shown does not prepare its first
 * page. The rating follows fleet events, while the clock follows the one-second timer.
 */
#include "fleets/MenuWofChapter.h"

#include "community/MenuRating.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuWofPage.h"
#include "fleets/WofManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <algorithm>

namespace {

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

MenuWofChapter::MenuWofChapter(MenuWof* owner, engine::Node* node, ButtonToggle* toggle, EClanLeague league)
    : _owner(owner), _node(node), _toggle(toggle), _league(league) {
    _cupButton = node ? Helper::findNodeByName<ButtonSimple>(node, "#button_cup") : nullptr;
    if (_cupButton) {
        _cupButton->addClickEventListener([this](engine::Ref* sender) { btnCupTapped(sender); });
    }
    // The fleet chapter comes with CLAN_LEAGUE_NONE and has no league rating to show.
    if (_league != CLAN_LEAGUE_NONE) {
        updateTglRating();
        updateBtnCup();
    }
    // The call through updateSecond is virtual, so from the first tick a derived chapter's
    // override runs too. The target given here, this, is what the destructor uses to remove the
    // timer.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateSecond(dt); }, this,
                                                              kSecondInterval, false, kSecondKey);
}

MenuWofChapter::~MenuWofChapter() {
    // The timer's lambda holds this, so it must be gone before the object is. The IfExists form
    // allows for a director that has already been destroyed.
    if (engine::Director* director = engine::Director::getInstanceIfExists()) {
        director->getScheduler()->unscheduleAllForTarget(this);
    }
    for (MenuWofPage* page : _pages) {
        delete page;
    }
}

void MenuWofChapter::prepare() {
    if (_currPage) {
        _currPage->prepare();
    }
}

void MenuWofChapter::updateSecond(float) { updateBtnCup(); }

void MenuWofChapter::clanChanged(int clanID, const VariantMap&, const std::string&, int) {
    // The test against 0 matters for a player without a fleet: their own ID is 0 and would
    // otherwise match an event carrying clanID 0.
    if (clanID != 0 && clanID == clans()->getClanID()) {
        updateTglRating();
    }
}

// Arguments are ignored and all values are read again from the ClanManager, so this runs for any
// fleet's joining, not just the player's.
void MenuWofChapter::clanJoinedToLeague(int, int, EClanLeague) { updateTglRating(); }

// ---- Pages

void MenuWofChapter::addPage(MenuWofPage* page) {
    if (!page) {
        return;
    }
    if (ButtonToggle* tab = page->getToggle()) {
        tab->setTag(static_cast<int>(_pages.size()));
        tab->addClickEventListener([this](engine::Ref* sender) { tglPageTapped(sender); });
    }
    showNode(page->getNode(), false);
    _pages.push_back(page);
}

// Can be called while the chapter is inactive, as the constructors of the chapters do. The page is
// then marked active but left unprepared until setActive(true) prepares it.
void MenuWofChapter::setCurrPage(int index) {
    if (_currPage) {
        _currPage->setActive(false);
    }
    _currPage = getPage(index);
    if (!_currPage) {
        return;
    }
    _currPage->setActive(true);
    if (_active) {
        _currPage->prepare();
    }
}

MenuWofPage* MenuWofChapter::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? _pages[static_cast<size_t>(index)] : nullptr;
}

int MenuWofChapter::getPageIndex(MenuWofPage* page) const {
    const auto found = std::find(_pages.begin(), _pages.end(), page);
    return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

// Switching off leaves _currPage as it is, so the chapter comes back on the page it was left on,
// and that page is prepared again.
void MenuWofChapter::setActive(bool active) {
    showNode(_node, active);
    if (_toggle) {
        _toggle->setToggleState(active);
    }
    _active = active;
    if (active) {
        prepare();
    }
}

void MenuWofChapter::tglPageTapped(engine::Ref* sender) {
    if (auto* tab = dynamic_cast<engine::Node*>(sender)) {
        setCurrPage(tab->getTag());
    }
}

// ---- Cup and rating

void MenuWofChapter::btnCupTapped(engine::Ref*) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    MenuRating* rating = MenuRating::create(Zarezaduv::leagueToRatingType(_league));
    if (topmost && rating) {
        topmost->addChild(rating, kPopupZ);
    }
}

void MenuWofChapter::updateTglRating() {
    if (!_toggle || _league == CLAN_LEAGUE_NONE) {
        return;
    }
    ClanManager* manager = clans();
    // Tests the league the fleet is in, not this chapter's league: a fleet in Expert sees the
    // rating block on the Master tab as well.
    Helper::findNodeByNameSetVisible(_toggle, "RATING", manager->getClanLeague() != CLAN_LEAGUE_NONE);
    const int place = manager->getClanRatingPlace(_league);
    const int old = manager->getClanRatingPlaceOld(_league);
    const int value = manager->getClanRatingValue(_league);
    // A smaller place is better. Going from place 5 to 3 shows UP, from 3 to 5 shows DOWN, and an
    // unchanged place hides both.
    Helper::findNodeByNameSetVisible(_toggle, "UP", place < old);
    Helper::findNodeByNameSetVisible(_toggle, "DOWN", old < place);
    Helper::findNodeByNameSetText(_toggle, "PLACE", MenuFleet::numberText(place));
    Helper::findNodeByNameSetText(_toggle, "NUMBER", MenuFleet::numberText(value));
}

// Integer division drops the started day: 200000 seconds give 2. Anything under a day, such as
// 3600, gives 0 and is raised to 1, as is a negative time.
int MenuWofChapter::getSeasonDaysLeft(int secondsToFinish) { return std::max(1, secondsToFinish / kSecondsPerDay); }

void MenuWofChapter::updateBtnCup() {
    if (!_cupButton) {
        return;
    }
    WofManager* league = WofManager::getInstance();
    const bool open = league->isSeasonActive();
    // The first value is the seconds until the season starts, the second the seconds until it
    // finishes.
    const auto times = league->getTimeToSeason();
    engine::Node* openNode = Helper::findNodeByName(_cupButton, "OPEN");
    engine::Node* closedNode = Helper::findNodeByName(_cupButton, "CLOSED");
    showNode(openNode, open);
    showNode(closedNode, !open);
    // Both texts are written on each call, including the one in the hidden node; only the
    // visibility above depends on the season.
    if (openNode) {
        Helper::findNodeByNameSetText(openNode, "DAYS", std::to_string(getSeasonDaysLeft(times.second)));
    }
    if (closedNode) {
        Helper::findNodeByNameSetText(closedNode, "TIMETOOPEN", Helper::SecondsToTimeString(times.first));
    }
}

// ---- Lookups

engine::Node* MenuWofChapter::findInTop(const std::string& name) const {
    // Searches in two steps so that a name is matched within the top strip and not elsewhere in
    // the chapter. A missing chapter node or strip ends in null.
    engine::Node* top = findInChapter("#fullTop");
    return top ? Helper::findNodeByName(top, name) : nullptr;
}

ButtonToggle* MenuWofChapter::findTabInTop(const std::string& name) const {
    // Null both for a missing node and for a node of another type.
    return dynamic_cast<ButtonToggle*>(findInTop(name));
}

engine::Node* MenuWofChapter::findInChapter(const std::string& name) const {
    return _node ? Helper::findNodeByName(_node, name) : nullptr;
}
