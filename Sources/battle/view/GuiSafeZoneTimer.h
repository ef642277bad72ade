// The countdown of a royal battle's active safe zone, under the top bar, all in red;
// once it has run out it resets itself and hides. Child of the top bar; engine
// thread.
#pragma once

#include "battle/view/GuiZoneTimer.h"

class GuiSafeZoneTimer : public GuiZoneTimer {
public:
    // Autoreleased, or null.
    static GuiSafeZoneTimer* create();

protected:
    GuiSafeZoneTimer() = default;
    bool init() override;
    float finished(float remaining) override;
};
