// The countdown of a zone being captured, under the top bar: its bar and title turn
// green for the player's team and red for the others; at 0 it stays at "00:" "00"
// and visible until the top bar hides it. Child of the top bar; engine thread.
#pragma once

#include "battle/view/GuiZoneTimer.h"

class GuiCaptureTimer : public GuiZoneTimer {
public:
    // Autoreleased, or null.
    static GuiCaptureTimer* create();

    // Green for the player's own team, red otherwise.
    void setTeamColor(bool own);

protected:
    GuiCaptureTimer() = default;
    bool init() override;
    float finished(float remaining) override;
};
