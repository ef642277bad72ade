#include "missions/MissionOperationStage.h"

MissionOperationStage::MissionOperationStage(BattleScene* scene, int shipClass, int stage)
    : MissionStage(scene), _shipClass(shipClass), _stage(stage) {}

VariantMap MissionOperationStage::exportAllMissionsData() { return VariantMap(); }

void MissionOperationStage::shipHit(int /*shipID*/, int /*attackerID*/, int /*shellType*/, float /*damage*/) {}

void MissionOperationStage::shipKilled(int /*shipID*/, int /*killerID*/, int /*shellType*/, bool /*byAircraft*/) {}

void MissionOperationStage::shipUsedArmament(int /*shipID*/, int /*weaponClass*/) {}

void MissionOperationStage::aircraftDamaged(int /*aircraftID*/, float /*damage*/, int /*attackerID*/) {}

void MissionOperationStage::aircraftKilled(int /*aircraftID*/, int /*attackerID*/) {}

void MissionOperationStage::doGameFinish(bool /*victory*/, const std::string& /*reason*/) {}
