/*
 * Tests the equipment side of GamePlayer: upgrade lines A to F with their slots, finishing with
 * gold, levels in use, extra slots bought with cards, and hull strength. For each line a ship
 * stores the level bought, the level in use and whether the newest level is built, and the
 * commands decide from these whether to send. Tests write that state directly, send a command, and
 * check either the refusal log or the state after a played reply. Some tests also open the
 * equipment screen to see that a reply refreshes it. Loops over cases share one ship or build it
 * anew, so each pass has to set every value it depends on.
 */
#include "player/GamePlayer.h"

#include "EquipmentScreenLayout.h"
#include "LogCapture.h"
#include "LoggedInPlayerFixture.h"
#include "foundation/Helper.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "server/GameServer.h"
#include "ui/ButtonEquipmentUpgrade.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Fixture ships: 1 (destroyer; line A "FCS" with three items, B empty, C "Aircraft" with
// one, D to F without type), 40 (battleship, grade S), 103 (carrier, not gacha),
// 130 (gacha carrier), 131 (lines A and C both "Gun", B empty).
constexpr int kDestroyer = 1;
constexpr int kBattleship = 40;
constexpr int kCarrier = 103;
constexpr int kGachaCarrier = 130;
constexpr int kGunDestroyer = 131;
// The constants above are ship types; this is the ID of the owned ship that most tests work on.
constexpr int kShipID = 11;

// Helpers write the ship and captain maps directly, which allows states that the commands
// themselves would refuse to create.
class GamePlayerEquipmentTest : public LoggedInPlayerFixture {
protected:
    // Sets a line's level, level in use and built flag.
    static void setLine(VariantMap& ship, int line, int level, int current, bool built = true) {
        const std::string prefix = GamePlayer::getEquipmentLinePrefix(line);
        ship[prefix] = level;
        ship[prefix + "_Current"] = current;
        ship[prefix + "_Built"] = built;
    }

    // Replaces the whole card list of captain slot 0, so cards from an earlier call do not pile
    // up.
    static void giveCards(std::initializer_list<int> ids) {
        VariantVector cards;
        for (int id : ids) {
            cards.emplace_back(VariantMap{{"ID", id}, {"Type", kGachaCarrier}});
        }
        (*player()->getCaptain(0))["ShipCards"] = cards;
    }

    // Lists the cards the captain still holds, in stored order, to show which ones a reply has
    // used up.
    static std::vector<int> cardIDs() {
        std::vector<int> ids;
        for (const Variant& card : Helper::getMapVector(*player()->getCaptain(0), "ShipCards")) {
            ids.push_back(Helper::getMapInt(card.asValueMap(), "ID"));
        }
        return ids;
    }
};

// ---- Levels and slots.

