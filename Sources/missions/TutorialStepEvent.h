// A tutorial step that reports a milestone of the tutorial to the analytics, while the
// account is still in its first steps of the tutorial; it lasts one frame. Owned by its
// tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"
#include "server/GameAnalytics.h"

class TutorialStepEvent : public TutorialStep {
public:
    // Replays by a player past this tutorial step report nothing.
    static constexpr int kLastReportedTutorialStep = 1;

    explicit TutorialStepEvent(GameProgressStages stage);

    void start() override;
    GameProgressStages getStage() const { return _stage; }

private:
    GameProgressStages _stage;
};
