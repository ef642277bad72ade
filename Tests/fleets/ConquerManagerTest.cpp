/*
 * Exercises the client's copy of the conquest-war state: the reply that fills it, the queries that
 * read it, the server pushes that change it, and the rule checks and commands that consult it.
 * Most tests load a world with enterWorld(), deliver a push with reply(), and then compare the
 * stored maps, the lines a Recorder heard and the log. The push tables enter the world once, so
 * their rows must run in order and build on what earlier rows stored; the rule and command tables
 * enter a new world for each row. Refused input is checked by comparing snapshot() before and
 * after.
 */
#include "fleets/ConquerManager.h"

#include "ConquerManagerFixture.h"
#include "LogCapture.h"
#include "engine/Director.h"
#include "foundation/GameLogic.h"
#include "player/ClanManagerDelegate.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/MenuSceneLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class ConquerManagerTest : public ConquerManagerFixture {
protected:
    // The smallest city map the tests use; a FleetID of 0 stands for a city without owner.
    static Variant city(int id, int fleetID) { return Variant(VariantMap{{"ID", id}, {"FleetID", fleetID}}); }

    // What the pushes may change, in one map to compare before and after.
    static VariantMap snapshot() {
        // A lookup that finds nothing becomes an empty map, so a war or pillage that appears or
        // vanishes shows up as a difference between two snapshots and null is not dereferenced.
        const auto orEmpty = [](const VariantMap* map) { return map ? Variant(*map) : Variant(VariantMap()); };
        // War 7 and pillage 8 are not in world(); they are the ids that the refused pushes would
        // add. The lock of city 23 is a remaining time, so with a running lock two snapshots agree
        // only while the server clock stands still. A handler that stores something new needs a
        // key here, or the tests for refused pushes will not notice it.
        return VariantMap{{"country1", orEmpty(conquer()->getCountry(1))},
                          {"country2", orEmpty(conquer()->getCountry(2))},
                          {"war1", orEmpty(conquer()->getWar(1))},
                          {"war7", orEmpty(conquer()->getWar(7))},
                          {"pillage2", orEmpty(conquer()->getPillage(2))},
                          {"pillage8", orEmpty(conquer()->getPillage(8))},
                          {"clan8", orEmpty(conquer()->getClan(8))},
                          {"lastWar", conquer()->_lastWar},
                          {"lastPillage", conquer()->_lastPillage},
                          {"lock23", conquer()->getCityTimeToUnlockForFleet(23)},
                          {"gold", player()->getGold()},
                          {"fleet", clans()->getClan()}};
    }
};

// The player's account in fleet 7, for the commands: a ship in harbour with the given
// fuel and condition.
VariantMap& shipWithState(int shipID, int fuel, int condition) {
    // createShip() adds the new ship to list 0 and back() picks it up from the end. The returned
    // reference points into the account's own list, so a caller that keeps it should be done with
    // it before another ship is added; the callers below drop it.
    GamePlayer* account = GamePlayer::getInstance();
    account->createShip(0, shipID, 1, "", 0);
    VariantMap& ship = account->getShips(0)->back().asValueMap();
    ship["Built"] = true;
    ship["Fuel"] = fuel;
    ship["Condition"] = condition;
    return ship;
}

// A screen of a given type, to sit on top of the stack.
class Screen : public MenuSceneLayer {
public:
    // The caller gets a pointer it does not own, since autorelease() hands the reference to the
    // pool. Push the screen onto the stack before a frame is run.
    static Screen* create(Type type) {
        auto* screen = new Screen(type);
        screen->init();
        screen->autorelease();
        return screen;
    }

private:
    explicit Screen(Type type) : MenuSceneLayer(type) {}
};

// Records the fleet model's notifications.
class FleetObserver : public ClanManagerDelegate {
public:
    void clanChanged(int clanID, const VariantMap& /*clan*/, const std::string& reason, int senderID) override {
        // One line holds the fleet, the reason and the sender, such as "7 moveCityResourcesToClan
        // 501".
        heard.push_back(std::to_string(clanID) + " " + reason + " " + std::to_string(senderID));
    }
    std::vector<std::string> heard;
};

// ---- The state and its queries.

// City 11 belongs to fleet 7, city 12 to nobody; fleet 8 attacks 11 in a war and fleet
// 9 pillages 12.
TEST_F(ConquerManagerTest, AFleetIsAtWarWhenItAttacksOrOwnsTheAttackedCity) {
    const VariantVector countries{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{city(11, 7), city(12, 0)}}})};
    conquer()->onConquerWarState(VariantMap{
        {"countries", countries},
        {"wars", VariantVector{Variant(VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 11}})}},
        {"pillages", VariantVector{Variant(VariantMap{{"ID", 2}, {"AttackerClanID", 9}, {"DefenderCityID", 12}})}}});
    // Fleet 7 attacks nobody and is at war because it owns city 11. The row for fleet 0 guards an
    // edge case: the pillaged city 12 has the owner id 0, which must not put "no fleet" into a
    // pillage. The war and pillage maps carry no State here and count all the same.
    const struct {
        int clanID;
        bool war;
        bool pillage;
    } cases[] = {{7, true, false}, {8, true, false}, {9, false, true}, {10, false, false}, {0, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(conquer()->isClanInWar(c.clanID), c.war) << "fleet " << c.clanID;
        EXPECT_EQ(conquer()->isClanInPillage(c.clanID), c.pillage) << "fleet " << c.clanID;
    }
}

TEST_F(ConquerManagerTest, AFleetUpdateReplacesTheCopyOfThatFleetOnly) {
    conquer()->onConquerWarState(VariantMap{
        {"countries", VariantVector()},
        {"clans", VariantMap{{"7", VariantMap{{"ID", 7}, {"Level", 1}}}, {"8", VariantMap{{"ID", 8}, {"Level", 2}}}}}});
    // The new map takes the place of the old one as a whole; level 1 becomes 3 and fleet 8 keeps
    // its level 2.
    conquer()->updateClan(VariantMap{{"ID", 7}, {"Level", 3}});
    // Fleet 9 was not in the reply, so this update adds it. A lookup for a fleet that was never
    // sent, such as 10, still gives null.
    conquer()->updateClan(VariantMap{{"ID", 9}});
    ASSERT_NE(conquer()->getClan(7), nullptr);
    EXPECT_EQ(*conquer()->getClan(7), (VariantMap{{"ID", 7}, {"Level", 3}}));
    EXPECT_EQ(*conquer()->getClan(8), (VariantMap{{"ID", 8}, {"Level", 2}}));
    EXPECT_NE(conquer()->getClan(9), nullptr);
    EXPECT_EQ(conquer()->getClan(10), nullptr);
}

// Player 41's ship 5 defends city 11; member 42's ship 6 defends city 21 and carries
// the id 7 in that member's account, as the player's own ship 7 does.
TEST_F(ConquerManagerTest, OnlyThePlayersOwnDefenderEntriesMakeACityDefender) {
    // Whose entries count as the player's own is decided by this profile id, which replaces the
    // fixture's 501.
    GamePlayer::getInstance()->getProfile()["ID"] = 41;
    auto guard = [](int playerID, int shipID) {
        return Variant(VariantMap{{"PlayerID", playerID}, {"ShipID", shipID}, {"Stage", 1}});
    };
    VariantMap defended = city(11, 7).asValueMap();
    defended["DefenderShips"] = VariantVector{guard(41, 5)};
    VariantMap other = city(21, 8).asValueMap();
    // The number 3 is not a map and stands for a malformed entry that the scan has to pass over.
    other["DefenderShips"] = VariantVector{guard(42, 6), guard(42, 7), Variant(3)};
    conquer()->onConquerWarState(VariantMap{
        {"countries", VariantVector{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{Variant(defended)}}}),
                                    Variant(VariantMap{{"ID", 2}, {"Cities", VariantVector{Variant(other)}}})}}});
    // Ship 7 is the telling row: it is on guard, but under member 42. Ship ids are unique only
    // within one account, so a match on the ship id without the player id would take the player's
    // own ship 7 out of use.
    const struct {
        int shipID;
        bool defends;
    } cases[] = {{5, true}, {6, false}, {7, false}, {0, false}, {99, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(conquer()->isCityDefenderPlayerShip(c.shipID), c.defends) << "ship " << c.shipID;
    }
    EXPECT_FALSE(GamePlayer::getInstance()->isPlayerShipFree(5)) << "a city defender is not free for other duties";
    EXPECT_TRUE(GamePlayer::getInstance()->isPlayerShipFree(7));
}

