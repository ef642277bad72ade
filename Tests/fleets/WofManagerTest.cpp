/*
 * Drives WofManager through server replies, pushes and direct calls, and compares the war, season,
 * gold, fleet records, popups and log lines that come out. A push is first checked for its keys,
 * then changes the manager's state and the fleet model, and is then told to the observers with the
 * war or season it carried. Command checks return a reason as text, which is empty when the
 * command is allowed. Replays go from a log entry's stage to the ReplayCache, which downloads a
 * file it lacks from the loopback server, and then to a job that plays the file half a second
 * later. The managers are singletons, so tests that loop over cases set the state up again in each
 * round.
 */
#include "fleets/WofManager.h"

#include "../player/ClanManagerFixture.h"
#include "HttpTestServer.h"
#include "LogCapture.h"
#include "SfsEncoder.h"
#include "TempDir.h"
#include "WofLogLayouts.h"
#include "WofRecorder.h"
#include "battle/scene/ReplayCache.h"
#include "battle/view/MenuReplayBattle.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuWofLogBattle.h"
#include "fleets/MenuWofLogBattleCwPillage.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "player/ClanManagerDelegate.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

class WofManagerTest : public ClanManagerFixture {};

// A bare request owner: requestWofState() takes one beside the callback, and the tests keep it
// alive until the reply has come.
class Owner : public GameServerDelegate {};

class Observer : public ClanManagerDelegate {
public:
    // One line per fleet record that reaches the fleet model, for example "8 wofDeclareWar 40" for
    // fleet 8 with sender 40.
    void clanChanged(int clanID, const VariantMap& /*clan*/, const std::string& reason, int senderID) override {
        calls.push_back(std::to_string(clanID) + " " + reason + " " + std::to_string(senderID));
    }
    std::vector<std::string> calls;
};

// The player's fleet is side B here, so a war counts as ours from either side. Both records are
// passed on, A's before B's, and the level becomes 5 because that is what the record of fleet 7
// holds.
TEST_F(WofManagerTest, AWarOfThePlayersFleetIsKeptAndBringsBothFleetsToTheFleetModel) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    Observer observer;
    const VariantMap war{{"ID", 3},
                         {"ClanAID", 8},
                         {"ClanBID", 7},
                         {"ClanA", VariantMap{{"ID", 8}, {"Level", 2}}},
                         {"ClanB", VariantMap{{"ID", 7}, {"Level", 5}}}};
    WofManager::getInstance()->updateWar(war, false, "wofDeclareWar", 40);
    EXPECT_EQ(WofManager::getInstance()->getWar(), war);
    EXPECT_EQ(clans()->getClanLevel(), 5);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"8 wofDeclareWar 40", "7 wofDeclareWar 40"}));

    // The second argument says that the war is over: the same map that was kept with false now
    // leaves the manager without a war.
    WofManager::getInstance()->updateWar(war, true, "wofCompleteWar", 0);
    EXPECT_TRUE(WofManager::getInstance()->getWar().empty());
}

TEST_F(WofManagerTest, AWarOfOtherFleetsIsNotKept) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    Observer observer;
    WofManager::getInstance()->updateWar(
        VariantMap{{"ID", 3}, {"ClanAID", 8}, {"ClanBID", 9}, {"ClanA", VariantMap{{"ID", 8}}}}, false, "wofDeclareWar",
        40);
    EXPECT_TRUE(WofManager::getInstance()->getWar().empty());
    EXPECT_TRUE(observer.calls.empty());
    // Id 0 takes part in no war. Without this rule a player outside a fleet would match a war
    // whose fleet id is 0.
    EXPECT_FALSE(WofManager::clanParticipatesInWar(0, VariantMap{{"ClanAID", 0}}));
}

} // namespace

namespace {

// The caller's callback reads the manager while the reply is being delivered, so the manager's own
// handler has to run before it. In the other order a caller would still see the war from before
// the reply.
TEST_F(WofManagerTest, TheStateReplySetsTheWarBeforeTheCallerHearsIt) {
    GameServer::getInstance()->_loggedIn = true;
    Owner owner;
    VariantMap heard;
    WofManager::getInstance()->requestWofState(&owner, [&heard](const VariantMap& reply) {
        // The manager's own handler ran first.
        EXPECT_EQ(WofManager::getInstance()->getWar(), Helper::getMapMap(reply, "war"));
        heard = reply;
    });
    const VariantMap reply{{"war", VariantMap{{"ID", 3}, {"ClanAID", 7}}}, {"season", VariantMap{{"ID", 1}}}};
    // Delivers the reply as if the server had sent it, to both the manager's handler and the
    // caller's callback.
    GameServer::getInstance()->onExtensionResponse(nullptr, "requestWofState", reply);
    EXPECT_EQ(heard, reply);
    EXPECT_EQ(WofManager::getInstance()->getWar(), (VariantMap{{"ID", 3}, {"ClanAID", 7}}));
    // Once only.
    EXPECT_TRUE(GameServer::getInstance()->getResponses("requestWofState").empty());
    // The flag sits on a singleton and would otherwise stay set after this test.
    GameServer::getInstance()->_loggedIn = false;
}

// Asking while logged out still registers the callback, which then waits for a reply that may come
// later. The count of 1 shows that it is held, and even an empty reply releases it.
TEST_F(WofManagerTest, ACallerAskingWhileLoggedOutStillHearsALaterReply) {
    GameServer::getInstance()->_loggedIn = false;
    Owner owner;
    bool heard = false;
    WofManager::getInstance()->requestWofState(&owner, [&heard](const VariantMap&) { heard = true; });
    ASSERT_EQ(GameServer::getInstance()->getResponses("requestWofState").size(), 1u);
    GameServer::getInstance()->onExtensionResponse(nullptr, "requestWofState", VariantMap());
    EXPECT_TRUE(heard);
}

} // namespace

