// The league history pages through a small league layout with their row templates: the
// newest logs when a page is shown, paging towards older logs on a pull past the last
// row with one request out at a time and at most one per 2 s, a pull while offline,
// the rows' date, fleets, result texts and winner marks, the conquest rows' city, the
// taps that play a league war or open a conquest log popup, and replies that are
// empty, malformed or longer than the page keeps.
#include "fleets/MenuWofPageLeagueHistory.h"
#include "WofLogLayouts.h"

#include "LeagueScreenFixture.h"
#include "ScrollPull.h"
#include "engine/Clock.h"
#include "fleets/MenuWofLogCwPillage.h"
#include "fleets/MenuWofLogCwWar.h"
#include "fleets/MenuWofPageLeagueHistoryCWPillage.h"
#include "fleets/MenuWofPageLeagueHistoryCWWar.h"
#include "fleets/MenuWofPageLeagueHistoryExpert.h"
#include "fleets/MenuWofPageLeagueHistoryMaster.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// Each test walks the same loop: openPage() flips a page's tab, which leaves a request waiting;
// answer() plays the server's reply to it; rows() and rowTags() read what the page made of it.
// Time stands still unless a test moves movingNow(), so the gap between requests can be placed to
// the second. prepare() asks again for the newest logs without reopening the screen.
class MenuWofPageLeagueHistoryTest : public LeagueScreenFixture {
protected:
    void SetUp() override {
        LeagueScreenFixture::SetUp();
        // A skip inside the base SetUp returns from that function alone, so the derived one has to
        // leave by itself before it touches the package.
        if (IsSkipped()) {
            return;
        }
        // The screen reads its layout from the package, so the history layout has to be in place
        // before a test opens it. Without overwrite_existing, copy_file reports an error when the
        // target already exists.
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/league_history/menu_wof.xml",
                                   package.file("menu_psd/menu_wof.xml"),
                                   std::filesystem::copy_options::overwrite_existing);
        useMovingClock();
        // A fixed zone one hour east of UTC, so a date reads the same on every machine.
        engine::Clock::setZoneOffsetSource([](int64_t) { return 3600; });
        // The marks of fleets 1 and 2 of the fixture database.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[clanmark_[0-9]+\.png\])"));
    }

    void TearDown() override {
        // The source is set through a static call and would outlive this fixture, so an empty
        // function takes the fixed zone out again before other tests run.
        engine::Clock::setZoneOffsetSource({});
        LeagueScreenFixture::TearDown();
    }

    // The page of that chapter (1 Expert, 2 Master, 3 Conqueror) at that tab index,
    // shown on a fresh league screen.
    MenuWofPageLeagueHistory* openPage(int league, int pageIndex) {
        // The second argument is 3 for the Conqueror chapter and 2 for both Expert and Master.
        enterFleet(CLAN_ROLE_MEMBER, league == 3 ? 3 : 2);
        MenuWof* screen = open(league);
        // ASSERT macros need a void function, so this helper hands back null and relies on the
        // caller's ASSERT_NE to stop the test.
        if (!screen) {
            return nullptr;
        }
        MenuWofChapter* chapter = screen->getCurrChapter();
        // The cast gives null when the tab at that index holds another kind of page, so a wrong
        // pageIndex fails here and not later in the rows.
        auto* page = dynamic_cast<MenuWofPageLeagueHistory*>(chapter->getPage(pageIndex));
        EXPECT_NE(page, nullptr);
        if (page) {
            // Flipping the toggle is what shows the page and makes it ask for its newest logs, so
            // on return a request is normally waiting for answer().
            flip(page->getToggle());
        }
        return page;
    }

    MenuWofPageLeagueHistory* openExpert() { return openPage(1, 1); }

    // The default entry is a fought battle that fleet A won. Keys in extra replace the defaults
    // one by one, so log(7, {{"ClanAIcon", 1}}) keeps all the other values. A key can't be removed
    // this way; a test that needs one missing erases it from the result.
    static Variant log(int id, VariantMap extra = {}) {
        VariantMap entry{{"ID", id},
                         {"Time", static_cast<int>(kMidnight)},
                         {"Status", 1},
                         {"StatusClanA", false},
                         {"WinnerClanA", true},
                         {"CityID", 0},
                         {"ClanAName", "Fleet A" + std::to_string(id)},
                         {"ClanAShortName", "A" + std::to_string(id)},
                         {"ClanAIcon", 0},
                         {"ClanARewardRating", 12},
                         {"ClanBName", "Fleet B" + std::to_string(id)},
                         {"ClanBShortName", "B" + std::to_string(id)},
                         {"ClanBIcon", 0},
                         {"ClanBRewardRating", -4}};
        // Assignment overwrites a default that is already there, where insert would silently keep
        // it.
        for (auto& item : extra) {
            entry[item.first] = item.second;
        }
        return Variant(entry);
    }

    // Logs with the ids from `first` down, one each.
    static VariantVector logs(int first, int count) {
        VariantVector list;
        // Counts down because the server's order is newest first: logs(30, 3) gives 30, 29, 28.
        for (int id = first; id > first - count; --id) {
            list.push_back(log(id));
        }
        return list;
    }

    // lastID decides how the page takes the list. With 0 it is a newest page and replaces the
    // rows; with the ID of the oldest listed log it is an older page and is appended, as logs(24,
    // 4) with 25 is after row 25.
    static void answer(const char* command, const VariantVector& list, int lastID) {
        reply(command, VariantMap{{"logs", list}, {"lastID", lastID}});
    }

    // The registration the page's request left waiting, 0 when none: a new request
    // leaves a new one.
    static uint64_t waitingRequest(const char* command) {
        // Comparing serials tells a request that is still waiting from one sent anew, which a
        // plain "is something waiting" check could not do.
        const auto responses = GameServer::getInstance()->getResponses(command);
        return responses.empty() ? 0 : responses.back().serial;
    }

    // The vector is a copy, so a later reply doesn't change it, but the nodes in it are not
    // retained. Fetch the rows again after each answer, or retain a row that has to outlive it.
    static std::vector<engine::Node*> rows(MenuWofPageLeagueHistory* page) { return page->getListBox()->getChildren(); }

    // A row's tag is the ID of its log, so the tags show both which logs are listed and in what
    // order.
    static std::vector<int> rowTags(MenuWofPageLeagueHistory* page) {
        std::vector<int> tags;
        for (engine::Node* row : rows(page)) {
            tags.push_back(row->getTag());
        }
        return tags;
    }

    static void pullAtBottom(MenuWofPageLeagueHistory* page) {
        // A failing ASSERT leaves this helper only; the calling test runs on.
        ASSERT_NE(page->getScrollView(), nullptr);
        pullPastBottom(page->getScrollView());
    }

    static bool atBottom(MenuWofPageLeagueHistory* page) {
        // At y 0 the lower edges of the container and the view meet, so the last row is in sight.
        return page->getScrollView()->getInnerContainerPosition().y == 0.0f;
    }

    static bool atTop(MenuWofPageLeagueHistory* page) {
        engine::ui::ScrollView* view = page->getScrollView();
        // The container hangs below the view by the difference of the heights: a view 300 high
        // over a container of 500 is at the top at y -200. With equal heights atTop() and
        // atBottom() are both true, so telling them apart takes more rows than fit.
        return view->getInnerContainerPosition().y ==
               view->getContentSize().height - view->getInnerContainerSize().height;
    }

    static std::string localized(const char* key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

    // The click callback is called directly, with no touch going through the scroll view, so a row
    // that has already left the list can be tapped too.
    static void tap(engine::Node* row) {
        auto* button = dynamic_cast<ButtonSimple*>(row);
        ASSERT_NE(button, nullptr);
        button->getClickCallback()(button);
    }
};

