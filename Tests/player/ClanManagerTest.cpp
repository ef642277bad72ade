/*
 * Checks the player's fleet object against a profile held in memory, with server messages played
 * by hand. A test puts a fleet into the profile, through joinFleet or by writing keys into the
 * live map, and then reads getters, the yes or no of a command, and the log line of a refusal.
 * Where an answer is needed, the command is sent first and reply() then delivers the message to
 * the account's handler and to the caller's callback, if one was given. Profile, server session
 * and the two war managers are shared state, so tables of cases rewrite the values they depend on
 * in each row.
 */
#include "player/ClanManager.h"

#include "ClanManagerFixture.h"
#include "DeviceZone.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "community/MenuInviteTopGameEventJoinedToFleet.h"
#include "fleets/ConquerManager.h"
#include "fleets/WofManager.h"
#include "foundation/Helper.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// 2023-11-15 00:00:00 UTC, the day after the fixture's clock.
constexpr int64_t kMidnight = 1700006400;

class ClanManagerTest : public ClanManagerFixture {};

// An owner for the caller's side of a command.
class Caller : public GameServerDelegate {
public:
    // The lambda keeps a bare pointer to this object, so the Caller has to outlive the wait for
    // the reply. The tests declare it before they send the command and play the reply before it
    // goes out of scope.
    GameServer::ResponseCallback callback() {
        return [this](const VariantMap& reply) { replies.push_back(reply); };
    }
    // Holds copies, one per call, so its size tells how often the callback ran.
    std::vector<VariantMap> replies;
};

// ---- Account state.

TEST_F(ClanManagerTest, GettersReadTheStoredFleetAndItsLeagueRatings) {
    // Announces the line that the write with league 4 provokes further down; 4 lies outside the
    // leagues that have a rating field.
    LogCapture::expect("toRatingFieldSuffix() -> invalid league:4");
    joinFleet(7, CLAN_ROLE_OFFICER);
    // One rating is written under its raw key and read by the getter, the other is written by the
    // setter and read under its raw key. A setter and getter that agreed on a wrong key would
    // therefore still fail.
    clans()->getClan()["RatingExpert"] = 120;
    clans()->setClanRatingValueLocal(CLAN_LEAGUE_MASTER, 30);
    EXPECT_EQ(clans()->getClanID(), 7);
    EXPECT_EQ(clans()->getClanName(), "Fleet 7");
    EXPECT_EQ(clans()->getClanRatingValue(CLAN_LEAGUE_EXPERT), 120);
    EXPECT_EQ(Helper::getMapInt(clans()->getClan(), "RatingMaster"), 30);

    // Reading league 0 gives 0 and logs the invalid league. It does not fall back to the rating of
    // some other league.
    LogCapture log;
    EXPECT_EQ(clans()->getClanRatingValue(CLAN_LEAGUE_NONE), 0);
    EXPECT_TRUE(log.contains("toRatingFieldSuffix() -> invalid league:0"));
    // This has to be a copy. getClan() hands out the live map, and a reference to it would compare
    // equal to itself even after an unwanted write.
    const VariantMap before = clans()->getClan();
    clans()->setClanRatingValueLocal(static_cast<EClanLeague>(4), 99);
    EXPECT_EQ(clans()->getClan(), before);

    // Out of a fleet no role counts.
    player()->getProfile()["Clan"] = VariantMap();
    // Emptying the fleet map is the one change made here; the role given by joinFleet is not set
    // back. The check therefore has to look at the fleet as well as at the rank.
    EXPECT_FALSE(clans()->checkPlayerPrivileges(CLAN_ROLE_ENSIGN));
}

TEST_F(ClanManagerTest, TheShortNameAndTheLeaguePlacesReadTheStoredFleet) {
    // The last row of the table asks for the places of no league, which logs this line.
    LogCapture::expect("toRatingFieldSuffix() -> invalid league:0");
    EXPECT_EQ(clans()->getClanShortName(), "") << "without a fleet";
    EXPECT_EQ(clans()->getClanRatingPlace(CLAN_LEAGUE_EXPERT), 0);
    joinFleet(7, CLAN_ROLE_MEMBER);
    VariantMap& clan = clans()->getClan();
    clan["ShortName"] = "KV";
    clan["PlaceExpert"] = 4;
    clan["PlaceOldExpert"] = 9;
    clan["PlaceMaster"] = 12;
    clan["PlaceOldConqueror"] = 2;
    // A bait for the row without a league: if an invalid league gave an empty suffix and the
    // lookup went on, it would find this plain key and return 77 instead of 0.
    clan["Place"] = 77;
    EXPECT_EQ(clans()->getClanShortName(), "KV");
    struct Case {
        EClanLeague league;
        int place;
        int oldPlace;
    };
    // Master has a current place but no old one, and Conqueror the reverse, so a missing key has
    // to read as 0 and must not borrow the other value: Master gives 12 and 0, Conqueror 0 and 2.
    for (const Case& c : {Case{CLAN_LEAGUE_EXPERT, 4, 9}, Case{CLAN_LEAGUE_MASTER, 12, 0},
                          Case{CLAN_LEAGUE_CONQUEROR, 0, 2}, Case{CLAN_LEAGUE_NONE, 0, 0}}) {
        EXPECT_EQ(clans()->getClanRatingPlace(c.league), c.place) << c.league;
        EXPECT_EQ(clans()->getClanRatingPlaceOld(c.league), c.oldPlace) << c.league;
    }
}

