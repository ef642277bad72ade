// How a server-driven plane follows the server: its start state, the per-tick frame
// keys of the base and of each kind, the sync record and the winding back of ticks
// when late frames are simulated again.
#include "battle/scene/Aircraft.h"

#include "battle/scene/AircraftDiveBomber.h"
#include "battle/scene/AircraftScout.h"
#include "battle/scene/AircraftTorpedoBomber.h"
#include "battle/scene/AircraftTransport.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/BulletTorpedo.h"
#include "battle/scene/BulletZarezaduv.h"
#include "battle/world/BattleObject.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "server/ServerReply.h"

#include <algorithm>
#include <vector>

namespace {

// The server sends positions, radii and health as whole hundredths, so 12345 becomes 123.45.
float hundredths(int value) { return static_cast<float>(value) / 100.0f; }
// Angles, pitch, speed and shot directions travel as whole thousandths: an angle of 90500 becomes
// 90.5 degrees.
float thousandths(int value) { return static_cast<float>(value) / 1000.0f; }

// The test counts on EAirState running without a break from ARMING to DOWN. It has to pass before
// an integer from the server is cast to the enum.
bool isAirState(int state) { return state >= AIR_STATE_ARMING && state <= AIR_STATE_DOWN; }

// Reads the three hundredths of a point map; false, with a log line, when one is missing.
bool readPoint(const char* command, const VariantMap& point, engine::Vec3& out) {
    if (!ServerReply::hasKeys(command, point, {"x", "y", "z"})) {
        return false;
    }
    int x = 0;
    int y = 0;
    int z = 0;
    // All three values go into locals first, so a point with one unreadable coordinate leaves the
    // caller's vector as it was instead of half overwritten.
    if (!ShipCache::readFrameInt(point, "x", x) || !ShipCache::readFrameInt(point, "y", y) ||
        !ShipCache::readFrameInt(point, "z", z)) {
        return false;
    }
    out = engine::Vec3(hundredths(x), hundredths(y), hundredths(z));
    return true;
}

// Server IDs and local IDs are separate numberings. Without a registry the answer is -1, the same
// value the torpedo bomber stores when it lets go of its target.
int localShipID(const ShipCache* registry, int serverID) {
    return registry ? registry->getShipIDByServerID(serverID) : -1;
}

// A whole number of the frame, or the value kept (counted for the frame's line).
void readInt(const VariantMap& map, const char* key, int& value) { ShipCache::readFrameInt(map, key, value); }

// The map entries of the frame's "bullets"; anything else in the list is skipped.
std::vector<const VariantMap*> bulletEntries(const VariantMap& frame) {
    // The result holds pointers, not copies, so it has to be used up while the frame is alive, as
    // createServerShots() does within its one loop.
    std::vector<const VariantMap*> entries;
    for (const Variant& item : Helper::getMapVector(frame, "bullets")) {
        if (item.getType() == Variant::Type::MAP) {
            entries.push_back(&item.asValueMap());
        }
    }
    return entries;
}

} // namespace

void Aircraft::applyInitialState(const VariantMap& state) {
    _serverID = Helper::getMapInt(state, "ID");
    // The sign of the ID decides who flies the plane. With -1 the client runs the attack planning
    // and the box drops itself; with 0 or more those steps return early and the server's frames
    // drive the plane.
    _clientSimulated = _serverID < 0;
    // The integers are stored as received, so that a later sync record lacking one of these keys
    // falls back on the start value.
    _sync.x = Helper::getMapInt(state, "x");
    _sync.y = Helper::getMapInt(state, "y");
    _sync.z = Helper::getMapInt(state, "z");
    _sync.angle = Helper::getMapInt(state, "angle");
    setWorldPosition(engine::Vec3(hundredths(_sync.x), hundredths(_sync.y), hundredths(_sync.z)));
    setAngle(thousandths(_sync.angle));
}

