#include "missions/TutorialStepGirlMessageNoWait.h"

TutorialStepGirlMessageNoWait::TutorialStepGirlMessageNoWait(BattleScene* scene, const std::string& messageKey,
                                                             float showTime)
    : TutorialStepGirlMessage(scene, messageKey, 0.0f), _showTime(showTime) {}

// The girl message's own post lasts the step's zero duration; the second one, for the
// show time, replaces it on the panel.
void TutorialStepGirlMessageNoWait::start() {
    TutorialStepGirlMessage::start();
    postMessage(_showTime);
}
