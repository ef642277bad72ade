#include "battle/world/LevelMap.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/PolygonShape.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

const std::vector<SpawnPoint> kNoSpawnPoints;
const std::vector<std::vector<engine::Vec2>> kNoPaths;

// "x,y x,y ..." relative to the object, y down as the file has it; y is turned up.
VariantVector parsePoints(const char* text) {
    VariantVector points;
    std::istringstream stream(text ? text : "");
    std::string pair;
    while (stream >> pair) {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos) {
            continue;
        }
        const float x = std::strtof(pair.substr(0, comma).c_str(), nullptr);
        const float y = std::strtof(pair.substr(comma + 1).c_str(), nullptr);
        points.push_back(Variant(VariantMap{{"x", Variant(x)}, {"y", Variant(-y)}}));
    }
    return points;
}

// An object as a value map: the file's corner turned into the lower-left one of a
// map whose origin is at its bottom, its points and its custom properties.
VariantMap readObject(const pugi::xml_node& node, float mapHeight) {
    VariantMap object;
    const float width = node.attribute("width").as_float();
    const float height = node.attribute("height").as_float();
    object["name"] = Variant(std::string(node.attribute("name").as_string()));
    object["x"] = Variant(node.attribute("x").as_float());
    object["y"] = Variant(mapHeight - node.attribute("y").as_float() - height);
    object["width"] = Variant(width);
    object["height"] = Variant(height);
    if (const pugi::xml_attribute type = node.attribute("type")) {
        object["type"] = Variant(std::string(type.as_string()));
    }
    if (const pugi::xml_node polygon = node.child("polygon")) {
        object["points"] = Variant(parsePoints(polygon.attribute("points").as_string()));
    }
    if (const pugi::xml_node polyline = node.child("polyline")) {
        object["polylinePoints"] = Variant(parsePoints(polyline.attribute("points").as_string()));
    }
    for (const pugi::xml_node& property : node.child("properties").children("property")) {
        object[property.attribute("name").as_string()] = Variant(std::string(property.attribute("value").as_string()));
    }
    return object;
}

} // namespace

LevelMap::LevelMap(BattleScene* scene, const std::string& name) : _scene(scene), _name(name) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name + ".tmx");
    if (text.empty() || !parse(text)) {
        KVLog("map not found for level: [%s]", name.c_str());
        return;
    }
    _waypoints = loadSpawnPoints("waypoints");
    for (int team = 0; team < 2; ++team) {
        const std::string group = "team" + std::to_string(team);
        _teamSpawnPoints[team] = loadSpawnPoints(group);
        if (const VariantVector* objects = findGroup(group)) {
            for (const Variant& object : *objects) {
                if (detectShapeType(object.asValueMap()) == SHAPE_POLYLINE) {
                    _teamPaths[team].push_back(loadPolylinePoints(group, Helper::getMapString(object.asValueMap(), "name")));
                }
            }
        }
    }
    _winTrigger = loadShape("objects", "trigger_win");
    if (!_winTrigger) {
        _winTrigger = loadShape("triggerarea", "triggerarea");
    }
}

LevelMap::~LevelMap() {
    if (_node) {
        _node->removeFromParent();
        _node->release();
    }
}

bool LevelMap::parse(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) {
        return false;
    }
    const pugi::xml_node root = document.child("map");
    if (!root) {
        return false;
    }
    const float width = root.attribute("width").as_float() * root.attribute("tilewidth").as_float();
    const float height = root.attribute("height").as_float() * root.attribute("tileheight").as_float();
    _halfWidth = width * 0.5f;
    _halfHeight = height * 0.5f;
    _node = engine::Node::create();
    _node->retain();
    _node->setContentSize(engine::Size(width, height));
    _node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _node->setScaleY(2.0f);
    for (const pugi::xml_node& child : root.children()) {
        const std::string kind = child.name();
        if (kind == "layer") {
            engine::Node* layer = engine::Node::create();
            layer->setName(child.attribute("name").as_string());
            _node->addChild(layer);
            _layers.push_back(layer);
        } else if (kind == "objectgroup") {
            VariantVector& objects = _groups[child.attribute("name").as_string()];
            for (const pugi::xml_node& object : child.children("object")) {
                objects.push_back(Variant(readObject(object, height)));
            }
        }
    }
    return true;
}

