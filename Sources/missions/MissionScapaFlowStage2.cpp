/*
 * Runs a night stealth stage: loadLevel() builds the map, the boat, two anchored ships, patrols,
 * mines, searchlights and the guide, then update() tests the ways to lose before it refreshes
 * alerts, guide and scripted steps. Much hinges on _targetFound: while it is false, a lit, spotted
 * or firing boat ends the stage, and once it is true those checks stand down. Sight sets it in
 * updateTargetFound(), a hit sets it in shipHit(), and unloadLevel() clears it. Patrols are kept
 * by local id and looked up again at each use, so a lookup that yields no ship is skipped. The win
 * comes from shipKilled(), not from update().
 */
#include "missions/MissionScapaFlowStage2.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/Projector.h"
#include "battle/view/ProjectorBehaviourRotation.h"
#include "battle/world/CheckPointController.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/DrawNode.h"
#include "engine/Random.h"
#include "foundation/KVLog.h"
#include "missions/TutorialStep.h"
#include "player/GamePlayer.h"

#include <algorithm>

namespace {

// The guide leads north.
const engine::Vec2 kRouteDirection(0.0f, 1.0f);
constexpr float kDegreesToRadians = 0.017453292f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color4F kPointFill(engine::Color4B(0, 128, 255, 128));
const engine::Color4F kPointLine(engine::Color4B(255, 255, 0, 255));
const engine::Color4F kRouteColour(0.0f, 1.0f, 1.0f, 0.5f);
const engine::Color4F kMineColour(1.0f, 0.0f, 0.0f, 0.5f);
// Marks are drawn at converted screen positions but this radius is not converted, so they keep
// their size when the camera zooms.
constexpr float kMarkRadius = 20.0f;
constexpr unsigned int kMarkSegments = 20;

} // namespace

// The patrol entries must exist and carry their names before loadLevel(), since
// createReconnaissanceShips() loops over them and passes the names on. A virtual call in a
// constructor runs this class's version, so a subclass's loadLevel() would not be reached from
// here.
MissionScapaFlowStage2::MissionScapaFlowStage2(BattleScene* scene) : MissionScapaFlowStage(scene, kMapName) {
    _royalOakName = localized("LS_TUT_SCAPA_FLOW_ROYAL_OAK");
    _pegasusName = localized("LS_TUT_SCAPA_FLOW_PEGASUS");
    _patrols.resize(kPatrols);
    for (ReconnaissanceShip& patrol : _patrols) {
        patrol.name = localized("LS_PATROL_SHIP");
    }
    loadLevel();
}

// The running step gets its stop() here, while the members of this class are still alive.
MissionScapaFlowStage2::~MissionScapaFlowStage2() {
    unloadLevel();
    setCurrentTutorialStep(nullptr);
}

// ---- Level.

void MissionScapaFlowStage2::loadLevel() {
    // This has to come first: the lines below ask getBoat() for the ship it makes.
    createMapAndPlayerShip(true, kStartSpeed);
    _scene->setNightMap(true);
    if (Ship* boat = getBoat()) {
        if (ComponentFireControl* fireControl = boat->getFireControl()) {
            // shipUsedArmament() loses the stage on a shot of the boat before the target is found,
            // so guns firing by themselves could end it without the player's doing.
            fireControl->setDisableAutoGuns(true);
        }
    }
    _royalOakID = createAnchoredShip("royal_oak", _royalOakSerial, _royalOakName, _royalOakPoint);
    _pegasusID = createAnchoredShip("pegasus", _pegasusSerial, _pegasusName, _pegasusPoint);
    createReconnaissanceShips();
    createMines();
    createSearchlights();
    createGuide(kRouteDirection);
}

// Fills `point` even when no ship can be made, so the developer lines still show the place. The
// result is the new ship's local id, or -1 on failure.
int MissionScapaFlowStage2::createAnchoredShip(const char* pointName, int serial, const std::string& name,
                                               SpawnPoint& point) const {
    point = loadObjectPoint(pointName);
    Ship* ship = createComputerShip(serial, name, name, point);
    if (!ship) {
        return -1;
    }
    ship->setProjectorsEnabled(false);
    ship->setViewDistance(kAnchoredViewDistance);
    return ship->getLocalID();
}

