/*
 * Loads a Tiled map by name and turns its layers and objects into what a battle needs: animated
 * water, spawn points, paths, trigger shapes and a blinking critical area. The constructor does
 * all the loading in a fixed order, since later steps use the layers and half sizes found by
 * earlier ones. Afterwards update only advances the water frames, while the other methods look
 * objects up by group and name and build points or shapes from them on request. Map pixels have
 * their origin in a corner and world points in the middle of the map; mapToWorld and worldToMap
 * convert between them.
 */
#include "battle/world/LevelMap.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/PolygonShape.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TMXLayer.h"
#include "engine/TMXObjectGroup.h"
#include "engine/TMXTiledMap.h"
#include "engine/TMXTilesetInfo.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// The map is drawn on a sea plane seen at 60 degrees: twice as tall as its pixels.
constexpr float kMapScaleY = 2.0f;
// One shadow per million square map pixels; between 70 % and all of them are made.
constexpr float kShadowsPerSquarePixel = 0.000001f;
constexpr float kShadowShareFixed = 0.7f;
constexpr float kShadowShareRandom = 0.3f;
constexpr uint8_t kShadowOpacity = 80;
constexpr const char* kShadowAtlas = "menu/battle_underwater";
constexpr int kShadowBatchZ = 1;
// The critical area blinks: in over 1 s, shown 5 s, out over 0.5 s, hidden 0.5 s.
constexpr float kCriticalFadeIn = 1.0f;
constexpr float kCriticalShown = 5.0f;
constexpr float kCriticalFadeOut = 0.5f;
constexpr float kCriticalHidden = 0.5f;

const engine::BlendFunc kAdditive{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE};

const std::vector<SpawnPoint> kNoSpawnPoints;
const std::vector<std::vector<engine::Vec2>> kNoPaths;

// Gives an empty string for a null layer or one without a tileset, so callers can pass the result
// of a failed lookup.
std::string tilesetImage(const engine::TMXLayer* layer) {
    const engine::TMXTilesetInfo* tileset = layer ? layer->getTileSet() : nullptr;
    return tileset ? tileset->sourceImage : std::string();
}

} // namespace

LevelMap::LevelMap(BattleScene* scene, const std::string& name) : _scene(scene), _name(name) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name + ".tmx");
    if (text.empty() || !loadTiledMap(text)) {
        KVLog("map not found for level: [%s]", name.c_str());
        engine::MessageBox::show("critical error: map not found!", name);
        // The object still exists after a failed load, but none of the steps below have run; group
        // lookups check for the missing map and find nothing.
        return;
    }
    // Has to come first: both water loaders and the critical area search the layers collected
    // here.
    collectLayers();
    loadWaterFramesFromIslands(text);
    // Frames that belong to the islands take precedence; the water tileset is tried only when
    // there are none.
    if (_waterFrames.empty()) {
        loadWaterFramesFromWater();
    }
    loadPointsAndPaths();
    _winTrigger = loadShape("objects", "trigger_win");
    // The win area may be stored under either of two names; the second is read only if the first
    // gives no shape.
    if (!_winTrigger) {
        _winTrigger = loadShape("triggerarea", "triggerarea");
    }
    createWaterShadows();
    setUpCriticalArea();
}

LevelMap::~LevelMap() {
    if (_tiledMap) {
        // The map may still hang in a scene, so it is detached before the reference taken in
        // loadTiledMap is given back.
        _tiledMap->removeFromParent();
        _tiledMap->release();
    }
    // Balances the retain made for each frame in loadWaterFrameSeries.
    for (engine::Texture2D* frame : _waterFrames) {
        frame->release();
    }
}

bool LevelMap::loadTiledMap(const std::string& text) {
    _tiledMap = engine::TMXTiledMap::createWithXML(text, std::string());
    if (!_tiledMap) {
        return false;
    }
    // Holds the map for the lifetime of this object, whether or not a scene node has adopted it.
    _tiledMap->retain();
    _tiledMap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _tiledMap->setScaleY(kMapScaleY);
    const engine::Size& tiles = _tiledMap->getMapSize();
    const engine::Size& tile = _tiledMap->getTileSize();
    // Half sizes are in map pixels without the vertical scale: 100 tiles of 64 pixels give 3200.
    // The coordinate conversions rely on that.
    _halfWidth = tiles.width * tile.width * 0.5f;
    _halfHeight = tiles.height * tile.height * 0.5f;
    return true;
}

