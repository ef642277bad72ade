// The battle's registry of live objects. For now only what the server session asks
// when a player leaves a battle room: the ship of a SmartFox user, and its removal.
// Owned by the battle scene for one battle; the registry of the running battle is
// _instance. Engine thread.
#pragma once

#include <unordered_map>

class ShipCache {
public:
    // The running battle's registry, or null outside battles.
    static ShipCache* _instance;

    ShipCache();
    ~ShipCache();

    ShipCache(const ShipCache&) = delete;
    ShipCache& operator=(const ShipCache&) = delete;

    void setShipUser(int userID, int shipID) { _shipByUser[userID] = shipID; }
    // -1 when the user has no ship.
    int getShipIDByUserID(int userID) const;
    void deleteShipByID(int shipID);

private:
    std::unordered_map<int, int> _shipByUser;
};