// Fleet 7 owns city 11 and attacks city 12 of fleet 9; fleet 8 attacks city 11. A war
// past its pending state counts for nobody.
TEST_F(ConquerManagerTest, TheSoonestPendingWarOfAFleetCountsWhetherItAttacksOrDefends) {
    const auto war = [](int attacker, int cityID, int state, int battleTime) {
        return Variant(VariantMap{
            {"AttackerClanID", attacker}, {"DefenderCityID", cityID}, {"State", state}, {"BattleTime", battleTime}});
    };
    const VariantVector countries{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{city(11, 7), city(12, 9)}}})};
    conquer()->onConquerWarState(VariantMap{
        {"countries", countries},
        {"wars", VariantVector{war(7, 12, 0, now() + 900), war(8, 11, 0, now() + 300), war(7, 12, 1, now() + 60)}}});
    // Fleet 7 attacks city 12 in 900 s, defends city 11 in 300 s and has another attack due in 60
    // s whose State is 1. The last is not pending and drops out, so the smaller of 900 and 300
    // remains. Fleet 9 attacks nobody and gets its 900 from owning city 12. Fleets without a
    // pending war get 0.
    const struct {
        int clanID;
        int seconds;
    } cases[] = {{7, 300}, {8, 300}, {9, 900}, {10, 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(conquer()->getTimeToSoonerWar(c.clanID), c.seconds) << "fleet " << c.clanID;
    }
}

TEST_F(ConquerManagerTest, BeforeTheFirstStateNoCityIsAtWarAndNoShipGuardsOne) {
    // Both start at -1 so that the 0 expected below proves that a failed search writes its outputs
    // and does not leave the caller's old values standing.
    int country = -1;
    int cityID = -1;
    EXPECT_FALSE(conquer()->findCityDefenderShipCountryAndCity(5, country, cityID));
    EXPECT_EQ(country, 0);
    EXPECT_EQ(cityID, 0);
    EXPECT_FALSE(conquer()->isCityInWar(11));
    EXPECT_EQ(conquer()->getCity(1, 11), nullptr);
    // Without a city the answer is an empty list, not a null, so a caller can loop over it before
    // the first state has arrived.
    EXPECT_TRUE(conquer()->getCityDefenderShips(1, 11).empty());
}

// Country 1 holds city 11 guarded by member 42's ship 6; country 2 holds city 21,
// guarded by ship 5, which a war attacks.
TEST_F(ConquerManagerTest, AShipIsFoundInTheCityItGuardsWhoeverOwnsTheEntry) {
    const auto guarded = [](int id, int shipID) {
        VariantMap map = city(id, 7).asValueMap();
        map["DefenderShips"] =
            VariantVector{Variant(3), Variant(VariantMap{{"PlayerID", 42}, {"ShipID", shipID}, {"Stage", 1}})};
        return Variant(map);
    };
    // Both cities list ship 5, and the reply puts country 2 first. The search must still answer
    // country 1 and city 11, because it walks the countries in the order of the game data. The
    // number 3 in front of each guard list checks that entries which are not maps are passed over.
    conquer()->onConquerWarState(VariantMap{
        {"countries", VariantVector{Variant(VariantMap{{"ID", 2}, {"Cities", VariantVector{guarded(21, 5)}}}),
                                    Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{guarded(11, 5)}}})}},
        {"wars", VariantVector{Variant(VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 21}})}},
        {"pillages", VariantVector{Variant(VariantMap{{"ID", 2}, {"AttackerClanID", 9}, {"DefenderCityID", 11}})}}});
    const struct {
        int shipID;
        bool found;
        int country;
        int city;
    } cases[] = {{5, true, 1, 11}, {7, false, 0, 0}};
    for (const auto& c : cases) {
        int country = -1;
        int cityID = -1;
        EXPECT_EQ(conquer()->findCityDefenderShipCountryAndCity(c.shipID, country, cityID), c.found) << c.shipID;
        EXPECT_EQ(country, c.country) << c.shipID << ": the game data's first country, not the reply's";
        EXPECT_EQ(cityID, c.city) << c.shipID;
    }
    EXPECT_TRUE(conquer()->isCityInWar(21));
    EXPECT_FALSE(conquer()->isCityInWar(11)) << "a pillage is no war";
    EXPECT_FALSE(conquer()->isCityInWar(0));
}

TEST_F(ConquerManagerTest, TheStateReplyAnswersTheCityQueries) {
    enterWorld(CLAN_ROLE_HEAD);
    EXPECT_EQ(conquer()->getCity(1, 0), nullptr) << "city 0 is none, whatever a map says";
    // The map with id 0 is listed here and counted as a conquered city below, although getCity()
    // does not hand it out. Code that walks these ids has to expect a 0 whose city lookup gives
    // null.
    EXPECT_EQ(conquer()->getCitiesIDs(1), (std::vector<int>{0, 11, 12, 13, 14}));
    EXPECT_EQ(conquer()->getCities(3), nullptr);
    EXPECT_EQ(conquer()->getCapitalCityID(1), 11);
    EXPECT_EQ(conquer()->getCapitalCityID(2), 0);
    EXPECT_EQ(conquer()->getCountryConquerorID(1), 7);
    EXPECT_EQ(conquer()->getConqueredCityCount(1, 7), 3) << "the map with id 0 is one of fleet 7's";
    // In country 1 the tax follows the capital, city 11 of fleet 7. The capital itself shows 20,
    // city 12 of the same fleet shows 0, and both city 13 of fleet 8 and the ownerless city 14
    // show -20. Country 2 has no capital, so 0 is right for both of its cities.
    const struct {
        int country;
        int city;
        int tax;
    } taxes[] = {{1, 11, 20}, {1, 12, 0}, {1, 13, -20}, {1, 14, -20}, {2, 21, 0}, {2, 23, 0}};
    for (const auto& t : taxes) {
        EXPECT_EQ(conquer()->getCityTax(t.country, t.city), t.tax) << "city " << t.city;
    }
    EXPECT_EQ(conquer()->getCityLevel(1, 11), 9);
    EXPECT_EQ(conquer()->getCityManagerID(1, 11), kPlayerID);
    EXPECT_EQ(conquer()->getCitySteel(1, 11), 20);
    // City 11 has a ManagerID but the reply sent no manager map with it. The id and the map are
    // separate, so a caller must test the pointer even when the id is set.
    EXPECT_EQ(conquer()->getCityManager(1, 11), nullptr);
    // The reply gives an absolute time, now plus 50, and the query turns it into the seconds left.
    // A city without an entry, like 13, gives 0.
    EXPECT_EQ(conquer()->getCityTimeToUnlockForFleet(14), 50);
    EXPECT_EQ(conquer()->getCityTimeToUnlockForFleet(13), 0);
    EXPECT_TRUE(conquer()->isPlayerCityManager(1, 11));
    // This asks for the head of the fleet that owns the city: the player heads fleet 7, which owns
    // 12 but not 13.
    EXPECT_TRUE(conquer()->isPlayerCityClanHead(1, 12));
    EXPECT_FALSE(conquer()->isPlayerCityClanHead(1, 13));
}

