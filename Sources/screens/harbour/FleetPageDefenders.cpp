#include "screens/harbour/FleetPageDefenders.h"

FleetPageDefenders::FleetPageDefenders(MenuHarbourFleet* screen, const SlotCallback& tapped)
    : FleetPage(FLEET_DEFENDERS, screen, tapped) {}

FleetPageDefenders* FleetPageDefenders::create(MenuHarbourFleet* screen, const SlotCallback& tapped) {
    return createPage<FleetPageDefenders>(screen, tapped);
}

bool FleetPageDefenders::createSlots() {
    setLinePositions(kFirstLineOffset, false);
    return FleetPage::createSlots();
}
