// The registry's ticks and frame updates, and what each team sees of the others.
#include "battle/world/ShipCache.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/SmokeCloud.h"
#include "battle/world/BattleObject.h"
#include "engine/Director.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// Advances the battle's ships, planes, boxes and smoke clouds, and works out what a team can see
// of the others. fixedUpdate() runs one tick: ships and planes step, take the entry the frame
// holds for them and are deleted if they flagged themselves. In a skipped tick only objects
// already in _skippedShips or _skippedAircraft step; catchUpNamedObjects() adds others as the
// frame names them, and skippedFramesClear() empties both sets. update() ends with
// updateTeamContacts(), which periodically ages, refreshes and sorts the contacts. The sight,
// sonar, radar and torpedo tests walk a team's ships through anyTeamShip(), while the fog
// functions share observeFog().
const VariantMap& frameMap(const VariantMap& frame, const char* key) { return Helper::getMapMap(frame, key); }

// The frame map of an object, named by its server id in decimal.
const VariantMap* findFrameEntry(const VariantMap& frames, int serverID) {
    // Leaving early on an empty map saves building a key string for each object in the tick.
    if (frames.empty()) {
        return nullptr;
    }
    auto found = frames.find(std::to_string(serverID));
    // An entry that is present but is not a map counts as absent, so callers can use the result
    // without checking its type. Server id 17 is looked up under "17".
    return found == frames.end() || found->second.getType() != Variant::Type::MAP ? nullptr
                                                                                  : &found->second.asValueMap();
}

// Compares squares to avoid a square root. A point exactly at the range counts as inside. The
// range must not be negative, since squaring would make -5 act like 5.
bool within(const engine::Vec2& a, const engine::Vec2& b, float range) {
    return (a - b).lengthSquared() <= range * range;
}

// The catch-up pass over one kind: every object named in the re-run frame that the
// normal pass did not advance yet is rolled back to the start of the catch-up once,
// then takes its entry; `remove` deletes an object that flagged itself. Entries naming
// no object are counted for the frame's one line, however many there are.
template <typename Object, typename Find, typename Remove>
void catchUpNamedObjects(const VariantMap& entries, int repeats, std::set<Object*>& advanced, ShipCache& registry,
                         Find find, Remove remove) {
    for (const auto& item : entries) {
        if (item.second.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& entry = item.second.asValueMap();
        // The id comes from the entry's own "ID" field here, while findFrameEntry() goes by the
        // map key, so a frame has to carry both in agreement.
        const int serverID = Helper::getMapInt(entry, "ID");
        Object* object = find(serverID);
        if (!object) {
            registry.noteUnknownEntry();
            continue;
        }
        // The insert is both test and record. An object already in the set had its entry applied
        // by the normal pass, and a second entry for the same object in this frame is dropped too,
        // so no object is rolled back twice in one catch-up.
        if (!advanced.insert(object).second) {
            continue;
        }
        // The rollback must come before the entry, or it would act on the state the entry has just
        // set. With 5 repeats the object goes back 4 ticks.
        object->rollbackTicks(repeats - 1);
        object->applyServerFrame(entry);
        if (object->isDeleteFlag()) {
            remove(object);
        }
    }
}

} // namespace

// Calls visit for the team's ships until one call returns true, and tells whether that happened.
// Teams from 0 up to kIndexedTeams - 1 are read straight from _teamShipObjects; any other number,
// negative ones included, goes through the id list and looks up each ship, skipping ids that no
// longer resolve.
template <typename Visit> bool ShipCache::anyTeamShip(int team, const Visit& visit) const {
    if (team >= 0 && team < kIndexedTeams) {
        // The table may be shorter than kIndexedTeams, so a team past its end simply has no ships.
        if (static_cast<size_t>(team) >= _teamShipObjects.size()) {
            return false;
        }
        for (const Ship* ship : _teamShipObjects[static_cast<size_t>(team)]) {
            if (visit(ship)) {
                return true;
            }
        }
        return false;
    }
    for (int id : getTeamShips(team)) {
        const Ship* ship = getShipByID(id);
        if (ship && visit(ship)) {
            return true;
        }
    }
    return false;
}