void MissionScapaFlowStage2::createReconnaissanceShips() {
    for (size_t i = 0; i < _patrols.size(); ++i) {
        ReconnaissanceShip& patrol = _patrols[i];
        // An entry with an id already has its ship, so a repeated call makes just the missing
        // ones. unloadLevel() sets the ids back to -1, which lets a reload make them again.
        if (patrol.shipID >= 0) {
            continue;
        }
        const int index = static_cast<int>(i);
        // Map names count from 0: the first patrol reads "reconnaissance_0" and sails
        // "reconnaissance_route_0".
        patrol.spawnPoint = loadObjectPoint(indexedName("reconnaissance_%i", index));
        Ship* ship = createComputerShip(patrol.serial, patrol.name, std::string(), patrol.spawnPoint);
        if (!ship) {
            continue;
        }
        patrol.shipID = ship->getLocalID();
        const std::string routeGroup = indexedName("reconnaissance_route_%i", index);
        patrol.route = loadGroupPositions(routeGroup);
        if (patrol.route.empty()) {
            // Without a behaviour nothing sends the ship anywhere.
            KVLog(
                "MissionScapaFlowStage2::createReconnaissanceShips() -> route points missing, the ship lies still [%s]",
                routeGroup.c_str());
            continue;
        }
        ship->createBehavior();
    }
}

void MissionScapaFlowStage2::createSearchlights() {
    // The same generator also picks random hunt points in getHuntPoint(), so adding or dropping a
    // draw here shifts the later ones.
    engine::Random& random = engine::Random::simulation();
    for (int i = 0; i < kSearchlights; ++i) {
        const SpawnPoint point = loadObjectPoint(indexedName("ray_%i", i));
        auto light = std::make_unique<Projector>(_scene);
        light->SetPos(point.getPosition());
        // The map point gives degrees and the projector takes radians: 90 becomes about 1.571.
        light->SetAngle(point.getRotation() * kDegreesToRadians);
        light->SetRayDistance(kSearchlightRayDistance);
        // Stretches a draw from 0..1 to -1..1. A draw of 0 gives a period of 7 - 2 = 5 s, 0.5
        // gives 7 s and 1 gives 9 s, so the two lights seldom sweep in step.
        const float r = random.nextFloat01() * 2.0f - 1.0f;
        light->SetBehaviour(std::make_shared<ProjectorBehaviourRotation>(-kSweepHalfAngle, kSweepHalfAngle,
                                                                         kSweepPeriod + kSweepPeriodSpread * r));
        _searchlights.push_back(std::move(light));
    }
}

void MissionScapaFlowStage2::unloadLevel() {
    // The entries themselves stay, with name and serial, because createReconnaissanceShips()
    // refills them instead of adding new ones.
    for (ReconnaissanceShip& patrol : _patrols) {
        patrol.shipID = -1;
        patrol.route.clear();
    }
    _minePositions.clear();
    _searchlights.clear();
    _guide.reset();
    _targetFound = false;
    _mineAlert = false;
    _torpedoAlert = false;
}

// ---- Frame.

void MissionScapaFlowStage2::update(float dt) {
    // Once the stage is decided nothing below runs, so a later frame cannot reach a second verdict
    // from here.
    if (_finished) {
        return;
    }
    MissionScapaFlowStage::update(dt);
    const Ship* boat = getBoat();
    // Tested before the target is looked at, and without asking _targetFound, so a collision loses
    // the stage even after the Royal Oak is found.
    if (boat && boat->getContactFlags() != 0) {
        gameFinish(false, localized("LS_TUT_SCAPA_FLOW_CRASH"));
        return;
    }
    // Runs before the patrol and searchlight checks: a boat that finds the target in this frame is
    // no longer lost by being seen or lit in it.
    updateTargetFound();
    for (ReconnaissanceShip& patrol : _patrols) {
        updateReconnaissanceShip(patrol, dt);
    }
    // The lights turn before isBoatLit() asks them, so the test uses this frame's beams.
    for (const auto& light : _searchlights) {
        light->Update(dt);
    }
    if (isBoatLit()) {
        gameFinish(false, localized("LS_TUT_SCAPA_FLOW_PLAYER_DETECTED"));
        return;
    }
    const bool surfaced = boat && boat->getSubState() == SUBMARINE_SURFACED;
    // Moving the step out empties _patrolStep, so the hint is queued once, at the first frame in
    // which the boat is surfaced with a patrol near.
    if (_patrolStep && surfaced && isRecconnaissanceShipsInViewDistance()) {
        _queuedStep = std::move(_patrolStep);
        _patrolStep.reset();
    }
    updateAlerts();
    updateGuide(dt);
    updateSteps(dt);
}

