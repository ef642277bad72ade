// The referee of an operation stage of a ship class ("class", "stage"). For now it loads nothing: its map name stays
// empty, so the factory drops it as not valid and the battle runs without a stage, and
// its part of the mission data export is empty; its data, ships, rules and results
// come later. Owned by its battle scene; engine thread.
#pragma once

#include "foundation/Variant.h"
#include "missions/MissionStage.h"

class MissionOperationStage : public MissionStage {
public:
    MissionOperationStage(BattleScene* scene, int shipClass, int stage);

    // Every mission of the kind as the export lists them.
    static VariantMap exportAllMissionsData();

    int getShipClass() const { return _shipClass; }
    int getStage() const { return _stage; }

    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void aircraftDamaged(int aircraftID, float damage, int attackerID) override;
    void aircraftKilled(int aircraftID, int attackerID) override;

protected:
    void doGameFinish(bool victory, const std::string& reason) override;

private:
    int _shipClass;
    int _stage;
};
