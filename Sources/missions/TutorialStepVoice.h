// A tutorial step that speaks one voice line and lasts one frame. Owned by its
// tutorial stage; engine thread.
#pragma once

#include "foundation/VoiceManager.h"
#include "missions/TutorialStep.h"

class TutorialStepVoice : public TutorialStep {
public:
    // The same line is not spoken again within this many seconds.
    static constexpr float kRepeatSeconds = 1.0f;

    explicit TutorialStepVoice(VoiceManager::VoiceType voice);

    void start() override;
    VoiceManager::VoiceType getVoice() const { return _voice; }

private:
    VoiceManager::VoiceType _voice;
};
