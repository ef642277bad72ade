// The league screen through the fixture layout: which chapters a player gets and which
// one opens, the tabs that switch chapters and pages, the cup's season clock, the
// league tabs' rating, the join buttons of the Expert and Master leagues, the fleet
// chapter's battle window and distribution, and the war pushes that move a league
// chapter to its war page and back.
#include "fleets/MenuWof.h"

#include "FixtureLayouts.h"
#include "LeagueScreenFixture.h"
#include "community/MenuRating.h"
#include "fleets/MenuFleetBattleHour.h"
#include "fleets/MenuFleetDistribution.h"
#include "fleets/MenuWofChapterExpert.h"
#include "fleets/MenuWofChapterFleet.h"
#include "fleets/MenuWofChapterMaster.h"
#include "fleets/MenuWofPageLeagueBattle.h"
#include "fleets/MenuWofPageLeagueMap.h"
#include "foundation/Config.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tabs and nodes are found by their layout names, chapters by index. With a fleet there are four
// chapters and the index equals the league number; without one the fleet chapter is missing and
// each index is one lower, so Master is 2 in one case and 1 in the other.
class MenuWofTest : public LeagueScreenFixture {
protected:
    // The search starts at the cup button because the fleet chapter's time zone toggle has a DAYS
    // label too.
    static std::string cupText(MenuWofChapter* chapter, const char* name) {
        return labelText(chapter->getCupButton(), name);
    }
};

TEST_F(MenuWofTest, APlayerWithoutFleetHasNoFleetTabAndLeagueZeroOpensNoChapter) {
    MenuWof* screen = open(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuWof::_instance, screen);
    EXPECT_FALSE(tab(screen, "#toggle_fleet")->isVisible());
    EXPECT_FALSE(tab(screen, "#toggle_fleet")->isEnabled());
    // Expert, Master and Conqueror remain, which is why Master is chapter 1 further down.
    ASSERT_EQ(screen->getChapterCount(), 3);
    // League zero belongs to the fleet chapter, so without a fleet the lookup finds nothing and
    // gives -1, and no chapter becomes current.
    EXPECT_EQ(screen->getChapterIndex(CLAN_LEAGUE_NONE), -1);
    EXPECT_EQ(screen->getCurrChapter(), nullptr);
    for (const char* chapter : {"FLEET", "EXPERT", "MASTER", "CW"}) {
        EXPECT_FALSE(node(screen, chapter)->isVisible()) << chapter;
    }
    // This first flip starts with no current chapter, so there is none to hide. The flip to CW
    // then covers the usual change, where the old chapter's node and its tab must both go off.
    flip(tab(screen, "#toggle_master"));
    EXPECT_EQ(screen->getCurrChapter(), screen->getChapter(1));
    EXPECT_TRUE(node(screen, "MASTER")->isVisible());
    EXPECT_TRUE(tab(screen, "#toggle_master")->getToggleState());
    flip(tab(screen, "#toggle_cw"));
    EXPECT_FALSE(node(screen, "MASTER")->isVisible());
    EXPECT_FALSE(tab(screen, "#toggle_master")->getToggleState());
    EXPECT_TRUE(node(screen, "CW")->isVisible());
}

TEST_F(MenuWofTest, EachLeagueOpensItsChapterOnItsFirstPage) {
    enterFleet(CLAN_ROLE_MEMBER, 1);
    // The page names in this table are for the reader: the loop only tests firstPage for null and
    // does not compare the text.
    const struct {
        int league;
        int chapter;
        const char* node;
        const char* firstPage; // the first page when it asks the server for its list, or null
    } cases[] = {
        {0, 0, "FLEET", "MenuWofPageFleetMembers"},
        {1, 1, "EXPERT", "MenuWofPageLeagueFleets"},
        {2, 2, "MASTER", "MenuWofPageLeagueFleets"},
        {3, 3, "CW", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        // The capture starts before the screen is opened, so that rebuilds made while it is being
        // built are counted.
        LogCapture log;
        MenuWof* screen = open(c.league);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getChapterCount(), 4);
        EXPECT_TRUE(tab(screen, "#toggle_fleet")->isVisible());
        MenuWofChapter* chapter = screen->getCurrChapter();
        ASSERT_EQ(chapter, screen->getChapter(c.chapter));
        EXPECT_EQ(chapter->getLeague(), c.league);
        EXPECT_EQ(chapter->getNode(), node(screen, c.node));
        EXPECT_TRUE(chapter->getNode()->isVisible());
        EXPECT_EQ(chapter->getPageIndex(chapter->getCurrPage()), 0);
        EXPECT_TRUE(chapter->getCurrPage()->isActiveWithChapter());
        // Only the shown page of the shown chapter is rebuilt.
        EXPECT_EQ(rebuiltPages(screen, log), c.firstPage ? 1u : 0u);
        MenuWofPage* first = chapter->getCurrPage();
        if (c.firstPage) {
            EXPECT_TRUE(asks(first));
        } else {
            // The Conqueror chapter starts with the map page, which is not among the rebuilt pages
            // counted above, so it is recognised by its type instead.
            EXPECT_NE(dynamic_cast<MenuWofPageLeagueMap*>(first), nullptr);
        }
    }
}

