// The harbour fleets, harbour locks and ship cards on the wire and back: the logged-in
// account places ships into its raid and defence fleets, locates and drops enemy
// harbours, researches and sells ship cards and claims a collection. Each test checks
// the request the server received and what the account made of the server's answer.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An empty delegate that serves as the owner of a request. Where a test runs a frame for the
// reply, its Caller stands in the same scope as that frame, so the owner is still alive when the
// callback runs. Keep it that way when moving code.
struct Caller : GameServerDelegate {};

// The tests share one course. The account is logged in, answer() queues the server's reply under a
// command's name, the player method is called, sent() gives the lines that went out, and frame()
// delivers the reply. Checks placed before frame() show what the account does on its own, checks
// after it what the reply changed. sent() gives only what was sent since its last call, which is
// why a later refusal can be checked with an empty result in the same test.
class GamePlayerFleetRoundTripTest : public AccountRoundTripFixture {
protected:
    using Callback = GamePlayer::ReplyCallback;
    using Place = void (*)(GamePlayer*, int slot, int position, int shipID, GameServerDelegate* owner,
                           const Callback& callback);
    using ReadID = int (*)(GamePlayer*, int slot, int position);
    using Send = void (*)(GamePlayer*, GameServerDelegate* owner, const Callback& callback);

    // Static wrappers give both fleets' setters the plain function type Place, so a table row can
    // carry either one and the loop runs the same checks on both. The Caller and the callback pass
    // through unchanged.
    static void marauder(GamePlayer* p, int slot, int position, int shipID, GameServerDelegate* owner,
                         const Callback& callback) {
        p->setMarauderShip(slot, position, shipID, owner, callback);
    }
    static void defender(GamePlayer* p, int slot, int position, int shipID, GameServerDelegate* owner,
                         const Callback& callback) {
        p->setDefenderShip(slot, position, shipID, owner, callback);
    }
    // The readers get the common type ReadID for the same reason: a row pairs each setter with the
    // reader of its own fleet, so a ship that landed in the wrong fleet would be read as 0.
    static int marauderID(GamePlayer* p, int slot, int position) { return p->getMarauderShipID(slot, position); }
    static int defenderID(GamePlayer* p, int slot, int position) { return p->getDefenderShipID(slot, position); }

    // The research centre holds two cards and 100 debris, so a research is not refused
    // for its room.
    std::string gameDataPatch() const override {
        // Special is the number of cards, read back as 2 through getShipCardCapacity() in the
        // research test, and Store is the room for debris. The WHERE clause names the type alone,
        // so every row of type 8 gets both values.
        return "UPDATE BUILDING SET Special = 2, Store = 100 WHERE Type = 8;";
    }

    // A caller's callback that records the replies it heard.
    Callback recordInto(std::vector<VariantMap>& heard) {
        // The callback holds a reference to the vector, not a copy, so the vector must outlive the
        // request. Each reply is copied into it and can still be read after the callback has
        // returned.
        return [&heard](const VariantMap& reply) { heard.push_back(reply); };
    }

    static VariantMap card(int id, int type) {
        return VariantMap{{"ID", id}, {"Type", type}, {"Time", static_cast<int>(kSessionStart)}};
    }
};

// ---- Raid and defence fleets.

