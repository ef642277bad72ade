// The submarine's depth pad beside the engine pad: surfaced, periscope and deep,
// with the oxygen gauge. For now it keeps the depth state it was set to and its
// transparency; the buttons, the emergency dive and the gauge are not built.
// Child of the weapon pad; engine thread.
#pragma once

#include "engine/UIWidget.h"

class DeepPad : public engine::ui::Widget {
public:
    enum DepthState { DEPTH_SURFACE = 0, DEPTH_PERISCOPE = 1, DEPTH_DEEP = 2 };

    // Autoreleased, or null.
    static DeepPad* create();

    void setState(DepthState value) { state = value; }
    DepthState getState() const { return state; }
    void setTransparent(bool value) { transparent = value; }
    bool isTransparent() const { return transparent; }

protected:
    DeepPad() = default;

private:
    DepthState state = DEPTH_SURFACE;
    bool transparent = false;
};