void LevelMap::collectLayers() {
    for (engine::Node* child : _tiledMap->getChildren()) {
        auto* layer = dynamic_cast<engine::TMXLayer*>(child);
        if (!layer) {
            continue;
        }
        _layers.push_back(layer);
        // Only the first layer named "water" is taken; later ones are listed but not animated.
        if (!_waterLayer && layer->getLayerName() == "water") {
            _waterLayer = layer;
            _waterLayer->setBlendFunc(kAdditive);
        }
    }
}

// The land tileset "isles.png" may come with water frames "isles_water0.png",
// "isles_water1.png" ...; without a water layer a copy of the land layer shows them.
void LevelMap::loadWaterFramesFromIslands(const std::string& text) {
    engine::TMXLayer* islands = getLayer("islands");
    const std::string image = tilesetImage(islands);
    if (image.empty()) {
        return;
    }
    // The name is cut at its first dot, so "isles.png" leads to the prefix "isles_water" and the
    // number is added by the series loader.
    loadWaterFrameSeries(image.substr(0, image.find('.')) + "_water", ".png");
    // An existing water layer will show the loaded frames itself, so no copy of the land is
    // needed.
    if (_waterFrames.empty() || _waterLayer) {
        return;
    }
    // A node can have only one parent, so the map is parsed a second time to obtain a separate
    // layer with the same tiles.
    engine::TMXTiledMap* copy = engine::TMXTiledMap::createWithXML(text, std::string());
    engine::TMXLayer* water = copy ? copy->getLayer("islands") : nullptr;
    if (!water) {
        return;
    }
    // Leaving the old parent drops that parent's reference; this one keeps the layer alive until
    // the new parent holds it.
    water->retain();
    water->removeFromParent();
    water->setBlendFunc(kAdditive);
    _tiledMap->addChild(water);
    water->release();
    // The copy also bears the name "islands". It is appended after the land layer, so getLayer,
    // which returns the first match, still finds the land.
    _layers.push_back(water);
    _waterLayer = water;
}

// A water tileset "sea0.png" may come with "sea1.png", "sea2.png" ...
void LevelMap::loadWaterFramesFromWater() {
    const std::string image = tilesetImage(_waterLayer);
    // For "sea0.png" the match is at 3 and the prefix becomes "sea", so the series starts with the
    // tileset's own image. Without a water layer the name is empty, nothing matches and the water
    // stays still.
    const size_t zero = image.rfind("0.png");
    if (zero == std::string::npos) {
        return;
    }
    loadWaterFrameSeries(image.substr(0, zero), ".png");
}

void LevelMap::loadWaterFrameSeries(const std::string& prefix, const std::string& suffix) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // Numbers must run on from 0 without a gap: with files 0, 1 and 3 only two frames are loaded.
    // The loop has no other end than a missing or unloadable file.
    for (int i = 0;; ++i) {
        const std::string candidate = prefix + std::to_string(i) + suffix;
        if (files->fullPathForFilename(candidate).empty()) {
            return;
        }
        engine::Texture2D* frame = textures->addImage(candidate);
        if (!frame) {
            return;
        }
        frame->retain();
        _waterFrames.push_back(frame);
    }
}

void LevelMap::loadPointsAndPaths() {
    _waypoints = loadSpawnPoints("waypoints");
    // The team groups are read twice: each object yields a spawn point here, and the polylines
    // among them also yield paths below.
    _teamSpawnPoints[0] = loadSpawnPoints("team0");
    _teamSpawnPoints[1] = loadSpawnPoints("team1");
    _teamPaths[0] = loadPolylinesPoints("team0");
    _teamPaths[1] = loadPolylinesPoints("team1");
}

