#include "fleets/MenuFleetPageHistory.h"

#include "foundation/KVLog.h"

MenuFleetPageHistory::MenuFleetPageHistory(MenuFleet* owner, engine::Node* root, ButtonToggle* tab)
    : MenuFleetPage(owner, root, tab) {
    KVLog("MenuFleetPageHistory create (%p)", static_cast<void*>(this));
}

MenuFleetPageHistory::~MenuFleetPageHistory() { KVLog("MenuFleetPageHistory destroy (%p)", static_cast<void*>(this)); }

void MenuFleetPageHistory::updateInfo() { ++_updateCount; }
