#include "battle/scene/AircraftHeavyBomber.h"

#include "battle/scene/BattleScene.h"

int AircraftHeavyBomber::getType() const { return AIRCRAFT_HEAVY_BOMBER; }

void AircraftHeavyBomber::updateMove(float dt) {
    Aircraft::updateMove(dt);
    if (!_clientSimulated || !_scene) {
        return;
    }
    const engine::Rect& world = _scene->worldBounds;
    // Before a map is loaded there is no world to leave.
    if (world.size.width <= 0.0f || world.size.height <= 0.0f) {
        return;
    }
    if (_position.x < world.getMinX() || _position.x > world.getMaxX() || _position.y < world.getMinY() ||
        _position.y > world.getMaxY()) {
        _toDelete = true;
    }
}

// One trail behind each of the four engines.
void AircraftHeavyBomber::createEngineTrail() {
    for (const float across : {-25.0f, -10.0f, 10.0f, 25.0f}) {
        addTrail(engine::Vec2(across, 0.0f));
    }
}