// For each kind, one round trip is followed: shown, request waiting and in flight, reply taken,
// flag cleared, rows in place.
TEST_F(MenuWofPageLeagueHistoryTest, EachKindAsksForItsNewestLogsWhenShownAndListsThemInOrder) {
    const struct {
        int league;
        int pageIndex;
        const char* command;
        WofBattleType kind;
    } cases[] = {
        {1, 1, "requestExpertLogs", WOF_BATTLE_EXPERT},
        {2, 1, "requestMasterLogs", WOF_BATTLE_MASTER},
        {3, 2, "requestCwWarLogs", WOF_BATTLE_CW_WAR},
        {3, 3, "requestCwPillageLogs", WOF_BATTLE_CW_PILLAGE},
    };
    // Each pass opens its own screen, and the trace puts the command's name into any failure,
    // since the checks are the same for all four kinds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        MenuWofPageLeagueHistory* page = openPage(c.league, c.pageIndex);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getKind(), c.kind);
        EXPECT_TRUE(page->isActiveWithChapter());
        ASSERT_TRUE(waitsFor(c.command));
        EXPECT_TRUE(page->isRequestInFlight());
        EXPECT_TRUE(rows(page).empty()) << "the layout's template row is not a row";
        answer(c.command, logs(30, 3), 0);
        EXPECT_FALSE(page->isRequestInFlight());
        EXPECT_EQ(rowTags(page), (std::vector<int>{30, 29, 28}));
        EXPECT_EQ(page->getLogs().size(), 3u);
        for (engine::Node* row : rows(page)) {
            // Rows are made from a template that is not itself listed, so each one has to be made
            // visible in its own right.
            EXPECT_TRUE(row->isVisible());
        }
        EXPECT_TRUE(atTop(page));
    }
}