// Boxes and smoke take no skipped flag and are handled alike in normal and skipped ticks. The
// report comes last, once both catch-up passes have had their chance to count unknown entries.
void ShipCache::fixedUpdate(float dt, const VariantMap& frame, bool skipped) {
    fixedUpdateShips(dt, frameMap(frame, "ships"), skipped);
    fixedUpdateAircrafts(dt, frameMap(frame, "aircrafts"), skipped);
    fixedUpdateBoxes(_floatingBoxByID, _floatingBoxes, frameMap(frame, "floatingBoxes"));
    fixedUpdateBoxes(_parachuteBoxByID, _parachuteBoxes, frameMap(frame, "parachuteBoxes"));
    fixedUpdateSmokes();
    reportRefusals("ShipCache::fixedUpdate()");
}

void ShipCache::fixedUpdateShips(float dt, const VariantMap& ships, bool skipped) {
    // In a skipped tick with an empty set no ship could pass the test inside, so the whole walk is
    // left out.
    if (!skipped || !_skippedShips.empty()) {
        for (auto it = _ships.begin(); it != _ships.end();) {
            // The iterator moves on before the ship is handled, because deleting the ship below
            // takes its element out of the list and would leave an iterator to it invalid.
            Ship* ship = *it++;
            if (skipped && !_skippedShips.count(ship)) {
                continue;
            }
            ship->fixedUpdate(dt);
            if (const VariantMap* entry = findFrameEntry(ships, ship->getServerID())) {
                // The server's entry goes on after the local step, so where the two disagree the
                // server's values stand at the end of the tick.
                ship->applyServerFrame(*entry);
            }
            if (ship->isDeleteFlag()) {
                deleteShipByID(ship->getLocalID());
            }
        }
    }
    if (!skipped || ships.empty()) {
        return;
    }
    // This pass follows the loop above on purpose. A ship that joins the set here is not stepped
    // again in the same tick; from the next skipped tick on, the loop steps it like the others in
    // the set.
    const int repeats = _scene ? _scene->skippedTickCount : 0;
    catchUpNamedObjects(
        ships, repeats, _skippedShips, *this, [this](int id) { return getShipByServerID(id); },
        [this](Ship* ship) { deleteShipByID(ship->getLocalID()); });
}

void ShipCache::fixedUpdateAircrafts(float dt, const VariantMap& aircraft, bool skipped) {
    if (!skipped || !_skippedAircraft.empty()) {
        for (auto it = _aircraft.begin(); it != _aircraft.end();) {
            Aircraft* plane = *it;
            if (skipped && !_skippedAircraft.count(plane)) {
                ++it;
                continue;
            }
            plane->fixedUpdate(dt);
            if (const VariantMap* entry = findFrameEntry(aircraft, plane->getServerID())) {
                plane->applyServerFrame(*entry);
            }
            if (plane->isDeleteFlag()) {
                // The plane leaves the list before its data is deleted, so the list never holds a
                // pointer to a deleted plane. The removal callback of the catch-up pass keeps the
                // same order.
                it = _aircraft.erase(it);
                deleteAircraftData(plane);
            } else {
                ++it;
            }
        }
    }
    if (!skipped || aircraft.empty()) {
        return;
    }
    const int repeats = _scene ? _scene->skippedTickCount : 0;
    catchUpNamedObjects(
        aircraft, repeats, _skippedAircraft, *this, [this](int id) { return getAircraftByServerID(id); },
        [this](Aircraft* plane) {
            _aircraft.remove(plane);
            deleteAircraftData(plane);
        });
}

