/*
 * Keeps a list of finished-war logs and shows it as rows, fetched from the server page by page.
 * prepare() and a pull past the bottom both go through requestLogs(), which hands the sending to
 * the subclass's requestLogsImp(). The reply returns through replyHandler() to
 * handleRequestLogs(), which fills _logs and has updateInfo() build the rows. _logsShown marks how
 * far _logs has been turned into rows. A row carries its log's ID as tag, and a tap looks the log
 * up again by it.
 */
#include "fleets/MenuWofPageLeagueHistory.h"

#include "battle/scene/BattleScene.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "fleets/MenuCWCountry.h"
#include "fleets/MenuFleetSelectMembers.h"
#include "fleets/MenuWofLogPopup.h"
#include "fleets/WofManager.h"
#include "fleets/WofWarStatus.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <string>

namespace {

// An empty key gives an empty text without a lookup, so a side without a result key shows a blank.
std::string localized(const std::string& key) {
    return key.empty() ? std::string() : LocalizationSystem::getInstance()->getLocalizedString(key);
}

} // namespace

// No rows are built here: a virtual call from this constructor would not reach a subclass's
// updateLogButton(). The subclass constructors run updateInfo(false) instead.
MenuWofPageLeagueHistory::MenuWofPageLeagueHistory(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle,
                                                   EClanLeague league, WofBattleType kind)
    : MenuWofPage(chapter, node, toggle, league), _kind(kind) {
    _listBox = node ? Helper::findNodeByName<MenuLayoutBox>(node, "#layoutV_top") : nullptr;
    _scrollView = Helper::findParentNodeWithType<engine::ui::ScrollView>(_listBox);
    if (_scrollView) {
        _scrollView->retain();
        _scrollView->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType event) { scrItemsEvent(sender, event); });
    }
}

MenuWofPageLeagueHistory::~MenuWofPageLeagueHistory() {
    if (_scrollView) {
        // The listener captures this page and the scroll view may outlive it, so the listener is
        // emptied first. After release() the pointer may no longer be used.
        _scrollView->addEventListener({});
        _scrollView->release();
    }
}

// The gates of requestLogs() apply here too: a page opened again within two seconds of its last
// request keeps the list it has.
void MenuWofPageLeagueHistory::prepare() { requestLogs(0); }

void MenuWofPageLeagueHistory::scrItemsEvent(engine::Ref*, engine::ui::ScrollView::EventType event) {
    // Without a held log there is no ID to page from, and back() on an empty list would be
    // undefined.
    if (event != engine::ui::ScrollView::EventType::BOUNCE_BOTTOM || _logs.empty()) {
        return;
    }
    if (_logs.size() >= kLogsMax) {
        return;
    }
    // Logs are appended in the order of the replies, so the last one held is where the next page
    // continues.
    requestLogs(Helper::getMapInt(_logs.back().asValueMap(), "ID"));
}

void MenuWofPageLeagueHistory::requestLogs(int lastID) {
    if (_requestInFlight) {
        return;
    }
    const int64_t now = engine::Clock::nowMicroseconds();
    // A device clock set back does not hold the gate shut until it catches up.
    const int64_t elapsed = now - _lastRequestMicros;
    // With a last request at 10,000,000, a call at 11,500,000 is refused (1,500,000 elapsed) and
    // one at 12,000,000 passes. A clock set back to 4,000,000 gives a negative gap and passes as
    // well. _requestedBefore keeps the initial 0 from counting as a request.
    if (_requestedBefore && elapsed >= 0 && elapsed < kRequestGapMicros) {
        return;
    }
    if (!GameServer::getInstance()->_loggedIn) {
        return;
    }
    // Set before the sending, so that a reply arriving within the call finds the flag up and
    // clears it. Raised afterwards, the flag would block every later request.
    _requestedBefore = true;
    _lastRequestMicros = now;
    _requestInFlight = true;
    requestLogsImp(lastID);
}