TEST_F(MenuWofPageLeagueHistoryTest, ARowShowsTheDateBothFleetsAndTheirRatings) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    // Only fleet A gets an icon here; fleet B keeps the 0 from log(). The left side still has to
    // fill in its names and rating.
    answer("requestExpertLogs", VariantVector{log(7, {{"ClanAIcon", 1}})}, 0);
    ASSERT_EQ(rows(page).size(), 1u);
    engine::Node* row = rows(page)[0];
    // 2023-11-15 00:00 UTC in the zone one hour east.
    EXPECT_EQ(labelText(row, "DATE"), "15/11/2023 01:00");
    // Both sides use the same child names, so the side is looked up first. Searching the whole row
    // for FLEETNAME could reach only one of the two labels.
    engine::Node* left = Helper::findNodeByName(row, "CLANLEFT");
    engine::Node* right = Helper::findNodeByName(row, "CLANRIGHT");
    EXPECT_EQ(labelText(left, "FLEETNAME"), "Fleet A7");
    EXPECT_EQ(labelText(left, "FLEETNAMESHORT"), "A7");
    EXPECT_EQ(labelText(left, "NUMBER"), "12");
    // Status is 1 in the default entry, a battle that was fought, and that leaves both result
    // texts empty.
    EXPECT_EQ(labelText(left, "RESULT"), "");
    EXPECT_EQ(labelText(right, "FLEETNAME"), "Fleet B7");
    EXPECT_EQ(labelText(right, "FLEETNAMESHORT"), "B7");
    EXPECT_EQ(labelText(right, "NUMBER"), "-4");
    EXPECT_EQ(labelText(right, "RESULT"), "");
}