// Each key is optional, and a missing one leaves its field alone. The order matters: single keys
// come first, then the sync record, which rewrites state, position, target and routing together. A
// frame carrying both "airState" and "sync" therefore ends in the state of the record.
void Aircraft::applyServerFrame(const VariantMap& frame) {
    ShipCache* registry = getRegistry();
    if (frame.count("airState")) {
        const int state = Helper::getMapInt(frame, "airState");
        if (!isAirState(state)) {
            KVLog("Aircraft::applyServerFrame() -> airState out of range, kept [%d]", state);
        } else {
            _state = static_cast<EAirState>(state);
            if (_state == AIR_STATE_LAUNCH) {
                // A launch starts the count of flown ticks over; rollbackTicks() later takes ticks
                // back off this same counter.
                _flownTicks = 0;
            }
        }
    }
    engine::Vec3 point;
    // The presence test comes first because readPoint() logs an incomplete point, and a frame that
    // simply has no target should stay quiet.
    if (frame.count("targetPoint") &&
        readPoint("Aircraft::applyServerFrame() targetPoint", Helper::getMapMap(frame, "targetPoint"), point)) {
        setTargetPoint(point);
    }
    // Read after the point, so that an explicit flag in the frame has the last word.
    if (frame.count("targetPointSet")) {
        _targetPointSet = Helper::getMapBool(frame, "targetPointSet");
    }
    if (frame.count("targetShipID")) {
        _targetShipID = localShipID(registry, Helper::getMapInt(frame, "targetShipID"));
    }
    if (frame.count("leaderID")) {
        // The leader arrives as a server ID too and is turned into the local aircraft ID; -1
        // stands in when there is no registry to ask.
        _leaderID = registry ? registry->getAircraftIDByServerID(Helper::getMapInt(frame, "leaderID")) : -1;
    }
    if (frame.count("index")) {
        _slotIndex = Helper::getMapInt(frame, "index");
    }
    if (frame.count("routingPoint") &&
        readPoint("Aircraft::applyServerFrame() routingPoint", Helper::getMapMap(frame, "routingPoint"), point)) {
        _routingPoint = point;
    }
    // One scratch variable serves both the radius and the health. Each is used only when its own
    // read succeeds, so a radius cannot end up as health.
    int value = 0;
    if (ShipCache::readFrameInt(frame, "routingRadius", value)) {
        _routingRadius = hundredths(value);
    }
    if (frame.count("routingShipID")) {
        _routingShipID = localShipID(registry, Helper::getMapInt(frame, "routingShipID"));
    }
    if (ShipCache::readFrameInt(frame, "health", value)) {
        setHealth(hundredths(value));
    }
    // Only the presence of these three keys counts, never their values.
    if (frame.count("lowFuel")) {
        _lowFuel = true;
    }
    // Handled after "health", so a frame with both keys still leaves the plane at -1.
    if (frame.count("killed")) {
        setHealth(-1.0f);
    }
    if (frame.count("delete")) {
        _toDelete = true;
    }
    // Two steps: the record is merged into _sync as raw integers, then the whole of _sync is
    // copied to the live fields. Values from earlier records thus come back into force even when
    // this one leaves them out.
    if (frame.count("sync")) {
        updateSyncState(Helper::getMapMap(frame, "sync"));
        applySyncState();
    }
    if (frame.count("team")) {
        applyTeamState(Helper::getMapMap(frame, "team"));
    }
}

// Merges a possibly partial record. A position without "speed", for example, keeps the speed of
// the record before it.
void Aircraft::updateSyncState(const VariantMap& sync) {
    // The kept state is the default, so a record without "state" goes through the range check with
    // the old value.
    const int state = Helper::getMapInt(sync, "state", _sync.state);
    if (isAirState(state)) {
        _sync.state = state;
    } else {
        KVLog("Aircraft::updateSyncState() -> state out of range, kept [%d]", state);
    }
    readInt(sync, "x", _sync.x);
    readInt(sync, "y", _sync.y);
    readInt(sync, "z", _sync.z);
    readInt(sync, "angle", _sync.angle);
    readInt(sync, "pitch", _sync.pitch);
    readInt(sync, "speed", _sync.speed);
    const VariantMap& target = Helper::getMapMap(sync, "target");
    // An empty map stands for an absent one: the old target stays as a whole.
    if (!target.empty()) {
        readInt(target, "x", _sync.targetX);
        readInt(target, "y", _sync.targetY);
        readInt(target, "z", _sync.targetZ);
        _sync.targetSet = Helper::getMapBool(target, "set", _sync.targetSet);
        // The ship ID is kept in the server's numbering and translated at each applySyncState(),
        // so a ship registered in the meantime is found the next time.
        readInt(target, "shipID", _sync.targetShipID);
    }
    const VariantMap& routing = Helper::getMapMap(sync, "routing");
    if (!routing.empty()) {
        readInt(routing, "x", _sync.routingX);
        readInt(routing, "y", _sync.routingY);
        readInt(routing, "z", _sync.routingZ);
        readInt(routing, "radius", _sync.routingRadius);
        readInt(routing, "shipID", _sync.routingShipID);
    }
}

