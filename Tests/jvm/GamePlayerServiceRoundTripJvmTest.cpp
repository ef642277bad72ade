// Equipment, consumables, ship service and crews on the wire and back: the logged-in
// account upgrades an equipment line, buys an extra slot with a ship card, repairs and
// refuels its ships, buys smoke screens and repair kits, trains a sailor and promotes
// one to expert. Each test checks the request the server received and what the
// account made of the server's answer.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks a logged-in account through its service commands against a scripted game server. Each
// successful case scripts an answer, calls a GamePlayer command, compares the request text the
// server recorded, and then lets frame() deliver the reply. Account values are read before and
// after that frame where the test must show that the request alone changes nothing. The account
// comes from serviceAccount(), whose ships and cards fix the costs, counts and refusals seen in
// the tests. Refused commands are recognised by their log line and by an empty list of sent
// requests.
struct Caller : GameServerDelegate {};

class GamePlayerServiceRoundTripTest : public AccountRoundTripFixture {
protected:
    using Callback = GamePlayer::ServiceCallback;
    using Send = void (*)(GamePlayer*, GameServerDelegate* owner, const Callback& callback);

    // Fixture ships: 130 a gacha carrier whose seven teams are in the crew data, 131 a
    // destroyer whose full repair takes 250 steel and full tank 30 fuel.
    static constexpr int kGachaCarrier = 130;
    static constexpr int kServiceDestroyer = 131;

    // These three are IDs of single ships, while the two constants above are ship types. Ship 15,
    // for example, is of type 131.
    static constexpr int kLined = 13;
    static constexpr int kCarrierID = 14;
    static constexpr int kWorn = 15;

    // A built ship with its six lines built at level 0, full tank and hull.
    static VariantMap serviceShip(int id, int type) {
        VariantMap ship = builtShip(id, type);
        ship["Smokes"] = 10;
        ship["Repairs"] = 2;
        ship["Fuel"] = 100;
        ship["Condition"] = 100;
        ship["TimeToServiceUnlock"] = 0;
        // Each equipment line is stored flat in the ship's map under five keys that share the
        // line's prefix. All five are written for every line, so a ship starts with nothing under
        // construction and the first upgrade is accepted.
        for (int line = 0; line < GamePlayer::kEquipmentLineCount; ++line) {
            const std::string prefix = GamePlayer::getEquipmentLinePrefix(line);
            ship[prefix] = 0;
            ship[prefix + "_Current"] = 0;
            ship[prefix + "_BuildTime"] = 0;
            ship[prefix + "_TimeLeft"] = 0;
            ship[prefix + "_Built"] = true;
        }
        return ship;
    }

    // Team 0 has gathered the experience for its first training; team 1 is at level 1.
    static VariantVector crew() {
        VariantVector sailors;
        // One record per team, pushed in team order. Team 0 stands exactly on its first threshold,
        // 300 of the 300 in XPLevels, so the training test also covers the boundary.
        for (int team = 0; team < GamePlayer::kSailorTypeCount; ++team) {
            sailors.push_back(VariantMap{{"Team", team},
                                         {"Level", team == 1 ? 1 : 0},
                                         {"BattleXP", team == 0 ? 300 : 0},
                                         {"XPLevels", VariantVector{300, 900, 1800, 0}},
                                         {"TimeLevels", VariantVector{0, 600, 1200, 2400}},
                                         {"Training", false},
                                         {"TimeLeft", 0},
                                         {"MasterTimeLeft", 0}});
        }
        return sailors;
    }