// Status chooses the text (2 rejected, 3 not happened, 1 none) and StatusClanA chooses the side
// that carries it, true for the left. The winner mark depends on WinnerClanA alone, and a missing
// key counts as false, which marks the right side.
TEST_F(MenuWofPageLeagueHistoryTest, ResultTextsFollowTheStatusAndTheWinnerMarkFollowsWinnerClanA) {
    const std::string rejected = localized("LS_BATTLE_REJECTED");
    const std::string notHappened = localized("LS_BATTLE_NOT_HAPPENED");
    const struct {
        const char* what;
        VariantMap extra;
        std::string left;
        std::string right;
        bool winLeft;
    } cases[] = {
        {"fleet B rejected", {{"Status", 2}, {"StatusClanA", false}, {"WinnerClanA", true}}, "", rejected, true},
        {"fleet A rejected, no winner key", {{"Status", 2}, {"StatusClanA", true}}, rejected, "", false},
        {"not happened, A's side",
         {{"Status", 3}, {"StatusClanA", true}, {"WinnerClanA", false}},
         notHappened,
         "",
         false},
        {"not happened, B's side", {{"Status", 3}, {"StatusClanA", false}}, "", notHappened, false},
        {"fought, A won", {{"Status", 1}, {"StatusClanA", true}, {"WinnerClanA", true}}, "", "", true},
        {"fought, B won", {{"Status", 1}, {"WinnerClanA", false}}, "", "", false},
    };
    VariantVector list;
    int id = 100;
    for (const auto& c : cases) {
        // IDs run down from 100, so the rows keep the order of the cases and row index equals case
        // index.
        Variant entry = log(id--, c.extra);
        // log() puts WinnerClanA in as true. Where a case doesn't name the key it has to be
        // erased, or "fleet A rejected, no winner key" would be sent as a win for A and show
        // WINLEFT.
        if (c.extra.find("WinnerClanA") == c.extra.end()) {
            entry.asValueMap().erase("WinnerClanA");
        }
        list.push_back(entry);
    }
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    answer("requestExpertLogs", list, 0);
    // The size is asserted because the loop below indexes the rows by case.
    ASSERT_EQ(rows(page).size(), std::size(cases));
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        SCOPED_TRACE(c.what);
        engine::Node* row = rows(page)[index];
        EXPECT_EQ(labelText(Helper::findNodeByName(row, "CLANLEFT"), "RESULT"), c.left);
        EXPECT_EQ(labelText(Helper::findNodeByName(row, "CLANRIGHT"), "RESULT"), c.right);
        EXPECT_EQ(shown(row, "WINLEFT"), c.winLeft);
        // Exactly one of the two marks is shown, whichever side won.
        EXPECT_EQ(shown(row, "WINRIGHT"), !c.winLeft);
    }
}

// Two separate gates are tried here: at least 2 s since the last request, and no request still
// out. The time counts from the request that openExpert() caused, not from its answer.
TEST_F(MenuWofPageLeagueHistoryTest, APullAtTheBottomAsksForOlderLogsAtMostOncePer2Seconds) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    answer("requestExpertLogs", logs(30, 6), 0);
    ASSERT_EQ(rows(page).size(), 6u);
    // The answer used up the first registration, so a serial other than 0 from here on belongs to
    // a request made by a pull.
    EXPECT_EQ(waitingRequest("requestExpertLogs"), 0u);

    movingNow() += 1;
    pullAtBottom(page);
    EXPECT_EQ(waitingRequest("requestExpertLogs"), 0u) << "1 s after the first request";
    // The second step brings the gap to exactly 2 s, so the limit itself already lets a request
    // through.
    movingNow() += 1;
    pullAtBottom(page);
    const uint64_t sent = waitingRequest("requestExpertLogs");
    EXPECT_NE(sent, 0u) << "2 s after the first request";
    EXPECT_TRUE(page->isRequestInFlight());
    pullAtBottom(page);
    EXPECT_EQ(waitingRequest("requestExpertLogs"), sent) << "a second pull within 2 s sends nothing";
    // Five more seconds put this pull well past the 2 s gap, so the request still out is the one
    // thing left to hold it back.
    movingNow() += 5;
    pullAtBottom(page);
    EXPECT_EQ(waitingRequest("requestExpertLogs"), sent) << "nothing while the first is out";

    // Row 25 is the oldest of the six listed, hence lastID 25; logs 24 to 21 then go below it and
    // make ten rows.
    answer("requestExpertLogs", logs(24, 4), 25);
    EXPECT_FALSE(page->isRequestInFlight());
    EXPECT_EQ(rowTags(page), (std::vector<int>{30, 29, 28, 27, 26, 25, 24, 23, 22, 21}));
    EXPECT_TRUE(atBottom(page)) << "the older page is shown";
    EXPECT_FALSE(atTop(page));
}