// ---- The season, the war and its pushes, the commands' checks.

namespace {

// The level marks a record: after an update, getClanLevel() tells which map the fleet model took.
VariantMap fleetMap(int id, int level) { return VariantMap{{"ID", id}, {"Level", level}}; }

// A war between fleets a and b, with their records.
VariantMap warOf(int id, int a, int b, int state = 0) {
    // Side A gets level 2 and side B level 5, so a test can tell whose record was used. The battle
    // lies 600 seconds after the 1700000000 that the tests set as server time.
    return VariantMap{{"ID", id},
                      {"State", state},
                      {"League", 1},
                      {"ClanAID", a},
                      {"ClanBID", b},
                      {"ClanA", fleetMap(a, 2)},
                      {"ClanB", fleetMap(b, 5)},
                      {"BattleTime", 1700000600}};
}

class WofManagerPushTest : public ClanManagerFixture {
protected:
    static WofManager* wof() { return WofManager::getInstance(); }

    // The player's fleet 7 is at war 3 with fleet 8.
    static void enterWar() {
        // Joining comes first, since updateWar() keeps a war just when the player's fleet takes
        // part in it.
        joinFleet(7, CLAN_ROLE_CO_LEADER);
        wof()->updateWar(warOf(3, 8, 7), false, "test", 0);
    }
};

// A missing season reads as passed, neither pending nor active, and its times as 0. With a season
// set, exactly one of the three states holds for each row.
TEST_F(WofManagerPushTest, AnEmptySeasonHasPassedAndTheStateReplySetsTheSeason) {
    setServerTime(1700000000);
    EXPECT_TRUE(wof()->isSeasonPassed());
    EXPECT_FALSE(wof()->isSeasonPending());
    EXPECT_FALSE(wof()->isSeasonActive());
    EXPECT_EQ(wof()->getTimeToSeason(), std::make_pair(0, 0));

    // Server time is 1700000000. The first season starts 100 seconds later and is pending, the
    // second has started and is active, and the third finishes at this very second, which already
    // counts as passed.
    const struct {
        int start;
        int finish;
        bool pending;
        bool active;
        bool passed;
    } cases[] = {
        {1700000100, 1700000900, true, false, false},
        {1699999000, 1700000900, false, true, false},
        {1699990000, 1700000000, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Owner owner;
        wof()->requestWofState(&owner, {});
        // Each round's reply brings a whole season, so the next row replaces the previous one
        // without any clean-up.
        reply("requestWofState", VariantMap{{"season", VariantMap{{"StartTime", c.start},
                                                                  {"FinishTime", c.finish},
                                                                  {"MasterRound", 2},
                                                                  {"MasterRoundFinishTime", 1700000300},
                                                                  {"ConquerorStarted", true}}}});
        EXPECT_EQ(wof()->getSeasonTimeRange(), std::make_pair(c.start, c.finish));
        EXPECT_EQ(wof()->isSeasonPending(), c.pending);
        EXPECT_EQ(wof()->isSeasonActive(), c.active);
        EXPECT_EQ(wof()->isSeasonPassed(), c.passed);
    }
    EXPECT_EQ(wof()->getMasterRound(), 2);
    // The time left is counted from the server time: 1700000300 - 1700000000 = 300.
    EXPECT_EQ(wof()->getSeasonMasterRoundTimeLeft(), 300);
    EXPECT_TRUE(wof()->isConquerorStarted());
}

// Without a war the getters give 0 or an empty container, so a screen can read them before any war
// is known.
TEST_F(WofManagerPushTest, TheCurrentWarIsReadWithDefaults) {
    setServerTime(1700000000);
    EXPECT_EQ(wof()->getWarState(), 0);
    EXPECT_EQ(wof()->getWarTimeToBattle(), 0);
    EXPECT_TRUE(wof()->getWarClanA().empty());
    EXPECT_TRUE(wof()->getWarClanBMembers().empty());
    enterWar();
    // Changes a copy and hands it back through updateWar(), so that the new state and members come
    // in by the same way as a server's war.
    VariantMap war = wof()->getWar();
    war["ClanAMembers"] = VariantVector{Variant(VariantMap{{"PlayerID", 40}})};
    war["State"] = 1;
    wof()->updateWar(war, false, "test", 0);
    EXPECT_EQ(wof()->getWarState(), 1);
    EXPECT_EQ(wof()->getWarLeague(), 1);
    // BattleTime 1700000600 less the server time 1700000000.
    EXPECT_EQ(wof()->getWarTimeToBattle(), 600);
    EXPECT_EQ(wof()->getWarClanAID(), 8);
    EXPECT_EQ(wof()->getWarClanBID(), 7);
    EXPECT_EQ(wof()->getWarClanB(), fleetMap(7, 5));
    EXPECT_EQ(wof()->getWarClanAMembers().size(), 1u);
    // A war that lacks the key for side B's members still reads as an empty list.
    EXPECT_TRUE(wof()->getWarClanBMembers().empty());
}

// War 9 is between fleets 8 and 9. Fleet 8 is also our opponent in war 3, but what decides is
// whether our own fleet 7 takes part, so even the rejection and the completion of war 9 leave war
// 3 in place. Observers hear of all five pushes, since a screen may show other fleets' wars too.
TEST_F(WofManagerPushTest, AWarPushOfOtherFleetsKeepsTheCurrentWarAndStillTellsTheObservers) {
    enterWar();
    WofRecorder observer;
    for (const char* push :
         {"wofDeclareWar", "wofSetWarMember", "wofStartWarBattle", "wofRejectWar", "wofCompleteWar"}) {
        reply(push, VariantMap{{"senderID", 40}, {"war", warOf(9, 8, 9)}});
    }
    EXPECT_EQ(wof()->getWar(), warOf(3, 8, 7));
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"war 9 wofDeclareWar 40", "war 9 wofSetWarMember 40",
                                                        "war 9 wofStartWarBattle 40", "war 9 wofRejectWar 40",
                                                        "war 9 wofCompleteWar 40"}));
    // The observers get the pushed war itself, not the one the manager holds.
    EXPECT_EQ(observer.wars.back(), warOf(9, 8, 9));
}

