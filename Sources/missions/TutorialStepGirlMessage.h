// A tutorial step that puts a message of the radio girl on the HUD's radio panel for
// its duration and waits that long. Without a radio panel it posts nothing and still
// waits. Owned by its tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class TutorialStepGirlMessage : public TutorialStep {
public:
    static constexpr const char* kGirlImage = "menu/girl/girl_radio.png";

    TutorialStepGirlMessage(BattleScene* scene, const std::string& messageKey, float duration);

    void start() override;
    const std::string& getMessageKey() const { return _messageKey; }

protected:
    void postMessage(float seconds) const;

    std::string _messageKey;
};