    // The first nation with a lined destroyer, a crewed gacha carrier, and a destroyer at
    // 63 % hull and an empty tank beside the active battleship.
    static VariantMap serviceAccount() {
        VariantMap account = freshAccount();
        account["Gold"] = 2500;
        // This is a reference into the account, so the ships and cards assigned below land in the
        // map that is returned.
        VariantMap& first = nation(account, kNation);
        VariantMap carrier = serviceShip(kCarrierID, kGachaCarrier);
        carrier["Sailors"] = crew();
        // Only condition and fuel differ from a fully serviced ship. They set the costs the repair
        // test starts from: 37 % of the hull is missing, and the whole tank.
        VariantMap worn = serviceShip(kWorn, kServiceDestroyer);
        worn["Condition"] = 63;
        worn["Fuel"] = 0;
        first["Ships"] = VariantVector{serviceShip(11, kBattleship), serviceShip(kLined, kDestroyer), carrier, worn};
        // Both cards have the same type and differ only in ID. After card 71 is spent, the lookup
        // by type must find 72, which shows that the reply's ID decided which card went.
        first["ShipCards"] = VariantVector{VariantMap{{"ID", 71}, {"Type", kGachaCarrier}, {"Time", 0}},
                                           VariantMap{{"ID", 72}, {"Type", kGachaCarrier}, {"Time", 0}}};
        return account;
    }

    // The server's state of the worn destroyer.
    static VariantMap wornState(int condition, int fuel, int repairTime) {
        return VariantMap{{"ID", kWorn},
                          {"TimeLeft", 0},
                          {"Built", true},
                          {"Fuel", fuel},
                          {"Condition", condition},
                          {"RepairTime", repairTime},
                          {"TimeToServiceUnlock", 0}};
    }

    // Looks the record up afresh on each call, so a test reads the state after the latest reply.
    // The result is dereferenced unchecked: call it only after the login, and for a team that
    // crew() has filled.
    const VariantMap& sailor(int type) { return *player->getPlayerShipSailor(kCarrierID, type); }
};

// ---- Equipment.

TEST_F(GamePlayerServiceRoundTripTest, ALineUpgradeSendsShipAndLineAndTheReplyStartsItsConstruction) {
    // Registered before the login so that it covers everything the test does from there on.
    LogCapture::expect("applyAchievements() -> achievements not found");
    logIn(serviceAccount());
    // The answer must be scripted before the command is called. It is held until frame(), which
    // leaves room to check the account between request and reply.
    answer("upgradeShip", VariantMap{{"slot", kNation},
                                     {"steel", 2900},
                                     {"gold", 2500},
                                     {"equipmentState", VariantMap{{"ShipID", kLined},
                                                                   {"Line", 0},
                                                                   {"Level", 1},
                                                                   {"BuildTime", 600},
                                                                   {"TimeLeft", 600},
                                                                   {"Built", false}}}});
    player->upgradeShip(kLined, 0);
    // The whole request is compared as text with its parameters in alphabetical order, so an extra
    // one, such as a price or the nation's slot, would fail here as surely as a missing one.
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"upgradeShip\", line: INT 0, shipID: INT 13}"}));
    EXPECT_EQ(player->getShipUpgrade(kLined, 0), 0) << "nothing changes before the server answers";
    frame();
    EXPECT_EQ(player->getShipUpgrade(kLined, 0), 1);
    EXPECT_FALSE(player->isShipUpgradeBuilt(kLined, 0));
    // The account keeps two levels for a line: the one ordered, now 1, and the one already built,
    // which stays at 0 while 600 is left on the construction.
    EXPECT_EQ(player->getShipBuiltUpgrade(kLined, 0), 0);
    EXPECT_EQ(player->getShipUpgradeTimeLeft(kLined, 0), 600);
    EXPECT_TRUE(player->isShipUpgrading(kLined));
    // The line counts against the free slots although it is not built yet. For comparison, the
    // carrier in the next test has 9 free with one extra slot and no upgraded line.
    EXPECT_EQ(player->getShipFreeUpgradeSlotsCount(kLined), 7);
    EXPECT_EQ(player->getSteel(), 2900);
    EXPECT_FALSE(waitsFor("upgradeShip"));

    LogCapture log;
    player->upgradeShip(kLined, 2);
    EXPECT_TRUE(log.contains("upgradeShip() -> ship[13] upgrading"));
    // The request checked earlier is not reported again here, so an empty list means that the
    // second call sent nothing.
    EXPECT_TRUE(sent().empty());
}