void MissionScapaFlowStage2::updateTargetFound() {
    const Ship* boat = getBoat();
    // The find is latched: losing sight of the ship again does not undo it. From then on this
    // method just waits for the boat to surface before it queues the target step.
    if (_targetFound) {
        if (_targetStep && boat && boat->getSubState() == SUBMARINE_SURFACED) {
            _queuedStep = std::move(_targetStep);
            _targetStep.reset();
        }
        return;
    }
    if (!_scene->shipCache->isShipVisibleForPlayerTeam(_royalOakID)) {
        return;
    }
    _targetFound = true;
    if (GuiLayer* hud = _scene->guiLayer) {
        hud->showScreenMessage(localized("LS_TUT_SCAPA_FLOW_ROYAL_OAK_DETECTED"), kWhite, kFoundMessageFontSize);
        if (hud->weaponPad) {
            // The pad appears in the same frame in which firing stops losing the stage, as
            // shipUsedArmament() reads the same flag.
            hud->weaponPad->setVisible(true);
        }
    }
}

bool MissionScapaFlowStage2::isBoatLit() const {
    const Ship* boat = getBoat();
    // A submerged boat cannot be lit, and after the find light no longer matters. With no
    // searchlights the search below also gives false.
    if (_targetFound || !boat || boat->getSubState() != SUBMARINE_SURFACED) {
        return false;
    }
    return std::any_of(_searchlights.begin(), _searchlights.end(), [boat](const std::unique_ptr<Projector>& light) {
        return light->IsPointInZone(boat->getPosition());
    });
}

void MissionScapaFlowStage2::updateAlerts() {
    _torpedoAlert = getTorpedoProtimity();
    _mineAlert = getMineProximity();
    if (GuiLayer* hud = _scene->guiLayer) {
        // Both states are passed on every frame, false as well as true, so that an alert goes out
        // again when the danger has passed. The flags are kept up to date even without a HUD.
        hud->showAlert(GUI_ALERT_TORPEDO, _torpedoAlert);
        hud->showAlert(GUI_ALERT_MINE, _mineAlert);
    }
}

void MissionScapaFlowStage2::updateSteps(float dt) {
    if (_currentStep) {
        if (!_currentStep->update(dt)) {
            setCurrentTutorialStep(nullptr);
        }
        // A step that ended in this update leaves the slot empty, and the queued one starts in the
        // next update, so two steps never share a frame.
        return;
    }
    if (_queuedStep) {
        // The queue is emptied before the step starts, so a step queued from within its start()
        // would not be wiped out.
        std::shared_ptr<TutorialStep> next = std::move(_queuedStep);
        _queuedStep.reset();
        setCurrentTutorialStep(next);
    }
}

void MissionScapaFlowStage2::setCurrentTutorialStep(const std::shared_ptr<TutorialStep>& step) {
    // The running step may be the only owner of itself: keep it until it has stopped.
    const std::shared_ptr<TutorialStep> previous = _currentStep;
    if (previous) {
        previous->stop();
    }
    _currentStep = step;
    if (_currentStep) {
        _currentStep->start();
    }
}

// ---- Patrols.

