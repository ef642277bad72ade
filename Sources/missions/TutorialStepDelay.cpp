/*
 * Shows its message, if it has one and there is a HUD, then leaves the waiting to the base timer.
 */
#include "missions/TutorialStepDelay.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"

TutorialStepDelay::TutorialStepDelay(BattleScene* scene, float duration, const std::string& text,
                                     const engine::Color4B& colour)
    : TutorialStep(scene, std::string()), _text(text), _colour(colour) {
    _duration = duration;
}

void TutorialStepDelay::start() {
    TutorialStep::start();
    if (_text.empty() || !_scene || !_scene->guiLayer) {
        return;
    }
    // Only red, green and blue are passed on; the colour's alpha is dropped.
    _scene->guiLayer->showScreenMessage(_text, engine::Color3B(_colour.r, _colour.g, _colour.b), kMessageFontSize);
}
