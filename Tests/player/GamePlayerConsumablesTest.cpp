/*
 * Drives GamePlayer's consumable, repair and refuel commands inside a logged-in session and checks
 * what is stored, refused, sent and written back. A test puts ships and stock into captain slot 0,
 * calls a command, then reads the log and the number of waiting responses, or plays a server reply
 * and reads the player again. The ship maps are references into the player's own data, so a test
 * can change a ship between two calls and the next command sees it. Refusals are decided locally
 * from ship, lock, stock and cost, while new totals come from the reply.
 */
#include "player/GamePlayer.h"

#include "EquipmentScreenLayout.h"
#include "LogCapture.h"
#include "LoggedInPlayerFixture.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture ship 131: a full repair takes 250 steel and a full tank 30 fuel.
constexpr int kServiced = 131;

// Stands in for a screen that asks for a service and wants to hear the answer. It only counts, so
// a test can tell whether its callback ran.
struct Caller : GameServerDelegate {
    int replies = 0;
    // The lambda holds a bare this, so it may run only while the Caller is alive. A response still
    // waiting when the Caller goes out of scope would point at a dead object.
    GamePlayer::ServiceCallback callback() {
        return [this](const VariantMap&) { ++replies; };
    }
};

// The helpers all work on captain slot 0, which is why replies carrying slot 0 are applied and
// those carrying slot 3 count as foreign.
class GamePlayerConsumablesTest : public LoggedInPlayerFixture {
protected:
    // Returns the stored map itself, so writes through the reference reach the player. A locked
    // value of 0 leaves the ship open to service; a positive one is the number of seconds the
    // refusal logs print.
    static VariantMap& addShip(int shipID, int condition, int fuel, int locked = 0) {
        VariantMap& ship = giveShip(0, shipID, kServiced, true);
        ship["Condition"] = condition;
        ship["Fuel"] = fuel;
        ship["TimeToServiceUnlock"] = locked;
        return ship;
    }

    // Writes straight into the captain's map. The fuel stock lies under "Oil", while "Fuel" on a
    // ship is the percentage in its tank.
    static void setStock(int steel, int fuel) {
        (*player()->getCaptain(0))["Steel"] = steel;
        (*player()->getCaptain(0))["Oil"] = fuel;
    }

    // An empty position is kept as 0, so the index in the result is the position in the raid list.
    static std::vector<int> positionIDs(const char* listKey) {
        std::vector<int> ids;
        for (const Variant& position :
             Helper::getMapVector(Helper::getMapMap(*player()->getCaptain(0), listKey), "Ships")) {
            ids.push_back(Helper::getMapInt(position.asValueMap(), "ID"));
        }
        return ids;
    }
};

// ---- Values and local setters.

TEST_F(GamePlayerConsumablesTest, ANewShipCarriesTenSmokesAndTwoRepairKits) {
    addShip(11, 100, 100);
    EXPECT_EQ(player()->getPlayerShipItems(11), (VariantMap{{"Smokes", 10}, {"Repairs", 2}}));
    // Ship 99 is not owned: reading it yields an empty map or 0 and needs no check by the caller.
    EXPECT_TRUE(player()->getPlayerShipItems(99).empty());
    EXPECT_TRUE(player()->isShipRepaired(11));
    EXPECT_EQ(player()->getShipFuelPercent(99), 0);
}

TEST_F(GamePlayerConsumablesTest, LocalSettersKeepFuelAndConditionWithinAHundred) {
    addShip(11, 100, 100);
    const struct {
        int percent;
        int stored;
    } cases[] = {{130, 100}, {-5, 0}, {55, 55}};
    // Both setters get the same input because they share the range 0 to 100: 130 is stored as 100
    // and -5 as 0.
    for (const auto& c : cases) {
        player()->setShipFuelPercentLocal(11, c.percent);
        player()->setShipConditionPercentLocal(11, c.percent);
        EXPECT_EQ(player()->getShipFuelPercent(11), c.stored) << c.percent;
        EXPECT_EQ(player()->getShipConditionPercent(11), c.stored) << c.percent;
    }
    player()->setShipTimeToServiceUnlockLocal(11, 45);
    EXPECT_EQ(player()->getShipTimeToServiceUnlock(11), 45);
}

// ---- Costs.