// By the time the observers are called the manager's war is already empty, so they have to be
// given the pushed map to learn which war ended and how.
TEST_F(WofManagerPushTest, TheEndOfOurWarEmptiesItAndTheObserversGetThePushedWar) {
    for (const char* push : {"wofRejectWar", "wofCompleteWar"}) {
        SCOPED_TRACE(push);
        // The previous round's push emptied the war, so it has to be entered again.
        enterWar();
        WofRecorder observer;
        VariantMap ended = warOf(3, 8, 7, 2);
        // Level 6 instead of the 5 that enterWar() brought, so that the update by the ending push
        // can be seen.
        ended["ClanB"] = fleetMap(7, 6);
        reply(push, VariantMap{{"senderID", 40}, {"war", ended}});
        EXPECT_TRUE(wof()->getWar().empty());
        EXPECT_EQ(observer.wars, (std::vector<VariantMap>{ended}));
        EXPECT_EQ(clans()->getClanLevel(), 6) << "the fleet model took our fleet's record";
    }
}

// A push for our war replaces the whole map; nothing is merged. The started war is therefore built
// from the assigned one, as it would otherwise lose its members.
TEST_F(WofManagerPushTest, PushesThatKeepOurWarReplaceIt) {
    enterWar();
    WofRecorder observer;
    VariantMap assigned = warOf(3, 8, 7);
    assigned["ClanBMembers"] = VariantVector{Variant(VariantMap{{"PlayerID", kPlayerID}, {"ShipID", 6}})};
    reply("wofSetWarMember", VariantMap{{"senderID", kPlayerID}, {"war", assigned}});
    EXPECT_EQ(wof()->getWarClanBMembers().size(), 1u);
    VariantMap started = assigned;
    started["State"] = 1;
    reply("wofStartWarBattle", VariantMap{{"senderID", 0}, {"war", started}});
    EXPECT_EQ(wof()->getWarState(), 1);
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"war 3 wofSetWarMember 501", "war 3 wofStartWarBattle 0"}));
}

// The "gold" of a declaration is the new balance and not the price: 900 becomes 400. It is taken
// when the sender is the player, even if the war in the push is empty; such a war is neither kept
// nor told to the observers.
TEST_F(WofManagerPushTest, OurDeclarationSetsTheGoldAndAnEmptyWarTellsNobody) {
    joinFleet(7, CLAN_ROLE_CO_LEADER);
    player()->setGoldLocal(900);
    WofRecorder observer;
    reply("wofDeclareWar", VariantMap{{"senderID", kPlayerID}, {"gold", 400}, {"war", VariantMap()}});
    EXPECT_EQ(player()->getGold(), 400);
    EXPECT_TRUE(observer.heard.empty());
    EXPECT_TRUE(wof()->getWar().empty());
    // Another player's declaration leaves our gold, even with a "gold" of its own.
    reply("wofDeclareWar", VariantMap{{"senderID", 40}, {"gold", 5}, {"war", warOf(4, 7, 8)}});
    EXPECT_EQ(player()->getGold(), 400);
    EXPECT_EQ(wof()->getWarClanAID(), 7);
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"war 4 wofDeclareWar 40"}));
}

// Each row lacks a single key, and the push must be refused as a whole before any of it is
// applied. The values that are present differ from the current ones, such as state 1 for the war,
// level 9 for the fleet or start time 5 for the season, so a half-applied push would show in the
// checks after the loop.
TEST_F(WofManagerPushTest, APushLackingAKeyItNeedsIsLoggedAndChangesNothing) {
    enterWar();
    player()->setGoldLocal(900);
    WofRecorder observer;
    // "gold" is needed for the player's own declaration; one from sender 40 is accepted without it
    // in the test of other fleets' pushes.
    const struct {
        const char* push;
        VariantMap params;
        const char* missing;
    } cases[] = {
        {"wofRejectWar", {{"senderID", 40}}, "war"},
        {"wofCompleteWar", {{"senderID", 40}}, "war"},
        {"wofSetWarMember", {{"senderID", 40}}, "war"},
        {"wofStartWarBattle", {{"senderID", 40}}, "war"},
        {"wofCompleteWar", {{"war", warOf(3, 8, 7)}}, "senderID"},
        {"wofDeclareWar", {{"senderID", kPlayerID}, {"war", warOf(3, 8, 7, 1)}}, "gold"},
        {"wofSeasonSchedule", {{"season", VariantMap{{"StartTime", 5}}}}, "senderID"},
        {"wofSeasonStart", {{"season", VariantMap{{"StartTime", 5}}}}, "senderID"},
        {"wofSeasonFinish", {{"clan", fleetMap(7, 9)}}, "senderID"},
        {"wofStartMastersRound", {{"senderID", 0}, {"finishTime", 5}}, "round"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.push) + " without " + c.missing);
        // A capture of its own for each row, so that a line from an earlier row cannot satisfy
        // this one.
        LogCapture log;
        reply(c.push, c.params);
        EXPECT_TRUE(log.contains(std::string("ServerReply::hasKeys() -> [") + c.push + "] ignored, missing key [" +
                                 c.missing + "]"));
    }
    EXPECT_EQ(wof()->getWar(), warOf(3, 8, 7));
    EXPECT_TRUE(wof()->getSeason().empty());
    EXPECT_EQ(player()->getGold(), 900);
    EXPECT_EQ(clans()->getClanLevel(), 5);
    EXPECT_TRUE(observer.heard.empty());
}