TEST_F(MenuWofTest, APageTabShowsItsPageAndRebuildsIt) {
    enterFleet(CLAN_ROLE_MEMBER, 2);
    MenuWof* screen = open(2);
    ASSERT_NE(screen, nullptr);
    MenuWofChapter* master = screen->getCurrChapter();
    // The Master pages are the fleets at 0, the history at 1, the upcoming wars at 2 and the war
    // page at 3. Other tests rely on these indices, so a change of the order must be followed
    // there.
    ASSERT_EQ(master->getPageCount(), 4);
    MenuWofPage* history = master->getPage(1);
    MenuWofPage* upcoming = master->getPage(2);
    EXPECT_EQ(history->getNode(), node(screen, "MASTER/#scrollV_#fullHeight_history"));
    EXPECT_EQ(upcoming->getLeague(), CLAN_LEAGUE_MASTER);
    EXPECT_EQ(history->getLayout(), screen->getPsdScene());
    // The flip has to do both halves of the change: show the new page, and hide the old one
    // together with its toggle state.
    flip(history->getToggle());
    EXPECT_EQ(master->getCurrPage(), history);
    EXPECT_TRUE(history->getNode()->isVisible());
    EXPECT_FALSE(master->getPage(0)->getNode()->isVisible());
    EXPECT_FALSE(master->getPage(0)->getToggle()->getToggleState());
    // The history page rebuilds itself from the newest logs.
    EXPECT_TRUE(waitsFor("requestMasterLogs"));
    // A page chosen in a hidden chapter waits for its chapter to be shown.
    MenuWofChapter* expert = screen->getChapter(1);
    // Expert is not the shown chapter here, so the choice is only remembered. Its request goes out
    // when the chapter's own tab is flipped.
    expert->setCurrPage(1);
    EXPECT_FALSE(waitsFor("requestExpertLogs"));
    flip(tab(screen, "#toggle_expert"));
    EXPECT_TRUE(waitsFor("requestExpertLogs"));
    // An index outside the pages gives null at both ends, so callers may probe without checking
    // the count first.
    EXPECT_EQ(expert->getPage(7), nullptr);
    EXPECT_EQ(expert->getPage(-1), nullptr);
}

TEST_F(MenuWofTest, ASeasonScheduleRebuildsOnlyTheShownPage) {
    enterFleet(CLAN_ROLE_MEMBER, 1);
    MenuWof* screen = open(1);
    ASSERT_NE(screen, nullptr);
    // The request made at opening is answered first, so that the one found after the schedule push
    // must come from that push.
    reply("requestClansByLeague", VariantMap{});
    // Starting the capture only now leaves the rebuild at opening out of the count.
    LogCapture log;
    reply("wofSeasonSchedule", VariantMap{{"senderID", 0}, {"season", season(10, kDay)}});
    EXPECT_EQ(rebuiltPages(screen, log), 1u);
    EXPECT_TRUE(asks(screen->getCurrChapter()->getCurrPage())) << "the Expert fleets";
}

TEST_F(MenuWofTest, TheCupCountsWholeDaysToTheFinishAndAtLeastOne) {
    // The text is the time left divided by a day, rounded down, but not less than 1. For example,
    // kDay - 1 gives 0 and is shown as "1", while two days and an hour give "2".
    const struct {
        int startedAgo;
        int finishIn;
        bool open;
        const char* days;
    } cases[] = {
        {100, 10, true, "1"},       {100, kDay - 1, true, "1"},
        {100, kDay, true, "1"},     {100, 2 * kDay + 3600, true, "2"},
        {100, 9 * kDay, true, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finishIn);
        setLeague({}, season(c.startedAgo, c.finishIn));
        MenuWof* screen = open(1);
        ASSERT_NE(screen, nullptr);
        // No fleet has been entered, so Expert is not at index 1 here; the current chapter is used
        // instead of an index.
        MenuWofChapter* expert = screen->getCurrChapter();
        ASSERT_NE(expert->getCupButton(), nullptr);
        EXPECT_TRUE(shown(expert->getCupButton(), "OPEN"));
        EXPECT_FALSE(shown(expert->getCupButton(), "CLOSED"));
        EXPECT_EQ(cupText(expert, "DAYS"), c.days);
    }
}

