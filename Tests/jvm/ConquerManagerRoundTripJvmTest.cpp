// Conquest-war commands on the wire: the logged-in account's conquest manager checks
// locally, then sends, and the scripted server answers each change with the push of the
// same name, which the manager applies when it comes back through the bridge. A
// command the server refuses gets no push and leaves the copy as it was.
#include "AccountRoundTripFixture.h"

#include "fleets/ConquerManager.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Helper.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The tests load one small world through enterWorld() and then run ConquerManager commands against
// it. A row of play() scripts the push, makes the call, compares the request, runs a frame and
// checks the stored copy, so the rows build on each other and their order counts. Prices and city
// records come from the game-data patch, while the account and world() give the fleets, gold,
// steel and wars. Since the manager is a singleton shared by all of this, it is dropped around
// every test.
struct Caller : GameServerDelegate {};

// Player 41 heads fleet 77 (Conqueror league, battle window 20:00 to 02:00 GMT; the
// session starts at 22:13). Country 1: city 11, the capital of fleet 77, level 9,
// managed by the player; 12 of fleet 88; 14 of fleet 77, attacked by fleet 88 in war 5.
// Country 2: city 21 of fleet 99, whose window (12:00 to 18:00) is closed.
class ConquerManagerRoundTripTest : public AccountRoundTripFixture {
protected:
    static constexpr int kClanID = 77;

    // The base comes first because the settings read by Config::init() include the price that
    // gameDataPatch() adds. The managers are dropped last, so the test's first getInstance()
    // starts with an empty copy.
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        // The declarations' prices are game-data settings.
        Config::init();
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
    }

    // The reverse of SetUp(): the managers go before the account they worked for.
    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    std::string gameDataPatch() const override {
        // The order of the statements counts: CW_LEVEL must have its CostSteel column before the
        // row of four values goes in. That row makes level 10 cost 1000 steel, half of the fleet's
        // 2000. The pillage price of 150 explains the gold in the declaration test: 500 - 150 =
        // 350. Cities 11, 12, 14 and 21 are the ones world() gives to the fleets.
        return "INSERT INTO CW_CITY VALUES (11, 1, 1, 'LS_CW_CITY_11'), (12, 1, 1, 'LS_CW_CITY_12'),"
               " (14, 1, 1, 'LS_CW_CITY_14'), (21, 2, 1, 'LS_CW_CITY_21');"
               "ALTER TABLE CW_LEVEL ADD COLUMN CostSteel INTEGER;"
               "INSERT INTO CW_LEVEL VALUES (10, 50, 11, 1000);"
               "INSERT INTO CONFIG VALUES ('PillageBattleCostGold', 150, 15, 1);";
    }

    static VariantMap account() {
        VariantMap profile = freshAccount();
        profile["Clan"] = VariantMap{{"ID", kClanID}, {"League", 3}, {"BattleHour", 20}, {"Steel", 2000}};
        profile["ClanRole"] = static_cast<int>(CLAN_ROLE_HEAD);
        profile["Gold"] = 500;
        // Taken by reference, so that fuel and condition land in the profile itself; a copy would
        // be thrown away and the ship would log in unchanged.
        VariantMap& ship = nation(profile, kNation)["Ships"].asValueVector()[0].asValueMap();
        ship["Fuel"] = 100;
        ship["Condition"] = 100;
        return profile;
    }

    // Serves both the starting world, with level 9, and the push of the upgrade, with level 10, so
    // the two records differ in nothing but the level.
    static VariantMap capital(int level) {
        return VariantMap{{"ID", 11}, {"FleetID", kClanID}, {"Capital", true}, {"Level", level}, {"ManagerID", 41}};
    }

    // The reply to the state request. The fleets are keyed by their ID as text, and each carries
    // the battle hour its window starts from. War 5 names only the attacking fleet and the
    // defended city; that fleet 77 is the defender follows from city 14 belonging to it.
    static VariantMap world() {
        // Ordinary cities carry an ID and an owner and nothing else, so the manager has to cope
        // with records that have no level or manager.
        const auto city = [](int id, int fleetID) { return Variant(VariantMap{{"ID", id}, {"FleetID", fleetID}}); };
        const auto fleet = [](int id, int hour) { return Variant(VariantMap{{"ID", id}, {"BattleHour", hour}}); };
        return VariantMap{
            {"countries",
             VariantVector{Variant(VariantMap{
                               {"ID", 1}, {"Cities", VariantVector{Variant(capital(9)), city(12, 88), city(14, 77)}}}),
                           Variant(VariantMap{{"ID", 2}, {"Cities", VariantVector{city(21, 99)}}})}},
            {"wars", VariantVector{Variant(
                         VariantMap{{"ID", 5}, {"AttackerClanID", 88}, {"DefenderCityID", 14}, {"State", 0}})}},
            {"clans", VariantMap{{"77", fleet(77, 20)}, {"88", fleet(88, 20)}, {"99", fleet(99, 12)}}}};
    }

    void enterWorld() {
        logIn(account());
        answer("requestConquerWarState", world());
        // No delegate and an empty callback: the reply is stored all the same, which the capital
        // check after the frame confirms.
        conquer()->requestConquerWarState(nullptr, {});
        frame();
        ASSERT_EQ(conquer()->getCapitalCityID(1), 11);
        // Drops the state request, so that the first sent() of a test shows only that test's own
        // commands.
        sent();
    }

    static ConquerManager* conquer() { return ConquerManager::getInstance(); }
    ClanManager* clans() const { return player->getClanManager(); }

    // One command and its answer. The command names both the request and the push, call returns
    // whether the local checks let it go out, wire is the parameter part without the common
    // prefix, and check runs after the push was applied.
    struct Row {
        const char* command;
        std::function<bool(ConquerManager*)> call;
        const char* wire;
        VariantMap push;
        std::function<void()> check;
    };

    // Each row's command goes out with its parameters and its push comes back.
    void play(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.command);
            // Set anew for each row and before the call. Some commands come up twice in a table,
            // and each time they need that row's own push.
            answerCommand(row.command, row.push);
            // A refusal ends the whole run, since later rows depend on what this one would have
            // changed.
            ASSERT_TRUE(row.call(conquer()));
            EXPECT_EQ(sent(), (Lines{std::string("cmd_profile room=none ") + row.wire}));
            // The push has no delay, so one frame is enough to bring it back and apply it.
            frame();
            row.check();
        }
    }

    // Hides the base class's helpers behind the one case used here: the push carries the name of
    // the command that caused it and comes without delay.
    static void answerCommand(const std::string& command, const VariantMap& push) {
        ScriptedGameServer::answerCommand("cmd_profile", command, command, push, 0.0);
    }
};