TEST_F(ConquerManagerTest, DefenderQueriesReadTheCitysListByStageClassAndOwner) {
    enterWorld(CLAN_ROLE_MEMBER);
    // City 11 lists ship 5 at stage 1, ship 6 at stage 2 and ship 8 at stage 1. The filter keeps
    // the order of the list, so 5 comes before 8.
    const VariantVector stage1 = conquer()->getCityDefenderShipsForStage(1, 11, 1);
    ASSERT_EQ(stage1.size(), 2u);
    EXPECT_EQ(ConquerManager::getCityDefenderShipID(stage1[0].asValueMap()), 5);
    EXPECT_EQ(ConquerManager::getCityDefenderShipID(stage1[1].asValueMap()), 8);
    // Ship 5 has class 0, ship 6 class 13 and ship 8 class 1. Class 13 is counted under 0, which
    // makes two ships of class 0 and one of class 1.
    EXPECT_EQ(ConquerManager::getCityDefenderShipsCountsClass(conquer()->getCityDefenderShips(1, 11)),
              (std::map<int, int>{{0, 2}, {1, 1}}))
        << "a variant class counts as its basic class";
    ASSERT_NE(conquer()->getCityDefenderPlayerShip(1, 11), nullptr);
    EXPECT_EQ(ConquerManager::getCityDefenderShipID(*conquer()->getCityDefenderPlayerShip(1, 11)), 5);
    // City 21 is guarded, but by member 502, so there is no ship of the player's to return. The
    // lookup by ship id below finds that same entry whoever owns it.
    EXPECT_EQ(conquer()->getCityDefenderPlayerShip(2, 21), nullptr);
    ASSERT_NE(conquer()->getCityDefenderShip(2, 21, 7), nullptr);
    EXPECT_EQ(ConquerManager::getCityDefenderPlayerID(*conquer()->getCityDefenderShip(2, 21, 7)), kMemberID);
    EXPECT_TRUE(conquer()->isCityDefenderPlayerShip(5));
    EXPECT_FALSE(conquer()->isCityDefenderPlayerShip(7)) << "another member's entry";
    int country = 0;
    int cityID = 0;
    // The search for a guarded city, unlike the check for the player's own defender above, does
    // not ask whose ship it is.
    EXPECT_TRUE(conquer()->findCityDefenderShipCountryAndCity(7, country, cityID));
    EXPECT_EQ(country, 2);
    EXPECT_EQ(cityID, 21);
}

// Pillage 3 attacks fleet 7's own city 12 in 100 s: the defending fleet does not wait for it.
TEST_F(ConquerManagerTest, TheSoonestWarCountsDefencesAndTheSoonestPillageOnlyAttacks) {
    enterWorld(CLAN_ROLE_MEMBER);
    // For fleet 7 the pillage time is 600, from its own attack on city 21, although pillage 3 hits
    // its city 12 in 100 s. Its war time is 300 without any attack of its own, because war 1
    // attacks that same city. Fleet 9 gets 100 from the pillage it started, not 600 from the one
    // it suffers.
    const struct {
        int clanID;
        int war;
        int pillage;
    } cases[] = {{7, 300, 600}, {8, 300, 0}, {9, 0, 100}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(conquer()->getTimeToSoonerWar(c.clanID), c.war) << "fleet " << c.clanID;
        EXPECT_EQ(conquer()->getTimeToSoonerPillage(c.clanID), c.pillage) << "fleet " << c.clanID;
    }
    EXPECT_TRUE(conquer()->isClanInPillageAttack(7));
    EXPECT_FALSE(conquer()->isClanInWarAttack(7));
    EXPECT_TRUE(conquer()->isCityInPillage(12));
    ASSERT_NE(conquer()->getWarByDefenderCityID(12), nullptr);
    // The war map names an attacker fleet and a city, but no defender fleet. The defender is
    // whoever owns the attacked city, here fleet 7, so the answer depends on the city data held at
    // the time.
    EXPECT_EQ(conquer()->getWarDefenderClanID(*conquer()->getWarByDefenderCityID(12)), 7);
}

TEST_F(ConquerManagerTest, AStateReplyWithoutCountriesChangesNothing) {
    enterWorld(CLAN_ROLE_MEMBER);
    const VariantMap before = snapshot();
    LogCapture log;
    VariantMap broken = world();
    broken.erase("countries");
    // The broken reply also empties the wars. If the handler stored key by key before noticing
    // that the countries are missing, war 1 would vanish and the snapshots would differ.
    broken["wars"] = VariantVector();
    conquer()->onConquerWarState(broken);
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [requestConquerWarState] ignored, missing key [countries]"));
    EXPECT_EQ(snapshot(), before);
    // The snapshot covers the lock of city 23 only, so the one that world() sets on city 14 is
    // checked by itself.
    EXPECT_EQ(conquer()->getCityTimeToUnlockForFleet(14), 50);
}

// The caller hears the reply once, after the manager has stored it.
TEST_F(ConquerManagerTest, TheStateRequestStoresTheReplyBeforeTheCallerHearsIt) {
    struct Caller : GameServerDelegate {};
    Caller caller;
    std::vector<int> capitals;
    // The callback records the capital at the moment it runs. Before the reply no country is held,
    // so an 11 can only be read if the manager has already stored the state.
    conquer()->requestConquerWarState(&caller,
                                      [&](const VariantMap&) { capitals.push_back(conquer()->getCapitalCityID(1)); });
    // One request leaves two handlers waiting, the manager's own and the caller's; the reply
    // clears both.
    EXPECT_EQ(waiting("requestConquerWarState"), 2u);
    reply("requestConquerWarState", world());
    EXPECT_EQ(capitals, (std::vector<int>{11}));
    EXPECT_EQ(waiting("requestConquerWarState"), 0u);

    // The callback would add a 0 to the list, but without an owner it is not registered and just
    // the manager's handler waits.
    conquer()->requestConquerWarState(nullptr, [&](const VariantMap&) { capitals.push_back(0); });
    EXPECT_EQ(waiting("requestConquerWarState"), 1u) << "no owner, nothing registered for the caller";
}

// ---- Pushes: the store and the notifications, in order.

