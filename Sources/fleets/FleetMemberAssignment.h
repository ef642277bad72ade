// Which fleet members fight in one fleet battle and with which ship: the free members
// the server listed (in its order, each with "Online" and "Ship" added), the ids of
// the assigned players, the maximum of assigned players, the per-class limits and the
// number of assigned members of each basic ship class. The member assignment screens
// keep one and draw its state; it holds no nodes. Engine thread.
#pragma once

#include "foundation/EShipClass.h"
#include "foundation/Variant.h"

#include <map>
#include <set>

class FleetMemberAssignment {
public:
    using ClassCounts = std::map<EShipClass, int>;

    // Keys of a member map and of its ship map.
    static constexpr const char* kMemberIDKey = "ID";
    static constexpr const char* kOnlineKey = "Online";
    static constexpr const char* kShipKey = "Ship";

    void setMaximum(int maximum) { _maximum = maximum; }
    int getMaximum() const { return _maximum; }
    // An empty map limits no class.
    void setLimits(const ClassCounts& limits) { _limits = limits; }
    const ClassCounts& getLimits() const { return _limits; }

    // Forgets members, assignment and counts.
    void clear();
    // The server's free members and the battle's current assignment ("PlayerID",
    // "ShipID", "ShipType", "ShipName" entries): every entry's player counts as
    // assigned, also one the server did not list; a listed one gets the entry's ship.
    void setMembers(const VariantVector& members, const VariantVector& assignment);

    const VariantVector& getMembers() const { return _members; }
    const std::set<int>& getAssigned() const { return _assigned; }
    bool isAssigned(int playerID) const { return _assigned.count(playerID) != 0; }
    // Null when the player is not listed.
    VariantMap* findMember(int playerID);
    const VariantMap* findMember(int playerID) const;

    // Takes the player out, then back in when `wanted` and the maximum leaves room.
    // Answers whether the player is now assigned; `shipID` is the ship to send for
    // the player (0 when not assigned or without ship).
    bool select(int playerID, bool wanted, int& shipID);
    // Stores the ship map on the listed player; false when the player is not listed.
    bool setMemberShip(int playerID, const VariantMap& ship);
    void setMemberOnline(int playerID, bool online);

    // Recounts the assigned members' ships by basic class.
    void updateClassCounts();
    const ClassCounts& getClassCounts() const { return _classCounts; }
    int getClassCount(EShipClass shipClass) const;
    // For every limited class, how many more ships of it may be picked (never below
    // 0); the member's own assigned ship counts as taken.
    ClassCounts getRemainingLimits() const;

    // Member map reads.
    static int getMemberID(const VariantMap& member);
    static bool isMemberOnline(const VariantMap& member);
    // Empty when no ship is chosen.
    static const VariantMap& getMemberShip(const VariantMap& member);
    static int getMemberShipID(const VariantMap& member);
    // A member's ship map from an assignment entry, completed from the game data.
    static VariantMap shipFromAssignmentEntry(const VariantMap& entry);

private:
    int _maximum = 0;
    ClassCounts _limits;
    VariantVector _members;
    std::set<int> _assigned;
    ClassCounts _classCounts;
};