// An empty list means two different things. With lastID 23 it says there is nothing older and the
// eight rows stay; with lastID 0 it is an empty newest page and clears them.
TEST_F(MenuWofPageLeagueHistoryTest, AnEmptyOlderPageKeepsTheListAndANewestPageReplacesIt) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    answer("requestExpertLogs", logs(30, 8), 0);
    movingNow() += 3;
    pullAtBottom(page);
    ASSERT_TRUE(waitsFor("requestExpertLogs"));
    answer("requestExpertLogs", {}, 23);
    EXPECT_EQ(rowTags(page), (std::vector<int>{30, 29, 28, 27, 26, 25, 24, 23}));
    // The view must also stay where the player pulled it and not jump back to the top.
    EXPECT_TRUE(atBottom(page));

    // A new season schedule rebuilds the shown page from the newest logs.
    movingNow() += 3;
    reply("wofSeasonSchedule", VariantMap{{"senderID", 0}, {"season", season(10, kDay)}});
    ASSERT_TRUE(waitsFor("requestExpertLogs"));
    // With lastID 0 the two logs replace all eight rows instead of joining them, and the view
    // returns to the top.
    answer("requestExpertLogs", logs(40, 2), 0);
    EXPECT_EQ(rowTags(page), (std::vector<int>{40, 39}));
    EXPECT_TRUE(atTop(page));
    // A reply without its keys is an empty newest page.
    movingNow() += 3;
    page->prepare();
    reply("requestExpertLogs", VariantMap());
    EXPECT_TRUE(rows(page).empty());
    EXPECT_TRUE(page->getLogs().empty());
}

TEST_F(MenuWofPageLeagueHistoryTest, OnlyAPullPastTheBottomOfAFilledListPages) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    answer("requestExpertLogs", {}, 0);
    // Moving past the 2 s gap first makes sure the silence comes from the empty list and not from
    // the time limit.
    movingNow() += 3;
    pullAtBottom(page);
    EXPECT_FALSE(waitsFor("requestExpertLogs")) << "an empty list has nothing older";
    page->prepare();
    answer("requestExpertLogs", logs(30, 2), 0);
    ASSERT_EQ(rows(page).size(), 2u);
    movingNow() += 3;
    // The events are handed in directly, so one kind at a time can be tried without moving the
    // view.
    page->scrItemsEvent(page->getScrollView(), engine::ui::ScrollView::EventType::BOUNCE_TOP);
    page->scrItemsEvent(page->getScrollView(), engine::ui::ScrollView::EventType::SCROLLING);
    EXPECT_FALSE(waitsFor("requestExpertLogs"));
    // Same page, same moment, other event: this request shows that nothing else was holding the
    // page back when the two events before it were ignored.
    page->scrItemsEvent(page->getScrollView(), engine::ui::ScrollView::EventType::BOUNCE_BOTTOM);
    EXPECT_TRUE(waitsFor("requestExpertLogs"));
}

TEST_F(MenuWofPageLeagueHistoryTest, APullWhileOfflineSendsNothingAndLeavesPagingPossible) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    answer("requestExpertLogs", logs(30, 3), 0);
    movingNow() += 3;
    // The time gap is already over, so being logged out is the only thing that stops the pull.
    GameServer::getInstance()->_loggedIn = false;
    pullAtBottom(page);
    EXPECT_FALSE(waitsFor("requestExpertLogs"));
    EXPECT_FALSE(page->isRequestInFlight());
    GameServer::getInstance()->_loggedIn = true;
    // The clock has not moved since the offline pull. Had that pull set the in-flight flag or
    // noted its time as a request, this one would be held.
    pullAtBottom(page);
    EXPECT_TRUE(waitsFor("requestExpertLogs")) << "back online, at once";
    EXPECT_TRUE(page->isRequestInFlight());
}

