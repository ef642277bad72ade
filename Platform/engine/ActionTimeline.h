// The timeline of an editor effect file: frames numbered from 0 to the end frame,
// played at 60 frames a second times the time speed, once or looping, with event
// frames (a frame number, the node the event belongs to and the event's text)
// reported to a callback as the play head reaches them, and a callback at the last
// frame. Run on the effect's root node like any action. Reference counted; engine
// thread only.
#pragma once

#include "engine/Action.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A keyed frame of a timeline track. Only event frames exist here; a callback tells
// the kinds apart through isEventFrame().
class EffectFrame : public Ref {
public:
    int getFrameIndex() const { return _frameIndex; }
    // The node of the track (not retained: the effect's tree holds it).
    Node* getNode() const { return _node; }
    virtual bool isEventFrame() const { return false; }

protected:
    EffectFrame(int frameIndex, Node* node) : _frameIndex(frameIndex), _node(node) {}

private:
    int _frameIndex;
    Node* _node;
};

class EffectEventFrame : public EffectFrame {
public:
    // Autoreleased.
    static EffectEventFrame* create(int frameIndex, Node* node, const std::string& event);

    const std::string& getEvent() const { return _event; }
    bool isEventFrame() const override { return true; }

private:
    EffectEventFrame(int frameIndex, Node* node, const std::string& event)
        : EffectFrame(frameIndex, node), _event(event) {}

    std::string _event;
};

class ActionTimeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    using FrameCallback = std::function<void(EffectFrame*)>;
    using LastFrameCallback = std::function<void()>;

    // Autoreleased; `duration` in frames (the end frame).
    static ActionTimeline* create(int duration);
    ~ActionTimeline() override;

    void addFrame(EffectFrame* frame);
    const std::vector<EffectFrame*>& getFrames() const { return _frames; }

    // Plays from `startFrame` (the events of that frame are reported on the first step).
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { _playing = false; }
    void resume() { _playing = true; }
    bool isPlaying() const { return _playing; }
    bool isLooping() const { return _loop; }

    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _duration; }
    int getDuration() const { return _duration; }
    int getCurrentFrame() const;
    void setTimeSpeed(float speed) { _timeSpeed = speed; }
    float getTimeSpeed() const { return _timeSpeed; }

    void setFrameEventCallFunc(const FrameCallback& callback) { _frameCallback = callback; }
    void clearFrameEventCallFunc() { _frameCallback = nullptr; }
    void setLastFrameCallFunc(const LastFrameCallback& callback) { _lastFrameCallback = callback; }

    void step(float dt) override;
    // Done after the last frame of a timeline that does not loop.
    bool isDone() const override { return _finished; }

private:
    ActionTimeline() = default;

    void reachFrame(int frame);

    std::vector<EffectFrame*> _frames;
    int _duration = 0;
    int _startFrame = 0;
    // The play head in frames, and the last whole frame whose events were reported.
    float _time = 0.0f;
    int _reported = -1;
    float _timeSpeed = 1.0f;
    bool _playing = false;
    bool _loop = false;
    bool _finished = false;
    FrameCallback _frameCallback;
    LastFrameCallback _lastFrameCallback;
};

} // namespace engine