TEST_F(ClanManagerTest, TheFleetsStockReadsBackEachResourceUnderItsOwnKey) {
    // Distinct amounts, so a getter reading a neighbour's key shows.
    joinFleet(7, CLAN_ROLE_HEAD);
    // The arguments run gold, steel, fuel, debris, crew, crew points. They are plain integers, so
    // the compiler would accept a swapped pair, and only the distinct amounts reveal it.
    clans()->setClanResourcesLocal(11, 22, 33, 44, 55, 66);
    EXPECT_EQ(clans()->getClanGold(), 11);
    EXPECT_EQ(clans()->getClanSteel(), 22);
    EXPECT_EQ(clans()->getClanFuel(), 33);
    EXPECT_EQ(clans()->getClanDebris(), 44);
    EXPECT_EQ(clans()->getClanCrew(), 55);
    EXPECT_EQ(clans()->getClanCrewPoints(), 66);
    // The raw keys are pinned too, because the server's fleet map uses the same names and a
    // renamed key shared by setter and getter would otherwise pass.
    EXPECT_EQ(Helper::getMapInt(clans()->getClan(), "Fuel"), 33);
    EXPECT_EQ(Helper::getMapInt(clans()->getClan(), "CrewPoints"), 66);

    // Out of a fleet the stock is empty.
    player()->getProfile()["Clan"] = VariantMap();
    EXPECT_EQ(clans()->getClanFuel(), 0);
    EXPECT_EQ(clans()->getClanDebris(), 0);
    EXPECT_EQ(clans()->getClanCrewPoints(), 0);
    EXPECT_EQ(clans()->getClanCrew(), 0);
}

TEST_F(ClanManagerTest, StoredTimePointsCountDownOnTheServerClock) {
    joinFleet(7, CLAN_ROLE_HEAD);
    // Ban and unlock are stored as points in time, so the getter subtracts the clock: now + 90
    // reads as 90. The pillage setter below takes a duration instead, and 600 reads back as 600.
    clans()->getClan()["CWBanTime"] = static_cast<int>(kPlayerTestNow) + 90;
    clans()->getClan()["WofUnlockTime"] = static_cast<int>(kPlayerTestNow) - 90;
    clans()->setClanTimeToUnlockPillageLocal(600);
    EXPECT_EQ(clans()->getClanCWBanTimeLeft(), 90);
    // The stored moment passed 90 seconds ago. The answer is 0 and not -90.
    EXPECT_EQ(clans()->getClanTimeToUnlockWof(), 0);
    EXPECT_EQ(clans()->getClanTimeToUnlockPillage(), 600);
    // Nothing was stored for this one, and a missing time point counts as already unlocked.
    EXPECT_EQ(clans()->getTimeToBattleHourUnlock(), 0);
}

TEST_F(ClanManagerTest, ValidationRepairsMistypedFleetKeysAndStampsTheFleetIconOnChatMessages) {
    VariantMap& profile = player()->getProfile();
    profile["Clan"] = VariantMap{{"ID", 7}, {"Icon", 12}};
    // One message has no icon and the other an outdated 3; validation has to fill in the first and
    // overwrite the second, both with the fleet's 12.
    profile["ClanChatMessages"] = VariantVector{Variant(VariantMap{{"ID", 1}}), Variant(VariantMap{{"ClanIcon", 3}})};
    // Three kinds of damage are set up for the list keys: a number, a string, and a key that does
    // not exist. Each has to end up as an empty list.
    profile["ClanInventoryItems"] = 5;
    profile["FavoriteClans"] = "none";
    profile.erase("ClanInventoryHistoryItems");
    player()->validateProfile();
    for (const char* key : {"ClanInventoryItems", "ClanInventoryHistoryItems", "FavoriteClans"}) {
        EXPECT_EQ(profile[key], Variant(VariantVector())) << key;
    }
    for (const Variant& message : profile["ClanChatMessages"].asValueVector()) {
        EXPECT_EQ(Helper::getMapInt(message.asValueMap(), "ClanIcon"), 12);
    }

    // The fleet entry itself can be mistyped as well. It becomes an empty map, which the getters
    // read as no fleet.
    profile["Clan"] = 3;
    player()->validateProfile();
    EXPECT_EQ(profile["Clan"], Variant(VariantMap()));
}

