/*
 * Builds and owns the battle: the layers for 3D world, 2D world, fog, sky and interface, the pools
 * of bullets and blasts, the ship registry, the map with its collision data, and the camera.
 * init() sets up the parts that last the whole battle, while createMap() can be called again to
 * replace map, collision and weather. Other code reaches the running scene through _instance.
 * Several parts may be missing, so most methods test their pointers and fall back on neutral
 * answers. The rest answers questions about obstacles, fills the map with units, loads the
 * server's start state and draws debug marks.
 */
#include "battle/scene/BattleScene.h"

#include "battle/scene/BlastCache.h"
#include "battle/scene/Bullet.h"
#include "battle/scene/BulletCache.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/Water3D.h"
#include "battle/view/Weather.h"
#include "battle/world/CollisionMap.h"
#include "battle/world/FogOfWar.h"
#include "battle/world/LevelMap.h"
#include "battle/world/PolygonShape.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "battle/world/SpawnPoint.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AmbientLight.h"
#include "engine/DirectionLight.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TMXTiledMap.h"
#include "engine/TextureCache.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "missions/MissionStage.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <sstream>

// The running scene: set by the constructor and cleared by the destructor.
BattleScene* BattleScene::_instance = nullptr;

namespace {

// The scene's layers, bottom to top.
constexpr int kZWorld3d = 1;
constexpr int kZWorld2d = 2;
constexpr int kZFogOfWar = 3;
constexpr int kZSky2d = 4;
constexpr int kZGui = 5;
constexpr int kZWeather = 5;
constexpr int kZBullets = 20;
constexpr int kZBlasts = 21;
constexpr int kZDebugLines = 70;
constexpr int kZPopUp = 6;
// The 3D world draws with the camera of flag 2, everything else with the default.
constexpr unsigned short kMask3d = 2;
constexpr unsigned short kMask2d = 1;
constexpr float kCameraPitch = 60.0f;
const engine::Color3B kAmbientColor(55, 65, 70);
// Land units of the harbour defences; airfields are per nation.
constexpr int kLightGunSerial = 201;
constexpr int kHeavyGunSerial = 200;
constexpr int kAAWSerial = 202;
constexpr int kTorpedoBoatSerial = 535;
constexpr int kAirfieldClass = 10;
constexpr int kFirstAirfieldNation = 1;
constexpr int kLastAirfieldNation = 5;
constexpr float kWeaponMineSpacing = 50.0f;
constexpr float kWeaponMineDamage = 4000.0f;
constexpr float kWeaponNetDamage = 100.0f;
constexpr float kPopUpFontSize = 38.0f;
constexpr float kPopUpFadeSeconds = 1.0f;
constexpr float kExitFadeSeconds = 1.0f;
constexpr float kExitDelaySeconds = 1.0f;
constexpr float kResultsTransitionSeconds = 1.0f;
constexpr float kBulletHeight = 1.0f;
const char* const kEvasionTimer = "checkPlayerShipEvasion";

// rfind with position 0 can match only at the start, so the rest of the text is not searched.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Degrees between two headings, the short way round.
float headingDifference(float a, float b) {
    // For 350 and 10 the remainder is 340, which is more than half a turn, so the answer is 20.
    float difference = std::fabs(std::fmod(a - b, 360.0f));
    return difference > 180.0f ? 360.0f - difference : difference;
}

} // namespace

