/*
 * Passes the battle's hit and kill events to the player's counters in the base stage and turns
 * those counters into the result when the battle finishes. Victims are ignored; just the
 * attacker's ID and the damage matter.
 */
#include "missions/MissionHistoryStage.h"

#include "foundation/GameLogic.h"

MissionHistoryStage::MissionHistoryStage(BattleScene* scene) : MissionStage(scene) {
    _resultType = GameLogic::Historical;
}

void MissionHistoryStage::update(float dt) {
    if (_finished) {
        return;
    }
    MissionStage::update(dt);
}

void MissionHistoryStage::shipHit(int /*shipID*/, int attackerID, int /*shellType*/, float damage) {
    countPlayerShipHit(attackerID, damage);
}

void MissionHistoryStage::shipKilled(int /*shipID*/, int killerID, int /*shellType*/, bool /*byAircraft*/) {
    countPlayerShipKill(killerID);
}

// Firing has no effect here; a derived stage may override this, as MissionScapaFlowStage1 does to
// end the battle.
void MissionHistoryStage::shipUsedArmament(int /*shipID*/, int /*weaponClass*/) {}

void MissionHistoryStage::aircraftDamaged(int /*aircraftID*/, float damage, int attackerID) {
    countPlayerAircraftHit(attackerID, damage);
}

void MissionHistoryStage::aircraftKilled(int /*aircraftID*/, int attackerID) { countPlayerAircraftKill(attackerID); }

void MissionHistoryStage::doGameFinish(bool victory, const std::string& reason) {
    // Only a victory moves the history progress, while the results are set for a defeat too.
    if (victory) {
        GameLogic::getInstance()->setHistoryNextStage();
    }
    setResults(GameLogic::Historical, playerResults(victory, reason));
}