// ---- Creation and editing.

TEST_F(ClanManagerTest, CreatingAFleetNeedsThreeThousandGoldAndEditingOneHundred) {
    // The rows sit on both sides of the two prices. With 2999 the creation is refused while the
    // edit still passes, and with 99 both are refused.
    const struct {
        int gold;
        bool create;
        bool edit;
    } cases[] = {{3000, true, true}, {2999, false, true}, {100, false, true}, {99, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("gold " + std::to_string(c.gold));
        player()->setGoldLocal(c.gold);
        LogCapture log;
        EXPECT_EQ(clans()->clanCreate(false, "Name", "NM", "", 1, nullptr, {}), c.create);
        // Sending does not charge the account. In the 3000 row the edit directly after the
        // creation still finds its 100 gold, which it could not if the creation had already taken
        // 3000.
        EXPECT_EQ(clans()->changeClanInfo(false, "NM", "", 1, nullptr, {}), c.edit);
        EXPECT_EQ(log.contains("clanCreate() -> insufficient GOLD"), !c.create);
        EXPECT_EQ(log.contains("changeClanInfo() -> insufficient GOLD"), !c.edit);
        // Without an owner and a callback just the account's own handler waits, so an accepted
        // creation counts 1 here, against 2 when a caller listens too.
        EXPECT_EQ(waiting("clanCreate"), c.create ? 1u : 0u);
        // The creation sent in the 3000 row is never answered. Without a new session it would
        // still be waiting in the 2999 row, which expects none.
        restartSession();
    }
}

TEST_F(ClanManagerTest, TheCreationReplyStoresTheFleetRoleAndGoldBeforeTheCallerHearsIt) {
    player()->setGoldLocal(3500);
    Caller caller;
    int goldSeen = -1;
    // The callback notes the gold at the moment it runs. Seeing 500 and not the 3500 from before
    // proves that the account's handler ran first; -1 would mean that the callback never ran.
    ASSERT_TRUE(clans()->clanCreate(true, "Name", "NM", "d", 4, &caller, [&goldSeen, &caller](const VariantMap& r) {
        goldSeen = player()->getGold();
        caller.replies.push_back(r);
    }));
    // One wait belongs to the account and one to the caller. Both are under the same command name,
    // and the single reply below settles them together.
    ASSERT_EQ(waiting("clanCreate"), 2u);
    reply("clanCreate", VariantMap{{"clan", VariantMap{{"ID", 9}, {"Name", "Name"}}}, {"clanRole", 5}, {"gold", 500}});
    EXPECT_EQ(clans()->getClanID(), 9);
    EXPECT_EQ(player()->getClanRole(), 5);
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_EQ(goldSeen, 500);
    EXPECT_EQ(caller.replies.size(), 1u);
    EXPECT_EQ(waiting("clanCreate"), 0u);
}

TEST_F(ClanManagerTest, AReplyWithoutGoldLeavesTheAccountButStillReachesTheCaller) {
    player()->setGoldLocal(3500);
    Caller caller;
    ASSERT_TRUE(clans()->clanCreate(true, "Name", "NM", "d", 4, &caller, caller.callback()));
    LogCapture log;
    // The role is in the reply, yet it must not be stored: required keys are checked before
    // anything is written, so a half-filled reply cannot leave the account with a role but no
    // fleet.
    reply("clanCreate", VariantMap{{"clanRole", 5}});
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [clanCreate] ignored, missing key [gold]"));
    EXPECT_EQ(player()->getGold(), 3500);
    EXPECT_EQ(player()->getClanRole(), 0);
    // The caller has its own wait and hears the reply even though the account ignored it.
    EXPECT_EQ(caller.replies.size(), 1u);
}

// ---- Joining.

TEST_F(ClanManagerTest, AnAcceptedJoinStoresTheFleetAndShowsTheJoinedBanner) {
    PackageLines::expectNoBannerResources();
    // The banner is looked for among the children of the running scene, so a scene has to run
    // before the reply arrives.
    engine::Scene* scene = runScene();
    Caller caller;
    clans()->clanJoin(9, 44, "key", &caller, caller.callback());
    LogCapture log;
    // A result of 0 is the accepted case. Role and fleet come in the same reply, and the banner
    // takes its name and icon from that fleet.
    reply("clanJoin",
          VariantMap{{"result", 0}, {"clanRole", 1}, {"clan", VariantMap{{"ID", 9}, {"Name", "Ninth"}, {"Icon", 3}}}});
    EXPECT_EQ(clans()->getClanID(), 9);
    EXPECT_EQ(player()->getClanRole(), 1);
    const auto banners = childrenOf<MenuInviteTopGameEventJoinedToFleet>(scene);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->getClanName(), "Ninth");
    EXPECT_EQ(banners[0]->getClanIcon(), 3);
    EXPECT_EQ(banners[0]->getLocalZOrder(), 15);
    EXPECT_TRUE(log.contains("handleClanJoin() -> result[OK] name[Ninth]"));
    EXPECT_EQ(caller.replies.size(), 1u);
}

