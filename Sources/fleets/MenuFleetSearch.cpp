/*
 * Runs a search popup in which edit box events feed `_search`, and `_search` calls back into
 * sendSearch() when a filter is due. The reply comes back paired with the filter it was sent for,
 * and it refills the list and the count label once `_search` accepts it and its result is 0.
 * Alongside this, a scheduled check refreshes the bookmark count on its button.
 */
#include "fleets/MenuFleetSearch.h"

#include "fleets/MenuFleetBookmarks.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"

#include <new>

namespace {

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

} // namespace

MenuFleetSearch* MenuFleetSearch::_instance = nullptr;

MenuFleetSearch* MenuFleetSearch::create() {
    auto* popup = new (std::nothrow) MenuFleetSearch();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    // A failed init() ends here before autorelease(), so the destructor also runs on a half-built
    // popup whose edit box may never have been found.
    delete popup;
    return nullptr;
}

MenuFleetSearch::MenuFleetSearch()
    : _search(this, kMinFilterBytes, kTypingDelay, kRequestActionTag,
              [this](const std::string& filter) { sendSearch(filter); }) {
    _instance = this;
}

MenuFleetSearch::~MenuFleetSearch() {
    unschedule(kCheckBookmarksKey);
    if (_editBox) {
        // Detached so that an edit box which outlives this object cannot call into it.
        _editBox->setDelegate(nullptr);
    }
    // Another popup may have taken over `_instance` since; its pointer must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuFleetSearch::getDescription() const { return "MenuFleetSearch"; }

bool MenuFleetSearch::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    if (auto* bookmarks = dynamic_cast<ButtonSimple*>(findNode("#button_bookmarks"))) {
        bookmarks->labelNumberLimit = false;
        bookmarks->setLabelNumberNormalPosition(engine::Vec2(0.8f, 0.5f));
        bookmarks->addClickEventListener([this](engine::Ref*) { btnBookmarksTapped(); });
    }
    updateBookmarksBadge();
    _editBox = dynamic_cast<engine::ui::EditBox*>(findNode("#edit"));
    // Looked up before any entry exists: every entry holds a label of the same name.
    _count = findNode("MEMBERS_COUNT");
    if (!_editBox || !initList(true)) {
        return false;
    }
    _editBox->setMaxLength(kMaxFilterLength);
    _editBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    _editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    _editBox->setDelegate(this);
    // Takes the same path as a search reply, so the count label is written before the first
    // search.
    updateClanList(VariantVector());
    schedule([this](float) { updateBookmarksBadge(); }, kCheckBookmarksInterval, kCheckBookmarksKey);
    return true;
}

void MenuFleetSearch::updateBookmarksBadge() {
    if (auto* bookmarks = dynamic_cast<ButtonSimple*>(findNode("#button_bookmarks"))) {
        bookmarks->setLabelNumber(static_cast<int>(clans()->getFavoriteClans().size()));
    }
}

void MenuFleetSearch::btnBookmarksTapped() {
    // Without this, a second tap during closing would open another bookmarks popup.
    if (isClosing()) {
        return;
    }
    openOnTopmost(MenuFleetBookmarks::create());
    close();
}

void MenuFleetSearch::editBoxEditingDidBegin(engine::ui::EditBox*) {}

void MenuFleetSearch::editBoxTextChanged(engine::ui::EditBox*, const std::string& text) { _search.textChanged(text); }

void MenuFleetSearch::editBoxEditingDidEndWithAction(engine::ui::EditBox*, EditBoxEndAction) {}

void MenuFleetSearch::editBoxReturn(engine::ui::EditBox* box) { _search.returnPressed(box->getText()); }

void MenuFleetSearch::requestClanList() { _search.request(); }

void MenuFleetSearch::sendSearch(const std::string& filter) {
    // The filter is captured by value, so the reply can be matched with the text that was sent
    // even if the player has typed on.
    clans()->requestClansByNameFilter(
        filter, this, [this, filter](const VariantMap& reply) { handleClansByNameFilterReceived(filter, reply); });
}

void MenuFleetSearch::handleClansByNameFilterReceived(const std::string& sentFilter, const VariantMap& reply) {
    // A reply without "Result" reads as -1, which counts as a failure and leaves the shown list as
    // it was.
    const int result = Helper::getMapInt(reply, "Result", -1);
    KVLog("handleClansByNameFilterReceived() -> %d", result);
    // takeReply() has to stay the first operand: it must run for failed replies too, or the search
    // would still count as out and a waiting filter would not be sent.
    if (_search.takeReply(sentFilter) && result == 0) {
        updateClanList(Helper::getMapVector(reply, "Clans"));
    }
}

void MenuFleetSearch::updateClanList(const VariantVector& clans) {
    _shownCount = listFleets(clans);
    Helper::findNodeByNameSetText(_count, "MEMBERS_COUNT", std::to_string(_shownCount));
}

ButtonSimple* MenuFleetSearch::createClanButton(int index, const VariantMap& clan) {
    return createFleetEntry(index, clan);
}
