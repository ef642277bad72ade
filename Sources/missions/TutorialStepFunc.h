// A tutorial step that runs a piece of the script when it starts (showing or hiding
// HUD parts, placing ships) and then waits its duration. Owned by its tutorial stage;
// engine thread.
#pragma once

#include "missions/TutorialStep.h"

#include <functional>

class TutorialStepFunc : public TutorialStep {
public:
    TutorialStepFunc(BattleScene* scene, const std::string& textKey, std::function<void()> function, float duration);

    void start() override;

private:
    std::function<void()> _function;
};
