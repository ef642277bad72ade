// A named world position with a heading, read from a map object: where ships
// start, the waypoints of computer ships, the ends of land-defence polylines. A
// polyline object gives its first point, turned towards its second; any other
// object its middle and its "rot" property. Plain value; engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

#include <string>

namespace engine {
class DrawNode;
}
class GameCamera;
class LevelMap;

class SpawnPoint {
public:
    SpawnPoint() = default;
    SpawnPoint(const engine::Vec2& position, float rotation) : _position(position), _rotation(rotation) {}

    // Always true: an object that gives nothing usable leaves a point at its middle.
    bool load(const LevelMap* map, const VariantMap& object);
    // "name", "x", "y", "rot".
    VariantMap exportData() const;
    // A filled circle with a heading line, in screen coordinates.
    void draw(engine::DrawNode* node, const GameCamera* camera, const engine::Color4F& fill,
              const engine::Color4F& line) const;

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    const engine::Vec2& getPosition() const { return _position; }
    void setPosition(const engine::Vec2& position) { _position = position; }
    // Degrees.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }

private:
    bool loadFromPolyline(const LevelMap* map, const VariantMap& object);

    std::string _name;
    engine::Vec2 _position;
    float _rotation = 0.0f;
};