TEST_F(ConquerManagerTest, CityPushesUpdateTheCityAndTellWhoChangedIt) {
    enterWorld(CLAN_ROLE_HEAD);
    // The first row sends 4000 as the fleet's new total, so the starting value has to differ for
    // the change to show.
    clans()->getClan()["Steel"] = 5000;
    Recorder recorder;
    // The upgrade changes the fleet's steel, yet the fleet model sends no notification of its own.
    // Whoever shows that steel has to react to the city notification.
    FleetObserver fleet;
    // The pushes name a city but no country, and the heard lines show the country that was looked
    // up: 1 for city 12, 2 for cities 21 and 23. City 99 is in no country, so its push is dropped
    // in silence. A defender ship the city does not list is different: nothing is stored, but the
    // notification still goes out.
    const struct {
        const char* name;
        VariantMap push;
        std::vector<std::string> heard;
        std::function<void()> check;
    } cases[] = {
        {"upgradeCity",
         {{"senderID", kMemberID},
          {"clanID", 7},
          {"clanSteel", 4000},
          {"city", VariantMap{{"ID", 11}, {"FleetID", 7}, {"Capital", true}, {"Level", 10}}}},
         {"city 1 11 upgradeCity 502"},
         [] {
             // An upgrade sends the whole city and replaces the old map. This push has no
             // DefenderShips, so the three guards that world() put into city 11 are gone
             // afterwards.
             EXPECT_EQ(conquer()->getCityLevel(1, 11), 10);
             EXPECT_EQ(clans()->getClanSteel(), 4000);
             EXPECT_TRUE(conquer()->getCityDefenderShips(1, 11).empty()) << "the city is replaced as a whole";
         }},
        {"upgradeCity",
         {{"senderID", 0}, {"clanID", 8}, {"clanSteel", 1}, {"city", VariantMap{{"ID", 13}, {"FleetID", 8}}}},
         {"city 1 13 upgradeCity 0"},
         [] { EXPECT_EQ(clans()->getClanSteel(), 4000) << "another fleet's steel"; }},
        {"setCityManager",
         {{"senderID", kPlayerID}, {"managerID", 600}, {"cityID", 12}, {"manager", VariantMap{{"Name", "Ann"}}}},
         {"city 1 12 setCityManager 501"},
         [] {
             // The push carries the manager's id and, when there is a manager, a map describing
             // that player. Both are stored, and the next row takes the map away again by sending
             // the id 0.
             EXPECT_EQ(conquer()->getCityManagerID(1, 12), 600);
             ASSERT_NE(conquer()->getCityManager(1, 12), nullptr);
             EXPECT_EQ(Helper::getMapString(*conquer()->getCityManager(1, 12), "Name"), "Ann");
         }},
        {"setCityManager",
         {{"senderID", kPlayerID}, {"managerID", 0}, {"cityID", 12}},
         {"city 1 12 setCityManager 501"},
         [] { EXPECT_EQ(conquer()->getCityManager(1, 12), nullptr) << "no manager map without a manager"; }},
        {"setCityManager", {{"senderID", kPlayerID}, {"managerID", 600}, {"cityID", 99}}, {}, [] {}},
        {"setCityProduceResources",
         {{"senderID", kPlayerID}, {"cityID", 23}, {"produceDebris", true}, {"produceCrewPoints", false}},
         {"city 2 23 setCityProduceResources 501"},
         [] {
             EXPECT_TRUE(conquer()->getCityProduceDebris(2, 23));
             EXPECT_FALSE(conquer()->getCityProduceCrewPoints(2, 23));
         }},
        {"placeCityDefenderShip",
         {{"senderID", kPlayerID},
          {"cityID", 21},
          {"defenderShip", VariantMap{{"PlayerID", kMemberID}, {"ShipID", 7}, {"Stage", 2}, {"Slot", 4}}}},
         {"ship 2 21 502 placeCityDefenderShip 501"},
         [] { EXPECT_EQ(ConquerManager::getCityDefenderSlot(*conquer()->getCityDefenderShip(2, 21, 7)), 4); }},
        {"placeCityDefenderShip",
         {{"senderID", kPlayerID}, {"cityID", 21}, {"defenderShip", VariantMap{{"PlayerID", 600}, {"ShipID", 9}}}},
         {"ship 2 21 600 placeCityDefenderShip 501"},
         [] { EXPECT_EQ(conquer()->getCityDefenderShips(2, 21).size(), 1u) << "no entry is added"; }},
        {"updateCitiesProduceResources",
         {{"cityStates", VariantVector{Variant(VariantMap{{"ID", 23}, {"FleetID", 8}, {"Gold", 70}}), Variant(4),
                                       Variant(VariantMap{{"ID", 99}}),
                                       Variant(VariantMap{{"ID", 13}, {"FleetID", 8}, {"Gold", 30}})}}},
         {"city 2 23 updateCitiesProduceResources 0", "city 1 13 updateCitiesProduceResources 0"},
         [] {
             // The list is applied in its own order with one notification per city. The number 4
             // and the unknown city 99 in between are passed over without stopping the rest. This
             // push names no sender, so the lines end in 0.
             EXPECT_EQ(conquer()->getCityGold(2, 23), 70);
             EXPECT_EQ(conquer()->getCityGold(1, 13), 30);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives through the whole table, so its lines are cleared per row, while the
        // manager's state is kept on purpose.
        recorder.heard.clear();
        reply(c.name, c.push);
        EXPECT_EQ(recorder.heard, c.heard);
        c.check();
    }
    EXPECT_TRUE(fleet.heard.empty()) << "the fleet model hears of none of these";
}

TEST_F(ConquerManagerTest, MovingResourcesEmptiesTheCityIntoThePlayersFleetAndTellsBothModels) {
    enterWorld(CLAN_ROLE_MEMBER);
    Recorder recorder;
    FleetObserver fleet;
    // The city part holds nothing but the six resources. It is merged into the stored city, unlike
    // an upgrade, which replaces it, and that is why level 9 survives below.
    const VariantMap zero{{"Gold", 0}, {"Steel", 0}, {"Fuel", 0}, {"Debris", 0}, {"Crew", 0}, {"CrewPoints", 0}};
    // The fleet figures are new totals, not amounts moved: Steel 220 is stored as 220 and nothing
    // is added to it.
    reply("moveCityResourcesToClan", VariantMap{{"senderID", kPlayerID},
                                                {"cityID", 11},
                                                {"city", zero},
                                                {"clan", VariantMap{{"ID", 7},
                                                                    {"Gold", 110},
                                                                    {"Steel", 220},
                                                                    {"Fuel", 3},
                                                                    {"Debris", 4},
                                                                    {"Crew", 5},
                                                                    {"CrewPoints", 6}}}});
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"city 1 11 moveCityResourcesToClan 501"}));
    EXPECT_EQ(fleet.heard, (std::vector<std::string>{"7 moveCityResourcesToClan 501"}));
    EXPECT_EQ(conquer()->getCityGold(1, 11), 0);
    EXPECT_EQ(conquer()->getCityLevel(1, 11), 9) << "only the resources change";
    EXPECT_EQ(clans()->getClanSteel(), 220);
    EXPECT_EQ(Helper::getMapInt(clans()->getClan(), "CrewPoints"), 6);

    // The fleet in this push is 8 and the player's is 7, so the fleet model must keep its 220
    // steel and stay silent.
    reply("moveCityResourcesToClan",
          VariantMap{{"senderID", kMemberID}, {"cityID", 13}, {"city", zero}, {"clan", VariantMap{{"ID", 8}}}});
    EXPECT_EQ(fleet.heard.size(), 1u) << "another fleet's resources";
    EXPECT_EQ(clans()->getClanSteel(), 220);
}

// A ship moved from city 11 to city 21: the old list first.
TEST_F(ConquerManagerTest, AMovedDefenderChangesTheOldCityFirstThenTheNewOne) {
    enterWorld(CLAN_ROLE_MEMBER);
    Recorder recorder;
    // Both lists replace what the cities held: city 11 drops from three guards to one and city 21
    // grows from one to two. The number after the city id in a heard line is that new size.
    reply("setCityDefenderPlayerShip",
          VariantMap{{"senderID", kPlayerID},
                     {"cityID", 21},
                     {"cityDefenderShips", VariantVector{defender(kMemberID, 7, 1), defender(kPlayerID, 5, 0)}},
                     {"oldCityID", 11},
                     {"oldCityDefenderShips", VariantVector{defender(kMemberID, 6, 2)}}});
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"ships 1 11 1 setCityDefenderPlayerShip 501",
                                                        "ships 2 21 2 setCityDefenderPlayerShip 501"}));
    int country = 0;
    int cityID = 0;
    // This also proves that the old list was stored. The search reaches country 1 first, so if
    // ship 5 were still listed in city 11, it would be found there and not in city 21.
    EXPECT_TRUE(conquer()->findCityDefenderShipCountryAndCity(5, country, cityID));
    EXPECT_EQ(cityID, 21);

    recorder.heard.clear();
    // Without an oldCityID there is one city to change and one notification. An empty list is a
    // valid value that clears the city, not a missing one.
    reply("setCityDefenderPlayerShip",
          VariantMap{{"senderID", kPlayerID}, {"cityID", 21}, {"cityDefenderShips", VariantVector()}});
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"ships 2 21 0 setCityDefenderPlayerShip 501"}));
    EXPECT_FALSE(conquer()->isCityDefenderPlayerShip(5));
}