TEST_F(ClanManagerTest, ARefusedJoinWithAWaitingTimeTellsThePlayerAndKeepsNoFleet) {
    // The bracket for the name is empty because a refusal carries no fleet.
    LogCapture::expect("handleClanJoin() -> result[Failed] name[]");
    engine::Scene* scene = runScene();
    clans()->clanJoin(9, 44, "key", nullptr, {});
    reply("clanJoin", VariantMap{{"result", 1}, {"clanRole", 0}, {"waitTime", 3600}});
    EXPECT_EQ(clans()->getClanID(), 0);
    auto* message = dynamic_cast<MenuMessage*>(scene->getChildByName("__message__"));
    ASSERT_NE(message, nullptr);
    const std::vector<std::string> texts = textsUnder(message);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "LS_JOIN_CLAN"), texts.end());
    // The expected text is built with the same time helper, so this pins the key, the space and
    // the 3600 seconds passed on, and leaves the time format itself free.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "LS_CANNOT_JOIN_CLAN_UNTIL " + Helper::SecondsToTimeString(3600)),
              texts.end());
    EXPECT_EQ(player()->getClanRole(), 0);
    EXPECT_EQ(childrenOf<MenuInviteTopGameEventJoinedToFleet>(scene).size(), 0u);

    // Without a waiting time nothing is shown.
    scene->removeChildByName("__message__");
    clans()->clanJoin(9, 44, "key", nullptr, {});
    reply("clanJoin", VariantMap{{"result", 1}, {"clanRole", 0}});
    // The earlier dialog was taken off the scene before this second refusal, so anything found
    // under the name now could only come from the reply without a waiting time.
    EXPECT_EQ(scene->getChildByName("__message__"), nullptr);
}

// ---- Fleet upgrades and hand-outs.

TEST_F(ClanManagerTest, UpgradeIsSentAtLevelNineWithTheLevelTenCostAndRefusedAtTen) {
    // Each refused row fails on one condition alone: 8999 is one short of the 9000 for level 10,
    // the fleet at level 10 has gold to spare, and the officer has the exact price but not the
    // rank. A co-leader is enough.
    const struct {
        int level;
        EClanRole role;
        int gold;
        const char* refusal;
    } cases[] = {
        {9, CLAN_ROLE_CO_LEADER, 9000, nullptr},
        {9, CLAN_ROLE_HEAD, 8999, "upgradeClan() -> insufficient gold"},
        {10, CLAN_ROLE_HEAD, 100000, "upgradeClan() -> last level reached"},
        {9, CLAN_ROLE_OFFICER, 9000, "upgradeClan() -> player is not clan head"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " role " + std::to_string(c.role) + " gold " +
                     std::to_string(c.gold));
        joinFleet(7, c.role);
        clans()->getClan()["Level"] = c.level;
        // The upgrade is paid from the fleet's stock, so this is the fleet map's Gold and not the
        // gold of the player.
        clans()->getClan()["Gold"] = c.gold;
        LogCapture log;
        EXPECT_EQ(clans()->upgradeClan(), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(log.contains(c.refusal));
        }
    }
}

TEST_F(ClanManagerTest, DistributionNeedsMembersFirstAndThenSomethingToHandOut) {
    joinFleet(7, CLAN_ROLE_CO_LEADER);
    // Zero and negative amounts both count as nothing to hand out; -5 must not be sent as a
    // withdrawal.
    const std::map<ResourceType, int> nothing{{RESOURCE_GOLD, 0}, {RESOURCE_STEEL, -5}};
    const std::map<ResourceType, int> steel{{RESOURCE_STEEL, 1}};
    const struct {
        std::vector<int> members;
        std::map<ResourceType, int> amounts;
        const char* refusal;
    } cases[] = {
        {{}, nothing, "distributeClanResources() -> member list empty"},
        {{}, steel, "distributeClanResources() -> member list empty"},
        {{3, 4}, nothing, "distributeClanResources() -> no resouces"},
        {{3, 4}, {}, "distributeClanResources() -> no resouces"},
        {{3}, steel, nullptr},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        LogCapture log;
        EXPECT_EQ(clans()->distributeClanResources(c.members, c.amounts), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(log.contains(c.refusal));
            // In the first row both arguments are unusable, and only the line about the members
            // may appear. This fixes the order of the two checks.
            if (c.members.empty()) {
                EXPECT_FALSE(log.contains("distributeClanResources() -> no resouces")) << "amounts not looked at";
            }
        }
    }
    player()->setClanRoleLocal(CLAN_ROLE_OFFICER);
    LogCapture log;
    // Members and amounts are the ones accepted in the last row of the table, so the officer's
    // rank is the sole reason for the refusal.
    EXPECT_FALSE(clans()->distributeClanResources({3}, steel));
    EXPECT_TRUE(log.contains("distributeClanResources() -> player is not clan head"));
}