TEST_F(GamePlayerConsumablesTest, CostsRoundTheMissingShareOfTheFullPrice) {
    VariantMap& ship = addShip(11, 100, 100);
    const struct {
        int condition;
        int fuel;
        int repair;
        int refuel;
    } cases[] = {
        {63, 0, 93, 30},                   // 0.37 × 250 = 92.5 counts as 93
        {100, 130, 0, 0},                  // above a hundred is clamped
        {0, 50, 250, 15},  {99, 99, 2, 0}, // a hundredth in single precision falls just short of 2.5
        {-10, 98, 250, 1},
    };
    // Each cost is the missing percentage of the full price, rounded after clamping. Fuel 98
    // misses 0.02 × 30 = 0.6 and costs 1, fuel 99 misses 0.3 and costs 0, and condition -10 counts
    // as 0 and costs the whole 250.
    for (const auto& c : cases) {
        ship["Condition"] = c.condition;
        ship["Fuel"] = c.fuel;
        EXPECT_EQ(player()->getRepairCostForShip(11), c.repair) << "condition " << c.condition;
        EXPECT_EQ(player()->getRefuelCostForShip(11), c.refuel) << "fuel " << c.fuel;
    }
    EXPECT_EQ(player()->getRepairCostForShip(99), 0);
}

TEST_F(GamePlayerConsumablesTest, SumsOverAllShipsSelectByConditionAndServiceLock) {
    // The conditions sit on both sides of the two limits: repair takes ships below 75, refuelling
    // takes ships from 20 upwards. Every tank is empty, so each ship counted for fuel adds exactly
    // 30.
    addShip(11, 74, 0);
    addShip(12, 75, 0);
    addShip(13, 19, 0);
    addShip(14, 20, 0);
    addShip(15, 10, 0, 60);
    // Repair: 74 % (65) and 19 % (203) and 20 % (200) count; 75 % and the locked ship do not.
    EXPECT_EQ(player()->getRepairCostForAllServiceEnabledShips(), 65 + 203 + 200);
    // Refuel: 74 %, 75 % and 20 % count; 19 % and the locked ship do not.
    EXPECT_EQ(player()->getRefuelCostForAllServiceEnabledShips(), 3 * 30);
    // A list named by the caller is summed without the condition and lock filters. Ship 12 at 75
    // adds 62.5, rounded to 63, the locked ship 15 adds its 30 fuel, and the unknown ship 99 adds
    // nothing.
    EXPECT_EQ(player()->getRepairCostForShips({11, 12, 99}), 65 + 63);
    EXPECT_EQ(player()->getRefuelCostForShips({13, 15}), 60);

    // With no captain active there are no ships to sum, so both totals are 0. This stands last
    // because the sums above need the captain.
    player()->setActiveCaptain(-1);
    EXPECT_EQ(player()->getRepairCostForAllServiceEnabledShips(), 0);
    EXPECT_EQ(player()->getRefuelCostForAllServiceEnabledShips(), 0);
}

// ---- Consumables.

TEST_F(GamePlayerConsumablesTest, ConsumablesCostMoreThanNineGold) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    addShip(11, 100, 100);
    LogCapture log;
    // Nine gold is the highest amount still refused; the purchases further down pass with ten.
    player()->setGoldLocal(9);
    player()->buyShipSmokes(11);
    player()->buyShipRepairs(11);
    EXPECT_TRUE(log.contains("buyShipSmokes() -> insufficient gold"));
    EXPECT_TRUE(log.contains("buyShipRepairs() -> insufficient gold"));
    EXPECT_EQ(waiting("buyShipSmokes") + waiting("buyShipRepairs"), 0u);

    // The active ship is set before the screen opens, so that the buttons read below show the
    // counts of ship 11.
    player()->setActiveShip(11);
    installEquipmentLayout(package);
    OpenEquipmentScreen equipment;
    ASSERT_NE(equipment.screen, nullptr);
    player()->setGoldLocal(10);
    player()->buyShipSmokes(11);
    // The gold in the reply replaces the local total. It stays at 10 here, which lets the repair
    // purchase that follows pass the same price check; the second reply then brings it to 0.
    playReplyToAll("buyShipSmokes", VariantMap{{"slot", 0}, {"gold", 10}, {"smokes", 15}, {"shipID", 11}});
    player()->buyShipRepairs(11);
    playReplyToAll("buyShipRepairs", VariantMap{{"slot", 0}, {"gold", 0}, {"repairs", 4}, {"shipID", 11}});
    EXPECT_EQ(player()->getGold(), 0);
    EXPECT_EQ(player()->getPlayerShipItems(11), (VariantMap{{"Smokes", 15}, {"Repairs", 4}}));
    EXPECT_EQ(equipment.text("#button_smoke", "VALUE"), "15") << "the open screen is refreshed";
    EXPECT_EQ(equipment.text("#button_repair", "VALUE"), "4");
}