TEST_F(MenuWofTest, BeforeTheSeasonTheCupCountsDownToTheStartEverySecond) {
    // A negative startedAgo puts the start in the future, here 7200 seconds ahead. The finish is
    // still counted from now, not from the start.
    setLeague({}, season(-7200, 10 * kDay));
    MenuWof* screen = open(1);
    ASSERT_NE(screen, nullptr);
    MenuWofChapter* expert = screen->getCurrChapter();
    EXPECT_FALSE(shown(expert->getCupButton(), "OPEN"));
    EXPECT_TRUE(shown(expert->getCupButton(), "CLOSED"));
    EXPECT_EQ(cupText(expert, "TIMETOOPEN"), Helper::SecondsToTimeString(7200));
    // This is the exact second of the start, which already counts as open. Ten days less 7200
    // seconds are left, and rounding down makes that "9".
    setServerTime(now() + 7200);
    frames(2, 1.0f);
    EXPECT_TRUE(shown(expert->getCupButton(), "OPEN"));
    EXPECT_EQ(cupText(expert, "DAYS"), "9");
    // After the finish the cup is closed again.
    setServerTime(now() + 10 * kDay);
    frames(2, 1.0f);
    EXPECT_TRUE(shown(expert->getCupButton(), "CLOSED"));
}

TEST_F(MenuWofTest, TheCupOpensTheRatingsOfItsLeague) {
    // The rating menu's layout is added before the cup is tapped, since the tap builds that menu.
    installFixtureLayouts(package.path(), {"menu_rating"});
    MenuWof* screen = open(3);
    ASSERT_NE(screen, nullptr);
    MenuWofChapter* conqueror = screen->getCurrChapter();
    conqueror->getCupButton()->getClickCallback()(conqueror->getCupButton());
    auto* rating = onTopmost<MenuRating>();
    ASSERT_NE(rating, nullptr);
    // The expected type is derived from the league, so the test checks that the cup passes on its
    // own chapter's league and does not depend on the number behind it.
    EXPECT_EQ(rating->getRatingType(), Zarezaduv::leagueToRatingType(CLAN_LEAGUE_CONQUEROR));
    EXPECT_EQ(rating->getLocalZOrder(), MenuWofChapter::kPopupZ);
}

