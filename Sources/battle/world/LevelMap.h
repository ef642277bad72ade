// The battle's map, read from a Tiled map (level name + ".tmx"): its tile layers
// with the animated water and the blinking critical area, the underwater shadows
// scattered over the sea, the spawn points and paths of both teams, the waypoints
// and the win trigger, the look-ups of objects by group and name, and the
// conversion between map pixels (lower-left origin, y up) and the world (the
// map's centre at the origin). A missing map leaves an empty map whose look-ups
// answer empty. Owned by the battle scene (or a stage's data checker); engine
// thread.
#pragma once

#include "battle/world/Shape.h"
#include "battle/world/SpawnPoint.h"
#include "engine/Types.h"
#include "foundation/Variant.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TMXLayer;
class TMXObjectGroup;
class TMXTiledMap;
class Texture2D;
} // namespace engine
class BattleScene;

class LevelMap {
public:
    // The water frames change this often.
    static constexpr float kWaterFrameSeconds = 0.3f;

    LevelMap(BattleScene* scene, const std::string& name);
    ~LevelMap();

    LevelMap(const LevelMap&) = delete;
    LevelMap& operator=(const LevelMap&) = delete;

    // The water animation; every frame.
    void update(float dt);
    void showCriticalArea(bool show);

    engine::Vec2 mapToWorld(const engine::Vec2& point) const;
    engine::Vec2 worldToMap(const engine::Vec2& point) const;
    // The map's pixel width by twice its pixel height (it is drawn stretched 2 in y).
    engine::Size getWorldSize() const { return engine::Size(2.0f * _halfWidth, 4.0f * _halfHeight); }

    BattleScene* getScene() const { return _scene; }
    const std::string& getName() const { return _name; }
    bool isLoaded() const { return _tiledMap != nullptr; }
    // The map node: added to the battle's 3D world; its children are the tile layers.
    engine::TMXTiledMap* getNode() const { return _tiledMap; }
    const std::vector<engine::TMXLayer*>& getLayers() const { return _layers; }
    engine::TMXLayer* getLayer(const std::string& name) const;
    engine::TMXLayer* getWaterLayer() const { return _waterLayer; }
    engine::TMXLayer* getCriticalAreaLayer() const { return _criticalAreaLayer; }
    const std::vector<engine::Texture2D*>& getWaterFrames() const { return _waterFrames; }
    int getWaterFrameIndex() const { return _waterFrameIndex; }

    bool hasObjectLayer(const std::string& group) const;
    bool hasObject(const std::string& group, const std::string& name) const;
    std::vector<SpawnPoint> loadSpawnPoints(const std::string& group) const;
    // False when the group or the object is missing.
    bool loadSpawnPoint(const std::string& group, const std::string& name, SpawnPoint& out) const;
    // A point at the origin (logged) when the group or the object is missing.
    SpawnPoint loadSpawnPoint(const std::string& group, const std::string& name) const;
    // Every object group's spawn points, by group name.
    std::map<std::string, std::vector<SpawnPoint>> LoadSpawnPointsFromAllLayers() const;
    const std::vector<SpawnPoint>& getWaypoints() const { return _waypoints; }
    // The spawn points of team 0 or team 1; empty for any other team.
    const std::vector<SpawnPoint>& getTeamSpawnPoints(int team) const;
    const std::vector<std::vector<engine::Vec2>>& getTeamPaths(int team) const;
    const Shape* getWinTrigger() const { return _winTrigger.get(); }

    static EShapeType detectShapeType(const VariantMap& object);
    // Null for an empty object or one whose shape does not load.
    std::unique_ptr<Shape> createShape(const VariantMap& object) const;
    std::unique_ptr<Shape> loadShape(const std::string& group, const std::string& name) const;
    // The named shape when it is of kind T, else null.
    template <typename T> std::unique_ptr<T> loadShapeT(const std::string& group, const std::string& name) const {
        std::unique_ptr<Shape> shape = loadShape(group, name);
        if (!shape || shape->getType() != T::kType) {
            return nullptr;
        }
        return std::unique_ptr<T>(static_cast<T*>(shape.release()));
    }
    std::vector<std::unique_ptr<Shape>> loadShapes(const std::string& group) const;
    std::vector<engine::Vec2> loadPolygonPoints(const std::string& group, const std::string& name) const;
    std::vector<engine::Vec2> loadPolylinePoints(const std::string& group, const std::string& name) const;
    // The world points of every polyline of the group, in file order.
    std::vector<std::vector<engine::Vec2>> loadPolylinesPoints(const std::string& group) const;
    // At the first point, turned towards the second when there is one.
    static SpawnPoint createSpawnPointFromPoints(const std::vector<engine::Vec2>& points);

private:
    bool loadTiledMap(const std::string& text);
    void collectLayers();
    void loadWaterFramesFromIslands(const std::string& text);
    void loadWaterFramesFromWater();
    // Appends prefix + i + suffix for i = 0, 1, ... while the files exist.
    void loadWaterFrameSeries(const std::string& prefix, const std::string& suffix);
    void loadPointsAndPaths();
    void createWaterShadows();
    void setUpCriticalArea();

    const engine::TMXObjectGroup* findGroup(const std::string& group) const;
    const VariantMap* findObject(const std::string& group, const std::string& name) const;
    std::vector<engine::Vec2> loadPoints(const std::string& group, const std::string& name, EShapeType type) const;

    BattleScene* _scene;
    std::string _name;
    engine::TMXTiledMap* _tiledMap = nullptr;
    std::vector<engine::TMXLayer*> _layers;
    engine::TMXLayer* _waterLayer = nullptr;
    engine::TMXLayer* _criticalAreaLayer = nullptr;
    float _halfWidth = 0.0f;
    float _halfHeight = 0.0f;
    // Retained.
    std::vector<engine::Texture2D*> _waterFrames;
    int _waterFrameIndex = 0;
    float _waterTimer = 0.0f;
    std::vector<SpawnPoint> _waypoints;
    std::vector<SpawnPoint> _teamSpawnPoints[2];
    std::vector<std::vector<engine::Vec2>> _teamPaths[2];
    std::unique_ptr<Shape> _winTrigger;
};
