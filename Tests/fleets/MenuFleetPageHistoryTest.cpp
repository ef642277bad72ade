// The fleet popup's history page through the fixture layout: the four logs asked for once,
// merged newest first with equal times in the order expert, master, pillage, war, each
// row showing the opponent and whether the player's fleet won, and the taps that play a
// league battle or open the log popup of a pillage or a conquest war.
#include "fleets/MenuFleetPageHistory.h"
#include "WofLogLayouts.h"

#include "DeviceZone.h"
#include "FleetPopupFixture.h"
#include "engine/AutoreleasePool.h"
#include "fleets/MenuWofLogCwPillage.h"
#include "fleets/MenuWofLogCwWar.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Differs from the rival's ID, 30, so a row can tell which side is the player's.
constexpr int kOwnFleet = 7;

class MenuFleetPageHistoryTest : public FleetPopupFixture {
protected:
    void SetUp() override {
        FleetPopupFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // log() places each battle in city 12, so a conquest row needs this record to name its
        // city. The last column is the key that the row shows as its text.
        patchDatabase("INSERT INTO CW_CITY VALUES (12, 1, 1, 'LS_CW_CITY_12');");
        Zarezaduv::getInstance();
        // The opponents' emblems have no pictures in the package.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[clanmark_[0-9]+\.png\])"));
        joinFleet(kOwnFleet, CLAN_ROLE_MEMBER);
        popup = openFleet(kOwnFleet, fleet(kOwnFleet));
    }

    // A log of the player's fleet against fleet 30, on side A or B.
    static Variant log(int id, int time, bool ownSideA = true, bool winnerA = true) {
        // The player's fleet can stand on either side, so the keys are built from a ClanA or ClanB
        // prefix. BattleType is left out on purpose: the page has to add it from the list an entry
        // came in.
        VariantMap entry{{"ID", id},
                         {"ClanAID", ownSideA ? kOwnFleet : 30},
                         {"ClanBID", ownSideA ? 30 : kOwnFleet},
                         {"WinnerClanA", winnerA},
                         {"CityID", 12}};
        const std::string own = ownSideA ? "ClanA" : "ClanB";
        const std::string other = ownSideA ? "ClanB" : "ClanA";
        entry[own + "Name"] = "Own";
        entry[own + "ShortName"] = "OWN";
        entry[own + "Icon"] = 1;
        // The rewards differ in sign, 5 for the own fleet and -3 for the rival, so the number in a
        // row shows whose reward was taken.
        entry[own + "RewardRating"] = 5;
        entry[other + "Name"] = "Rival " + std::to_string(id);
        entry[other + "ShortName"] = "R" + std::to_string(id);
        entry[other + "Icon"] = 1;
        entry[other + "RewardRating"] = -3;
        // A time of 0 leaves the key out altogether, giving an entry without a time.
        if (time != 0) {
            entry["Time"] = time;
        }
        return Variant(entry);
    }

    void showHistory() { flip(node(popup, "#toggle_history")); }

    void answerLogs(const VariantMap& logs) { reply("wofRequestLogsWithClan", logs); }

    std::vector<ButtonSimple*> rows() const {
        std::vector<ButtonSimple*> found;
        engine::Node* box = Helper::findNodeByName(node(popup, "#scrollV_#fullHeight_history"), "#layoutV_top");
        // If the page or its box can't be found, the loop runs over an empty list and the caller
        // gets no rows. Children that are not buttons are passed over.
        for (engine::Node* child : box ? box->getChildren() : std::vector<engine::Node*>()) {
            if (auto* button = dynamic_cast<ButtonSimple*>(child)) {
                found.push_back(button);
            }
        }
        return found;
    }

    // The rows as (kind, log id), top down.
    std::vector<std::pair<int, int>> order() const {
        std::vector<std::pair<int, int>> kinds;
        // Read from the page's sorted logs and not from the widgets, so the tests compare rows()
        // with it separately.
        for (const Variant& entry : popup->getPageHistory()->getSortedLogs()) {
            kinds.emplace_back(Helper::getMapInt(entry.asValueMap(), "BattleType"),
                               Helper::getMapInt(entry.asValueMap(), "ID"));
        }
        return kinds;
    }