void MissionScapaFlowStage2::updateReconnaissanceShip(ReconnaissanceShip& patrol, float /*dt*/) {
    Ship* ship = _scene->shipCache->getShipByID(patrol.shipID);
    if (!ship) {
        return;
    }
    const Ship* boat = getBoat();
    const bool sees = boat && _scene->shipCache->isShipVisibleForTeam(ship->getTeam(), boat->getLocalID());
    if (patrol.sawPlayer) {
        if (!_targetFound) {
            gameFinish(false, localized("LS_TUT_SCAPA_FLOW_PLAYER_DETECTED"));
        }
        engine::Vec2 point;
        // A new point is taken only when the last move is over. The order of the tests matters,
        // since getHuntPoint() fills `point` before getCollision() reads it. A blocked point is
        // dropped and the next update tries again.
        if (!ship->hasTargetMove() && getHuntPoint(patrol, ship, point) && !_scene->getCollision(point)) {
            ship->setTargetMove(point);
            ship->setPower(kHuntPower);
        }
    } else {
        if (!ship->hasTargetMove() && !patrol.route.empty()) {
            const size_t count = patrol.route.size();
            // Clamping and the remainder keep the index in range for whatever routeIndex holds;
            // the empty route was ruled out above, so count is not 0. With 4 points, index 3 is
            // sailed to and 0 is stored as the next.
            const size_t index = static_cast<size_t>(std::max(patrol.routeIndex, 0)) % count;
            ship->setTargetMove(patrol.route[index]);
            ship->setPower(kPatrolPower);
            patrol.routeIndex = static_cast<int>((index + 1) % count);
        }
        if (sees) {
            // It stops where it is.
            ship->setTargetMove(ship->getPosition());
            ship->setPower(kPatrolPower);
        }
    }
    // Must stay last: the branches above need the previous update's value.
    patrol.sawPlayer = sees;
}

bool MissionScapaFlowStage2::getHuntPoint(const ReconnaissanceShip& patrol, const Ship* ship,
                                          engine::Vec2& point) const {
    if (const Ship* boat = getBoat()) {
        const engine::Vec2 toBoat = boat->getPosition() - ship->getPosition();
        const float d = toBoat.length();
        if (d > kHuntStandOff) {
            // Shortens the way to the boat by the stand-off. At d = 130 the factor is 100 / 130,
            // so the point lies 100 along the line and 30 short of the boat. The test above keeps
            // d over 30, which also rules out a division by zero.
            point = ship->getPosition() + toBoat * ((d - kHuntStandOff) / d);
            return true;
        }
    }
    if (patrol.route.empty()) {
        // `point` is left unset here, so a caller must check the result before using it.
        return false;
    }
    const int last = static_cast<int>(patrol.route.size()) - 1;
    point = patrol.route[static_cast<size_t>(engine::Random::simulation().nextInt(0, last))];
    return true;
}

bool MissionScapaFlowStage2::isRecconnaissanceShipsInViewDistance() const {
    const Ship* boat = getBoat();
    if (!boat) {
        return false;
    }
    const float boatSight = boat->getCurrentViewDistance();
    for (const ReconnaissanceShip& patrol : _patrols) {
        const Ship* ship = _scene->shipCache->getShipByID(patrol.shipID);
        if (!ship) {
            continue;
        }
        // With a patrol sight of 1000 and a boat sight of 900 the reach is 1100; with a boat sight
        // of 1200 it is 1200.
        const float reach = std::max(ship->getCurrentViewDistance() * kPatrolViewMargin, boatSight);
        if (ship->getPosition().distance(boat->getPosition()) < reach) {
            return true;
        }
    }
    return false;
}

bool MissionScapaFlowStage2::getTorpedoProtimity() const {
    const Ship* boat = getBoat();
    if (!boat || !_scene->bulletCache) {
        return false;
    }
    for (const Bullet* torpedo : _scene->bulletCache->getBulletsWithBehaviour(Bullet::BULLET_TORPEDO)) {
        // Free bullets and those of the boat's own team raise no alert.
        if (torpedo->isFree() || torpedo->getTeam() == boat->getTeam()) {
            continue;
        }
        // Height is dropped, so the distance is measured on the map plane. Comparing squares
        // spares a root: 299 away gives 89401 and alerts, exactly 300 gives 90000 and does not.
        const engine::Vec2 at(torpedo->getPosition().x, torpedo->getPosition().y);
        if ((at - boat->getPosition()).lengthSquared() < kTorpedoAlertDistanceSquared) {
            return true;
        }
    }
    return false;
}

