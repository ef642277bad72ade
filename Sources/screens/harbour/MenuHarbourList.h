// The list of enemy harbours the player may attack. For now what the session calls:
// whether it is open and the lock state a refused attack sends back (the push is
// kept as it came). Engine thread.
#pragma once

#include "foundation/Variant.h"

class MenuHarbourList {
public:
    // The open harbour list, or null.
    static MenuHarbourList* _instance;

    MenuHarbourList();
    ~MenuHarbourList();
    MenuHarbourList(const MenuHarbourList&) = delete;
    MenuHarbourList& operator=(const MenuHarbourList&) = delete;

    void handleUpdateHarbourLock(const VariantMap& push) { _lastLockUpdate = push; }
    const VariantMap& getLastLockUpdate() const { return _lastLockUpdate; }

private:
    VariantMap _lastLockUpdate;
};