// Serves both kinds of box; the map and the list passed in must belong to the same kind, since a
// removed box is deleted by way of both. Boxes do no stepping of their own here and only take
// their entry.
void ShipCache::fixedUpdateBoxes(std::map<int, BattleObject*>& boxMap, std::list<BattleObject*>& boxList,
                                 const VariantMap& frameBoxes) {
    for (auto it = boxList.begin(); it != boxList.end();) {
        BattleObject* box = *it++;
        if (const VariantMap* entry = findFrameEntry(frameBoxes, box->getServerID())) {
            box->applyServerFrame(*entry);
        }
        if (box->isRemoved()) {
            deleteBoxByID(boxMap, boxList, box->getID());
        }
    }
}

// The registry owns the clouds through raw pointers, so a finished one is deleted first and then
// its element is erased; erase() returns the next element to look at.
void ShipCache::fixedUpdateSmokes() {
    for (auto it = _smokeClouds.begin(); it != _smokeClouds.end();) {
        if ((*it)->isFinished()) {
            delete *it;
            it = _smokeClouds.erase(it);
        } else {
            ++it;
        }
    }
}

// Has to run between two catch-ups. An object left in a set would be stepped from the first tick
// of the next catch-up without having been rolled back.
void ShipCache::skippedFramesClear() {
    _skippedShips.clear();
    _skippedAircraft.clear();
}

void ShipCache::update(float dt) {
    _time += dt;
    // The cooldown may end slightly below zero; shipHitted() only asks whether it is still above.
    if (_shakeCooldown > 0.0f) {
        _shakeCooldown -= dt;
    }
    for (Ship* ship : _ships) {
        ship->update(dt);
    }
    for (Aircraft* plane : _aircraft) {
        plane->update(dt);
    }
    for (const std::list<BattleObject*>* boxes : {&_floatingBoxes, &_parachuteBoxes}) {
        for (BattleObject* box : *boxes) {
            // A box flagged as removed stays in its list until the next fixed tick deletes it, and
            // frames drawn in between must not animate it.
            if (!box->isRemoved()) {
                box->update(dt);
            }
        }
    }
    for (SmokeCloud* cloud : _smokeClouds) {
        cloud->update(dt);
    }
    // Contacts come last, so sightings use the state the objects have after this frame's update.
    updateTeamContacts(dt);
}

void ShipCache::lateUpdate(float dt) {
    for (Ship* ship : _ships) {
        ship->lateUpdate(dt);
    }
    for (Aircraft* plane : _aircraft) {
        plane->lateUpdate(dt);
    }
}

// ---- Team contacts.

// Only the non-negative teams that have members, in ascending order: the same teams
// a loop up to the highest team number would visit, however large that number is.
void ShipCache::updateTeamContacts(float dt) {
    _contactTimer -= dt;
    if (_contactTimer > 0.0f) {
        return;
    }
    // The timer is set anew rather than topped up, so one very long frame leads to a single pass
    // and not to several in a row.
    _contactTimer = kContactPeriod;
    for (const auto& members : _teamShips) {
        const int team = members.first;
        if (team < 0 || members.second.empty()) {
            continue;
        }
        // The three steps depend on their order. Ageing lifts every contact above 0, sighting puts
        // those seen now back to exactly 0, and the rebuild tells current from past by that 0.
        // Ageing after sighting would send every contact to the history.
        updateTimeContacts(_teamContacts[team], dt, kContactMaxAge);
        sightTeamContacts(team);
        rebuildTeamLists(team);
    }
}

void ShipCache::updateTimeContacts(std::vector<SContact>& contacts, float dt, float maxAge) {
    for (SContact& contact : contacts) {
        contact.age += dt;
    }
    // Drops contacts that are too old and those whose ship has left the registry, and keeps the
    // rest in order. A contact whose age equals maxAge survives.
    contacts.erase(std::remove_if(contacts.begin(), contacts.end(),
                                  [this, maxAge](const SContact& contact) {
                                      return contact.age > maxAge || !getShipByID(contact.shipID);
                                  }),
                   contacts.end());
}

