// Tutorial step that switches one weapon button on or off and shows or hides it, then
// is over in the next frame. Owned by its tutorial stage; engine thread.
#pragma once

#include "foundation/EWeaponClass.h"
#include "missions/TutorialStep.h"

class TutorialStepWeaponButtonControl : public TutorialStep {
public:
    TutorialStepWeaponButtonControl(BattleScene* scene, EWeaponClass weaponClass, bool enabled, bool visible);

    void start() override;
    bool update(float dt) override;

    EWeaponClass getWeaponClass() const { return _weaponClass; }
    bool isButtonEnabled() const { return _enabled; }
    bool isButtonVisible() const { return _visible; }

private:
    EWeaponClass _weaponClass;
    bool _enabled;
    bool _visible;
};
