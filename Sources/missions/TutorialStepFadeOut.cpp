/*
 * Hands the step's duration to the HUD fade as well, so the wait and the fade are given equal
 * time.
 */
#include "missions/TutorialStepFadeOut.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"

TutorialStepFadeOut::TutorialStepFadeOut(BattleScene* scene, float duration) : TutorialStep(scene, std::string()) {
    _duration = duration;
}

void TutorialStepFadeOut::start() {
    TutorialStep::start();
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->guiFadeOut(_duration);
    }
}
