// A flip-book: sprite frames shown one after the other, each for the same delay,
// run a number of times. An Animate action plays it on a sprite; whether the
// sprite shows its own picture again when the playing ends is the animation's.
// Reference counted (the frames are retained while the animation lives),
// autoreleased by create(); engine thread only.
#pragma once

#include "engine/Ref.h"

#include <vector>

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    // Null frames are left out; an animation without frames shows nothing.
    // `loops` below 1 plays it once.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);

    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops < 1 ? 1 : loops; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    // One run through the frames, in seconds.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }

private:
    Animation() = default;

    std::vector<SpriteFrame*> _frames;
    float _delayPerUnit = 0.0f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace engine