TEST_F(GamePlayerConsumablesTest, UsingAConsumableNeedsOneAndTheReplyBringsTheCount) {
    VariantMap& ship = addShip(11, 100, 100);
    ship["Smokes"] = 0;
    ship["Repairs"] = 0;
    LogCapture log;
    player()->useShipSmoke(11);
    player()->useShipRepair(11);
    // A ship that is not owned has no smokes to use, so this call must leave nothing waiting
    // either.
    player()->useShipSmoke(99);
    EXPECT_TRUE(log.contains("useShipSmoke() -> no smokes"));
    EXPECT_TRUE(log.contains("GamePlayer::useShipRepair() -> no repairs"));
    EXPECT_EQ(waiting("useShipSmoke") + waiting("useShipRepair"), 0u);

    ship["Smokes"] = 1;
    ship["Repairs"] = 1;
    player()->useShipSmoke(11);
    playReplyToAll("useShipSmoke", VariantMap{{"slot", 3}, {"smokes", 0}, {"shipID", 11}});
    // The count still reads 1 after the command itself, so using a smoke lowers nothing locally;
    // only a reply for the active slot does.
    EXPECT_EQ(Helper::getMapInt(ship, "Smokes"), 1) << "a reply for another slot is ignored";
    playReplyToAll("useShipSmoke", VariantMap{{"slot", 0}, {"smokes", 0}, {"shipID", 11}});
    player()->useShipRepair(11);
    playReplyToAll("useShipRepair", VariantMap{{"slot", 0}, {"repairs", 0}, {"shipID", 11}});
    EXPECT_EQ(player()->getPlayerShipItems(11), (VariantMap{{"Smokes", 0}, {"Repairs", 0}}));
}

TEST_F(GamePlayerConsumablesTest, OfflineBattleLossesAreSentAndTheRepliedPercentIsStoredClamped) {
    addShip(11, 100, 100);
    // The command names the loss, the reply names what is left: 100 less 20 comes back as 80. The
    // loss of 200 comes back as -100 and is stored as 0.
    player()->reduceShipFuelPercent(11, 20);
    player()->reduceShipConditionPercent(11, 200);
    playReplyToAll("reduceShipFuelPercent", VariantMap{{"slot", 0}, {"percent", 80}, {"shipID", 11}});
    playReplyToAll("reduceShipConditionPercent", VariantMap{{"slot", 0}, {"percent", -100}, {"shipID", 11}});
    EXPECT_EQ(player()->getShipFuelPercent(11), 80);
    EXPECT_EQ(player()->getShipConditionPercent(11), 0);
}

// ---- Repair.

TEST_F(GamePlayerConsumablesTest, RepairRefusalsSendNothingAndKeepTheCallerWaitingForNothing) {
    VariantMap& ship = addShip(11, 63, 100);
    // The cost is handed in by the caller, and the steel is compared with that number: 92 against
    // 93 is refused, 93 against 93 is sent. A null log marks the case that must be sent.
    const struct {
        const char* name;
        int shipID;
        int locked;
        int steel;
        int cost;
        const char* log;
    } cases[] = {
        {"no ship", 99, 0, 1000, 93, "repairShip(shipID:99) -> ship not found"},
        {"locked", 11, 30, 1000, 93, "repairShip(shipID:11) -> ship cannot be repaired for 30 seconds"},
        {"steel short", 11, 0, 92, 93, "repairShip() -> insufficient steel"},
        {"nothing to repair", 11, 0, 1000, 0, "repairShip() -> 0% is nothing"},
        {"allowed", 11, 0, 93, 93, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the session for each case keeps a command sent by one case from being counted
        // in another.
        restartSession();
        ship["TimeToServiceUnlock"] = c.locked;
        setStock(c.steel, 0);
        Caller caller;
        LogCapture log;
        player()->repairShip(c.shipID, c.cost, &caller, caller.callback());
        // Two responses are expected for a sent repair: the account's own handler and the caller's
        // callback.
        expectSentOrRefused("repairShip", log, c.log, 2);
        // In the allowed case the callback is still waiting here. It has to be dropped before the
        // Caller ends with this pass of the loop.
        GameServer::getInstance()->deleteDelegate(&caller);
    }
}

TEST_F(GamePlayerConsumablesTest, TheRepairReplyTakesSteelAndRaidPositionsAndTheCallerHearsIt) {
    LogCapture::expect("ServerReply::hasKeys() -> [ShipUpdateState] ignored, missing key [TimeLeft]");
    addShip(11, 63, 100);
    setStock(500, 0);
    Caller caller;
    player()->repairShip(11, 93, &caller, caller.callback());
    // The order matters to the caller: because the player's handler comes first, steel and raid
    // positions are already up to date when the callback runs.
    const auto responses = GameServer::getInstance()->getResponses("repairShip");
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].delegate, player()) << "the account's handler runs first";
    // The ship state holds only an ID and is ignored for lack of "TimeLeft", yet the rest of the
    // reply is applied. Steel goes from 500 to 407, the 93 paid.
    playReplyToAll("repairShip", VariantMap{{"slot", 0},
                                            {"shipState", VariantMap{{"ID", 11}}},
                                            {"steel", 407},
                                            {"marauderIDs", VariantVector{11, 0, 0, 0, 0, 12}},
                                            {"defenderIDs", VariantVector{0, 11}}});
    EXPECT_EQ(player()->getSteel(), 407);
    EXPECT_EQ(caller.replies, 1);
    EXPECT_EQ(positionIDs("Marauders"), (std::vector<int>{11, 0, 0, 0, 0, 12}));
    // A short list changes only the positions it reaches.
    EXPECT_EQ(positionIDs("Defenders"), (std::vector<int>{0, 11, 0, 0, 0, 0}));
}

