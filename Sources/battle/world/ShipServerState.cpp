// A server-driven ship's entry of the server's frame: orders, parameters, component
// events, the sinking report, the synchronised state and what the player's team
// knows of the ship.
#include "battle/world/Ship.h"

#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <cmath>

namespace {

// The server sends lengths and hit points in hundredths, speeds and angles in thousandths.
float scaled(int value, float scale) { return static_cast<float>(value) / scale; }

// The server's integer of a value, the inverse of `scaled`.
int unscaled(float value, float scale) { return static_cast<int>(std::lround(value * scale)); }

// Tests presence alone; the type of the value is not looked at.
bool has(const VariantMap& map, const char* key) { return map.count(key) != 0; }

// Guards the casts to ESubmarineState. The range test relies on the states being numbered without
// gaps from SUBMARINE_SURFACED to SUBMARINE_DEEP.
bool isSubmarineState(int value) { return value >= SUBMARINE_SURFACED && value <= SUBMARINE_DEEP; }

// Reads an integer key into `slot` only when the map has it as a whole number; any
// other value keeps the slot (and is counted for the frame's line).
bool takeInt(const VariantMap& map, const char* key, int& slot) { return ShipCache::readFrameInt(map, key, slot); }

// Reads a scaled integer key into `slot` on the same terms.
bool takeScaled(const VariantMap& map, const char* key, float scale, float& slot) {
    // The read goes into a local first, so a failed one leaves the caller's slot untouched. A
    // value of 12345 with a scale of 1000 gives 12.345.
    int value = 0;
    if (!ShipCache::readFrameInt(map, key, value)) {
        return false;
    }
    slot = scaled(value, scale);
    return true;
}

// An absent key leaves the flag alone, so a map may carry just some of the flags.
void takeBool(const VariantMap& map, const char* key, bool& slot) {
    if (has(map, key)) {
        slot = Helper::getMapBool(map, key, slot);
    }
}

// The "sync" keys of every ship, and those only a submarine takes beside its state.
struct SyncKey {
    const char* name;
    // A pointer to member, so that one loop can fill a different field of the state for each key.
    int SShipSyncState::*slot;
};
// These fields keep the server's raw integers; the scaling happens in applySyncState. A key added
// here also needs its line there, or the value is stored and never reaches the ship.
const SyncKey kSyncKeys[] = {{"x", &SShipSyncState::x},
                             {"y", &SShipSyncState::y},
                             {"angle", &SShipSyncState::angle},
                             {"desiredAngle", &SShipSyncState::desiredAngle},
                             {"power", &SShipSyncState::power},
                             {"speed", &SShipSyncState::speed},
                             {"overTicks", &SShipSyncState::overTicks},
                             {"health", &SShipSyncState::health},
                             {"repairDP", &SShipSyncState::repairDP},
                             {"maxSpeed", &SShipSyncState::maxSpeed},
                             {"maxOverSpeed", &SShipSyncState::maxOverSpeed},
                             {"maxOverTicks", &SShipSyncState::maxOverTicks}};
// "subState" is not listed because it needs a range check before it is stored.
const SyncKey kSubmarineSyncKeys[] = {
    {"depth", &SShipSyncState::depth}, {"setDepth", &SShipSyncState::setDepth}, {"oxygen", &SShipSyncState::oxygen}};

} // namespace