// Gives each living ship of another team at most one contact, of the first kind that applies: 0
// for sight, 1 for sonar, 2 for radar. A surfaced ship seen both by eye and by radar is stored as
// 0. A submerged ship that is deep matches none of the three, so an earlier contact with it just
// keeps ageing.
void ShipCache::sightTeamContacts(int team) {
    std::vector<SContact>& contacts = _teamContacts[team];
    for (const Ship* ship : _ships) {
        if (!ship->isAlive() || ship->getTeam() == team) {
            continue;
        }
        const engine::Vec2& position = ship->getPosition();
        int kind = -1;
        if (!ship->isSubmerged() && isPointVisible(position, team)) {
            kind = 0;
        } else if (ship->isSubmerged() && !ship->isDeep() && isPointVisibleBySonar(position, team)) {
            kind = 1;
        } else if (!ship->isSubmerged() && !Ship::isLandClass(ship->getShipClass()) &&
                   isPointVisibleByRadar(position, team)) {
            kind = 2;
        }
        if (kind < 0) {
            continue;
        }
        // The ship id is the key, so a ship seen again refreshes its contact, and its kind may
        // change, say from 0 to 1 after it dives. This keeps a ship from appearing twice in the
        // team's lists.
        auto found = std::find_if(contacts.begin(), contacts.end(),
                                  [ship](const SContact& contact) { return contact.shipID == ship->getLocalID(); });
        if (found != contacts.end()) {
            found->kind = kind;
            found->position = position;
            found->age = 0.0f;
        } else {
            contacts.push_back(SContact{kind, ship->getLocalID(), 0.0f, position});
        }
    }
}

// Splits the contacts into four lists so that each lands in exactly one. Contacts not renewed in
// this pass go to the history whatever their kind.
void ShipCache::rebuildTeamLists(int team) {
    std::vector<int>& visible = _teamVisibleShips[team];
    std::vector<int>& sonar = _teamSonarShips[team];
    std::vector<engine::Vec2>& radar = _teamRadarPoints[team];
    std::vector<SContact>& history = _teamContactHistory[team];
    visible.clear();
    sonar.clear();
    radar.clear();
    history.clear();
    for (const SContact& contact : _teamContacts[team]) {
        // The exact comparison holds because sightTeamContacts() assigns a literal 0 and does no
        // arithmetic on it afterwards.
        if (contact.age != 0.0f) {
            history.push_back(contact);
        } else if (contact.kind == 0) {
            visible.push_back(contact.shipID);
        } else if (contact.kind == 1) {
            sonar.push_back(contact.shipID);
        } else {
            // Radar hands out the position alone, so readers of this list learn where something is
            // but not which ship it is.
            radar.push_back(contact.position);
        }
    }
}

// ---- Visibility.

bool ShipCache::isShipVisibleForTeam(int team, int shipID) const {
    const Ship* ship = getShipByID(shipID);
    if (!ship || !ship->isAlive()) {
        return false;
    }
    // These cases come before the smoke and diving tests, so a team sees its own ships in smoke or
    // under water, and the two named classes are visible to everyone while alive.
    if (ship->getTeam() == team || ship->getShipClass() == SHIP_CLASS_AIRF || ship->getShipClass() == SHIP_CLASS_GARR) {
        return true;
    }
    return !ship->isInSmoke() && !ship->isSubmerged() && isPointVisible(ship->getPosition(), team);
}

bool ShipCache::isShipVisibleSonarForTeam(int team, int shipID) const {
    const Ship* ship = getShipByID(shipID);
    // A surfaced ship can pass here as well, while sightTeamContacts() gives the sonar kind to
    // submerged ships only. What sonar cannot reach is a deep submarine or a land class.
    return ship && ship->isAlive() && ship->getTeam() != team && !Ship::isLandClass(ship->getShipClass()) &&
           !(ship->isSubmerged() && ship->isDeep()) && isPointVisibleBySonar(ship->getPosition(), team);
}

bool ShipCache::isShipVisibleRadarForTeam(int team, int shipID) const {
    const Ship* ship = getShipByID(shipID);
    // Sight is not considered, so a ship in plain view can also answer true here although its
    // stored contact has kind 0.
    return ship && ship->isAlive() && ship->getTeam() != team && !Ship::isLandClass(ship->getShipClass()) &&
           !ship->isSubmerged() && isPointVisibleByRadar(ship->getPosition(), team);
}

