/*
 * Keeps a client-simulated transport wandering between random points and dropping boxes on a
 * timer; a plane driven by the server gets only the base movement here. Both random coordinates
 * come from the simulation's shared stream.
 */
#include "battle/scene/AircraftTransport.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"

AircraftTransport::AircraftTransport(BattleScene* scene, int trvq) : Aircraft(scene, trvq) {
    if (!scene) {
        return;
    }
    const engine::Rect& world = scene->worldBounds;
    // A world of 4000 by 3000 gives an area of 3600 by 2700, which leaves margins of 200 and 150.
    const engine::Size size(world.size.width * kDropAreaShare, world.size.height * kDropAreaShare);
    _dropArea =
        engine::Rect(engine::Vec2(world.getMidX() - size.width / 2.0f, world.getMidY() - size.height / 2.0f), size);
}

int AircraftTransport::getType() const { return AIRCRAFT_TRANSPORT; }

void AircraftTransport::updateMove(float dt) {
    Aircraft::updateMove(dt);
    if (!_clientSimulated) {
        return;
    }
    // The timer starts at 0, so the first box falls on the first update over the sea.
    _dropTimer -= dt;
    if (_dropTimer > 0.0f) {
        return;
    }
    if (isOverLand()) {
        _dropTimer = kLandRetrySeconds;
        return;
    }
    if (ShipCache* registry = getRegistry()) {
        registry->createParachuteBox(_position);
    }
    _dropTimer = kDropSeconds;
}

// A transport never circles: it flies on to another point over the map.
void AircraftTransport::updateRoutingPoint(float dt) {
    Aircraft::updateRoutingPoint(dt);
    if (!_clientSimulated) {
        return;
    }
    engine::Random& random = engine::Random::simulation();
    // x is drawn before y; swapping them would change the points a given seed produces.
    const float x = _dropArea.getMinX() + random.nextFloat01() * _dropArea.size.width;
    const float y = _dropArea.getMinY() + random.nextFloat01() * _dropArea.size.height;
    setStateMoveTo(engine::Vec2(x, y), false);
}

void AircraftTransport::createEngineTrail() {
    addTrail(engine::Vec2(-15.0f, 0.0f));
    addTrail(engine::Vec2(15.0f, 0.0f));
}