void LevelMap::update(float /*dt*/) {}

void LevelMap::showCriticalArea(bool show) {
    _criticalAreaShown = show;
    if (engine::Node* layer = getLayer("critical_area")) {
        layer->setVisible(show);
    }
}

engine::Vec2 LevelMap::mapToWorld(const engine::Vec2& point) const {
    const engine::Vec2 centred(point.x - _halfWidth, point.y - _halfHeight);
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    return camera ? camera->isometryToWorld(centred) : centred;
}

engine::Vec2 LevelMap::worldToMap(const engine::Vec2& point) const {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    const engine::Vec2 isometric = camera ? camera->worldToIsometry(point) : point;
    return isometric + engine::Vec2(_halfWidth, _halfHeight);
}

engine::Node* LevelMap::getLayer(const std::string& name) const {
    for (engine::Node* layer : _layers) {
        if (layer->getName() == name) {
            return layer;
        }
    }
    return nullptr;
}

const VariantVector* LevelMap::findGroup(const std::string& group) const {
    auto found = _groups.find(group);
    return found == _groups.end() ? nullptr : &found->second;
}

const VariantMap* LevelMap::findObject(const std::string& group, const std::string& name) const {
    const VariantVector* objects = findGroup(group);
    if (!objects) {
        return nullptr;
    }
    for (const Variant& object : *objects) {
        if (Helper::getMapString(object.asValueMap(), "name") == name) {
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
    if (const VariantVector* objects = findGroup(group)) {
        for (const Variant& object : *objects) {
            SpawnPoint point;
            point.load(this, object.asValueMap());
            points.push_back(point);
        }
    }
    return points;
}

const std::vector<SpawnPoint>& LevelMap::getTeamSpawnPoints(int team) const {
    return team == 0 || team == 1 ? _teamSpawnPoints[team] : kNoSpawnPoints;
}

const std::vector<std::vector<engine::Vec2>>& LevelMap::getTeamPaths(int team) const {
    return team == 0 || team == 1 ? _teamPaths[team] : kNoPaths;
}

EShapeType LevelMap::detectShapeType(const VariantMap& object) {
    EShapeType type = SHAPE_BOX;
    if (object.count("points")) {
        type = SHAPE_POLYGON;
    } else if (object.count("polylinePoints")) {
        type = SHAPE_POLYLINE;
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
    if (const VariantVector* objects = findGroup(group)) {
        for (const Variant& object : *objects) {
            if (std::unique_ptr<Shape> shape = createShape(object.asValueMap())) {
                shapes.push_back(std::move(shape));
            }
        }
    }
    return shapes;
}

std::vector<engine::Vec2> LevelMap::loadPoints(const std::string& group, const std::string& name,
                                               EShapeType type) const {
    std::unique_ptr<Shape> shape = loadShape(group, name);
    if (!shape || shape->getType() != type) {
        return {};
    }
    return static_cast<const PolygonShape*>(shape.get())->getWorldPoints();
}

std::vector<engine::Vec2> LevelMap::loadPolygonPoints(const std::string& group, const std::string& name) const {
    return loadPoints(group, name, SHAPE_POLYGON);
}

std::vector<engine::Vec2> LevelMap::loadPolylinePoints(const std::string& group, const std::string& name) const {
    return loadPoints(group, name, SHAPE_POLYLINE);
}

SpawnPoint LevelMap::createSpawnPointFromPoints(const std::vector<engine::Vec2>& points) {
    if (points.empty()) {
        return SpawnPoint(engine::Vec2(), 0.0f);
    }
    float rotation = 0.0f;
    if (points.size() >= 2) {
        rotation = (points[1] - points[0]).getAngle() * kRadiansToDegrees;
    }
    return SpawnPoint(points[0], rotation);
}