// Every key is optional, and a missing one leaves its part of the ship as it was. The order
// matters: "sync" is handled after the orders and parameters and writes its whole state over them.
// With a "health" of 5000 and a sync "health" of 4800 in one frame, the ship ends with 48 hit
// points.
void Ship::applyServerFrame(const VariantMap& frame) {
    float desiredAngle = 0.0f;
    if (takeScaled(frame, "desiredAngle", 1000.0f, desiredAngle)) {
        setDesiredAngle(desiredAngle);
    }
    int power = 0;
    if (takeInt(frame, "power", power)) {
        setPower(power);
    }
    // This is an order, not a fact: setSubmarineState only changes the target depth and may refuse
    // a dive. The state inside "sync" is written directly instead.
    if (has(frame, "subState")) {
        const int state = Helper::getMapInt(frame, "subState");
        if (isSubmarineState(state)) {
            setSubmarineState(static_cast<ESubmarineState>(state));
        } else {
            KVLog("Ship::applyServerFrame() -> ignored, wrong subState [%d]", state);
        }
    }
    takeScaled(frame, "health", 100.0f, _health);
    takeScaled(frame, "repairDP", 100.0f, _repairPool);
    // The turn radius is recomputed wherever the top speed is written, here and in applySyncState.
    if (takeScaled(frame, "maxSpeed", 1000.0f, _maxSpeed)) {
        updateTurnRadius();
    }
    takeScaled(frame, "maxOverSpeed", 1000.0f, _maxOverSpeed);
    takeInt(frame, "maxOverTicks", _maxOverTicks);
    // Read after "subState", so an explicit target depth replaces the one that the order has just
    // chosen.
    takeScaled(frame, "setDepth", 100.0f, _targetDepth);
    // Entries for a component the ship does not have are dropped; the same holds for the three
    // keys after this one.
    if (has(frame, "fire") && _fireControl) {
        _fireControl->applyServerFrame(Helper::getMapMap(frame, "fire"));
    }
    if (has(frame, "air") && _aircraftControl) {
        _aircraftControl->applyServerFrame(Helper::getMapMap(frame, "air"));
    }
    if (has(frame, "items") && _itemsControl) {
        _itemsControl->handleServerEvent(Helper::getMapMap(frame, "items"));
    }
    if (has(frame, "restore") && _restoreControl) {
        _restoreControl->handleServerEvent(Helper::getMapMap(frame, "restore"));
    }
    // Entries are carried out in list order. One that is not a map, or has another command, is
    // passed over without stopping the rest.
    for (const Variant& entry : Helper::getMapVector(frame, "buffs")) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& buff = entry.asValueMap();
        const std::string command = Helper::getMapString(buff, "cmd");
        if (command == "create") {
            createBuff(Helper::getMapInt(buff, "ID"));
        } else if (command == "delete") {
            deleteBuff(Helper::getMapInt(buff, "ID"));
        }
    }
    takeScaled(frame, "viewDistance", 100.0f, _viewDistance);
    takeScaled(frame, "radarDistance", 100.0f, _radarRange);
    takeScaled(frame, "sonarRange", 100.0f, _sonarRange);
    takeInt(frame, "criticalBonus", _criticalBonus);
    // Each ability has its own optional key in thousandths, so 1250 becomes 1.25.
    for (int i = 0; i < ABILITY_COUNT; ++i) {
        const std::string key = getAbilityKeyName(static_cast<AbilityType>(i));
        takeScaled(frame, key.c_str(), 1000.0f, _abilities[static_cast<size_t>(i)]);
    }
    // A repeated report of the same sinking announces it only once.
    if (Helper::getMapBool(frame, "killed") && !_deathReported) {
        _deathReported = true;
        createKilledInOnlineMessage();
    }
    // Two steps: the first merges the keys that came into _sync, the second copies the merged
    // state to the ship.
    if (has(frame, "sync")) {
        updateSyncState(Helper::getMapMap(frame, "sync"));
        applySyncState();
    }
    if (has(frame, "team")) {
        applyTeamState(Helper::getMapMap(frame, "team"));
    }
}

// Merges a partial map into _sync, where keys that are missing keep their last value. A surface
// ship returns early, so the submarine fields never change here for it.
void Ship::updateSyncState(const VariantMap& sync) {
    for (const SyncKey& key : kSyncKeys) {
        takeInt(sync, key.name, _sync.*key.slot);
    }
    if (!_isSubmarine) {
        return;
    }
    if (has(sync, "subState")) {
        // A wrong state must not get into _sync, as applySyncState casts the stored number without
        // checking it again.
        const int state = Helper::getMapInt(sync, "subState");
        if (isSubmarineState(state)) {
            _sync.subState = state;
        } else {
            KVLog("Ship::updateSyncState() -> ignored, wrong subState [%d]", state);
        }
    }
    for (const SyncKey& key : kSubmarineSyncKeys) {
        takeInt(sync, key.name, _sync.*key.slot);
    }
}