// ---- League entry.

TEST_F(ClanManagerTest, LeagueEntryMovesOnlyFromNoneToExpertAndFromExpertToMaster) {
    // Leagues count up from 0 for none to 3 for Conqueror. The rows with a wrong step use a fleet
    // head and a rating of 5000, so that neither rank nor rating can be what refuses them. The
    // step from 1 to 2 is tried at 1500, at 1499 and with too low a rank.
    const struct {
        int current;
        EClanLeague wanted;
        EClanRole role;
        int expertRating;
        const char* refusal;
    } cases[] = {
        {0, CLAN_LEAGUE_EXPERT, CLAN_ROLE_OFFICER, 0, nullptr},
        {0, CLAN_LEAGUE_EXPERT, CLAN_ROLE_MEMBER, 0, "clanJoinToLeague() -> player is not Officer to start Expert"},
        {0, CLAN_LEAGUE_MASTER, CLAN_ROLE_HEAD, 5000, "clanJoinToLeague() -> cannot join from league:0 to league:2"},
        {1, CLAN_LEAGUE_EXPERT, CLAN_ROLE_HEAD, 5000, "clanJoinToLeague() -> cannot join from league:1 to league:1"},
        {1, CLAN_LEAGUE_MASTER, CLAN_ROLE_CO_LEADER, 1500, nullptr},
        {1, CLAN_LEAGUE_MASTER, CLAN_ROLE_CO_LEADER, 1499, "clanJoinToLeague() -> insufficient expert rating"},
        {1, CLAN_LEAGUE_MASTER, CLAN_ROLE_OFFICER, 1500,
         "clanJoinToLeague() -> player is not CoLeader to start Master"},
        {2, CLAN_LEAGUE_CONQUEROR, CLAN_ROLE_HEAD, 5000, "clanJoinToLeague() -> cannot join from league:2 to league:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.current) + " to " + std::to_string(c.wanted) + " role " +
                     std::to_string(c.role) + " rating " + std::to_string(c.expertRating));
        joinFleet(7, c.role);
        clans()->getClan()["League"] = c.current;
        // The rating is written in each row, including those that expect a wrong step, so that no
        // row depends on the one before it.
        clans()->setClanRatingValueLocal(CLAN_LEAGUE_EXPERT, c.expertRating);
        LogCapture log;
        EXPECT_EQ(clans()->clanJoinToLeague(c.wanted), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(log.contains(c.refusal));
        }
    }
}

// ---- The battle window.

TEST_F(ClanManagerTest, BattleHourTwentyOpensAtTwentyAndClosesAtTwoGmt) {
    // The window lasts six hours and both ends wrap at 24: 20 + 6 = 26 gives 2. An hour outside
    // the day is wrapped first, so -1 becomes 23 and ends at 5, and 24 is the same as 0.
    EXPECT_EQ(ClanManager::getBattleHourRange(20), std::make_pair(20, 2));
    EXPECT_EQ(ClanManager::getBattleHourRange(0), ClanManager::getBattleHourRange(24));
    EXPECT_EQ(ClanManager::getBattleHourRange(-1), std::make_pair(23, 5));
    // At most one of the two countdowns runs at a time. At 03:00 there are 17 hours to 20:00,
    // which is 61200 seconds; at 23:00:01 there are 3599 seconds to midnight and 7200 more to
    // 02:00, which is 10799.
    const struct {
        int64_t time;
        bool open;
        int toOpen;
        int toClose;
    } cases[] = {
        {kMidnight + 5400, true, 0, 1800},    // 01:30
        {kMidnight + 10800, false, 61200, 0}, // 03:00
        {kMidnight + 7200, false, 64800, 0},  // 02:00, the end hour is outside
        {kMidnight - 14400, true, 0, 21600},  // 20:00 the day before
        {kMidnight - 3599, true, 0, 10799},   // 23:00:01
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("seconds after midnight " + std::to_string(c.time - kMidnight));
        setServerTime(c.time);
        // The window that opened yesterday has to be found after midnight too: at 01:30 the hour
        // is smaller than 20, and the battle is still open.
        EXPECT_EQ(clans()->isClanBattleOpen(20), c.open);
        EXPECT_EQ(clans()->getClanTimeToBattleOpen(20), c.toOpen);
        EXPECT_EQ(clans()->getClanTimeToBattleClose(20), c.toClose);
    }
}