TEST_F(GamePlayerEquipmentTest, BuiltLevelsLeaveOutTheUpgradeUnderConstruction) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // Level 2 is bought but still being built, so the built level is one lower, 1. With line C at
    // 1 this gives 3 levels bought, 2 built and 2 in use.
    setLine(ship, 0, 2, 1, false);
    setLine(ship, 2, 1, 1);
    EXPECT_EQ(player()->getShipUpgrades(kShipID), (std::vector<int>{2, 0, 1, 0, 0, 0}));
    EXPECT_EQ(player()->getShipBuiltUpgrades(kShipID), (std::vector<int>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(player()->getShipCurrentUpgrades(kShipID), (std::vector<int>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(player()->getShipUpgradesCount(kShipID), 3);
    EXPECT_EQ(player()->getShipBuiltUpgradesCount(kShipID), 2);
    EXPECT_EQ(player()->getShipCurrentUpgradesCount(kShipID), 2);
    EXPECT_EQ(player()->getShipBuiltUpgrade(kShipID, 1), 0);
    EXPECT_FALSE(player()->isShipUpgradeBuilt(kShipID, 0));
    EXPECT_TRUE(player()->isShipUpgrading(kShipID));
    // Eight slots, two in use, one held by the running upgrade.
    EXPECT_EQ(player()->getShipFreeUpgradeSlotsCount(kShipID), 5);

    // An unknown ship still yields six zeros, so callers can index the result by line without
    // checking the ship.
    EXPECT_EQ(player()->getShipUpgrades(99), std::vector<int>(6, 0));
    EXPECT_FALSE(player()->isShipUpgrading(99));
    EXPECT_EQ(player()->getShipUpgrade(kShipID, 6), 0) << "a line outside A to F reads 0";
}

TEST_F(GamePlayerEquipmentTest, BuildPercentIsTheShareOfTheBuildTimeDone) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // 30 of 40 are done, (40 - 10) / 40 = 75 percent. A line with no build time must give 0
    // instead of dividing by zero.
    ship["UpgradeA_BuildTime"] = 40;
    ship["UpgradeA_TimeLeft"] = 10;
    EXPECT_FLOAT_EQ(player()->getShipUpgradeBuildPercent(kShipID, 0), 75.0f);
    EXPECT_EQ(player()->getShipUpgradeTimeLeft(kShipID, 0), 10);
    EXPECT_FLOAT_EQ(player()->getShipUpgradeBuildPercent(kShipID, 1), 0.0f) << "no build time";
    EXPECT_FLOAT_EQ(player()->getShipUpgradeBuildPercent(99, 0), 0.0f);
}

TEST_F(GamePlayerEquipmentTest, LevelsByTypeLetTheLaterLineWinAndDropEmptyTexts) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kGunDestroyer);
    // Lines A and C share the type "Gun" and are written under one key in line order. C is at
    // level 2 but unbuilt, so its 1 replaces the 2 of line A. Line B has a level too, but its
    // empty type is left out.
    setLine(ship, 0, 2, 2);
    setLine(ship, 1, 1, 1);
    setLine(ship, 2, 2, 1, false);
    EXPECT_EQ(player()->getShipBuiltUpgradesByTypes(kShipID), (VariantMap{{"Gun", 1}}));
    EXPECT_EQ(player()->getShipCurrentUpgradesByTypes(kShipID), (VariantMap{{"Gun", 1}}));
    // With line C finished its built level rises to 2, and that is the value the shared key now
    // shows.
    setLine(ship, 2, 2, 2);
    EXPECT_EQ(player()->getShipBuiltUpgradesByTypes(kShipID), (VariantMap{{"Gun", 2}}));
}

// ---- Upgrading a line.

TEST_F(GamePlayerEquipmentTest, UpgradeNeedsAFreeSlotCountingTheExtraOnes) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // One extra slot makes nine in all. Lines A, B and D take 3 + 2 + 2 = 7, so line E at 2 leaves
    // none free and at 1 leaves one. Levels take slots even on lines for which this ship type has
    // no items.
    ship["ExtraSlots"] = 1;
    setLine(ship, 0, 3, 3);
    setLine(ship, 1, 2, 2);
    setLine(ship, 3, 2, 2);
    const struct {
        int lineE;
        int free;
        bool sent;
    } cases[] = {{2, 0, false}, {1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("levels in use " + std::to_string(7 + c.lineE));
        restartSession();
        setLine(ship, 4, c.lineE, c.lineE);
        EXPECT_EQ(player()->getShipFreeUpgradeSlotsCount(kShipID), c.free);
        LogCapture log;
        // Line C is empty and has one item, so neither the item limit nor the level in use can
        // refuse it; the free slots alone decide.
        player()->upgradeShip(kShipID, 2);
        EXPECT_EQ(waitsFor("upgradeShip"), c.sent);
        EXPECT_EQ(log.contains("upgradeShip() -> insufficient free slots"), !c.sent);
    }
}

