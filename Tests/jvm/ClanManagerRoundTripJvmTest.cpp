// Fleet commands on the wire: the logged-in account's fleet manager checks locally,
// then sends. Most of these commands wait for no reply (what changes comes back with
// the fleet pushes), so the request the server received is all there is to see; the
// creation's reply is applied before the caller hears of it.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "fleets/ConquerManager.h"
#include "fleets/WofManager.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/ResourceType.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The tests call ClanManager directly on a logged-in account and compare the request lines the
// scripted server received. State is prepared through the account record given to logIn() or
// through the player's local setters, so a command's own checks can be made to pass or fail. A
// refused command shows as a false result, a log line where the manager writes one, and an empty
// sent(). The empty delegate here only stands for the party that asks for a reply.
struct Caller : GameServerDelegate {};

class ClanManagerRoundTripTest : public AccountRoundTripFixture {
protected:
    static constexpr int kClanID = 77;

    // Both managers are singletons that would otherwise carry fleets and wars from one test into
    // the next. They are dropped before the test logs in.
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
    }

    // The reverse of SetUp(): the managers go first, then the account beneath them.
    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    // The account stands in fleet 77 (level 1, in no league, 800 gold in its chest).
    static VariantMap accountInFleet(EClanRole role) {
        // Starts from the account without a fleet and adds the two entries that make it a member.
        // Level 1 and 800 gold are what the upgrade row below relies on, and only the role differs
        // between tests.
        VariantMap account = freshAccount();
        account["Clan"] =
            VariantMap{{"ID", kClanID}, {"Name", "Iron Tide"}, {"Icon", 6}, {"Level", 1}, {"League", 0}, {"Gold", 800}};
        account["ClanRole"] = static_cast<int>(role);
        return account;
    }

    ClanManager* clans() const { return player->getClanManager(); }

    // The handlers waiting under a name: the fleet pushes wait under some names for good.
    size_t waiting(const std::string& command) const { return session->getResponses(command).size(); }
};

TEST_F(ClanManagerRoundTripTest, CreatingAFleetNeedsThreeThousandGoldAndTheReplyIsStoredBeforeTheCallerHearsIt) {
    logIn();
    Caller caller;
    std::vector<int> callerSaw;
    // The callback notes the fleet ID at the moment it is called. An entry of 77 proves the reply
    // was already stored; 0 would mean the caller heard of it too early.
    const ClanManager::Callback callback = [&](const VariantMap&) { callerSaw.push_back(clans()->getClanID()); };
    // Scripted ahead of both attempts. The first never reaches the server, so the reply is still
    // there for the second.
    answer("clanCreate", VariantMap{{"clan", VariantMap{{"ID", kClanID}, {"Name", "Iron Tide"}, {"Icon", 6}}},
                                    {"clanRole", static_cast<int>(CLAN_ROLE_HEAD)},
                                    {"gold", 0}});

    // One gold short of the price, then exactly the price: 2999 is refused locally and 3000 goes
    // out, so the limit itself is enough.
    player->setGoldLocal(2999);
    LogCapture log;
    EXPECT_FALSE(clans()->clanCreate(true, "Iron Tide", "IRT", "We sail at dawn", 6, &caller, callback));
    EXPECT_TRUE(log.contains("clanCreate() -> insufficient GOLD"));
    EXPECT_TRUE(sent().empty());

    player->setGoldLocal(3000);
    ASSERT_TRUE(clans()->clanCreate(true, "Iron Tide", "IRT", "We sail at dawn", 6, &caller, callback));
    // The slot is not among the arguments passed above; the manager adds it as 0.
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {closed: BOOL true, cmd: UTF_STRING \"clanCreate\", "
                             "desc: UTF_STRING \"We sail at dawn\", icon: INT 6, name: UTF_STRING \"Iron Tide\", "
                             "shortName: UTF_STRING \"IRT\", slot: INT 0}"}));
    EXPECT_EQ(clans()->getClanID(), 0) << "nothing changes before the server answers";
    frame();
    EXPECT_EQ(clans()->getClanID(), kClanID);
    EXPECT_EQ(clans()->getClanName(), "Iron Tide");
    EXPECT_EQ(player->getClanRole(), CLAN_ROLE_HEAD);
    // The 0 is the reply's own total, matching 3000 in hand less the price of 3000.
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(callerSaw, (std::vector<int>{kClanID})) << "once, after the fleet was stored";
    // The creation does wait for a reply, unlike the commands further down, and its handler must
    // be gone once the reply was handed over.
    EXPECT_EQ(waiting("clanCreate"), 0u);
}

TEST_F(ClanManagerRoundTripTest, OnlyACoLeaderOrTheHeadSendsTheBattleHour) {
    const struct {
        EClanRole role;
        Lines wire;
    } cases[] = {
        {CLAN_ROLE_OFFICER, {}},
        {CLAN_ROLE_CO_LEADER, {"cmd_profile room=none {cmd: UTF_STRING \"setClanBattleHour\", hour: INT 20}"}},
        {CLAN_ROLE_HEAD, {"cmd_profile room=none {cmd: UTF_STRING \"setClanBattleHour\", hour: INT 20}"}},
    };
    // One login serves all the cases; each then sets its role locally, so nothing but the role
    // changes between them.
    logIn(accountInFleet(CLAN_ROLE_MEMBER));
    // The count is compared before and after rather than with zero, because a fleet push may have
    // a lasting handler under this name.
    const size_t before = waiting("setClanBattleHour");
    for (const auto& c : cases) {
        SCOPED_TRACE("role " + std::to_string(static_cast<int>(c.role)));
        player->setClanRoleLocal(c.role);
        // An empty wire doubles as the expected refusal: for the officer the call must return
        // false and send nothing.
        EXPECT_EQ(clans()->setClanBattleHourGmt(20), !c.wire.empty());
        EXPECT_EQ(sent(), c.wire);
        EXPECT_EQ(waiting("setClanBattleHour"), before);
    }
}

