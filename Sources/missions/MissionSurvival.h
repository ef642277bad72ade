// The referee of a survival wave ("mode", "wave"). For now it loads nothing: its map name stays
// empty, so the factory drops it as not valid and the battle runs without a stage, and
// its part of the mission data export is empty; its data, ships, rules and results
// come later. Owned by its battle scene; engine thread.
#pragma once

#include "foundation/Variant.h"
#include "missions/MissionStage.h"

class MissionSurvival : public MissionStage {
public:
    MissionSurvival(BattleScene* scene, int mode, int wave);

    // Every mission of the kind as the export lists them.
    static VariantMap exportAllMissionsData();

    int getMode() const { return _mode; }
    int getWave() const { return _wave; }

    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void aircraftDamaged(int aircraftID, float damage, int attackerID) override;
    void aircraftKilled(int aircraftID, int attackerID) override;

protected:
    void doGameFinish(bool victory, const std::string& reason) override;

private:
    int _mode;
    int _wave;
};
