// The account's commands on the wire and back: a fresh account logs in to the scripted
// game server, picks its nation, and sends ship, building and account commands. Each
// test checks the request the server received and what the account made of the
// server's answer.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"

#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes GamePlayer's commands one at a time through the shared fixture. Where a reply matters, a
// test scripts it with answer(), issues the command, compares the recorded request text, and then
// runs frame() to let the reply arrive. Checks placed between the command and frame() therefore
// see the account before the server has spoken, which separates commands that change it at once
// from those that wait. Refusals made by the client show as an empty request list, often with a
// log line. The empty delegate serves as the receiver that a transfer's callback is registered
// for.
struct Caller : GameServerDelegate {};

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GamePlayerCommandsRoundTripTest : public AccountRoundTripFixture {};

// ---- Ships.

TEST_F(GamePlayerCommandsRoundTripTest, TheActiveShipGoesOutAsActiveShipOnlyWhenItChangesAndWaitsForNoReply) {
    logIn();
    ASSERT_EQ(activeShipID(), 11);
    // The rows build on one another and must stay in this order. The second sends nothing only
    // because the first has already made 12 active, and the third clears that choice, putting 0 on
    // the wire and not the 31 it was asked for.
    const struct {
        int shipID;
        int active;
        Lines wire;
    } steps[] = {
        {12, 12, {"cmd_profile room=none {cmd: UTF_STRING \"activeShip\", shipID: INT 12, slot: INT 0}"}},
        {12, 12, {}},
        // Another nation's ship selects none.
        {31, 0, {"cmd_profile room=none {cmd: UTF_STRING \"activeShip\", shipID: INT 0, slot: INT 0}"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("setActiveShip(" + std::to_string(step.shipID) + ")");
        player->setActiveShip(step.shipID);
        // No frame has run since the call, so both the request and the new active ship are
        // immediate effects.
        EXPECT_EQ(sent(), step.wire);
        EXPECT_EQ(activeShipID(), step.active);
        EXPECT_FALSE(waitsFor("activeShip"));
    }
}

TEST_F(GamePlayerCommandsRoundTripTest, ARenameCostsTenGoldTheFirstTimeAndTheServersNameAndGoldAreTaken) {
    logIn();
    answer("renameShip", VariantMap{{"slot", kNation}, {"gold", 0}, {"shipID", 11}, {"shipName", "Hornet"}});
    // One gold below the price, so the refusal is tested right at its boundary; 10 is then just
    // enough.
    player->setGoldLocal(9);
    LogCapture log;
    EXPECT_FALSE(player->renameActiveShip("Hornet"));
    EXPECT_TRUE(log.contains("renameActiveShip() -> insufficient gold"));
    EXPECT_TRUE(sent().empty());

    player->setGoldLocal(10);
    ASSERT_TRUE(player->renameActiveShip("Hornet"));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"renameShip\", shipID: INT 11, "
                             "shipName: UTF_STRING \"Hornet\", slot: INT 0}"}));
    EXPECT_NE(player->getActiveShipName(), "Hornet") << "nothing changes before the server answers";
    // The reply arrives here and brings the name and the gold together: 10 less the price of 10
    // leaves 0.
    frame();
    EXPECT_EQ(player->getActiveShipName(), "Hornet");
    EXPECT_TRUE(player->isActiveShipRenamed());
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_FALSE(waitsFor("renameShip"));

    // Renamed once, the next rename is free; the same name is never sent.
    EXPECT_FALSE(player->renameActiveShip("Hornet"));
    EXPECT_TRUE(sent().empty());
    // The account holds 0 gold at this point, so an accepted rename shows that no price is asked
    // the second time.
    EXPECT_TRUE(player->renameActiveShip("Wasp"));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"renameShip\", shipID: INT 11, "
                             "shipName: UTF_STRING \"Wasp\", slot: INT 0}"}));
}

