// A tutorial step that fades the HUD's white full-screen layer away over its duration,
// uncovering the view, and waits that long. Owned by its tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class TutorialStepFadeOut : public TutorialStep {
public:
    TutorialStepFadeOut(BattleScene* scene, float duration);

    void start() override;
};
