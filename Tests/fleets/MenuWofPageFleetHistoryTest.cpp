// The league screen's fleet history page through the fixture layout: the four logs
// merged newest first with ties kept in the order Expert, Master, pillage, war, a row
// of the opposing fleet marked when that fleet won, the kind marks and the city, the
// date in device time (empty when it cannot be converted), and the taps that open a
// summary, a log popup or the message for a log that is gone.
#include "fleets/MenuWofPageFleetHistory.h"
#include "WofLogLayouts.h"

#include "LeagueScreenFixture.h"
#include "engine/Clock.h"
#include "fleets/MenuWofLogCwPillage.h"
#include "fleets/MenuWofLogCwWar.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Opens the league screen on the fleet's history page and answers its log request with lists made
// by the test. The rows are then read or tapped directly.
class MenuWofPageFleetHistoryTest : public LeagueScreenFixture {
protected:
    void SetUp() override {
        LeagueScreenFixture::SetUp();
        // A zone offset of zero makes device time equal to UTC, so the expected dates do not
        // depend on the machine. TearDown() clears the source again, as it is static and would
        // reach other tests.
        engine::Clock::setZoneOffsetSource([](int64_t) { return 0; });
    }

    void TearDown() override {
        engine::Clock::setZoneOffsetSource({});
        LeagueScreenFixture::TearDown();
    }

    // The history page of the fleet chapter, shown, with that reply.
    MenuWofPageFleetHistory* openHistory(const VariantMap& logs) {
        enterFleet(CLAN_ROLE_MEMBER, 1);
        MenuWof* screen = open(0);
        // A screen that did not open gives null, as does a page of another type, so callers assert
        // the result before using it.
        if (!screen) {
            return nullptr;
        }
        MenuWofChapter* chapter = screen->getCurrChapter();
        auto* page = dynamic_cast<MenuWofPageFleetHistory*>(chapter->getPage(1));
        EXPECT_NE(page, nullptr);
        if (page) {
            // Turning the page's toggle on is what sends the request. Exactly one must be waiting
            // before it is answered.
            flip(page->getToggle());
            EXPECT_EQ(waiting("wofRequestLogsWithClan"), 1u);
            reply("wofRequestLogsWithClan", logs);
        }
        return page;
    }

    // A log of our fleet (side A or B) against fleet 9.
    static Variant log(int id, int time, bool weAreA = true, bool winnerA = true, int cityID = 0) {
        // The sides are swapped through the key prefix: with weAreA false our fleet is written as
        // ClanB and the other as ClanA. Our rating change is 5 and theirs -3, so a row that reads
        // the wrong side shows the wrong number.
        const std::string us = weAreA ? "ClanA" : "ClanB";
        const std::string them = weAreA ? "ClanB" : "ClanA";
        return Variant(VariantMap{{"ID", id},
                                  {"Time", time},
                                  {"WinnerClanA", winnerA},
                                  {"CityID", cityID},
                                  {"ClanAID", weAreA ? kOwnFleet : kOtherFleet},
                                  {"ClanBID", weAreA ? kOtherFleet : kOwnFleet},
                                  {us + "Name", "Own fleet"},
                                  {us + "ShortName", "OWN"},
                                  {us + "RewardRating", 5},
                                  {them + "Name", "Other fleet"},
                                  {them + "ShortName", "OTH"},
                                  {them + "RewardRating", -3}});
    }

    // Row tags are the log IDs, so this list shows the order of the rows on the page.
    static std::vector<int> rowTags(MenuWofPageFleetHistory* page) {
        std::vector<int> tags;
        for (ButtonSimple* row : page->getLogButtons()) {
            tags.push_back(row->getTag());
        }
        return tags;
    }

    static void tap(ButtonSimple* row) {
        // This assertion returns from the helper alone; the test that called it goes on.
        ASSERT_NE(row, nullptr);
        row->getClickCallback()(row);
    }
};

