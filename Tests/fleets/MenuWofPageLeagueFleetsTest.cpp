// The league fleets page through the fixture layout: the declaration rule as a table,
// the status text, the rows of each league with their place, trend and rating, the rule
// and status following the clock every second, the Master count, the taps that offer
// the war or say why not, and the refetch when a war or a change concerns a listed
// fleet.
#include "fleets/MenuWofPageLeagueFleets.h"

#include "LeagueFleetsFixture.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuPriceTextGold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = MenuWofPageLeagueFleets::DeclareWarState;

// openFleets() leads from a fleet and a season to a page with its rows filled. The page's league
// and the player's own league are given apart because the declaration rule compares them. ready()
// feeds that rule directly, without a screen.
class MenuWofPageLeagueFleetsTest : public LeagueFleetsFixture {
protected:
    // The fleets page of the chapter of `pageLeague`, shown, with those fleets listed,
    // for a player of `role` in a fleet of `ownLeague`.
    MenuWofPageLeagueFleets* openFleets(int pageLeague, int ownLeague, EClanRole role, const VariantVector& fleets,
                                        const VariantMap& running, VariantMap own = {}) {
        enterFleet(role, ownLeague, own);
        // The empty map means that no war of ours is running; a running one would close the rows.
        setLeague({}, running);
        MenuWof* screen = open(pageLeague);
        if (!screen) {
            return nullptr;
        }
        MenuWofChapter* chapter = screen->getCurrChapter();
        // The fleets page comes second in the Conqueror chapter and first in the others.
        auto* page = dynamic_cast<MenuWofPageLeagueFleets*>(chapter->getPage(pageLeague == 3 ? 1 : 0));
        EXPECT_NE(page, nullptr);
        if (page) {
            // The page has to be the current one before its request is looked for, and in the
            // Conqueror chapter it isn't the first page.
            chapter->setCurrPage(chapter->getPageIndex(page));
            EXPECT_EQ(waiting("requestClansByLeague"), 1u);
            reply("requestClansByLeague", VariantMap{{"clans", fleets}});
        }
        return page;
    }

    static ButtonSimple* row(MenuWofPageLeagueFleets* page, int id) {
        for (ButtonSimple* found : page->getRows()) {
            if (found->getTag() == id) {
                return found;
            }
        }
        // ADD_FAILURE marks the test as failed without returning, which a function with a result
        // needs. tap() then stops on the null.
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }

    static void tap(ButtonSimple* button) {
        ASSERT_NE(button, nullptr);
        button->getClickCallback()(button);
    }

    // With matching leagues this state allows a war: a listed fleet, a CoLeader, and a day left of
    // both season and round against 1000 seconds needed. The cases built on it change one field at
    // a time, so a wrong result points to that field.
    static State ready(EClanLeague page, EClanLeague own) {
        State state;
        state.pageLeague = page;
        state.ownLeague = own;
        state.listed = true;
        state.role = CLAN_ROLE_CO_LEADER;
        state.seasonFinishesIn = kDay;
        state.masterRoundLeft = kDay;
        state.secondsNeeded = 1000;
        return state;
    }
};

