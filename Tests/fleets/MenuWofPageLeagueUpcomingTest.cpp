// The upcoming wars page through the fixture layout: the tab hidden until a pairing
// comes, the rows of the enemy fleets with the mark of a fought pairing (the enemy's
// win or defeat), the round clock, the declaration rule and the taps, and the refetch
// on a war of a listed enemy or a new round.
#include "fleets/MenuWofPageLeagueUpcoming.h"

#include "LeagueFleetsFixture.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuPriceTextGold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = MenuWofPageLeagueUpcoming::DeclareWarState;

// The tests build the page with openUpcoming, feed it through answer and find its rows by tag,
// which holds the enemy fleet's id. The helpers below keep no state of their own, so a result
// depends on the player, season and server time set through the base fixture.
class MenuWofPageLeagueUpcomingTest : public LeagueFleetsFixture {
protected:
    // The Master chapter's upcoming page of a screen opened for a player of `role` in a
    // fleet of `ownLeague`, before any reply.
    MenuWofPageLeagueUpcoming* openUpcoming(EClanRole role, int ownLeague, const VariantMap& running) {
        // Fleet and season are set before the screen is opened, so that what the page does while
        // being built already sees them.
        enterFleet(role, ownLeague);
        setLeague({}, running);
        MenuWof* screen = open(2);
        if (!screen) {
            return nullptr;
        }
        // Index 2 holds the upcoming page only in the Master chapter, so the cast also guards the
        // page order: another page type gives null, which is reported here and stops the caller at
        // its ASSERT_NE.
        auto* page = dynamic_cast<MenuWofPageLeagueUpcoming*>(screen->getCurrChapter()->getPage(2));
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(waiting("wofRequestUpcomingsWithClan"), 1u) << "asked for when the screen is built";
        return page;
    }

    // winnerA speaks for side A, not for our fleet, so the order of the two ids decides whose win
    // it is. The defaults give a pairing not yet fought.
    static Variant pairing(int clanA, int clanB, bool completed = false, bool winnerA = false) {
        return Variant(
            VariantMap{{"ClanAID", clanA}, {"ClanBID", clanB}, {"Completed", completed}, {"WinnerClanA", winnerA}});
    }

    // A pairing carries only ids, while names come from the enemy list. Rows follow that list too:
    // an enemy listed without a pairing of ours still gets a row.
    static void answer(const VariantVector& upcomings, const VariantVector& enemies) {
        reply("wofRequestUpcomingsWithClan", VariantMap{{"upcomings", upcomings}, {"enemyClans", enemies}});
    }

    // A missing row is recorded as a failure without stopping the test, and null goes back to the
    // caller.
    static ButtonSimple* row(MenuWofPageLeagueUpcoming* page, int enemy) {
        for (ButtonSimple* found : page->getRows()) {
            if (found->getTag() == enemy) {
                return found;
            }
        }
        ADD_FAILURE() << "no row " << enemy;
        return nullptr;
    }

    static void tap(ButtonSimple* button) {
        // A fatal assertion in a void helper leaves only the helper, so the test goes on after it.
        ASSERT_NE(button, nullptr);
        // The callback is run directly and isEnabled is not consulted, so a tap here reaches the
        // page's own checks even on a disabled row.
        button->getClickCallback()(button);
    }
};

TEST_F(MenuWofPageLeagueUpcomingTest, TheTabHidesUntilAPairingComes) {
    MenuWofPageLeagueUpcoming* page = openUpcoming(CLAN_ROLE_CO_LEADER, 2, runningSeason(kDay));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getToggle()->isVisible());
    answer({}, {});
    // An empty reply must leave the tab hidden as well; having an answer is not enough.
    EXPECT_FALSE(page->getToggle()->isVisible());
    // The first answer used up the request sent at opening, so the page is prepared again before
    // the next one.
    page->prepare();
    answer({pairing(kOwnFleet, 30)}, {leagueFleet(30, kOpenHour, 0, "Master")});
    EXPECT_TRUE(page->getToggle()->isVisible());
    ASSERT_EQ(page->getRows().size(), 1u);
    ButtonSimple* enemy = row(page, 30);
    engine::Node* clan = Helper::findNodeByName(enemy, "CLAN");
    EXPECT_EQ(labelText(clan, "FLEETNAME"), "Fleet 30");
    EXPECT_EQ(labelText(clan, "ADMIRALNAME"), "Head 30");
    EXPECT_EQ(labelText(Helper::findNodeByName(clan, "FLEET"), "FLEETNAMESHORT"), "F30");
    // WinnerClanA is false here with us as A, which in a fought pairing would mean the enemy's
    // WIN. READY alone therefore shows that Completed is looked at before the winner.
    EXPECT_TRUE(shown(enemy, "READY"));
    EXPECT_FALSE(shown(enemy, "WIN"));
    EXPECT_FALSE(shown(enemy, "DEFEAT"));
}

