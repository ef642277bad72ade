/*
 * Calls the stored function on each start, after the base has armed the timer and shown the
 * bubble.
 */
#include "missions/TutorialStepFunc.h"

#include <utility>

TutorialStepFunc::TutorialStepFunc(BattleScene* scene, const std::string& textKey, std::function<void()> function,
                                   float duration)
    : TutorialStep(scene, textKey), _function(std::move(function)) {
    _duration = duration;
}

void TutorialStepFunc::start() {
    TutorialStep::start();
    // Calling an empty std::function would throw.
    if (_function) {
        _function();
    }
}