TEST_F(MenuWofPageLeagueFleetsTest, TheDeclarationRuleTable) {
    // Takes the state by value, so the shared base stays as it is. The change is a plain function
    // pointer, which accepts the lambdas below because they capture nothing.
    const auto with = [](State state, void (*change)(State&)) {
        change(state);
        return state;
    };
    const State expert = ready(CLAN_LEAGUE_EXPERT, CLAN_LEAGUE_EXPERT);
    const State master = ready(CLAN_LEAGUE_MASTER, CLAN_LEAGUE_MASTER);
    // An Expert fleet may not declare on the Master page, while a Master fleet may declare on both
    // the Expert and the Master page. The time limits are inclusive: with 1000 seconds needed,
    // 1000 left is enough and 999 is not. The round matters on the Master page; on the Expert page
    // a round with 0 left changes nothing.
    const struct {
        const char* name;
        State state;
        bool allowed;
    } cases[] = {
        {"an Expert fleet on the Expert page", expert, true},
        {"a Master fleet on the Expert page", ready(CLAN_LEAGUE_EXPERT, CLAN_LEAGUE_MASTER), true},
        {"an Expert fleet on the Master page", ready(CLAN_LEAGUE_MASTER, CLAN_LEAGUE_EXPERT), false},
        {"a Master fleet on the Conqueror page", ready(CLAN_LEAGUE_CONQUEROR, CLAN_LEAGUE_MASTER), false},
        {"a fleet outside the leagues", ready(CLAN_LEAGUE_EXPERT, CLAN_LEAGUE_NONE), false},
        {"a Master fleet on the Master page", master, true},
        {"not listed", with(expert, [](State& s) { s.listed = false; }), false},
        {"our own fleet", with(expert, [](State& s) { s.ownFleet = true; }), false},
        {"an Officer", with(expert, [](State& s) { s.role = CLAN_ROLE_OFFICER; }), false},
        {"the Head", with(expert, [](State& s) { s.role = CLAN_ROLE_HEAD; }), true},
        {"a war of ours runs", with(expert, [](State& s) { s.warRunning = true; }), false},
        {"the target is locked", with(expert, [](State& s) { s.targetUnlockIn = 1; }), false},
        {"the target's window opens later", with(expert, [](State& s) { s.targetOpensIn = 60; }), false},
        {"the season starts later", with(expert, [](State& s) { s.seasonStartsIn = 5; }), false},
        {"the season ends too soon", with(expert, [](State& s) { s.seasonFinishesIn = 999; }), false},
        {"the season ends just in time", with(expert, [](State& s) { s.seasonFinishesIn = 1000; }), true},
        {"an Expert page ignores the round", with(expert, [](State& s) { s.masterRoundLeft = 0; }), true},
        {"the Master round ends too soon", with(master, [](State& s) { s.masterRoundLeft = 999; }), false},
        {"the Master round ends just in time", with(master, [](State& s) { s.masterRoundLeft = 1000; }), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuWofPageLeagueFleets::canDeclareWar(c.state), c.allowed) << c.name;
    }
}

TEST_F(MenuWofPageLeagueFleetsTest, TheStatusSaysTheLockFirstThenTheWindow) {
    const std::string in = localized("LS_READY_IN") + " ";
    // Both waits are running here, and the lock's 120 seconds are shown although the window's 3600
    // are the longer wait.
    EXPECT_EQ(MenuWofPageLeagueFleets::getClanStatus(120, 3600), in + Helper::SecondsToTimeString(120));
    EXPECT_EQ(MenuWofPageLeagueFleets::getClanStatus(0, 3600), in + Helper::SecondsToTimeString(3600));
    // A lock time already past comes in as a negative number and counts as no lock.
    EXPECT_EQ(MenuWofPageLeagueFleets::getClanStatus(-5, 0), localized("LS_READY"));
    EXPECT_EQ(MenuWofPageLeagueFleets::getBattleDurationMax(CLAN_LEAGUE_EXPERT), 600);
    EXPECT_EQ(MenuWofPageLeagueFleets::getBattleDurationMax(CLAN_LEAGUE_MASTER), 900);
    EXPECT_EQ(MenuWofPageLeagueFleets::getBattleDurationMax(CLAN_LEAGUE_CONQUEROR), 1200);
}

TEST_F(MenuWofPageLeagueFleetsTest, ARowShowsThePlaceTrendNamesRatingAndStatus) {
    MenuWofPageLeagueFleets* page =
        openFleets(1, 1, CLAN_ROLE_CO_LEADER,
                   {leagueFleet(20, kOpenHour, 0, "Expert", 2, 5, 900), leagueFleet(21, kOpenHour, 0, "Expert", 6, 4),
                    leagueFleet(22, kOpenHour, 0, "Expert", 3, 3)},
                   runningSeason(kDay));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getRows().size(), 3u);
    ButtonSimple* up = row(page, 20);
    // CUP and RATING each hold a label called NUMBER, so each is looked up first and the label is
    // then read below it.
    engine::Node* cup = Helper::findNodeByName(up, "CUP");
    EXPECT_EQ(labelText(cup, "NUMBER"), "2");
    // The trend compares two places, and the smaller one is better: fleet 20 is 2 after 5 and
    // shows UP, 21 is 6 after 4 and shows DOWN, and 22 is 3 both times and shows NORMAL.
    EXPECT_TRUE(shown(cup, "UP"));
    EXPECT_FALSE(shown(cup, "DOWN"));
    EXPECT_FALSE(shown(cup, "NORMAL"));
    EXPECT_EQ(labelText(Helper::findNodeByName(up, "RATING"), "NUMBER"), "900");
    EXPECT_EQ(labelText(up, "FLEETNAME"), "Fleet 20");
    EXPECT_EQ(labelText(up, "FLEETNAMESHORT"), "F20");
    EXPECT_EQ(labelText(up, "ADMIRALNAME"), "Head 20");
    EXPECT_EQ(labelText(up, "STATUS"), localized("LS_READY"));
    EXPECT_TRUE(up->isEnabled());
    EXPECT_TRUE(shown(Helper::findNodeByName(row(page, 21), "CUP"), "DOWN"));
    EXPECT_TRUE(shown(Helper::findNodeByName(row(page, 22), "CUP"), "NORMAL"));
    EXPECT_EQ(page->getCountLabel(), nullptr) << "only the Master page counts";
}

