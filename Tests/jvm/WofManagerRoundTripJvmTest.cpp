// League commands on the wire: the logged-in account's league manager asks for the
// league state and declares a war, and the scripted server answers the declaration
// with the push of the same name, which the manager applies when it comes back
// through the bridge. A declaration the server refuses gets no push.
#include "AccountRoundTripFixture.h"

#include "LogCapture.h"

#include "../fleets/WofRecorder.h"
#include "fleets/ConquerManager.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test logs an account in, scripts the server's answer, calls one manager command and
// compares the exact line that went out. The answer takes effect only during frame(), so state
// checked before it is the old state and state checked after it is the applied one. sent() hands
// over the recorded lines and empties the record, so each check of it covers only the commands
// since the last one. The league managers are singletons and are destroyed on both sides of each
// test, so that no war or season carries over.
struct Caller : GameServerDelegate {};

// Player 41 heads fleet 77 (Master league); fleet 88 (Master, battle window from 20:00
// GMT) is open at the session's 22:13.
class WofManagerRoundTripTest : public AccountRoundTripFixture {
protected:
    static constexpr int kClanID = 77;

    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        Config::init();
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
    }

    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    // The Master price of 300 fits the 500 gold of account() and leaves 200, the sum that the
    // scripted push carries.
    std::string gameDataPatch() const override {
        return "INSERT INTO CONFIG VALUES ('ExpertBattleCostGold', 100, 100, 100),"
               " ('MasterBattleCostGold', 300, 300, 300);";
    }

    // The clan has level 3 here and level 4 in war(), so a level of 4 after a push can only have
    // come from the war's ClanA map.
    static VariantMap account() {
        VariantMap profile = freshAccount();
        profile["Clan"] = VariantMap{{"ID", kClanID}, {"League", 2}, {"BattleHour", 20}, {"Level", 3}};
        profile["ClanRole"] = static_cast<int>(CLAN_ROLE_HEAD);
        profile["Gold"] = 500;
        return profile;
    }

    static VariantMap clanB() { return VariantMap{{"ID", 88}, {"League", 2}, {"BattleHour", 20}}; }

    static VariantMap war() {
        return VariantMap{{"ID", 9},         {"State", 0},
                          {"League", 2},     {"ClanAID", kClanID},
                          {"ClanBID", 88},   {"ClanA", VariantMap{{"ID", kClanID}, {"Level", 4}}},
                          {"ClanB", clanB()}};
    }

    static WofManager* wof() { return WofManager::getInstance(); }
};

TEST_F(WofManagerRoundTripTest, TheStateReplySetsSeasonAndWarBeforeTheCallerHearsIt) {
    logIn(account());
    const VariantMap season{{"StartTime", 100}, {"FinishTime", 2000000000}, {"MasterRound", 2}};
    answer("requestWofState", VariantMap{{"war", war()}, {"season", season}});
    Caller caller;
    std::vector<int> heard;
    // The callback reads the manager and not the reply it is handed, so hearing 88 proves that the
    // war was stored before the callback ran.
    wof()->requestWofState(&caller, [&heard](const VariantMap&) { heard.push_back(wof()->getWarClanBID()); });
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"requestWofState\"}"}));
    frame();
    EXPECT_EQ(heard, (std::vector<int>{88}));
    EXPECT_EQ(wof()->getSeason(), season);
    EXPECT_TRUE(wof()->isSeasonActive());
    EXPECT_EQ(wof()->getMasterRound(), 2);
}

TEST_F(WofManagerRoundTripTest, ADeclarationGoesOutAndItsPushSetsGoldWarAndFleet) {
    logIn(account());
    WofRecorder observer;
    // The answer must be scripted before the command is called. The senderID 41 is the logged-in
    // player and comes back as the last number of the observer's line.
    ScriptedGameServer::answerCommand("cmd_profile", "wofDeclareWar", "wofDeclareWar",
                                      VariantMap{{"senderID", 41}, {"gold", 200}, {"war", war()}}, 0.0);
    wof()->wofDeclareWar(CLAN_LEAGUE_MASTER, clanB());
    EXPECT_EQ(sent(),
              (Lines{"cmd_profile room=none {clanBID: INT 88, cmd: UTF_STRING \"wofDeclareWar\", league: INT 2}"}));
    frame();
    EXPECT_EQ(player->getGold(), 200);
    EXPECT_EQ(wof()->getWar(), war());
    EXPECT_EQ(player->getClanManager()->getClanLevel(), 4);
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"war 9 wofDeclareWar 41"}));
}

TEST_F(WofManagerRoundTripTest, ARefusedDeclarationLeavesEverything) {
    logIn(account());
    WofRecorder observer;
    // No answer is scripted for this declaration, so it goes out and nothing comes back. Gold
    // stays at 500 because sending alone takes nothing off.
    wof()->wofDeclareWar(CLAN_LEAGUE_MASTER, clanB());
    EXPECT_EQ(sent().size(), 1u);
    frame();
    frame();
    EXPECT_EQ(player->getGold(), 500);
    EXPECT_TRUE(wof()->getWar().empty());
    EXPECT_TRUE(observer.heard.empty());
    // A refused check sends nothing at all.
    LogCapture::expect("wofDeclareWar() -> invalid league");
    // The earlier sent() emptied the record, so the empty list below speaks for this call alone.
    wof()->wofDeclareWar(CLAN_LEAGUE_CONQUEROR, clanB());
    EXPECT_TRUE(sent().empty());
}

TEST_F(WofManagerRoundTripTest, AMemberAssignmentNamesTheWarAndItsPushReplacesTheWar) {
    logIn(account());
    answer("requestWofState", VariantMap{{"war", war()}});
    // Neither a delegate nor a callback is needed here; the request only loads war 9 into the
    // manager. wofSetWarMember() is given just a player and a ship and takes the warID it sends
    // from that stored war.
    wof()->requestWofState(nullptr, {});
    frame();
    // Drops the line of the state request, which would otherwise stand in front of the assignment
    // in the next comparison.
    sent();
    VariantMap assigned = war();
    assigned["ClanAMembers"] = VariantVector{Variant(VariantMap{{"PlayerID", 42}, {"ShipID", 3}})};
    ScriptedGameServer::answerCommand("cmd_profile", "wofSetWarMember", "wofSetWarMember",
                                      VariantMap{{"senderID", 41}, {"war", assigned}}, 0.0);
    wof()->wofSetWarMember(42, 3);
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"wofSetWarMember\", playerID: INT 42, shipID: "
                             "INT 3, warID: INT 9}"}));
    frame();
    // war() has no ClanAMembers, so a count of 1 shows that the pushed war took the place of the
    // stored one.
    EXPECT_EQ(wof()->getWarClanAMembers().size(), 1u);
}

} // namespace