// A present but unusable "gold" is treated differently from a missing one: the amount is skipped
// with one log line, and the war is still taken and told.
TEST_F(WofManagerPushTest, GoldOfAnotherKindIsNotTakenButTheWarIs) {
    LogCapture::expect("WofManager::handleDeclareWar() -> ignored, wrong kind [gold]");
    LogCapture::expect("WofManager::handleDeclareWar() -> ignored, out of range [gold]");
    enterWar();
    player()->setGoldLocal(900);
    WofRecorder observer;
    // A text is of the wrong kind and -5 is out of range; both leave the balance at 900.
    for (const Variant& gold : {Variant("lots"), Variant(-5)}) {
        LogCapture log;
        reply("wofDeclareWar", VariantMap{{"senderID", kPlayerID}, {"gold", gold}, {"war", warOf(3, 8, 7, 1)}});
        EXPECT_EQ(player()->getGold(), 900);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(wof()->getWarState(), 1);
    EXPECT_EQ(observer.heard.size(), 2u);
}

// Follows a season through its four pushes. The schedule and the start replace the season, the
// finish leaves it and brings a fleet record, and the masters round writes its number and finish
// time into it.
TEST_F(WofManagerPushTest, SeasonPushesReplaceTheSeasonUpdateOurFleetAndTellTheObservers) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    WofRecorder observer;
    reply("wofSeasonSchedule", VariantMap{{"senderID", 0}, {"season", VariantMap{{"StartTime", 100}}}});
    // The scheduled season has no finish time, which reads as 0.
    EXPECT_EQ(wof()->getSeasonTimeRange(), std::make_pair(100, 0));
    // The start also carries our fleet's record and the fleets of the conquest map, keyed by their
    // id as text; the latter go to ConquerManager, where fleet 9 is then found.
    reply("wofSeasonStart", VariantMap{{"senderID", 0},
                                       {"season", VariantMap{{"StartTime", 200}, {"FinishTime", 900}}},
                                       {"clan", fleetMap(7, 8)},
                                       {"countryClans", VariantMap{{"9", fleetMap(9, 1)}}},
                                       {"countryState", VariantMap()}});
    EXPECT_EQ(wof()->getSeasonTimeRange(), std::make_pair(200, 900));
    EXPECT_EQ(clans()->getClanLevel(), 8);
    ASSERT_NE(ConquerManager::getInstance()->getClan(9), nullptr);
    // Another fleet's record leaves ours; the finish keeps the season.
    reply("wofSeasonFinish", VariantMap{{"senderID", 0}, {"clan", fleetMap(8, 3)}});
    // Still 8: the record in the push was that of fleet 8, with level 3.
    EXPECT_EQ(clans()->getClanLevel(), 8);
    reply("wofSeasonFinish", VariantMap{{"senderID", 0}, {"clan", fleetMap(7, 4)}});
    EXPECT_EQ(clans()->getClanLevel(), 4);
    EXPECT_EQ(wof()->getSeasonTimeRange(), std::make_pair(200, 900));
    reply("wofStartMastersRound", VariantMap{{"senderID", 0}, {"round", 3}, {"finishTime", 500}});
    EXPECT_EQ(wof()->getMasterRound(), 3);
    EXPECT_EQ(Helper::getMapInt(wof()->getSeason(), "MasterRoundFinishTime"), 500);
    // Both finishes are heard, also the one with another fleet's record. Their reason is
    // "seasonFinish", without the prefix that the other reasons share with their push names; an
    // observer comparing reasons has to know this.
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"season wofSeasonSchedule 0", "season wofSeasonStart 0",
                                                        "season seasonFinish 0", "season seasonFinish 0",
                                                        "round 3 wofStartMastersRound 0"}));
}

// The same rule as for direct broadcasts, reached through a server push: the first observer
// destroys the second, which is next in line, and the manager must not call the destroyed object.
TEST_F(WofManagerPushTest, AnObserverRemovedDuringAPushIsNotCalled) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    WofRecorder first;
    auto second = std::make_unique<WofRecorder>();
    first.onHeard = [&second] { second.reset(); };
    reply("wofSeasonSchedule", VariantMap{{"senderID", 0}, {"season", VariantMap()}});
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second, nullptr);
}

// 23:00 GMT on the fixture's day; fleet 7 (Expert) against an open fleet B.
class WofManagerCheckTest : public WofManagerPushTest {
protected:
    void SetUp() override {
        WofManagerPushTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Gives the two prices distinct values, 100 for an expert battle and 300 for a master one,
        // so a mix-up of the leagues would show in the gold checks.
        patchDatabase("INSERT INTO CONFIG VALUES ('ExpertBattleCostGold', 100, 100, 100),"
                      " ('MasterBattleCostGold', 300, 300, 300);");
        // Runs after the patch so that the new prices are in CONFIG when the configuration is set
        // up.
        Config::init();
        setServerTime(kNow);
        joinFleet(7, CLAN_ROLE_CO_LEADER);
        clans()->getClan()["League"] = 2;
        player()->setGoldLocal(1000);
    }

    static constexpr int kNow = 1699916400 + 23 * 3600;

    // A target that passes the checks: the same league as ours and a battle hour that is open at
    // kNow. The rows below spoil one property at a time.
    static VariantMap clanB() { return VariantMap{{"ID", 8}, {"League", 2}, {"BattleHour", 22}}; }
};