TEST_F(MenuWofPageLeagueFleetsTest, AMasterFleetMayDeclareOnExpertRowsButAnExpertFleetNotOnMasterRows) {
    MenuWofPageLeagueFleets* expert = openFleets(1, 2, CLAN_ROLE_CO_LEADER, {leagueFleet(20)}, runningSeason(kDay));
    ASSERT_NE(expert, nullptr);
    EXPECT_TRUE(row(expert, 20)->isEnabled());
    MenuWofPageLeagueFleets* master = openFleets(
        2, 1, CLAN_ROLE_HEAD, {leagueFleet(30, kOpenHour, 0, "Master"), leagueFleet(31, kOpenHour, 0, "Master")},
        runningSeason(kDay));
    ASSERT_NE(master, nullptr);
    // Being the Head doesn't help an Expert fleet on the Master page. The next check asks the same
    // rule by fleet ID instead of reading a row.
    EXPECT_FALSE(row(master, 30)->isEnabled());
    EXPECT_FALSE(master->canDeclareWar(31));
    ASSERT_NE(master->getCountLabel(), nullptr);
    EXPECT_EQ(master->getCountLabel()->getString(), "2/16");
}

TEST_F(MenuWofPageLeagueFleetsTest, ARowClosesWhenTheSeasonHasLessLeftThanABattleNeeds) {
    MenuWofPageLeagueFleets* page =
        openFleets(1, 1, CLAN_ROLE_CO_LEADER, {leagueFleet(20)}, runningSeason(kExpertNeeded + 1));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(row(page, 20)->isEnabled());
    // One second was to spare at first. Two seconds later one is missing, and the row has to close
    // by the clock, without a new list from the server.
    setServerTime(now() + 2);
    frames(2, 1.0f);
    EXPECT_FALSE(row(page, 20)->isEnabled()) << "the fleet is still ready";
    // The status covers the target's lock and window and not the season, so a row can be closed
    // and still say ready.
    EXPECT_EQ(labelText(row(page, 20), "STATUS"), localized("LS_READY"));
}

TEST_F(MenuWofPageLeagueFleetsTest, ALockRunOutWithTheWindowLaterWaitsAndTheTapSaysHowLong) {
    MenuWofPageLeagueFleets* page =
        openFleets(1, 1, CLAN_ROLE_CO_LEADER, {leagueFleet(20, kClosedHour, 300), leagueFleet(21, kClosedHour, -10)},
                   runningSeason(kDay));
    ASSERT_NE(page, nullptr);
    const int opensIn = clans()->getClanTimeToBattleOpen(kClosedHour);
    // The window opens in 39600 seconds, long after the 300-second lock of fleet 20. The lock of
    // fleet 21 ended 10 seconds ago, so that fleet already waits for the window.
    ASSERT_EQ(opensIn, 11 * 3600);
    const std::string in = localized("LS_READY_IN") + " ";
    EXPECT_EQ(labelText(row(page, 20), "STATUS"), in + Helper::SecondsToTimeString(300)) << "the lock comes first";
    EXPECT_EQ(labelText(row(page, 21), "STATUS"), in + Helper::SecondsToTimeString(opensIn));
    EXPECT_FALSE(row(page, 21)->isEnabled());
    // The lock of fleet 20 runs out: the window is what is left.
    setServerTime(now() + 300);
    frames(2, 1.0f);
    // 39600 - 300 = 39300 seconds are left. The status passes from the lock to the window without
    // the list being fetched again.
    EXPECT_EQ(labelText(row(page, 20), "STATUS"), in + Helper::SecondsToTimeString(opensIn - 300));
    // tap() calls the callback although the row is disabled. The player then gets the remaining
    // time as a message instead of the price dialog.
    tap(row(page, 21));
    EXPECT_TRUE(messageSays(localized("LS_CLAN") + " Fleet 21 " + in + Helper::SecondsToTimeString(opensIn - 300)));
    EXPECT_EQ(onTopmost<MenuPriceTextGold>(), nullptr);
}

