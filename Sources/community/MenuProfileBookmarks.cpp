/*
 * Shows the player's favourites in a popup and keeps the list in step with their count.
 * Initialisation requests the favourites by their IDs and starts a repeating check, which asks
 * again when the current count differs from the one last requested. Every reply replaces the
 * stored players and presents the list anew. The search button opens the player search and closes
 * this popup.
 */
#include "community/MenuProfileBookmarks.h"

#include "community/MenuProfileSearch.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"

#include <new>

MenuProfileBookmarks* MenuProfileBookmarks::_instance = nullptr;

MenuProfileBookmarks* MenuProfileBookmarks::create() {
    auto* popup = new (std::nothrow) MenuProfileBookmarks();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    // Reached with null or with a popup whose init failed; deleting null does nothing, and the
    // destructor clears `_instance` again.
    delete popup;
    return nullptr;
}

MenuProfileBookmarks::MenuProfileBookmarks() { _instance = this; }

MenuProfileBookmarks::~MenuProfileBookmarks() {
    unschedule(kCheckBookmarksKey);
    // A newer popup may have registered itself before this one is destroyed; its pointer must
    // survive.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuProfileBookmarks::getDescription() const { return "MenuProfileBookmarks"; }

std::string MenuProfileBookmarks::countText(int count) const {
    return std::to_string(count) + "/" + std::to_string(kMaxFavorites);
}

bool MenuProfileBookmarks::init() {
    if (!MenuPopupPsd::init(kLayout, false) || !initList(false)) {
        return false;
    }
    requestBookmarks();
    schedule([this](float) { checkBookmarks(); }, kCheckBookmarksInterval, kCheckBookmarksKey);
    return true;
}

void MenuProfileBookmarks::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The closing test keeps a second tap during the closing from opening another search.
    if (node && node->getName() == "#button_search" && !isClosing()) {
        openOnTopmost(MenuProfileSearch::create());
        close();
    }
}

void MenuProfileBookmarks::requestBookmarks() {
    GamePlayer* player = GamePlayer::getInstance();
    // Recorded before the request goes out, so checks made while the reply is pending see equal
    // counts and send nothing. Going from 5 to 6 favourites causes one new request.
    _requestedCount = static_cast<int>(player->getFavoritePlayers().size());
    player->requestPlayersByIDs(player->getFavoritePlayerIDs(), this,
                                [this](const VariantMap& reply) { updateBookmarks(reply); });
}

void MenuProfileBookmarks::checkBookmarks() {
    const int count = static_cast<int>(GamePlayer::getInstance()->getFavoritePlayers().size());
    if (count != _requestedCount) {
        requestBookmarks();
    }
}

void MenuProfileBookmarks::updateBookmarks(const VariantMap& reply) {
    // The count compared stays the one asked for: a reply that lacks a player (an
    // account gone from the server) must not make every check ask again.
    _players = Helper::getMapInt(reply, "Result") == 0 ? Helper::getMapVector(reply, "Players") : VariantVector();
    touchAll(nullptr);
    present();
}

ButtonSimple* MenuProfileBookmarks::createBookmark(int, const VariantMap& player) { return createPlayerRow(player); }
