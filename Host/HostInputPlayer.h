// Plays an input script against the running product, frame by frame, as a person's
// finger would: each step first waits, in game time up to its time-out, until its
// node is drawn, then touches it through the engine's touch entries. A tap is a
// began and an ended one frame later; a hold keeps the finger down for its seconds;
// a drag moves every frame from its node to its end, one finger throughout. A type step
// types its text through the engine's soft keyboard entry and hides the keyboard a
// frame later; a back step presses the back key and releases it a frame later. Driven by
// the host's frame loop (and the JVM flow test): beforeFrame() ahead of each frame,
// afterFrame() with the time it advanced. Engine thread only.
#pragma once

#include "HostInputStep.h"
#include "HostSceneLink.h"

#include <string>
#include <vector>

class HostInputPlayer {
public:
    // The one finger the script touches with.
    static constexpr int kFinger = 0;

    HostInputPlayer(std::vector<HostInputStep> steps, HostSceneLink& link);

    // Looks the current step's nodes up and sends this frame's touches.
    void beforeFrame();
    // Counts the frame's game time against the current step; the index of the step
    // the frame finished, or -1.
    int afterFrame(double dt);

    const std::vector<HostInputStep>& steps() const { return _steps; }
    bool isDone() const { return _failed || _index >= _steps.size(); }
    bool hasFailed() const { return _failed; }
    // The line that ended the run on a fault, naming the step.
    const std::string& failure() const { return _failure; }
    // "input step 3 (tap #button_sail)": the step being played; empty when done.
    std::string currentStep() const;
    static std::string stepName(size_t index, const HostInputStep& step);

private:
    enum class Phase { WAITING, DOWN, MOVING, LAST_MOVE_SENT, FINISHING };

    const HostInputStep& step() const { return _steps[_index]; }
    bool isKeyboardStep() const;
    bool findNodes();
    void startTouching();
    // A type or back step's first frame; then its second.
    void startKeyboard();
    void finishKeyboard();
    void touch(HostSceneLink::TouchPhase phase, float x, float y);
    void fail(const std::string& why);

    std::vector<HostInputStep> _steps;
    HostSceneLink& _link;
    size_t _index = 0;
    Phase _phase = Phase::WAITING;
    // Game time of the current phase: waited for the node, or held or dragged.
    double _elapsed = 0.0;
    float _startX = 0.0f;
    float _startY = 0.0f;
    float _endX = 0.0f;
    float _endY = 0.0f;
    bool _failed = false;
    std::string _failure;
    // Which of the step's nodes did not turn up, for the failure line.
    std::string _missing;
};
