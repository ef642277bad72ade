// A tutorial step that waits its duration, showing a screen message first when it has
// a text (the script's pauses have none). Owned by its tutorial stage; engine thread.
#pragma once

#include "missions/TutorialStep.h"

class TutorialStepDelay : public TutorialStep {
public:
    static constexpr int kMessageFontSize = 22;

    TutorialStepDelay(BattleScene* scene, float duration, const std::string& text, const engine::Color4B& colour);

    void start() override;
    const std::string& getText() const { return _text; }

private:
    std::string _text;
    engine::Color4B _colour;
};
