/*
 * Opens the log of a league battle from an entry and the battle's data, and checks the header,
 * both fleets, the ship lists, the kill log, the limits on long lists and the layout. The entry
 * supplies the winner and the status, and the data supplies the teams and the events. The limits
 * and the layout build on each other: the ships taken from the teams bound the number of kills,
 * and the longer ship list sets where the kill log begins. The class also keeps a pointer to the
 * log opened last, which must survive the removal of an older one.
 */
#include "fleets/MenuWofLogBattle.h"

#include "DeviceZone.h"
#include "LogCapture.h"
#include "WofLogFixture.h"
#include "engine/UIScrollView.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuMemberIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuWofLogBattleTest : public WofLogFixture {
protected:
    // The entry does not say which league the battle belongs to; the type does, with the Expert
    // league unless a test asks for another.
    static MenuWofLogBattle* open(const VariantMap& entry, const VariantMap& data,
                                  WofBattleType type = WOF_BATTLE_EXPERT) {
        return show(MenuWofLogBattle::create(type, entry, data));
    }

    static std::string localized(const char* key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

    // The kill entries' sides: "sunk-side name / other-side name / which mark shows".
    static std::vector<std::string> records(MenuWofLogBattle* popup) {
        std::vector<std::string> found;
        for (engine::Node* record : popup->getLogList()->getChildren()) {
            // Each record becomes one line, so a test can compare the whole log at once, including
            // its order and the records left out.
            std::string line = text(record, "TIME");
            for (const char* side : {"ATTACKER", "DEFENDER"}) {
                engine::Node* panel = Helper::findNodeByName(record, side);
                // A hidden side is written as "-", which keeps an unknown ship apart from a ship
                // with an empty name.
                line += std::string(" ") + (panel->isVisible() ? text(panel, "CUSTOMNAME") : "-");
            }
            // Both marks are read independently, so a record that wrongly showed the two of them
            // would end in " A D".
            line += shown(record, "ATTACKER_WINS") ? " A" : "";
            line += shown(record, "DEFENDER_WINS") ? " D" : "";
            found.push_back(line);
        }
        return found;
    }
};

TEST_F(MenuWofLogBattleTest, ItShowsTheLeagueTheDateTheWinnerAndBothFleetsWithTheirTotals) {
    // The date is shown in local time, so the zone is fixed first; otherwise the expected hour
    // would depend on the machine.
    DeviceZone zone("UTC0");
    MenuWofLogBattle* popup = open(logEntry(), battleData());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), WOF_BATTLE_EXPERT);
    engine::Node* header = node(popup, "#fullTop");
    EXPECT_TRUE(shown(header, "EXPERT"));
    EXPECT_FALSE(shown(header, "MASTER"));
    EXPECT_EQ(text(header, "DATE"), "14/11/2023 22:14") << "the battle's own time";
    EXPECT_TRUE(shown(node(popup, "CLANS"), "WINLEFT"));
    EXPECT_FALSE(shown(node(popup, "CLANS"), "WINRIGHT"));

    // The values differ between the sides in every column, so swapped fleets cannot pass. The
    // right side's rating is negative and has to keep its sign.
    const struct {
        const char* panel;
        const char* name;
        const char* shortName;
        const char* rating;
        const char* ships;
        const char* damage;
        const char* kills;
    } sides[] = {{"CLANLEFT", "Alpha", "ALF", "12", "2", "900", "1"},
                 {"CLANRIGHT", "Bravo", "BRV", "-4", "1", "300", "2"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.panel);
        engine::Node* panel = node(popup, side.panel);
        EXPECT_EQ(text(panel, "FLEETNAME"), side.name);
        EXPECT_EQ(text(panel, "FLEETNAMESHORT"), side.shortName);
        EXPECT_EQ(text(panel, "RESULT"), "");
        EXPECT_EQ(text(Helper::findNodeByName(panel, "RATING"), "NUMBER"), side.rating);
        EXPECT_EQ(text(Helper::findNodeByName(panel, "SHIPS"), "VALUE"), side.ships);
        EXPECT_EQ(text(Helper::findNodeByName(panel, "DAMAGE"), "VALUE"), side.damage);
        EXPECT_EQ(text(Helper::findNodeByName(panel, "KILLS"), "VALUE"), side.kills);
    }

    // The same battle with the other winner and the other league must flip both pairs of marks,
    // which rules out marks that are simply left as the layout has them.
    VariantMap lost = logEntry();
    lost["WinnerClanA"] = false;
    MenuWofLogBattle* master = open(lost, battleData(), WOF_BATTLE_MASTER);
    ASSERT_NE(master, nullptr);
    EXPECT_FALSE(shown(node(master, "#fullTop"), "EXPERT"));
    EXPECT_TRUE(shown(node(master, "#fullTop"), "MASTER"));
    EXPECT_FALSE(shown(node(master, "CLANS"), "WINLEFT"));
    EXPECT_TRUE(shown(node(master, "CLANS"), "WINRIGHT"));
    // The first popup has not been removed, yet the pointer has already moved on to the newer one.
    EXPECT_EQ(MenuWofLogBattle::_instance, master);
}