bool ShipCache::isShipVisibleForPlayerTeam(int shipID) const { return isShipVisibleForTeam(playerTeam(), shipID); }

bool ShipCache::isShipVisibleSonarForPlayerTeam(int shipID) const {
    return isShipVisibleSonarForTeam(playerTeam(), shipID);
}

bool ShipCache::isShipVisibleRadarForPlayerTeam(int shipID) const {
    return isShipVisibleRadarForTeam(playerTeam(), shipID);
}

// Living ships see unless they are in smoke or deep; a submerged ship that is not deep still does.
// Planes count in any state but 0, and their height is ignored because only x and y enter the
// distance.
bool ShipCache::isPointVisible(const engine::Vec2& point, int team) const {
    // One view factor for all: every ship of the registry is in its scene.
    const float viewFactor = _scene ? _scene->getViewFactor() : 1.0f;
    if (anyTeamShip(team, [&point, viewFactor](const Ship* ship) {
            return ship->isAlive() && !ship->isInSmoke() && !ship->isDeep() &&
                   within(ship->getPosition(), point, ship->getCurrentViewDistance(viewFactor));
        })) {
        return true;
    }
    for (int id : getTeamAircraft(team)) {
        const Aircraft* plane = getAircraftByID(id);
        if (plane && plane->getState() != 0 &&
            within(engine::Vec2(plane->getPosition().x, plane->getPosition().y), point,
                   plane->getCurrentViewDistance())) {
            return true;
        }
    }
    return false;
}

bool ShipCache::isPointVisibleByPlayerTeam(const engine::Vec2& point) const {
    return isPointVisible(point, playerTeam());
}

bool ShipCache::isPointVisibleBySonar(const engine::Vec2& point, int team) const {
    return anyTeamShip(team, [&point](const Ship* ship) {
        // A range below 1 means the ship has no sonar. The observer may itself be submerged or in
        // smoke; a radar ship must be surfaced.
        return ship->isAlive() && ship->getSonarRange() >= 1.0f &&
               within(ship->getPosition(), point, ship->getSonarRange());
    });
}

bool ShipCache::isPointVisibleByRadar(const engine::Vec2& point, int team) const {
    return anyTeamShip(team, [&point](const Ship* ship) {
        return ship->isAlive() && !ship->isSubmerged() && ship->getRadarRange() >= 1.0f &&
               within(ship->getPosition(), point, ship->getRadarRange());
    });
}

// The distance applies to the team's ships alone; planes use their own view distance. A ship in
// smoke spots nothing, and a submerged one only within kSubmergedTorpedoFraction of the distance.
bool ShipCache::isTorpedoVisible(const engine::Vec2& point, int team, float distance) const {
    if (anyTeamShip(team, [&point, distance](const Ship* ship) {
            if (!ship->isAlive() || ship->isInSmoke()) {
                return false;
            }
            const float range = ship->isSubmerged() ? kSubmergedTorpedoFraction * distance : distance;
            return within(ship->getPosition(), point, range);
        })) {
        return true;
    }
    for (int id : getTeamAircraft(team)) {
        const Aircraft* plane = getAircraftByID(id);
        if (plane && plane->getState() != 0 &&
            within(engine::Vec2(plane->getPosition().x, plane->getPosition().y), point,
                   plane->getCurrentViewDistance())) {
            return true;
        }
    }
    return false;
}

bool ShipCache::isShipInSmokes(const Ship* ship) const {
    // A submarine below the surface and the GARR class are never in smoke, wherever the clouds
    // lie; neither is a null ship.
    if (!ship || (ship->isSubmarine() && ship->getSubState() > SUBMARINE_SURFACED) ||
        ship->getShipClass() == SHIP_CLASS_GARR) {
        return false;
    }
    return std::any_of(_smokeClouds.begin(), _smokeClouds.end(),
                       [ship](const SmokeCloud* cloud) { return cloud->isShipIn(ship); });
}