// The previous position stays, so the plane glides from where it was to the
// server's point over the next frames.
void Aircraft::applySyncState() {
    const ShipCache* registry = getRegistry();
    _state = static_cast<EAirState>(_sync.state);
    // The current position and _position get the same point, and so do the two angles below. With
    // x = 12345 both hold 123.45.
    _currPosition = engine::Vec3(hundredths(_sync.x), hundredths(_sync.y), hundredths(_sync.z));
    _position = _currPosition;
    _currAngle = thousandths(_sync.angle);
    _angle = _currAngle;
    _pitch = thousandths(_sync.pitch);
    _speed = thousandths(_sync.speed);
    _targetPoint = engine::Vec3(hundredths(_sync.targetX), hundredths(_sync.targetY), hundredths(_sync.targetZ));
    _targetPointSet = _sync.targetSet;
    // The target becomes -1 when there is no registry to translate it.
    _targetShipID = localShipID(registry, _sync.targetShipID);
    _routingPoint = engine::Vec3(hundredths(_sync.routingX), hundredths(_sync.routingY), hundredths(_sync.routingZ));
    _routingRadius = hundredths(_sync.routingRadius);
    _routingShipID = localShipID(registry, _sync.routingShipID);
}

void Aircraft::applyTeamState(const VariantMap& team) {
    const bool wasVisible = _visible;
    _visible = Helper::getMapBool(team, "visible", _visible);
    // Back in sight after fading out: the sprites show at once, the trails 2 s later.
    if (!wasVisible && _visible && _alpha <= 0.0f) {
        // Lifts an alpha that has run below zero back to exactly 0.
        _alpha = 0.0f;
        _fadeDelay = kTrailReappearSeconds;
    }
}

// Takes ticks off the one counter that belongs to the present state. From LAUNCH upwards all
// states share _flownTicks, which relies on the order of the enum. No counter goes below 0: 5
// flown ticks wound back by 8 give 0, and a negative argument changes nothing.
void Aircraft::rollbackTicks(int ticks) {
    const int n = std::max(0, ticks);
    if (_state == AIR_STATE_ARMING) {
        _armingTicks = std::max(0, _armingTicks - n);
    } else if (_state == AIR_STATE_WAIT_FOR_LAUNCH) {
        _waitTicks = std::max(0, _waitTicks - n);
    } else if (_state >= AIR_STATE_LAUNCH) {
        _flownTicks = std::max(0, _flownTicks - n);
    }
}

// ---- Server shots.

void Aircraft::createServerShots(const VariantMap& frame, int kind, const ServerShotMaker& make) {
    // The base checks the entries, converts them and pairs each bullet with its server ID, while
    // the plane's kind supplies only the call that makes the bullet. Without a scene or a pool the
    // list is ignored.
    BulletCache* pool = _scene ? _scene->bulletCache : nullptr;
    if (!pool) {
        return;
    }
    for (const VariantMap* item : bulletEntries(frame)) {
        const VariantMap& entry = *item;
        // The pool is asked about the kind only for a complete entry. A refused entry is skipped
        // by itself, and those after it are still made.
        if (!ServerReply::hasKeys("Aircraft::applyServerFrame() bullets", entry,
                                  {"ID", "x", "y", "z", "dirX", "dirY"}) ||
            !pool->acceptServerBullet(kind)) {
            continue;
        }
        const engine::Vec3 position(hundredths(Helper::getMapInt(entry, "x")),
                                    hundredths(Helper::getMapInt(entry, "y")),
                                    hundredths(Helper::getMapInt(entry, "z")));
        // A dirX of 600 with a dirY of 800 gives the unit vector (0.6, 0.8).
        const engine::Vec2 direction(thousandths(Helper::getMapInt(entry, "dirX")),
                                     thousandths(Helper::getMapInt(entry, "dirY")));
        // The maker may return null; then there is nothing to mark or to pair with a server ID.
        if (Bullet* bullet = make(*pool, position, direction, entry)) {
            bullet->setFromAircraft(true);
            pool->setServerBullet(bullet, Helper::getMapInt(entry, "ID"));
        }
    }
}

