// The conquest-war tests' world on the player fixtures' session: player 501 of fleet 7,
// the game data's conquest countries 1 (cities 11 to 14) and 2 (cities 21 and 23) with
// level rows 9 and 10 priced in steel, and a war state reply that holds them:
//
//   country 1, conqueror 7: 11 capital of fleet 7, level 9, managed by the player, with
//     the player's ship 5 (stage 1) and member 502's ship 6 (stage 2) on guard;
//     12 of fleet 7; 13 of fleet 8; 14 without owner; and a map with the id 0.
//   country 2, no capital: 21 of fleet 9, guarded by member 502's ship 7; 23 of fleet 8.
//   war 1: fleet 8 attacks city 12, pending, its battle in 300 s.
//   pillage 2: fleet 7 pillages city 21 in 600 s; pillage 3: fleet 9 city 12 in 100 s.
//   fleets 7 (battle hour 20), 8 (0) and 9 (12); fleet 7 may not attack city 14 for 50 s.
//
// A Recorder is an observer that writes every notification as one line.
#pragma once

#include "../player/ClanManagerFixture.h"
#include "fleets/ConquerManager.h"
#include "fleets/ConquerManagerDelegate.h"
#include "foundation/Helper.h"

#include <functional>
#include <string>
#include <vector>

class Recorder : public ConquerManagerDelegate {
public:
    void cwCountryChanged(int countryID, const std::string& reason, int senderID) override {
        note("country " + std::to_string(countryID), reason, senderID);
    }
    void cwCityChanged(int countryID, int cityID, const std::string& reason, int senderID) override {
        note("city " + std::to_string(countryID) + " " + std::to_string(cityID), reason, senderID);
    }
    void cwCityDefenderShipChanged(int countryID, int cityID, int playerID, const VariantMap& /*defenderShip*/,
                                   const std::string& reason, int senderID) override {
        note("ship " + std::to_string(countryID) + " " + std::to_string(cityID) + " " + std::to_string(playerID),
             reason, senderID);
    }
    void cwCityDefenderShipsChanged(int countryID, int cityID, const VariantVector& defenderShips,
                                    const std::string& reason, int senderID) override {
        note("ships " + std::to_string(countryID) + " " + std::to_string(cityID) + " " +
                 std::to_string(defenderShips.size()),
             reason, senderID);
    }
    void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) override {
        note("war " + std::to_string(Helper::getMapInt(war, "ID")), reason, senderID);
    }
    void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) override {
        note("pillage " + std::to_string(Helper::getMapInt(pillage, "ID")), reason, senderID);
    }

    std::vector<std::string> heard;
    // Runs inside every notification, after it was written down.
    std::function<void()> onHeard;

private:
    void note(const std::string& what, const std::string& reason, int senderID) {
        heard.push_back(what + " " + reason + " " + std::to_string(senderID));
        if (onHeard) {
            onHeard();
        }
    }
};

class ConquerManagerFixture : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        patchDatabase(R"(
INSERT INTO CW_CITY VALUES (11, 1, 1, 'LS_CW_CITY_11'), (12, 1, 1, 'LS_CW_CITY_12'), (13, 1, 1, 'LS_CW_CITY_13'),
    (14, 1, 1, 'LS_CW_CITY_14'), (21, 2, 1, 'LS_CW_CITY_21'), (23, 2, 1, 'LS_CW_CITY_23');
ALTER TABLE CW_LEVEL ADD COLUMN CostSteel INTEGER;
INSERT INTO CW_LEVEL VALUES (9, 45, 10, 900), (10, 50, 11, 1000);
INSERT INTO CONFIG VALUES ('PillageBattleCostGold', 150, 15, 1);
)");
        Zarezaduv::getInstance();
    }

    static constexpr int kMemberID = 502;
    // 2023-11-15 00:00:00 UTC.
    static constexpr int64_t kMidnight = 1700006400;

    static ConquerManager* conquer() { return ConquerManager::getInstance(); }
    static int now() { return GameServer::getInstance()->getServerTime(); }

    static Variant defender(int playerID, int shipID, int stage, int shipClass = 0) {
        return Variant(VariantMap{
            {"PlayerID", playerID}, {"ShipID", shipID}, {"Stage", stage}, {"Slot", 1}, {"Class", shipClass}});
    }

    static Variant attack(int id, int attacker, int cityID, int battleIn) {
        return Variant(VariantMap{{"ID", id},
                                  {"AttackerClanID", attacker},
                                  {"DefenderCityID", cityID},
                                  {"State", 0},
                                  {"BattleTime", now() + battleIn}});
    }

    // The state reply described above, with times from the server clock as it is now.
    static VariantMap world() {
        const auto city = [](int id, int fleetID) { return VariantMap{{"ID", id}, {"FleetID", fleetID}}; };
        VariantMap capital = city(11, 7);
        capital["Capital"] = true;
        capital["Level"] = 9;
        capital["ManagerID"] = kPlayerID;
        capital["Gold"] = 10;
        capital["Steel"] = 20;
        capital["DefenderShips"] =
            VariantVector{defender(kPlayerID, 5, 1), defender(kMemberID, 6, 2, 13), defender(kMemberID, 8, 1, 1)};
        VariantMap guarded = city(21, 9);
        guarded["DefenderShips"] = VariantVector{defender(kMemberID, 7, 1)};
        const VariantMap country1{{"ID", 1},
                                  {"ConquerorID", 7},
                                  {"Cities", VariantVector{Variant(city(0, 7)), Variant(capital), Variant(city(12, 7)),
                                                           Variant(city(13, 8)), Variant(city(14, 0))}}};
        const VariantMap country2{{"ID", 2}, {"Cities", VariantVector{Variant(guarded), Variant(city(23, 8))}}};
        const auto fleet = [](int id, int battleHour) {
            return Variant(VariantMap{
                {"ID", id}, {"Name", "Fleet " + std::to_string(id)}, {"Icon", id}, {"BattleHour", battleHour}});
        };
        return VariantMap{{"countries", VariantVector{Variant(country1), Variant(country2)}},
                          {"citiesUnlockTimeForFleet",
                           VariantVector{Variant(VariantMap{{"CityID", 14}, {"UnlockTime", now() + 50}})}},
                          {"wars", VariantVector{attack(1, 8, 12, 300)}},
                          {"pillages", VariantVector{attack(2, 7, 21, 600), attack(3, 9, 12, 100)}},
                          {"clans", VariantMap{{"7", fleet(7, 20)}, {"8", fleet(8, 0)}, {"9", fleet(9, 12)}}}};
    }

    // A city map of a state reply, to change before it is applied.
    static VariantMap& cityIn(VariantMap& state, size_t country, int cityID) {
        VariantVector& cities = state["countries"].asValueVector()[country].asValueMap()["Cities"].asValueVector();
        for (Variant& city : cities) {
            if (Helper::getMapInt(city.asValueMap(), "ID") == cityID) {
                return city.asValueMap();
            }
        }
        ADD_FAILURE() << "no city " << cityID;
        return cities.front().asValueMap();
    }

    // The player in fleet 7 (Conqueror league, battle hour 20) with `role`, and the world held.
    static void enterWorld(EClanRole role, const std::function<void(VariantMap&)>& change = {}) {
        joinFleet(7, role);
        clans()->getClan()["League"] = 3;
        clans()->getClan()["BattleHour"] = 20;
        VariantMap state = world();
        if (change) {
            change(state);
        }
        conquer()->onConquerWarState(state);
    }
};
