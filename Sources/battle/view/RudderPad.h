// The rudder wheel at the lower left of the HUD: the ship's heading and the heading
// it steers to, in tenths of a degree. For now it keeps the two rotations, its
// touch radius, whether it steers to a tapped point (not idle) and its
// transparency; the wheel's drawing, finger turning, inertia, the predicted path
// and the tutorial hint are not built. Child of the HUD; engine thread.
#pragma once

#include "engine/UIWidget.h"

class RudderPad : public engine::ui::Widget {
public:
    // The wheel answers touches this far from its hub by default.
    static constexpr float kDefaultTouchRadius = 110.0f;

    // Autoreleased, or null.
    static RudderPad* create();

    void setRotationCurrent(float tenths) { rotationCurrent = tenths; }
    void setRotationTarget(float tenths) { rotationTarget = tenths; }
    float getRotationCurrent() const { return rotationCurrent; }
    float getRotationTarget() const { return rotationTarget; }
    // Idle unless the wheel steers the ship to a point the player tapped.
    bool isIdle() const { return idle; }
    void setIdle(bool value) { idle = value; }
    void setTransparent(bool value) { transparent = value; }
    bool isTransparent() const { return transparent; }

    float touchRadius = kDefaultTouchRadius;

protected:
    RudderPad() = default;

private:
    float rotationCurrent = 0.0f;
    float rotationTarget = 0.0f;
    bool idle = true;
    bool transparent = false;
};