TEST_F(GamePlayerServiceRoundTripTest, AnExtraSlotSendsTheCardIDsWithoutTheNationAndTheReplySpendsThem) {
    logIn(serviceAccount());
    LogCapture log;
    // Two cards are offered where the first extra slot takes one. The count has to match exactly,
    // and the refusal happens before anything is sent, so both cards are still there for the valid
    // purchase below.
    player->buyShipExtraSlot(kCarrierID, {71, 72});
    EXPECT_TRUE(log.contains("buyShipExtraSlot(shipID:14) -> invalid ship cards count (count:2 required:1"));
    EXPECT_TRUE(sent().empty());

    // The reply carries no nation: the server answers for the ship.
    answer("buyShipExtraSlot",
           VariantMap{{"shipID", kCarrierID}, {"extraSlots", 1}, {"gold", 500}, {"shipCardIDs", VariantVector{71}}});
    player->buyShipExtraSlot(kCarrierID, {71});
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"buyShipExtraSlot\", "
                             "shipCardIDs: SFS_ARRAY [INT 71], shipID: INT 14}"}));
    frame();
    EXPECT_EQ(player->getShipExtraSlots(kCarrierID), 1);
    EXPECT_EQ(player->getShipFreeUpgradeSlotsCount(kCarrierID), 9);
    // Gold in a reply is the new total and not a change: the account had 2500, and the 500
    // received replaces it.
    EXPECT_EQ(player->getGold(), 500);
    EXPECT_EQ(player->getShipCardCount(), 1);
    EXPECT_EQ(Helper::getMapInt(*player->getShipCard(kGachaCarrier), "ID"), 72);
    EXPECT_FALSE(waitsFor("buyShipExtraSlot"));
}

// ---- Repair and refuel.

