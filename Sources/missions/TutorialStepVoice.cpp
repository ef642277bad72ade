/*
 * Plays its voice line on start; the zero duration leaves the step nothing to wait for.
 */
#include "missions/TutorialStepVoice.h"

TutorialStepVoice::TutorialStepVoice(VoiceManager::VoiceType voice)
    : TutorialStep(nullptr, std::string()), _voice(voice) {
    _duration = 0.0f;
}

void TutorialStepVoice::start() {
    TutorialStep::start();
    VoiceManager::getInstance()->playVoice(_voice, kRepeatSeconds);
}
