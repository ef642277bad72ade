/*
 * Sends its stage from start alone; the zero duration then ends the step on the first frame with a
 * positive dt.
 */
#include "missions/TutorialStepEvent.h"

#include "player/GamePlayer.h"

TutorialStepEvent::TutorialStepEvent(GameProgressStages stage) : TutorialStep(nullptr, std::string()), _stage(stage) {
    _duration = 0.0f;
}

void TutorialStepEvent::start() {
    TutorialStep::start();
    if (GamePlayer::getInstance()->getTutorialStep() <= kLastReportedTutorialStep) {
        GameAnalytics::getInstance()->eventProgress(_stage);
    }
}
