#include "battle/view/GuiSafeZoneTimer.h"

#include <new>

namespace {

constexpr engine::Color3B kRed(255, 0, 0);

} // namespace

GuiSafeZoneTimer* GuiSafeZoneTimer::create() {
    auto* timer = new (std::nothrow) GuiSafeZoneTimer();
    if (timer && timer->init()) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

bool GuiSafeZoneTimer::init() {
    Style style;
    style.titleKey = "LS_SAFEZONE_ACTIVE";
    style.titleColour = kRed;
    style.barColour = kRed;
    style.digitsColour = kRed;
    return initWithStyle(style);
}

// The zone has closed: the timer gives its place back to the battle countdown.
float GuiSafeZoneTimer::finished(float /*remaining*/) {
    stop();
    setVisible(false);
    return 0.0f;
}