void LevelMap::createWaterShadows() {
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    engine::SpriteBatchNode* batch = registry ? registry->getBatch(kShadowAtlas, kShadowBatchZ) : nullptr;
    // The batch carries its frame list as untyped user data; the cast is right only for batches
    // that store a ShipBatchCache::FrameList there.
    const auto* frames = batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
    if (!frames || frames->empty()) {
        return;
    }
    engine::Random& random = engine::Random::presentation();
    // The half sizes multiplied by 4 give the full area. A map of 4000 by 3000 pixels has a total
    // of 12; a share of 0.5 then makes 12 * 0.85 = 10.2, cut to 10.
    const int total = static_cast<int>(_halfWidth * _halfHeight * 4.0f * kShadowsPerSquarePixel);
    KVLog("total water shows %d", total);
    const float share = random.nextFloat01();
    const int count = static_cast<int>(static_cast<float>(total) * share * kShadowShareRandom +
                                       static_cast<float>(total) * kShadowShareFixed);
    KVLog("final count %d", count);
    const int frameCount = static_cast<int>(frames->size());
    for (int i = 0; i < count; ++i) {
        const float x = (random.nextFloat01() * 2.0f - 1.0f) * _halfWidth;
        const float y = (random.nextFloat01() * 2.0f - 1.0f) * _halfHeight;
        // The modulo keeps the index in range even if the random value is exactly 1.
        const int frame = static_cast<int>(random.nextFloat01() * static_cast<float>(frameCount)) % frameCount;
        engine::Sprite* shadow = engine::Sprite::createWithSpriteFrame((*frames)[static_cast<size_t>(frame)]);
        if (!shadow) {
            continue;
        }
        shadow->setOpacity(kShadowOpacity);
        shadow->setBlendFunc(kAdditive);
        // Widths run from 1 to 9 times the frame, and heights from 80 to 100 percent of that
        // factor, so the shadows look slightly flattened.
        const float scale = 1.0f + 8.0f * random.nextFloat01();
        shadow->setScaleX(scale);
        shadow->setScaleY(scale * (0.8f + 0.2f * random.nextFloat01()));
        shadow->setPosition(engine::Vec2(x, y));
        _scene->addToWorld2d(shadow, 0);
    }
}

void LevelMap::setUpCriticalArea() {
    _criticalAreaLayer = getLayer("critical_area");
    if (!_criticalAreaLayer) {
        return;
    }
    KVLog("layer LAYER_CRITICAL_AREA found!");
    // Visibility and blinking are separate: the endless 7 second cycle changes the opacity, while
    // showCriticalArea switches the layer on and off. Showing it does not restart the cycle, so it
    // can appear at any phase.
    _criticalAreaLayer->setVisible(false);
    _criticalAreaLayer->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(kCriticalFadeIn), engine::DelayTime::create(kCriticalShown),
         engine::FadeOut::create(kCriticalFadeOut), engine::DelayTime::create(kCriticalHidden)})));
}

void LevelMap::update(float dt) {
    _waterTimer += dt;
    if (_waterTimer <= kWaterFrameSeconds || _waterFrames.empty() || !_waterLayer) {
        return;
    }
    // The surplus time is dropped, not carried over, so a long frame advances the water by one
    // picture at most.
    _waterTimer = 0.0f;
    // Wraps round: with three frames, index 2 is followed by 0.
    _waterFrameIndex = (_waterFrameIndex + 1) % static_cast<int>(_waterFrames.size());
    _waterLayer->setTexture(_waterFrames[static_cast<size_t>(_waterFrameIndex)]);
    // Set again with each texture, so the layer stays additive whatever setTexture does to its
    // blending.
    _waterLayer->setBlendFunc(kAdditive);
}

void LevelMap::showCriticalArea(bool show) {
    if (_criticalAreaLayer) {
        _criticalAreaLayer->setVisible(show);
    }
}

engine::Vec2 LevelMap::mapToWorld(const engine::Vec2& point) const {
    // With half sizes 1000 and 500, map point (1000, 500) becomes the origin and (0, 0) becomes
    // (-1000, -500), before the camera undoes the isometry.
    const engine::Vec2 centred(point.x - _halfWidth, point.y - _halfHeight);
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    return camera ? camera->isometryToWorld(centred) : centred;
}

