// The raid and defence fleets of the captains, the harbour locks and the count of
// harbour battles not yet seen.
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "LoggedInPlayerFixture.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "player/EBuildingType.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises the fleet, harbour lock and battle count commands of a logged-in player, from the call
// to the effect of the reply. Many of the commands register two receivers, the account's own
// handler and the caller's callback; waiting counts them and playReplyToAll runs a reply through
// them. The account handler writes the captain's maps when the slot matches, while the caller is
// told either way. Other tests place fleets directly in the captain's map and check the getters
// alone.
constexpr int kDestroyer = 1;

// Stands in for a screen that sends commands: it is the delegate and keeps a copy of each reply it
// gets. The callback captures this, so the object must stay alive and in place until the reply has
// been played.
struct Caller : GameServerDelegate {
    std::vector<VariantMap> replies;
    GamePlayer::ReplyCallback callback() {
        return [this](const VariantMap& reply) { replies.push_back(reply); };
    }
};

class GamePlayerRaidFleetsTest : public LoggedInPlayerFixture {
protected:
    // Replaces the whole list of a fleet, one position map per id, so the list is exactly as long
    // as ids. An id of 0 makes an empty position.
    static void setPositions(int slot, const char* fleet, const std::vector<int>& ids) {
        VariantVector positions;
        for (int id : ids) {
            positions.emplace_back(VariantMap{{"Type", Variant(0)}, {"ID", Variant(id)}});
        }
        captain(slot)[fleet].asValueMap()["Ships"] = positions;
    }

    static void addBuiltShip(int shipID) { giveBuiltShip(0, shipID, kDestroyer); }

    // Builds the form used in replies, a flat list of numbers, whereas the captain stores a map
    // with Type and ID for each position.
    static VariantVector idsOf(const std::vector<int>& ids) {
        VariantVector list;
        for (int id : ids) {
            list.emplace_back(id);
        }
        return list;
    }

    // Read from the captain's map rather than through a getter; 0 means that no ship is active.
    static int activeShipID() { return Helper::getMapInt(captain(0), "ActiveShipID"); }
};

// ---- Getters.

TEST_F(GamePlayerRaidFleetsTest, ANewCaptainHasTwelveEmptyPositions) {
    EXPECT_EQ(player()->getMarauderShipIDs(0), std::vector<int>(6, 0));
    EXPECT_EQ(player()->getDefenderShipIDs(0), std::vector<int>(6, 0));
    EXPECT_EQ(player()->getMaraudersCount(0), 0);
    EXPECT_FALSE(player()->hasMarauders(0));
    // A new captain's empty position is still a map, not null, and it is dereferenced on the next
    // line, hence the assertion.
    ASSERT_NE(player()->getMarauderShip(0, 0), nullptr);
    EXPECT_EQ(Helper::getMapInt(*player()->getMarauderShip(0, 0), "Type"), 0);
    // Empty positions hold id 0, but 0 is no ship.
    EXPECT_EQ(player()->getMarauderShipSlot(0, 0), -1);
    EXPECT_EQ(player()->getDefenderShipSlot(0, 0), -1);
    // No captain in slot 5.
    EXPECT_EQ(player()->getMarauders(5), nullptr);
    EXPECT_EQ(player()->getDefenderShip(5, 0), nullptr);
    // Without a captain the pointer getters give null, but the id list still has six zeros, so it
    // can be indexed without a check.
    EXPECT_EQ(player()->getDefenderShipIDs(5), std::vector<int>(6, 0));
}

