/*
 * Opens the log of a pillage battle from an entry and the battle's data, and checks the city, the
 * winner, the two fleets and the kill list. The entry decides the header, while the fleets' ships
 * and the kills come from the battle data. The second test changes the entry alone and shows that
 * the city mark depends on it.
 */
#include "fleets/MenuWofLogBattleCwPillage.h"

#include "WofLogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MenuWofLogBattleCwPillageTest = WofLogFixture;

TEST_F(MenuWofLogBattleCwPillageTest, ItShowsTheCityTheWinnerBothFleetsWithTheirTotalsTheShipsAndTheKills) {
    // A single kill is passed, yet the fleets' totals below are 1 and 2 kills, so the totals are
    // not counted from the kill list.
    MenuWofLogBattleCwPillage* popup =
        show(MenuWofLogBattleCwPillage::create(logEntry(), battleData({kill(65, 11, 21)})));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup->getPsdScene(), "CITY"));
    EXPECT_EQ(text(node(popup, "CITY"), "CITYNAME"), "LS_CW_CITY_1");
    EXPECT_TRUE(shown(popup->getPsdScene(), "ATTACKER_WIN"));
    EXPECT_FALSE(shown(popup->getPsdScene(), "DEFENDER_WIN"));
    const struct {
        const char* panel;
        const char* name;
        const char* ships;
        const char* damage;
        const char* kills;
    } sides[] = {{"ATTACKER", "Alpha", "2", "900", "1"}, {"DEFENDER", "Bravo", "1", "300", "2"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.panel);
        engine::Node* panel = popup->getContentNode(side.panel);
        ASSERT_NE(panel, nullptr);
        // Kill entries have children named ATTACKER and DEFENDER too, so a search by name could
        // return one of those; the parent settles which one was found.
        EXPECT_EQ(panel->getParent(), popup->getContent()) << "the fleet panel, not a kill entry's side";
        EXPECT_EQ(text(panel, "FLEETNAME"), side.name);
        EXPECT_FALSE(shown(panel, "FLEETICON"));
        EXPECT_EQ(text(Helper::findNodeByName(panel, "SHIPS"), "VALUE"), side.ships);
        EXPECT_EQ(text(Helper::findNodeByName(panel, "DAMAGE"), "VALUE"), side.damage);
        EXPECT_EQ(text(Helper::findNodeByName(panel, "KILLS"), "VALUE"), side.kills);
    }
    EXPECT_EQ(tags(popup->getAttackerList()), (std::vector<int>{11, 12}));
    EXPECT_EQ(tags(popup->getDefenderList()), (std::vector<int>{21}));
    ASSERT_EQ(popup->getLogList()->getChildrenCount(), 1u);
    EXPECT_EQ(MenuWofLogBattleCwPillage::_instance, popup);
}

TEST_F(MenuWofLogBattleCwPillageTest, AStageWithoutACityHidesTheCity) {
    VariantMap entry = logEntry();
    // City 0 means that the stage has no city.
    entry["CityID"] = 0;
    MenuWofLogBattleCwPillage* popup = show(MenuWofLogBattleCwPillage::create(entry, battleData()));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup->getPsdScene(), "CITY"));
    // The hidden label is read to show that city 0 is not turned into a text such as LS_CW_CITY_0.
    EXPECT_EQ(text(node(popup, "CITY"), "CITYNAME"), "City") << "left as designed";
}

} // namespace