TEST_F(GamePlayerServiceRoundTripTest, RepairAndRefuelSendOnlyTheShipsAndTheRepliesReachTheAccountThenTheCaller) {
    logIn(serviceAccount());
    // 37 % of 250 steel, rounded; the whole 30 fuel of the tank.
    ASSERT_EQ(player->getRepairCostForShip(kWorn), 93);
    ASSERT_EQ(player->getRefuelCostForShip(kWorn), 30);
    // Each row is one command with its reply and the account expected afterwards. The name in
    // "what" serves as the server command to answer, the trace label and the key of the pending
    // request, so it must match the wire name exactly.
    const struct {
        const char* what;
        Send call;
        const char* wire;
        VariantMap reply;
        int condition;
        int fuelPercent;
        int repairTime;
        int steel;
        int fuel;
    } cases[] = {
        {"repairShip",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) {
             // The cost is worked out when the row runs, after the loop has reset the ship. It is
             // handed to the account only; the wire text of this row carries no price.
             p->repairShip(kWorn, p->getRepairCostForShip(kWorn), o, c);
         },
         "cmd_profile room=none {cmd: UTF_STRING \"repairShip\", shipID: INT 15}",
         VariantMap{{"slot", kNation}, {"steel", 2907}, {"shipState", wornState(100, 0, 120)}}, 100, 0, 120, 2907,
         1000},
        {"repairAllShips", [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->repairAllShips(o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"repairAllShips\"}",
         VariantMap{{"slot", kNation}, {"steel", 2800}, {"shipsState", VariantVector{wornState(100, 0, 90)}}}, 100, 0,
         90, 2800, 1000},
        {"refuelShip",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) {
             p->refuelShip(kWorn, p->getRefuelCostForShip(kWorn), o, c);
         },
         "cmd_profile room=none {cmd: UTF_STRING \"refuelShip\", shipID: INT 15}",
         VariantMap{{"slot", kNation}, {"fuel", 970}, {"shipState", wornState(63, 100, 0)}}, 63, 100, 0, 3000, 970},
        {"refuelShips",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) {
             // Two ships are requested but the reply describes only ship 15. The account must take
             // the states that come and cope with a list shorter than the one it sent.
             p->refuelShips({kWorn, kLined}, o, c);
         },
         "cmd_profile room=none {cmd: UTF_STRING \"refuelShips\", shipIDs: SFS_ARRAY [INT 15, INT 13]}",
         VariantMap{{"slot", kNation}, {"fuel", 960}, {"shipsState", VariantVector{wornState(63, 100, 0)}}}, 63, 100, 0,
         3000, 960},
        {"refuelAllShips", [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->refuelAllShips(o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"refuelAllShips\"}",
         VariantMap{{"slot", kNation}, {"fuel", 950}, {"shipsState", VariantVector{wornState(63, 100, 0)}}}, 63, 100, 0,
         3000, 950},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each command starts from the worn destroyer and the nation's own stock.
        player->setShipConditionPercentLocal(kWorn, 63);
        // The previous row left its own hull, fuel, repair time and stocks behind. All of them are
        // put back before the call, because the repair and refuel rows derive their cost from the
        // ship's current state.
        player->setShipFuelPercentLocal(kWorn, 0);
        (*player->getPlayerShip(kWorn))["RepairTime"] = 0;
        player->setSteelLocal(3000);
        player->setFuelLocal(1000);
        answer(c.what, c.reply);
        // Declared outside the call so that the owner is still alive when frame() runs the
        // callback. The vector the callback writes to has to live just as long.
        Caller caller;
        std::vector<int> callerSaw;
        // The callback records what the account holds at that moment, not what the reply says. In
        // the repair rows, 100 shows that the account was updated first; 63 would mean that the
        // caller was told too early.
        c.call(player, &caller,
               [&](const VariantMap&) { callerSaw.push_back(player->getShipConditionPercent(kWorn)); });
        EXPECT_EQ(sent(), (Lines{c.wire}));
        EXPECT_EQ(player->getShipConditionPercent(kWorn), 63) << "nothing changes before the server answers";
        frame();
        EXPECT_EQ(player->getShipConditionPercent(kWorn), c.condition);
        EXPECT_EQ(player->getShipFuelPercent(kWorn), c.fuelPercent);
        EXPECT_EQ(player->getShipRepairTime(kWorn), c.repairTime);
        EXPECT_EQ(player->getSteel(), c.steel);
        EXPECT_EQ(player->getFuel(), c.fuel);
        EXPECT_EQ(callerSaw, (std::vector<int>{c.condition})) << "once, after the account took the reply";
        EXPECT_FALSE(waitsFor(c.what));
    }
}

// ---- Consumables.

TEST_F(GamePlayerServiceRoundTripTest, ConsumablesAreBoughtForTheNationsShipAndTheReplySetsTheCount) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    logIn(serviceAccount());
    // Both rows run on one account without a reset. That works because they touch different items
    // and each reply states its own gold total. The reply and the ship's items spell the item
    // differently, hence the two keys.
    const struct {
        const char* what;
        void (*buy)(GamePlayer*, int shipID);
        const char* replyKey;
        const char* shipKey;
        int count;
        int gold;
    } cases[] = {
        {"buyShipSmokes", [](GamePlayer* p, int shipID) { p->buyShipSmokes(shipID); }, "smokes", "Smokes", 20, 2490},
        {"buyShipRepairs", [](GamePlayer* p, int shipID) { p->buyShipRepairs(shipID); }, "repairs", "Repairs", 4, 2480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.what, VariantMap{{"slot", kNation}, {"shipID", kLined}, {"gold", c.gold}, {c.replyKey, c.count}});
        c.buy(player, kLined);
        // Unlike the equipment upgrade, these purchases send the nation as "slot" next to the
        // ship.
        EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"" + std::string(c.what) +
                                 "\", shipID: INT 13, slot: INT 0}"}));
        frame();
        // The count in the reply replaces the stored one: smokes go from 10 to 20, not to 30, and
        // repair kits from 2 to 4, not to 6.
        EXPECT_EQ(Helper::getMapInt(player->getPlayerShipItems(kLined), c.shipKey), c.count);
        EXPECT_EQ(player->getGold(), c.gold);
        EXPECT_FALSE(waitsFor(c.what));
    }
}