// ---- Events.

void MissionScapaFlowStage2::shipHit(int shipID, int attackerID, int shellType, float damage) {
    MissionScapaFlowStage::shipHit(shipID, attackerID, shellType, damage);
    // The attacker is not checked, so a hit by any ship counts as the find.
    if (shipID == _royalOakID) {
        _targetFound = true;
    }
}

void MissionScapaFlowStage2::shipKilled(int shipID, int killerID, int shellType, bool byAircraft) {
    MissionScapaFlowStage::shipKilled(shipID, killerID, shellType, byAircraft);
    // Comes before the victory test: if the boat is gone, sinking the Royal Oak still counts as a
    // loss.
    if (!getBoat() || shipID == _playerShipID) {
        gameFinish(false, localized("LS_PLAYER_SUNK"));
        return;
    }
    if (shipID == _royalOakID) {
        GamePlayer::getInstance()->saveProfile();
        // The boat's state is stored before the stage is closed, while getBoat() is known to give
        // a ship.
        storeBoatState();
        gameFinish(true, localized("LS_TUT_STAGE_COMPLETED"));
        return;
    }
    // Sinking the Pegasus saves the profile but does not decide the stage.
    if (shipID == _pegasusID) {
        GamePlayer::getInstance()->saveProfile();
        return;
    }
    // Erasing moves later patrols down, so references and indexes into _patrols do not outlive
    // this call.
    _patrols.erase(std::remove_if(_patrols.begin(), _patrols.end(),
                                  [shipID](const ReconnaissanceShip& patrol) { return patrol.shipID == shipID; }),
                   _patrols.end());
}

void MissionScapaFlowStage2::shipUsedArmament(int shipID, int /*weaponClass*/) {
    if (shipID == _playerShipID && !_targetFound) {
        gameFinish(false, localized("LS_TUT_SCAPA_FLOW_PLAYER_DETECTED"));
    }
}

// ---- Developer lines.

void MissionScapaFlowStage2::drawOnGui(engine::DrawNode* drawNode) {
    MissionScapaFlowStage::drawOnGui(drawNode);
    // drawRoute() and drawMines() use the camera without testing it and rely on this check.
    if (!drawNode || !isRenderLinesOn() || !_scene->camera) {
        return;
    }
    const GameCamera* camera = _scene->camera;
    _royalOakPoint.draw(drawNode, camera, kPointFill, kPointLine);
    _pegasusPoint.draw(drawNode, camera, kPointFill, kPointLine);
    for (const ReconnaissanceShip& patrol : _patrols) {
        patrol.spawnPoint.draw(drawNode, camera, kPointFill, kPointLine);
        drawRoute(drawNode, patrol.route);
    }
    drawMines(drawNode);
}

void MissionScapaFlowStage2::drawRoute(engine::DrawNode* drawNode, const std::vector<engine::Vec2>& route) const {
    const GameCamera* camera = _scene->camera;
    for (size_t i = 0; i < route.size(); ++i) {
        const engine::Vec2 at = camera->worldToScreen(route[i]);
        drawNode->drawSolidCircle(at, kMarkRadius, 0.0f, kMarkSegments, 1.0f, 1.0f, kRouteColour);
        // The line is left open, though the patrol sails from the last point back to the first: 4
        // points give 4 marks and 3 lines.
        if (i + 1 < route.size()) {
            drawNode->drawLine(at, camera->worldToScreen(route[i + 1]), kRouteColour);
        }
    }
}

void MissionScapaFlowStage2::drawMines(engine::DrawNode* drawNode) const {
    // Positions are converted at each draw, so the marks follow the camera.
    for (const engine::Vec2& mine : _minePositions) {
        drawNode->drawSolidCircle(_scene->camera->worldToScreen(mine), kMarkRadius, 0.0f, kMarkSegments, 1.0f, 1.0f,
                                  kMineColour);
    }
}
