// Moves the target by a delta over the duration while lifting it along a number of
// equal parabolic hops of a given height above the straight line, landing on the
// delta. Reference counted, autoreleased by create(); engine thread only.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    JumpBy() = default;

private:
    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _start;
};

} // namespace engine
