/*
 * Moves a play head, counted in frames, and reports every whole frame it passes, in order, even
 * when one step covers several. A goto call places the head and sets it playing or paused; step()
 * then advances it and calls reachFrame() for each frame between the last reported one and the
 * head.
 */
#include "engine/ActionTimeline.h"

#include <climits>
#include <cmath>
#include <new>

namespace engine {

EffectEventFrame* EffectEventFrame::create(int frameIndex, Node* node, const std::string& event) {
    auto* frame = new (std::nothrow) EffectEventFrame(frameIndex, node, event);
    if (frame) {
        frame->autorelease();
    }
    return frame;
}

ActionTimeline* ActionTimeline::create(int duration) {
    auto* timeline = new (std::nothrow) ActionTimeline();
    if (timeline) {
        timeline->_duration = duration > 0 ? duration : 0;
        timeline->autorelease();
    }
    return timeline;
}

ActionTimeline::~ActionTimeline() {
    for (EffectFrame* frame : _frames) {
        frame->release();
    }
}

// Frames may be added in any order, since reachFrame() searches the whole list; those with the
// same number are reported in the order added.
void ActionTimeline::addFrame(EffectFrame* frame) {
    if (frame) {
        frame->retain();
        _frames.push_back(frame);
    }
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    _startFrame = startFrame < 0 ? 0 : (startFrame > _duration ? _duration : startFrame);
    _time = static_cast<float>(_startFrame);
    // One below the start, so the start frame itself counts as not yet reported: starting at 10
    // sets 9, and the next step while playing begins with 10.
    _reported = _startFrame - 1;
    _loop = loop;
    _playing = true;
    _finished = false;
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    gotoFrameAndPlay(frame, _loop);
    _playing = false;
}

namespace {

// The whole frame of a time, kept inside the int range (a float reaches far beyond it).
int wholeFrame(float time) {
    const float floored = std::floor(time);
    // Written as a negation so that NaN, which fails every comparison, ends up here too.
    if (!(floored > static_cast<float>(INT_MIN))) {
        return INT_MIN;
    }
    // INT_MAX as a float rounds up to 2^31, which no longer fits an int, so equality has to be
    // caught as well.
    if (floored >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(floored);
}

} // namespace

int ActionTimeline::getCurrentFrame() const { return wholeFrame(_time); }

void ActionTimeline::reachFrame(int frame) {
    // Copies: a callback may stop the timeline or change its callbacks.
    if (_frameCallback) {
        const std::vector<EffectFrame*> frames = _frames;
        FrameCallback callback = _frameCallback;
        for (EffectFrame* each : frames) {
            if (each->getFrameIndex() == frame) {
                callback(each);
            }
        }
    }
    if (frame == _duration && _lastFrameCallback) {
        LastFrameCallback callback = _lastFrameCallback;
        callback();
    }
}

void ActionTimeline::step(float dt) {
    if (!_playing || _finished) {
        return;
    }
    // Kept alive through the callbacks, which may remove the effect.
    retain();
    // At speed 1 a dt of 0.25 adds 15 frames: from frame 10 the head reaches 25, and 11 to 25 are
    // reported.
    _time += dt * kFramesPerSecond * _timeSpeed;
    while (_playing && !_finished) {
        const int whole = wholeFrame(_time);
        const int target = whole < _duration ? whole : _duration;
        while (_reported < target && _playing) {
            ++_reported;
            reachFrame(_reported);
        }
        if (whole < _duration) {
            break;
        }
        if (!_loop) {
            _finished = true;
            _time = static_cast<float>(_duration);
            break;
        }
        // Around again: what lies beyond the end continues from the start.
        const float length = static_cast<float>(_duration - _startFrame);
        // With the start on the end frame a round has no length and this loop would never finish,
        // so one round is played per step.
        if (length <= 0.0f) {
            _time = static_cast<float>(_startFrame);
            _reported = _startFrame - 1;
            break;
        }
        // With start 10, end 30 and the head at 35, frames up to 30 are reported, then the head
        // goes to 15 and 10 to 15 follow.
        _time -= length;
        _reported = _startFrame - 1;
    }
    // May delete the timeline, so no member can be used after it.
    release();
}

} // namespace engine