TEST_F(GamePlayerConsumablesTest, ARepairReplyForAnotherSlotStillReachesTheCaller) {
    addShip(11, 63, 100);
    setStock(500, 0);
    Caller caller;
    // The player's handler drops the reply for slot 3, so the steel stays 500 instead of becoming
    // 0. The callback is run regardless, or a waiting screen would never hear back.
    player()->repairAllShips(&caller, caller.callback());
    playReplyToAll("repairAllShips", VariantMap{{"slot", 3}, {"shipsState", VariantVector()}, {"steel", 0}});
    EXPECT_EQ(player()->getSteel(), 500);
    EXPECT_EQ(caller.replies, 1);
}

TEST_F(GamePlayerConsumablesTest, RepairingAllShipsNeedsTheSteelOfTheirSum) {
    addShip(11, 63, 100);
    addShip(12, 0, 100);
    // Condition 63 costs 93 and condition 0 costs 250, 343 together, so 342 is one short.
    setStock(342, 0);
    LogCapture log;
    player()->repairAllShips();
    EXPECT_TRUE(log.contains("repairAllShips() -> insufficient steel"));
    EXPECT_EQ(waiting("repairAllShips"), 0u);
    setStock(343, 0);
    player()->repairAllShips();
    // Only the account's handler waits, as no caller was passed.
    EXPECT_EQ(waiting("repairAllShips"), 1u);
}

TEST_F(GamePlayerConsumablesTest, FinishingARepairClearsTheTimeBeforeAnyReply) {
    VariantMap& ship = addShip(11, 63, 100);
    LogCapture log;
    player()->finishShipRepair(99);
    // A repair counts as running by its "RepairTime", not by the condition: at 63 percent without
    // a time set, there is nothing to finish.
    player()->finishShipRepair(11);
    EXPECT_TRUE(log.contains("finishShipRepair(shipID:99) -> ship not found"));
    EXPECT_TRUE(log.contains("finishShipRepair() -> ship already reapired"));
    EXPECT_EQ(waiting("finishShipRepair"), 0u);

    ship["RepairTime"] = 300;
    Caller caller;
    player()->finishShipRepair(11, &caller, caller.callback());
    // The command clears the repair time at once. The gold is different and changes only with the
    // reply.
    EXPECT_TRUE(player()->isShipRepaired(11));
    EXPECT_EQ(waiting("finishShipRepair"), 2u);
    playReplyToAll("finishShipRepair", VariantMap{{"slot", 0}, {"gold", 7}, {"shipID", 11}});
    EXPECT_EQ(player()->getGold(), 7);
    EXPECT_EQ(caller.replies, 1);
}

// ---- Refuel.