TEST_F(GamePlayerFleetRoundTripTest, APositionGoesOutAsShipSlotWithoutTheNationAndTheReplyFillsThatFleet) {
    VariantMap account = freshAccount();
    // Ship 13 is appended behind the ships the account already has, which makes it the last built
    // one. It takes over as active ship when ship 11 joins the raid fleet, hence the shipID 13 in
    // the activeShip line below.
    nation(account, kNation)["Ships"].asValueVector().push_back(builtShip(13, kDestroyer));
    logIn(account);
    ASSERT_EQ(activeShipID(), 11);
    const struct {
        const char* what;
        Place place;
        ReadID read;
        int position;
        int shipID;
        Lines wire;
        VariantVector shipIDs;
        // A position outside 0..5 that reads the placed one.
        int clamped;
        // The active ship right after the call. It is 13 in both rows: the first moves it from 11
        // to 13, and the second places ship 12, which is not active, so no activeShip line goes
        // out and 13 stays.
        int activeAfter;
    } cases[] = {
        // The active ship cannot sail out: the last built free ship becomes active first.
        {"setMarauderShip",
         marauder,
         marauderID,
         0,
         11,
         {"cmd_profile room=none {cmd: UTF_STRING \"activeShip\", shipID: INT 13, slot: INT 0}",
          "cmd_profile room=none {cmd: UTF_STRING \"setMarauderShip\", shipID: INT 11, shipSlot: INT 0}"},
         VariantVector{11, 0, 0, 0, 0, 0},
         -1,
         13},
        {"setDefenderShip",
         defender,
         defenderID,
         5,
         12,
         {"cmd_profile room=none {cmd: UTF_STRING \"setDefenderShip\", shipID: INT 12, shipSlot: INT 5}"},
         VariantVector{0, 0, 0, 0, 0, 12},
         7,
         13},
    };
    // The rows run on one login and build on each other, so their order matters. The second row
    // expects the active ship the first one left behind, and the checks after the loop need both
    // fleets filled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply carries the whole fleet as six ship IDs, with 0 for an empty position, and not
        // just the ship that was placed. It has to be queued before the setter is called.
        answer(c.what, VariantMap{{"slot", kNation}, {"shipIDs", c.shipIDs}});
        Caller caller;
        std::vector<int> callerSaw;
        // The callback reads the fleet at the moment it is called. Had it run before the account
        // stored the reply, it would record 0 instead of the ship, and a second call would add a
        // second entry.
        c.place(player, kNation, c.position, c.shipID, &caller,
                [&](const VariantMap&) { callerSaw.push_back(c.read(player, kNation, c.position)); });
        EXPECT_EQ(sent(), c.wire);
        // The change of active ship is checked before frame(), since the account makes it without
        // waiting for the server. The fleet itself still reads 0 at this point.
        EXPECT_EQ(activeShipID(), c.activeAfter);
        EXPECT_EQ(c.read(player, kNation, c.position), 0) << "nothing changes before the server answers";
        frame();
        EXPECT_EQ(c.read(player, kNation, c.position), c.shipID);
        // Reading pulls a position into 0..5: -1 reads position 0, where ship 11 is, and 7 reads
        // position 5, where ship 12 is. Only reading is this lenient, as the setters refuse a
        // position outside the range.
        EXPECT_EQ(c.read(player, kNation, c.clamped), c.shipID);
        EXPECT_EQ(callerSaw, (std::vector<int>{c.shipID})) << "once, after the account took the reply";
        EXPECT_FALSE(waitsFor(c.what));
    }
    // The lookup the other way round, from ship to position. Since 0 marks an empty position, it
    // must not be found as a ship, although the raid list holds it five times.
    EXPECT_EQ(player->getDefenderShipSlot(kNation, 12), 5);
    EXPECT_EQ(player->getMarauderShipSlot(kNation, 11), 0);
    EXPECT_EQ(player->getMarauderShipSlot(kNation, 0), -1) << "an empty position holds no ship 0";
}

// There are two kinds of refusal. A position outside 0..5 is logged with the position and the
// ship, while a nation other than the active one is dropped silently. In both cases no command
// goes out, no reply is awaited and the active ship stays 11.
TEST_F(GamePlayerFleetRoundTripTest, APositionOutsideTheFleetOrAnotherNationSendsNothing) {
    logIn();
    const struct {
        const char* what;
        Place place;
        int slot;
        int position;
        const char* logLine;
    } cases[] = {
        {"setMarauderShip", marauder, kNation, 6, "setMarauderShip() -> invalid ship slot[6] for shipID[12]"},
        {"setDefenderShip", defender, kNation, -1, "setDefenderShip() -> invalid ship slot[-1] for shipID[12]"},
        // Dropped without a word: the server takes the active nation.
        {"setMarauderShip", marauder, kOtherNation, 0, nullptr},
        {"setDefenderShip", defender, kOtherNation, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " slot " + std::to_string(c.slot) + " position " +
                     std::to_string(c.position));
        Caller caller;
        // Each row needs its own capture. The first row logs a line that begins with
        // setMarauderShip(), and the third row, for the same command, checks that there is no such
        // line.
        LogCapture log;
        c.place(player, c.slot, c.position, 12, &caller, [](const VariantMap&) {});
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(waitsFor(c.what));
        if (c.logLine != nullptr) {
            EXPECT_TRUE(log.contains(c.logLine));
        } else {
            EXPECT_EQ(log.indexOfPrefix(std::string(c.what) + "()"), -1);
        }
        EXPECT_EQ(activeShipID(), 11);
    }
}