engine::Vec2 LevelMap::worldToMap(const engine::Vec2& point) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    const engine::Vec2 isometric = camera ? camera->worldToIsometry(point) : point;
    // Reverses mapToWorld, so the shift comes after the conversion. Without a camera both skip the
    // isometry and still match each other.
    return isometric + engine::Vec2(_halfWidth, _halfHeight);
}

engine::TMXLayer* LevelMap::getLayer(const std::string& name) const {
    for (engine::TMXLayer* layer : _layers) {
        if (layer->getLayerName() == name) {
            return layer;
        }
    }
    return nullptr;
}

const engine::TMXObjectGroup* LevelMap::findGroup(const std::string& group) const {
    return _tiledMap ? _tiledMap->getObjectGroup(group) : nullptr;
}

// The result points into the map's own object list, so it must not be kept longer than the map.
// Null stands for a missing group as well as a missing object; among objects with equal names the
// first is returned.
const VariantMap* LevelMap::findObject(const std::string& group, const std::string& name) const {
    const engine::TMXObjectGroup* objects = findGroup(group);
    if (!objects) {
        return nullptr;
    }
    for (const Variant& object : objects->getObjects()) {
        if (object.getType() == Variant::Type::MAP && Helper::getMapString(object.asValueMap(), "name") == name) {
            return &object.asValueMap();
        }
    }
    return nullptr;
}

bool LevelMap::hasObjectLayer(const std::string& group) const { return findGroup(group) != nullptr; }

bool LevelMap::hasObject(const std::string& group, const std::string& name) const {
    return findObject(group, name) != nullptr;
}

std::vector<SpawnPoint> LevelMap::loadSpawnPoints(const std::string& group) const {
    std::vector<SpawnPoint> points;
    if (const engine::TMXObjectGroup* objects = findGroup(group)) {
        for (const Variant& object : objects->getObjects()) {
            SpawnPoint point;
            // The result of load is ignored and an object that is not a map is read as an empty
            // one, so the list has one entry per object and keeps their order.
            point.load(this, object.getType() == Variant::Type::MAP ? object.asValueMap() : engine::ValueMapNull);
            points.push_back(point);
        }
    }
    return points;
}

bool LevelMap::loadSpawnPoint(const std::string& group, const std::string& name, SpawnPoint& out) const {
    // When the object is not found, the caller's point is left untouched.
    const VariantMap* object = findObject(group, name);
    return object && out.load(this, *object);
}

SpawnPoint LevelMap::loadSpawnPoint(const std::string& group, const std::string& name) const {
    // A missing group or object is logged and gives the origin with rotation 0. A caller that must
    // tell this from a real point should use the overload returning bool.
    SpawnPoint point(engine::Vec2(), 0.0f);
    if (!hasObjectLayer(group)) {
        KVLog("loadSpawnPoint() -> layer[%s] not found", group.c_str());
    } else if (!loadSpawnPoint(group, name, point)) {
        KVLog("loadSpawnPoint() -> point['%s'] not found in layer[%s]", name.c_str(), group.c_str());
    }
    return point;
}

std::map<std::string, std::vector<SpawnPoint>> LevelMap::LoadSpawnPointsFromAllLayers() const {
    std::map<std::string, std::vector<SpawnPoint>> all;
    if (_tiledMap) {
        for (const engine::TMXObjectGroup& group : _tiledMap->getObjectGroups()) {
            // Keyed by name, so groups that share a name end up as a single entry.
            all[group.getGroupName()] = loadSpawnPoints(group.getGroupName());
        }
    }
    return all;
}

const std::vector<SpawnPoint>& LevelMap::getTeamSpawnPoints(int team) const {
    // Teams other than 0 and 1 get a shared empty list, which keeps the array index in range and
    // the returned reference valid.
    return team == 0 || team == 1 ? _teamSpawnPoints[team] : kNoSpawnPoints;
}

const std::vector<std::vector<engine::Vec2>>& LevelMap::getTeamPaths(int team) const {
    return team == 0 || team == 1 ? _teamPaths[team] : kNoPaths;
}

