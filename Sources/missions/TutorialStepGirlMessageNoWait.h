// A radio girl's message that stays on the radio panel for its show time while the
// script goes on: the step itself lasts one frame. Owned by its tutorial stage; engine
// thread.
#pragma once

#include "missions/TutorialStepGirlMessage.h"

class TutorialStepGirlMessageNoWait : public TutorialStepGirlMessage {
public:
    TutorialStepGirlMessageNoWait(BattleScene* scene, const std::string& messageKey, float showTime);

    void start() override;
    float getShowTime() const { return _showTime; }

private:
    float _showTime;
};