// Each row starts from an allowed declaration, changes what its name says and expects the matching
// reason; the first row changes nothing and expects an empty one. Screens can therefore ask with
// the same call whether to offer the command and why not.
TEST_F(WofManagerCheckTest, DeclaringAWarChecksLeaguesRolesLocksWindowAndGold) {
    // The limits are tested at their edge: 99 gold against a price of 100, and 299 against 300.
    // The locks end 30 and 40 seconds after kNow, and the reasons name these seconds along with
    // the side. The row with a conqueror target also has just 10 gold and still expects the
    // league's reason, which fixes that the league is checked before the gold.
    const struct {
        const char* name;
        EClanLeague league;
        std::function<void(VariantMap&)> change;
        const char* reason;
    } cases[] = {
        {"allowed", CLAN_LEAGUE_MASTER, [](VariantMap&) {}, ""},
        {"league 3", CLAN_LEAGUE_CONQUEROR, [](VariantMap&) {}, "invalid league"},
        {"league 0", CLAN_LEAGUE_NONE, [](VariantMap&) {}, "invalid league"},
        {"no target", CLAN_LEAGUE_EXPERT, [](VariantMap& b) { b.clear(); }, "invalid clan"},
        {"no fleet", CLAN_LEAGUE_EXPERT, [](VariantMap&) { clans()->getClan()["ID"] = 0; }, "invalid clan"},
        {"officer", CLAN_LEAGUE_EXPERT, [](VariantMap&) { player()->setClanRoleLocal(CLAN_ROLE_OFFICER); },
         "insufficient privileges"},
        {"our lock", CLAN_LEAGUE_EXPERT, [](VariantMap&) { clans()->getClan()["WofUnlockTime"] = kNow + 30; },
         "clanA not ready to war for 30 seconds"},
        {"their lock", CLAN_LEAGUE_EXPERT, [](VariantMap& b) { b["WofUnlockTime"] = kNow + 40; },
         "clanB not ready to war for 40 seconds"},
        {"their league", CLAN_LEAGUE_MASTER, [](VariantMap& b) { b["League"] = 1; }, "insufficient clan league"},
        {"conqueror target, little gold", CLAN_LEAGUE_MASTER,
         [](VariantMap& b) {
             b["League"] = 3;
             player()->setGoldLocal(10);
         },
         "invalid clan league"},
        {"window closed", CLAN_LEAGUE_EXPERT, [](VariantMap& b) { b["BattleHour"] = 6; },
         "clanB is currently closed for battles"},
        {"expert price", CLAN_LEAGUE_EXPERT, [](VariantMap&) { player()->setGoldLocal(99); }, "insufficient gold"},
        {"master price", CLAN_LEAGUE_MASTER, [](VariantMap&) { player()->setGoldLocal(299); }, "insufficient gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous row did to the role, the fleet's id, its lock and the gold;
        // otherwise a leftover change would answer for the next row.
        joinFleet(7, CLAN_ROLE_CO_LEADER);
        clans()->getClan()["League"] = 2;
        player()->setGoldLocal(1000);
        VariantMap target = clanB();
        // Runs after the reset and before the check, on a fresh copy of the target, so a row may
        // change either side.
        c.change(target);
        EXPECT_EQ(wof()->checkCanDeclareWar(c.league, target), c.reason);
    }
}

// The two checks refuse in the same situations but word a started war differently, so each row
// holds a text for both.
TEST_F(WofManagerCheckTest, RejectingAndAssigningNeedAPendingWarOfOursAndACoLeader) {
    // The last row changes the fleet's id to 9 while the manager still holds war 3 of fleets 8 and
    // 7. Rejecting compares the fleet with the war and refuses; assigning members makes no such
    // comparison and gives an empty reason.
    const struct {
        const char* name;
        std::function<void()> setUp;
        const char* reject;
        const char* assign;
    } cases[] = {
        {"no war", [] {}, "war not found", "war not found"},
        {"pending", [] { enterWar(); }, "", ""},
        {"started",
         [] {
             enterWar();
             wof()->updateWar(warOf(3, 8, 7, 1), false, "test", 0);
         },
         "war is not in pending state", "war state not pending"},
        {"officer",
         [] {
             enterWar();
             player()->setClanRoleLocal(CLAN_ROLE_OFFICER);
         },
         "insufficient privileges", "insufficient privileges"},
        {"left the fleet",
         [] {
             enterWar();
             clans()->getClan()["ID"] = 9;
         },
         "clan is not in war", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the war of the previous row; the next wof() makes a new manager without one.
        WofManager::destroyInstance();
        joinFleet(7, CLAN_ROLE_CO_LEADER);
        c.setUp();
        EXPECT_EQ(wof()->checkCanRejectWar(), c.reject);
        EXPECT_EQ(wof()->checkCanSetWarMembers(), c.assign);
    }
}

// The commands run the same checks and log a refusal under the command's name. The target given to
// the first is a valid one, so its reason comes from the league alone; the other two fail because
// no war was entered.
TEST_F(WofManagerCheckTest, ARefusedCommandIsLoggedWithItsReason) {
    LogCapture::expect("wofDeclareWar() -> invalid league");
    LogCapture::expect("wofRejectWar() -> war not found");
    LogCapture::expect("wofSetWarMember() -> war not found");
    LogCapture log;
    wof()->wofDeclareWar(CLAN_LEAGUE_CONQUEROR, clanB());
    wof()->wofRejectWar();
    wof()->wofSetWarMember(502, 6);
    // Comparing the full list also shows that a refusal logs one line and nothing else.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"wofDeclareWar() -> invalid league", "wofRejectWar() -> war not found",
                                        "wofSetWarMember() -> war not found"}));
}