    MenuFleet* popup = nullptr;
};

TEST_F(MenuFleetPageHistoryTest, TheLogsMergeNewestFirstAndEqualTimesKeepTheKindOrder) {
    ASSERT_NE(popup, nullptr);
    showHistory();
    // The times are mixed on purpose: expert gives its older log first, and 1, 3 and 4 share the
    // time 100.
    answerLogs(VariantMap{{"cwWar", VariantVector{log(4, 100), log(5, 0)}},
                          {"cwPillage", VariantVector{log(3, 100)}},
                          {"master", VariantVector{log(2, 300)}},
                          {"expert", VariantVector{log(1, 100), log(6, 200)}}});
    // Kinds are 0 expert, 1 master, 2 pillage and 3 war. Time 300 puts log 2 first and 200 puts
    // log 6 second; the three at 100 follow in kind order as 1, 3, 4. Log 5 has no time, so it
    // counts as the oldest and comes last.
    const std::vector<std::pair<int, int>> expected{{1, 2}, {0, 6}, {0, 1}, {2, 3}, {3, 4}, {3, 5}};
    EXPECT_EQ(order(), expected);
    const std::vector<ButtonSimple*> buttons = rows();
    // Fatal, because the loop indexes expected by the button's position.
    ASSERT_EQ(buttons.size(), expected.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->getTag(), expected[i].second) << i;
    }
}