TEST_F(ConquerManagerTest, WarPushesFollowAWarFromItsDeclarationToItsEnd) {
    enterWorld(CLAN_ROLE_HEAD);
    // Gold in a declaration is the player's new total, so 500 turning into 400 shows that it was
    // taken over as it stands.
    player()->setGoldLocal(500);
    Recorder recorder;
    const VariantMap war7{{"ID", 7}, {"AttackerClanID", 7}, {"DefenderCityID", 23}, {"State", 0}};
    // War 7 is declared, then given members, while war 1 from world() goes through battle and
    // completion. The start of a battle sends the war's own keys at the top level beside senderID;
    // the other war pushes put the war under its own key.
    const struct {
        const char* name;
        VariantMap push;
        std::vector<std::string> heard;
        std::function<void()> check;
    } cases[] = {
        {"declareWar",
         {{"senderID", kPlayerID},
          {"gold", 400},
          {"war", war7},
          {"clans", VariantMap{{"8", VariantMap{{"ID", 8}, {"Name", "Renamed"}}}}}},
         {"war 7 declareWar 501"},
         [] {
             // The gold is taken because the sender, 501, is the player. The next row comes from
             // member 502 and leaves the 400 alone.
             EXPECT_EQ(player()->getGold(), 400);
             EXPECT_TRUE(conquer()->isClanInWarAttack(7));
             EXPECT_EQ(conquer()->getClanName(8), "Renamed");
             EXPECT_EQ(conquer()->getClanName(9), "Fleet 9") << "other fleets stay";
         }},
        {"declareWar",
         {{"senderID", kMemberID}, {"war", VariantMap()}},
         {},
         [] { EXPECT_EQ(player()->getGold(), 400) << "not the player's declaration"; }},
        {"setWarMember",
         {{"senderID", kMemberID}, {"war", VariantMap{{"ID", 99}, {"Attackers", VariantVector{1}}}}},
         {"war 99 setWarMember 502"},
         [] { EXPECT_EQ(conquer()->getWar(99), nullptr) << "an unknown war is not added"; }},
        {"setWarMember",
         {{"senderID", kMemberID}, {"war", VariantMap{{"ID", 7}, {"AttackerClanID", 7}, {"DefenderCityID", 23}}}},
         {"war 7 setWarMember 502"},
         [] { EXPECT_EQ(ConquerManager::getWarState(*conquer()->getWar(7)), 0); }},
        {"startWarBattle",
         {{"senderID", 0}, {"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 12}, {"State", 1}},
         {"war 1 startWarBattle 0"},
         [] {
             // With State 1 the war is still held but no longer pending, so the wait of fleet 8,
             // which was 300 s, falls to 0.
             EXPECT_EQ(ConquerManager::getWarState(*conquer()->getWar(1)), 1);
             EXPECT_EQ(conquer()->getTimeToSoonerWar(8), 0) << "no longer pending";
         }},
        {"completeWarBattle",
         {{"war", VariantMap{{"ID", 1},
                             {"AttackerClanID", 8},
                             {"DefenderCityID", 12},
                             {"State", 1},
                             {"Battles", VariantVector{Variant(VariantMap{{"Win", true}})}}}}},
         {"war 1 completeWarBattle 0"},
         [] {
             // The end of a battle is not the end of the war. War 1 stays in the list with its
             // battle recorded and is remembered as the last war, while the completed flag stays
             // false.
             EXPECT_EQ(ConquerManager::getWarBattles(*conquer()->getWar(1)).size(), 1u);
             EXPECT_EQ(ConquerManager::getWarID(conquer()->_lastWar), 1);
             EXPECT_FALSE(conquer()->_lastWarCompleted);
         }},
        {"completeWar",
         {{"war", VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 12}}},
          {"attackerWon", true},
          {"defenderCityID", 12},
          {"attackerClanID", 8},
          {"countryState", VariantMap{{"ID", 1},
                                      {"ConquerorID", 8},
                                      {"Cities", VariantVector{Variant(VariantMap{{"ID", 12}, {"FleetID", 8}})}}}}},
         {"country 1 completeWar 0", "war 1 completeWar 0"},
         [] {
             // Completion removes the war, keeps the outcome in the last-war fields and takes over
             // the country sent with it. Observers hear of the country before the war, so by the
             // time the war line arrives the new owner of city 12 can be read.
             EXPECT_EQ(conquer()->getWar(1), nullptr);
             EXPECT_TRUE(conquer()->_lastWarCompleted);
             EXPECT_TRUE(conquer()->_lastWarAttackerWon);
             EXPECT_EQ(conquer()->getCityFleetID(1, 12), 8);
             EXPECT_EQ(conquer()->getCityTimeToUnlockForFleet(12), 0) << "another fleet's attack";
         }},
        {"completeWar",
         {{"war", VariantMap{{"ID", 77}}},
          {"attackerWon", false},
          {"defenderCityID", 23},
          {"attackerClanID", 7},
          {"defenderCityUnlockTimeForAttackerClan", now() + 900}},
         {"war 77 completeWar 0"},
         [] {
             // The attacker is the player's fleet 7, so the time until it may attack city 23 again
             // is stored, 900 s from now. The row above had fleet 8 as attacker and needed no such
             // time. This push also brings no country, so the war line is the only one heard.
             EXPECT_EQ(conquer()->getCityTimeToUnlockForFleet(23), 900) << "set even for a war not held";
             EXPECT_FALSE(conquer()->_lastWarAttackerWon);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.heard.clear();
        reply(c.name, c.push);
        EXPECT_EQ(recorder.heard, c.heard);
        c.check();
    }
}

TEST_F(ConquerManagerTest, PillagePushesFollowAPillageFromItsDeclarationToItsEnd) {
    // world() already holds pillage 2 by fleet 7. It is left out here so that the attack checked
    // after the declaration can only come from the pushed pillage 8.
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) { state["pillages"] = VariantVector{attack(3, 9, 12, 100)}; });
    player()->setGoldLocal(500);
    Recorder recorder;
    const VariantMap pillage8{{"ID", 8}, {"AttackerClanID", 7}, {"DefenderCityID", 21}, {"State", 0}};
    // Pillage 8 is declared, gets a member, starts, finishes a battle and ends, so a row depends
    // on those above it. The start of a pillage battle names no sender and is heard with 0,
    // whereas the start of a war battle is refused without one.
    const struct {
        const char* name;
        VariantMap push;
        std::vector<std::string> heard;
        std::function<void()> check;
    } cases[] = {
        {"declarePillage",
         {{"senderID", kPlayerID},
          {"clanID", 7},
          {"gold", 350},
          {"clanTimeToUnlockPillage", 3600},
          {"pillage", pillage8},
          {"clans", VariantMap()}},
         {"pillage 8 declarePillage 501"},
         [] {
             // As with a war, the gold is the new total. The unlock value is a duration, 3600 s,
             // not a clock time like the city locks, and it is kept in the fleet model rather than
             // with the pillage.
             EXPECT_EQ(player()->getGold(), 350);
             EXPECT_EQ(clans()->getClanTimeToUnlockPillage(), 3600);
             EXPECT_TRUE(conquer()->isClanInPillageAttack(7));
         }},
        {"setPillageMember",
         {{"senderID", kMemberID}, {"pillage", VariantMap{{"ID", 8}, {"AttackerClanID", 7}, {"DefenderCityID", 21}}}},
         {"pillage 8 setPillageMember 502"},
         [] {}},
        {"startPillageBattle",
         {{"ID", 8}, {"AttackerClanID", 7}, {"DefenderCityID", 21}, {"State", 1}},
         {"pillage 8 startPillageBattle 0"},
         [] { EXPECT_EQ(ConquerManager::getPillageState(*conquer()->getPillage(8)), 1); }},
        {"completePillageBattle",
         {{"pillage", VariantMap{{"ID", 8}, {"AttackerClanID", 7}, {"DefenderCityID", 21}, {"State", 1}}},
          {"cityState", VariantMap{{"ID", 21}, {"FleetID", 9}, {"Gold", 1}}}},
         {"city 2 21 completePillageBattle 0", "pillage 8 completePillageBattle 0"},
         [] {
             // The battle brings the plundered city's new state. It is stored and announced before
             // the pillage itself, and the pillage stays held because its battle is over but the
             // pillage is not.
             EXPECT_EQ(conquer()->getCityGold(2, 21), 1);
             EXPECT_FALSE(conquer()->_lastPillageCompleted);
         }},
        {"completePillage",
         {{"pillage", VariantMap{{"ID", 8}}},
          {"attackerWon", true},
          {"countryState", VariantMap{{"ID", 2}, {"Cities", VariantVector()}}}},
         {"country 2 completePillage 0", "pillage 8 completePillage 0"},
         [] {
             // Completion drops pillage 8 and leaves its outcome in the last-pillage fields. The
             // country comes with an empty city list and replaces the old one, so city 21
             // disappears as well.
             EXPECT_EQ(conquer()->getPillage(8), nullptr);
             EXPECT_TRUE(conquer()->_lastPillageCompleted);
             EXPECT_TRUE(conquer()->_lastPillageAttackerWon);
             EXPECT_EQ(conquer()->getCity(2, 21), nullptr) << "the country is replaced as a whole";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.heard.clear();
        reply(c.name, c.push);
        EXPECT_EQ(recorder.heard, c.heard);
        c.check();
    }
}

// Each push lacks one key its handler needs: nothing of it is applied and nobody hears.
TEST_F(ConquerManagerTest, APushLackingAKeyItNeedsChangesNothingAndTellsNobody) {
    enterWorld(CLAN_ROLE_HEAD);
    player()->setGoldLocal(500);
    // War 7 is not in world(), so storing any part of it would change the snapshot; the same goes
    // for level 10, as city 11 stands at 9.
    const VariantMap war{{"ID", 7}, {"AttackerClanID", 7}, {"DefenderCityID", 23}};
    const VariantMap city{{"ID", 11}, {"Level", 10}};
    // Some keys are needed only in certain cases. Gold is asked for when the player declared the
    // war; for a member's declaration the first complaint is about the fleets. The old city's ship
    // list is needed once an old city is named. The unlock time of a completed war is needed when
    // the attacker is the player's fleet 7, while the war table above completes an attack by fleet
    // 8 without it.
    const struct {
        const char* name;
        VariantMap push;
        const char* missing;
    } cases[] = {
        {"upgradeCity", {{"senderID", 1}, {"clanID", 7}, {"city", city}}, "clanSteel"},
        {"setCityManager", {{"senderID", 1}, {"cityID", 11}}, "managerID"},
        {"moveCityResourcesToClan",
         {{"senderID", 1}, {"city", VariantMap()}, {"clan", VariantMap{{"ID", 7}}}},
         "cityID"},
        {"setCityProduceResources", {{"senderID", 1}, {"cityID", 11}, {"produceDebris", true}}, "produceCrewPoints"},
        {"setCityDefenderPlayerShip",
         {{"senderID", 1}, {"cityID", 21}, {"oldCityID", 11}, {"cityDefenderShips", VariantVector()}},
         "oldCityDefenderShips"},
        {"placeCityDefenderShip", {{"senderID", 1}, {"defenderShip", VariantMap{{"PlayerID", kMemberID}}}}, "cityID"},
        {"updateCitiesProduceResources", {{"cities", VariantVector{Variant(city)}}}, "cityStates"},
        {"declareWar", {{"senderID", kPlayerID}, {"war", war}, {"clans", VariantMap()}}, "gold"},
        {"declareWar", {{"senderID", kMemberID}, {"war", war}}, "clans"},
        {"setWarMember", {{"war", war}}, "senderID"},
        {"startWarBattle", {{"ID", 1}, {"State", 1}}, "senderID"},
        {"completeWarBattle", {{"pillage", war}}, "war"},
        {"completeWar", {{"war", war}, {"attackerWon", true}, {"defenderCityID", 23}}, "attackerClanID"},
        {"completeWar",
         {{"war", war}, {"attackerWon", true}, {"defenderCityID", 23}, {"attackerClanID", 7}},
         "defenderCityUnlockTimeForAttackerClan"},
        {"declarePillage", {{"senderID", kMemberID}, {"pillage", war}, {"clans", VariantMap()}}, "clanID"},
        {"declarePillage",
         {{"senderID", kMemberID}, {"clanID", 7}, {"pillage", war}, {"clans", VariantMap()}},
         "clanTimeToUnlockPillage"},
        {"completePillageBattle", {{"cityState", city}}, "pillage"},
        {"completePillage", {{"pillage", VariantMap{{"ID", 2}}}}, "attackerWon"},
    };
    Recorder recorder;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " without " + c.missing);
        // Taken anew for each row, so a row that did change something is reported under its own
        // name and not under those after it.
        const VariantMap before = snapshot();
        // The capture lives for one row; a line logged by an earlier push cannot satisfy this
        // row's check.
        LogCapture log;
        reply(c.name, c.push);
        EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [" + std::string(c.name) + "] ignored, missing key [" +
                                 c.missing + "]"));
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(recorder.heard.empty());
    }
}