TEST_F(ClanManagerTest, TheBattleWindowIsShownInTheDevicesHours) {
    // The zone strings follow the POSIX form, where the sign is reversed: XXX-3 lies three hours
    // ahead of UTC. So 22 becomes 25, shown as 1, and the end 4 becomes 7. With XXX+5 the start 2
    // becomes -3, shown as 21.
    const struct {
        const char* zone;
        int battleHour;
        std::pair<int, int> local;
    } cases[] = {
        {"XXX-3", 22, {1, 7}}, // UTC+3 wraps past midnight
        {"XXX+5", 2, {21, 3}}, // UTC-5 goes back to the day before
        {"UTC0", 20, {20, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone has to be in place before the range is asked for, since the conversion depends
        // on it.
        DeviceZone zone(c.zone);
        EXPECT_EQ(ClanManager::getClanBattleHourRangeLocal(c.battleHour), c.local);
        joinFleet(7, CLAN_ROLE_MEMBER);
        clans()->getClan()["BattleHour"] = c.battleHour;
        EXPECT_EQ(clans()->getClanBattleHour(), c.battleHour);
        EXPECT_EQ(clans()->getClanBattleHourRangeLocal(), c.local) << "the own fleet's hour";
    }
}

TEST_F(ClanManagerTest, WithoutAFleetTheBattleHourIsMidnight) {
    // Fixes the device at UTC; in another zone the range 0 to 6 would come out shifted.
    DeviceZone zone("UTC0");
    EXPECT_EQ(clans()->getClanBattleHour(), 0);
    EXPECT_EQ(clans()->getClanBattleHourRangeLocal(), std::make_pair(0, 6));
}

TEST_F(ClanManagerTest, AnHourRangeOfNoLengthHoldsNoHour) {
    // The first hour belongs to the range and the end hour does not, and a range may run over
    // midnight: 22..4 holds 23 and 3 but not 4 or 12. Equal ends mean an empty range, not a whole
    // day.
    const struct {
        int first;
        int end;
        int hour;
        bool contains;
    } cases[] = {
        {5, 5, 5, false}, {2, 8, 2, true},   {2, 8, 8, false},   {22, 4, 23, true},
        {22, 4, 3, true}, {22, 4, 4, false}, {22, 4, 12, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClanManager::hourRangeContains({c.first, c.end}, c.hour), c.contains)
            << c.first << ".." << c.end << " hour " << c.hour;
    }
}

TEST_F(ClanManagerTest, TheBattleHourIsSetOnlyByCoLeadersOutsideWarsPillagesAndLeagueWars) {
    joinFleet(7, CLAN_ROLE_CO_LEADER);
    EXPECT_TRUE(clans()->setClanBattleHourGmt(20));

    // A league war of the fleet.
    WofManager::getInstance()->updateWar(VariantMap{{"ID", 1}, {"ClanAID", 7}, {"ClanBID", 8}}, false, "wofDeclareWar",
                                         0);
    // The fleet is side A of this war, and being named in it is enough to block the change.
    EXPECT_FALSE(clans()->checkCanSetClanBattleHour());
    // The same war comes again with the flag set to true, which takes it away; the check right
    // after has to pass again.
    WofManager::getInstance()->updateWar(VariantMap{{"ID", 1}, {"ClanAID", 7}, {"ClanBID", 8}}, true, "wofRejectWar",
                                         0);
    EXPECT_TRUE(clans()->checkCanSetClanBattleHour());

    // A conquest war on a city of the fleet, then a pillage by the fleet.
    const VariantVector countries{
        Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{Variant(VariantMap{{"ID", 11}, {"FleetID", 7}})}}})};
    // The war names the attacker, fleet 8, and the city, but not the defending fleet. That fleet 7
    // is involved only follows from the owner of city 11 in the countries, which is why they are
    // part of the message.
    ConquerManager::getInstance()->onConquerWarState(VariantMap{
        {"countries", countries},
        {"wars", VariantVector{Variant(VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 11}})}}});
    EXPECT_FALSE(clans()->checkCanSetClanBattleHour());
    // Here the fleet is the attacker, and city 12 is not in the countries at all, so the
    // attacker's side has to count without any city being found.
    ConquerManager::getInstance()->onConquerWarState(VariantMap{
        {"countries", countries},
        {"pillages", VariantVector{Variant(VariantMap{{"ID", 2}, {"AttackerClanID", 7}, {"DefenderCityID", 12}})}}});
    EXPECT_FALSE(clans()->setClanBattleHourGmt(20));
    // A state without wars and pillages ends both: each message replaces the lists of the one
    // before and does not add to them.
    ConquerManager::getInstance()->onConquerWarState(VariantMap{{"countries", countries}});
    EXPECT_TRUE(clans()->checkCanSetClanBattleHour());

    // No war or pillage is left at this point, so the refusal can only come from the rank.
    player()->setClanRoleLocal(CLAN_ROLE_OFFICER);
    EXPECT_FALSE(clans()->checkCanSetClanBattleHour());
}

