/*
 * Starts the HUD fade with the step's own duration, so the base timer and the fade are given equal
 * time.
 */
#include "missions/TutorialStepFadeIn.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"

TutorialStepFadeIn::TutorialStepFadeIn(BattleScene* scene, float duration) : TutorialStep(scene, std::string()) {
    _duration = duration;
}

void TutorialStepFadeIn::start() {
    TutorialStep::start();
    if (_scene && _scene->guiLayer) {
        _scene->guiLayer->guiFadeIn(_duration);
    }
}