TEST_F(MenuWofLogBattleTest, ARejectedOrMissedBattleShowsItsTextOnTheSideTheEntryNames) {
    // The status picks the text and statusClanA picks the side: status 2 with true puts the
    // rejection on the left, and with false on the right. Status 1 writes nothing, even though the
    // entry names a side.
    const struct {
        int status;
        bool statusClanA;
        std::string left;
        std::string right;
    } cases[] = {
        {2, true, localized("LS_BATTLE_REJECTED"), ""},
        {2, false, "", localized("LS_BATTLE_REJECTED")},
        {3, false, "", localized("LS_BATTLE_NOT_HAPPENED")},
        {1, true, "", ""},
    };
    for (const auto& c : cases) {
        // Names the row by its status and side, for example "2 A".
        SCOPED_TRACE(std::to_string(c.status) + (c.statusClanA ? " A" : " B"));
        VariantMap entry = logEntry();
        entry["Status"] = c.status;
        entry["StatusClanA"] = c.statusClanA;
        MenuWofLogBattle* popup = open(entry, battleData());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(node(popup, "CLANLEFT"), "RESULT"), c.left);
        EXPECT_EQ(text(node(popup, "CLANRIGHT"), "RESULT"), c.right);
        // Each row's popup is removed before the next one opens, so they do not pile up.
        popup->removeFromParent();
    }
}

TEST_F(MenuWofLogBattleTest, EverySideGetsItsShipsInOrder) {
    MenuWofLogBattle* popup = open(logEntry(), battleData());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(tags(popup->getAttackerList()), (std::vector<int>{11, 12}));
    EXPECT_EQ(tags(popup->getDefenderList()), (std::vector<int>{21}));
    EXPECT_EQ(popup->getAttackerList()->getSpacing(), 10.0f);
    // The list begins with ship 11, so its first child is Ann's entry, used here to check the
    // fields of a single ship.
    engine::Node* ann = popup->getAttackerList()->getChildren().front();
    EXPECT_TRUE(ann->isVisible());
    EXPECT_EQ(text(ann, "NAME"), "Ann");
    EXPECT_EQ(text(ann, "SHIPNAME"), "ship_ca_70");
    EXPECT_EQ(text(ann, "CUSTOMNAME"), "Custom Ann");
    // The expected grade is asked for with the ship's type, 70, so the test does not fix how
    // grades are written.
    EXPECT_EQ(text(ann, "GRADE"), Zarezaduv::getInstance()->getShipGradeName(70));
    engine::Node* avatar = Helper::findNodeByName(ann, "AVATAR");
    // The avatar node is only a holder: it must contain exactly one child, the member icon.
    ASSERT_EQ(avatar->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MenuMemberIcon*>(avatar->getChildren().front()), nullptr);
    // The role mark needs its frame, which the package lacks.
    EXPECT_EQ(text(popup->getDefenderList()->getChildren().front(), "SHIPNAME"), "ship_cl_80");
}

TEST_F(MenuWofLogBattleTest, TheKillLogPutsTheTeamZeroShipUnderTheAttackerAndLeavesOutUnknownShips) {
    // A copy of a kill under another event type, with two known ships, so only its type can keep
    // it out of the log.
    VariantMap other = kill(30, 12, 21).asValueMap();
    other["type"] = "shipDamage";
    MenuWofLogBattle* popup =
        open(logEntry(),
             battleData({kill(-7, 11, 21), Variant(other), kill(125, 21, 12), kill(130, 99, 11), kill(3725, 12, 77)}));
    ASSERT_NE(popup, nullptr);
    // Five events give three records. The time -7 is raised to 00:00, 125 s becomes 02:05 and 3725
    // s becomes 62:05, as minutes run on past the hour. The damage event is dropped, and so is the
    // kill whose first ship, 99, is unknown. When only the second ship, 77, is unknown, the record
    // stays with that side hidden. Ben stands under the attacker in both of his records, whichever
    // place he has in the event.
    EXPECT_EQ(records(popup), (std::vector<std::string>{"00:00 Custom Ann Custom Cid D",
                                                        "02:05 Custom Ben Custom Cid A", "62:05 Custom Ben - D"}));
    EXPECT_EQ(popup->getLogList()->getSpacing(), 5.0f);
}