TEST_F(GamePlayerEquipmentTest, UpgradeRefusalsComeInTheirOrder) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // The item limit is the number of items in the line: 3 for line A, 0 for line B and also 0 for
    // a line that does not exist. In the last case a third item is left, but level 2 has to be in
    // use before it can be bought.
    const struct {
        const char* name;
        int line;
        int level;
        int current;
        bool otherLineUpgrading;
        const char* log;
    } cases[] = {
        {"another line upgrading", 0, 0, 0, true, "upgradeShip() -> ship[11] upgrading"},
        {"all three items bought", 0, 3, 3, false, "upgradeActiveShip() -> max upgrade level reached (3)"},
        {"line without items", 1, 0, 0, false, "upgradeActiveShip() -> max upgrade level reached (0)"},
        {"line outside A to F", 7, 0, 0, false, "upgradeActiveShip() -> max upgrade level reached (0)"},
        {"built level not in use", 0, 2, 1, false, "upgradeShip() -> currentLevel[1] < upgradeLevel[2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        if (c.line < GamePlayer::kEquipmentLineCount) {
            setLine(ship, c.line, c.level, c.current);
        }
        // Written in every pass, not just the first, because the ship is shared: otherwise line C
        // would still be upgrading in the later cases and hide their refusals.
        setLine(ship, 2, c.otherLineUpgrading ? 1 : 0, 0, !c.otherLineUpgrading);
        LogCapture log;
        player()->upgradeShip(kShipID, c.line);
        EXPECT_FALSE(waitsFor("upgradeShip"));
        EXPECT_TRUE(log.contains(c.log));
    }
}

TEST_F(GamePlayerEquipmentTest, PuttingTheBuiltLevelInUseAllowsTheNextUpgrade) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // Level 2 is built but only level 1 is in use, which is enough to block the third item.
    setLine(ship, 0, 2, 1);
    player()->upgradeShip(kShipID, 0);
    EXPECT_FALSE(waitsFor("upgradeShip"));

    player()->setShipCurrentUpgrade(kShipID, 0, 2);
    // The level in use is expected to be 2 after this reply. From then on it equals the level
    // bought, and the same upgrade goes through.
    playReply("setShipCurrentUpgrade",
              VariantMap{{"slot", 0}, {"shipID", kShipID}, {"upgradeLine", 0}, {"currentLevel", 2}});
    EXPECT_EQ(player()->getShipCurrentUpgrade(kShipID, 0), 2);
    player()->upgradeShip(kShipID, 0);
    EXPECT_TRUE(waitsFor("upgradeShip"));
}

TEST_F(GamePlayerEquipmentTest, TheUpgradeReplySetsSteelAndGoldForTheActiveSlotOnly) {
    LogCapture::expect("ServerReply::hasKeys() -> [EquipmentUpdateState] ignored, missing key [Line]");
    LogCapture::expect("applyAchievements() -> achievements not found");
    giveBuiltShip(0, kShipID, kDestroyer);
    (*player()->getCaptain(0))["Steel"] = 900;
    player()->setGoldLocal(50);
    installEquipmentLayout(package);
    OpenEquipmentScreen equipment;
    ASSERT_NE(equipment.screen, nullptr);
    // The equipment state lacks "Line" and is ignored, so steel and gold are the only values this
    // reply can change. The slot is left out here and filled in separately for the two replies.
    const VariantMap params{{"equipmentState", VariantMap{{"ShipID", kShipID}}}, {"steel", 100}, {"gold", 40}};

    player()->upgradeShip(kShipID, 0);
    VariantMap other = params;
    other["slot"] = 3;
    // A reply for slot 3 must leave both the player and the open screen alone, so gold stays at 50
    // and the steel text at 900.
    playReply("upgradeShip", other);
    EXPECT_EQ(player()->getGold(), 50);
    EXPECT_EQ(equipment.text("storeSteel", "VALUE"), "900") << "the open screen is not refreshed";

    // The ignored reply has not started an upgrade on the ship, so the same command can be sent
    // once more.
    player()->upgradeShip(kShipID, 0);
    VariantMap own = params;
    own["slot"] = 0;
    playReply("upgradeShip", own);
    EXPECT_EQ(player()->getSteel(), 100);
    EXPECT_EQ(player()->getGold(), 40);
    EXPECT_EQ(equipment.text("storeSteel", "VALUE"), "100") << "the open screen is refreshed";
}

