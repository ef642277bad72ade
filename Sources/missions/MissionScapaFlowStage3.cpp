/*
 * Runs an escape stage: update() keeps the search ships on their routes, launches and dismisses
 * scout planes on a timer, and refreshes the mine alert, the guide and the win trigger. Ships and
 * planes are remembered by local id and looked up each frame, so one that has gone is skipped or
 * dropped. A scout passes from launchScout(), which gives it a target ahead of the boat, to
 * updateAircrafts(), which makes it use its weapon and sends it off the map. The result is decided
 * by events: shipKilled() for the loss and shipTriggerShipEnterred() for the win.
 */
#include "missions/MissionScapaFlowStage3.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/CheckPointController.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/DrawNode.h"
#include "engine/Random.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "missions/ShipTrigger.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The guide leads east.
const engine::Vec2 kRouteDirection(1.0f, 0.0f);
constexpr float kTwoPi = 6.2831853f;
const engine::Color4F kMineColour(1.0f, 0.0f, 0.0f, 0.5f);
constexpr float kMineMarkRadius = 20.0f;
constexpr unsigned int kMineMarkSegments = 20;

// The index of the route point nearest to `from`, the first of equals; 0 for an
// empty route.
int nearestRouteIndex(const std::vector<engine::Vec2>& route, const engine::Vec2& from) {
    int nearest = 0;
    float best = FLT_MAX;
    for (size_t i = 0; i < route.size(); ++i) {
        // Squared distances rank the points in the same order as true ones, so no root is needed.
        const float d = (route[i] - from).lengthSquared();
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

} // namespace

MissionScapaFlowStage3::MissionScapaFlowStage3(BattleScene* scene) : MissionScapaFlowStage(scene, kMapName) {
    // The entries are made and named before loadLevel(), because createSearchShips() fills
    // existing entries and adds none.
    _searchShips.resize(kSearchShips);
    for (SearchShip& searchShip : _searchShips) {
        searchShip.name = localized("LS_PATROL_SHIP");
    }
    loadLevel();
}

MissionScapaFlowStage3::~MissionScapaFlowStage3() { unloadLevel(); }

// ---- Level.

void MissionScapaFlowStage3::loadLevel() {
    createMapAndPlayerShip(true, kStartSpeed);
    _scene->setNightMap(true);
    // Needs the boat from createMapAndPlayerShip(); called earlier it would find no ship and
    // change nothing.
    applyStoredBoatState();
    createSearchShips();
    createMines();
    createGuide(kRouteDirection);
    createWinTrigger();
}

void MissionScapaFlowStage3::applyStoredBoatState() {
    Ship* boat = getBoat();
    if (!boat) {
        return;
    }
    Options* options = Options::GetInstance();
    const float health = options->GetOption(Options::STORE_HISTORY_SET_HEALTH).asFloat();
    const float oxygen = options->GetOption(Options::STORE_HISTORY_SET_OXYGEN).asFloat();
    // Each value is taken on its own: with 0 stored for health and 40 for oxygen, the boat keeps
    // its own health and gets 40 oxygen.
    if (health > 0.0f) {
        boat->setHealth(health);
    }
    if (oxygen > 0.0f) {
        boat->setOxygen(oxygen);
    }
}

void MissionScapaFlowStage3::createSearchShips() {
    for (size_t i = 0; i < _searchShips.size(); ++i) {
        SearchShip& searchShip = _searchShips[i];
        // Entries that already have a ship are left alone, so a repeated call makes just those
        // that are missing.
        if (searchShip.shipID >= 0) {
            continue;
        }
        const int index = static_cast<int>(i);
        searchShip.spawnPoint = loadObjectPoint(indexedName("search_%i", index));
        Ship* ship = createComputerShip(searchShip.serial, searchShip.name, searchShip.name, searchShip.spawnPoint);
        if (!ship) {
            continue;
        }
        searchShip.shipID = ship->getLocalID();
        const std::string routeGroup = indexedName("search_route_%i", index);
        searchShip.route = loadGroupPositions(routeGroup);
        if (searchShip.route.empty()) {
            // Without a behaviour nothing sends the ship anywhere.
            KVLog("MissionScapaFlowStage3::createSearchShips() -> route points missing, the ship lies still [%s]",
                  routeGroup.c_str());
            continue;
        }
        ship->createBehavior();
        // Starts the round at the route point closest to where the ship appears, not at point 0
        // across the map. If that is point 4 of 6, it sails 4, 5, 0, 1 and so on.
        searchShip.routeIndex = nearestRouteIndex(searchShip.route, searchShip.spawnPoint.getPosition());
        ship->createBehavior();
    }
}

void MissionScapaFlowStage3::unloadLevel() {
    // Names and serials stay in the entries, and the id of -1 marks each one as ready for
    // createSearchShips() to fill again.
    for (SearchShip& searchShip : _searchShips) {
        searchShip.shipID = -1;
        searchShip.route.clear();
    }
    _mineAlert = false;
    _minePositions.clear();
    _guide.reset();
    _winTrigger.reset();
    _aircraftLaunched = 0;
    // With the timer at 0, the first update after a reload launches a scout at once.
    _launchTimer = 0.0f;
}

// ---- Frame.

void MissionScapaFlowStage3::update(float dt) {
    if (_finished) {
        return;
    }
    MissionScapaFlowStage::update(dt);
    for (SearchShip& searchShip : _searchShips) {
        updateSearchShip(searchShip, dt);
    }
    updateAircrafts(dt);
    _mineAlert = getMineProximity();
    if (_scene->guiLayer) {
        _scene->guiLayer->showAlert(GUI_ALERT_MINE, _mineAlert);
    }
    updateGuide(dt);
    // unloadLevel() resets the trigger, so it may be null here.
    if (_winTrigger) {
        _winTrigger->Update(dt);
    }
}

void MissionScapaFlowStage3::updateSearchShip(SearchShip& searchShip, float /*dt*/) {
    Ship* ship = _scene->shipCache->getShipByID(searchShip.shipID);
    // A ship still under way keeps its target; a new leg is given only when it has none. The empty
    // route must be turned away here, as the remainder below would divide by zero.
    if (!ship || ship->hasTargetMove() || searchShip.route.empty()) {
        return;
    }
    const size_t count = searchShip.route.size();
    // The index wraps: with 5 points, 4 is followed by 0. The clamp guards against a negative
    // routeIndex.
    const size_t index = static_cast<size_t>(std::max(searchShip.routeIndex, 0)) % count;
    ship->setTargetMove(searchShip.route[index]);
    searchShip.routeIndex = static_cast<int>((index + 1) % count);
    ship->setPower(kSearchPower);
}

// ---- Scouts.

void MissionScapaFlowStage3::updateAircrafts(float dt) {
    // The timer starts at 0, so the first update with a positive dt takes it below 0 and launches
    // the first scout.
    _launchTimer -= dt;
    if (_launchTimer < 0.0f && _aircraftLaunched < kMaxScouts) {
        const float r = engine::Random::simulation().nextFloat01() * 2.0f - 1.0f;
        // Set before the launch and whether or not it succeeds, so a failed launch waits a full
        // interval of 18 to 22 s instead of retrying every frame. A draw of 0.25 gives r = -0.5
        // and 19 s.
        _launchTimer = kLaunchSeconds + kLaunchSpread * r;
        launchScout();
    }
    ShipCache* registry = _scene->shipCache;
    // erase() returns the next id, so the iterator is advanced by hand only for a scout that stays
    // in the list.
    for (auto id = _aircraft.begin(); id != _aircraft.end();) {
        Aircraft* aircraft = registry->getAircraftByID(*id);
        if (!aircraft) {
            id = _aircraft.erase(id);
            continue;
        }
        // A scout found in this state gets its last orders: use the weapon, then leave. Its id is
        // dropped right after, so the orders are given once and the plane flies on without this
        // list.
        if (aircraft->getState() == AIR_STATE_ROUTING_POINT) {
            aircraft->useCommandWeapon();
            aircraft->setStateMoveTo(getRandomPointOutsideWorld(), false);
            id = _aircraft.erase(id);
            continue;
        }
        ++id;
    }
}

void MissionScapaFlowStage3::launchScout() {
    // Simulated here: no carrier, no server id.
    Aircraft* scout = _scene->shipCache->createAircraft(kScoutSerial, AIRCRAFT_SCOUT, nullptr, kComputerTeam, -1);
    if (!scout) {
        KVLog("MissionScapaFlowStage3::updateAircrafts() -> scout not created [%i]", kScoutSerial);
        return;
    }
    _aircraft.push_back(scout->getLocalID());
    // Counts launches, not planes in the air: a scout that leaves or is lost does not make room
    // for another one beyond kMaxScouts.
    ++_aircraftLaunched;
    const Ship* boat = getBoat();
    // Without a boat the circle lies around the origin.
    const engine::Vec2 centre = boat ? boat->getPosition() : engine::Vec2();
    const engine::Vec2 at = Helper::GetRandomPointOnCircle(centre, kLaunchRadius, engine::Random::simulation());
    scout->setPosition(engine::Vec3(at.x, at.y, kScoutHeight));
    scout->setStateRoutingPoint(engine::Vec2(), kScoutRoutingRadius);
    // Given after the routing order, so that the scout is left flying to its target.
    // updateAircrafts() checks it later in the same call and would dismiss a scout that was
    // already in the routing state.
    scout->setStateMoveTo(getTargetForAircraft(scout), false);
}

engine::Vec2 MissionScapaFlowStage3::getTargetForAircraft(Aircraft* /*aircraft*/) const {
    const Ship* boat = getBoat();
    if (!boat) {
        return engine::Vec2();
    }
    // With the boat at the origin and direction (1, 0), the centre is (250, 0) and targets fall
    // between 100 and 400 along x.
    const engine::Vec2 ahead = boat->getPosition() + boat->getDirection() * kScoutLeadDistance;
    return Helper::GetRandomPointOnDisk(ahead, kScoutSearchRadius, engine::Random::simulation());
}

engine::Vec2 MissionScapaFlowStage3::getRandomPointOutsideWorld() const {
    const engine::Rect bounds = _scene->camera ? _scene->camera->getWorldBounds() : _scene->worldBounds;
    const engine::Vec2 centre(bounds.getMidX(), bounds.getMidY());
    const float w = bounds.size.width;
    const float h = bounds.size.height;
    const float a = engine::Random::simulation().nextFloat01() * kTwoPi;
    // The radius is half the diagonal: a world of 3000 by 4000 has a diagonal of 5000, so the
    // circle has a radius of 2500. It meets the bounds at the corners alone, so a point on it is
    // never inside them.
    return centre + engine::Vec2(std::cos(a), std::sin(a)) * (std::sqrt(w * w + h * h) / 2.0f);
}

// ---- Events.

void MissionScapaFlowStage3::shipKilled(int shipID, int killerID, int shellType, bool byAircraft) {
    MissionScapaFlowStage::shipKilled(shipID, killerID, shellType, byAircraft);
    // Other sinkings, search ships included, do not affect the result.
    if (shipID == _playerShipID) {
        gameFinish(false, localized("LS_PLAYER_SUNK"));
    }
}

void MissionScapaFlowStage3::shipTriggerShipEnterred(ShipTrigger* /*trigger*/, Ship* ship) {
    // Search ships may cross the zone without effect; only the player's ship wins. The trigger
    // itself is not looked at.
    if (ship && ship->getLocalID() == _playerShipID) {
        gameFinish(true, localized("LS_MISSION_COMPLETED"));
    }
}

// ---- Developer lines.

void MissionScapaFlowStage3::drawOnGui(engine::DrawNode* drawNode) {
    MissionScapaFlowStage::drawOnGui(drawNode);
    // The camera is used unchecked in the loop below, so this test has to stay ahead of it.
    if (!drawNode || !isRenderLinesOn() || !_scene->camera) {
        return;
    }
    for (const engine::Vec2& mine : _minePositions) {
        drawNode->drawCircle(_scene->camera->worldToScreen(mine), kMineMarkRadius, 0.0f, kMineMarkSegments, false, 1.0f,
                             1.0f, kMineColour);
    }
    drawWinTrigger(drawNode);
}