// ---- The kinds' keys; each runs the base keys first.

void AircraftDiveBomber::applyServerFrame(const VariantMap& frame) {
    Aircraft::applyServerFrame(frame);
    createServerShots(frame, Bullet::BULLET_ZAREZADUV,
                      [this](BulletCache& pool, const engine::Vec3& position, const engine::Vec2& direction,
                             const VariantMap& entry) -> Bullet* {
                          // Whole units a second and whole degrees: the server's integer division.
                          const float speed = static_cast<float>(Helper::getMapInt(entry, "muzzle") / 1000);
                          // The division happens on integers and drops the fraction towards zero:
                          // a pitch of -12700 becomes -12, not -12.7.
                          const float angle = static_cast<float>(Helper::getMapInt(entry, "pitch") / 1000);
                          return pool.createZarezaduv(position, direction, speed, angle, _calibre,
                                                      static_cast<float>(_shellMass), 0, _heDamage, _team, _shipID);
                      });
    if (frame.count("useCommandWeapon")) {
        useCommandWeaponOffline();
    }
    if (frame.count("dive")) {
        diveOffline();
    }
}

void AircraftTorpedoBomber::applyServerFrame(const VariantMap& frame) {
    Aircraft::applyServerFrame(frame);
    // Speed, range and damage come from the plane's own row, loaded by initAditional(), so the
    // entry itself goes unused here.
    createServerShots(frame, Bullet::BULLET_TORPEDO,
                      [this](BulletCache& pool, const engine::Vec3& position, const engine::Vec2& direction,
                             const VariantMap&) -> Bullet* {
                          return pool.createTorpedo(position, direction, _torpedoSpeed, _torpedoRange, _torpedoDamage,
                                                    _team, _shipID);
                      });
    // The torpedo has already come in through "bullets", so only the release sound is played.
    // useCommandWeapon() would launch a second torpedo.
    if (frame.count("useCommandWeapon")) {
        useCommandWeaponOffline();
    }
}

void AircraftScout::applyServerFrame(const VariantMap& frame) {
    Aircraft::applyServerFrame(frame);
    ShipCache* registry = getRegistry();
    createServerShots(
        frame, Bullet::BULLET_ZAREZADUV,
        [this](BulletCache& pool, const engine::Vec3& position, const engine::Vec2& direction,
               const VariantMap& entry) -> Bullet* {
            KVLog("AircraftScout -> server bullet: serverID:%i pos=[%.1f %.1f %.1f]", Helper::getMapInt(entry, "ID"),
                  static_cast<double>(position.x), static_cast<double>(position.y), static_cast<double>(position.z));
            // The bomb takes the plane's present speed, which the base call above may just have
            // refreshed from the sync record.
            return pool.createZarezaduv(position, direction, _speed, 0.0f, _torpedoCalibre,
                                        static_cast<float>(_torpedoShellMass), 1, _torpedoHEDamage, _team, _shipID);
        });
    if (frame.count("hasBox")) {
        _hasBox = Helper::getMapBool(frame, "hasBox");
    }
    if (frame.count("targetBoxID")) {
        _targetBoxID = Helper::getMapInt(frame, "targetBoxID");
    }
    if (frame.count("pickupBoxID")) {
        const int boxID = Helper::getMapInt(frame, "pickupBoxID");
        // Carrier and box are looked up independently, so the box is still switched off when the
        // carrier is gone.
        if (Ship* carrier = getCarrier()) {
            carrier->pickupBox(boxID);
        }
        if (BattleObject* box = registry ? registry->getFloatingBoxByID(boxID) : nullptr) {
            box->setEnabled(false);
        }
    }
    const VariantMap& boxState = Helper::getMapMap(frame, "boxState");
    if (!boxState.empty()) {
        if (BattleObject* box = registry ? registry->getFloatingBoxByID(Helper::getMapInt(boxState, "ID")) : nullptr) {
            box->applyState(boxState);
        }
    }
}

// On a plane flown by the server this is where boxes come from, since updateMove() returns before
// its own drop for such planes.
void AircraftTransport::applyServerFrame(const VariantMap& frame) {
    Aircraft::applyServerFrame(frame);
    const VariantMap& box = Helper::getMapMap(frame, "parachuteBox");
    if (!box.empty()) {
        if (ShipCache* registry = getRegistry()) {
            registry->createParachuteBoxServer(box);
        }
    }
}