TEST_F(GamePlayerCommandsRoundTripTest, ABoughtShipArrivesUnbuiltAndDismantlingTheActiveOneFallsBackToAFreeShip) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    // The attempt on ship 11 further down is turned away with this log line, so it is announced in
    // advance.
    LogCapture::expect("disassemblyShip() -> Ship cannot be disassembled shipID[11]");
    // The reply of the dismantling opens a new shipyard.
    PackageLines::expectNoShipyardResources();
    logIn();
    // The ship's id, 13, comes from the server; the client's request carries just type, name and
    // slot.
    answer("buyShip", VariantMap{{"slot", kNation},
                                 {"gold", 40},
                                 {"steel", 2500},
                                 {"shipType", kDestroyer},
                                 {"shipName", "Swift"},
                                 {"shipID", 13}});
    ASSERT_TRUE(player->buyShip(kDestroyer, "Swift"));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"buyShip\", shipName: UTF_STRING \"Swift\", "
                             "shipType: INT 1, slot: INT 0}"}));
    frame();
    const VariantMap* bought = player->getPlayerShip(13);
    // The pointer is null when the account has no such ship, and the checks below dereference it,
    // hence the fatal assertion.
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(Helper::getMapInt(*bought, "Type"), kDestroyer);
    EXPECT_EQ(Helper::getMapString(*bought, "Name"), "Swift");
    EXPECT_FALSE(Helper::getMapBool(*bought, "Built"));
    // The expected time is read from the game data, so the test does not depend on a particular
    // balance figure.
    EXPECT_EQ(Helper::getMapInt(*bought, "BuildTime"),
              Helper::getMapInt(Zarezaduv::getInstance()->getShipDataFields(kDestroyer, {"BuildTime"}), "BuildTime"));
    EXPECT_EQ(player->getGold(), 40);
    EXPECT_EQ(player->getSteel(), 2500);
    // The first destroyer is still unbuilt, and it already counts as owned.
    EXPECT_FALSE(player->buyShip(kDestroyer, "Again")) << "one ship of a type";
    EXPECT_TRUE(sent().empty());

    // Ships without a default value stay.
    player->disassemblyShip(11);
    EXPECT_TRUE(sent().empty());

    player->setActiveShip(13);
    // Choosing ship 13 has itself sent an activeShip request. It is taken off the list here so
    // that the next comparison sees the dismantling alone.
    sent();
    // The server puts the cruiser into the harbour defence meanwhile, so it is not free.
    answer("disassemblyShip", VariantMap{{"slot", kNation},
                                         {"steel", 2800},
                                         {"shipID", 13},
                                         {"marauderIDs", VariantVector{0, 0, 0, 0, 0, 0}},
                                         {"defenderIDs", VariantVector{12, 0, 0, 0, 0, 0}}});
    // Once ship 13 is gone, 11 and 12 remain. The same reply places 12 among the defenders, which
    // leaves 11 as the one ship to fall back to.
    player->disassemblyShip(13);
    EXPECT_EQ(sent(),
              (Lines{"cmd_profile room=none {cmd: UTF_STRING \"disassemblyShip\", shipID: INT 13, slot: INT 0}"}));
    frame();
    EXPECT_FALSE(player->hasPlayerShip(13));
    EXPECT_EQ(player->getSteel(), 2800);
    EXPECT_EQ(player->getGold(), 40) << "a reply without gold leaves it";
    EXPECT_TRUE(player->isDefenderShip(kNation, 12));
    EXPECT_EQ(activeShipID(), 11);
    // The fallback is announced to the server like a choice made by the player, so handling the
    // reply produces a request of its own.
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"activeShip\", shipID: INT 11, slot: INT 0}"}));
}

// ---- Buildings.