TEST_F(GamePlayerRaidFleetsTest, PositionsOutsideTheFleetReadTheNearestOne) {
    setPositions(0, "Marauders", {11, 0, 13, 0, 0, 16});
    setPositions(0, "Defenders", {21, 22, 0, 0, 0, 26});
    // Reads are clamped to positions 0 to 5: 7 gives the last ship, 16 or 26, and -1 the first, 11
    // or 21. The commands further down refuse such positions instead.
    const struct {
        int position;
        int marauder;
        int defender;
    } cases[] = {{7, 16, 26}, {-1, 11, 21}, {5, 16, 26}, {0, 11, 21}, {2, 13, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(player()->getMarauderShipID(0, c.position), c.marauder) << c.position;
        EXPECT_EQ(player()->getDefenderShipID(0, c.position), c.defender) << c.position;
    }
    // Only ids other than 0 count, so {11, 0, 13, 0, 0, 16} makes 3 marauders out of six
    // positions.
    EXPECT_EQ(player()->getMaraudersCount(0), 3);
    EXPECT_EQ(player()->getDefendersCount(0), 3);
    EXPECT_TRUE(player()->hasMarauders(0));
    EXPECT_EQ(player()->getMarauderShipSlot(0, 13), 2);
    EXPECT_EQ(player()->getDefenderShipSlot(0, 26), 5);
    // Each fleet is searched on its own: 13 sits at position 2 of the marauders, but the defenders
    // do not know it.
    EXPECT_EQ(player()->getDefenderShipSlot(0, 13), -1);
    EXPECT_EQ(player()->getMarauderShipIDs(0), (std::vector<int>{11, 0, 13, 0, 0, 16}));
}

TEST_F(GamePlayerRaidFleetsTest, APositionWithoutAnIDReadsEmpty) {
    // A damaged list: a map without an ID, a plain number, and nothing after that. The id getter
    // answers 0 for the first, the ship getter null where there is no map, and none of them counts
    // as a marauder.
    captain(0)["Marauders"].asValueMap()["Ships"] = VariantVector{VariantMap{{"Type", Variant(0)}}, Variant(5)};
    EXPECT_EQ(player()->getMarauderShipID(0, 0), 0);
    EXPECT_EQ(player()->getMarauderShip(0, 1), nullptr) << "not a position map";
    EXPECT_EQ(player()->getMarauderShip(0, 4), nullptr) << "past the list";
    EXPECT_EQ(player()->getMaraudersCount(0), 0);
}

// ---- Fleet commands.

TEST_F(GamePlayerRaidFleetsTest, AnInvalidPositionIsLoggedAndAnotherNationIgnored) {
    Caller caller;
    LogCapture log;
    // Six positions make 5 the last valid index, so 6 and -1 lie just outside on either side.
    player()->setMarauderShip(0, 6, 11, &caller, caller.callback());
    player()->setDefenderShip(0, -1, 12, &caller, caller.callback());
    EXPECT_TRUE(log.contains("setMarauderShip() -> invalid ship slot[6] for shipID[11]"));
    EXPECT_TRUE(log.contains("setDefenderShip() -> invalid ship slot[-1] for shipID[12]"));
    // Cleared so that the check for an empty log covers only the calls for slot 3, which are
    // dropped without a word.
    log.clear();
    player()->setMarauderShip(3, 0, 31, &caller, caller.callback());
    player()->setDefenderShip(3, 0, 31, &caller, caller.callback());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(waiting("setMarauderShip"), 0u);
    EXPECT_EQ(waiting("setDefenderShip"), 0u);
}

TEST_F(GamePlayerRaidFleetsTest, TheActiveShipGivesWayBeforeItJoinsAFleet) {
    addBuiltShip(11);
    addBuiltShip(12);
    player()->setActiveShip(12);
    ASSERT_EQ(activeShipID(), 12);
    // No reply is played here: the active ship already changes while the command is being sent.
    // With no delegate and an empty callback the account handler is the only receiver, so one
    // response waits instead of two.
    player()->setDefenderShip(0, 0, 12, nullptr, {});
    EXPECT_EQ(activeShipID(), 11) << "the last built free ship other than it";
    EXPECT_EQ(waiting("setDefenderShip"), 1u);

    // With 12 gone, 11 is the only ship left. Once it joins the fleet there is none to take over,
    // and the active id falls to 0.
    player()->deleteShip(0, 12);
    player()->setMarauderShip(0, 1, 11, nullptr, {});
    EXPECT_EQ(activeShipID(), 0) << "no other ship";
    // Another ship leaves the active one alone.
    addBuiltShip(13);
    player()->setActiveShip(13);
    player()->setMarauderShip(0, 2, 11, nullptr, {});
    EXPECT_EQ(activeShipID(), 13);
}

TEST_F(GamePlayerRaidFleetsTest, TheReplyWritesTheRequestedFleetThenTellsTheCaller) {
    Caller caller;
    player()->setMarauderShip(0, 2, 13, &caller, caller.callback());
    ASSERT_EQ(waiting("setMarauderShip"), 2u) << "the account, then the caller";
    // The reply carries the whole fleet, not just the changed position, and does not say which
    // fleet it is. The command name decides that, so the defenders must stay empty.
    const VariantMap params{{"slot", 0}, {"shipIDs", idsOf({0, 0, 13, 0, 0, 0})}};
    playReplyToAll("setMarauderShip", params);
    EXPECT_EQ(player()->getMarauderShipIDs(0), (std::vector<int>{0, 0, 13, 0, 0, 0}));
    EXPECT_EQ(player()->getDefenderShipIDs(0), std::vector<int>(6, 0));
    ASSERT_EQ(caller.replies.size(), 1u);
    // The caller receives the reply unchanged. Being served after the account, it can already read
    // the new fleet from the player.
    EXPECT_EQ(caller.replies[0], params);

    player()->setDefenderShip(0, 5, 14, &caller, caller.callback());
    playReplyToAll("setDefenderShip", VariantMap{{"slot", 0}, {"shipIDs", idsOf({0, 0, 0, 0, 0, 14})}});
    EXPECT_EQ(player()->getDefenderShipIDs(0), (std::vector<int>{0, 0, 0, 0, 0, 14}));
    EXPECT_EQ(caller.replies.size(), 2u);
}

TEST_F(GamePlayerRaidFleetsTest, AReplyForAnotherNationReachesOnlyTheCaller) {
    Caller caller;
    player()->setMarauderShip(0, 0, 11, &caller, caller.callback());
    playReplyToAll("setMarauderShip", VariantMap{{"slot", 3}, {"shipIDs", idsOf({11, 0, 0, 0, 0, 0})}});
    EXPECT_EQ(player()->getMarauderShipIDs(0), std::vector<int>(6, 0));
    // The reply is not redirected to the slot it names either: neither slot 0, which asked, nor
    // slot 3 is written.
    EXPECT_EQ(player()->getMarauderShipIDs(3), std::vector<int>(6, 0));
    EXPECT_EQ(caller.replies.size(), 1u);
}

TEST_F(GamePlayerRaidFleetsTest, AShortIDListLeavesThePositionsItDoesNotReach) {
    setPositions(0, "Defenders", {21, 22, 23, 24, 25, 26});
    player()->setDefenderShip(0, 0, 0, nullptr, {});
    LogCapture log;
    playReplyToAll("setDefenderShip", VariantMap{{"slot", 0}, {"shipIDs", idsOf({0, 32, 33})}});
    // Entries are applied by index. The three ids overwrite positions 0 to 2, where 0 empties the
    // first, while 24, 25 and 26 stay as they were.
    EXPECT_EQ(player()->getDefenderShipIDs(0), (std::vector<int>{0, 32, 33, 24, 25, 26}));
    EXPECT_TRUE(log.contains("handleSetDefenderShip() -> shipIDs of 3 entries"));

    // Positions the captain lacks, or that hold no map, are made.
    captain(0)["Marauders"].asValueMap()["Ships"] = VariantVector{Variant(7)};
    player()->setMarauderShip(0, 0, 0, nullptr, {});
    playReplyToAll("setMarauderShip", VariantMap{{"slot", 0}, {"shipIDs", idsOf({41, 42, 0, 0, 0, 46})}});
    EXPECT_EQ(player()->getMarauderShipIDs(0), (std::vector<int>{41, 42, 0, 0, 0, 46}));
}

// ---- Harbour locks and battles.

TEST_F(GamePlayerRaidFleetsTest, ALockSetsTheServersRangePointsAndRestartsTheRange) {
    // The building list is indexed by type less one. The reference is used through both cases, so
    // it relies on the list not being replaced or resized in between.
    VariantMap& range = captain(0)["Buildings"].asValueVector()[BUILDING_RANGE - 1].asValueMap();
    const int capacity = player()->getRangePointsCapacity(0);
    // With a capacity of at least 1, the first case's capacity - 1 cannot turn negative.
    ASSERT_GT(capacity, 0);
    // One value lies just below the capacity and is stored as sent; the other exceeds it by 500
    // and is cut down to the capacity.
    const struct {
        const char* command;
        int points;
        int expected;
    } cases[] = {{"lockHarbour", capacity - 1, capacity - 1}, {"updateHarbourLock", capacity + 500, capacity}};
    for (const auto& c : cases) {
        // Set again for each case, because the first one leaves zeros behind and the second could
        // then not show that it resets anything.
        range["Produced"] = 40;
        range["RealProduced"] = 40;
        range["ElapsedTime"] = 300;
        Caller caller;
        if (std::string(c.command) == "lockHarbour") {
            player()->lockHarbour(&caller, caller.callback());
        } else {
            player()->updateHarbourLock(77, &caller, caller.callback());
        }
        ASSERT_EQ(waiting(c.command), 2u) << c.command;
        playReplyToAll(c.command, VariantMap{{"slot", 0}, {"rangePoints", c.points}});
        EXPECT_EQ(player()->getRangePoints(0), c.expected) << c.command;
        EXPECT_EQ(Helper::getMapInt(range, "Produced"), 0) << c.command;
        EXPECT_EQ(Helper::getMapInt(range, "RealProduced"), 0) << c.command;
        EXPECT_EQ(Helper::getMapInt(range, "ElapsedTime"), 0) << c.command;
        EXPECT_EQ(caller.replies.size(), 1u) << c.command;
    }
}

TEST_F(GamePlayerRaidFleetsTest, ALockReplyForAnotherNationKeepsTheRangePoints) {
    captain(0)["RangePoints"] = 100;
    Caller caller;
    player()->lockHarbour(&caller, caller.callback());
    playReplyToAll("lockHarbour", VariantMap{{"slot", 3}, {"rangePoints", 5}});
    // The slot is checked before the points are taken: the 5 meant for slot 3 does not replace the
    // 100, though the caller still hears of the reply.
    EXPECT_EQ(player()->getRangePoints(0), 100);
    EXPECT_EQ(caller.replies.size(), 1u);
}

TEST_F(GamePlayerRaidFleetsTest, TheLockListAndTheBattleLogGoToTheCallerAlone) {
    Caller caller;
    LogCapture log;
    player()->requestHarbourLocks(&caller, caller.callback());
    player()->deleteHarbourLock(77, &caller, caller.callback());
    player()->requestHarbourBattles(&caller, caller.callback());
    EXPECT_TRUE(log.contains("GameServer::requestHarbourBattles"));
    for (const char* command : {"requestHarbourLocks", "deleteHarbourLock", "requestHarbourBattles"}) {
        const auto responses = GameServer::getInstance()->getResponses(command);
        // Exactly one receiver, and it is the caller: the account registers no handler for these
        // three commands, so their replies are left to the delegate to process.
        ASSERT_EQ(responses.size(), 1u) << command;
        EXPECT_EQ(responses[0].delegate, &caller) << command;
    }
}

TEST_F(GamePlayerRaidFleetsTest, TheUnseenBattlesAreClearedBeforeTheServerConfirms) {
    player()->setHANewBattlesLocal(4);
    EXPECT_EQ(player()->getHANewBattles(), 4);
    EXPECT_EQ(Helper::getMapInt(captain(0), "HANewBattles"), 4);
    // The count drops to 0 within the call. As no response is registered, a failure on the server
    // would not bring the 4 back.
    player()->resetHANewBattles();
    EXPECT_EQ(player()->getHANewBattles(), 0);
    EXPECT_EQ(waiting("resetHANewBattles"), 0u) << "nothing waits for a reply";

    player()->setActiveCaptain(-1);
    // Without an active captain the 9 is stored nowhere: the getter stays at 0 and the captain in
    // slot 3 is not touched.
    player()->setHANewBattlesLocal(9);
    player()->resetHANewBattles();
    EXPECT_EQ(player()->getHANewBattles(), 0);
    EXPECT_EQ(Helper::getMapInt(captain(3), "HANewBattles"), 0);
}

} // namespace