TEST_F(MenuWofPageLeagueHistoryTest, ADeviceClockSetBackDoesNotHoldTheNextRequest) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    answer("requestExpertLogs", logs(30, 3), 0);
    // The last request now lies an hour in the future, so the elapsed time is -3600 s. A plain
    // "less than 2 s" test would hold paging until the clock caught up; a negative gap has to
    // count as over.
    movingNow() -= 3600;
    pullAtBottom(page);
    EXPECT_TRUE(waitsFor("requestExpertLogs"));
}

TEST_F(MenuWofPageLeagueHistoryTest, ConquestRowsNameTheirCityAndMarkACapital) {
    // The conquest state is handed over before any page opens, so the rows are filled with their
    // cities already known.
    conquer()->onConquerWarState(world());
    const struct {
        int pageIndex;
        const char* command;
    } pages[] = {{2, "requestCwWarLogs"}, {3, "requestCwPillageLogs"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.command);
        MenuWofPageLeagueHistory* page = openPage(3, p.pageIndex);
        ASSERT_NE(page, nullptr);
        // IDs 3, 2, 1 keep the rows in the order of the expected table: the capital 11, the
        // ordinary city 12, and 77, which gets an empty name and the normal mark.
        answer(p.command, VariantVector{log(3, {{"CityID", 11}}), log(2, {{"CityID", 12}}), log(1, {{"CityID", 77}})},
               0);
        const std::vector<engine::Node*> list = rows(page);
        ASSERT_EQ(list.size(), 3u);
        const struct {
            const char* name;
            bool capital;
        } expected[] = {{"LS_CW_CITY_11", true}, {"LS_CW_CITY_12", false}, {"", false}};
        for (size_t index = 0; index < list.size(); ++index) {
            engine::Node* city = Helper::findNodeByName(list[index], "CITY");
            ASSERT_NE(city, nullptr);
            // An empty name in the table is compared as it stands and never looked up as a text
            // key.
            EXPECT_EQ(labelText(city, "CITYNAME"),
                      *expected[index].name ? localized(expected[index].name) : std::string())
                << index;
            EXPECT_EQ(shown(city, "CAPITAL"), expected[index].capital) << index;
            EXPECT_EQ(shown(city, "NORMAL"), !expected[index].capital) << index;
        }
        // The base row is there too.
        EXPECT_EQ(labelText(Helper::findNodeByName(list[0], "CLANLEFT"), "FLEETNAME"), "Fleet A3");
    }
}

TEST_F(MenuWofPageLeagueHistoryTest, ALeagueRowPlaysItsFirstBattleAndAConquestRowOpensItsPopup) {
    installWofLogLayouts(package.path(), {"menu_cw_pa_popup", "menu_replay_popup"});
    MenuWofPageLeagueHistory* expert = openExpert();
    ASSERT_NE(expert, nullptr);
    answer("requestExpertLogs", logs(30, 2), 0);
    // Row 1 is log 29. For league kinds a tap asks the server for battle data and opens no popup
    // by itself.
    tap(rows(expert)[1]);
    EXPECT_TRUE(waitsFor("requestWofLogBattleData"));

    MenuWofPageLeagueHistory* war = openPage(3, 2);
    ASSERT_NE(war, nullptr);
    answer("requestCwWarLogs", logs(50, 2), 0);
    // The second row is tapped on purpose: 50 is the newest log, so only a popup given the tapped
    // row's own entry can hold 49.
    tap(rows(war)[1]);
    auto* warPopup = onTopmost<MenuWofLogCwWar>();
    ASSERT_NE(warPopup, nullptr);
    EXPECT_EQ(warPopup->getLocalZOrder(), 15);
    EXPECT_EQ(Helper::getMapInt(warPopup->getLogEntry(), "ID"), 49);

    MenuWofPageLeagueHistory* pillage = openPage(3, 3);
    ASSERT_NE(pillage, nullptr);
    answer("requestCwPillageLogs", logs(60, 1), 0);
    tap(rows(pillage)[0]);
    auto* pillagePopup = onTopmost<MenuWofLogCwPillage>();
    ASSERT_NE(pillagePopup, nullptr);
    EXPECT_EQ(Helper::getMapInt(pillagePopup->getLogEntry(), "ID"), 60);
}