TEST_F(MenuWofTest, ALeagueTabShowsTheFleetsPlaceTrendAndRatingOrNothing) {
    // A lower place is better: from 5 to 3 the UP mark shows, from 3 to 5 the DOWN mark. Place 0
    // leaves both texts empty, and equal places show neither mark. The rating node depends on the
    // league alone, so it is shown for an unplaced Expert fleet and hidden for league 0.
    const struct {
        int league;
        int place, old, rating;
        bool ratingShown;
        const char* placeText;
        const char* ratingText;
        bool up, down;
    } cases[] = {
        {1, 0, 0, 0, true, "", "", false, false},
        {1, 3, 5, 1200, true, "3", "1200", true, false},
        {1, 5, 3, 900, true, "5", "900", false, true},
        {0, 0, 0, 0, false, "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.place) + " old " + std::to_string(c.old));
        // Only the Expert fields are filled, because the Expert tab is the one read below.
        enterFleet(CLAN_ROLE_MEMBER, c.league,
                   VariantMap{{"PlaceExpert", c.place}, {"PlaceOldExpert", c.old}, {"RatingExpert", c.rating}});
        MenuWof* screen = open(1);
        ASSERT_NE(screen, nullptr);
        ButtonToggle* expert = tab(screen, "#toggle_expert");
        EXPECT_EQ(shown(expert, "RATING"), c.ratingShown);
        EXPECT_EQ(labelText(expert, "PLACE"), c.placeText);
        EXPECT_EQ(labelText(expert, "NUMBER"), c.ratingText);
        EXPECT_EQ(shown(expert, "UP"), c.up);
        EXPECT_EQ(shown(expert, "DOWN"), c.down);
    }
}

TEST_F(MenuWofTest, AChangeOfThePlayersFleetRefreshesTheLeagueTabs) {
    enterFleet(CLAN_ROLE_MEMBER, 1);
    MenuWof* screen = open(1);
    ASSERT_NE(screen, nullptr);
    // This is a copy, so the manager's fleet changes only when updateClan is called with it.
    VariantMap clan = clans()->getClan();
    clan["PlaceExpert"] = 4;
    clan["RatingExpert"] = 77;
    clans()->updateClan(clan, "test", 0);
    // No frames run between the update and these checks, so the tabs must be refreshed within the
    // updateClan call itself.
    EXPECT_EQ(labelText(tab(screen, "#toggle_expert"), "PLACE"), "4");
    EXPECT_EQ(labelText(tab(screen, "#toggle_expert"), "NUMBER"), "77");
}

TEST_F(MenuWofTest, TheJoinButtonsFollowTheSeasonTheFleetsLeagueAndTheRole) {
    // Each button takes fleets from the league just below its own: Expert from league 0, Master
    // from league 1. An Officer may join Expert but not Master, where the Co-leader passes.
    // Without a running season both stay hidden, even for the head.
    const struct {
        const char* name;
        bool seasonActive;
        int league;
        EClanRole role;
        bool expert, master;
    } cases[] = {
        {"officer outside the leagues", true, 0, CLAN_ROLE_OFFICER, true, false},
        {"member outside the leagues", true, 0, CLAN_ROLE_MEMBER, false, false},
        {"head outside the leagues", true, 0, CLAN_ROLE_HEAD, true, false},
        {"season not running", false, 0, CLAN_ROLE_HEAD, false, false},
        {"co-leader in Expert", true, 1, CLAN_ROLE_CO_LEADER, false, true},
        {"officer in Expert", true, 1, CLAN_ROLE_OFFICER, false, false},
        {"head in Master", true, 2, CLAN_ROLE_HEAD, false, false},
        {"head in Conqueror", true, 3, CLAN_ROLE_HEAD, false, false},
        {"Expert head without season", false, 1, CLAN_ROLE_HEAD, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterFleet(c.role, c.league);
        // season(-100, kDay) starts in 100 seconds, so a season that is known but has not begun
        // must hide the buttons as well.
        setLeague({}, c.seasonActive ? season(100, kDay) : season(-100, kDay));
        MenuWof* screen = open(1);
        ASSERT_NE(screen, nullptr);
        // Both chapters are read from one screen by fixed indices, which hold because a fleet has
        // been entered; the static casts depend on that order.
        auto* expert = static_cast<MenuWofChapterExpert*>(screen->getChapter(1));
        auto* master = static_cast<MenuWofChapterMaster*>(screen->getChapter(2));
        // The buttons exist in every case and only their visibility changes, so a null here is a
        // layout fault and not a refusal.
        ASSERT_NE(expert->getJoinButton(), nullptr);
        ASSERT_NE(master->getJoinButton(), nullptr);
        EXPECT_EQ(expert->getJoinButton()->isVisible(), c.expert);
        EXPECT_EQ(master->getJoinButton()->isVisible(), c.master);
    }
}

TEST_F(MenuWofTest, TheMasterJoinNeedsExpertRatingAndNoRoundStarted) {
    Config::_configs[0][ConfigKey::ExpertRatingForMasterJoin] = 500;
    // The rating is checked before the round. With 499 and round 2 both conditions fail, yet the
    // rating message is the one expected. A rating of 500 equals the limit and is enough, so that
    // case gets as far as the round check.
    const struct {
        int rating;
        int round;
        const char* message;
    } cases[] = {
        {499, 0, "LS_INSUFFICIENT_EXPERT_RATING"},
        {500, 2, "LS_MASTER_ALREADY_STARTED"},
        {499, 2, "LS_INSUFFICIENT_EXPERT_RATING"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        enterFleet(CLAN_ROLE_HEAD, 1, VariantMap{{"RatingExpert", c.rating}});
        VariantMap running = season(100, kDay);
        // Round 0 stands for a Master season whose rounds have not begun; from there on the join
        // is refused.
        running["MasterRound"] = c.round;
        setLeague({}, running);
        MenuWof* screen = open(2);
        ASSERT_NE(screen, nullptr);
        auto* master = static_cast<MenuWofChapterMaster*>(screen->getCurrChapter());
        // The count is compared with its value before the tap, so requests left from an earlier
        // case would not disturb the check.
        const size_t waitingBefore = waiting("clanJoinToLeague");
        // The handler is called directly, so the refusal must come from the handler itself and not
        // from a hidden button.
        master->btnJoinTapped(master->getJoinButton());
        EXPECT_TRUE(messageSays(c.message));
        EXPECT_EQ(waiting("clanJoinToLeague"), waitingBefore) << "nothing sent";
    }
}

TEST_F(MenuWofTest, TheFleetChapterShowsTheFleetAndItsBattleWindow) {
    // The server time is fixed because the OPEN and CLOSED marks depend on the time of day as well
    // as on the battle hour.
    setServerTime(kMidnight + 3600);
    enterFleet(CLAN_ROLE_HEAD, 1, VariantMap{{"BattleHour", 20}});
    MenuWof* screen = open(0);
    ASSERT_NE(screen, nullptr);
    auto* fleet = static_cast<MenuWofChapterFleet*>(screen->getCurrChapter());
    EXPECT_EQ(labelText(tab(screen, "#toggle_fleet"), "FLEETNAMESHORT"), "OWN");
    // The fleet chapter has no league rating to open, so its cup is null; code that works on all
    // chapters must allow for that.
    EXPECT_EQ(fleet->getCupButton(), nullptr);
    ButtonToggle* timeZone = fleet->getTimeZoneToggle();
    ASSERT_NE(timeZone, nullptr);
    // The toggle must not flip by itself on a touch, as it serves as a button here and its state
    // is not a choice of the player.
    EXPECT_FALSE(timeZone->toggleOnTouch);
    // The expected hours go through the same local conversion, so the test holds in whichever time
    // zone it runs.
    const std::pair<int, int> local = ClanManager::getClanBattleHourRangeLocal(20);
    EXPECT_EQ(labelText(timeZone, "VALUE"), std::to_string(local.first) + "h - " + std::to_string(local.second) + "h");
    EXPECT_TRUE(shown(timeZone, "OPEN"));
    EXPECT_FALSE(shown(timeZone, "CLOSED"));
    EXPECT_EQ(labelText(timeZone, "DAYS"), Helper::SecondsToTimeString(clans()->getClanTimeToBattleClose(20)));
    // The expected value is the manager's own rule and not a fixed true, so the toggle and the
    // rule cannot drift apart.
    EXPECT_EQ(timeZone->isEnabled(), clans()->checkCanSetClanBattleHour());
    ASSERT_NE(fleet->getInventoryButton(), nullptr);
    EXPECT_TRUE(fleet->getInventoryButton()->isVisible());
    fleet->getInventoryButton()->getClickCallback()(fleet->getInventoryButton());
    EXPECT_NE(onTopmost<MenuFleetDistribution>(), nullptr);
}

TEST_F(MenuWofTest, OnlyTheHeadSeesTheDistribution) {
    // The head's case, where the button is visible, is covered by the battle window test above.
    for (EClanRole role : {CLAN_ROLE_MEMBER, CLAN_ROLE_OFFICER, CLAN_ROLE_CO_LEADER}) {
        SCOPED_TRACE(role);
        enterFleet(role, 1);
        MenuWof* screen = open(0);
        ASSERT_NE(screen, nullptr);
        auto* fleet = static_cast<MenuWofChapterFleet*>(screen->getCurrChapter());
        EXPECT_FALSE(fleet->getInventoryButton()->isVisible());
    }
}

TEST_F(MenuWofTest, TheTimeZoneOpensTheBattleHourOrSaysWhenItMayChange) {
    enterFleet(CLAN_ROLE_HEAD, 1, VariantMap{{"BattleHour", 20}});
    MenuWof* screen = open(0);
    ASSERT_NE(screen, nullptr);
    auto* fleet = static_cast<MenuWofChapterFleet*>(screen->getCurrChapter());
    // This is the precondition of the tap below: the dialog opens only while the battle hour may
    // be changed.
    ASSERT_TRUE(clans()->checkCanSetClanBattleHour());
    flip(fleet->getTimeZoneToggle());
    EXPECT_NE(onTopmost<MenuFleetBattleHour>(), nullptr);
    EXPECT_FALSE(fleet->getTimeZoneToggle()->getToggleState()) << "the toggle keeps its state";
}

// The war pushes of the league manager reach the chapters of an open screen.
TEST_F(MenuWofTest, DeclaringRejectingAndCompletingOurWarSwitchTheChapterPageButAssigningDoesNot) {
    enterFleet(CLAN_ROLE_CO_LEADER, 2);
    MenuWof* screen = open(2);
    ASSERT_NE(screen, nullptr);
    MenuWofChapter* master = screen->getCurrChapter();
    MenuWofChapter* expert = screen->getChapter(1);
    ASSERT_EQ(master->getPageIndex(master->getCurrPage()), 0);
    // The same war is used for all the pushes below, so the page changes come from the kind of
    // push and not from different war data.
    const VariantMap ours = war(2, true);
    reply("wofDeclareWar", VariantMap{{"senderID", kMemberID}, {"war", ours}});
    EXPECT_EQ(master->getPageIndex(master->getCurrPage()), 3) << "the war page";
    EXPECT_EQ(expert->getPageIndex(expert->getCurrPage()), 0) << "not a war of that league";
    // The chapter is moved off the war page first; had it stayed on page 3, a wrong switch by the
    // assigning push could not be seen.
    master->setCurrPage(1);
    reply("wofSetWarMember", VariantMap{{"senderID", kMemberID}, {"war", ours}});
    EXPECT_EQ(master->getPageIndex(master->getCurrPage()), 1);
    // The rejection arrives while page 1 is shown, so the return to page 0 does not depend on the
    // war page being open.
    reply("wofRejectWar", VariantMap{{"senderID", kMemberID}, {"war", ours}});
    EXPECT_EQ(master->getPageIndex(master->getCurrPage()), 0);
    // The war is declared again because the rejection has left page 0 showing, where the effect of
    // the completion would be invisible.
    reply("wofDeclareWar", VariantMap{{"senderID", kMemberID}, {"war", ours}});
    EXPECT_EQ(master->getPageIndex(master->getCurrPage()), 3);
    reply("wofCompleteWar", VariantMap{{"senderID", 0}, {"war", ours}});
    EXPECT_EQ(master->getPageIndex(master->getCurrPage()), 0);
}

TEST_F(MenuWofTest, AWarOfOtherFleetsSwitchesNoPage) {
    enterFleet(CLAN_ROLE_CO_LEADER, 1);
    MenuWof* screen = open(1);
    ASSERT_NE(screen, nullptr);
    MenuWofChapter* expert = screen->getCurrChapter();
    // The war keeps league 1, the league of the shown chapter, so only the foreign fleet id can
    // keep the page from switching.
    VariantMap others = war(1, true);
    others["ClanAID"] = 12;
    reply("wofDeclareWar", VariantMap{{"senderID", 0}, {"war", others}});
    EXPECT_EQ(expert->getPageIndex(expert->getCurrPage()), 0);
}

TEST_F(MenuWofTest, AScreenOpenedDuringOurWarStartsOnTheWarPage) {
    enterFleet(CLAN_ROLE_CO_LEADER, 1);
    // The war is already known when the screen is built and no push follows, so the chapter has to
    // pick its page from the league's state at opening.
    setLeague(war(1, false), season(100, kDay));
    MenuWof* screen = open(1);
    ASSERT_NE(screen, nullptr);
    MenuWofChapter* expert = screen->getCurrChapter();
    EXPECT_NE(dynamic_cast<MenuWofPageLeagueBattle*>(expert->getCurrPage()), nullptr);
    // The war belongs to league 1, so the Master chapter must still start on its first page.
    MenuWofChapter* master = screen->getChapter(2);
    EXPECT_EQ(master->getPageIndex(master->getCurrPage()), 0);
}

TEST_F(MenuWofTest, ClosingTheScreenLeavesNoChapterOrPageListening) {
    enterFleet(CLAN_ROLE_MEMBER, 1);
    MenuWof* screen = open(1);
    ASSERT_NE(screen, nullptr);
    GameLogic::getInstance()->popSceneLayer(false, false);
    // Frames run after the pop so that the removal is finished before the instance pointer is
    // read.
    frames(2, 1.0f);
    EXPECT_EQ(MenuWof::_instance, nullptr);
    // The capture begins after the closing, so the rebuild made at opening is not counted.
    LogCapture log;
    // The same push makes an open Expert screen rebuild its page, so it would show up a listener
    // that was left behind.
    reply("wofSeasonSchedule", VariantMap{{"senderID", 0}, {"season", season(10, kDay)}});
    frames(2, 1.0f);
    EXPECT_EQ(preparedPages(log), 0u);
    // The page's request at opening was not answered in this test, so zero means both that closing
    // dropped it and that the push sent no new one.
    EXPECT_EQ(waiting("requestClansByLeague"), 0u);
}

} // namespace