TEST_F(ConquerManagerRoundTripTest, TheStateRequestIsStoredBeforeTheCallerHearsIt) {
    logIn(account());
    answer("requestConquerWarState", world());
    Caller caller;
    std::vector<bool> atWar;
    // The callback asks the manager itself and not the reply, so a true shows that war 5 over city
    // 14 was stored before the call. The single entry also shows that it was called once.
    conquer()->requestConquerWarState(&caller, [&](const VariantMap&) { atWar.push_back(conquer()->isCityInWar(14)); });
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"requestConquerWarState\"}"}));
    frame();
    EXPECT_EQ(atWar, (std::vector<bool>{true}));
    // Fleet 99 is the one whose hour differs from the 20 of the other two, so a mixed-up record
    // would show.
    EXPECT_EQ(conquer()->getClanBattleHour(99), 12);
}

TEST_F(ConquerManagerRoundTripTest, CityCommandsSendTheirParametersAndTheirPushesUpdateTheCity) {
    enterWorld();
    // The player's ship 11 as a guard of the city at stage 0. The placing row later puts the same
    // ship at stage 1, slot 2, and the withdrawing row empties the list.
    const VariantMap guard{{"PlayerID", 41}, {"ShipID", 11}, {"Stage", 0}};
    // The rows follow one city through a series of states. The steel in the pushes is a total and
    // not a difference: 2000 drops to 1000 with the upgrade and then stands at 1500 after the
    // resources were moved. Ship 11 is made a defender, placed, and withdrawn by sending ship 0.
    // The placing request carries no cityID, although the call names the city. The new manager
    // comes last because from then on city 11 is no longer run by player 41.
    play({
        {"upgradeCity", [](ConquerManager* c) { return c->upgradeCity(1, 11); },
         "{cityID: INT 11, cmd: UTF_STRING \"upgradeCity\"}",
         VariantMap{{"senderID", 41}, {"clanID", kClanID}, {"clanSteel", 1000}, {"city", capital(10)}},
         [this] {
             // Level 10 can only come from the push, as the world was loaded with level 9.
             EXPECT_EQ(conquer()->getCityLevel(1, 11), 10);
             EXPECT_EQ(clans()->getClanSteel(), 1000);
         }},
        {"moveCityResourcesToClan", [](ConquerManager* c) { return c->moveCityResourcesToClan(1, 11); },
         "{cityID: INT 11, cmd: UTF_STRING \"moveCityResourcesToClan\"}",
         VariantMap{{"senderID", 41},
                    {"cityID", 11},
                    {"city", VariantMap{{"Gold", 0}}},
                    {"clan", VariantMap{{"ID", kClanID}, {"Steel", 1500}}}},
         [this] { EXPECT_EQ(clans()->getClanSteel(), 1500); }},
        {"setCityProduceResources", [](ConquerManager* c) { return c->setCityProduceResources(1, 11, true, false); },
         "{cityID: INT 11, cmd: UTF_STRING \"setCityProduceResources\", produceCrewPoints: BOOL false, "
         "produceDebris: BOOL true}",
         VariantMap{{"senderID", 41}, {"cityID", 11}, {"produceDebris", true}, {"produceCrewPoints", false}},
         [] { EXPECT_TRUE(conquer()->getCityProduceDebris(1, 11)); }},
        {"setCityDefenderPlayerShip", [](ConquerManager* c) { return c->setCityDefenderPlayerShip(1, 11, 11); },
         "{cityID: INT 11, cmd: UTF_STRING \"setCityDefenderPlayerShip\", shipID: INT 11}",
         VariantMap{{"senderID", 41}, {"cityID", 11}, {"oldCityID", 0}, {"cityDefenderShips", VariantVector{guard}}},
         [] { EXPECT_TRUE(conquer()->isCityDefenderPlayerShip(11)); }},
        {"placeCityDefenderShip", [](ConquerManager* c) { return c->placeCityDefenderShip(1, 11, 11, 1, 2); },
         "{cmd: UTF_STRING \"placeCityDefenderShip\", shipID: INT 11, slot: INT 2, stage: INT 1}",
         VariantMap{{"senderID", 41},
                    {"cityID", 11},
                    {"defenderShip", VariantMap{{"PlayerID", 41}, {"ShipID", 11}, {"Stage", 1}, {"Slot", 2}}}},
         [] { EXPECT_EQ(conquer()->getCityDefenderShipsForStage(1, 11, 1).size(), 1u); }},
        {"setCityDefenderPlayerShip", [](ConquerManager* c) { return c->setCityDefenderPlayerShip(1, 11, 0); },
         "{cityID: INT 11, cmd: UTF_STRING \"setCityDefenderPlayerShip\", shipID: INT 0}",
         VariantMap{{"senderID", 41}, {"cityID", 11}, {"cityDefenderShips", VariantVector()}},
         [] { EXPECT_FALSE(conquer()->isCityDefenderPlayerShip(11)); }},
        {"setCityManager", [](ConquerManager* c) { return c->setCityManager(1, 11, 42); },
         "{cityID: INT 11, cmd: UTF_STRING \"setCityManager\", managerID: INT 42}",
         VariantMap{{"senderID", 41}, {"cityID", 11}, {"managerID", 42}, {"manager", VariantMap{{"Name", "Bo"}}}},
         [] { EXPECT_EQ(conquer()->getCityManagerID(1, 11), 42); }},
    });
}

