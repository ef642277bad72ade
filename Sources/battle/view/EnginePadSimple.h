// The engine telegraph of the HUD: reverse, stop, full speed and over speed, with
// the over-speed reserve gauge. For now it keeps the state it was set to, the last
// reserve and overheat it was fed, its touch half size and its transparency; the
// handle, swipes, taps, long press and the blocked rules are not built. Child of
// the HUD; engine thread.
#pragma once

#include "engine/UIWidget.h"

class EnginePadSimple : public engine::ui::Widget {
public:
    enum EngineState { ENGINE_REVERSE = 0, ENGINE_STOP = 1, ENGINE_FULL_SPEED = 2, ENGINE_OVER_SPEED = 3 };

    // Autoreleased, or null.
    static EnginePadSimple* create();

    void setNewState(EngineState value) { state = value; }
    EngineState getState() const { return state; }
    // The over-speed reserve as a part of its maximum, and whether the engine overheated.
    void updateOverheat(float reserve, bool overheated) {
        overSpeedReserve = reserve;
        isOverheated = overheated;
    }
    float getOverSpeedReserve() const { return overSpeedReserve; }
    bool getOverheated() const { return isOverheated; }
    void setTransparent(bool value) { transparent = value; }
    bool isTransparent() const { return transparent; }

    float touchHalfSize = 0.0f;

protected:
    EnginePadSimple() = default;

private:
    EngineState state = ENGINE_STOP;
    float overSpeedReserve = 0.0f;
    bool isOverheated = false;
    bool transparent = false;
};