// ---- Deliveries.

TEST_F(ClanManagerTest, DeliveryDaysCountDownFromThePeriodAfterEachUpgrade) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    clans()->getClan()["Level"] = 8; // delivery every 7 days
    const int now = static_cast<int>(kPlayerTestNow);
    // The count falls from 7 to 0 on day 7 and starts again at 7 on day 8, so day 10 reads 5. An
    // upgrade time in the future, the row with -3, reads as the full 7.
    const struct {
        int daysAgo;
        int left;
    } cases[] = {{0, 7}, {10, 5}, {7, 0}, {8, 7}, {-3, 7}};
    for (const auto& c : cases) {
        // The extra minute moves each case off the exact turn of a day, where a second more or
        // less would change the result.
        clans()->getClan()["UpgradeTime"] = now - c.daysAgo * 86400 - 60;
        EXPECT_EQ(clans()->getClanDeliveryDaysLeft(), c.left) << c.daysAgo << " days after the upgrade";
    }

    // Levels 0 and 1 have no usable delivery period. The answer is the fixed 100, together with a
    // log line.
    for (int level : {0, 1}) {
        clans()->getClan()["Level"] = level;
        LogCapture log;
        EXPECT_EQ(clans()->getClanDeliveryDaysLeft(), 100) << "level " << level;
        EXPECT_TRUE(log.contains("getClanDeliveryDaysLeft() -> invalid clan level:" + std::to_string(level)));
    }
}

// ---- Inventory.

TEST_F(ClanManagerTest, AnAppliedItemIsReplacedInPlaceAndItsResourcesGoToTheCaptainOfTheCharacter) {
    giveCaptains({0, 3});
    // The reply names a character by ID while the resources are kept per slot. The ID 303 differs
    // from slot 3, so a handler that mixed up the two would not find the captain.
    player()->getCaptain(3)->operator[]("ID") = 303;
    VariantMap& profile = player()->getProfile();
    profile["ClanInventoryItems"] =
        VariantVector{Variant(VariantMap{{"ID", 1}}), Variant(VariantMap{{"ID", 2}}), Variant(VariantMap{{"ID", 3}})};
    player()->setGoldLocal(50);
    player()->setFuelLocal(3, 40);
    Caller caller;
    clans()->applyClanInventoryItem(2, 303, &caller, caller.callback());
    reply("applyClanInventoryItem", VariantMap{{"item", VariantMap{{"ID", 2}, {"Amount", 5}}},
                                               {"historyItem", VariantMap{{"ID", 20}}},
                                               {"charID", 303},
                                               {"gold", 70},
                                               {"steel", 1200}});
    const VariantVector& items = clans()->getClanInventoryItems();
    // The size stays 3 and the new amount is at index 1: the item is overwritten where it stood,
    // not removed and appended.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Helper::getMapInt(items[1].asValueMap(), "Amount"), 5);
    EXPECT_NE(clans()->getClanInventoryHistoryItemByID(20), nullptr);
    EXPECT_EQ(clans()->getClanInventoryItemByID(0), nullptr);
    EXPECT_EQ(player()->getGold(), 70);
    // The steel goes to the slot of character 303 and slot 0 gets none, while gold belongs to the
    // whole account.
    EXPECT_EQ(player()->getSteel(3), 1200);
    EXPECT_EQ(player()->getSteel(0), 0);
    // A resource the reply does not name keeps its stock.
    EXPECT_EQ(player()->getFuel(3), 40);
    EXPECT_EQ(caller.replies.size(), 1u);

    // A used-up item leaves the list.
    clans()->applyClanInventoryItem(1, 303, nullptr, {});
    // This reply has no item and does not say which one was used, so the handler has to know from
    // the command that it was number 1.
    reply("applyClanInventoryItem", VariantMap{{"charID", 303}});
    EXPECT_EQ(clans()->getClanInventoryItemByID(1), nullptr);
    EXPECT_EQ(clans()->getClanInventoryItems().size(), 2u);
}