TEST_F(MenuWofPageLeagueFleetsTest, AReadyFleetsTapOffersTheWarAtItsPrice) {
    MenuWofPageLeagueFleets* page = openFleets(1, 1, CLAN_ROLE_CO_LEADER, {leagueFleet(20)}, runningSeason(kDay));
    ASSERT_NE(page, nullptr);
    tap(row(page, 20));
    auto* dialog = onTopmost<MenuPriceTextGold>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), MenuWofChapter::kPopupZ);
    const std::vector<std::string> texts = textsUnder(dialog);
    EXPECT_NE(std::find(texts.begin(), texts.end(), localized("LS_WOF_EXPERT")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "100"), texts.end());
}

TEST_F(MenuWofPageLeagueFleetsTest, TapsThatCannotLeadToAWarSayWhy) {
    // No Master round yet.
    MenuWofPageLeagueFleets* master =
        openFleets(2, 2, CLAN_ROLE_HEAD, {leagueFleet(30, kOpenHour, 0, "Master")}, runningSeason(kDay, 0, 0));
    ASSERT_NE(master, nullptr);
    tap(row(master, 30));
    EXPECT_TRUE(messageSays(localized("LS_WOF_MASTER_UNDERSTAFFED")));
    // Our own fleet is locked out of the league.
    MenuWofPageLeagueFleets* expert = openFleets(1, 1, CLAN_ROLE_HEAD, {leagueFleet(20)}, runningSeason(kDay),
                                                 VariantMap{{"WofUnlockTime", now() + 600}});
    ASSERT_NE(expert, nullptr);
    // Fleet 20 would be open to a war from this page. What prevents it is our own lock, which
    // still runs for 600 seconds.
    tap(row(expert, 20));
    EXPECT_TRUE(messageSays(localized("LS_OUR_CLAN_LOCKED_WOF")));
    EXPECT_EQ(onTopmost<MenuPriceTextGold>(), nullptr);
}

TEST_F(MenuWofPageLeagueFleetsTest, TheConquerorPagesRowsNeverOpenADialog) {
    // Our own lock, which brings up a message on the Expert page, is set here as well. That no
    // message appears shows that the tap ends before the lock is looked at.
    MenuWofPageLeagueFleets* page = openFleets(3, 3, CLAN_ROLE_HEAD, {leagueFleet(40, kOpenHour, 0, "Conqueror", 1, 2)},
                                               runningSeason(kDay), VariantMap{{"WofUnlockTime", now() + 600}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(labelText(Helper::findNodeByName(row(page, 40), "CUP"), "NUMBER"), "1");
    tap(row(page, 40));
    EXPECT_EQ(onTopmost<MenuMessage>(), nullptr);
    EXPECT_EQ(onTopmost<MenuPriceTextGold>(), nullptr);
}

TEST_F(MenuWofPageLeagueFleetsTest, AWarOrAChangeOfAListedFleetFetchesTheListAgain) {
    MenuWofPageLeagueFleets* page =
        openFleets(1, 1, CLAN_ROLE_CO_LEADER, {leagueFleet(20), leagueFleet(21)}, runningSeason(kDay));
    ASSERT_NE(page, nullptr);
    VariantMap others = war(1, true);
    others["ClanAID"] = 50;
    others["ClanBID"] = 51;
    reply("wofDeclareWar", VariantMap{{"senderID", 0}, {"war", others}});
    EXPECT_EQ(waiting("requestClansByLeague"), 0u) << "a war of fleets not listed";
    // One listed fleet on either side is enough: 50 is still not on the page, but 21 is.
    others["ClanBID"] = 21;
    reply("wofDeclareWar", VariantMap{{"senderID", 0}, {"war", others}});
    EXPECT_EQ(waiting("requestClansByLeague"), 1u);
    // Fleet 21 drops out with this reply, so the next notice about it is ignored while one about
    // 20 still fetches. The check goes by the list as last received.
    reply("requestClansByLeague", VariantMap{{"clans", VariantVector{leagueFleet(20)}}});
    EXPECT_EQ(page->getRows().size(), 1u);
    page->clanChanged(21, VariantMap{{"ID", 21}}, "clanInfo", 0);
    EXPECT_EQ(waiting("requestClansByLeague"), 0u);
    page->clanChanged(20, VariantMap{{"ID", 20}}, "clanInfo", 0);
    EXPECT_EQ(waiting("requestClansByLeague"), 1u);
}

} // namespace