// The geometry keys give a first guess and a known "type" text overrides it. An object with
// "points" and type "box" is a box; with an unknown type it stays a polygon, and with neither key
// it is a box.
EShapeType LevelMap::detectShapeType(const VariantMap& object) {
    EShapeType type = SHAPE_BOX;
    if (object.count("points")) {
        type = SHAPE_POLYGON;
    } else if (object.count("polylinePoints")) {
        type = SHAPE_POLYLINE;
    }
    if (!object.count("type")) {
        return type;
    }
    const std::string text = Helper::getMapString(object, "type");
    if (text == "box") {
        type = SHAPE_BOX;
    } else if (text == "ellipse" || text == "circle") {
        type = SHAPE_ELLIPSE;
    } else if (text == "polygon") {
        type = SHAPE_POLYGON;
    } else if (text == "polyline") {
        type = SHAPE_POLYLINE;
    }
    return type;
}

std::unique_ptr<Shape> LevelMap::createShape(const VariantMap& object) const {
    if (object.empty()) {
        return nullptr;
    }
    std::unique_ptr<Shape> shape(Shape::create(_scene, detectShapeType(object)));
    // A shape that fails to load is destroyed here, so callers get either a fully loaded shape or
    // null. The map is passed along because shapes convert their coordinates through it.
    if (!shape || !shape->load(this, object)) {
        return nullptr;
    }
    return shape;
}

std::unique_ptr<Shape> LevelMap::loadShape(const std::string& group, const std::string& name) const {
    const VariantMap* object = findObject(group, name);
    return object ? createShape(*object) : nullptr;
}

std::vector<std::unique_ptr<Shape>> LevelMap::loadShapes(const std::string& group) const {
    std::vector<std::unique_ptr<Shape>> shapes;
    if (const engine::TMXObjectGroup* objects = findGroup(group)) {
        for (const Variant& object : objects->getObjects()) {
            if (object.getType() != Variant::Type::MAP) {
                continue;
            }
            if (std::unique_ptr<Shape> shape = createShape(object.asValueMap())) {
                // Objects that give no shape are left out, so positions in this list need not
                // match those in the group.
                shapes.push_back(std::move(shape));
            }
        }
    }
    return shapes;
}

std::vector<engine::Vec2> LevelMap::loadPoints(const std::string& group, const std::string& name,
                                               EShapeType type) const {
    std::unique_ptr<Shape> shape = loadShape(group, name);
    // The type is checked before the cast below, which holds only for shapes made as PolygonShape.
    // Callers must therefore pass no type but polygon or polyline.
    if (!shape || shape->getType() != type) {
        return {};
    }
    // Returned by value, since the shape that owns the points is destroyed on leaving.
    return static_cast<const PolygonShape*>(shape.get())->getWorldPoints();
}

std::vector<engine::Vec2> LevelMap::loadPolygonPoints(const std::string& group, const std::string& name) const {
    return loadPoints(group, name, SHAPE_POLYGON);
}

std::vector<engine::Vec2> LevelMap::loadPolylinePoints(const std::string& group, const std::string& name) const {
    return loadPoints(group, name, SHAPE_POLYLINE);
}

std::vector<std::vector<engine::Vec2>> LevelMap::loadPolylinesPoints(const std::string& group) const {
    std::vector<std::vector<engine::Vec2>> lines;
    if (const engine::TMXObjectGroup* objects = findGroup(group)) {
        for (const Variant& object : objects->getObjects()) {
            // Filtering by type first avoids building other shapes and makes the cast below valid.
            if (object.getType() != Variant::Type::MAP || detectShapeType(object.asValueMap()) != SHAPE_POLYLINE) {
                continue;
            }
            if (std::unique_ptr<Shape> shape = createShape(object.asValueMap())) {
                lines.push_back(static_cast<const PolygonShape*>(shape.get())->getWorldPoints());
            }
        }
    }
    return lines;
}

SpawnPoint LevelMap::createSpawnPointFromPoints(const std::vector<engine::Vec2>& points) {
    if (points.empty()) {
        return SpawnPoint(engine::Vec2(), 0.0f);
    }
    float rotation = 0.0f;
    if (points.size() >= 2) {
        // The ship faces along the first leg: from (0, 0) to (10, 10) gives 45 degrees. Later
        // points have no influence, and a single point leaves the rotation at 0.
        rotation = (points[1] - points[0]).getAngle() * kRadiansToDegrees;
    }
    return SpawnPoint(points[0], rotation);
}