TEST_F(ClanManagerTest, AnItemsFieldsReadAsStoredAndZeroWhenMissing) {
    const VariantMap fuel{{"ID", 4}, {"ResType", 3}, {"ResCount", 2500}, {"Time", 1700000000}};
    EXPECT_EQ(ClanManager::getClanInventoryItemID(fuel), 4);
    EXPECT_EQ(ClanManager::getClanInventoryItemResType(fuel), RESOURCE_FUEL);
    EXPECT_EQ(ClanManager::getClanInventoryItemResCount(fuel), 2500);
    EXPECT_EQ(ClanManager::getClanInventoryItemTime(fuel), 1700000000);

    const VariantMap bare{{"ID", 5}};
    // A missing type reads as RESOURCE_NONE, so an incomplete item is not taken for a real
    // resource.
    EXPECT_EQ(ClanManager::getClanInventoryItemResType(bare), RESOURCE_NONE);
    EXPECT_EQ(ClanManager::getClanInventoryItemResCount(bare), 0);
    EXPECT_EQ(ClanManager::getClanInventoryItemTime(bare), 0);

    // The readers take the account's own entries.
    player()->getProfile()["ClanInventoryItems"] = VariantVector{Variant(fuel)};
    const VariantMap* stored = clans()->getClanInventoryItemByID(4);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(ClanManager::getClanInventoryItemResCount(*stored), 2500);
}

// ---- Bookmarks.

TEST_F(ClanManagerTest, ARefusedBookmarkTakesBackOnlyWhatItAdded) {
    // The bookmark is added before the server has answered, and a refusal has to undo exactly
    // that. In the third row 9 was there beforehand, so nothing was added and nothing may be taken
    // back.
    const struct {
        const char* name;
        VariantVector before;
        bool succeeded;
        std::vector<int> after;
    } cases[] = {
        {"new, accepted", VariantVector{Variant(4)}, true, {4, 9}},
        {"new, refused", VariantVector{Variant(4)}, false, {4}},
        {"already there, refused", VariantVector{Variant(9), Variant(4)}, false, {9, 4}},
        {"already there, accepted", VariantVector{Variant(9)}, true, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player()->getProfile()["FavoriteClans"] = c.before;
        clans()->addFavoriteClan(9);
        EXPECT_TRUE(clans()->isFavoriteClan(9));
        const std::vector<int> listed = clans()->getFavoriteClanIDs();
        EXPECT_EQ(std::count(listed.begin(), listed.end(), 9), 1) << "never listed twice";
        // Each row ends with its reply, so no bookmark is left open for the next row to settle by
        // mistake.
        reply("addFavoriteClan", VariantMap{{"succeeded", c.succeeded}});
        EXPECT_EQ(clans()->getFavoriteClanIDs(), c.after);
    }
}

TEST_F(ClanManagerTest, EachBookmarkReplySettlesTheOldestBookmarkSent) {
    player()->getProfile()["FavoriteClans"] = VariantVector();
    clans()->addFavoriteClan(9);
    clans()->addFavoriteClan(4);
    EXPECT_EQ(clans()->getFavoriteClanIDs(), (std::vector<int>{9, 4}));
    // The reply carries no fleet ID; the order of sending is all that links it to a bookmark. The
    // first refusal therefore takes back 9 and leaves 4, and the second takes back 4.
    reply("addFavoriteClan", VariantMap{{"succeeded", false}});
    EXPECT_EQ(clans()->getFavoriteClanIDs(), std::vector<int>{4});
    reply("addFavoriteClan", VariantMap{{"succeeded", false}});
    EXPECT_TRUE(clans()->getFavoriteClanIDs().empty());
    // A reply nobody waits for changes nothing.
    player()->getProfile()["FavoriteClans"] = VariantVector{Variant(4)};
    // The list holds 4 again, the very ID settled last. A handler that still remembered it would
    // remove it here.
    reply("addFavoriteClan", VariantMap{{"succeeded", false}});
    EXPECT_EQ(clans()->getFavoriteClanIDs(), std::vector<int>{4});
}

TEST_F(ClanManagerTest, DeletingABookmarkRemovesEveryOccurrence) {
    // The two copies of 9 stand around another entry, so stopping at the first match would leave
    // one behind.
    player()->getProfile()["FavoriteClans"] = VariantVector{Variant(9), Variant(4), Variant(9)};
    clans()->deleteFavoriteClan(9);
    EXPECT_EQ(clans()->getFavoriteClanIDs(), std::vector<int>{4});
    EXPECT_FALSE(clans()->isFavoriteClan(9));
}

} // namespace