TEST_F(GamePlayerCommandsRoundTripTest, AnUpgradeSendsTheBuildingTypeAndTheReplyStartsIt) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    // The account is altered before the login because the server hands it out there.
    VariantMap account = freshAccount();
    // The command centre stands at the last level of its table.
    nation(account, kNation)["Buildings"].asValueVector()[BUILDING_COMMAND_CENTER - 1].asValueMap()["Level"] = 3;
    logIn(account);
    LogCapture log;
    player->upgradeBuilding(BUILDING_COMMAND_CENTER);
    EXPECT_TRUE(log.contains("upgradeBuilding() -> max upgrade level reached (3)"));
    EXPECT_TRUE(sent().empty());

    answer(
        "upgradeBuilding",
        VariantMap{{"slot", kNation},
                   {"steel", 2900},
                   {"buildingState",
                    VariantMap{{"Type", BUILDING_STEEL_DEPOT}, {"Level", 2}, {"Built", false}, {"ElapsedTime", 0}}}});
    // Just the building type goes out; the level to reach is not part of the request and comes
    // back in the reply.
    player->upgradeBuilding(BUILDING_STEEL_DEPOT);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {buildingType: INT 7, cmd: UTF_STRING \"upgradeBuilding\"}"}));
    frame();
    // Level 2 with Built false means that the upgrade is running. The level already reads 2, while
    // the built level, which decides the capacity, remains 1.
    EXPECT_EQ(player->getBuildingLevel(BUILDING_STEEL_DEPOT), 2);
    EXPECT_FALSE(player->isBuildingUpgradeBuilt(BUILDING_STEEL_DEPOT));
    EXPECT_EQ(player->getBuildingBuiltLevel(BUILDING_STEEL_DEPOT), 1);
    EXPECT_EQ(player->getSteel(), 2900);
    EXPECT_EQ(player->getSteelDepotCapacity(kNation), kSteelDepot) << "the depot holds more once built";
}

TEST_F(GamePlayerCommandsRoundTripTest, MovingProducedSteelSendsWhatTheDepotCanTake) {
    VariantMap account = freshAccount();
    VariantMap& first = nation(account, kNation);
    // Leaves room for 50 more, less than the 80 waiting in production, so the depot sets the
    // limit.
    first["Steel"] = kSteelDepot - 50;
    // Building types count from 1 and the vector from 0, hence the minus one. The result is a
    // reference, so the edits below change the account that is logged in.
    VariantMap& production = first["Buildings"].asValueVector()[BUILDING_STEEL_PRODUCTION - 1].asValueMap();
    production["Produced"] = 80;
    production["RealProduced"] = 80;
    logIn(account);
    answer("moveProducedSteelToDepot", VariantMap{{"slot", kNation},
                                                  {"steel", kSteelDepot},
                                                  {"buildingState", VariantMap{{"Type", BUILDING_STEEL_PRODUCTION},
                                                                               {"Level", 1},
                                                                               {"Built", true},
                                                                               {"ElapsedTime", 0},
                                                                               {"Produced", 30},
                                                                               {"RealProduced", 30}}}});
    // Of the 100 asked for, 80 are produced and 50 fit, so 50 are sent. The reply leaves 80 - 50 =
    // 30 in production.
    player->moveProducedSteelToDepot(100);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"moveProducedSteelToDepot\", steel: INT 50}"}));
    frame();
    EXPECT_EQ(player->getSteel(), kSteelDepot);
    EXPECT_EQ(player->getProducedSteel(), 30);

    LogCapture log;
    // 30 are still waiting, so it is the full depot and not an empty production that stops this
    // second move.
    player->moveProducedSteelToDepot(100);
    EXPECT_TRUE(log.contains("moveProducedSteelToDepot() -> steel depot is full. Please upgrade it"));
    EXPECT_TRUE(sent().empty());
}

// ---- Account.