// Log 5 at time 300 comes first although it is second in its list, and log 6 at 50 comes last.
// Logs 1 to 4 all have time 100, so their order 1, 2, 3, 4 comes from the kind order alone.
TEST_F(MenuWofPageFleetHistoryTest, TheLogsMergeNewestFirstAndEqualTimesKeepTheKindOrder) {
    MenuWofPageFleetHistory* page =
        openHistory(VariantMap{{"expert", VariantVector{log(1, 100), log(5, 300)}},
                               {"master", VariantVector{log(2, 100)}},
                               {"cwPillage", VariantVector{log(3, 100, true, true, 1)}},
                               {"cwWar", VariantVector{log(4, 100, true, true, 2), log(6, 50, true, true, 1)}}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rowTags(page), (std::vector<int>{5, 1, 2, 3, 4, 6}));
    const std::vector<int> kinds = {0, 0, 1, 2, 3, 3};
    for (size_t i = 0; i < kinds.size(); ++i) {
        // The reply's logs carry no BattleType; the page adds it when merging, since the kind is
        // otherwise known just from the list a log came in.
        EXPECT_EQ(Helper::getMapInt(page->getSortedLogs()[i].asValueMap(), "BattleType"), kinds[i]) << i;
    }
    EXPECT_EQ(page->getLogs(WOF_BATTLE_CW_WAR).size(), 2u);
    EXPECT_EQ(Helper::getMapInt(page->getLogData(WOF_BATTLE_MASTER, 2), "Time"), 100);
    // The lookup needs both kind and ID: log 1 exists, but among the Expert logs, so asking for it
    // as a Master log gives an empty map.
    EXPECT_TRUE(page->getLogData(WOF_BATTLE_MASTER, 1).empty()) << "a log of another kind";
    // A reply without lists leaves an empty page.
    page->prepare();
    reply("wofRequestLogsWithClan", VariantMap{});
    EXPECT_TRUE(page->getLogButtons().empty());
    EXPECT_TRUE(page->getListBox()->getChildren().empty());
}

TEST_F(MenuWofPageFleetHistoryTest, ARowShowsTheOpposingFleetAndMarksItsWin) {
    // The mark belongs to the opposing fleet, so it is shown exactly when weAreA and winnerA
    // differ. With us as A and B the winner, the other fleet won and WIN is visible.
    const struct {
        const char* name;
        bool weAreA;
        bool winnerA;
        bool win;
    } cases[] = {
        {"we are A and A won", true, true, false},
        {"we are A and B won", true, false, true},
        {"we are B and A won", false, true, true},
        {"we are B and B won", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWofPageFleetHistory* page =
            openHistory(VariantMap{{"expert", VariantVector{log(1, 100, c.weAreA, c.winnerA)}}});
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->getLogButtons().size(), 1u);
        ButtonSimple* row = page->getLogButtons()[0];
        EXPECT_EQ(shown(row, "WIN"), c.win);
        EXPECT_EQ(labelText(row, "FLEETNAME"), "Other fleet");
        EXPECT_EQ(labelText(row, "FLEETNAMESHORT"), "OTH");
        EXPECT_EQ(labelText(row, "NUMBER"), "-3");
    }
}

TEST_F(MenuWofPageFleetHistoryTest, TheKindMarksTheCityAndTheDate) {
    // The master log is an hour newer, so it is row 0 and the pillage row 1. It has city 0, for
    // which the CITY node is hidden, while the pillage names city 2.
    MenuWofPageFleetHistory* page =
        openHistory(VariantMap{{"master", VariantVector{log(2, kMidnight + 3600)}},
                               {"cwPillage", VariantVector{log(3, kMidnight, true, true, 2)}}});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getLogButtons().size(), 2u);
    ButtonSimple* master = page->getLogButtons()[0];
    EXPECT_FALSE(shown(master, "ICONEXPERT"));
    EXPECT_TRUE(shown(master, "ICONMASTER"));
    EXPECT_FALSE(shown(master, "ICONCW"));
    EXPECT_FALSE(shown(master, "CITY"));
    EXPECT_EQ(labelText(master, "DATE"), "15/11/2023 01:00");
    ButtonSimple* pillage = page->getLogButtons()[1];
    EXPECT_TRUE(shown(pillage, "ICONCW"));
    EXPECT_TRUE(shown(pillage, "CITY"));
    EXPECT_EQ(labelText(pillage, "CITYNAME"), LocalizationSystem::getInstance()->getLocalizedString("LS_CW_CITY_2"));
    EXPECT_EQ(labelText(pillage, "DATE"), "15/11/2023 00:00");
}

