// Tutorial step that asks for a weapon: it shows the weapon's button with a tapping
// finger on it and clears that weapon's target; over once the weapon is selected, or at
// once when the player's ship has no button for it. Owned by its tutorial stage; engine
// thread.
#pragma once

#include "foundation/EWeaponClass.h"
#include "missions/TutorialStep.h"

class TutorialStepSelectWeapon : public TutorialStep {
public:
    TutorialStepSelectWeapon(BattleScene* scene, EWeaponClass weaponClass, const std::string& textKey);

    void start() override;
    bool update(float dt) override;

    EWeaponClass getWeaponClass() const { return _weaponClass; }

private:
    EWeaponClass _weaponClass;
};