// The pair holds the text for side A first and for side B second, and the flag puts the text on A
// when true and on B when false. The other side stays empty.
TEST_F(WofManagerCheckTest, TheResultTextsGoToTheSideTheFlagNames) {
    using Texts = std::pair<std::string, std::string>;
    EXPECT_EQ(WofManager::getClansResult(WOF_WAR_STATUS_REJECTED, true), (Texts{"LS_BATTLE_REJECTED", ""}));
    EXPECT_EQ(WofManager::getClansResult(WOF_WAR_STATUS_REJECTED, false), (Texts{"", "LS_BATTLE_REJECTED"}));
    EXPECT_EQ(WofManager::getClansResult(WOF_WAR_STATUS_NOT_HAPPENED, true), (Texts{"LS_BATTLE_NOT_HAPPENED", ""}));
    // A status without a text of its own gives two empty strings, whatever the flag.
    EXPECT_EQ(WofManager::getClansResult(static_cast<WofWarStatus>(1), true), (Texts{"", ""}));
}

} // namespace

// ---- Logged battles and replays.

namespace {

std::string zlib(const std::vector<unsigned char>& bytes) { return zlibCompressed(bytes); }

// Packs the bytes of any text, so a test can build data that inflates well but is no encoded map.
std::string zlib(const std::string& text) { return zlib(std::vector<unsigned char>(text.begin(), text.end())); }

// The tests compare this map whole after it has been encoded, packed, inflated and decoded. It has
// nested maps, an empty list and a side without a kill count, which all have to survive the trip
// unchanged.
VariantMap battleData() {
    const VariantMap player{{"shipID", 11}, {"shipType", 1}, {"name", "Ann"}, {"team", 0}};
    return VariantMap{{"time", 1700000000},
                      {"teamA", VariantMap{{"players", VariantVector{Variant(player)}}, {"numKilledShips", 1}}},
                      {"teamB", VariantMap{{"players", VariantVector()}}},
                      {"events", VariantVector{Variant(VariantMap{{"type", "shipKill"}, {"shipID", 11}})}}};
}

// Id 70 appears in the log lines and popups, which shows that the entry was passed along.
VariantMap logWith(const VariantVector& battles) { return VariantMap{{"ID", 70}, {"Battles", battles}}; }

Variant stage(const std::string& file, const Variant& size) {
    return Variant(VariantMap{{"File", file}, {"Size", size}});
}

class WofManagerBattleTest : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The scene has to run first, because the popups and message boxes are put on it.
        scene = runScene();
        // The summary popups the battle data opens; their art is not in the package.
        installWofLogLayouts(package.path(), {"menu_wof_popup_battle", "menu_cw_pa_popup_battle"});
        serveReplays(server, manifest);
        GameServer::getInstance()->_loggedIn = true;
        LogCapture::expect(std::regex(R"(WofManager::loadAndPlayReplay\(\) -> refused size .*)"));
    }

    void TearDown() override {
        // The cache goes while the server and the manifest folder, members of this fixture, still
        // exist; they are destroyed after TearDown().
        ReplayCache::destroyInstance();
        ClanManagerFixture::TearDown();
    }

    static WofManager* wof() { return WofManager::getInstance(); }
    static ReplayCache* cache() { return ReplayCache::getInstance(); }

    // `dt` is the game time each frame adds, so a test decides exactly when the half-second job
    // falls due.
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    // Runs frames without time (bounded: 10 s) until `done`.
    template <typename Done> static void runUntil(Done done) {
        // The sleep gives a download real time to finish, while the frames add no game time. A
        // delayed replay job therefore never falls due in here. When the limit is reached the loop
        // just ends, and the caller's next check has to notice.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::Director::getInstance()->mainLoop(0.0f);
        }
    }

    // The text of the message box on the scene; empty when none is shown.
    std::string messageText() const {
        // Looks at the first box found. A box with neither of the two known texts gives "other",
        // so that an unexpected message is not taken for none.
        const std::vector<MenuMessage*> messages = childrenOf<MenuMessage>(scene);
        if (messages.empty()) {
            return std::string();
        }
        const std::vector<std::string> texts = textsUnder(messages[0]);
        for (const char* text : {"LS_REPLAY_DATA_ERROR", "LS_BATTLE_NOT_HAPPENED"}) {
            if (std::find(texts.begin(), texts.end(), text) != texts.end()) {
                return text;
            }
        }
        return "other";
    }

    // Takes the bytes as the server would send them, that is packed, and lets a test play a file
    // without a download.
    void putCached(const std::string& name, const std::string& bytes) {
        engine::Data data;
        data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<ssize_t>(bytes.size()));
        cache()->save(name, data);
    }

    engine::Scene* scene = nullptr;
    HttpTestServer server;
    TempDir manifest;
};

// Stage numbers start at 1, as the play calls use them: stage 1 is the first element, while 0 and
// a number past the end give an empty map. An element that is not a map does the same, as does an
// entry without battles.
TEST_F(WofManagerBattleTest, ABattleRecordIsAddressedFromOne) {
    const VariantMap log = logWith({stage("a", 1), stage("b", 2), Variant(5)});
    EXPECT_TRUE(WofManager::getWofLogBattleData(log, 0).empty());
    EXPECT_EQ(Helper::getMapString(WofManager::getWofLogBattleData(log, 1), "File"), "a");
    EXPECT_EQ(Helper::getMapString(WofManager::getWofLogBattleData(log, 2), "File"), "b");
    EXPECT_TRUE(WofManager::getWofLogBattleData(log, 3).empty()) << "not a map";
    EXPECT_TRUE(WofManager::getWofLogBattleData(log, 4).empty());
    EXPECT_TRUE(WofManager::getWofLogBattleData(VariantMap(), 1).empty());
}