TEST_F(GamePlayerCommandsRoundTripTest, SteelIsBoughtWithAtMostTheGoldTheAccountHas) {
    logIn();
    ASSERT_EQ(player->getGold(), 100);
    answer("buySteel", VariantMap{{"slot", kNation}, {"steel", 4000}, {"gold", 0}});
    LogCapture log;
    // One gold more than the account owns is refused without a request; the whole 100 is accepted
    // below.
    EXPECT_FALSE(player->buySteel(101));
    EXPECT_TRUE(log.contains("GamePlayer::buySteel() -> insufficient gold"));
    EXPECT_TRUE(sent().empty());

    ASSERT_TRUE(player->buySteel(100));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"buySteel\", gold: INT 100, slot: INT 0}"}));
    frame();
    EXPECT_EQ(player->getSteel(), 4000);
    EXPECT_EQ(player->getGold(), 0);
}

TEST_F(GamePlayerCommandsRoundTripTest, ATransferIsCutToTheRoomLeftAndTheReplyReachesBothNationsThenTheCaller) {
    logIn();
    // The fee is worked out for 1000, the amount left after the cut, and not for the 5000 asked
    // for.
    const int fee = Zarezaduv::getInstance()->getResouceTransferGold(2, 1000);
    // If the game data ever priced the transfer above the account's gold, this would stop the test
    // before the transfer is tried.
    ASSERT_GE(player->getGold(), fee);
    answer("transferResources", VariantMap{{"gold", player->getGold() - fee},
                                           {"srcSlot", kNation},
                                           {"dstSlot", kOtherNation},
                                           {"srcSteel", 2000},
                                           {"dstSteel", kSteelDepot},
                                           {"srcFuel", 1000},
                                           {"dstFuel", 0},
                                           {"srcDebris", 0},
                                           {"dstDebris", 0}});
    Caller caller;
    // The callback writes here by reference while frame() runs, so the list and the delegate both
    // have to live until then.
    std::vector<int> callerSaw;
    ASSERT_TRUE(player->transferResources(5000, 0, 0, kNation, kOtherNation, &caller, [&](const VariantMap&) {
        // Records the steel of the receiving nation at the moment of the call. A full depot in the
        // list shows that the account was updated before the caller was told.
        callerSaw.push_back(player->getSteel(kOtherNation));
    }));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"transferResources\", debrisAmount: INT 0, "
                             "dstSlot: INT 3, fuelAmount: INT 0, srcSlot: INT 0, steelAmount: INT 1000}"}));
    frame();
    EXPECT_EQ(player->getGold(), 100 - fee);
    EXPECT_EQ(player->getSteel(kNation), 2000);
    EXPECT_EQ(player->getSteel(kOtherNation), kSteelDepot);
    EXPECT_EQ(player->getFuel(kNation), 1000);
    EXPECT_EQ(callerSaw, (std::vector<int>{kSteelDepot})) << "once, after the account took the reply";
    EXPECT_FALSE(waitsFor("transferResources"));
}

TEST_F(GamePlayerCommandsRoundTripTest, ABookmarkTheServerRefusesIsTakenBackButTheOneThePlayerHadStays) {
    logIn();
    ASSERT_EQ(player->getFavoritePlayerIDs(), (std::vector<int>{12}));
    // One scripted refusal serves both cases below.
    answer("addFavoritePlayer", VariantMap{{"succeeded", false}});
    // Bookmark 30 is new: it appears at once and is removed by the refusal. Bookmark 12 was there
    // before: it is not doubled, and undoing the refused addition must not remove it.
    const struct {
        int playerID;
        std::vector<int> beforeReply;
    } cases[] = {
        {30, {12, 30}},
        {12, {12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("addFavoritePlayer(" + std::to_string(c.playerID) + ")");
        player->addFavoritePlayer(c.playerID);
        // The request goes out in both cases, even for the bookmark the player already has.
        EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {bookmarkID: INT " + std::to_string(c.playerID) +
                                 ", cmd: UTF_STRING \"addFavoritePlayer\"}"}));
        EXPECT_EQ(player->getFavoritePlayerIDs(), c.beforeReply);
        frame();
        EXPECT_EQ(player->getFavoritePlayerIDs(), (std::vector<int>{12}));
        EXPECT_FALSE(waitsFor("addFavoritePlayer"));
    }
}

} // namespace
