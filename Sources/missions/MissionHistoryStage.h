// The common referee of the historical missions: the stage chooses every ship, nothing
// is paid and nothing of the account changes. It counts what the player's ship hit and
// sank; a won stage only advances the active history mission's progress kept by the
// application controller, and the result map carries the player's figures. The
// historical kinds derive from it. Owned by its battle scene; engine thread.
#pragma once

#include "missions/MissionStage.h"

#include <string>

class MissionHistoryStage : public MissionStage {
public:
    // Nothing once finished.
    void update(float dt) override;
    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void aircraftDamaged(int aircraftID, float damage, int attackerID) override;
    void aircraftKilled(int aircraftID, int attackerID) override;

protected:
    explicit MissionHistoryStage(BattleScene* scene);

    void doGameFinish(bool victory, const std::string& reason) override;
};