TEST_F(MenuWofPageLeagueHistoryTest, ATapOnARowWhoseLogIsGoneShowsTheBattleDidNotHappen) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    answer("requestExpertLogs", logs(30, 1), 0);
    engine::Node* row = rows(page)[0];
    // The empty newest page takes the row out of the list, which would drop its last reference.
    // This retain keeps it alive for the tap and is paired with the release after it.
    row->retain();
    movingNow() += 3;
    page->prepare();
    answer("requestExpertLogs", {}, 0);
    // The log is looked up at the moment of the tap, not kept by the row. Log 30 is gone by then,
    // so the player gets a message and no battle data is asked for.
    tap(row);
    row->release();
    EXPECT_TRUE(messageSays(localized("LS_BATTLE_NOT_HAPPENED")));
    EXPECT_FALSE(waitsFor("requestWofLogBattleData"));
    EXPECT_EQ(page->getLogByID(30), nullptr);
}

TEST_F(MenuWofPageLeagueHistoryTest, MalformedEntriesAreSkippedAndThePageKeepsAtMostItsLimit) {
    MenuWofPageLeagueHistory* page = openExpert();
    ASSERT_NE(page, nullptr);
    LogCapture captured;
    // The entry that is not a map stands at index 0, and that index is the number in the log line.
    // Log 9 after it must still get its row.
    VariantVector list{Variant(5), log(9)};
    answer("requestExpertLogs", list, 0);
    EXPECT_TRUE(captured.contains("MenuWofPageLeagueHistory::handleRequestLogs() -> log is not a map [0]"));
    EXPECT_EQ(rowTags(page), std::vector<int>{9});

    movingNow() += 3;
    page->prepare();
    // One log more than the limit is sent, so exactly one is dropped. In this message the number
    // in brackets is the count of dropped logs, not an index.
    answer("requestExpertLogs", logs(1000, static_cast<int>(MenuWofPageLeagueHistory::kLogsMax) + 1), 0);
    EXPECT_TRUE(
        captured.contains("MenuWofPageLeagueHistory::handleRequestLogs() -> logs beyond the limit dropped [1]"));
    EXPECT_EQ(page->getLogs().size(), MenuWofPageLeagueHistory::kLogsMax);
    EXPECT_EQ(rows(page).size(), MenuWofPageLeagueHistory::kLogsMax);
    // The gap is over and nothing is in flight, so a silent pull here is due to the full list.
    movingNow() += 3;
    pullAtBottom(page);
    EXPECT_FALSE(waitsFor("requestExpertLogs")) << "a full page asks for no more";
}

TEST_F(MenuWofPageLeagueHistoryTest, OnlyTheFourKindsHaveARowTemplate) {
    EXPECT_EQ(MenuWofPageLeagueHistory::getLogButtonTemplatePath(WOF_BATTLE_CW_PILLAGE),
              "CW/#scrollV_#fullHeight_pillage/#layoutV_top/#button_item");
    // Values outside the four kinds, above and below, get an empty path rather than the template
    // of some other kind.
    EXPECT_EQ(MenuWofPageLeagueHistory::getLogButtonTemplatePath(static_cast<WofBattleType>(4)), "");
    EXPECT_EQ(MenuWofPageLeagueHistory::getLogButtonTemplatePath(static_cast<WofBattleType>(-1)), "");
}

} // namespace