TEST_F(ClanManagerRoundTripTest, ADistributionSendsEverySixResourcesAndItsMembers) {
    logIn(accountInFleet(CLAN_ROLE_CO_LEADER));
    // Three of the fleet's six resources are left out on purpose. Crew points, debris and fuel
    // still go out, each as 0, so the request has the same fields whatever the map holds.
    const std::map<ResourceType, int> amounts{{RESOURCE_GOLD, 10},
                                              {RESOURCE_STEEL, 200},
                                              {RESOURCE_CREW_XP, 5},
                                              // Not one of the fleet's resources: never sent.
                                              {RESOURCE_RANGE_POINTS, 9}};
    ASSERT_TRUE(clans()->distributeClanResources({501, 502}, amounts));
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {cmd: UTF_STRING \"distributeClanResources\", crewPoints: INT 0, "
                             "crewXP: INT 5, debris: INT 0, fuel: INT 0, gold: INT 10, "
                             "memberIDs: SFS_ARRAY [INT 501, INT 502], steel: INT 200}"}));

    // Each row spoils one argument and keeps the other usable. In the second the only amount above
    // zero is 9 range points, which does not count for the fleet, so nothing is left to hand out.
    const struct {
        std::vector<int> members;
        std::map<ResourceType, int> amounts;
        const char* refusal;
    } refusals[] = {
        {{}, amounts, "distributeClanResources() -> member list empty"},
        {{501}, {{RESOURCE_GOLD, 0}, {RESOURCE_RANGE_POINTS, 9}}, "distributeClanResources() -> no resouces"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.refusal);
        LogCapture log;
        EXPECT_FALSE(clans()->distributeClanResources(r.members, r.amounts));
        EXPECT_TRUE(log.contains(r.refusal));
        EXPECT_TRUE(sent().empty());
    }

    // The amounts are those that went through for the co-leader, so the role alone causes this
    // refusal.
    player->setClanRoleLocal(CLAN_ROLE_OFFICER);
    LogCapture log;
    EXPECT_FALSE(clans()->distributeClanResources({501}, amounts));
    EXPECT_TRUE(log.contains("distributeClanResources() -> player is not clan head"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ClanManagerRoundTripTest, CommandsWithoutAReplySendTheirParametersAndLeaveNothingWaiting) {
    logIn(accountInFleet(CLAN_ROLE_CO_LEADER));
    // The rows share one login and no reply is scripted. Leaving comes first, yet joining a league
    // and upgrading still pass their local checks afterwards, so the manager must keep the fleet
    // as it is until the server speaks. Commands that report success are checked inside their own
    // lambda, because the table's call returns nothing.
    const struct {
        const char* command;
        std::function<void(ClanManager*)> call;
        const char* wire;
    } cases[] = {
        {"clanLeave", [](ClanManager* c) { c->clanLeave(0); }, "{cmd: UTF_STRING \"clanLeave\", playerID: INT 0}"},
        {"clanInvite", [](ClanManager* c) { c->clanInvite(88); },
         "{cmd: UTF_STRING \"clanInvite\", recipientPlayerID: INT 88}"},
        {"clanThrowOutFromLeague", [](ClanManager* c) { c->clanThrowOutFromLeague(99); },
         "{clanID: INT 99, cmd: UTF_STRING \"clanThrowOutFromLeague\"}"},
        {"clanJoinToLeague", [](ClanManager* c) { EXPECT_TRUE(c->clanJoinToLeague(CLAN_LEAGUE_EXPERT)); },
         "{cmd: UTF_STRING \"clanJoinToLeague\", league: INT 1}"},
        {"setClanMemberRole", [](ClanManager* c) { c->setClanMemberRole(88, CLAN_ROLE_OFFICER); },
         "{cmd: UTF_STRING \"setClanMemberRole\", memberClanRole: INT 3, memberPlayerID: INT 88}"},
        // Level 2 costs 500 gold of the fleet's 800.
        {"upgradeClan", [](ClanManager* c) { EXPECT_TRUE(c->upgradeClan()); }, "{cmd: UTF_STRING \"upgradeClan\"}"},
        {"deleteFavoriteClan", [](ClanManager* c) { c->deleteFavoriteClan(99); },
         "{clanID: INT 99, cmd: UTF_STRING \"deleteFavoriteClan\"}"},
        {"clanNotifications", [](ClanManager* c) { c->enableClanNotifications(false); },
         "{cmd: UTF_STRING \"clanNotifications\", enable: BOOL false}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A handler left behind by a command without a reply would pile up with each call; an
        // equal count before and after shows that none was added.
        const size_t before = waiting(c.command);
        c.call(clans());
        EXPECT_EQ(sent(), (Lines{std::string("cmd_profile room=none ") + c.wire}));
        EXPECT_EQ(waiting(c.command), before);
    }
}

} // namespace
