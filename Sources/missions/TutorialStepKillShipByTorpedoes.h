// Tutorial step that teaches the torpedo attack: a tapping finger first on the torpedo
// button, then on the target ship, then on the button again once the launchers are
// aimed and loaded; over when the target has left the battle (it was sunk). Owned by
// its tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class TutorialStepKillShipByTorpedoes : public TutorialStep {
public:
    TutorialStepKillShipByTorpedoes(BattleScene* scene, int targetShipID);

    void start() override;
    bool update(float dt) override;

    // The player's torpedoes are set on the target (or there is no player's ship).
    bool isTorpedoesAimed() const;
    // Set on the target with some launcher both aimed and loaded.
    bool isTorpedoesAimedAndReady() const;
    int getTargetShipID() const { return _targetShipID; }

private:
    int _targetShipID;
};
