// The conquest-war battle result screen through its fixture layout: the city with its
// capital mark and the stages reached, the fleets' rating rewards, and where closing
// leads after each of the conquest-war manager's last war pushes: the map on the city,
// the capture announced only when the attacker won the war, and the Conqueror league
// without a war or for a city of no known country.
#include "fleets/MenuResultCwWar.h"

#include "ResultScreenFixture.h"
#include "fleets/MenuCWBottomInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuResultCwWarTest : public ResultScreenFixture {
protected:
    // 80 is the battle time in seconds that the first test expects, formatted, in the TIME label.
    MenuResultCwWar* open(const VariantMap& data) { return show(MenuResultCwWar::create(80, data)); }

    // Builds the war entry that the pushes below carry under their "war" key. The fleet and the
    // state are fixed, so the rows differ only by the city under attack.
    static VariantMap warOn(int cityID) {
        return VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", cityID}, {"State", 1}};
    }
};

TEST_F(MenuResultCwWarTest, TheCityItsStagesAndTheRatingRewardsShow) {
    // Star n is lit when n is not above the stage: stage 2 gives stars 1 and 2, stage 0 gives
    // none. City 12 appears with two stages, so its stars cannot come from the city, and city 11
    // is the one that carries the capital mark.
    const struct {
        int cityID, stage;
        bool capital;
        const char* name;
        bool stars[3];
    } cases[] = {
        {12, 2, false, "LS_CW_CITY_12", {true, true, false}},
        {11, 3, true, "LS_CW_CITY_11", {true, true, true}},
        {12, 0, false, "LS_CW_CITY_12", {false, false, false}},
    };
    for (const auto& c : cases) {
        // City and stage are packed into one number to name the row: city 12 with stage 2 traces
        // as 122, city 11 with stage 3 as 113.
        SCOPED_TRACE(c.cityID * 10 + c.stage);
        VariantMap data = gameOver(13);
        data["cityID"] = c.cityID;
        data["stage"] = c.stage;
        MenuResultCwWar* screen = open(data);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(label(screen, "#fullTop/CITY/CITYNAME"), c.name);
        EXPECT_EQ(shown(node(screen, "#fullTop/CITY/CAPITAL")), c.capital);
        // CAPITAL and NORMAL exclude each other, so both are checked; showing the two marks
        // together would fail here.
        EXPECT_EQ(shown(node(screen, "#fullTop/CITY/NORMAL")), !c.capital);
        for (int star = 1; star <= 3; ++star) {
            // Stars are named from 1 but the expected values are indexed from 0, hence star - 1.
            EXPECT_EQ(shown(node(screen, "#fullTop/BATTLE/star" + std::to_string(star))), c.stars[star - 1]) << star;
        }
        EXPECT_EQ(label(screen, "content/CLAN/CLANLEFT/RATING/NUMBER"), "12");
        EXPECT_EQ(label(screen, "content/CLAN/CLANRIGHT/RATING/NUMBER"), "-7");
        EXPECT_EQ(label(screen, "TIME"), Helper::SecondsToTimeString(80));
        EXPECT_EQ(screen->getPsdScene()->getChildByNameRecursive("store"), nullptr) << "no loot for a war";
    }
}

TEST_F(MenuResultCwWarTest, ClosingLeadsByTheLastWarPushToTheMapOrTheLeague) {
    // The completeWar rows name the city twice, inside the war and beside it, along with the
    // outcome. The battle row has the war alone, so it leads to the same map but has no capture to
    // announce.
    const struct {
        const char* name;
        const char* push; // none: no war heard of
        VariantMap params;
        int mapCity; // 0: the Conqueror league instead
        bool captured;
    } cases[] = {
        {"no war", nullptr, {}, 0, false},
        {"battle of a war going on", "completeWarBattle", {{"war", warOn(12)}}, 12, false},
        {"war won by the attacker",
         "completeWar",
         {{"war", warOn(12)}, {"attackerWon", true}, {"defenderCityID", 12}, {"attackerClanID", 8}},
         12,
         true},
        {"war lost by the attacker",
         "completeWar",
         {{"war", warOn(13)}, {"attackerWon", false}, {"defenderCityID", 13}, {"attackerClanID", 8}},
         13,
         false},
        {"war on a city of no country", "completeWarBattle", {{"war", warOn(999)}}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last war outlives a row, so it is dropped first; otherwise the row without a push
        // would still find a war.
        conquer()->_lastWar.clear();
        if (c.push) {
            reply(c.push, c.params);
        }
        MenuResultCwWar* screen = open(gameOver(13));
        ASSERT_NE(screen, nullptr);
        // Capturing starts once the screen is open, so what the log holds comes from closing it.
        LogCapture log;
        tap(node(screen, "#fullTop/#button_close"));
        if (c.mapCity == 0) {
            afterTheFade();
            MenuWof* league = topScreen<MenuWof>();
            ASSERT_NE(league, nullptr) << "no empty scene";
            EXPECT_EQ(league->getLeague(), CLAN_LEAGUE_CONQUEROR);
            // Equality covers both league rows: the message must appear for city 999 and must be
            // absent when no war was heard of.
            EXPECT_EQ(log.contains("MenuResultCwWar::close() -> no conquest map for city [999]"), c.push != nullptr);
            continue;
        }
        // One second is enough to reach the map and still falls inside the 3 s for which the
        // capture banner shows. A longer wait here would make the visibility check below fail.
        frames(10, 0.1f);
        auto* map = topScreen<MenuCWCountry>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getSelectedCity(), c.mapCity);
        // The banner node must exist for a lost or unfinished war too; only its visibility tells
        // the outcomes apart.
        engine::Node* banner = map->getBottomInfo() ? map->getBottomInfo()->getCapturedBy() : nullptr;
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->isVisible(), c.captured);
        if (c.captured) {
            EXPECT_EQ(textsUnder(banner), (std::vector<std::string>{"Fleet 8", "LS_CW_CITY_12"}));
            // Five more seconds, about six in total since the tap, take the banner well past its 3
            // s.
            frames(50, 0.1f);
            EXPECT_FALSE(banner->isVisible()) << "announced for 3 s";
        }
    }
}

} // namespace