TEST_F(ConquerManagerTest, GoldOfAnotherKindKeepsTheStoredGoldAndDropsTheDeclaration) {
    enterWorld(CLAN_ROLE_HEAD);
    player()->setGoldLocal(500);
    Recorder recorder;
    const VariantMap before = snapshot();
    LogCapture log;
    // The key is there, so the test for missing keys passes and the value's kind has to be checked
    // on its own. That check must come before anything is stored, or war 7 would be added by a
    // declaration whose price could not be read.
    reply("declareWar", VariantMap{{"senderID", kPlayerID},
                                   {"gold", "plenty"},
                                   {"war", VariantMap{{"ID", 7}, {"AttackerClanID", 7}}},
                                   {"clans", VariantMap()}});
    EXPECT_TRUE(log.contains("ConquerManager::handleDeclareWar() -> ignored, wrong kind [gold]"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(recorder.heard.empty());
}

// Only a member assignment screen goes when a war or pillage ends (MenuFleetSelectMembersTest
// closes those); another screen on top stays, also one that carries the assignment type.
TEST_F(ConquerManagerTest, ACompletionLeavesAScreenOtherThanAMemberAssignmentOnTop) {
    enterWorld(CLAN_ROLE_MEMBER);
    runScene();
    GameLogic* logic = GameLogic::getInstance();
    // Neither push carries a country state, so nothing but the war or the pillage ends.
    const VariantMap endWar{
        {"war", VariantMap{{"ID", 1}}}, {"attackerWon", false}, {"defenderCityID", 12}, {"attackerClanID", 8}};
    const VariantMap endPillage{{"pillage", VariantMap{{"ID", 2}}}, {"attackerWon", false}};
    constexpr int kSelectMembersType = 27;
    const struct {
        const char* name;
        // A reference, so the two maps above have to outlive the table.
        const VariantMap& push;
        int topType;
    } cases[] = {
        {"completeWar", endWar, kSelectMembersType},
        {"completePillage", endPillage, kSelectMembersType},
        {"completeWar", endWar, kSelectMembersType - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " over type " + std::to_string(c.topType));
        Screen* below = Screen::create(3);
        Screen* top = Screen::create(c.topType);
        // The lower screen is there so that a wrongly closed top leaves another screen in its
        // place rather than an empty stack.
        logic->pushSceneLayer(below, false, false);
        logic->pushSceneLayer(top, false, false);
        reply(c.name, c.push);
        // A frame is run before the check so that a removal put off until the next frame would
        // show too.
        engine::Director::getInstance()->mainLoop(0.0f);
        EXPECT_EQ(logic->getTopSceneLayer(), top);
        // Empties the stack, with a frame after each pop, so the next row starts with just its own
        // two screens.
        while (logic->getTopSceneLayer() != nullptr) {
            logic->popSceneLayer(false, false);
            engine::Director::getInstance()->mainLoop(0.0f);
        }
    }
}

// ---- Rule checks.

struct CheckRow {
    // The exact text the check has to return; an empty one means that the declaration is allowed.
    const char* reason;
    // Changes the state reply before the manager gets it.
    std::function<void(VariantMap&)> world;
    // Runs after the world is entered, on the fleet, the player or the clock. Earlier it would be
    // lost, because entering the world sets the fleet, the role, the league and the battle hour
    // again.
    std::function<void()> account;
    int cityID;
};

// At 01:00 GMT fleet 7 (window 20:00 to 02:00) may declare a war on city 23 of fleet 8
// (window 00:00 to 06:00) with the 100 gold a war costs.
TEST_F(ConquerManagerTest, EachFailingStepOfAWarDeclarationGivesItsReason) {
    const auto nothing = [](VariantMap&) {};
    const auto none = [] {};
    // The last row is the allowed case, and the others depart from it in one point. At 03:00 the
    // window of fleet 7 has closed while that of fleet 8 is open, so the reason names the
    // attacker. City 21 belongs to fleet 9, closed at 01:00, so there it names the defender. City
    // 14 has no owner and hence no window to fail, and gets as far as its 50 s lock.
    const CheckRow rows[] = {
        {"player (id:501) not in clan", nothing, [] { clans()->setClanLocal(VariantMap()); }, 23},
        {"no defender city", nothing, none, 0},
        {"insufficient privileges", nothing, [] { player()->setClanRoleLocal(CLAN_ROLE_OFFICER); }, 23},
        {"your clan not in Conqueror league", nothing, [] { clans()->getClan()["League"] = 2; }, 23},
        {"your clan banned for cw attacks", nothing, [] { clans()->getClan()["CWBanTime"] = now() + 1; }, 23},
        {"attacker clan (id:7) already attacks another city",
         [](VariantMap& state) { state["wars"].asValueVector().push_back(attack(4, 7, 14, 60)); }, none, 23},
        {"defender city (id:12) already under attack", nothing, none, 12},
        {"attacker clan is closed for battles", nothing, [] { setServerTime(kMidnight + 3 * 3600); }, 23},
        {"defender clan is closed for war", nothing, none, 21},
        {"defender city (id:23) cannot be attacked for 40 seconds",
         [](VariantMap& state) { cityIn(state, 1, 23)["UnlockTime"] = now() + 40; }, none, 23},
        {"defender city (id:14) cannot be attacked by attacker clan (id:7) for 50 seconds", nothing, none, 14},
        {"insufficient gold", nothing, [] { player()->setGoldLocal(99); }, 23},
        {"", nothing, none, 23},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.reason);
        // One row moves the clock to 03:00. It has to be set back before the world is entered,
        // because the times in the state reply are counted from it.
        setServerTime(kMidnight + 3600);
        enterWorld(CLAN_ROLE_CO_LEADER, row.world);
        // Exactly the price of a war. The row's own change comes afterwards, so the 99 of the gold
        // row is not overwritten.
        player()->setGoldLocal(100);
        row.account();
        // A city found in country 2 is checked there, anything else in country 1: 23 and 21 go
        // with 2, while 12, 14 and the missing city 0 go with 1.
        EXPECT_EQ(conquer()->checkCanDeclareWar(conquer()->getCity(2, row.cityID) ? 2 : 1, row.cityID, true),
                  row.reason);
    }
    // The world of the last, allowed row is still in place, so only the gold differs here. With
    // the flag off, a player without gold passes.
    player()->setGoldLocal(0);
    EXPECT_EQ(conquer()->checkCanDeclareWar(2, 23, false), "") << "gold only when asked";
}

// At 01:00 GMT fleet 7 may pillage city 21 of fleet 9 (window 12:00 to 18:00) with the
// 150 gold a pillage costs.
TEST_F(ConquerManagerTest, EachFailingStepOfAPillageDeclarationGivesItsReason) {
    const auto nothing = [](VariantMap&) {};
    const auto none = [] {};
    // A pillage needs the opposite of a war on the defender's side: fleet 9's window must be
    // closed, so city 21 qualifies at 01:00 and city 23, whose fleet 8 is open, does not. The
    // attacker must still be open; at 02:00 fleet 7 is not. City 14 fails for having no fleet to
    // pillage. The last lock text has two sources, the fleet's lock on that city, 60 s, and the
    // fleet's own wait between pillages, 70 s.
    const CheckRow rows[] = {
        {"player (id:501) not in clan", nothing, [] { clans()->setClanLocal(VariantMap()); }, 21},
        {"no defender city", nothing, none, 0},
        {"insufficient privileges", nothing, [] { player()->setClanRoleLocal(CLAN_ROLE_OFFICER); }, 21},
        {"your clan not in Conqueror league", nothing, [] { clans()->getClan()["League"] = 1; }, 21},
        {"your clan banned for cw attacks", nothing, [] { clans()->getClan()["CWBanTime"] = now() + 60; }, 21},
        {"attacker clan (id:7) already pillages another city",
         [](VariantMap& state) { state["pillages"].asValueVector().push_back(attack(5, 7, 23, 60)); }, none, 21},
        {"defender city (id:12) already in war", nothing, none, 12},
        {"defender city (id:21) already in pillage",
         [](VariantMap& state) { state["pillages"].asValueVector().push_back(attack(6, 8, 21, 60)); }, none, 21},
        {"attacker clan is closed for battles", nothing, [] { setServerTime(kMidnight + 2 * 3600); }, 21},
        {"city has no defender fleet", nothing, none, 14},
        {"pillage is prohibited for open battle", nothing, none, 23},
        {"defender city (id:21) cannot be attacked for 30 seconds",
         [](VariantMap& state) { cityIn(state, 1, 21)["UnlockTime"] = now() + 30; }, none, 21},
        {"defender city (id:21) cannot be pillaged for 20 seconds",
         [](VariantMap& state) { cityIn(state, 1, 21)["UnlockTimePillage"] = now() + 20; }, none, 21},
        {"defender city (id:21) cannot be attacked by fleet (id:7) for 60 seconds",
         [](VariantMap& state) {
             state["citiesUnlockTimeForFleet"].asValueVector().push_back(
                 Variant(VariantMap{{"CityID", 21}, {"UnlockTime", now() + 60}}));
         },
         none, 21},
        {"defender city (id:21) cannot be attacked by fleet (id:7) for 70 seconds", nothing,
         [] { clans()->setClanTimeToUnlockPillageLocal(70); }, 21},
        {"insufficient gold", nothing, [] { player()->setGoldLocal(149); }, 21},
        {"", nothing, none, 21},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.reason);
        // Set back for the same reason as in the war table; here one row moves the clock to 02:00.
        setServerTime(kMidnight + 3600);
        enterWorld(CLAN_ROLE_HEAD, [&row](VariantMap& state) {
            // Pillage 2 of world() is fleet 7's own and would answer the rows past that step with
            // "already pillages another city". The list is replaced before the row's change runs,
            // so a row that appends a pillage adds to this one.
            state["pillages"] = VariantVector{attack(3, 9, 12, 100)};
            row.world(state);
        });
        // Exactly the price that the fixture's config row sets, so 149 falls short by one.
        player()->setGoldLocal(150);
        // Clears the wait that the 70 s row leaves on the fleet, before the row's own change, so
        // that it does not reach the rows after it.
        clans()->getClan()["PillageUnlockTime"] = 0;
        row.account();
        EXPECT_EQ(conquer()->checkCanDeclarePillage(conquer()->getCity(2, row.cityID) ? 2 : 1, row.cityID, true),
                  row.reason);
    }
}

