/*
 * Posts the message by its key from start and lets the base timer do the waiting. The time on the
 * panel is a parameter of postMessage, so a derived step can show it longer than it waits.
 */
#include "missions/TutorialStepGirlMessage.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "community/MenuRadio.h"

TutorialStepGirlMessage::TutorialStepGirlMessage(BattleScene* scene, const std::string& messageKey, float duration)
    : TutorialStep(scene, std::string()), _messageKey(messageKey) {
    _duration = duration;
}

void TutorialStepGirlMessage::start() {
    TutorialStep::start();
    postMessage(_duration);
}

void TutorialStepGirlMessage::postMessage(float seconds) const {
    if (_messageKey.empty() || !_scene || !_scene->guiLayer || !_scene->guiLayer->radio) {
        return;
    }
    _scene->guiLayer->radio->addMessage(kGirlImage, _messageKey, seconds);
}
