// The fleet inventory screen: the resource items the fleet handed to the player, which
// the player applies to one nation's captain, and their history. For now what the
// account model calls: a screen layer that tells whether it is open and shows the
// account's gold. Engine thread.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuClanInventory : public MenuSceneLayer {
public:
    static constexpr Type kType = 28;

    // The open fleet inventory, or null.
    static MenuClanInventory* _instance;

    // Autoreleased, or null.
    static MenuClanInventory* create();
    ~MenuClanInventory() override;

    bool init() override;

    // Shows the account's gold.
    void updateGold();
    int getShownGold() const { return _shownGold; }

private:
    MenuClanInventory();

    int _shownGold = 0;
};