// Copies the ship's live values into _sync in the server's units. It has to run before the first
// "sync" is merged: applySyncState writes every field back, so a key missing from that first map
// would otherwise overwrite a live value with whatever _sync held.
void Ship::seedSyncState() {
    _sync.power = _power;
    // The conversion rounds instead of truncating, so a speed stored as a float just under 12.345
    // still returns to 12345 and not 12344.
    _sync.speed = unscaled(_speed, 1000.0f);
    _sync.overTicks = _overheatTicks;
    _sync.health = unscaled(_health, 100.0f);
    _sync.repairDP = unscaled(_repairPool, 100.0f);
    _sync.maxSpeed = unscaled(_maxSpeed, 1000.0f);
    _sync.maxOverSpeed = unscaled(_maxOverSpeed, 1000.0f);
    _sync.maxOverTicks = _maxOverTicks;
    _sync.subState = _subState;
    _sync.depth = unscaled(_depth, 100.0f);
    _sync.setDepth = unscaled(_targetDepth, 100.0f);
    _sync.oxygen = unscaled(_oxygen, 100.0f);
}

// Writes the whole of _sync to the ship, including fields the latest map did not mention. The
// setters are bypassed, so none of their conditions apply to the server's state.
void Ship::applySyncState() {
    _position = engine::Vec2(scaled(_sync.x, 100.0f), scaled(_sync.y, 100.0f));
    _nextPosition = _position;
    // The distance is compared squared, which saves a root. Past the limit the previous position
    // moves along too, so no long step is left between the old place and the new one.
    const engine::Vec2 jump = _nextPosition - _prevPosition;
    if (jump.x * jump.x + jump.y * jump.y > kTeleportDistanceSquared) {
        _prevPosition = _nextPosition;
    }
    _power = _sync.power;
    _overheatTicks = _sync.overTicks;
    // Headings stay in [0, 360) whatever the server sends: the frame indexes read them.
    _angle = wrapAngle(scaled(_sync.angle, 1000.0f));
    _nextAngle = _angle;
    _speed = scaled(_sync.speed, 1000.0f);
    _desiredAngle = wrapAngle(scaled(_sync.desiredAngle, 1000.0f));
    _health = scaled(_sync.health, 100.0f);
    _repairPool = scaled(_sync.repairDP, 100.0f);
    _maxSpeed = scaled(_sync.maxSpeed, 1000.0f);
    // Must follow the assignment of _maxSpeed.
    updateTurnRadius();
    _maxOverTicks = _sync.maxOverTicks;
    _maxOverSpeed = scaled(_sync.maxOverSpeed, 1000.0f);
    // The state and the depths are taken as given, with no dive check. On a surface ship these
    // fields are left alone.
    if (_isSubmarine) {
        _subState = static_cast<ESubmarineState>(_sync.subState);
        _depth = scaled(_sync.depth, 100.0f);
        _targetDepth = scaled(_sync.setDepth, 100.0f);
        _oxygen = scaled(_sync.oxygen, 100.0f);
    }
}

// What the team knows is kept apart from the ship's true position: radar coordinates go to
// _radarPosition. Each is optional by itself, so "radarX" alone moves just that axis; 250050 gives
// 2500.5.
void Ship::applyTeamState(const VariantMap& team) {
    takeBool(team, "visible", _visible);
    takeBool(team, "sonarVisible", _sonarVisible);
    takeBool(team, "radarVisible", _radarVisible);
    takeBool(team, "positionEnabled", _positionEnabled);
    takeScaled(team, "radarX", 100.0f, _radarPosition.x);
    takeScaled(team, "radarY", 100.0f, _radarPosition.y);
}
