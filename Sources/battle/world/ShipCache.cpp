/*
 * Creates, finds and deletes the ships, aircraft, boxes, smoke clouds and salvos of one battle and
 * owns them until then. Ships and aircraft sit both in a list for walking and in a vector indexed
 * by local id; a deleted object leaves a null in its slot, so an old id finds nothing instead of a
 * stranger. Server rows are checked for their keys and then go through the same creating methods
 * as local objects. Team lists hold ids and must change together with the object's own team.
 * Objects over the limits are counted and logged later by reportRefusals().
 */
#include "battle/world/ShipCache.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BlastCache.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/view/SmokeCloud.h"
#include "battle/world/BattleObject.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/FloatingBox.h"
#include "battle/world/ParachuteBox.h"
#include "engine/ActionInstant.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace {

const char* const kSinkEffect = "QVBattle/Battle_ShipSunk.csb";
const char* const kSinkSoundSubmarine = "sounds/ship_sunk_ss.ogg";
const char* const kSinkSoundShip = "sounds/ship_sunk_all.ogg";
constexpr int kZSinkEffect = 100;
// The wreck's atlas in a ship's sprite folder.
const char* const kDebrisAtlas = "qvdebris";
constexpr int kFullCircleDegrees = 360;
// The sinking hull sits a little below the sprite's middle, as the hull frames do.
const engine::Vec2 kSinkSpriteAnchor(0.5f, 0.4f);

const std::vector<int> kNoMembers;

// Unlinks the value's own node, so that iterators to the other elements stay valid:
// the tick deletes objects while it walks these lists.
// The frames the batch cache hung on a batch; null for no batch.
const ShipBatchCache::FrameList* batchFrames(const engine::SpriteBatchNode* batch) {
    // The cast is unchecked: pass only batches whose user data is empty or a FrameList, as those
    // from the batch cache are.
    return batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
}

// Takes the value out of the list only; the object it points to is still the caller's to delete.
template <typename T> void eraseValue(std::list<T>& list, const T& value) { list.remove(value); }

} // namespace

ShipCache* ShipCache::_instance = nullptr;

ShipCache::ShipCache(BattleScene* scene) : _scene(scene), _batchCache(std::make_unique<ShipBatchCache>()) {
    KVLog("ShipCache create (%p)", static_cast<void*>(this));
    _instance = this;
}