TEST_F(WofManagerBattleTest, BattleDataIsInflatedDecodedAndShownInItsKindsPopup) {
    const std::string packed = zlib(SfsEncoder().encode(battleData()));
    // The battle kind, the entry and the stage given here have to be kept until the reply, which
    // carries nothing but the packed data.
    wof()->playWofLogBattleData(WOF_BATTLE_MASTER, logWith({}), 2);
    ASSERT_TRUE(waitsFor("requestWofLogBattleData"));
    playReply("requestWofLogBattleData", VariantMap{{"data", packed}});
    ASSERT_NE(MenuWofLogBattle::_instance, nullptr);
    EXPECT_EQ(MenuWofLogBattle::_instance->getParent(), GameLogic::getInstance()->getTopmost());
    // The popup hangs on the topmost node at the manager's own order.
    EXPECT_EQ(MenuWofLogBattle::_instance->getLocalZOrder(), WofManager::kPopupZOrder);
    EXPECT_EQ(MenuWofLogBattle::_instance->getType(), WOF_BATTLE_MASTER);
    EXPECT_EQ(MenuWofLogBattle::_instance->getBattleData(), battleData());
    EXPECT_EQ(Helper::getMapInt(MenuWofLogBattle::_instance->getLogEntry(), "ID"), 70);

    // A pillage stage's log replaces it; a conquest war's opens nothing.
    WofManager::onWofLogBattleData(WOF_BATTLE_CW_PILLAGE, logWith({}), 1, VariantMap{{"data", packed}});
    // Lets a frame pass before looking whether the replaced popup is gone.
    frames(1, 0.0f);
    EXPECT_EQ(MenuWofLogBattle::_instance, nullptr);
    ASSERT_NE(MenuWofLogBattleCwPillage::_instance, nullptr);
    EXPECT_EQ(MenuWofLogBattleCwPillage::_instance->getBattleData(), battleData());
    // This kind has no popup, so good data changes nothing and the pillage popup stays open.
    WofManager::onWofLogBattleData(WOF_BATTLE_CW_WAR, logWith({}), 1, VariantMap{{"data", packed}});
    EXPECT_NE(MenuWofLogBattleCwPillage::_instance, nullptr);
    EXPECT_EQ(MenuWofLogBattle::_instance, nullptr);
}

// A reply without data means that the battle was not fought. The kind used here is one that opens
// no popup, which shows that the missing data is reported before the kind is looked at.
TEST_F(WofManagerBattleTest, EmptyDataShowsThatTheBattleDidNotTakePlace) {
    for (const VariantMap& reply : {VariantMap(), VariantMap{{"data", ""}}}) {
        // Removes the box of the previous round, which messageText() would otherwise read again.
        scene->removeChildByName("__message__");
        WofManager::onWofLogBattleData(WOF_BATTLE_CW_WAR, logWith({}), 1, reply);
        EXPECT_EQ(messageText(), "LS_BATTLE_NOT_HAPPENED");
    }
}

// The log tells two failures apart: "data is null" when inflating gives nothing, and "data is
// invalid" when the inflated bytes do not decode to a map. Neither opens a popup or shows a
// message.
TEST_F(WofManagerBattleTest, DataThatDoesNotInflateOrDecodeIsLoggedAndOpensNothing) {
    // One byte more than the cap, of a map that would decode.
    std::vector<unsigned char> oversized = SfsEncoder().encode(VariantMap{{"pad", std::string(100, 'x')}});
    // The encoded map stays intact at the front and zeros follow, so it is the size limit that has
    // to stop it and not the decoder.
    oversized.resize(WofManager::kBattleDataMaxSize + 1, 0);
    const struct {
        const char* name;
        std::string data;
        const char* line;
    } cases[] = {
        {"corrupt", "not zlib at all", "data is null"},
        {"oversized", zlib(oversized), "data is null"},
        {"not a map", zlib("plain text, no binary object"), "data is invalid"},
    };
    LogCapture::expect(std::regex(R"(uncompressData\(\) -> error:-?[0-9]+)"));
    LogCapture::expect(std::regex(R"(DataConverter::.* -> .*)"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Kind, entry and stage, here 0, 70 and 3, are repeated in the log line, so a report can
        // be traced to its battle.
        WofManager::onWofLogBattleData(WOF_BATTLE_EXPERT, logWith({}), 3, VariantMap{{"data", c.data}});
        EXPECT_TRUE(
            log.contains(std::string("requestWofLogBattleData(battleType[0] logID[70] stage[3]) -> ") + c.line));
        EXPECT_EQ(MenuWofLogBattle::_instance, nullptr);
        EXPECT_EQ(messageText(), "");
    }
}

// The flag reports whether a download was already running when the call came: false for the call
// that starts it and true for the second. The second call joins the first download, so the server
// sees one request.
TEST_F(WofManagerBattleTest, TwoAsksWhileDownloadingStartOneDownloadAndReportIt) {
    server.put("/replays/r1.rpl", zlib("replay"));
    // The size is the unpacked length: "replay" has 6 bytes.
    const VariantMap log = logWith({stage("r1.rpl", 6)});
    // Starts with the opposite of the first answer, so that the write can be seen.
    bool downloading = true;
    wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, log, 1, &downloading);
    EXPECT_FALSE(downloading);
    EXPECT_TRUE(cache()->isDownloading("r1.rpl"));
    wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, log, 1, &downloading);
    EXPECT_TRUE(downloading);
    EXPECT_EQ(cache()->getPendingCount(), 1u);
    runUntil([] { return cache()->has("r1.rpl"); });
    // A few more frames let the finished download reach the manager, which then schedules the job;
    // as no game time passes, the job is still waiting when it is looked for.
    frames(3, 0.0f);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/replays/r1.rpl"}));
    // The download played it: the job waits for its half second.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(WofManager::kReplayJobKey, wof()));
}

