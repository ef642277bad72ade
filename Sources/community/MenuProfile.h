// The player profile popup. For now what the account and the avatar widgets call: it
// is a node that the local player's avatar opens on the topmost layer, knows whether
// it is open and which player it shows, and keeps the profile it was last filled
// from; the profile's pages, bookmarks and buttons are not built yet. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

class MenuProfile : public engine::Node {
public:
    // The open profile popup, or null.
    static MenuProfile* _instance;

    // Autoreleased, or null.
    static MenuProfile* create(int playerID);

    explicit MenuProfile(int playerID);
    ~MenuProfile() override;
    MenuProfile(const MenuProfile&) = delete;
    MenuProfile& operator=(const MenuProfile&) = delete;

    std::string getDescription() const override;

    int getPlayerID() const { return _playerID; }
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