ShipCache::~ShipCache() {
    KVLog("ShipCache destroy (%p)", static_cast<void*>(this));
    for (SmokeCloud* cloud : _smokeClouds) {
        delete cloud;
    }
    for (Ship* ship : _ships) {
        delete ship;
    }
    for (Aircraft* aircraft : _aircraft) {
        delete aircraft;
    }
    for (BattleObject* box : _floatingBoxes) {
        delete box;
    }
    for (BattleObject* box : _parachuteBoxes) {
        delete box;
    }
    // A newer cache may have taken over _instance before this one goes, and its pointer must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

int ShipCache::playerTeam() const { return _scene ? _scene->playerTeam : 0; }

// Without a scene the id is -1, for which getShipByID() gives null.
int ShipCache::playerShipID() const { return _scene ? _scene->playerShipID : -1; }

// ---- Ships.

Ship* ShipCache::createShip(int trvq, int dbID, int team, const std::string& name, const std::string& playerName,
                            const Ship::InitData& initData) {
    // The limit counts the ships now in the list, not those ever created, so a deleted ship makes
    // room for another while local ids keep growing.
    if (_ships.size() >= kMaxShips) {
        ++_refusedShips;
        return nullptr;
    }
    KVLog("createShip() -> TRVQ:%i team:%i", trvq, team);
    const int localID = _nextShipID++;
    Ship* ship = Ship::create(_scene, trvq, dbID, localID, team, name, playerName, initData);
    // The slot is taken even without a ship, so that slot and local id stay one number.
    _shipsByID.push_back(ship);
    if (!ship) {
        return nullptr;
    }
    _ships.push_back(ship);
    // setShipTeam() finds the ship through its slot, so the slot must be filled before this call.
    setShipTeam(localID, team);
    ship->setProjectorsEnabled(_nightMap);
    return ship;
}

// A batch joins the scene once, when it is first created. The z of that first call stays; a later
// call for the same name gets the same batch whatever z it passes.
engine::SpriteBatchNode* ShipCache::getBatch(const std::string& name, int z) {
    if (engine::SpriteBatchNode* batch = _batchCache->getBatch(name)) {
        return batch;
    }
    engine::SpriteBatchNode* batch = _batchCache->createBatch(name);
    if (batch && _scene) {
        _scene->addToWorld2d(batch, z);
    }
    return batch;
}

Ship* ShipCache::createShipServer(const VariantMap& state) {
    static const char* const kCommand = "ShipCache::createShipServer()";
    if (!ServerReply::hasKeys(kCommand, state, {"TRVQ", "team", "shipName", "playerName"}) ||
        !ServerReply::hasKeys(kCommand, state,
                              {"ID", "userID", "x", "y", "angle", "totalHealth", "condition", "hasFuel", "AAW",
                               "AAWRange", "turnForce", "maxSpeed", "maxOverSpeed", "maxOverTicks", "viewDistance",
                               "radarDistance", "sonarRange", "diveTime"})) {
        return nullptr;
    }
    // The team gets its own check of kind and range because it keys the team lists and sets the
    // number of teams in setShipTeam().
    if (!ServerReply::isNumber(state.at("team"))) {
        KVLog("%s -> ignored, wrong kind [team]", kCommand);
        return nullptr;
    }
    const int team = Helper::getMapInt(state, "team");
    if (team < 0 || team > kMaxTeam) {
        KVLog("%s -> ignored, team out of range [%d]", kCommand, team);
        return nullptr;
    }
    const int trvq = Helper::getMapInt(state, "TRVQ");
    std::string shipName = Helper::getMapString(state, "shipName");
    // The name may be empty though its key is required; the ship type's own name then stands in,
    // and is localized like a given one.
    if (shipName.empty()) {
        shipName = Zarezaduv::getInstance()->getShipName(trvq);
    }
    LocalizationSystem* texts = LocalizationSystem::getInstance();
    Ship* ship = createShip(trvq, Helper::getMapInt(state, "DBID"), team, texts->getLocalizedString(shipName),
                            texts->getLocalizedString(Helper::getMapString(state, "playerName")), Ship::InitData());
    if (!ship) {
        return nullptr;
    }
    // createShip() is not told the user id, so the row must be applied before the user and player
    // checks below. The two zero steps run a whole tick without time passing, before the camera
    // reads the position.
    ship->applyInitialState(state);
    ship->update(0.0f);
    ship->lateUpdate(0.0f);
    if (ship->getUserID() >= 0) {
        // A user has one entry here: a second ship for the same user takes the place of the first.
        _userShips[ship->getUserID()] = ship->getLocalID();
    }
    if (isPlayerShip(ship)) {
        // The player's team and ship id are kept in the scene, from which playerTeam() and
        // playerShipID() read them; until then look-ups of the player's ship may find nothing.
        GamePlayer::getInstance()->setBattleTeam(ship->getTeam());
        if (_scene) {
            _scene->setPlayerTeam(ship->getTeam());
            _scene->setPlayerShipID(ship->getLocalID());
            if (_scene->camera) {
                _scene->camera->setDesiredPosition(ship->getPosition() + engine::Vec2(0.0f, kStartCameraOffset));
            }
        }
    }
    return ship;
}

// The order matters: the sinking effect and the salvos still need the whole ship, then every table
// that names it is cleared, and only then is it deleted. A table left out here would keep a
// dangling pointer or a dead id.
void ShipCache::deleteShipByID(int shipID) {
    Ship* ship = getShipByID(shipID);
    if (!ship) {
        return;
    }
    // A ship sunk in this battle was disabled when its sinking was announced; it sinks
    // here as a ship leaving alive does. Any other disabled ship just goes.
    if (ship->isAlive() || ship->isDeleteFlag()) {
        // The test for a negative attacker comes first because playerShipID() is -1 without a
        // scene; a ship nobody attacked could otherwise count as sunk by the player.
        if (ship->getLastAttackerID() >= 0 && ship->getLastAttackerID() == playerShipID()) {
            if (Ship::isLandClass(ship->getShipClass())) {
                ++_landUnitsSunkByPlayer;
            } else {
                ++_shipsSunkByPlayer;
            }
        }
        createShipSinkEffect(ship);
    }
    ship->closeSalvos(true);
    _shipsByID[static_cast<size_t>(shipID)] = nullptr;
    eraseValue(_ships, ship);
    removeFromTeam(_teamShips, ship->getTeam(), shipID);
    // This rebuilds the pointer list from the ids, so it must follow the removal of the id and
    // must run before the ship is deleted.
    syncTeamShipObjects(ship->getTeam());
    for (auto it = _userShips.begin(); it != _userShips.end();) {
        // The walk goes through the whole map, as it is keyed by user and not by ship. erase()
        // returns the next entry, so the iterator is not advanced a second time.
        it = it->second == shipID ? _userShips.erase(it) : std::next(it);
    }
    _skippedShips.erase(ship);
    delete ship;
}

void ShipCache::removeFromTeam(std::map<int, std::vector<int>>& teams, int team, int id) {
    auto members = teams.find(team);
    if (members == teams.end()) {
        return;
    }
    std::vector<int>& ids = members->second;
    // The other ids keep their order. An id that is not in the list changes nothing, and a team
    // that loses its last member keeps an empty list.
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Keeps a list of pointers per team beside the list of ids, so that a walk over a team needs no
// look-up per ship. Call it after each change of _teamShips. Teams outside the indexed range have
// no such list and are to be read through getTeamShips().
void ShipCache::syncTeamShipObjects(int team) {
    if (team < 0 || team >= kIndexedTeams) {
        return;
    }
    if (_teamShipObjects.size() <= static_cast<size_t>(team)) {
        // The vector grows to the highest team seen: team 3 as the first one makes four lists,
        // three of them empty.
        _teamShipObjects.resize(static_cast<size_t>(team) + 1);
    }
    std::vector<Ship*>& objects = _teamShipObjects[static_cast<size_t>(team)];
    objects.clear();
    for (int id : getTeamShips(team)) {
        if (Ship* ship = getShipByID(id)) {
            objects.push_back(ship);
        }
    }
}

void ShipCache::setShipTeam(int shipID, int team) {
    Ship* ship = getShipByID(shipID);
    if (!ship) {
        KVLog("setShipTeam() -> ship with ID[%i] not found", shipID);
        return;
    }
    // The id leaves the ship's current team before it joins the new one. That holds for a new ship
    // too, whose team may already be the one given, so the id does not end up in a list twice.
    removeFromTeam(_teamShips, ship->getTeam(), shipID);
    syncTeamShipObjects(ship->getTeam());
    ship->setTeam(team);
    _teamShips[team].push_back(shipID);
    syncTeamShipObjects(team);
    // The count is the highest team plus one, not the number of teams with ships: a single ship in
    // team 3 makes it 4. It does not shrink when a team empties.
    if (team >= _teamCount) {
        _teamCount = team + 1;
    }
}

bool ShipCache::isPlayerShip(const Ship* ship) {
    if (!ship || ship->getUserID() < 0) {
        return false;
    }
    // A ship with a player id is decided by that id alone. Only when it is 0 does the user list of
    // the last joined room decide, and without a server the ship is nobody's own.
    if (ship->getPlayerID() != 0) {
        return ship->getPlayerID() == GamePlayer::getInstance()->getPlayerID();
    }
    GameServer* server = GameServer::getInstanceIfExists();
    return server && server->getUserByIDFromLastJoinedRoom(ship->getUserID()).isItMe;
}

// Adding 0.5 before the cut to an integer centres each sector on its direction, and the remainder
// brings a heading just short of the full circle back to direction 0. A negative remainder is
// moved up into the range, as the result is used as an index.
int ShipCache::getSinkAnimationIndex(float heading) {
    int index = static_cast<int>(heading / kSinkSectorDegrees + 0.5f) % kSinkDirections;
    if (index < 0) {
        index += kSinkDirections;
    }
    return index;
}

void ShipCache::createShipSinkEffect(const Ship* ship) {
    if (!_scene) {
        return;
    }
    const engine::Vec2& position = ship->getPosition();
    // The blast effect and the sound take the position in the world; the sprites below need the
    // isometric one. Without a camera the world position serves for both.
    if (_scene->blastCache) {
        _scene->blastCache->createSink(engine::Vec3(position.x, position.y, 0.0f), ship->getAngle(), ship->getLength(),
                                       ship->getBreadth());
    }
    const engine::Vec2 isometric = _scene->camera ? _scene->camera->worldToIsometry(position) : position;
    // Without the ship's sinking atlas or its wreck the sinking shows the effect and
    // plays its sound only.
    playSinkAnimation(ship, isometric);
    // The wreck shares its z with the sinking hull and is added after it. Unlike the hull it gets
    // no action that removes it.
    if (engine::Sprite* wreck = createModelDebris(ship->getTRVQ(), ship->getAngle())) {
        wreck->setPosition(isometric);
        _scene->addToWorld2d(wreck, kZSinkSprites);
    }
    if (engine::Node* effect = Helper::createAndRunEffectCSB(kSinkEffect, false, true)) {
        effect->setPosition(isometric);
        _scene->addToWorld2d(effect, kZSinkEffect);
    }
    AudioManager::getInstance()->playSound3D(ship->isSubmarine() ? kSinkSoundSubmarine : kSinkSoundShip, position);
}

void ShipCache::playSinkAnimation(const Ship* ship, const engine::Vec2& isometric) {
    const std::vector<engine::Animation*>& animations = ship->getSinkAnimations();
    const size_t index = static_cast<size_t>(getSinkAnimationIndex(ship->getAngle()));
    // A ship may have fewer animations than there are directions, or a null among them; both end
    // in the quiet return below, before anything is added to the scene.
    engine::Animation* animation = index < animations.size() ? animations[index] : nullptr;
    engine::Animate* animate = animation ? engine::Animate::create(animation) : nullptr;
    engine::Sprite* sprite = animation && !animation->getFrames().empty()
                                 ? engine::Sprite::createWithSpriteFrame(animation->getFrames().front())
                                 : nullptr;
    if (!animate || !sprite) {
        return;
    }
    sprite->setScale(kSinkSpriteScale);
    sprite->setAnchorPoint(kSinkSpriteAnchor);
    sprite->setPosition(isometric);
    _scene->addToWorld2d(sprite, kZSinkSprites);
    // The hull plays its frames once and then takes itself out of the scene, so nothing here has
    // to keep the sprite.
    sprite->runAction(engine::Sequence::create({animate, engine::RemoveSelf::create()}));
}

// The circle is cut into whole degrees per frame. With 8 frames a sector is 45 degrees: heading
// 100 gives 2.7, so frame 2, and heading 350 gives 8.3, so 8, which wraps to frame 0. More than
// 360 frames would make the sector 0 and the division below meaningless, hence the -1.
int ShipCache::getDebrisFrameIndex(float heading, int frameCount) {
    if (frameCount <= 0) {
        return -1;
    }
    const int sector = kFullCircleDegrees / frameCount;
    if (sector == 0) {
        return -1;
    }
    int index = static_cast<int>(heading / static_cast<float>(sector) + 0.5f) % frameCount;
    if (index < 0) {
        index += frameCount;
    }
    return index;
}

engine::Sprite* ShipCache::createModelDebris(int trvq, float heading) {
    const std::string folder = Zarezaduv::getInstance()->getAssetShipQVFolder(trvq);
    if (folder.empty()) {
        return nullptr;
    }
    const std::string name = folder + kDebrisAtlas;
    // The batch is asked for only for its frames, but the first wreck of a type also creates it
    // and adds it to the scene.
    const ShipBatchCache::FrameList* frames = batchFrames(getBatch(name, 1));
    if (!frames || frames->empty()) {
        return nullptr;
    }
    const int index = getDebrisFrameIndex(heading, static_cast<int>(frames->size()));
    if (index < 0) {
        KVLog("ShipCache::createModelDebris() -> more frames than degrees in [%s: %d]", name.c_str(),
              static_cast<int>(frames->size()));
        return nullptr;
    }
    return engine::Sprite::createWithSpriteFrame((*frames)[static_cast<size_t>(index)]);
}

// The folder and the name are joined as they are, so the folder must bring its own separator. Null
// means that the batch is missing or has no frames.
engine::Animation* ShipCache::getSimpleFramesAnimation(const std::string& folder, const std::string& name) {
    const ShipBatchCache::FrameList* frames = batchFrames(getBatch(folder + name, 1));
    if (!frames || frames->empty()) {
        return nullptr;
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(*frames, kSimpleFrameDelay, 1);
    if (animation) {
        animation->setRestoreOriginalFrame(true);
    }
    return animation;
}

// ---- Aircraft.

Aircraft* ShipCache::createAircraft(int trvq, int type, Ship* carrier, int team, int serverID) {
    // Counts the aircraft still in the list, including those already flagged for deletion.
    if (_aircraft.size() >= kMaxAircraft) {
        ++_refusedAircraft;
        return nullptr;
    }
    Aircraft* aircraft = Aircraft::create(_scene, type, trvq, carrier);
    if (!aircraft) {
        return nullptr;
    }
    // The next free index is the local id, so the push must follow at once. Unlike a ship, an
    // aircraft that could not be created takes no slot, as the return above comes first.
    const int localID = static_cast<int>(_aircraftByID.size());
    _aircraftByID.push_back(aircraft);
    _aircraft.push_back(aircraft);
    // A negative server id means that no server drives the aircraft, so the client simulates it.
    aircraft->setClientSimulated(serverID < 0);
    aircraft->setLocalID(localID);
    aircraft->setServerID(serverID);
    setAircraftTeam(localID, team);
    return aircraft;
}

Aircraft* ShipCache::createAircraftServer(const VariantMap& state) {
    if (!ServerReply::hasKeys("ShipCache::createAircraftServer()", state,
                              {"TRVQ", "type", "shipID", "team", "ID", "x", "y", "z", "angle"})) {
        return nullptr;
    }
    // createAircraft() tests the limit too. Testing it here first keeps a full battle from being
    // logged below as an unknown type, and the refusal is still counted once.
    if (_aircraft.size() >= kMaxAircraft) {
        ++_refusedAircraft;
        return nullptr;
    }
    Aircraft* aircraft =
        createAircraft(Helper::getMapInt(state, "TRVQ"), Helper::getMapInt(state, "type"),
                       getShipByServerID(Helper::getMapInt(state, "shipID")), Helper::getMapInt(state, "team"), -1);
    if (!aircraft) {
        KVLog("ShipCache::createAircraftServer() -> ignored, unknown type [%d]", Helper::getMapInt(state, "type"));
        return nullptr;
    }
    aircraft->applyInitialState(state);
    aircraft->update(0.0f);
    aircraft->lateUpdate(0.0f);
    return aircraft;
}

void ShipCache::setAircraftTeam(int aircraftID, int team) {
    Aircraft* aircraft = getAircraftByID(aircraftID);
    if (!aircraft) {
        KVLog("setAircraftTeam()-> aircraft with ID[%i] not found", aircraftID);
        return;
    }
    removeFromTeam(_teamAircraft, aircraft->getTeam(), aircraftID);
    aircraft->setTeam(team);
    _teamAircraft[team].push_back(aircraftID);
}

void ShipCache::deleteAircraftByID(int aircraftID) {
    if (Aircraft* aircraft = getAircraftByID(aircraftID)) {
        // Only flags the aircraft; it stays in the list and in its slot until deleteAircraftData()
        // runs, so a walk over the aircraft may call this.
        aircraft->setDeleteFlag(true);
    }
}

// Clears every table but _aircraft: the caller walks that list and must take the pointer out
// itself, or the destructor would delete it a second time.
void ShipCache::deleteAircraftData(Aircraft* aircraft) {
    if (!aircraft) {
        return;
    }
    const int id = aircraft->getLocalID();
    if (id < 0 || static_cast<size_t>(id) >= _aircraftByID.size()) {
        return;
    }
    _aircraftByID[static_cast<size_t>(id)] = nullptr;
    removeFromTeam(_teamAircraft, aircraft->getTeam(), id);
    // The carrier may have sunk before its aircraft, so both it and its deck can be missing. The
    // slot is freed while the aircraft can still be asked for it.
    if (Ship* carrier = getShipByID(aircraft->getCarrierID())) {
        if (ComponentAircraftControl* deck = carrier->getAircraftControl()) {
            deck->deleteAircraftFromSlot(aircraft->getSlot(), id);
        }
    }
    _skippedAircraft.erase(aircraft);
    delete aircraft;
}

// ---- Boxes, clouds, salvos.

BattleObject* ShipCache::addBox(BattleObject* box, int& lastID, std::list<BattleObject*>& boxList,
                                std::map<int, BattleObject*>& boxMap) {
    if (!box) {
        return nullptr;
    }
    // The counter is raised before use and each kind of box has its own, so a floating box and a
    // parachute box may share an id. Look-ups treat ids below 1 as no box.
    const int id = ++lastID;
    box->setID(id);
    boxList.push_back(box);
    boxMap[id] = box;
    return box;
}

BattleObject* ShipCache::createFloatingBox(const engine::Vec3& position) {
    return addBox(FloatingBox::create(_scene, position), _lastFloatingBoxID, _floatingBoxes, _floatingBoxByID);
}

BattleObject* ShipCache::createParachuteBox(const engine::Vec3& position) {
    return addBox(ParachuteBox::create(_scene, position), _lastParachuteBoxID, _parachuteBoxes, _parachuteBoxByID);
}

// Coordinates come in whole hundredths of a unit.
BattleObject* ShipCache::createBoxServer(const VariantMap& state, bool parachute) {
    if (!ServerReply::hasKeys(parachute ? "ShipCache::createParachuteBoxServer()"
                                        : "ShipCache::createFloatingBoxServer()",
                              state, {"ID", "x", "y", "z"})) {
        return nullptr;
    }
    // An x of 12345 becomes 123.45.
    const engine::Vec3 position(static_cast<float>(Helper::getMapInt(state, "x")) / 100.0f,
                                static_cast<float>(Helper::getMapInt(state, "y")) / 100.0f,
                                static_cast<float>(Helper::getMapInt(state, "z")) / 100.0f);
    BattleObject* box = parachute ? createParachuteBox(position) : createFloatingBox(position);
    if (box) {
        // The server's id is kept beside the local one; the maps and deleteBoxByID() go by the
        // local id.
        box->setServerID(Helper::getMapInt(state, "ID"));
    }
    return box;
}

BattleObject* ShipCache::createFloatingBoxServer(const VariantMap& state) { return createBoxServer(state, false); }

BattleObject* ShipCache::createParachuteBoxServer(const VariantMap& state) { return createBoxServer(state, true); }

void ShipCache::deleteBoxByID(std::map<int, BattleObject*>& boxMap, std::list<BattleObject*>& boxList, int boxID) {
    if (boxID < 1) {
        return;
    }
    auto found = boxMap.find(boxID);
    if (found == boxMap.end()) {
        return;
    }
    BattleObject* box = found->second;
    // The box is taken out of the map and the list before it is deleted, so neither holds a dead
    // pointer.
    boxMap.erase(found);
    eraseValue(boxList, box);
    delete box;
}

SmokeCloud* ShipCache::createSmokeCloud(const engine::Vec2& position) {
    auto* cloud = new SmokeCloud(_scene, position, kSmokeCloudRadius, kSmokeCloudLifetime);
    // The cache owns the cloud from here on; the returned pointer is only lent.
    _smokeClouds.push_back(cloud);
    return cloud;
}

Salvo* ShipCache::createSalvo(int weaponClass, int shooterShipID, int targetShipID) {
    Salvo salvo;
    salvo.id = _nextSalvoID++;
    salvo.weaponClass = weaponClass;
    salvo.shooterShipID = shooterShipID;
    salvo.targetShipID = targetShipID;
    auto stored = _salvos.insert(_salvos.end(), salvo);
    // The map keeps a list iterator, which stays valid while other salvos come and go. For the
    // same reason the returned pointer holds until deleteSalvoByID() is called for this id.
    _salvoByID[salvo.id] = stored;
    return &*stored;
}

Salvo* ShipCache::getSalvoByID(int salvoID) {
    auto found = _salvoByID.find(salvoID);
    return found == _salvoByID.end() ? nullptr : &*found->second;
}

void ShipCache::deleteSalvoByID(int salvoID) {
    auto found = _salvoByID.find(salvoID);
    if (found != _salvoByID.end()) {
        // The list entry goes first, as its iterator is stored in the map entry that the next line
        // destroys.
        _salvos.erase(found->second);
        _salvoByID.erase(found);
    }
}

// ---- Look-ups.

Ship* ShipCache::getShipByID(int shipID) const {
    if (shipID < 0 || static_cast<size_t>(shipID) >= _shipsByID.size()) {
        return nullptr;
    }
    return _shipsByID[static_cast<size_t>(shipID)];
}

Ship* ShipCache::getPlayerShip() const { return getShipByID(playerShipID()); }

bool ShipCache::isPlayerShipSubmerged() const {
    const Ship* ship = getPlayerShip();
    return ship && ship->isSubmerged();
}

Ship* ShipCache::getShipByServerID(int serverID) const {
    if (serverID < 0) {
        return nullptr;
    }
    // There is no index by server id, so this walks all ships; a caller that needs the ship more
    // than once should keep its local id.
    for (Ship* ship : _ships) {
        if (ship->getServerID() == serverID) {
            return ship;
        }
    }
    return nullptr;
}

int ShipCache::getShipIDByServerID(int serverID) const {
    const Ship* ship = getShipByServerID(serverID);
    return ship ? ship->getLocalID() : -1;
}

int ShipCache::getShipIDByUserID(int userID) const {
    auto found = _userShips.find(userID);
    return found == _userShips.end() ? -1 : found->second;
}

int ShipCache::getEnemyShipsCount(int team, bool countAll) const {
    return static_cast<int>(std::count_if(_ships.begin(), _ships.end(), [team, countAll](const Ship* ship) {
        // Ships still in the list count whether alive or not. Without countAll, classes that are
        // not real ships, such as land units, are left out.
        return ship->getTeam() != team && (countAll || Ship::isRealShipClass(ship->getShipClass()));
    }));
}

Aircraft* ShipCache::getAircraftByID(int aircraftID) const {
    if (aircraftID < 0 || static_cast<size_t>(aircraftID) >= _aircraftByID.size()) {
        return nullptr;
    }
    return _aircraftByID[static_cast<size_t>(aircraftID)];
}

Aircraft* ShipCache::getAircraftByServerID(int serverID) const {
    for (Aircraft* aircraft : _aircraft) {
        if (aircraft->getServerID() == serverID) {
            return aircraft;
        }
    }
    return nullptr;
}

int ShipCache::getAircraftIDByServerID(int serverID) const {
    const Aircraft* aircraft = getAircraftByServerID(serverID);
    return aircraft ? aircraft->getLocalID() : -1;
}

BattleObject* ShipCache::getFloatingBoxByID(int boxID) const {
    auto found = _floatingBoxByID.find(boxID);
    return boxID > 0 && found != _floatingBoxByID.end() ? found->second : nullptr;
}

BattleObject* ShipCache::getParachuteBoxByID(int boxID) const {
    auto found = _parachuteBoxByID.find(boxID);
    return boxID > 0 && found != _parachuteBoxByID.end() ? found->second : nullptr;
}

// The reference is to the live list, which setShipTeam() and deleteShipByID() change. Copy it
// before a loop that may move or delete ships.
const std::vector<int>& ShipCache::getTeamShips(int team) const {
    auto found = _teamShips.find(team);
    return found == _teamShips.end() ? kNoMembers : found->second;
}

const std::vector<int>& ShipCache::getTeamAircraft(int team) const {
    auto found = _teamAircraft.find(team);
    return found == _teamAircraft.end() ? kNoMembers : found->second;
}

// ---- Counters.

void ShipCache::addAttackPoints(int points, int targetID, int shooterID) {
    const Ship* target = getShipByID(targetID);
    const Ship* shooter = getShipByID(shooterID);
    // Hits on the own team earn nothing, and neither does a hit whose shooter or target has
    // already been deleted.
    if (!target || !shooter || target->getTeam() == shooter->getTeam()) {
        return;
    }
    if (shooter->getTeam() == playerTeam()) {
        _playerTeamAttackPoints += points;
    } else {
        _enemyTeamAttackPoints += points;
    }
    // The player's points are a part of a team's total, not an addition to it: 50 points by the
    // player raise both counters by 50.
    if (shooter->isPlayer()) {
        _playerAttackPoints += points;
    }
}

bool ShipCache::readFrameInt(const VariantMap& map, const char* key, int& value) {
    const auto it = map.find(key);
    if (it == map.end()) {
        // A missing key is normal and not counted; the caller keeps its value.
        return false;
    }
    // Anything but a number becomes NaN, which fails both comparisons below. The test is therefore
    // written as a negated "in range"; "out of range" would let NaN through.
    const double wide = ServerReply::isNumber(it->second) ? it->second.asDouble() : std::nan("");
    // The range is tested as a double, which holds every int exactly, before the conversion. So
    // 3000000000, above the int limit of 2147483647, is refused and counted instead of wrapping.
    if (!(wide >= static_cast<double>(INT_MIN) && wide <= static_cast<double>(INT_MAX))) {
        if (_instance) {
            ++_instance->_wrongValues;
        }
        return false;
    }
    value = it->second.asInt();
    return true;
}

// Writes at most one line per kind of refusal, however many there were, so a flood of bad entries
// does not flood the log.
void ShipCache::reportRefusals(const char* where) {
    if (_refusedShips > 0) {
        KVLog("%s -> ships over the limit of %d not created [%d]", where, static_cast<int>(kMaxShips), _refusedShips);
    }
    if (_refusedAircraft > 0) {
        KVLog("%s -> aircraft over the limit of %d not created [%d]", where, static_cast<int>(kMaxAircraft),
              _refusedAircraft);
    }
    if (_unknownEntries > 0) {
        KVLog("%s -> entries naming unknown objects ignored [%d]", where, _unknownEntries);
    }
    if (_wrongValues > 0) {
        KVLog("%s -> values of the wrong kind or out of range ignored, previous kept [%d]", where, _wrongValues);
    }
    // Starting again from zero makes each report cover only what came since the last one.
    _wrongValues = 0;
    _refusedShips = 0;
    _refusedAircraft = 0;
    _unknownEntries = 0;
}
