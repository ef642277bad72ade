// The player profile popup. For now what the account calls: whether it is open, which
// player it shows and the profile it was last filled from. Engine thread.
#pragma once

#include "foundation/Variant.h"

class MenuProfile {
public:
    // The open profile popup, or null.
    static MenuProfile* _instance;

    explicit MenuProfile(int playerID);
    ~MenuProfile();
    MenuProfile(const MenuProfile&) = delete;
    MenuProfile& operator=(const MenuProfile&) = delete;

    // It shows the local player: its player id is the account's "ID".
    bool isLocal() const;
    void updateProfile(const VariantMap& profile);

    int getUpdateCount() const { return _updates; }
    const VariantMap& getShownProfile() const { return _shown; }

private:
    int _playerID;
    int _updates = 0;
    VariantMap _shown;
};
