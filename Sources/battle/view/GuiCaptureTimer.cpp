/*
 * Sets up the shared zone timer with the look of a capture countdown and recolours it by the
 * capturing team. The style is handed over once in init, whereas setTeamColor can be called again
 * whenever the capturing side changes.
 */
#include "battle/view/GuiCaptureTimer.h"

#include "engine/Label.h"
#include "engine/ProgressTimer.h"

#include <new>

namespace {

constexpr engine::Color3B kOwnTeam(0, 255, 0);
constexpr engine::Color3B kOtherTeam(255, 0, 0);

} // namespace

GuiCaptureTimer* GuiCaptureTimer::create() {
    auto* timer = new (std::nothrow) GuiCaptureTimer();
    if (timer && timer->init()) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

bool GuiCaptureTimer::init() {
    // These colours are the starting look; setTeamColor later replaces those of the title and bar,
    // while the digits stay white.
    Style style;
    style.titleKey = "LS_ZONE_CAPTURING";
    style.titleColour = engine::Color3B(255, 255, 255);
    style.barColour = engine::Color3B(0, 255, 255);
    style.digitsColour = engine::Color3B(255, 255, 255);
    style.digitsOutlined = true;
    return initWithStyle(style);
}

void GuiCaptureTimer::setTeamColor(bool own) {
    const engine::Color3B& colour = own ? kOwnTeam : kOtherTeam;
    getTitleLabel()->setColor(colour);
    // The bar may be absent, in which case only the title shows the team.
    if (getProgress()) {
        getProgress()->setColor(colour);
    }
}

// A finished capture keeps showing its zero until the top bar decides what follows.
float GuiCaptureTimer::finished(float /*remaining*/) { return 0.0f; }
