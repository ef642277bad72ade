// What the HUD's pads share: their pictures from the battle atlas and their
// transparency (the rudder, engine, depth and radar pads and the weapon pad fade and
// let touches through alike). No state; engine thread.
#pragma once

#include "engine/Sprite.h"
#include "engine/UIWidget.h"

#include <string>

class GuiPad {
public:
    static constexpr uint8_t kTransparentOpacity = 50;
    static constexpr float kFadeOutSeconds = 0.1f;
    static constexpr float kFadeInSeconds = 2.0f;

    // The frame's sprite, or an empty sprite when no loaded atlas has the frame: the
    // pad still works, it is only not drawn.
    static engine::Sprite* createSprite(const std::string& frameName);
    static bool hasFrame(const std::string& frameName);
    // Transparent: the pad's actions stop, touches pass through at once and it fades
    // to 50 in 0.1 s. Opaque: it fades to 255 in 2 s and only then takes touches
    // again.
    static void setTransparent(engine::ui::Widget* pad, bool transparent);
};