TEST_F(GamePlayerFleetRoundTripTest, AFleetReplyForAnotherNationLeavesTheFleetButReachesTheCaller) {
    logIn();
    // The request is for kNation but the reply names kOtherNation. The account must then write the
    // list into neither fleet, so both still read six zeros, and the caller's callback must
    // nevertheless run once.
    answer("setDefenderShip", VariantMap{{"slot", kOtherNation}, {"shipIDs", VariantVector{12, 0, 0, 0, 0, 0}}});
    Caller caller;
    std::vector<VariantMap> heard;
    player->setDefenderShip(kNation, 0, 12, &caller, recordInto(heard));
    sent();
    frame();
    EXPECT_EQ(player->getDefenderShipIDs(kNation), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(player->getDefenderShipIDs(kOtherNation), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(heard.size(), 1u);
}

// ---- Harbour locks and the battle log.

TEST_F(GamePlayerFleetRoundTripTest, TheLockCommandsSendOnlyTheHarbourAndEachCallerHearsItsReply) {
    VariantMap account = freshAccount();
    // A count above zero gives the reset at the end of the test something to clear.
    nation(account, kNation)["HANewBattles"] = 3;
    logIn(account);
    const struct {
        const char* what;
        // The harbour's ID is fixed inside the lambdas that need one, so commands with and without
        // an ID fit the same function type.
        Send call;
        const char* wire;
    } cases[] = {
        {"requestHarbourLocks",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->requestHarbourLocks(o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"requestHarbourLocks\"}"},
        {"updateHarbourLock",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->updateHarbourLock(77, o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"updateHarbourLock\", harbourCharID: INT 77}"},
        {"deleteHarbourLock",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->deleteHarbourLock(77, o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"deleteHarbourLock\", harbourCharID: INT 77}"},
        {"requestHarbourBattles",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->requestHarbourBattles(o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"requestHarbourBattles\", slot: INT 0}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The four commands get the same answer. Its rangePoints value is a marker: finding 100 in
        // what the callback heard shows that the reply was handed on with its content.
        answer(c.what, VariantMap{{"slot", kNation}, {"rangePoints", 100}});
        Caller caller;
        std::vector<VariantMap> heard;
        c.call(player, &caller, recordInto(heard));
        EXPECT_EQ(sent(), (Lines{c.wire}));
        frame();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(Helper::getMapInt(heard[0], "rangePoints"), 100);
        EXPECT_FALSE(waitsFor(c.what));
    }

    // The log was seen: cleared at once, and nothing waits for the server.
    player->resetHANewBattles();
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"resetHANewBattles\"}"}));
    EXPECT_EQ(player->getHANewBattles(), 0);
    EXPECT_FALSE(waitsFor("resetHANewBattles"));
}

TEST_F(GamePlayerFleetRoundTripTest, ALockOrItsRefreshTakesTheServersRangePointsWithinTheRoomAndRestartsProduction) {
    const struct {
        const char* what;
        Send call;
        const char* wire;
        int rangePoints;
        // What the account keeps of the server's points. The room of 50 points is 5000 in
        // hundredths, so 1200 is stored as it is and 9000 is cut to 5000.
        int stored;
    } cases[] = {
        {"lockHarbour", [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->lockHarbour(o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"lockHarbour\"}", 1200, 1200},
        // The level 1 range holds 50 points, kept in hundredths.
        {"updateHarbourLock",
         [](GamePlayer* p, GameServerDelegate* o, const Callback& c) { p->updateHarbourLock(5, o, c); },
         "cmd_profile room=none {cmd: UTF_STRING \"updateHarbourLock\", harbourCharID: INT 5}", 9000, 5000},
    };
    logIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // captain() gives access to the account's live data, so these writes take effect after the
        // login. They are repeated for each row, because the first reply sets the production
        // values to 0 and the second row would otherwise find nothing left to restart.
        VariantMap& first = captain(kNation);
        first["RangePoints"] = 300;
        // Building types count from 1 and the vector from 0, hence the subtraction. The reference
        // is read again after the frame, so it must stay valid while the reply is handled.
        VariantMap& range = first["Buildings"].asValueVector()[BUILDING_RANGE - 1].asValueMap();
        range["Produced"] = 40;
        range["RealProduced"] = 40;
        range["ElapsedTime"] = 90;
        answer(c.what, VariantMap{{"slot", kNation}, {"rangePoints", c.rangePoints}});
        Caller caller;
        std::vector<int> callerSaw;
        c.call(player, &caller, [&](const VariantMap&) { callerSaw.push_back(player->getRangePoints()); });
        EXPECT_EQ(sent(), (Lines{c.wire}));
        frame();
        EXPECT_EQ(player->getRangePoints(), c.stored);
        EXPECT_EQ(Helper::getMapInt(range, "Produced"), 0);
        EXPECT_EQ(Helper::getMapInt(range, "RealProduced"), 0);
        EXPECT_EQ(Helper::getMapInt(range, "ElapsedTime"), 0);
        EXPECT_EQ(callerSaw, (std::vector<int>{c.stored})) << "once, after the account took the reply";
    }
}

// ---- Ship cards and collections.

TEST_F(GamePlayerFleetRoundTripTest, AResearchSendsItsThreeSharesAndASaleTheCardsTypeAndTheRepliesSetTheStock) {
    LogCapture::expect("createAndRunEffectCSB() -> effect [QVHarbour/NewShip_effect.csb] not found");
    VariantMap account = freshAccount();
    nation(account, kNation)["Debris"] = 25;
    logIn(account);
    ASSERT_EQ(player->getShipCardCapacity(), 2);

    const VariantVector cards{card(71, kDestroyer)};
    // The reply brings new totals, not differences: the debris goes from 25 to 5 because the reply
    // says 5. The card list likewise replaces the stock, and shipType names the card that was won.
    answer("obtainShipCard", VariantMap{{"slot", kNation},
                                        {"gold", 95},
                                        {"steel", 0},
                                        {"fuel", 700},
                                        {"debris", 5},
                                        {"shipCards", cards},
                                        {"shipType", kDestroyer}});
    LogCapture log;
    player->obtainShipCard(1, 1, 1);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"obtainShipCard\", fuelPercent: INT 1, "
                             "goldPercent: INT 1, slot: INT 0, steelPercent: INT 1}"}));
    EXPECT_EQ(player->getShipCardCount(), 0) << "nothing changes before the server answers";
    frame();
    EXPECT_EQ(player->getGold(), 95);
    EXPECT_EQ(player->getSteel(), 0);
    EXPECT_EQ(player->getFuel(), 700);
    EXPECT_EQ(player->getDebris(), 5);
    EXPECT_EQ(player->getShipCardCount(kDestroyer), 1);
    EXPECT_EQ(player->getNewShipCardCount(), 1);
    // Only the start of the line is compared, because the ship's name follows it. Any index from 0
    // upwards means the line was found.
    EXPECT_GE(log.indexOfPrefix("handleObtainShipCard() -> shipType:1 name:"), 0);
    EXPECT_FALSE(waitsFor("obtainShipCard"));

    answer("sellShipCard",
           VariantMap{{"slot", kNation}, {"debris", 30}, {"shipCards", VariantVector()}, {"shipType", kDestroyer}});
    // The account holds no battleship card, so this sale is refused before anything is sent. The
    // answer queued above is therefore still there for the destroyer's sale that follows.
    player->sellShipCard(kBattleship);
    EXPECT_TRUE(log.contains("sellShipCard() -> no ship card with shipType[40]"));
    EXPECT_TRUE(sent().empty());
    player->sellShipCard(kDestroyer);
    EXPECT_EQ(sent(),
              (Lines{"cmd_profile room=none {cmd: UTF_STRING \"sellShipCard\", shipType: INT 1, slot: INT 0}"}));
    frame();
    EXPECT_EQ(player->getDebris(), 30);
    EXPECT_EQ(player->getShipCardCount(), 0);
    EXPECT_FALSE(waitsFor("sellShipCard"));
}

TEST_F(GamePlayerFleetRoundTripTest, ACollectionOwnedAsShipAndCardIsClaimedOnceAndTheReplyRecordsIt) {
    // Collection 1 of the first nation: the destroyer, here a card, and the cruiser, a ship.
    VariantMap account = freshAccount();
    // The account owns the destroyer only as a card. Collection 1 can be complete only if cards
    // count as well as built ships.
    nation(account, kNation)["ShipCards"] = VariantVector{card(71, kDestroyer)};
    logIn(account);
    answer("rewardCollection", VariantMap{{"slot", kNation},
                                          {"rewardCollections", VariantVector{VariantMap{{"CollectionID", 1}}}},
                                          {"gold", 150},
                                          {"collectionID", 1}});
    LogCapture log;
    // Collection 2 is not complete, so the claim ends in a log line and the queued answer remains
    // for collection 1.
    player->rewardCollection(2);
    EXPECT_TRUE(log.contains("rewardCollection() -> collection not completed"));
    EXPECT_TRUE(sent().empty());

    player->rewardCollection(1);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"rewardCollection\", collectionID: INT 1, "
                             "slot: INT 0}"}));
    EXPECT_FALSE(player->hasRewardCollection(1)) << "nothing changes before the server answers";
    frame();
    EXPECT_TRUE(player->hasRewardCollection(1));
    EXPECT_EQ(player->getGold(), 150);
    const VariantVector collections = player->getCollections();
    ASSERT_FALSE(collections.empty());
    EXPECT_EQ(Helper::getMapInt(collections[0].asValueMap(), "ID"), 1);
    EXPECT_TRUE(Helper::getMapBool(collections[0].asValueMap(), "Rewarded"));

    // The second claim is refused from the record the reply left in the account, without asking
    // the server again.
    player->rewardCollection(1);
    EXPECT_TRUE(log.contains("rewardCollection() -> collection already rewarded (collectionID[1])"));
    EXPECT_TRUE(sent().empty());
}

} // namespace