// ---- Crews.

TEST_F(GamePlayerServiceRoundTripTest, ATrainingSendsShipAndTeamWithoutTheNationAndTheReplyStartsIt) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    logIn(serviceAccount());
    ASSERT_TRUE(player->isSailorReadyForTraining(kCarrierID, 0));
    // The reply identifies the sailor by ship and "Type", whereas the crew records hold the same
    // number under "Team". The account has to match one against the other to find the record.
    answer("upgradeSailor",
           VariantMap{
               {"slot", kNation},
               {"fuel", 950},
               {"sailorState",
                VariantMap{{"ShipID", kCarrierID}, {"Type", 0}, {"Level", 1}, {"TimeLeft", 600}, {"Training", true}}}});
    player->upgradeSailor(kCarrierID, 0, 50);
    EXPECT_EQ(sent(),
              (Lines{"cmd_profile room=none {cmd: UTF_STRING \"upgradeSailor\", sailorType: INT 0, shipID: INT 14}"}));
    EXPECT_FALSE(player->isSailorTraining(kCarrierID, 0)) << "nothing changes before the server answers";
    frame();
    EXPECT_TRUE(player->isSailorTraining(kCarrierID, 0));
    EXPECT_EQ(Helper::getMapInt(sailor(0), "Level"), 1);
    EXPECT_EQ(Helper::getMapInt(sailor(0), "TimeLeft"), 600);
    // The raw record already says level 1, but the list of levels still gives 0 for this team.
    // Code that needs the effect of a crew has to use the list and not the record's "Level".
    EXPECT_EQ(player->getPlayerShipSailorLevels(kCarrierID, true)[0], 0) << "a sailor in training adds nothing yet";
    EXPECT_EQ(player->getFuel(), 950);
    EXPECT_FALSE(waitsFor("upgradeSailor"));
}

TEST_F(GamePlayerServiceRoundTripTest, AnExpertPromotionSendsTheNationAndTheReplyPromotesAndTellsThePlayer) {
    logIn(serviceAccount());
    // The reply gives no new level, only that the promotion succeeded. The account raises the
    // sailor from 1 to 2 itself, while experience and gold are taken over as sent.
    answer(
        "promoteSailorToExpert",
        VariantMap{{"shipID", kCarrierID}, {"sailorType", 1}, {"battleXP", 40}, {"succeeded", true}, {"gold", 2350}});
    player->promoteSailorToExpert(kCarrierID, 1);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"promoteSailorToExpert\", sailorType: INT 1, "
                             "shipID: INT 14, slot: INT 0}"}));
    frame();
    EXPECT_EQ(Helper::getMapInt(sailor(1), "Level"), 2);
    EXPECT_EQ(Helper::getMapInt(sailor(1), "BattleXP"), 40);
    EXPECT_EQ(player->getGold(), 2350);
    engine::Node* top = logic->getTopmost();
    ASSERT_NE(top, nullptr);
    // The message is found by its node name under the topmost node. The cast gives null both for a
    // missing child and for one of another type, so one check covers the two.
    auto* box = dynamic_cast<MenuMessage*>(top->getChildByName("__message__"));
    ASSERT_NE(box, nullptr) << "the player is told of the promotion";
    EXPECT_TRUE(box->isKeptAcrossScenes());
    EXPECT_FALSE(waitsFor("promoteSailorToExpert"));

    LogCapture log;
    // The same call now meets a sailor at level 2 and is turned down locally, which also shows
    // that the promotion was stored in the account and not just announced.
    player->promoteSailorToExpert(kCarrierID, 1);
    EXPECT_TRUE(log.contains("promoteSailorToExpert() -> sailor already promoted"));
    EXPECT_TRUE(sent().empty());
}

} // namespace
