/*
 * Feeds log entries of a city pillage into the popup and reads back what a player would see. The
 * fixture builds the entry, show() puts the popup up, and the tests look up labels, stars and
 * buttons by node name. A stage button is followed further: its tap asks for the battle data, and
 * the reply, packed as the server's would be, opens the battle popup on top.
 */
#include "fleets/MenuWofLogCwPillage.h"

#include "DeviceZone.h"
#include "LogCapture.h"
#include "SfsEncoder.h"
#include "WofLogFixture.h"
#include "fleets/MenuWofLogBattleCwPillage.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MenuWofLogCwPillageTest = WofLogFixture;

TEST_F(MenuWofLogCwPillageTest, ItShowsTheCityBothFleetsTheAttackersStagesTheWinnerAndTheLoot) {
    DeviceZone zone("UTC0");
    VariantMap entry = logEntry();
    entry["ClanAWins"] = 1;
    entry["WinnerClanA"] = false;
    const char* keys[] = {"LootedGold",   "LootedSteel",  "LootedFuel",
                          "LootedDebris", "LootedCrewXP", "LootedCrewPoints"};
    // Six different amounts, 100 to 105, catch a row bound to the wrong key: LootedCrewXP is 104
    // and has to appear in storeCrew, the fifth row below.
    for (int i = 0; i < 6; ++i) {
        entry[keys[i]] = 100 + i;
    }
    MenuWofLogCwPillage* popup = show(MenuWofLogCwPillage::create(entry));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLogID(), 40);
    EXPECT_EQ(text(node(popup, "CITY"), "CITYNAME"), "LS_CW_CITY_1");
    EXPECT_EQ(text(node(popup, "#fullTop"), "DATE"), "14/11/2023 22:13");
    EXPECT_EQ(text(node(popup, "ATTACKER"), "FLEETNAME"), "Alpha");
    EXPECT_EQ(text(node(popup, "DEFENDER"), "FLEETNAME"), "Bravo");
    EXPECT_TRUE(shown(node(popup, "STAGES"), "star1"));
    EXPECT_FALSE(shown(node(popup, "STAGES"), "star2"));
    EXPECT_FALSE(shown(popup->getPsdScene(), "ATTACKER_WIN"));
    EXPECT_TRUE(shown(popup->getPsdScene(), "DEFENDER_WIN"));
    const char* rows[] = {"storeGold", "storeSteel", "storeFuel", "storeDebris", "storeCrew", "storeCrewPoint"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_EQ(text(node(popup, rows[i]), "VALUE"), std::to_string(100 + i));
    }
}

// The replay name decides whether a button is enabled: stage 1 has "a.rpl", stage 2 has an empty
// name and is disabled.
TEST_F(MenuWofLogCwPillageTest, AtMostTwoStageButtonsEachEnabledByItsReplay) {
    MenuWofLogCwPillage* popup =
        show(MenuWofLogCwPillage::create(logEntry({stage("a.rpl"), stage(""), stage("c.rpl")})));
    ASSERT_NE(popup, nullptr);
    for (int stageNumber : {1, 2}) {
        SCOPED_TRACE(stageNumber);
        engine::Node* button = node(popup, "#button_pve_" + std::to_string(stageNumber));
        EXPECT_EQ(button->getTag(), stageNumber);
        EXPECT_EQ(enabled(button), stageNumber == 1);
        EXPECT_FALSE(shown(button, "LOADING"));
        EXPECT_FALSE(shown(button, "DOWNLOAD"));
    }
    // The third stage's button is left as designed and asks for nothing.
    engine::Node* third = node(popup, "#button_pve_3");
    // Binding a button hides its LOADING mark, as seen on the first two, so a mark still visible
    // means the popup never touched this one.
    EXPECT_TRUE(shown(third, "LOADING"));
    tapWidget(third);
    EXPECT_FALSE(waitsFor("requestWofLogBattleData"));
}

TEST_F(MenuWofLogCwPillageTest, AStageButtonOpensThatStagesBattleLog) {
    MenuWofLogCwPillage* popup = show(MenuWofLogCwPillage::create(logEntry({stage("a.rpl"), stage("b.rpl")})));
    ASSERT_NE(popup, nullptr);
    LogCapture log;
    tapNamed(popup, "#button_pve_2");
    EXPECT_TRUE(log.contains("btnPveTapped() -> stage:2"));
    ASSERT_TRUE(waitsFor("requestWofLogBattleData"));
    // The reply's data is the SFS-encoded battle map, then zlib-compressed; the popup has to undo
    // both steps for the comparison below to hold.
    playReply("requestWofLogBattleData", VariantMap{{"data", zlibCompressed(SfsEncoder().encode(battleData()))}});
    ASSERT_NE(MenuWofLogBattleCwPillage::_instance, nullptr);
    EXPECT_EQ(MenuWofLogBattleCwPillage::_instance->getBattleData(), battleData());
    EXPECT_EQ(Helper::getMapInt(MenuWofLogBattleCwPillage::_instance->getLogEntry(), "ID"), 40);
    EXPECT_EQ(MenuWofLogBattleCwPillage::_instance->getParent(), GameLogic::getInstance()->getTopmost());
}

} // namespace