// Fleet 8 (window 00:00 to 06:00) against city 12 of fleet 7, whose window is 20:00 to 02:00.
TEST_F(ConquerManagerTest, AtBattleHourTwentyAWarIsAllowedAtOneAndAPillageAtTwo) {
    // Fleet 7's window runs from 20:00 over midnight to 02:00. 01:00 lies inside it, so a war is
    // allowed and a pillage is not; 02:00 is already outside, and the answers swap. The attacker,
    // fleet 8, is open at both times, so the defender's window alone decides.
    const struct {
        int64_t time;
        const char* war;
        const char* pillage;
    } cases[] = {
        {kMidnight + 3600, "", "pillage is prohibited for open battle"},
        {kMidnight + 7200, "defender clan is closed for war", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        setServerTime(c.time);
        // War 1 and pillage 3 both attack city 12 and would be the reason given before the windows
        // are looked at.
        enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) {
            state["wars"] = VariantVector();
            state["pillages"] = VariantVector();
        });
        // Entering the world put the player in fleet 7, the defender. Joining fleet 8 afterwards
        // makes the player the attacker, and the league and battle hour have to be set again for
        // that fleet.
        joinFleet(8, CLAN_ROLE_HEAD);
        clans()->getClan()["League"] = 3;
        clans()->getClan()["BattleHour"] = 0;
        // Enough for both prices, so gold cannot be the reason.
        player()->setGoldLocal(1000);
        EXPECT_EQ(conquer()->checkCanDeclareWar(1, 12, true), c.war);
        EXPECT_EQ(conquer()->checkCanDeclarePillage(1, 12, true), c.pillage);
    }
}