// ---- Finishing with gold.

TEST_F(GamePlayerEquipmentTest, FinishingIsRefusedForABuiltLine) {
    // The ship comes with its lines built, so there is no upgrade to finish: the call returns
    // false and sends nothing.
    giveBuiltShip(0, kShipID, kDestroyer);
    LogCapture log;
    EXPECT_FALSE(player()->finishShipUpgrade(kShipID, 0));
    EXPECT_TRUE(log.contains("finishShipUpgrade() -> ship upgrade already built"));
    EXPECT_FALSE(waitsFor("finishShipUpgrade"));
}

TEST_F(GamePlayerEquipmentTest, AFinishReplyWithoutLevelsKeepsTheLevelAndPutsItAllInUse) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // Level 2 is under construction with level 1 in use, the state in which gold can buy the rest
    // of the build time.
    setLine(ship, 0, 2, 1, false);
    ship["UpgradeA_TimeLeft"] = 30;
    player()->setActiveShip(kShipID);
    installEquipmentLayout(package);
    OpenEquipmentScreen equipment;
    ASSERT_NE(equipment.screen, nullptr);
    // Buttons count from 0, so index 1 is the button of level 2. Checking it before the reply
    // makes sure that the later Installed state comes from the refresh.
    ASSERT_EQ(equipment.screen->getLineButtons(0)[1]->getState(), ButtonEquipmentUpgrade::Building);
    ASSERT_TRUE(player()->finishShipUpgrade(kShipID, 0));
    // The reply names the line but no levels. The level bought then stays 2, and the level in use
    // is raised from 1 to match it.
    playReply("finishShipUpgrade", VariantMap{{"slot", 0}, {"gold", 20}, {"shipID", kShipID}, {"upgradeLine", 0}});
    EXPECT_EQ(player()->getShipUpgrade(kShipID, 0), 2);
    EXPECT_EQ(player()->getShipCurrentUpgrade(kShipID, 0), 2);
    EXPECT_TRUE(player()->isShipUpgradeBuilt(kShipID, 0));
    EXPECT_EQ(player()->getShipUpgradeTimeLeft(kShipID, 0), 30) << "the reply leaves the time as it is";
    EXPECT_EQ(player()->getGold(), 20);
    EXPECT_EQ(equipment.screen->getLineButtons(0)[1]->getState(), ButtonEquipmentUpgrade::Installed)
        << "the open screen is refreshed";
    // Finishing raises a single event, which names the ship by type rather than by ID and carries
    // the level reached.
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].asValueMap(), (VariantMap{{"type", 3}, {"shipType", kDestroyer}, {"line", 0}, {"level", 2}}));
}

