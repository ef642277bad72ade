// The battle history page of the fleet popup. For now the page alone: it shows and
// hides with its tab, logs its creation and destruction and counts its rebuilds; the
// history lists come with the fleet history screens. Owned by MenuFleet. Engine thread
// only.
#pragma once

#include "fleets/MenuFleetPage.h"

class MenuFleetPageHistory : public MenuFleetPage {
public:
    MenuFleetPageHistory(MenuFleet* owner, engine::Node* root, ButtonToggle* tab);
    ~MenuFleetPageHistory() override;

    void updateInfo() override;
    int getUpdateCount() const { return _updateCount; }

private:
    int _updateCount = 0;
};
