#include "fleets/ConquerManager.h"

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

namespace {

class ConquerManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ConquerManager::destroyInstance(); }
    void TearDown() override { ConquerManager::destroyInstance(); }

    static ConquerManager* conquer() { return ConquerManager::getInstance(); }

    static Variant city(int id, int fleetID) { return Variant(VariantMap{{"ID", id}, {"FleetID", fleetID}}); }
};

// City 11 belongs to fleet 7, city 12 to nobody; fleet 8 attacks 11 in a war and fleet
// 9 pillages 12.
TEST_F(ConquerManagerTest, AFleetIsAtWarWhenItAttacksOrOwnsTheAttackedCity) {
    const VariantVector countries{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{city(11, 7), city(12, 0)}}})};
    conquer()->onConquerWarState(VariantMap{
        {"countries", countries},
        {"wars", VariantVector{Variant(VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 11}})}},
        {"pillages", VariantVector{Variant(VariantMap{{"ID", 2}, {"AttackerClanID", 9}, {"DefenderCityID", 12}})}}});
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
        {"clans", VariantMap{{"7", VariantMap{{"ID", 7}, {"Level", 1}}}, {"8", VariantMap{{"ID", 8}, {"Level", 2}}}}}});
    conquer()->updateClan(VariantMap{{"ID", 7}, {"Level", 3}});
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
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    GamePlayer::destroyInstance();
    GamePlayer::getInstance()->getProfile()["ID"] = 41;
    auto defender = [](int playerID, int shipID) {
        return Variant(VariantMap{{"PlayerID", playerID}, {"ShipID", shipID}, {"Stage", 1}});
    };
    VariantMap defended = city(11, 7).asValueMap();
    defended["DefenderShips"] = VariantVector{defender(41, 5)};
    VariantMap other = city(21, 8).asValueMap();
    other["DefenderShips"] = VariantVector{defender(42, 6), defender(42, 7), Variant(3)};
    conquer()->onConquerWarState(VariantMap{
        {"countries", VariantVector{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{Variant(defended)}}}),
                                    Variant(VariantMap{{"ID", 2}, {"Cities", VariantVector{Variant(other)}}})}}});
    const struct {
        int shipID;
        bool defends;
    } cases[] = {{5, true}, {6, false}, {7, false}, {0, false}, {99, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(conquer()->isCityDefenderPlayerShip(c.shipID), c.defends) << "ship " << c.shipID;
    }
    EXPECT_FALSE(GamePlayer::getInstance()->isPlayerShipFree(5)) << "a city defender is not free for other duties";
    EXPECT_TRUE(GamePlayer::getInstance()->isPlayerShipFree(7));
    GamePlayer::destroyInstance();
    GameServer::end();
}

} // namespace

// Fleet 7 owns city 11 and attacks city 12 of fleet 9; fleet 8 attacks city 11. A war
// past its pending state counts for nobody.
TEST_F(ConquerManagerTest, TheSoonestPendingWarOfAFleetCountsWhetherItAttacksOrDefends) {
    const int now = GameServer::getInstance()->getServerTime();
    const auto war = [](int attacker, int city, int state, int battleTime) {
        return Variant(VariantMap{
            {"AttackerClanID", attacker}, {"DefenderCityID", city}, {"State", state}, {"BattleTime", battleTime}});
    };
    const VariantVector countries{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{city(11, 7), city(12, 9)}}})};
    conquer()->onConquerWarState(VariantMap{
        {"countries", countries},
        {"wars", VariantVector{war(7, 12, 0, now + 900), war(8, 11, 0, now + 300), war(7, 12, 1, now + 60)}}});
    const struct {
        int clanID;
        int seconds;
    } cases[] = {{7, 300}, {8, 300}, {9, 900}, {10, 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(conquer()->getTimeToSoonerWar(c.clanID), c.seconds) << "fleet " << c.clanID;
    }
}

TEST_F(ConquerManagerTest, BeforeTheFirstStateNoCityIsAtWarAndNoShipGuardsOne) {
    int country = -1;
    int cityID = -1;
    EXPECT_FALSE(conquer()->findCityDefenderShipCountryAndCity(5, country, cityID));
    EXPECT_EQ(country, 0);
    EXPECT_EQ(cityID, 0);
    EXPECT_FALSE(conquer()->isCityInWar(11));
    EXPECT_EQ(conquer()->getLastCityDefenderPlayerShip().cityID, 0);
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
    conquer()->onConquerWarState(VariantMap{
        {"countries", VariantVector{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{guarded(11, 6)}}}),
                                    Variant(VariantMap{{"ID", 2}, {"Cities", VariantVector{guarded(21, 5)}}})}},
        {"wars", VariantVector{Variant(VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 21}})}},
        {"pillages", VariantVector{Variant(VariantMap{{"ID", 2}, {"AttackerClanID", 9}, {"DefenderCityID", 11}})}}});
    const struct {
        int shipID;
        bool found;
        int country;
        int city;
    } cases[] = {{6, true, 1, 11}, {5, true, 2, 21}, {7, false, 0, 0}};
    for (const auto& c : cases) {
        int country = -1;
        int cityID = -1;
        EXPECT_EQ(conquer()->findCityDefenderShipCountryAndCity(c.shipID, country, cityID), c.found) << c.shipID;
        EXPECT_EQ(country, c.country) << c.shipID;
        EXPECT_EQ(cityID, c.city) << c.shipID;
    }
    EXPECT_TRUE(conquer()->isCityInWar(21));
    EXPECT_FALSE(conquer()->isCityInWar(11)) << "a pillage is no war";
    EXPECT_FALSE(conquer()->isCityInWar(0));

    conquer()->setCityDefenderPlayerShip(2, 21, 0);
    EXPECT_EQ(conquer()->getLastCityDefenderPlayerShip().countryID, 2);
    EXPECT_EQ(conquer()->getLastCityDefenderPlayerShip().cityID, 21);
    EXPECT_EQ(conquer()->getLastCityDefenderPlayerShip().shipID, 0);
}