TEST_F(GamePlayerEquipmentTest, FinishRepliesTakeSixCurrentLevelsAndNothingElse) {
    // The full list is used only if it holds exactly six numbers; it then wins over
    // "currentLevel", so line A ends at 1 and not 3. With five entries, or a text among them, the
    // list is dropped as a whole and "currentLevel" sets line A alone to 3.
    const struct {
        const char* name;
        VariantVector currentLevels;
        std::vector<int> expected;
    } cases[] = {
        {"six levels", VariantVector{1, 0, 1, 0, 0, 0}, {1, 0, 1, 0, 0, 0}},
        {"five levels", VariantVector{1, 0, 1, 0, 0}, {3, 0, 0, 0, 0, 0}},
        {"a text among them", VariantVector{1, 0, "1", 0, 0, 0}, {3, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        // The reply of the previous case has changed levels and the built flag, so the ship is
        // removed and given anew instead of being reset line by line.
        player()->deleteShip(0, kShipID);
        VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
        // Line A is left at 2 in use, a value that no case expects, so a reply that changed
        // nothing would be noticed.
        setLine(ship, 0, 3, 2, false);
        ASSERT_TRUE(player()->finishShipUpgrade(kShipID, 0));
        playReply("finishShipUpgrade", VariantMap{{"slot", 0},
                                                  {"gold", 20},
                                                  {"shipID", kShipID},
                                                  {"upgradeLine", 0},
                                                  {"upgradeLevel", 3},
                                                  {"currentLevel", 3},
                                                  {"currentLevels", c.currentLevels}});
        EXPECT_EQ(player()->getShipCurrentUpgrades(kShipID), c.expected);
    }
}

// The destroyer's line A has three items, line C one.
TEST_F(GamePlayerEquipmentTest, ReplyLevelsOutsideTheLinesItemsChangeNoLevel) {
    const char* finishLog = "GamePlayer::handleFinishShipUpgrade() -> level 4 in use 4 outside the items of line [0]";
    const char* sixLog =
        "GamePlayer::handleFinishShipUpgrade() -> levels in use ignored, 2 outside the items of line [2]";
    const char* setLog = "GamePlayer::handleSetShipCurrentUpgrade() -> level in use 2 outside the items of line [2]";
    LogCapture::expect(
        std::regex(R"(Zarezaduv::getEquipmentItemFromLines\(\) -> no item at level \[line \d level -?\d items \d\])"));
    for (const char* line : {finishLog, sixLog, setLog}) {
        LogCapture::expect(line);
    }
    // The same ship goes through three replies in turn, each with a level one above what its line
    // has items for.
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    setLine(ship, 0, 3, 2, false);
    LogCapture log;
    ASSERT_TRUE(player()->finishShipUpgrade(kShipID, 0));
    // Level 4 is past the three items of line A, so both levels are refused and the line stays
    // under construction at 3. The gold is applied on its own.
    playReply("finishShipUpgrade", VariantMap{{"slot", 0},
                                              {"gold", 20},
                                              {"shipID", kShipID},
                                              {"upgradeLine", 0},
                                              {"upgradeLevel", 4},
                                              {"currentLevel", 4}});
    EXPECT_TRUE(log.contains(finishLog));
    EXPECT_EQ(player()->getShipUpgrade(kShipID, 0), 3);
    EXPECT_FALSE(player()->isShipUpgradeBuilt(kShipID, 0));
    EXPECT_EQ(player()->getGold(), 20) << "the gold the server took is still shown";

    // The refused reply left line A unbuilt, so the finish command can be sent a second time.
    restartSession();
    ASSERT_TRUE(player()->finishShipUpgrade(kShipID, 0));
    // The levels for line A are valid this time, but the list asks for 2 on line C, which has one
    // item. One bad entry discards the whole list, while line A still gets its 3 from
    // "currentLevel".
    playReply("finishShipUpgrade", VariantMap{{"slot", 0},
                                              {"gold", 20},
                                              {"shipID", kShipID},
                                              {"upgradeLine", 0},
                                              {"upgradeLevel", 3},
                                              {"currentLevel", 3},
                                              {"currentLevels", VariantVector{3, 0, 2, 0, 0, 0}}});
    EXPECT_TRUE(log.contains(sixLog));
    EXPECT_EQ(player()->getShipCurrentUpgrades(kShipID), (std::vector<int>{3, 0, 0, 0, 0, 0}));

    // The handler is called directly because the command would refuse a level above the built one
    // before sending anything. Line C must stay at 0.
    player()->handleSetShipCurrentUpgrade(
        VariantMap{{"slot", 0}, {"shipID", kShipID}, {"upgradeLine", 2}, {"currentLevel", 2}});
    EXPECT_TRUE(log.contains(setLog));
    EXPECT_EQ(player()->getShipCurrentUpgrade(kShipID, 2), 0);
}

TEST_F(GamePlayerEquipmentTest, AFinishReplyForAShipThatIsGoneStillSetsTheGold) {
    // No ship has been given, and the result is not looked at, since the point is the reply: the
    // gold is an account value and is set without the ship, but no event is raised.
    player()->finishShipUpgrade(kShipID, 0);
    playReply("finishShipUpgrade", VariantMap{{"slot", 0}, {"gold", 20}, {"shipID", kShipID}, {"upgradeLine", 0}});
    EXPECT_EQ(player()->getGold(), 20);
    EXPECT_TRUE(events().empty());
}

// ---- Levels in use.

TEST_F(GamePlayerEquipmentTest, CurrentLevelsOnlyRiseToTheBuiltLevelWhileNothingUpgrades) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // The level in use may only go up, and no higher than the built level. Asking for the level
    // already in use is refused as well, under the same message as a decrease. With 2 built and 1
    // in use, 2 is the only request that passes.
    const struct {
        const char* name;
        int level;
        int current;
        bool built;
        int wanted;
        const char* log;
    } cases[] = {
        {"upgrading", 2, 1, false, 1, "setShipCurrentUpgrade() -> ship[11] upgrading"},
        {"same level", 2, 2, true, 2, "setShipCurrentUpgrade() -> current upgrade cannot decrease"},
        {"above built", 2, 1, true, 3,
         "setShipCurrentUpgrade() -> current upgrade cannot be greater than built upgrade"},
        {"allowed", 2, 1, true, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        // Sets all three values of the line in each pass, so no case depends on the one before it.
        setLine(ship, 0, c.level, c.current, c.built);
        LogCapture log;
        player()->setShipCurrentUpgrade(kShipID, 0, c.wanted);
        expectSentOrRefused("setShipCurrentUpgrade", log, c.log);
    }
}

TEST_F(GamePlayerEquipmentTest, TheSetCurrentReplyMayOverwriteAllSixLevels) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    // Line C is in use at 1 while the reply's list has 0 for it. The list is stored as it comes,
    // so a reply can lower a level, which the command would refuse.
    setLine(ship, 0, 2, 1);
    setLine(ship, 2, 1, 1);
    player()->setShipCurrentUpgrade(kShipID, 0, 2);
    playReply("setShipCurrentUpgrade", VariantMap{{"slot", 0},
                                                  {"shipID", kShipID},
                                                  {"upgradeLine", 0},
                                                  {"currentLevel", 2},
                                                  {"currentLevels", VariantVector{2, 0, 0, 0, 0, 0}}});
    EXPECT_EQ(player()->getShipCurrentUpgrades(kShipID), (std::vector<int>{2, 0, 0, 0, 0, 0}));
}

TEST_F(GamePlayerEquipmentTest, ResettingCostsMoreThanFourGoldAndEmptiesEveryLine) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    VariantMap& ship = giveBuiltShip(0, kShipID, kDestroyer);
    setLine(ship, 0, 2, 2);
    setLine(ship, 2, 1, 1);
    // Four gold is one short of the five that a reset costs.
    player()->setGoldLocal(4);
    LogCapture log;
    player()->resetShipCurrentUpgrades(kShipID);
    EXPECT_TRUE(log.contains("resetShipCurrentUpgrades() -> insufficient gold"));
    EXPECT_FALSE(waitsFor("resetShipCurrentUpgrades"));

    // Gold is now sufficient, so the unfinished level on line C is the only thing left to refuse
    // the reset.
    setLine(ship, 2, 1, 0, false);
    player()->setGoldLocal(5);
    player()->resetShipCurrentUpgrades(kShipID);
    EXPECT_TRUE(log.contains("resetShipCurrentUpgrades() -> ship[11] upgrading"));
    EXPECT_FALSE(waitsFor("resetShipCurrentUpgrades"));

    setLine(ship, 2, 1, 1);
    player()->resetShipCurrentUpgrades(kShipID);
    // The reply carries no levels; its arrival alone sets all six levels in use to 0. The levels
    // bought stay at 2 and 1, so the items are not lost and can be put in use again.
    playReply("resetShipCurrentUpgrades", VariantMap{{"slot", 0}, {"gold", 0}, {"shipID", kShipID}});
    EXPECT_EQ(player()->getShipCurrentUpgrades(kShipID), std::vector<int>(6, 0));
    EXPECT_EQ(player()->getShipUpgrades(kShipID), (std::vector<int>{2, 0, 1, 0, 0, 0}));
    EXPECT_EQ(player()->getGold(), 0);
}