TEST_F(MenuWofPageLeagueUpcomingTest, AFoughtPairingMarksTheEnemysResult) {
    // The enemy has won exactly when weAreA and winnerA differ. For example, as B (false) with
    // winnerA true the enemy is A and won, so its row shows WIN.
    const struct {
        const char* name;
        bool weAreA;
        bool winnerA;
        bool enemyWon;
    } cases[] = {
        {"we are A and won", true, true, false},
        {"we are A and lost", true, false, true},
        {"we are B and won", false, false, false},
        {"we are B and lost", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWofPageLeagueUpcoming* page = openUpcoming(CLAN_ROLE_CO_LEADER, 2, runningSeason(kDay));
        ASSERT_NE(page, nullptr);
        // Only the ids change places; winnerA is passed on as it is, since it belongs to the side
        // and not to the fleet.
        answer({c.weAreA ? pairing(kOwnFleet, 30, true, c.winnerA) : pairing(30, kOwnFleet, true, c.winnerA)},
               {leagueFleet(30, kOpenHour, 0, "Master")});
        ButtonSimple* enemy = row(page, 30);
        ASSERT_NE(enemy, nullptr);
        EXPECT_FALSE(shown(enemy, "READY"));
        EXPECT_EQ(shown(enemy, "WIN"), c.enemyWon);
        EXPECT_EQ(shown(enemy, "DEFEAT"), !c.enemyWon);
    }
}

TEST_F(MenuWofPageLeagueUpcomingTest, TheDeclarationRuleTable) {
    // Fields not set below, such as warRunning and seasonStartsIn, keep their defaults, and the
    // "ready" case shows that these allow a war.
    State ready;
    ready.listed = false;    // the page lists its enemies itself
    ready.targetOpensIn = 5; // and does not wait for their windows
    ready.pageLeague = CLAN_LEAGUE_MASTER;
    ready.ownLeague = CLAN_LEAGUE_MASTER;
    ready.role = CLAN_ROLE_CO_LEADER;
    ready.seasonFinishesIn = 1000;
    ready.masterRoundLeft = 1000;
    // The time needed equals both times left, so "ready" tests the boundary: 1000 of 1000 seconds
    // is enough, 999 is not.
    ready.secondsNeeded = 1000;
    // Each case gets its own copy of the ready state with one field changed, so a refusal can come
    // from that field alone.
    const auto with = [&ready](void (*change)(State&)) {
        State state = ready;
        change(state);
        return state;
    };
    const struct {
        const char* name;
        State state;
        bool allowed;
    } cases[] = {
        {"ready", ready, true},
        {"an Officer", with([](State& s) { s.role = CLAN_ROLE_OFFICER; }), false},
        {"an Expert fleet", with([](State& s) { s.ownLeague = CLAN_LEAGUE_EXPERT; }), false},
        {"a war of ours runs", with([](State& s) { s.warRunning = true; }), false},
        {"the season starts later", with([](State& s) { s.seasonStartsIn = 1; }), false},
        {"the season ends too soon", with([](State& s) { s.seasonFinishesIn = 999; }), false},
        {"the round ends too soon", with([](State& s) { s.masterRoundLeft = 999; }), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuWofPageLeagueUpcoming::canDeclareWar(c.state), c.allowed) << c.name;
    }
}

TEST_F(MenuWofPageLeagueUpcomingTest, TheRoundClockAndTheRowsFollowTheSecond) {
    // The round has one second more than a war needs, so the rows start enabled and a step of two
    // seconds is enough to disable them.
    MenuWofPageLeagueUpcoming* page = openUpcoming(CLAN_ROLE_CO_LEADER, 2, runningSeason(kDay, 2, kMasterNeeded + 1));
    ASSERT_NE(page, nullptr);
    // Our fleet stands once as A and once as B, so both sides must count as a pairing of ours.
    answer({pairing(kOwnFleet, 30), pairing(31, kOwnFleet)},
           {leagueFleet(30, kOpenHour, 0, "Master"), leagueFleet(31, kOpenHour, 0, "Master")});
    ASSERT_EQ(page->getRows().size(), 2u);
    EXPECT_TRUE(row(page, 30)->isEnabled());
    EXPECT_TRUE(row(page, 31)->isEnabled());
    EXPECT_EQ(page->getRoundLabel()->getString(), "2/5");
    EXPECT_EQ(page->getTimeToEndRoundLabel()->getString(), Helper::SecondsToTimeString(kMasterNeeded + 1));
    // This leaves kMasterNeeded - 1 seconds. The frames must run afterwards, because the rows and
    // the clock change with the page's update and not with the server time itself.
    setServerTime(now() + 2);
    frames(2, 1.0f);
    EXPECT_FALSE(row(page, 30)->isEnabled()) << "too little of the round is left";
    // now() already includes the two seconds above, so this lands one second past the end of the
    // round.
    setServerTime(now() + kMasterNeeded);
    frames(2, 1.0f);
    EXPECT_EQ(page->getTimeToEndRoundLabel()->getString(), localized("LS_WOF_MASTER_FINISHED"));
}

TEST_F(MenuWofPageLeagueUpcomingTest, ATapOffersTheWarOfAPairingOnly) {
    MenuWofPageLeagueUpcoming* page = openUpcoming(CLAN_ROLE_CO_LEADER, 2, runningSeason(kDay));
    ASSERT_NE(page, nullptr);
    // Fleet 31 is listed as an enemy but paired with 32, so it has a row and yet no pairing with
    // us.
    answer({pairing(30, kOwnFleet), pairing(31, 32)},
           {leagueFleet(30, kOpenHour, 0, "Master"), leagueFleet(31, kOpenHour, 0, "Master")});
    EXPECT_TRUE(page->getUpcomingByEnemyClanID(31).empty()) << "not a pairing of ours";
    EXPECT_FALSE(page->getUpcomingByEnemyClanID(30).empty());
    EXPECT_TRUE(page->getEnemyClanByID(0).empty());
    // The row without a pairing is tapped first; after a tap on 30 its dialog would already be
    // open and the null check would prove nothing.
    tap(row(page, 31));
    EXPECT_EQ(onTopmost<MenuPriceTextGold>(), nullptr);
    tap(row(page, 30));
    auto* dialog = onTopmost<MenuPriceTextGold>();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> texts = textsUnder(dialog);
    EXPECT_NE(std::find(texts.begin(), texts.end(), localized("LS_WOF_MASTER")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "200"), texts.end());
}

TEST_F(MenuWofPageLeagueUpcomingTest, AWarOfAListedEnemyOrANewRoundFetchesThePairingsAgain) {
    MenuWofPageLeagueUpcoming* page = openUpcoming(CLAN_ROLE_CO_LEADER, 2, runningSeason(kDay));
    ASSERT_NE(page, nullptr);
    answer({pairing(kOwnFleet, 30)}, {leagueFleet(30, kOpenHour, 0, "Master")});
    // Neither 50 nor 51 is in the enemy list, so this war must not cause a request.
    VariantMap others = war(2, true);
    others["ClanAID"] = 50;
    others["ClanBID"] = 51;
    reply("wofDeclareWar", VariantMap{{"senderID", 0}, {"war", others}});
    EXPECT_EQ(waiting("wofRequestUpcomingsWithClan"), 0u);
    // Only side A becomes a listed enemy and B stays 51, so a war between an enemy and a third
    // fleet is enough for a refetch.
    others["ClanAID"] = 30;
    reply("wofDeclareWar", VariantMap{{"senderID", 0}, {"war", others}});
    EXPECT_EQ(waiting("wofRequestUpcomingsWithClan"), 1u);
    // Answering clears the waiting request, so the one counted after the new round can only come
    // from that push.
    answer({pairing(kOwnFleet, 30)}, {leagueFleet(30, kOpenHour, 0, "Master")});
    reply("wofStartMastersRound", VariantMap{{"senderID", 0}, {"round", 3}, {"finishTime", now() + kDay}});
    EXPECT_EQ(waiting("wofRequestUpcomingsWithClan"), 1u);
}

} // namespace