TEST_F(GamePlayerConsumablesTest, RefuelRefusals) {
    VariantMap& ship = addShip(11, 100, 0);
    // The same scheme as for repairs, with the fuel stock against the cost passed in: 29 is one
    // short of 30, and a cost of 0 is refused even with plenty in stock.
    const struct {
        const char* name;
        int locked;
        int fuel;
        int cost;
        const char* log;
    } cases[] = {
        {"locked", 5, 100, 30, "refuelShip(shipID:11) -> ship cannot be refuled for 5 seconds"},
        {"fuel short", 0, 29, 30, "refuelShip() -> insufficient fuel"},
        {"full tank", 0, 100, 0, "refuelShip() -> 0% is nothing"},
        {"allowed", 0, 30, 30, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartSession();
        ship["TimeToServiceUnlock"] = c.locked;
        setStock(0, c.fuel);
        LogCapture log;
        player()->refuelShip(11, c.cost);
        expectSentOrRefused("refuelShip", log, c.log);
    }
}

TEST_F(GamePlayerConsumablesTest, RefuellingSeveralShipsLogsEveryLockedOneAndSendsNothing) {
    addShip(11, 100, 0, 10);
    addShip(12, 100, 0);
    addShip(13, 100, 0, 20);
    setStock(0, 1000);
    Caller caller;
    LogCapture log;
    // One locked ship stops the whole command, so ship 12 is not refuelled on its own. The check
    // still runs through the full list, which is why ship 13 is logged after ship 11.
    player()->refuelShips({11, 12, 13}, &caller, caller.callback());
    EXPECT_TRUE(log.contains("refuelShips(shipID:11) -> ship cannot be refuled for 10 seconds"));
    EXPECT_TRUE(log.contains("refuelShips(shipID:13) -> ship cannot be refuled for 20 seconds"));
    EXPECT_EQ(waiting("refuelShips"), 0u);

    // An empty list sends nothing, and the caller must not be left waiting for it.
    player()->refuelShips({}, &caller, caller.callback());
    EXPECT_EQ(waiting("refuelShips"), 0u);

    setStock(0, 59);
    // Unlocking ship 11 gets the call past the lock check, so the stock decides: two empty tanks
    // cost 60, and 59 is refused.
    player()->setShipTimeToServiceUnlockLocal(11, 0);
    player()->refuelShips({11, 12});
    EXPECT_TRUE(log.contains("refuelShips() -> insufficient fuel"));
    EXPECT_EQ(waiting("refuelShips"), 0u);

    setStock(0, 60);
    player()->refuelShips({11, 12}, &caller, caller.callback());
    EXPECT_EQ(waiting("refuelShips"), 2u);
    playReplyToAll("refuelShips", VariantMap{{"slot", 0}, {"shipsState", VariantVector()}, {"fuel", 0}});
    EXPECT_EQ(player()->getFuel(), 0);
    EXPECT_EQ(caller.replies, 1);
}

TEST_F(GamePlayerConsumablesTest, RefuellingAllShipsNeedsTheFuelOfTheirSum) {
    LogCapture::expect("ServerReply::hasKeys() -> [ShipUpdateState] ignored, missing key [TimeLeft]");
    addShip(11, 100, 0);
    // At condition 19 this ship falls out of the sum, so 30 fuel is enough for the command
    // although two tanks are empty.
    addShip(12, 19, 0);
    setStock(0, 29);
    LogCapture log;
    player()->refuelAllShips();
    EXPECT_TRUE(log.contains("refuelAllShips() -> insufficient fuel"));
    setStock(0, 30);
    player()->refuelAllShips();
    playReplyToAll("refuelAllShips", VariantMap{{"slot", 0}, {"shipsState", VariantVector()}, {"fuel", 0}});
    EXPECT_EQ(player()->getFuel(), 0);

    // The reply above emptied the stock, so it is filled again for the single refuel. That reply's
    // fuel of 5 is taken although its ship state is ignored.
    setStock(0, 30);
    player()->refuelShip(11, 30);
    playReplyToAll("refuelShip", VariantMap{{"slot", 0}, {"shipState", VariantMap{{"ID", 11}}}, {"fuel", 5}});
    EXPECT_EQ(player()->getFuel(), 5);
}

TEST_F(GamePlayerConsumablesTest, CommandsDroppedWhileNotLoggedInLeaveNoCallerWaiting) {
    addShip(11, 63, 100);
    setStock(500, 0);
    // Ship, steel and cost would all let the repair through, so the lost login alone is what drops
    // it. Neither the account's handler nor the callback may stay registered.
    GameServer::getInstance()->_loggedIn = false;
    Caller caller;
    player()->repairShip(11, 93, &caller, caller.callback());
    EXPECT_EQ(waiting("repairShip"), 0u);
}

} // namespace