// ---- Extra slots.

TEST_F(GamePlayerEquipmentTest, ExtraSlotsAreForGachaShipsWithRisingPrices) {
    giveBuiltShip(0, 12, kCarrier);
    VariantMap& gacha = giveBuiltShip(0, kShipID, kGachaCarrier);
    // The number of cards must match the slot being bought: one for the first, three for the
    // third. The price rises too, from 2000 for the first slot to 8000 for the third, and three
    // extra slots are the most a ship can have.
    const struct {
        const char* name;
        int shipID;
        int extra;
        int gold;
        std::vector<int> cards;
        const char* log;
    } cases[] = {
        {"no ship", 99, 0, 9000, {1}, "buyShipExtraSlot() -> ship with shipID[99] not found"},
        {"not gacha", 12, 0, 9000, {1}, "buyShipExtraSlot() -> shipID[12] is not gacha ship"},
        {"fourth slot", kShipID, 3, 9000, {1, 2, 3}, "buyShipExtraSlot() -> max extra slots reached"},
        {"two cards for the third",
         kShipID,
         2,
         9000,
         {1, 2},
         "buyShipExtraSlot(shipID:11) -> invalid ship cards count (count:2 required:3"},
        // The third slot of a carrier: 2000 × 4.
        {"gold below 8000", kShipID, 2, 7999, {1, 2, 3}, "buyShipExtraSlot() -> insufficient gold"},
        {"third slot", kShipID, 2, 8000, {1, 2, 3}, nullptr},
        {"first slot", kShipID, 0, 2000, {1}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        // The extra slots already owned select the next slot: 2 means the third is being bought.
        // The value is set on the gacha ship in every pass, even where the case asks for another
        // ship.
        gacha["ExtraSlots"] = c.extra;
        player()->setGoldLocal(c.gold);
        LogCapture log;
        player()->buyShipExtraSlot(c.shipID, c.cards);
        expectSentOrRefused("buyShipExtraSlot", log, c.log);
    }
}

TEST_F(GamePlayerEquipmentTest, TheExtraSlotReplyCountsTheSlotAndUsesUpTheCardsWhateverItsSlot) {
    giveBuiltShip(0, kShipID, kGachaCarrier);
    giveCards({5, 6, 7});
    player()->setGoldLocal(3000);
    player()->setActiveShip(kShipID);
    installEquipmentLayout(package);
    OpenEquipmentScreen equipment;
    ASSERT_NE(equipment.screen, nullptr);
    // Eight is the slot count without extras, read before the purchase so that the 9 below can
    // only come from the reply.
    ASSERT_EQ(equipment.text("MOUNT", "VALUE"), "8");
    player()->buyShipExtraSlot(kShipID, {5});
    // The reply decides which cards go, not the command: card 5 was offered, but 5 and 7 are
    // listed, so only 6 remains. The foreign slot 3 does not stop this reply, unlike the one for
    // an upgrade.
    playReply(
        "buyShipExtraSlot",
        VariantMap{
            {"slot", 3}, {"shipID", kShipID}, {"extraSlots", 1}, {"gold", 1000}, {"shipCardIDs", VariantVector{5, 7}}});
    EXPECT_EQ(player()->getShipExtraSlots(kShipID), 1);
    EXPECT_EQ(cardIDs(), std::vector<int>{6});
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(equipment.text("MOUNT", "VALUE"), "9") << "the open screen is refreshed";

    restartSession();
    player()->setGoldLocal(4000);
    // One extra slot is already owned, so this asks for the second and offers two cards.
    player()->buyShipExtraSlot(kShipID, {6, 8});
    // This reply has no slot at all and names a ship that is not owned. The ship keeps its one
    // extra slot, while card 6 and the gold, which belong to the captain and the account, are
    // still updated.
    playReply("buyShipExtraSlot",
              VariantMap{{"shipID", 99}, {"extraSlots", 2}, {"gold", 0}, {"shipCardIDs", VariantVector{6}}});
    EXPECT_EQ(player()->getShipExtraSlots(kShipID), 1);
    EXPECT_TRUE(cardIDs().empty()) << "a reply for a ship that is gone still uses up the cards";
    EXPECT_EQ(player()->getGold(), 0);
}

// ---- Hull strength.

TEST_F(GamePlayerEquipmentTest, GradeSStrengthTakesOneCardAndFiveHundredGoldUpToTen) {
    VariantMap& ship = giveBuiltShip(0, kShipID, kBattleship);
    // For the grade S battleship each step takes exactly one card and at least 500 gold, and
    // strength 10 is the end. From 9 the last step is still allowed.
    const struct {
        const char* name;
        int shipID;
        int strength;
        int gold;
        std::vector<int> cards;
        const char* log;
    } cases[] = {
        {"no ship", 99, 0, 500, {1}, "upgradeShipStrength() -> ship with shipID[99] not found"},
        {"at ten", kShipID, 10, 500, {1}, "upgradeShipStrength() -> max strength reached for shipID[11]"},
        {"two cards",
         kShipID,
         9,
         500,
         {1, 2},
         "upgradeShipStrength(shipID:11) -> invalid ship cards count (count:2 required:1)"},
        {"gold 499", kShipID, 9, 499, {1}, "upgradeShipStrength(shipID:11) -> insufficient gold"},
        {"allowed", kShipID, 9, 500, {1}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        // Strength and gold are set afresh in each pass, as the cases share one ship and one
        // account.
        ship["Strength"] = c.strength;
        player()->setGoldLocal(c.gold);
        LogCapture log;
        player()->upgradeShipStrength(c.shipID, c.cards);
        expectSentOrRefused("upgradeShipStrength", log, c.log);
    }
}

TEST_F(GamePlayerEquipmentTest, TheStrengthReplySetsTheStrengthAndUsesUpTheCards) {
    LogCapture::expect("ServerReply::hasKeys() -> [upgradeShipStrength] ignored, missing key [strength]");
    giveBuiltShip(0, kShipID, kDestroyer);
    giveCards({5, 6});
    player()->setGoldLocal(10);
    // The destroyer is not grade S, and here the command goes out with ten cards and 10 gold,
    // where the battleship needs one card and 500 gold.
    player()->upgradeShipStrength(kShipID, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    // Only card 6 is listed in the reply, so card 5 stays although the command offered both. The
    // reply has no slot and is applied all the same.
    playReply("upgradeShipStrength",
              VariantMap{{"shipID", kShipID}, {"strength", 1}, {"gold", 0}, {"shipCardIDs", VariantVector{6}}});
    EXPECT_EQ(player()->getShipStrength(kShipID), 1);
    EXPECT_EQ(cardIDs(), std::vector<int>{5});
    EXPECT_EQ(player()->getGold(), 0);

    restartSession();
    player()->setGoldLocal(10);
    player()->upgradeShipStrength(kShipID, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    // Without "strength" the reply is dropped before any part of it is used, so card 5 is kept
    // even though it is listed.
    playReply("upgradeShipStrength", VariantMap{{"shipID", kShipID}, {"gold", 0}, {"shipCardIDs", VariantVector{5}}});
    EXPECT_EQ(player()->getShipStrength(kShipID), 1) << "a reply without \"strength\" changes nothing";
    EXPECT_EQ(cardIDs(), std::vector<int>{5});
}

} // namespace
