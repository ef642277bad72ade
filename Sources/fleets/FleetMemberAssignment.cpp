/*
 * Keeps the member maps, the set of assigned ids and the per-class counts in step. Ships live
 * inside the member maps while the assignment is a separate set of ids, so a member can have a
 * ship without being assigned, and an id can be assigned without a member map. The counts are
 * derived from both, which is why the methods that change a ship or the assignment end with a
 * recount.
 */
#include "fleets/FleetMemberAssignment.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>

// The maximum and the limits are settings and stay as they are.
void FleetMemberAssignment::clear() {
    _members.clear();
    _assigned.clear();
    _classCounts.clear();
}

void FleetMemberAssignment::setMembers(const VariantVector& members, const VariantVector& assignment) {
    _members.clear();
    for (size_t index = 0; index < members.size(); ++index) {
        // Keeping maps only lets the other methods call asValueMap() on a member without testing
        // its type.
        if (members[index].getType() == Variant::Type::MAP) {
            _members.push_back(members[index]);
        } else {
            KVLog("FleetMemberAssignment::setMembers() -> member is not a map, skipped [%zu]", index);
        }
    }
    _assigned.clear();
    for (size_t index = 0; index < assignment.size(); ++index) {
        const Variant& item = assignment[index];
        if (item.getType() != Variant::Type::MAP) {
            KVLog("FleetMemberAssignment::setMembers() -> assignment entry is not a map, skipped [%zu]", index);
            continue;
        }
        const VariantMap& entry = item.asValueMap();
        const int playerID = Helper::getMapInt(entry, "PlayerID");
        // The members must already be stored, since the entry's ship is written into the listed
        // member. If a player appears twice, the set keeps one id and the later entry's ship
        // replaces the earlier one.
        _assigned.insert(playerID);
        if (VariantMap* member = findMember(playerID)) {
            (*member)[kShipKey] = shipFromAssignmentEntry(entry);
        }
    }
    updateClassCounts();
}

// The pointer leads into _members, so don't keep it across clear() or setMembers(), which empty
// that list.
VariantMap* FleetMemberAssignment::findMember(int playerID) {
    for (Variant& member : _members) {
        if (getMemberID(member.asValueMap()) == playerID) {
            return &member.asValueMap();
        }
    }
    return nullptr;
}

const VariantMap* FleetMemberAssignment::findMember(int playerID) const {
    return const_cast<FleetMemberAssignment*>(this)->findMember(playerID);
}

bool FleetMemberAssignment::select(int playerID, bool wanted, int& shipID) {
    // Taking the player out first means they don't count against their own place. With a maximum
    // of 3 and 3 assigned, selecting one of them again finds 2 < 3 and succeeds, while a fourth
    // player finds 3 < 3 false and stays out with `shipID` 0.
    _assigned.erase(playerID);
    shipID = 0;
    const bool room = static_cast<int>(_assigned.size()) < _maximum;
    if (wanted && room) {
        _assigned.insert(playerID);
        // An unlisted player is assigned all the same, with `shipID` left at 0.
        if (const VariantMap* member = findMember(playerID)) {
            shipID = getMemberShipID(*member);
        }
    }
    updateClassCounts();
    return isAssigned(playerID);
}

bool FleetMemberAssignment::setMemberShip(int playerID, const VariantMap& ship) {
    VariantMap* member = findMember(playerID);
    if (!member) {
        return false;
    }
    (*member)[kShipKey] = ship;
    updateClassCounts();
    return true;
}

// No recount here, as the online mark plays no part in the class counts.
void FleetMemberAssignment::setMemberOnline(int playerID, bool online) {
    if (VariantMap* member = findMember(playerID)) {
        (*member)[kOnlineKey] = online;
    }
}

void FleetMemberAssignment::updateClassCounts() {
    _classCounts.clear();
    for (const Variant& item : _members) {
        const VariantMap& member = item.asValueMap();
        const VariantMap& ship = getMemberShip(member);
        // Assigned ids without a listed member are not reached by this loop, and members without a
        // ship have no class to count.
        if (!isAssigned(getMemberID(member)) || ship.empty()) {
            continue;
        }
        const auto shipClass = static_cast<EShipClass>(Helper::getMapInt(ship, "Class"));
        ++_classCounts[Zarezaduv::getShipClassBasic(shipClass)];
    }
}

int FleetMemberAssignment::getClassCount(EShipClass shipClass) const {
    const auto found = _classCounts.find(shipClass);
    return found == _classCounts.end() ? 0 : found->second;
}

FleetMemberAssignment::ClassCounts FleetMemberAssignment::getRemainingLimits() const {
    ClassCounts remaining;
    for (const auto& limit : _limits) {
        // A limit of 2 with 3 ships assigned gives 0, not -1. Classes without a limit get no
        // entry, so a missing key means unlimited, not none left. Limits must be keyed by basic
        // class to meet the counts.
        remaining[limit.first] = std::max(0, limit.second - getClassCount(limit.first));
    }
    return remaining;
}

int FleetMemberAssignment::getMemberID(const VariantMap& member) { return Helper::getMapInt(member, kMemberIDKey); }

bool FleetMemberAssignment::isMemberOnline(const VariantMap& member) { return Helper::getMapBool(member, kOnlineKey); }

const VariantMap& FleetMemberAssignment::getMemberShip(const VariantMap& member) {
    return Helper::getMapMap(member, kShipKey);
}

int FleetMemberAssignment::getMemberShipID(const VariantMap& member) {
    return Helper::getMapInt(getMemberShip(member), "ID");
}

// The entry gives the ship's id, type and name; the rest is looked up by type. "ID" and "Class"
// are the keys that getMemberShipID() and updateClassCounts() read back.
VariantMap FleetMemberAssignment::shipFromAssignmentEntry(const VariantMap& entry) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int serial = Helper::getMapInt(entry, "ShipType");
    VariantMap ship;
    ship["ID"] = Helper::getMapInt(entry, "ShipID");
    ship["Type"] = serial;
    ship["Name"] = Helper::getMapString(entry, "ShipName");
    ship["FrameName"] = data->getShipName(serial);
    ship["Nation"] = data->getShipNation(serial);
    ship["Class"] = static_cast<int>(data->getShipClass(serial));
    ship["Grade"] = static_cast<int>(data->getShipGrade(serial));
    return ship;
}