TEST_F(MenuWofLogBattleTest, ServerListsAreBoundedByAFleetsSizeAndTheShipsKnown) {
    // Sixty players are more than the 50 a fleet may have, so ten must be left out.
    VariantVector crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(Variant(player(100 + i, 0, "P" + std::to_string(i))));
    }
    VariantMap data = battleData();
    data["teamA"] = team(crowd);
    VariantVector kills;
    // The 80 kills use only ships 100, 101 and 102, which are among the first 50 players. They are
    // therefore cut by the limit and not because a ship is unknown.
    for (int i = 0; i < 80; ++i) {
        kills.push_back(kill(i, 100 + (i % 3), 0));
    }
    data["events"] = kills;
    LogCapture::expect("MenuWofLogBattleBase::getTeamPlayers() -> players beyond 50 left out [teamA 60]");
    LogCapture::expect("MenuWofLogBattleBase::updateLogBattle() -> kills beyond the 51 ships left out");
    LogCapture log;
    MenuWofLogBattle* popup = open(logEntry(), data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getAttackerList()->getChildrenCount(), 50u);
    // The total shown counts the ships that were kept, not the 60 that were sent.
    EXPECT_EQ(text(Helper::findNodeByName(node(popup, "CLANLEFT"), "SHIPS"), "VALUE"), "50");
    // The limit is the number of ships known: 50 from the first team and 1 from the second make
    // 51, so 29 of the 80 kills are left out.
    EXPECT_EQ(popup->getLogList()->getChildrenCount(), 51u);
    EXPECT_TRUE(log.contains("MenuWofLogBattleBase::updateLogBattle() -> kills beyond the 51 ships left out"));
}

TEST_F(MenuWofLogBattleTest, TheKillLogSitsBelowTheLongerShipListAndTheViewGrowsToHoldIt) {
    // The y axis points up, so a list's lower edge is its smallest y, and the longer of two lists
    // is the one with the smaller value.
    const auto bottom = [](engine::Node* list) { return list->getBoundingBox().getMinY(); };
    MenuWofLogBattle* popup = open(logEntry(), battleData({kill(65, 11, 21)}));
    ASSERT_NE(popup, nullptr);
    auto* view = dynamic_cast<engine::ui::ScrollView*>(node(popup, "#scrollV_#fullHeight"));
    ASSERT_NE(view, nullptr);
    const float shipsBottom = std::min(bottom(popup->getAttackerList()), bottom(popup->getDefenderList()));
    // The log hangs 10 below the longer list, here the attackers' with two ships against one.
    EXPECT_FLOAT_EQ(popup->getLogList()->getPositionY(), shipsBottom - 10.0f);
    EXPECT_GT(bottom(popup->getLogList()), 15.0f) << "short lists fit the view";
    // Kept as the measure for the second popup, whose inner area has to be taller than this one.
    const float shortInner = view->getInnerContainerSize().height;

    // Twelve ships on the second team make the defenders' list the longer one this time, so both
    // sides are seen to set the log's position.
    VariantVector crowd;
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(Variant(player(100 + i, 1, "P" + std::to_string(i))));
    }
    // Ship 21 is no longer in the replaced team, but both kills name a known ship first, 11 and
    // 12, so they still take up room in the log.
    VariantMap data = battleData({kill(65, 11, 21), kill(70, 12, 21)});
    data["teamB"] = team(crowd);
    MenuWofLogBattle* tall = open(logEntry(), data);
    ASSERT_NE(tall, nullptr);
    auto* tallView = dynamic_cast<engine::ui::ScrollView*>(node(tall, "#scrollV_#fullHeight"));
    const float tallShipsBottom = std::min(bottom(tall->getAttackerList()), bottom(tall->getDefenderList()));
    EXPECT_FLOAT_EQ(tall->getLogList()->getPositionY(), tallShipsBottom - 10.0f);
    // With short lists the log ended above 15. Here it would reach lower, so the contents are
    // raised until its lower edge lies exactly at that margin.
    EXPECT_FLOAT_EQ(bottom(tall->getLogList()), 15.0f) << "everything moved up by the depth";
    EXPECT_GT(tallView->getInnerContainerSize().height, shortInner);
    // The inner area is anchored at its bottom, so showing its top needs a y of view height minus
    // inner height. With a view of 300 and an inner height of 500, for example, that would be
    // -200.
    EXPECT_FLOAT_EQ(tallView->getInnerContainerPosition().y,
                    tallView->getContentSize().height - tallView->getInnerContainerSize().height)
        << "at the top";
}

TEST_F(MenuWofLogBattleTest, TheClassKeepsTheLastOpenLogUntilItGoes) {
    // Two logs are open at once, which is the one situation where removing a popup could wrongly
    // reset the shared pointer.
    MenuWofLogBattle* first = open(logEntry(), battleData());
    MenuWofLogBattle* second = open(logEntry(), battleData());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MenuWofLogBattle::_instance, second);
    first->removeFromParent();
    // Removal from the parent may leave a reference waiting in the pool. Clearing it lets the
    // popup really go before the pointer is checked.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(MenuWofLogBattle::_instance, second) << "an older log does not clear it";
    second->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    // Once the log it points to is gone, the pointer must be null, or later code would reach a
    // destroyed popup through it.
    EXPECT_EQ(MenuWofLogBattle::_instance, nullptr);
}

} // namespace