TEST_F(ConquerManagerRoundTripTest, DeclarationsAndMemberAssignmentsSendTheirParametersAndTheirPushesComeBack) {
    enterWorld();
    // Members can be assigned only to a pillage or war the manager knows, so each declaration runs
    // before its assignments: pillage 4 and war 9 exist only through the pushes of their rows. War
    // 5 is there from the start. The caller never says which side it is on; the manager works out
    // the defender flag, true for war 5, where fleet 88 attacks, and false for war 9, where the
    // player's own fleet does.
    play({
        {"declarePillage", [](ConquerManager* c) { return c->declarePillage(2, 21); },
         "{cmd: UTF_STRING \"declarePillage\", defenderCityID: INT 21}",
         VariantMap{
             {"senderID", 41},
             {"clanID", kClanID},
             {"gold", 350},
             {"clanTimeToUnlockPillage", 3600},
             {"pillage", VariantMap{{"ID", 4}, {"AttackerClanID", kClanID}, {"DefenderCityID", 21}, {"State", 0}}},
             {"clans", VariantMap()}},
         [this] {
             // The push's gold replaces the old amount: 500 less the pillage price of 150.
             EXPECT_EQ(player->getGold(), 350);
             EXPECT_EQ(clans()->getClanTimeToUnlockPillage(), 3600);
             EXPECT_TRUE(conquer()->isClanInPillageAttack(kClanID));
         }},
        {"setPillageMember", [](ConquerManager* c) { return c->setPillageMember(4, 42, 3); },
         "{cmd: UTF_STRING \"setPillageMember\", pillageID: INT 4, playerID: INT 42, shipID: INT 3}",
         VariantMap{{"senderID", 41},
                    {"pillage", VariantMap{{"ID", 4},
                                           {"AttackerClanID", kClanID},
                                           {"DefenderCityID", 21},
                                           {"Attackers", VariantVector{Variant(VariantMap{{"PlayerID", 42}})}}}}},
         [] { EXPECT_EQ(ConquerManager::getPillageAttackers(*conquer()->getPillage(4)).size(), 1u); }},
        {"declareWar", [](ConquerManager* c) { return c->declareWar(1, 12); },
         "{cmd: UTF_STRING \"declareWar\", defenderCityID: INT 12}",
         VariantMap{{"senderID", 41},
                    {"gold", 250},
                    {"war", VariantMap{{"ID", 9}, {"AttackerClanID", kClanID}, {"DefenderCityID", 12}, {"State", 0}}},
                    {"clans", VariantMap{{"88", VariantMap{{"ID", 88}, {"BattleHour", 20}, {"Name", "Gulls"}}}}}},
         [this] {
             // Again a total taken from the push, down from the 350 the pillage left.
             EXPECT_EQ(player->getGold(), 250);
             EXPECT_TRUE(conquer()->isClanInWarAttack(kClanID));
             // The world was loaded without fleet names, so this one can only come from the clans
             // entry sent along with the war.
             EXPECT_EQ(conquer()->getClanName(88), "Gulls");
         }},
        // The fleet defends city 14 in war 5 and attacks city 12 in war 9.
        {"setWarMember", [](ConquerManager* c) { return c->setWarMember(5, 42, 3); },
         "{cmd: UTF_STRING \"setWarMember\", defender: BOOL true, playerID: INT 42, shipID: INT 3, warID: INT 5}",
         VariantMap{{"senderID", 41},
                    {"war", VariantMap{{"ID", 5},
                                       {"AttackerClanID", 88},
                                       {"DefenderCityID", 14},
                                       {"Defenders", VariantVector{Variant(VariantMap{{"PlayerID", 42}})}}}}},
         [] { EXPECT_EQ(ConquerManager::getWarDefenders(*conquer()->getWar(5)).size(), 1u); }},
        {"setWarMember", [](ConquerManager* c) { return c->setWarMember(9, 43, 4); },
         "{cmd: UTF_STRING \"setWarMember\", defender: BOOL false, playerID: INT 43, shipID: INT 4, warID: INT 9}",
         VariantMap{{"senderID", 41},
                    {"war", VariantMap{{"ID", 9}, {"AttackerClanID", kClanID}, {"DefenderCityID", 12}}}},
         [] { EXPECT_NE(conquer()->getWar(9), nullptr); }},
    });
}