namespace {

// One observer's part of the fog rule: true when the point lies in its clear zone,
// otherwise `density` rises to what it sees of the point.
bool observeFog(const engine::Vec2& point, const engine::Vec2& from, float range, float& density) {
    // Clearly out of range, without the square root: the margin is far above rounding.
    const float dx = from.x - point.x;
    const float dy = from.y - point.y;
    // With a range of 1000 the quick test rejects beyond 1011. Points between 1000 and 1011 go on
    // to the exact test below, so the shortcut never changes the answer.
    const float far = range * 1.01f + 1.0f;
    if (dx * dx + dy * dy > far * far) {
        return false;
    }
    const float d = from.distance(point);
    if (d > range) {
        return false;
    }
    if (d < ShipCache::kFogClearFraction * range) {
        return true;
    }
    // The fade is 1 at the edge of the clear zone, 0 at the full range and 0.5 halfway between, so
    // it meets the clear zone without a jump. Taking the maximum lets several observers share one
    // density without adding up.
    density = std::max(density, (range - d) / ((1.0f - ShipCache::kFogClearFraction) * range));
    return false;
}

} // namespace

// The result runs from 0, where no observer reaches the point, to 1, where it lies in somebody's
// clear zone; a higher value means a better view.
float ShipCache::getFogOfWarDensity(const engine::Vec2& point, int team) const {
    float density = 0.0f;
    if (anyTeamShip(team, [&point, &density](const Ship* ship) {
            return ship->isAlive() && !ship->isInSmoke() &&
                   observeFog(point, ship->getPosition(), ship->getCurrentViewDistance(), density);
        })) {
        return 1.0f;
    }
    for (int id : getTeamAircraft(team)) {
        const Aircraft* plane = getAircraftByID(id);
        if (plane && plane->getState() != 0 &&
            observeFog(point, engine::Vec2(plane->getPosition().x, plane->getPosition().y),
                       plane->getCurrentViewDistance(), density)) {
            return 1.0f;
        }
    }
    return density;
}

// Applies the same conditions as the team overload of getFogOfWarDensity(), so that both overloads
// agree. A change to who observes must be made in both places.
void ShipCache::collectFogObservers(int team, std::vector<FogObserver>& out) const {
    out.clear();
    anyTeamShip(team, [&out](const Ship* ship) {
        if (ship->isAlive() && !ship->isInSmoke()) {
            out.push_back(FogObserver{ship->getPosition(), ship->getCurrentViewDistance()});
        }
        // Returning false keeps anyTeamShip() walking; true would end the list at the first ship.
        return false;
    });
    for (int id : getTeamAircraft(team)) {
        const Aircraft* plane = getAircraftByID(id);
        if (plane && plane->getState() != 0) {
            out.push_back(FogObserver{engine::Vec2(plane->getPosition().x, plane->getPosition().y),
                                      plane->getCurrentViewDistance()});
        }
    }
}

// The answer does not depend on the observers' order: any clear zone gives 1, else
// the best fade wins.
float ShipCache::getFogOfWarDensity(const engine::Vec2& point, const std::vector<FogObserver>& observers) {
    float density = 0.0f;
    for (const FogObserver& observer : observers) {
        if (observeFog(point, observer.position, observer.range, density)) {
            return 1.0f;
        }
    }
    return density;
}

void ShipCache::shipHitted(const Ship* ship) {
    // Only hits on the player's own ship shake the camera, and only when the option is on and the
    // last shake is far enough back.
    if (!ship || !_scene || ship->getLocalID() != playerShipID() || _shakeCooldown > 0.0f ||
        !Options::GetInstance()->GetOptionBool(Options::STORE_SCREEN_SHAKING) || !_scene->camera) {
        return;
    }
    const engine::Vec2 screen = _scene->camera->worldToScreen(ship->getPosition());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A ship inside the window, its edges included, does not shake the camera. The cooldown starts
    // only with a real shake, so a hit in view does not use it up.
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x > window.width || screen.y > window.height) {
        _scene->camera->startShaking();
        _shakeCooldown = kShakeCooldown;
    }
}