// The lastID is read from the reply, not remembered from the request, so the reply itself decides
// between replacing and appending.
GameServer::ResponseCallback MenuWofPageLeagueHistory::replyHandler() {
    return [this](const VariantMap& reply) {
        handleRequestLogs(Helper::getMapVector(reply, "logs"), Helper::getMapInt(reply, "lastID"));
    };
}

void MenuWofPageLeagueHistory::handleRequestLogs(const VariantVector& logs, int lastID) {
    // Lowered before the battle check; otherwise a reply dropped during a battle would end all
    // paging.
    _requestInFlight = false;
    if (BattleScene::_instance) {
        return;
    }
    if (lastID == 0) {
        _logs.clear();
    }
    appendLogs(logs);
    updateInfo(lastID > 0);
}

// Only maps enter _logs, which is why the other methods call asValueMap() on its entries
// unchecked. With 495 logs held, a page of 20 adds five and reports 15 as dropped in a single log
// line.
void MenuWofPageLeagueHistory::appendLogs(const VariantVector& logs) {
    size_t dropped = 0;
    for (size_t index = 0; index < logs.size(); ++index) {
        const Variant& log = logs[index];
        if (log.getType() != Variant::Type::MAP) {
            KVLog("MenuWofPageLeagueHistory::handleRequestLogs() -> log is not a map [%zu]", index);
            continue;
        }
        if (_logs.size() >= kLogsMax) {
            ++dropped;
            continue;
        }
        _logs.push_back(log);
    }
    if (dropped > 0) {
        KVLog("MenuWofPageLeagueHistory::handleRequestLogs() -> logs beyond the limit dropped [%zu]", dropped);
    }
}

void MenuWofPageLeagueHistory::updateInfo(bool afterPaging) {
    if (!_listBox) {
        return;
    }
    // The count goes back to 0 together with the rows; kept, it would make the loop below skip
    // logs that have lost their row.
    if (!afterPaging) {
        _listBox->removeAllChildren();
        _listBox->setSpacing(0.0f);
        _logsShown = 0;
    }
    // A page of older logs adds only its own rows below those already shown.
    for (; _logsShown < _logs.size(); ++_logsShown) {
        // A log whose row cannot be made still counts as shown, so the next page does not try it
        // again.
        if (ButtonSimple* row = createLogButton(_logs[_logsShown].asValueMap())) {
            _listBox->addChild(row);
        }
    }
    if (!_scrollView) {
        _listBox->forceDoLayout();
        return;
    }
    MenuFleetSelectMembers::layoutListInView(_listBox, _scrollView);
    if (afterPaging) {
        // Comes after the layout, since the position of the bottom depends on the height with the
        // new rows.
        _scrollView->jumpToBottom();
    }
}

std::string MenuWofPageLeagueHistory::getLogButtonTemplatePath(WofBattleType kind) {
    switch (kind) {
    case WOF_BATTLE_EXPERT:
        return "EXPERT/#scrollV_#fullHeight_history/#layoutV_top/#button_item";
    case WOF_BATTLE_MASTER:
        return "MASTER/#scrollV_#fullHeight_history/#layoutV_top/#button_item";
    case WOF_BATTLE_CW_PILLAGE:
        return "CW/#scrollV_#fullHeight_pillage/#layoutV_top/#button_item";
    case WOF_BATTLE_CW_WAR:
        return "CW/#scrollV_#fullHeight_history/#layoutV_top/#button_item";
    }
    return std::string();
}

// The row is made from the template in _layout, not from the list box, whose own children
// updateInfo() removes.
ButtonSimple* MenuWofPageLeagueHistory::createLogButton(const VariantMap& log) {
    const std::string path = getLogButtonTemplatePath();
    auto* row =
        _layout && !path.empty() ? dynamic_cast<ButtonSimple*>(_layout->createNodeTreeByTemplate(path)) : nullptr;
    if (!row) {
        KVLog("MenuWofPageLeagueHistory::createLogButton() -> template missing [%s]", path.c_str());
        return nullptr;
    }
    row->setVisible(true);
    // The tag holds the ID rather than the row holding a pointer, because _logs may move its
    // entries when it grows.
    row->setTag(Helper::getMapInt(log, "ID"));
    row->addClickEventListener([this](engine::Ref* sender) { btnItemTapped(sender); });
    updateLogButton(row, log);
    return row;
}

