#include "missions/MissionSurvival.h"

MissionSurvival::MissionSurvival(BattleScene* scene, int mode, int wave)
    : MissionStage(scene), _mode(mode), _wave(wave) {}

VariantMap MissionSurvival::exportAllMissionsData() { return VariantMap(); }

void MissionSurvival::shipHit(int /*shipID*/, int /*attackerID*/, int /*shellType*/, float /*damage*/) {}

void MissionSurvival::shipKilled(int /*shipID*/, int /*killerID*/, int /*shellType*/, bool /*byAircraft*/) {}

void MissionSurvival::shipUsedArmament(int /*shipID*/, int /*weaponClass*/) {}

void MissionSurvival::aircraftDamaged(int /*aircraftID*/, float /*damage*/, int /*attackerID*/) {}

void MissionSurvival::aircraftKilled(int /*aircraftID*/, int /*attackerID*/) {}

void MissionSurvival::doGameFinish(bool /*victory*/, const std::string& /*reason*/) {}