// War 1: fleet 8 attacks fleet 7's city 12. Pillage 2: fleet 7 pillages fleet 9's city 21.
TEST_F(ConquerManagerTest, MembersAreSetByCoLeadersAndTheManagerOfTheAttackedCity) {
    // An id of 0 stands for the usual pair, war 1 and pillage 2. In a war both sides may set
    // members, so co-leaders of fleets 7 and 8 pass and fleet 9 is unrelated. In a pillage only
    // the attacker may: fleet 9 owns the pillaged city 21 and is still turned away. An officer
    // passes by managing the attacked city.
    const struct {
        const char* name;
        int clanID;
        EClanRole role;
        std::function<void(VariantMap&)> world;
        int id;
        const char* war;
        const char* pillage;
    } cases[] = {
        {"unknown", 7, CLAN_ROLE_HEAD, {}, 99, "city war not found", "pillage not found"},
        {"running", 7, CLAN_ROLE_HEAD,
         [](VariantMap& state) {
             // The first entries are war 1 and pillage 2. States 1 and 2 are both past pending,
             // which is 0, so neither takes members any more.
             state["wars"].asValueVector()[0].asValueMap()["State"] = 1;
             state["pillages"].asValueVector()[0].asValueMap()["State"] = 2;
         },
         0, "city war state must be pending", "pillage state must be pending"},
        {"officer", 7, CLAN_ROLE_OFFICER, {}, 0, "insufficient privileges", "insufficient privileges"},
        {"officer managing the city", 7, CLAN_ROLE_OFFICER,
         [](VariantMap& state) {
             // The second argument is the country's position in the reply, not its id: 0 is
             // country 1 and 1 is country 2.
             cityIn(state, 0, 12)["ManagerID"] = kPlayerID;
             cityIn(state, 1, 21)["ManagerID"] = kPlayerID;
         },
         0, "", ""},
        {"co-leader", 7, CLAN_ROLE_CO_LEADER, {}, 0, "", ""},
        {"co-leader of the attacker",
         8,
         CLAN_ROLE_CO_LEADER,
         {},
         0,
         "",
         "attempt to set clan members from another clan"},
        {"co-leader of another fleet",
         9,
         CLAN_ROLE_CO_LEADER,
         {},
         0,
         "attempt to set clan members from unrelated clan",
         "attempt to set clan members from another clan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterWorld(c.role, c.world);
        // Moves the player to the row's fleet after the world is stored, so the same wars and
        // pillages are seen from fleet 7, 8 or 9.
        joinFleet(c.clanID, c.role);
        EXPECT_EQ(conquer()->checkCanSetWarMembers(c.id != 0 ? c.id : 1), c.war);
        EXPECT_EQ(conquer()->checkCanSetPillageMembers(c.id != 0 ? c.id : 2), c.pillage);
    }
}

// ---- Commands: what passes its checks, and what is refused with which line.

TEST_F(ConquerManagerTest, CommandsAreRefusedWithTheirReasonOrPassTheirChecks) {
    giveCaptains({0});
    // The three ships stand at the limits for guard duty. Ship 40 has 4 fuel and ship 41 has
    // condition 19, one short each, while ship 42 has exactly 5 and 20 and is accepted. Ship 0
    // means withdrawing, and then there is no ship whose state could be refused.
    shipWithState(40, 4, 100);
    shipWithState(41, 100, 19);
    shipWithState(42, 5, 20);
    // The rights differ by command. Naming a city's manager takes the head of the fleet that owns
    // it. Upgrading, moving resources, choosing production and placing ships take the city's
    // manager, and the head is refused there. Being named in ManagerID is not enough either: once
    // fleet 8 owns the city, its old manager in fleet 7 loses the right. An upgrade from level 9
    // is paid at the price of level 10, so 1000 steel passes and 999 does not.
    const struct {
        const char* name;
        EClanRole role;
        int clanSteel;
        std::function<void(VariantMap&)> world;
        std::function<bool()> call;
        // Null means that the command passes its checks; otherwise it is the text the log has to
        // contain.
        const char* refusal;
    } cases[] = {
        {"city manager by the head",
         CLAN_ROLE_HEAD,
         0,
         {},
         [] { return conquer()->setCityManager(1, 12, 600); },
         nullptr},
        {"city manager by a co-leader",
         CLAN_ROLE_CO_LEADER,
         0,
         {},
         [] { return conquer()->setCityManager(1, 12, 600); },
         "setCityManager() -> player is not clan head"},
        {"city manager of another fleet's city",
         CLAN_ROLE_HEAD,
         0,
         {},
         [] { return conquer()->setCityManager(1, 13, 600); },
         "setCityManager() -> player is not clan head"},
        {"upgrade from 9 with the level-10 cost",
         CLAN_ROLE_MEMBER,
         1000,
         {},
         [] { return conquer()->upgradeCity(1, 11); },
         nullptr},
        {"upgrade short of steel",
         CLAN_ROLE_MEMBER,
         999,
         {},
         [] { return conquer()->upgradeCity(1, 11); },
         "upgradeCity() -> insufficient steel"},
        {"upgrade at the last level", CLAN_ROLE_MEMBER, 100000,
         [](VariantMap& state) { cityIn(state, 0, 11)["Level"] = 10; }, [] { return conquer()->upgradeCity(1, 11); },
         "upgradeCity() -> last level reached"},
        {"upgrade by the head",
         CLAN_ROLE_HEAD,
         100000,
         {},
         [] { return conquer()->upgradeCity(1, 12); },
         "upgradeCity() -> player is not city manager"},
        {"move resources", CLAN_ROLE_MEMBER, 0, {}, [] { return conquer()->moveCityResourcesToClan(1, 11); }, nullptr},
        {"move resources of a city not managed",
         CLAN_ROLE_MEMBER,
         0,
         {},
         [] { return conquer()->moveCityResourcesToClan(1, 12); },
         "moveCityResourcesToClan() -> player is not city manager"},
        {"manager of a city another fleet took", CLAN_ROLE_MEMBER, 0,
         [](VariantMap& state) { cityIn(state, 0, 11)["FleetID"] = 8; },
         [] { return conquer()->setCityProduceResources(1, 11, true, false); },
         "setCityProduceResources() -> player is not city manager"},
        {"produce",
         CLAN_ROLE_MEMBER,
         0,
         {},
         [] { return conquer()->setCityProduceResources(1, 11, true, false); },
         nullptr},
        {"withdraw a poor ship",
         CLAN_ROLE_MEMBER,
         0,
         {},
         [] { return conquer()->setCityDefenderPlayerShip(1, 11, 0); },
         nullptr},
        {"withdraw from a city at war",
         CLAN_ROLE_MEMBER,
         0,
         {},
         [] { return conquer()->setCityDefenderPlayerShip(1, 12, 0); },
         "setCityDefenderPlayerShip() -> cityID:12 in war"},
        {"guard with little fuel",
         CLAN_ROLE_MEMBER,
         0,
         {},
         [] { return conquer()->setCityDefenderPlayerShip(1, 11, 40); },
         "setCityDefenderPlayerShip(shipID[40]) -> insufficient ship fuel or condition"},
        {"guard in poor condition",
         CLAN_ROLE_MEMBER,
         0,
         {},
         [] { return conquer()->setCityDefenderPlayerShip(1, 11, 41); },
         "setCityDefenderPlayerShip(shipID[41]) -> insufficient ship fuel or condition"},
        {"guard at the limits",
         CLAN_ROLE_MEMBER,
         0,
         {},
         [] { return conquer()->setCityDefenderPlayerShip(1, 11, 42); },
         nullptr},
        {"place", CLAN_ROLE_MEMBER, 0, {}, [] { return conquer()->placeCityDefenderShip(1, 11, 6, 1, 2); }, nullptr},
        {"place in a city at war", CLAN_ROLE_MEMBER, 0,
         [](VariantMap& state) { cityIn(state, 0, 12)["ManagerID"] = kPlayerID; },
         [] { return conquer()->placeCityDefenderShip(1, 12, 6, 1, 2); }, "placeCityDefenderShip() -> city in war"},
        {"place in a city not managed",
         CLAN_ROLE_HEAD,
         0,
         {},
         [] { return conquer()->placeCityDefenderShip(1, 13, 6, 1, 2); },
         "placeCityDefenderShip() -> player is not city manager"},
        {"declare a war",
         CLAN_ROLE_HEAD,
         0,
         {},
         [] { return conquer()->declareWar(1, 14); },
         "declareWar() -> defender city (id:14) cannot be attacked by attacker clan (id:7) for 50 seconds"},
        {"set a war member",
         CLAN_ROLE_HEAD,
         0,
         {},
         [] { return conquer()->setWarMember(99, 600, 3); },
         "setWarMember(warID:99) -> city war not found"},
        {"declare a pillage",
         CLAN_ROLE_HEAD,
         0,
         {},
         [] { return conquer()->declarePillage(1, 14); },
         "declarePillage() -> attacker clan (id:7) already pillages another city"},
        {"set a pillage member",
         CLAN_ROLE_OFFICER,
         0,
         {},
         [] { return conquer()->setPillageMember(2, 600, 3); },
         "setPillageMember(pillageID:2) -> insufficient privileges"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets up the role and the world anew, so a command cannot profit from what an earlier row
        // changed.
        enterWorld(c.role, c.world);
        clans()->getClan()["Steel"] = c.clanSteel;
        LogCapture log;
        // True tells no more than that the checks were passed. The result of a command arrives
        // later as a push.
        EXPECT_EQ(c.call(), c.refusal == nullptr);
        if (c.refusal != nullptr) {
            EXPECT_TRUE(log.contains(c.refusal));
        }
    }
}

// The server refuses by not answering: the copy stays as it was.
TEST_F(ConquerManagerTest, ACommandTheServerLeavesUnansweredChangesNothing) {
    // At 01:00 the windows of fleets 7 and 8 are both open, and the 100 gold below is just the
    // price, so the declaration against city 23 passes its checks.
    setServerTime(kMidnight + 3600);
    enterWorld(CLAN_ROLE_HEAD);
    player()->setGoldLocal(100);
    Recorder recorder;
    const VariantMap before = snapshot();
    EXPECT_TRUE(conquer()->declareWar(2, 23));
    EXPECT_TRUE(conquer()->setCityManager(1, 12, 600));
    // The gold is part of the snapshot, so this also shows that a declaration does not take its
    // price in advance. City 12 keeps its manager for the same reason: changes are stored when the
    // server's push arrives, and until then there is nothing to take back.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_FALSE(conquer()->isClanInWarAttack(7));
}

} // namespace