void MenuWofPageLeagueHistory::updateLogButton(ButtonSimple* row, const VariantMap& log) {
    Helper::findNodeByNameSetText(row, "DATE", MenuWofLogPopup::formatDate(Helper::getMapInt(log, "Time")));
    // The pair holds one text key per side, first for fleet A on the left, second for fleet B on
    // the right.
    const auto results = WofManager::getClansResult(static_cast<WofWarStatus>(Helper::getMapInt(log, "Status")),
                                                    Helper::getMapBool(log, "StatusClanA"));
    updateClanInfo(Helper::findNodeByName(row, "CLANLEFT"), Helper::getMapString(log, "ClanAName"),
                   Helper::getMapString(log, "ClanAShortName"), Helper::getMapInt(log, "ClanAIcon"),
                   Helper::getMapInt(log, "ClanARewardRating"), localized(results.first));
    updateClanInfo(Helper::findNodeByName(row, "CLANRIGHT"), Helper::getMapString(log, "ClanBName"),
                   Helper::getMapString(log, "ClanBShortName"), Helper::getMapInt(log, "ClanBIcon"),
                   Helper::getMapInt(log, "ClanBRewardRating"), localized(results.second));
    const bool winnerA = Helper::getMapBool(log, "WinnerClanA");
    Helper::findNodeByNameSetVisible(row, "WINLEFT", winnerA);
    Helper::findNodeByNameSetVisible(row, "WINRIGHT", !winnerA);
}

void MenuWofPageLeagueHistory::updateClanInfo(engine::Node* node, const std::string& name, const std::string& shortName,
                                              int icon, int rewardRating, const std::string& result) {
    if (!node) {
        return;
    }
    Helper::findNodeByNameSetText(node, "FLEETNAME", name);
    Helper::findNodeByNameSetText(node, "FLEETNAMESHORT", shortName);
    const std::string mark = Zarezaduv::getInstance()->getClanMarkFileName(icon);
    // Without a file name the icon keeps the texture it has.
    if (!mark.empty()) {
        Helper::findNodeByNameSetTexture(node, "ICON", mark);
    }
    Helper::findNodeByNameSetText(node, "NUMBER", std::to_string(rewardRating));
    Helper::findNodeByNameSetText(node, "RESULT", result);
}

void MenuWofPageLeagueHistory::updateCityInfo(engine::Node* row, const VariantMap& log) {
    engine::Node* city = row ? Helper::findNodeByName(row, "CITY") : nullptr;
    if (!city) {
        return;
    }
    MenuCWCountry::showCityNameAndKind(city, city, Helper::getMapInt(log, "CityID"), "CAPITAL", "NORMAL");
}

// The result points into _logs and holds only until the list next changes. Of two logs with the
// same ID the earlier one is found.
const VariantMap* MenuWofPageLeagueHistory::getLogByID(int logID) const {
    for (const Variant& log : _logs) {
        if (Helper::getMapInt(log.asValueMap(), "ID") == logID) {
            return &log.asValueMap();
        }
    }
    return nullptr;
}

const VariantMap* MenuWofPageLeagueHistory::findTappedLog(engine::Ref* sender) const {
    auto* row = dynamic_cast<engine::Node*>(sender);
    const VariantMap* log = row ? getLogByID(row->getTag()) : nullptr;
    if (!log) {
        WofManager::showBattleNotHappenedMessage();
    }
    return log;
}

// Plays the war by default; the conquest kinds override this to open a popup.
void MenuWofPageLeagueHistory::btnItemTapped(engine::Ref* sender) {
    if (const VariantMap* log = findTappedLog(sender)) {
        WofManager::getInstance()->playWofLogBattleData(_kind, *log, 1);
    }
}