TEST_F(MenuWofPageFleetHistoryTest, ADateThatCannotBeConvertedIsEmpty) {
    EXPECT_EQ(MenuWofLogPopup::formatDate(kMidnight), "15/11/2023 00:00");
    // The extremes of the 64-bit range lie far outside the years a calendar date can hold, so the
    // conversion fails and the text is empty instead of a wrong date.
    EXPECT_EQ(MenuWofLogPopup::formatDate(std::numeric_limits<int64_t>::max()), "");
    EXPECT_EQ(MenuWofLogPopup::formatDate(std::numeric_limits<int64_t>::min()), "");
}

TEST_F(MenuWofPageFleetHistoryTest, ARowOpensTheSummaryOrTheLogPopupOfItsKind) {
    // The two popups opened below read their layouts from the package, so these have to be
    // installed before the taps.
    installWofLogLayouts(package.path(), {"menu_cw_pa_popup", "menu_replay_popup"});
    // The times 400, 300 and 200 fix the rows as expert, pillage, war, which the indexes below
    // rely on.
    MenuWofPageFleetHistory* page = openHistory(VariantMap{{"expert", VariantVector{log(1, 400)}},
                                                           {"cwPillage", VariantVector{log(3, 300, true, true, 1)}},
                                                           {"cwWar", VariantVector{log(4, 200, true, true, 2)}}});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getLogButtons().size(), 3u);
    tap(page->getLogButtons()[0]);
    // A league battle's row opens no log popup at once; it first requests the battle data.
    EXPECT_EQ(waiting("requestWofLogBattleData"), 1u) << "the league battle's summary is asked for";
    tap(page->getLogButtons()[1]);
    auto* pillage = onTopmost<MenuWofLogCwPillage>();
    ASSERT_NE(pillage, nullptr);
    EXPECT_EQ(Helper::getMapInt(pillage->getLogEntry(), "ID"), 3);
    // The popup is placed at the chapter's popup height among the topmost layer's children.
    EXPECT_EQ(pillage->getLocalZOrder(), MenuWofChapter::kPopupZ);
    tap(page->getLogButtons()[2]);
    auto* war = onTopmost<MenuWofLogCwWar>();
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(Helper::getMapInt(war->getLogEntry(), "CityID"), 2);
}

TEST_F(MenuWofPageFleetHistoryTest, ARowWhoseLogIsGoneSaysTheBattleDidNotHappen) {
    MenuWofPageFleetHistory* page = openHistory(VariantMap{{"cwWar", VariantVector{log(4, 200)}}});
    ASSERT_NE(page, nullptr);
    ButtonSimple* row = page->getLogButtons().at(0);
    // The second reply rebuilds the list and drops the old row. The extra reference keeps it alive
    // to be tapped afterwards and is given back after the tap.
    row->retain();
    page->prepare();
    // The new reply holds log 7 alone, so the old row's tag 4 finds no war log and the message is
    // shown instead of a popup.
    reply("wofRequestLogsWithClan", VariantMap{{"cwWar", VariantVector{log(7, 300)}}});
    tap(row);
    row->release();
    EXPECT_TRUE(messageSays(LocalizationSystem::getInstance()->getLocalizedString("LS_BATTLE_NOT_HAPPENED")));
    EXPECT_EQ(onTopmost<MenuWofLogCwWar>(), nullptr);
}

TEST_F(MenuWofPageFleetHistoryTest, AReplyLongerThanTheBoundIsCut) {
    VariantVector many;
    // Makes one log more than the bound, with the time equal to the ID, so a higher ID is a newer
    // log.
    for (int id = 1; id <= static_cast<int>(MenuWofPageFleetHistory::kMaxLogsPerKind) + 1; ++id) {
        many.push_back(log(id, id));
    }
    LogCapture::expect("MenuWofPage::getReplyList() -> list [cwWar] cut to 500 of 501");
    MenuWofPageFleetHistory* page = openHistory(VariantMap{{"cwWar", many}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLogs(WOF_BATTLE_CW_WAR).size(), MenuWofPageFleetHistory::kMaxLogsPerKind);
    EXPECT_EQ(page->getLogButtons().size(), MenuWofPageFleetHistory::kMaxLogsPerKind);
    // The cut is made in the reply's order before sorting: IDs 1 to 500 stay and 501 is dropped
    // although it is the newest, so 500 leads the page.
    EXPECT_EQ(page->getLogButtons().front()->getTag(), 500) << "the first 500 kept, newest first";
}

} // namespace
