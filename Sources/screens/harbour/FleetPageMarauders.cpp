/*
 * Sets close combat 150, battleships -30 and support -210 across the centre at scale 1, before the
 * base createSlots() builds on them.
 */
#include "screens/harbour/FleetPageMarauders.h"

FleetPageMarauders::FleetPageMarauders(MenuHarbourFleet* screen, const SlotCallback& tapped)
    : FleetPage(FLEET_MARAUDERS, screen, tapped) {}

FleetPageMarauders* FleetPageMarauders::create(MenuHarbourFleet* screen, const SlotCallback& tapped) {
    return createPage<FleetPageMarauders>(screen, tapped);
}

bool FleetPageMarauders::createSlots() {
    setLinePositions(kFirstLineOffset, true);
    return FleetPage::createSlots();
}
