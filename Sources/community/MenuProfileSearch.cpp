/*
 * Connects the edit box to `_search`, which decides when a filter is sent, and puts the answers
 * into the shared player list. Typed text and return go into `_search`; it calls back
 * `sendSearch`, whose reply passes `handleReply` and ends in `updateList`. Apart from that, a
 * repeating timer refreshes the badge on the favourites button.
 */
#include "community/MenuProfileSearch.h"

#include "community/MenuProfileBookmarks.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"

#include <new>

MenuProfileSearch* MenuProfileSearch::_instance = nullptr;

MenuProfileSearch* MenuProfileSearch::create() {
    auto* popup = new (std::nothrow) MenuProfileSearch();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuProfileSearch::MenuProfileSearch()
    : _search(this, kMinFilterBytes, kTypingDelay, kRequestActionTag,
              [this](const std::string& filter) { sendSearch(filter); }) {
    _instance = this;
}

MenuProfileSearch::~MenuProfileSearch() {
    unschedule(kCheckBookmarksKey);
    if (_editBox) {
        // The edit box may outlast this part of the object, so it must not keep a pointer to a
        // delegate that is being destroyed.
        _editBox->setDelegate(nullptr);
    }
    // An older popup can be destroyed after a newer one was made; the comparison keeps the newer
    // pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuProfileSearch::getDescription() const { return "MenuProfileSearch"; }

std::string MenuProfileSearch::countText(int count) const { return std::to_string(count); }

bool MenuProfileSearch::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    _editBox = dynamic_cast<engine::ui::EditBox*>(findNode("#edit"));
    if (!_editBox || !initList(true)) {
        return false;
    }
    updateBadge("#button_bookmarks");
    _editBox->setMaxLength(kMaxFilterLength);
    _editBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    _editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    _editBox->setDelegate(this);
    // Starts from an empty list: no rows, a count of 0 and the "all" toggle on.
    updateList(VariantVector());
    schedule([this](float) { updateBadge("#button_bookmarks"); }, kCheckBookmarksInterval, kCheckBookmarksKey);
    return true;
}

void MenuProfileSearch::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A tap that arrives while the popup is closing opens no second bookmarks popup.
    if (node && node->getName() == "#button_bookmarks" && !isClosing()) {
        openOnTopmost(MenuProfileBookmarks::create());
        close();
    }
}

void MenuProfileSearch::editBoxEditingDidBegin(engine::ui::EditBox*) {}

void MenuProfileSearch::editBoxEditingDidEndWithAction(engine::ui::EditBox*, EditBoxEndAction) {}

void MenuProfileSearch::editBoxTextChanged(engine::ui::EditBox*, const std::string& text) { _search.textChanged(text); }

void MenuProfileSearch::editBoxReturn(engine::ui::EditBox* box) { _search.returnPressed(box->getText()); }

void MenuProfileSearch::requestList() { _search.request(); }

void MenuProfileSearch::sendSearch(const std::string& filter) {
    // The filter is captured by value, because by the time of the reply the newest filter may be a
    // different one.
    GamePlayer::getInstance()->requestPlayersByNameFilter(
        filter, this, [this, filter](const VariantMap& reply) { handleReply(filter, reply); });
}

void MenuProfileSearch::handleReply(const std::string& sentFilter, const VariantMap& reply) {
    // `takeReply` stands first so that it hears of failed replies too; behind the result check it
    // would be skipped for them. A failed or stale reply leaves the present list as it is.
    if (_search.takeReply(sentFilter) && Helper::getMapInt(reply, "Result") == 0) {
        updateList(Helper::getMapVector(reply, "Players"));
    }
}

void MenuProfileSearch::updateList(const VariantVector& players) {
    _players = players;
    listPlayers(isOnlineFilter());
}

ButtonSimple* MenuProfileSearch::createButton(int, const VariantMap& player) { return createPlayerRow(player); }