BattleScene* BattleScene::create(const std::string& mission, const VariantMap& params, bool hudFlag, bool purgeCaches) {
    // A failed allocation gives null here instead of an exception, and the delete below accepts
    // null.
    auto* scene = new (std::nothrow) BattleScene(purgeCaches);
    if (scene && scene->init(mission, params, hudFlag)) {
        // The scene goes to the autorelease pool, so a caller that wants to keep it has to retain
        // it or hand it to the engine.
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

BattleScene::BattleScene(bool purge) : purgeCaches(purge) {
    KVLog("BattleScene create (%p)", static_cast<void*>(this));
    if (purgeCaches) {
        purgeEngineCaches();
    }
    // Set before init() runs, so that objects built there can already find the scene.
    _instance = this;
}

BattleScene::~BattleScene() {
    KVLog("BattleScene destroy (%p)", static_cast<void*>(this));
    // Updates and the evasion timer stop first, so that no callback reaches a half-dismantled
    // scene.
    pause();
    unscheduleUpdate();
    unschedule(kEvasionTimer);
    // These objects are not nodes, so the scene deletes them by hand. They go while the layers
    // still exist; the child nodes follow with removeAllChildren().
    delete missionStage;
    missionStage = nullptr;
    delete levelMap;
    levelMap = nullptr;
    delete collisionMap;
    collisionMap = nullptr;
    delete shipCache;
    shipCache = nullptr;
    delete camera;
    camera = nullptr;
    removeAllChildren();
    // Purging comes after the children are gone, because textures still held by their sprites
    // would not count as unused.
    if (purgeCaches) {
        purgeEngineCaches();
    }
    // A newer scene may have registered itself before this one is destroyed, and its pointer must
    // survive.
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("BattleScene destroy completed (%p)", static_cast<void*>(this));
}

void BattleScene::purgeEngineCaches() {
    // The frames go first: a texture that a cached frame still refers to is not unused and would
    // stay in memory.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Fails only when the engine's own scene fails. Water, pools, fog and interface may come out null
// and the battle still starts, which is why their users check them. Ship registry and camera are
// made with plain new and are used without such checks in many places.
bool BattleScene::init(const std::string& mission, const VariantMap& params, bool hudFlag) {
    if (!engine::Scene::init()) {
        return false;
    }
    // Seeded before anything here draws a number, so each battle starts from the same point in the
    // simulation's random stream.
    engine::Random::simulation().seed(kSimulationSeed);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("menu/menu_buttons_def.plist");
    frames->addSpriteFramesWithFile("menu/ui_battle.plist");

    worldLayer3d = engine::Node::create();
    worldLayer3d->setCameraMask(kMask3d);
    addChild(worldLayer3d, kZWorld3d);
    worldLayer2d = engine::Node::create();
    addChild(worldLayer2d, kZWorld2d);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    water = Water3D::create(this, window, false, Water3D::getModeFromOptions());
    if (water) {
        addToWorld3d(water, 0, true);
    }
    // Has to follow the water, whose sun direction and colour the light takes over.
    createLights();

    bulletCache = BulletCache::create(this);
    if (bulletCache) {
        addToWorld2d(bulletCache, kZBullets);
    }
    blastCache = BlastCache::create(this);
    if (blastCache) {
        addToWorld2d(blastCache, kZBlasts);
    }
    shipCache = new ShipCache(this);
    fogOfWar = FogOfWar::create(this);
    if (fogOfWar) {
        addChild(fogOfWar, kZFogOfWar);
    }
    skyLayer2d = engine::Node::create();
    addChild(skyLayer2d, kZSky2d);
    camera = new GameCamera(this);
    camera->setPitchAngle(kCameraPitch);
    guiLayer = GuiLayer::create(this, hudFlag);
    if (guiLayer) {
        addChild(guiLayer, kZGui);
    }

    // Built once pools, registry, camera and interface are in place. A mission that is not found
    // gets a log line but does not stop the scene; requestExitFromBattle() then has no results to
    // show.
    if (!mission.empty()) {
        missionStage = MissionStage::create(this, mission, params);
        if (!missionStage) {
            KVLog("BattleScene::init() -> mission not found [%s]", mission.c_str());
        }
    }

    if (guiLayer) {
        guiLayer->createShipIndicators();
    }
    autoEvade = Options::GetInstance()->GetOption(Options::STORE_AUTO_EVADE).asBool();
    AudioManager::getInstance()->playMusic("music/battle2.ogg");

    scheduleUpdate();
    // Scheduled under a name, since a lambda can be taken off the schedule again only by its key,
    // as the destructor does.
    schedule([this](float dt) { checkPlayerShipEvasion(dt); }, kEvasionCheckSeconds, kEvasionTimer);
    return true;
}

void BattleScene::createLights() {
    // Without water the sun stands straight overhead and shines white.
    const engine::Vec3 sun = water ? water->getSunDir() : engine::Vec3(0.0f, 0.0f, 1.0f);
    const engine::Color3B colour = water ? water->getSunColor() : engine::Color3B(255, 255, 255);
    // The sun direction points towards the sun, while the light needs the way its rays travel: (0,
    // 0, 1) becomes (0, 0, -1).
    sunLight = engine::DirectionLight::create(-sun, colour);
    if (sunLight) {
        addToWorld3d(sunLight, 0, false);
    }
    ambientLight = engine::AmbientLight::create(kAmbientColor);
    if (ambientLight) {
        addToWorld3d(ambientLight, 0, false);
    }
}

// Under a parent, the scene gives up its own default camera; once it stands alone again it gets a
// new one, but only if it has none.
void BattleScene::setParent(engine::Node* parent) {
    engine::Scene::setParent(parent);
    if (parent) {
        removeDefaultCamera();
    } else if (!getDefaultCamera()) {
        createDefaultCamera();
    }
}

// ---- Layers.

void BattleScene::addToWorld3d(engine::Node* node, int z, bool underWater) {
    // Null is accepted and ignored, so a caller may pass on the result of a failed create().
    if (!node) {
        return;
    }
    // The mask goes to the whole subtree present at this moment. A child attached to the node
    // later has to be given its mask separately.
    node->setCameraMask(kMask3d, true);
    // Nodes under water get a global order of -1 and so are drawn before the rest of the 3D world
    // at 0.
    Helper::setNodeGlobalZOrderRecursive(node, underWater ? -1.0f : 0.0f);
    worldLayer3d->addChild(node, z);
}

void BattleScene::addToWorld2d(engine::Node* node, int z) {
    if (!node) {
        return;
    }
    // The mask keeps the node with the default camera; with the 3D mask it would be drawn by the
    // wrong one.
    node->setCameraMask(kMask2d, true);
    worldLayer2d->addChild(node, z);
}

void BattleScene::addToSky2d(engine::Node* node, int z) {
    if (!node) {
        return;
    }
    node->setCameraMask(kMask2d, true);
    skyLayer2d->addChild(node, z);
}

// A node handed over while there is no water is not attached anywhere.
void BattleScene::addToWake(engine::Node* node, int z) {
    if (water) {
        water->addToWake(node, z);
    }
}

// ---- World.

// Map names come from the server (start data, replays): they must stay inside the
// map folders.
bool BattleScene::isAllowedMapName(const std::string& name) { return Helper::isNameInsideFolder(name); }

// A refused map name still leaves a LevelMap object with an empty name, so the pointer alone does
// not tell whether there is a real map.
bool BattleScene::hasLevelMap() const { return levelMap && !levelMap->getName().empty(); }

void BattleScene::createMap(const std::string& name, bool weatherFlag) {
    KVLog("createMap [%s]", name.c_str());
    // The old map, its collision data and its weather go before the new ones are made, and the
    // pointers are cleared at once so that nothing called in between sees a deleted object.
    delete levelMap;
    levelMap = nullptr;
    delete collisionMap;
    collisionMap = nullptr;
    if (weather) {
        weather->removeFromParent();
        weather = nullptr;
    }
    if (water) {
        water->clearWake();
    }
    std::string mapName = name;
    if (!isAllowedMapName(name)) {
        KVLog("BattleScene::createMap() -> map name not allowed [%s]", name.c_str());
        // The battle goes on with an empty name instead of stopping; the collision path below then
        // stays empty too.
        mapName.clear();
    }
    levelMap = new LevelMap(this, mapName);
    if (levelMap->getNode()) {
        addToWorld3d(levelMap->getNode(), 0, false);
    }
    // Needs the new levelMap, and must come before the wake texture and the camera, which both
    // take their size from worldBounds.
    updateWorldBounds();
    const engine::Size worldSize = levelMap->getWorldSize();
    const std::string collisionPath =
        mapName.empty() ? std::string()
                        : engine::FileUtils::getInstance()->fullPathForFilename(mapName + "_collision.png");
    collisionMap = new CollisionMap(collisionPath, worldSize);
    if (engine::Node* debugImage = collisionMap->getDebugSprite()) {
        addToWorld3d(debugImage, 0, false);
    }
    if (water) {
        water->setWakeTexture(worldBounds.size);
    }
    camera->setWorldBounds(worldBounds);
    camera->setDesiredPosition(engine::Vec2(0.0f, 0.0f));
    // The weather is made here and not in init(), so getViewFactor() and getAccuracyFactor()
    // answer 1 until a map has been created.
    weather = Weather::create(this, worldSize, weatherFlag);
    if (weather) {
        addChild(weather, kZWeather);
    }
}

// The world is centred on the origin and at least as large as the window's width and twice its
// height. A 1280 by 720 window with a 1000 by 4000 map gives 1280 by 4000, from (-640, -2000) to
// (640, 2000).
void BattleScene::updateWorldBounds() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Size size(window.width, window.height * 2.0f);
    if (levelMap) {
        const engine::Size mapSize = levelMap->getWorldSize();
        size = engine::Size(std::max(size.width, mapSize.width), std::max(size.height, mapSize.height));
    }
    worldBounds = engine::Rect(engine::Vec2(-size.width / 2.0f, -size.height / 2.0f), size);
    // The same margin is taken off on each side; getIntersectWorldEdges() uses this inner box as
    // the edge of the world.
    innerBoundsMin = worldBounds.origin + engine::Vec2(kInnerBoundsMargin, kInnerBoundsMargin);
    innerBoundsMax =
        engine::Vec2(size.width / 2.0f, size.height / 2.0f) - engine::Vec2(kInnerBoundsMargin, kInnerBoundsMargin);
}

// Without collision data each point counts as open water.
bool BattleScene::getCollision(const engine::Vec2& point) const {
    return collisionMap && collisionMap->getValueByWorldPosition(point) != 0;
}

bool BattleScene::findIntersectWithMap(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const {
    return collisionMap && collisionMap->findIntersect(from, to, out);
}

int BattleScene::findIntersectWithMapEdgesShips(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out,
                                                int shooterID, bool withEdges, const std::vector<Ship*>* ships) const {
    // Finds the nearest of land, ship and edge along the segment. With land at 300, a ship at 120
    // and the edge at 500 the answer is the ship. When nothing is hit, the out point is left
    // untouched.
    int result = OBSTACLE_NONE;
    // Has no meaning until result differs from OBSTACLE_NONE, hence the pair of tests before each
    // replacement.
    float best = 0.0f;
    engine::Vec2 point;
    if (findIntersectWithMap(from, to, point)) {
        result = OBSTACLE_LAND;
        best = from.distance(point);
        out = point;
    }
    engine::Vec3 hit;
    const engine::Vec3 from3(from.x, from.y, kBulletHeight);
    const engine::Vec3 to3(to.x, to.y, kBulletHeight);
    // A caller that already has a list of candidates has just those tested; otherwise the registry
    // goes through its own ships.
    if (shipCache && (ships ? ShipCache::findShipCollisionByBullet(hit, from3, to3, shooterID, *ships)
                            : shipCache->findShipCollisionByBullet(hit, from3, to3, shooterID))) {
        const engine::Vec2 shipPoint(hit.x, hit.y);
        const float distance = from.distance(shipPoint);
        // Strictly nearer only, so at equal distance land wins over a ship, and either wins over
        // the edge.
        if (result == OBSTACLE_NONE || distance < best) {
            result = OBSTACLE_SHIP;
            best = distance;
            out = shipPoint;
        }
    }
    if (withEdges && getIntersectWorldEdges(from, to, point)) {
        const float distance = from.distance(point);
        if (result == OBSTACLE_NONE || distance < best) {
            // The edge is the last candidate, so best no longer needs updating.
            result = OBSTACLE_EDGE;
            out = point;
        }
    }
    return result;
}

bool BattleScene::getIntersectWorldEdges(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const {
    // Only a segment that starts inside the inner box and ends outside it crosses an edge; shots
    // that begin outside or stay inside get false.
    if (!Helper::InBox2D(from, innerBoundsMin, innerBoundsMax) || Helper::InBox2D(to, innerBoundsMin, innerBoundsMax)) {
        return false;
    }
    const engine::Vec2& lo = innerBoundsMin;
    const engine::Vec2& hi = innerBoundsMax;
    // Left, bottom, right, top: the signed distances of both ends from the edge's
    // line, and whether the edge runs along x.
    struct Edge {
        float fromDistance;
        float toDistance;
        bool alongX;
    };
    const Edge edges[] = {{from.x - lo.x, to.x - lo.x, false},
                          {from.y - lo.y, to.y - lo.y, true},
                          {from.x - hi.x, to.x - hi.x, false},
                          {from.y - hi.y, to.y - hi.y, true}};
    for (const Edge& edge : edges) {
        engine::Vec2 point;
        if (!Helper::GetIntersection2D(edge.fromDistance, edge.toDistance, from, to, point)) {
            continue;
        }
        // Leaving near a corner crosses the lines of two edges, but only one crossing lies on the
        // edge itself. In a box from -100 to 100, the way from (0, 0) to (300, 150) meets x = 100
        // at y = 50, which counts, and y = 100 at x = 200, which does not.
        const bool within = edge.alongX ? point.x > lo.x && point.x < hi.x : point.y > lo.y && point.y < hi.y;
        if (within) {
            out = point;
            return true;
        }
    }
    return false;
}

// ---- Light and conditions.

engine::Vec3 BattleScene::getSunDir() const { return water ? water->getSunDir() : engine::Vec3(); }

engine::Color3B BattleScene::getSunColor() const { return water ? water->getSunColor() : engine::Color3B(); }

// Water and light each keep their own copy, so both are set here to stay in step; the light gets
// the opposite direction, as in createLights().
void BattleScene::setSunDir(const engine::Vec3& direction) {
    if (water) {
        water->setSunDir(direction);
    }
    if (sunLight) {
        sunLight->setDirection(-direction);
    }
}

void BattleScene::setSunColor(const engine::Color3B& color) {
    if (water) {
        water->setSunColor(color);
    }
    if (sunLight) {
        sunLight->setColor(color);
    }
}

// A factor of 1 changes nothing, so callers can multiply by it without asking whether there is
// weather.
float BattleScene::getViewFactor() const { return weather ? weather->getViewFactor() : 1.0f; }

float BattleScene::getAccuracyFactor() const { return weather ? weather->getAccuracyFactor() : 1.0f; }

// The scene keeps no night flag of its own; the registry holds it.
bool BattleScene::isNightMap() const { return shipCache && shipCache->isNightMap(); }

void BattleScene::setNightMap(bool night) {
    if (shipCache) {
        shipCache->setNightMap(night);
    }
}

// ---- Objects.

Ship* BattleScene::createShip(int serial, int team, const std::string& name, const SpawnPoint& spawnPoint) {
    Ship* ship = shipCache->createShip(serial, 0, team, name, std::string(), Ship::InitData());
    if (!ship) {
        return nullptr;
    }
    ship->setWorldPosition(spawnPoint.getPosition());
    // Spawn rotations are turned by a quarter against ship angles: a rotation of 90 becomes an
    // angle of 0. The desired angle gets the same value, so the ship does not start by turning.
    ship->setAngle(spawnPoint.getRotation() - 90.0f);
    ship->setDesiredAngle(spawnPoint.getRotation() - 90.0f);
    ship->createBehavior();
    return ship;
}

bool BattleScene::createNet(const std::string& layer, const std::string& name, float damage) {
    if (!levelMap || !bulletCache) {
        return false;
    }
    const std::vector<engine::Vec2> points = levelMap->loadPolylinePoints(layer, name);
    // One point makes no line, so a missing or one-point polyline is reported as a failure.
    if (points.size() < 2) {
        return false;
    }
    bulletCache->createNet(points, damage);
    return true;
}

bool BattleScene::createMineField(const std::string& layer, const std::string& name, float spacing, float damage,
                                  int team) {
    if (!levelMap || !bulletCache) {
        return false;
    }
    std::unique_ptr<PolygonShape> shape = levelMap->loadShapeT<PolygonShape>(layer, name);
    if (!shape) {
        return false;
    }
    // The lower limit keeps the loops below moving: with a spacing of 0 neither x nor y would ever
    // grow.
    const float step = std::max(spacing, kMinMineSpacing);
    // Each mine may move by half a cell less the clearance. While that is positive, mines in
    // neighbouring cells stay at least twice kMineClearance apart along the axis between them.
    const float jitter = step / 2.0f - kMineClearance;
    const engine::Vec2 low = shape->getPosition() + shape->getBBoxMin();
    const engine::Vec2 high = shape->getPosition() + shape->getBBoxMax();
    engine::Random& random = engine::Random::simulation();
    // One mine for each grid cell, starting half a step in from the corner of the bounding box, so
    // the unshifted mine sits in the middle of its cell.
    for (float y = low.y + step / 2.0f; y < high.y; y += step) {
        for (float x = low.x + step / 2.0f; x < high.x; x += step) {
            // The test is on the cell's centre before the shift, so a mine may end up a little
            // outside the polygon. Cells that are left out draw no random numbers.
            if (!shape->contains(engine::Vec2(x, y))) {
                continue;
            }
            // Drawn x first, then y, from the simulation's stream. Changing the order or the
            // number of draws would alter the field and everything drawn after it.
            const float offsetX = (random.nextFloat01() * 2.0f - 1.0f) * jitter;
            const float offsetY = (random.nextFloat01() * 2.0f - 1.0f) * jitter;
            bulletCache->createMine(engine::Vec3(x + offsetX, y + offsetY, 0.0f), damage, team, -1);
        }
    }
    return true;
}

// The start of a shape's name decides what is built, and its type must fit. Names that match no
// prefix are passed over.
void BattleScene::loadWeapons(const std::string& layer, int team) {
    if (!levelMap) {
        return;
    }
    for (const std::unique_ptr<Shape>& shape : levelMap->loadShapes(layer)) {
        const std::string& name = shape->getName();
        const EShapeType type = shape->getType();
        if (startsWith(name, "mine")) {
            if (type == SHAPE_POLYGON) {
                createMineField(layer, name, kWeaponMineSpacing, kWeaponMineDamage, team);
            }
            // Reached for a mine shape of the wrong type as well, so it is skipped here and does
            // not go on to the unit names.
            continue;
        }
        if (startsWith(name, "net")) {
            if (type == SHAPE_POLYLINE) {
                createNet(layer, name, kWeaponNetDamage);
            }
            continue;
        }
        // Units stand on polylines only; checked first, so that another shape draws no
        // airfield nation from the battle's stream.
        if (type != SHAPE_POLYLINE) {
            continue;
        }
        int serial = 0;
        if (startsWith(name, "lightGun")) {
            serial = kLightGunSerial;
        } else if (startsWith(name, "heavyGun")) {
            serial = kHeavyGunSerial;
        } else if (startsWith(name, "AAW")) {
            serial = kAAWSerial;
        } else if (startsWith(name, "airfield")) {
            const int nation = engine::Random::simulation().nextInt(kFirstAirfieldNation, kLastAirfieldNation);
            serial = Zarezaduv::getInstance()->getShipTRVQ(nation, kAirfieldClass);
            // A nation without an airfield leaves this place empty, though its random number has
            // been used up.
            if (serial == 0) {
                continue;
            }
        } else if (startsWith(name, "tboat")) {
            serial = kTorpedoBoatSerial;
        } else {
            continue;
        }
        // The cast rests on the type check above: polylines are held as PolygonShape objects.
        const std::vector<engine::Vec2> points = static_cast<const PolygonShape*>(shape.get())->getWorldPoints();
        Ship* ship = createShip(serial, team, std::string(), LevelMap::createSpawnPointFromPoints(points));
        if (ship && serial == kTorpedoBoatSerial) {
            // createShip() has already given the boat the plain behaviour; this second call hands
            // it the points of its polyline as well.
            ship->createBehavior(points);
        }
    }
}

// Ships come first, so that planes and bullets can find them by server ID; localShipID() can
// translate only a ship that is already registered.
void BattleScene::loadInitialServerState(const VariantMap& state) {
    const auto eachMap = [&state](const char* key, const std::function<void(const VariantMap&)>& create) {
        for (const Variant& element : Helper::getMapVector(state, key)) {
            // A list element that is not a map is passed over, and the rest of the list is still
            // loaded.
            if (element.getType() == Variant::Type::MAP) {
                create(element.asValueMap());
            }
        }
    };
    eachMap("ships", [this](const VariantMap& ship) { shipCache->createShipServer(ship); });
    eachMap("aircrafts", [this](const VariantMap& plane) { shipCache->createAircraftServer(plane); });
    eachMap("floatingBoxes", [this](const VariantMap& box) { shipCache->createFloatingBoxServer(box); });
    eachMap("parachuteBoxes", [this](const VariantMap& box) { shipCache->createParachuteBoxServer(box); });
    eachMap("bullets", [this](const VariantMap& bullet) {
        if (bulletCache) {
            bulletCache->createServerBullet(bullet);
        }
    });
    // The weather exists only after createMap(), so the map has to be in place before this state
    // is loaded for its weather to count.
    if (weather) {
        weather->loadServerState(Helper::getMapMap(state, "weather"));
    }
    // Comes last, so that it covers all the creation calls above.
    shipCache->reportRefusals("BattleScene::loadInitialServerState()");
}

// ---- Player and control.

void BattleScene::setPlayerTeam(int team) {
    // Stored before anyone is told, so that an interface or bullet that asks the scene for the
    // team gets the new one.
    playerTeam = team;
    if (guiLayer) {
        guiLayer->playerTeamChanged();
    }
    if (bulletCache) {
        for (Bullet* bullet : bulletCache->getBulletsInUse()) {
            bullet->playerTeamChanged();
        }
    }
}

void BattleScene::setPlayerShipID(int id) {
    // The old ship has to be released before playerShipID is overwritten, or it would stay marked
    // as the player's.
    if (Ship* old = shipCache->getShipByID(playerShipID)) {
        old->setPlayer(false);
    }
    playerShipID = id;
    camera->attachToShip(id);
    // An ID without a ship is accepted: the camera and the interface are still told, and no ship
    // is marked.
    if (Ship* ship = shipCache->getShipByID(id)) {
        ship->setPlayer(true);
    }
    if (guiLayer) {
        guiLayer->updatePlayerShip();
    }
}

// Pausing is counted by owner, not by call. If A pauses twice and B once, one release by A and one
// by B resume the battle; a release by an owner who never paused changes nothing.
void BattleScene::setPause(bool pause, const void* owner) {
    if (pause) {
        pausers.insert(owner);
    } else {
        pausers.erase(owner);
    }
    paused = !pausers.empty();
}

void BattleScene::createPopUpMessage(const std::string& text, float seconds, const engine::Vec2& position,
                                     const engine::Color3B& colour) {
    if (!guiLayer) {
        return;
    }
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Medium", kPopUpFontSize);
    if (!label) {
        return;
    }
    label->setTextColor(engine::Color4B(colour, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->setPosition(position);
    guiLayer->addChild(label, kZPopUp);
    // The label removes itself, so nobody has to keep a pointer to it: with 3 seconds it fades
    // during the fourth and is then gone.
    label->runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::FadeOut::create(kPopUpFadeSeconds),
                                  engine::RemoveSelf::create()}));
}

void BattleScene::requestExitFromBattle(const std::string& /*reason*/, bool /*victory*/) {
    // Only the first request counts; later ones would restart the fade and the delay.
    if (exitPending) {
        return;
    }
    exitPending = true;
    if (guiLayer) {
        guiLayer->guiFadeIn(kExitFadeSeconds);
    }
    // The timer belongs to GameLogic, so it outlives this scene. The callback therefore captures
    // nothing and looks up _instance when it fires, a second later.
    GameLogic::getInstance()->scheduleOnce(
        [](float) {
            BattleScene* scene = BattleScene::_instance;
            if (!scene || !scene->missionStage) {
                return;
            }
            // Null means there are no results to show, and the battle scene then stays where it
            // is.
            if (MenuSceneLayer* results = scene->missionStage->createMenuResults()) {
                GameLogic::getInstance()->transitionToSceneLayer(results, kResultsTransitionSeconds,
                                                                 engine::Color3B(0, 0, 0));
            }
        },
        kExitDelaySeconds, "gameOver");
}

void BattleScene::checkPlayerShipEvasion(float dt) {
    GameController* controller = GameController::_instance;
    // A scene that is no longer the registered one must not steer the controller, which may
    // already serve its successor.
    if (_instance != this || !autoEvade || !controller) {
        return;
    }
    Ship* ship = shipCache->getShipByID(playerShipID);
    if (!ship) {
        return;
    }
    // A trial run: updateEvasion() may change the desired angle, which is read and then put back.
    // The new heading goes to the ship as an order through the controller, and only if it differs
    // by more than kEvasionMinChange, so small corrections cause no stream of orders.
    const float noted = ship->getDesiredAngle();
    ship->updateEvasion(dt);
    const float evaded = ship->getDesiredAngle();
    ship->setDesiredAngle(noted);
    if (headingDifference(evaded, noted) > kEvasionMinChange) {
        controller->setShipAngle(evaded);
    }
}

// ---- Debug.

void BattleScene::debugServerFrame(const VariantMap& frame) {
    debugTime = clockTime;
    // The marks show one frame at a time; without this they would pile up.
    clearDebugData();
    const auto point3 = [](const VariantMap& map) {
        // Debug coordinates are taken as whole units, unlike the hundredths of the planes' sync
        // record: 120 means 120.
        return engine::Vec3(static_cast<float>(Helper::getMapInt(map, "x")),
                            static_cast<float>(Helper::getMapInt(map, "y")),
                            static_cast<float>(Helper::getMapInt(map, "z")));
    };
    const auto eachDebug = [&frame](const char* key, const std::function<void(const VariantMap&)>& take) {
        for (const auto& entry : Helper::getMapMap(frame, key)) {
            if (entry.second.getType() != Variant::Type::MAP) {
                continue;
            }
            // Objects without a "debug" map add nothing, so an ordinary frame just leaves the
            // lists empty.
            const VariantMap& debug = Helper::getMapMap(entry.second.asValueMap(), "debug");
            if (!debug.empty()) {
                take(debug);
            }
        }
    };
    eachDebug("ships", [this](const VariantMap& debug) {
        ShipDebugInfo info;
        info.position = engine::Vec2(static_cast<float>(Helper::getMapInt(debug, "x")),
                                     static_cast<float>(Helper::getMapInt(debug, "y")));
        const VariantMap& potentials = Helper::getMapMap(debug, "potentials");
        if (!potentials.empty()) {
            info.attraction =
                engine::Vec2(Helper::getMapFloat(potentials, "ax"), Helper::getMapFloat(potentials, "ay"));
            info.repulsion = engine::Vec2(Helper::getMapFloat(potentials, "rx"), Helper::getMapFloat(potentials, "ry"));
        }
        debugShips.push_back(info);
    });
    eachDebug("aircrafts", [this, &point3](const VariantMap& debug) {
        // A plane brings a second point, the one it is flying to, under its own keys.
        const engine::Vec3 target(static_cast<float>(Helper::getMapInt(debug, "tx")),
                                  static_cast<float>(Helper::getMapInt(debug, "ty")),
                                  static_cast<float>(Helper::getMapInt(debug, "tz")));
        debugAircraft.push_back(AirInfo{point3(debug), target});
    });
    eachDebug("floatingBoxes",
              [this, &point3](const VariantMap& debug) { debugFloatingBoxes.push_back(point3(debug)); });
    eachDebug("parachuteBoxes",
              [this, &point3](const VariantMap& debug) { debugParachuteBoxes.push_back(point3(debug)); });
    for (const Variant& bullet : Helper::getMapVector(frame, "debugBullets")) {
        if (bullet.getType() == Variant::Type::MAP) {
            debugBullets.push_back(point3(bullet.asValueMap()));
        }
    }
}

void BattleScene::clearDebugData() {
    debugShips.clear();
    debugAircraft.clear();
    debugFloatingBoxes.clear();
    debugParachuteBoxes.clear();
    debugBullets.clear();
}

void BattleScene::drawOnGui(engine::DrawNode* drawNode) {
    // The option is read on each call, so the marks can be switched on and off during a battle.
    if (!drawNode || !Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool()) {
        return;
    }
    const auto screen = [this](const engine::Vec3& p) { return camera->worldToScreen(p); };
    const auto circle = [drawNode](const engine::Vec2& centre, float radius, const engine::Color4F& colour) {
        drawNode->drawCircle(centre, radius, 0.0f, 16, false, 1.0f, 1.0f, colour);
    };
    if (levelMap && levelMap->getWinTrigger()) {
        levelMap->getWinTrigger()->draw(drawNode, camera, engine::Color4F(0.0f, 0.5f, 1.0f, 0.75f));
    }
    for (const engine::Vec3& bullet : debugBullets) {
        circle(screen(bullet), 5.0f, engine::Color4F(0.0f, 0.5f, 0.5f, 1.0f));
    }
    for (const ShipDebugInfo& ship : debugShips) {
        const engine::Vec2 centre = camera->worldToScreen(ship.position);
        circle(centre, 12.0f, engine::Color4F(0.0f, 1.0f, 0.5f, 1.0f));
        // The vector is drawn ten times as long to be seen: (3, 0) gives a line of 30 world units.
        // Attraction is yellow and repulsion, below, is red.
        drawNode->drawLine(centre, camera->worldToScreen(ship.position + ship.attraction * 10.0f),
                           engine::Color4F(1.0f, 1.0f, 0.0f, 1.0f));
        drawNode->drawLine(centre, camera->worldToScreen(ship.position + ship.repulsion * 10.0f),
                           engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    }
    for (const AirInfo& plane : debugAircraft) {
        circle(screen(plane.position), 10.0f, engine::Color4F(0.0f, 1.0f, 1.0f, 1.0f));
        circle(screen(plane.target), 10.0f, engine::Color4F(1.0f, 1.0f, 0.0f, 1.0f));
    }
    for (const engine::Vec3& box : debugFloatingBoxes) {
        circle(screen(box), 7.0f, engine::Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    }
    for (const engine::Vec3& box : debugParachuteBoxes) {
        circle(screen(box), 7.0f, engine::Color4F(1.0f, 0.5f, 0.0f, 1.0f));
    }
    // The marks above do not need a map, but the spawn points below belong to one.
    if (!levelMap) {
        return;
    }
    const engine::Color4F fill(engine::Color4B(0, 128, 255, 128));
    // Both teams share the fill and differ in the outline: green for team 0, red for team 1.
    for (const SpawnPoint& point : levelMap->getTeamSpawnPoints(0)) {
        point.draw(drawNode, camera, fill, engine::Color4F(engine::Color4B(0, 255, 0, 255)));
    }
    for (const SpawnPoint& point : levelMap->getTeamSpawnPoints(1)) {
        point.draw(drawNode, camera, fill, engine::Color4F(engine::Color4B(255, 0, 0, 255)));
    }
}

void BattleScene::addDebugLine(const engine::Vec3& from, const engine::Vec3& to, const engine::Color4F& colour,
                               float seconds, const std::string& /*text*/) {
    engine::DrawNode* line = engine::DrawNode::create();
    if (!line) {
        return;
    }
    // The ends are projected once, when the line is made, and the result is placed in the 2D world
    // layer.
    line->drawLine(camera->worldToIsometry(from), camera->worldToIsometry(to), colour);
    addToWorld2d(line, kZDebugLines);
    // As with the pop-up, the line takes itself off the layer when its time is up.
    line->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}
