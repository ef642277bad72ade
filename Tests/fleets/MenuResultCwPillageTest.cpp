// The pillage battle result screen through its fixture layout: the loot, the battle time
// in its own group, and where closing leads after the conquest-war manager's last
// pillage push: the map on the pillaged city, or the Conqueror league without one.
#include "fleets/MenuResultCwPillage.h"

#include "ResultScreenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuResultCwPillageTest : public ResultScreenFixture {
protected:
    // 95 is the battle time in seconds; the loot test reads it back from GAMETIME/TIME through the
    // same time formatter.
    MenuResultCwPillage* open(const VariantMap& data) { return show(MenuResultCwPillage::create(95, data)); }
};

TEST_F(MenuResultCwPillageTest, TheLootAndTheBattleTimeShow) {
    VariantMap data = gameOver(12);
    // The six amounts differ, so a value put under the wrong node fails its check. The key
    // CrewPoints ends up in the node storeCrewPoint, without the s.
    data["lootedResources"] =
        VariantMap{{"Gold", 10}, {"Steel", 200}, {"Fuel", 30}, {"Debris", 4}, {"Crew", 5}, {"CrewPoints", 6}};
    MenuResultCwPillage* screen = open(data);
    ASSERT_NE(screen, nullptr);
    const struct {
        const char* node;
        const char* value;
    } loot[] = {{"storeGold", "10"},  {"storeSteel", "200"}, {"storeFuel", "30"},
                {"storeDebris", "4"}, {"storeCrew", "5"},    {"storeCrewPoint", "6"}};
    for (const auto& l : loot) {
        EXPECT_EQ(label(screen, std::string("VICTORY/store/") + l.node + "/VALUE"), l.value) << l.node;
    }
    EXPECT_EQ(label(screen, "GAMETIME/TIME"), Helper::SecondsToTimeString(95));
    EXPECT_EQ(label(screen, "#fullTop/CITY/CITYNAME"), "LS_CW_CITY_12");
    EXPECT_EQ(label(screen, "#fullTop/MODE"), GameLogic::getBattleNameOnline(12));
}

TEST_F(MenuResultCwPillageTest, ClosingLeadsToThePillagedCityOrTheLeague) {
    // A null push means no pillage was announced, and mapCity 0 stands for the league instead of a
    // map. The second row uses city 13 although the result screen itself shows city 12, which
    // proves that closing follows the push and not the screen's own city.
    const struct {
        const char* name;
        const char* push;
        int cityID;
        int mapCity;
    } cases[] = {
        {"no pillage", nullptr, 0, 0},
        {"battle of a pillage going on", "completePillageBattle", 13, 13},
        {"pillage over", "completePillage", 12, 12},
        {"pillage of a city of no country", "completePillageBattle", 999, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager keeps its last pillage between rows, so it is emptied here or the next row
        // would inherit the previous city.
        conquer()->_lastPillage.clear();
        if (c.push) {
            reply(c.push,
                  VariantMap{{"pillage", VariantMap{{"ID", 3}, {"AttackerClanID", 9}, {"DefenderCityID", c.cityID}}},
                             {"attackerWon", true}});
        }
        MenuResultCwPillage* screen = open(gameOver(12));
        ASSERT_NE(screen, nullptr);
        LogCapture log;
        // Nothing is tapped: 201 frames of 0.1 s make 20.1 s, enough for the screen to close by
        // itself.
        frames(201, 0.1f);
        afterTheFade();
        if (c.mapCity == 0) {
            MenuWof* league = topScreen<MenuWof>();
            ASSERT_NE(league, nullptr) << "no empty scene";
            EXPECT_EQ(league->getLeague(), CLAN_LEAGUE_CONQUEROR);
            // Both league rows end on the same screen, but only the push for city 999 logs a
            // missing map. Without a pillage the league opens with no such message.
            EXPECT_EQ(log.contains("MenuResultCwPillage::close() -> no conquest map for city [999]"),
                      c.push != nullptr);
            continue;
        }
        auto* map = topScreen<MenuCWCountry>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getCountryID(), 1);
        EXPECT_EQ(map->getSelectedCity(), c.mapCity);
    }
}

} // namespace