// An empty file name, a size of 0 and a missing stage each end the call early, for the normal and
// the instant play alike: no download, no job.
TEST_F(WofManagerBattleTest, NothingHappensWithoutAFileOrASize) {
    // A call that starts a download writes false, so a value that is still true shows that none of
    // them got that far.
    bool downloading = true;
    for (const VariantMap& log : {logWith({stage("", 5)}), logWith({stage("r.rpl", 0)}), logWith({})}) {
        wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, log, 1, &downloading);
        wof()->playWofLogBattleReplayInstant(log, 1);
    }
    EXPECT_TRUE(downloading) << "the flag is not written";
    EXPECT_EQ(cache()->getPendingCount(), 0u);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(WofManager::kReplayJobKey, wof()));
}

// Cancelling is the player's or a screen's own doing and stays silent, whereas a file the server
// does not have brings up the error.
TEST_F(WofManagerBattleTest, ACancelledDownloadShowsNothingAndAFailedOneTheError) {
    // The flag is optional; a caller that does not care passes null.
    wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, logWith({stage("gone.rpl", 9)}), 1, nullptr);
    cache()->clearDownloads();
    frames(3, 0.0f);
    EXPECT_EQ(messageText(), "");

    LogCapture::expect(std::regex(R"(ReplayCache::onTaskError\(\) \[absent\.rpl\] -> .*)"));
    wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, logWith({stage("absent.rpl", 9)}), 1, nullptr);
    runUntil([this] { return !messageText().empty(); });
    EXPECT_EQ(messageText(), "LS_REPLAY_DATA_ERROR");
}

// The cache refuses the name before it asks the server, so the request list stays empty. The
// caller still hears of the failure and shows the same message as for a failed download.
TEST_F(WofManagerBattleTest, ANameThatWouldLeaveTheFolderIsRefusedWithTheError) {
    LogCapture::expect("ReplayCache::download() -> refused file name [../x]");
    wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, logWith({stage("../x", 9)}), 1, nullptr);
    runUntil([this] { return !messageText().empty(); });
    EXPECT_EQ(messageText(), "LS_REPLAY_DATA_ERROR");
    EXPECT_TRUE(server.requests().empty());
}

// The size comes from the server's log entry and is checked before the file is unpacked, since it
// says how many bytes to expect.
TEST_F(WofManagerBattleTest, ASizeOutsideWhatTheFileCanHoldIsRefused) {
    const std::string packed = zlib(std::string(64, 'r'));
    putCached("r.rpl", packed);
    const int length = static_cast<int>(packed.size());
    // One size below zero and one larger than a zlib stream of this length can unpack to.
    for (int size : {-1, 1033 * length}) {
        SCOPED_TRACE(size);
        scene->removeChildByName("__message__");
        LogCapture log;
        wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, logWith({stage("r.rpl", size)}), 1, nullptr);
        frames(1, 0.0f);
        // Two frames of 0.3 seconds make 0.6, enough for the half-second job to run.
        frames(2, 0.3f);
        EXPECT_TRUE(
            log.contains("WofManager::loadAndPlayReplay() -> refused size [" + std::to_string(size) + "] of [r.rpl]"));
        EXPECT_EQ(messageText(), "LS_REPLAY_DATA_ERROR");
        // The loading mark has to go on a refusal too, or it would stay on the screen.
        EXPECT_EQ(GameLogic::getInstance()->getTopmost()->getChildByName("__loading__"), nullptr);
    }
}

// Both plays share one job key, so the second call replaces the waiting job and starts its half
// second anew. The sizes -1 and -2 serve as marks: both are refused, and the refusal names the
// file of the job that ran.
TEST_F(WofManagerBattleTest, ASecondPlayWithinHalfASecondReplacesTheFirst) {
    putCached("a.rpl", zlib("first"));
    putCached("b.rpl", zlib("second"));
    LogCapture log;
    // The jobs that ran, by the sizes they refused.
    const auto played = [&log] {
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            // A match at position 0 means that the line begins with this text.
            if (line.rfind("WofManager::loadAndPlayReplay()", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    };
    wof()->playWofLogBattleReplayInstant(logWith({stage("a.rpl", -1)}), 1);
    // The loading mark appears at once and covers the delay before the job runs.
    EXPECT_NE(GameLogic::getInstance()->getTopmost()->getChildByName("__loading__"), nullptr);
    frames(1, 0.3f);
    wof()->playWofLogBattleReplayInstant(logWith({stage("b.rpl", -2)}), 1);
    // 0.6 seconds after the first call, but 0.3 after the second: a job left over from the first
    // would have run by now.
    frames(1, 0.3f);
    EXPECT_TRUE(played().empty()) << "the first job did not run";
    // Now 0.6 seconds have passed since the second call, and its job runs.
    frames(1, 0.3f);
    EXPECT_EQ(played(), (std::vector<std::string>{"WofManager::loadAndPlayReplay() -> refused size [-2] of [b.rpl]"}));
}

// The stated size 12 is the true length of the text, so the size check passes and it is the reader
// that refuses the content. At 0.4 seconds nothing has happened yet; at 0.6 the job has run and
// the error is shown.
TEST_F(WofManagerBattleTest, AReplayThatIsNoReplayGivesTheErrorAfterItsDelay) {
    putCached("bad.rpl", zlib("not a replay"));
    LogCapture::expect("ReplayReader::open() -> not a replay");
    wof()->playWofLogBattleReplay(WOF_BATTLE_EXPERT, logWith({stage("bad.rpl", 12)}), 1, nullptr);
    frames(1, 0.4f);
    EXPECT_EQ(messageText(), "");
    frames(1, 0.2f);
    EXPECT_EQ(messageText(), "LS_REPLAY_DATA_ERROR");
    // The battle screen must not be left open behind the error.
    EXPECT_EQ(MenuReplayBattle::_instance, nullptr);
}

} // namespace