// The server refuses by sending nothing back.
TEST_F(ConquerManagerRoundTripTest, ACommandTheServerRefusesLeavesTheCopyAsItWas) {
    enterWorld();
    // A copy and not a reference: a reference would follow the manager's own record, and the
    // comparison at the end would hold whatever happened.
    const VariantMap before = *conquer()->getCountry(1);
    // Both commands pass the local checks and go out, and neither has a push scripted, which is
    // all a refusal looks like from here.
    ASSERT_TRUE(conquer()->setCityManager(1, 11, 42));
    ASSERT_TRUE(conquer()->declareWar(1, 12));
    EXPECT_EQ(sent().size(), 2u);
    // An accepted push is applied within one frame, so two frames leave room for a change that
    // must not happen.
    frame();
    frame();
    // Compares the whole country, so a new manager entered too early in city 11 would show, as
    // would any other change to a city.
    EXPECT_EQ(*conquer()->getCountry(1), before);
    EXPECT_FALSE(conquer()->isClanInWarAttack(kClanID));
    // The declaration's price is not taken when the request goes out; the gold changes only with
    // the push.
    EXPECT_EQ(player->getGold(), 500);
}

TEST_F(ConquerManagerRoundTripTest, RequestsForTheCallerSendTheirParametersAndHandOverTheReply) {
    enterWorld();
    Caller caller;
    std::vector<std::string> heard;
    // Notes the length of the reply's member list as text. An empty reply would leave a 0, and a
    // callback that never ran would leave no entry at all.
    const auto callback = [&heard](const VariantMap& reply) {
        heard.push_back(std::to_string(Helper::getMapVector(reply, "members").size()));
    };
    // The manager keeps nothing for these requests that the test looks at; the reply goes straight
    // to the caller. The excluded pillage 4 is not in the loaded world, yet its number is sent as
    // given.
    const struct {
        const char* command;
        std::function<void(ConquerManager*)> call;
        const char* wire;
    } cases[] = {
        {"requestClanMembersCounts", [&](ConquerManager* c) { c->requestClanMembersCounts(3, &caller, callback); },
         "{cmd: UTF_STRING \"requestClanMembersCounts\", level: INT 3}"},
        {"requestClanMembersAll", [&](ConquerManager* c) { c->requestClanMembersAll(true, &caller, callback); },
         "{addShips: BOOL true, cmd: UTF_STRING \"requestClanMembersAll\"}"},
        {"requestClanMembersWarFree",
         [&](ConquerManager* c) { c->requestClanMembersWarFree(5, false, &caller, callback); },
         "{addShips: BOOL false, cmd: UTF_STRING \"requestClanMembersWarFree\", excludeWarID: INT 5}"},
        {"requestClanMembersPillageFree",
         [&](ConquerManager* c) { c->requestClanMembersPillageFree(4, true, &caller, callback); },
         "{addShips: BOOL true, cmd: UTF_STRING \"requestClanMembersPillageFree\", excludePillageID: INT 4}"},
        {"requestPlayerShips", [&](ConquerManager* c) { c->requestPlayerShips(42, &caller, callback); },
         "{cmd: UTF_STRING \"requestPlayerShips\", playerID: INT 42}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Without this the entries of earlier rows would stay in the list and the comparison with
        // a single entry would fail from the second row on.
        heard.clear();
        // The same reply with one member serves every row, even the request for ships, because
        // only its way to the callback is tested.
        answer(c.command, VariantMap{{"members", VariantVector{Variant(VariantMap{{"ID", 42}})}}});
        c.call(conquer());
        EXPECT_EQ(sent(), (Lines{std::string("cmd_profile room=none ") + c.wire}));
        frame();
        // One entry for one call, reading 1 for the one member that was sent.
        EXPECT_EQ(heard, (std::vector<std::string>{"1"}));
    }
}

} // namespace
