// The battle's map: its tile layers, the spawn points and paths of both teams, the
// waypoints and the win trigger, the object groups with their shapes, and the
// conversion between map pixels (lower-left origin, y up) and the world (the map's
// centre at the origin). For now it reads the map file itself (size, tile layers as
// named nodes, object groups with their points and properties); the tile images,
// the water animation, the underwater shadows and the blinking critical area are
// not built, and a missing map is only logged. Owned by the battle scene; engine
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
class Node;
}
class BattleScene;

class LevelMap {
public:
    LevelMap(BattleScene* scene, const std::string& name);
    ~LevelMap();

    LevelMap(const LevelMap&) = delete;
    LevelMap& operator=(const LevelMap&) = delete;

    void update(float dt);
    void showCriticalArea(bool show);
    bool isCriticalAreaShown() const { return _criticalAreaShown; }

    engine::Vec2 mapToWorld(const engine::Vec2& point) const;
    engine::Vec2 worldToMap(const engine::Vec2& point) const;
    // The map's pixel width by twice its pixel height (it is drawn stretched 2 in y).
    engine::Size getWorldSize() const { return engine::Size(2.0f * _halfWidth, 4.0f * _halfHeight); }

    const std::string& getName() const { return _name; }
    bool isLoaded() const { return _node != nullptr; }
    // The map node: added to the battle's 3D world; its children are the tile layers.
    engine::Node* getNode() const { return _node; }
    const std::vector<engine::Node*>& getLayers() const { return _layers; }
    engine::Node* getLayer(const std::string& name) const;

    bool hasObjectLayer(const std::string& group) const;
    bool hasObject(const std::string& group, const std::string& name) const;
    std::vector<SpawnPoint> loadSpawnPoints(const std::string& group) const;
    const std::vector<SpawnPoint>& getWaypoints() const { return _waypoints; }
    // The spawn points of team 0 or team 1; empty for any other team.
    const std::vector<SpawnPoint>& getTeamSpawnPoints(int team) const;
    const std::vector<std::vector<engine::Vec2>>& getTeamPaths(int team) const;
    const Shape* getWinTrigger() const { return _winTrigger.get(); }

    static EShapeType detectShapeType(const VariantMap& object);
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
    // At the first point, turned towards the second when there is one.
    static SpawnPoint createSpawnPointFromPoints(const std::vector<engine::Vec2>& points);

private:
    bool parse(const std::string& text);
    const VariantVector* findGroup(const std::string& group) const;
    const VariantMap* findObject(const std::string& group, const std::string& name) const;
    std::vector<engine::Vec2> loadPoints(const std::string& group, const std::string& name, EShapeType type) const;

    BattleScene* _scene;
    std::string _name;
    engine::Node* _node = nullptr;
    std::vector<engine::Node*> _layers;
    float _halfWidth = 0.0f;
    float _halfHeight = 0.0f;
    bool _criticalAreaShown = false;
    // Object groups by name, each a list of objects as the map file gives them.
    std::map<std::string, VariantVector> _groups;
    std::vector<SpawnPoint> _waypoints;
    std::vector<SpawnPoint> _teamSpawnPoints[2];
    std::vector<std::vector<engine::Vec2>> _teamPaths[2];
    std::unique_ptr<Shape> _winTrigger;
};