TEST_F(MenuFleetPageHistoryTest, AReplyWithoutAKindListsTheOthers) {
    ASSERT_NE(popup, nullptr);
    showHistory();
    // Two kinds are missing and one holds a string where a list belongs; each counts as empty and
    // the war log is still listed.
    answerLogs(VariantMap{{"cwWar", VariantVector{log(4, 100)}}, {"expert", Variant("not a list")}});
    EXPECT_EQ(order(), (std::vector<std::pair<int, int>>{{3, 4}}));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(MenuFleetPageHistoryTest, ARowShowsTheOpponentAndWhetherThePlayersFleetWon) {
    ASSERT_NE(popup, nullptr);
    // The date is written in the device's time zone, so the zone is fixed to keep the expected
    // text the same on every machine.
    DeviceZone zone("UTC0");
    // The player's fleet has won when ownSideA equals winnerA. The four rows cover each
    // combination, with a different kind of battle for each.
    const struct {
        const char* name;
        const char* kind;
        bool ownSideA, winnerA;
        bool win;
        const char* mark;
    } cases[] = {
        {"side B, fleet A lost", "expert", false, false, true, "ICONEXPERT"},
        {"side B, fleet A won", "master", false, true, false, "ICONMASTER"},
        {"side A, fleet A won", "cwPillage", true, true, true, "ICONCW"},
        {"side A, fleet A lost", "cwWar", true, false, false, "ICONCW"},
    };
    showHistory();
    VariantMap logs;
    for (int i = 0; i < 4; ++i) {
        // Each log is a second older than the one before, so the newest-first order keeps row i
        // matched to case i.
        logs[cases[i].kind] = VariantVector{log(10 + i, 1700000000 - i, cases[i].ownSideA, cases[i].winnerA)};
    }
    answerLogs(logs);
    const std::vector<ButtonSimple*> buttons = rows();
    ASSERT_EQ(buttons.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        ButtonSimple* row = buttons[static_cast<size_t>(i)];
        EXPECT_EQ(Helper::findNodeByName(row, "WIN")->isVisible(), c.win);
        EXPECT_EQ(text(row, "FLEETNAME"), "Rival " + std::to_string(10 + i));
        EXPECT_EQ(text(row, "FLEETNAMESHORT"), "R" + std::to_string(10 + i));
        EXPECT_EQ(text(row, "NUMBER"), "-3") << "the opponent's reward";
        for (const char* mark : {"ICONEXPERT", "ICONMASTER", "ICONCW"}) {
            EXPECT_EQ(Helper::findNodeByName(row, mark)->isVisible(), std::string(mark) == c.mark) << mark;
        }
        // Pillage and war share one mark, and only these two show a city.
        const bool conquest = std::string(c.mark) == "ICONCW";
        EXPECT_EQ(Helper::findNodeByName(row, "CITY")->isVisible(), conquest);
        if (conquest) {
            EXPECT_EQ(text(row, "CITYNAME"), "LS_CW_CITY_12");
        }
    }
    // 1700000000 is 22:13:20 on that day in UTC; the seconds are not shown.
    EXPECT_EQ(text(buttons[0], "DATE"), "14/11/2023 22:13");
}

TEST_F(MenuFleetPageHistoryTest, TheLogsAreAskedForOnceAndAFleetRefreshOnlyRebuildsTheRows) {
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(waiting("wofRequestLogsWithClan"), 0u) << "not before the page shows";
    showHistory();
    EXPECT_EQ(waiting("wofRequestLogsWithClan"), 1u);
    answerLogs(VariantMap{{"expert", VariantVector{log(1, 100)}}});
    // The refresh arrives while another page is in front. The rows have to be rebuilt from the
    // stored logs, since nothing new has been asked for.
    flip(node(popup, "#toggle_list"));
    answerClanInfo(fleet(kOwnFleet));
    EXPECT_EQ(rows().size(), 1u) << "rebuilt from the logs held";
    showHistory();
    // Leaving and coming back must not send the request again; the logs are kept for as long as
    // the popup lives.
    EXPECT_EQ(waiting("wofRequestLogsWithClan"), 0u) << "the second showing asks for nothing";
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(MenuFleetPageHistoryTest, ATapPlaysALeagueBattleOrOpensTheConquestLogPopup) {
    ASSERT_NE(popup, nullptr);
    // The log popups load their own layouts, so these have to be in the package before a row is
    // tapped.
    installWofLogLayouts(package.path(), {"menu_cw_pa_popup", "menu_replay_popup"});
    showHistory();
    answerLogs(VariantMap{{"expert", VariantVector{log(1, 300)}},
                          {"cwPillage", VariantVector{log(3, 200)}},
                          {"cwWar", VariantVector{log(4, 100)}}});
    std::vector<ButtonSimple*> buttons = rows();
    ASSERT_EQ(buttons.size(), 3u);
    // The times 300, 200 and 100 fix the order of the rows: expert, pillage, war. A league row
    // asks for the battle's data, where the other two open a popup.
    tap(buttons[0]);
    EXPECT_EQ(waiting("requestWofLogBattleData"), 1u) << "the league battle's data is asked for";
    tap(buttons[1]);
    auto* pillage = onTopmost<MenuWofLogCwPillage>();
    ASSERT_NE(pillage, nullptr);
    EXPECT_EQ(pillage->getLocalZOrder(), MenuFleetPageHistory::kLogPopupZ);
    EXPECT_EQ(Helper::getMapInt(pillage->getLogEntry(), "ID"), 3);
    // The popup gets the entry with the kind the page added, 2 for a pillage.
    EXPECT_EQ(Helper::getMapInt(pillage->getLogEntry(), "BattleType"), 2);
    tap(buttons[2]);
    auto* war = onTopmost<MenuWofLogCwWar>();
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->getLocalZOrder(), MenuFleetPageHistory::kLogPopupZ);
    EXPECT_EQ(Helper::getMapInt(war->getLogEntry(), "ID"), 4);
}

TEST_F(MenuFleetPageHistoryTest, ARowWhoseLogIsGoneOnlyLogs) {
    ASSERT_NE(popup, nullptr);
    showHistory();
    answerLogs(VariantMap{{"cwWar", VariantVector{log(4, 100)}}});
    ButtonSimple* row = rows().at(0);
    // The empty reply below rebuilds the list and drops this button, so the test holds its own
    // reference until the tap is done.
    row->retain();
    // Called directly, since the page asks for its logs only once and no request is waiting to be
    // answered.
    popup->getPageHistory()->handleLogs(VariantMap());
    LogCapture log;
    // The row finds its log at the time of the tap. With the logs gone it writes the message and
    // opens nothing.
    tap(row);
    EXPECT_TRUE(log.contains("MenuWofPageFleetHistory::btnItemTapped() -> logData not found"));
    EXPECT_EQ(onTopmost<MenuWofLogCwWar>(), nullptr);
    row->release();
}

} // namespace
