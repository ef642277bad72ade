// The harbour defence fleet's page of the harbour fleet screen: its close-combat line
// at the upper left, in front of the harbour, the support line nearest the lower
// right. Owned (retained) by the screen; engine thread.
#pragma once

#include "screens/harbour/FleetPage.h"

class FleetPageDefenders : public FleetPage {
public:
    // The support line's centre lies this far across the lines from the screen's centre.
    static constexpr float kFirstLineOffset = 200.0f;

    // Autoreleased, or null.
    static FleetPageDefenders* create(MenuHarbourFleet* screen, const SlotCallback& tapped);

    bool createSlots() override;

protected:
    FleetPageDefenders(MenuHarbourFleet* screen, const SlotCallback& tapped);
    friend class FleetPage;
};
