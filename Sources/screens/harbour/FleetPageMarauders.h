// The raid fleet's page of the harbour fleet screen: its close-combat line nearest the
// lower right of the screen, the support line furthest up. Owned (retained) by the
// screen; engine thread.
#pragma once

#include "screens/harbour/FleetPage.h"

class FleetPageMarauders : public FleetPage {
public:
    // The first line's centre lies this far across the lines from the screen's centre.
    static constexpr float kFirstLineOffset = 150.0f;

    // Autoreleased, or null.
    static FleetPageMarauders* create(MenuHarbourFleet* screen, const SlotCallback& tapped);

    bool createSlots() override;

protected:
    FleetPageMarauders(MenuHarbourFleet* screen, const SlotCallback& tapped);
    friend class FleetPage;
};
