// A history page of the league screen: the logs of one kind of finished war, newest
// first, one row each from the kind's row template in the layout box "#layoutV_top" of
// the page's scroll view. Pulling past the last row asks for the page of older logs.
// One request is out at a time and at most one goes out per kRequestGapSeconds of
// device time; a request counts as out only when the session could send it, so a pull
// while offline leaves paging possible. A row shows the date, both fleets with their
// reward rating and result text, and the winner's mark; tapping it plays the war as
// the kind says. The kinds name the request and the template. Owned by its chapter.
// Engine thread only.
#pragma once

#include "engine/UIScrollView.h"
#include "fleets/MenuWofPage.h"
#include "fleets/WofBattleType.h"
#include "foundation/Variant.h"
#include "server/GameServer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
class Node;
class Ref;
} // namespace engine
class ButtonSimple;
class MenuLayoutBox;

class MenuWofPageLeagueHistory : public MenuWofPage {
public:
    // The least device time between two requests of a page.
    static constexpr int64_t kRequestGapMicros = 2000000;
    // Paging stops once this many logs are held: a list the server keeps growing
    // never sizes what the page holds.
    static constexpr size_t kLogsMax = 500;

    MenuWofPageLeagueHistory(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league,
                             WofBattleType kind);
    ~MenuWofPageLeagueHistory() override;

    // Asks for the newest logs; their reply replaces the list.
    void prepare() override;
    // Sends the kind's request for the logs older than `lastID` (0: the newest), unless
    // one is out, the last went out less than kRequestGapMicros ago, or the session is
    // not logged in.
    void requestLogs(int lastID);
    // A reply: a `lastID` of 0 replaces the list, any other appends a page of older
    // logs. Dropped while a battle scene runs.
    void handleRequestLogs(const VariantVector& logs, int lastID);
    // Rebuilds the rows (the kinds run it once they are built); after a page of older
    // logs it adds only that page's rows and the view shows the bottom, the top otherwise.
    void updateInfo(bool afterPaging);
    ButtonSimple* createLogButton(const VariantMap& log);
    std::string getLogButtonTemplatePath() const { return getLogButtonTemplatePath(_kind); }
    // Empty for a kind outside the four.
    static std::string getLogButtonTemplatePath(WofBattleType kind);
    virtual void updateLogButton(ButtonSimple* row, const VariantMap& log);
    // One fleet's side of a row.
    static void updateClanInfo(engine::Node* node, const std::string& name, const std::string& shortName, int icon,
                               int rewardRating, const std::string& result);
    // Null when no held log has that id.
    const VariantMap* getLogByID(int logID) const;
    void scrItemsEvent(engine::Ref* sender, engine::ui::ScrollView::EventType event);
    virtual void btnItemTapped(engine::Ref* sender);

    WofBattleType getKind() const { return _kind; }
    const VariantVector& getLogs() const { return _logs; }
    bool isRequestInFlight() const { return _requestInFlight; }
    MenuLayoutBox* getListBox() const { return _listBox; }
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }

protected:
    // Asks the server for the logs older than `lastID` with this page as the owner and
    // replyHandler() as the callback.
    virtual void requestLogsImp(int lastID) = 0;
    GameServer::ResponseCallback replyHandler();
    // The log of a tapped row; none shows that the battle did not take place.
    const VariantMap* findTappedLog(engine::Ref* sender) const;
    // The city of a conquest-war log on its row: its name and whether it is a capital.
    static void updateCityInfo(engine::Node* row, const VariantMap& log);

private:
    void appendLogs(const VariantVector& logs);

    WofBattleType _kind;
    VariantVector _logs;
    // How many of the logs have their row in the list.
    size_t _logsShown = 0;
    bool _requestInFlight = false;
    bool _requestedBefore = false;
    int64_t _lastRequestMicros = 0;
    MenuLayoutBox* _listBox = nullptr;
    // Retained while the page lives: its listener points at the page.
    engine::ui::ScrollView* _scrollView = nullptr;
};
