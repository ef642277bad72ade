// The account fixture with a running 1280x720 scene for the shipyard and its pages, on
// the fixture game database with a few more ships of nation 1: destroyers 301 to 303
// (100 s to build, 200 s to restore, 100 fuel), the light cruiser 304 and the land unit
// 305 (class 7), which the shipyard has no list for. The package holds no atlases,
// ship pictures or sounds: each is looked up and logged as missing.
#pragma once

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "fleets/ConquerManager.h"
#include "foundation/GameLogic.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>

class ShipyardFixture : public PriceFixture {
protected:
    static constexpr int kDestroyer = 301;
    static constexpr int kLightCruiser = 304;
    static constexpr int kLandUnit = 305;
    static constexpr int kBuildTime = 100;
    static constexpr int kRestoreTime = 200;

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoShipyardResources();
        patchDatabase(R"(
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Type, Shop, BuildTime, RestoreTime, Fuel, RepairCost)
    VALUES (301, 'ship_dd_301', 0, 1, 1, 0, 1, 100, 200, 100, 100),
           (302, 'ship_dd_302', 0, 2, 1, 0, 1, 100, 200, 100, 100),
           (303, 'ship_dd_303', 0, 3, 1, 0, 1, 100, 200, 100, 100),
           (304, 'ship_cl_304', 1, 1, 1, 0, 1, 100, 200, 100, 100),
           (305, 'unit_lga_305', 7, 0, 1, 0, 0, 100, 200, 100, 100);
INSERT INTO CW_CITY VALUES (35, 5, 2, 'LS_CW_CITY_35');
)");
        ConquerManager::destroyInstance();
        player()->getProfile()["ID"] = kPlayerID;
        player()->getProfile()["TutorialStep"] = 20;
    }

    void TearDown() override {
        ConquerManager::destroyInstance();
        PriceFixture::TearDown();
    }

    static constexpr int kPlayerID = 41;

    // A built ship of nation 1 in harbour, full of fuel and unharmed.
    static VariantMap& giveReadyShip(int shipID, int type = kDestroyer) {
        VariantMap& ship = giveBuiltShip(0, shipID, type);
        ship["Fuel"] = 100;
        ship["Condition"] = 100;
        return ship;
    }

    static void placeInFleet(const char* fleet, int position, int shipID) {
        captain()[fleet].asValueMap()["Ships"].asValueVector()[static_cast<size_t>(position)].asValueMap()["ID"] =
            shipID;
    }

    // City 35 of country 5 is guarded by the player's ship; a war attacks it when asked.
    static void guardCity(int shipID, bool atWar) {
        VariantMap city{{"ID", 35},
                        {"FleetID", 7},
                        {"DefenderShips", VariantVector{Variant(
                                              VariantMap{{"PlayerID", kPlayerID}, {"ShipID", shipID}, {"Stage", 0}})}}};
        VariantVector wars;
        if (atWar) {
            wars.emplace_back(VariantMap{{"ID", 1}, {"AttackerClanID", 8}, {"DefenderCityID", 35}});
        }
        ConquerManager::getInstance()->onConquerWarState(VariantMap{
            {"countries", VariantVector{Variant(VariantMap{{"ID", 5}, {"Cities", VariantVector{Variant(city)}}})}},
            {"wars", wars}});
    }
};
