/*
 * Lists the player's bookmarked fleets and keeps the list current while the popup is open.
 * requestBookmarks remembers how many bookmarks there were and asks for their fleets, and the
 * reply fills the list through updateBookmarks. A repeating check compares the remembered count
 * with the manager's and requests again when they differ.
 */
#include "fleets/MenuFleetBookmarks.h"

#include "fleets/MenuFleet.h"
#include "fleets/MenuFleetSearch.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <new>

namespace {

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

} // namespace

MenuFleetBookmarks* MenuFleetBookmarks::_instance = nullptr;

MenuFleetBookmarks* MenuFleetBookmarks::create() {
    auto* popup = new (std::nothrow) MenuFleetBookmarks();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetBookmarks::MenuFleetBookmarks() { _instance = this; }

MenuFleetBookmarks::~MenuFleetBookmarks() {
    // Stops the repeating check, whose callback holds this popup; the key must be the one used in
    // init.
    unschedule(kCheckBookmarksKey);
    // A newer popup may already have taken the pointer, which then has to stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuFleetBookmarks::getDescription() const { return "MenuFleetBookmarks"; }

bool MenuFleetBookmarks::init() {
    if (!MenuPopupPsd::init(kLayout, false)) {
        return false;
    }
    if (auto* search = dynamic_cast<ButtonSimple*>(findNode("#button_search"))) {
        search->addClickEventListener([this](engine::Ref*) { btnSearchTapped(); });
    }
    // The list must be ready before the request, because the reply fills it.
    if (!initList(false)) {
        return false;
    }
    requestBookmarks();
    schedule([this](float) { checkBookmarks(); }, kCheckBookmarksInterval, kCheckBookmarksKey);
    return true;
}

void MenuFleetBookmarks::btnSearchTapped() {
    // Ignores further taps while the popup is closing, so a second search popup is not opened.
    if (isClosing()) {
        return;
    }
    openOnTopmost(MenuFleetSearch::create());
    close();
}

void MenuFleetBookmarks::requestBookmarks() {
    ClanManager* manager = clans();
    // Taken when the request is sent, not when the reply arrives. A bookmark added or removed in
    // between therefore makes the next check ask again.
    _requestedCount = static_cast<int>(manager->getFavoriteClans().size());
    manager->requestClansByIDs(manager->getFavoriteClanIDs(), this,
                               [this](const VariantMap& reply) { updateBookmarks(reply); });
}

void MenuFleetBookmarks::checkBookmarks() {
    if (static_cast<int>(clans()->getFavoriteClans().size()) != _requestedCount) {
        requestBookmarks();
    }
}

void MenuFleetBookmarks::updateBookmarks(const VariantMap& reply) {
    // A named empty list, so the reference below has something to refer to until the method ends.
    const VariantVector none;
    // A reply without "Result" reads as -1 and is treated as failed, which lists no fleets.
    const VariantVector& fleets =
        Helper::getMapInt(reply, "Result", -1) == 0 ? Helper::getMapVector(reply, "Clans") : none;
    KVLog("updateBookmarks() -> %zu", fleets.size());
    // Shows the number of bookmarks requested, not of fleets returned: 3 bookmarks give "3/20"
    // even if the reply failed.
    Helper::findNodeByNameSetText(_psdScene, "NUMBER_BOOKMARKS",
                                  std::to_string(_requestedCount) + "/" + std::to_string(MenuFleet::kMaxBookmarks));
    listFleets(fleets);
    present();
}

ButtonSimple* MenuFleetBookmarks::createBookmark(int index, const VariantMap& clan) {
    return createFleetEntry(index, clan);
}
