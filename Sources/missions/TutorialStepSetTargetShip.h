// Tutorial step that teaches choosing a target by touching an enemy: a tapping finger
// follows the ship; over once the player's fire control has any target for the weapon
// class, or when the ship is gone. Owned by its tutorial stage; engine thread.
#pragma once

#include "foundation/EWeaponClass.h"
#include "missions/TutorialStep.h"

class TutorialStepSetTargetShip : public TutorialStep {
public:
    TutorialStepSetTargetShip(BattleScene* scene, EWeaponClass weaponClass, int targetShipID,
                              const std::string& textKey);

    void start() override;
    bool update(float dt) override;

    int getTargetShipID() const { return _targetShipID; }
    EWeaponClass getWeaponClass() const { return _weaponClass; }

private:
    int _targetShipID;
    EWeaponClass _weaponClass;
};
