// A tutorial step that fades the HUD's white full-screen layer in over its duration,
// covering the view while the script moves things behind it, and waits that long.
// Owned by its tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class TutorialStepFadeIn : public TutorialStep {
public:
    TutorialStepFadeIn(BattleScene* scene, float duration);

    void start() override;
};
