// One piece of debris of an explosion: a sprite that flies from the explosion's
// point with its own velocity and radial acceleration until it falls below the
// water line. Made up front and owned by its ExplosionSystem, which integrates it
// every frame; drawn in the 2D world. Engine thread.
#pragma once

#include "engine/Sprite.h"
#include "engine/Types.h"

class ExplosionFragment : public engine::Sprite {
public:
    static ExplosionFragment* create();

    // All in points of the scaled world: the offset from the emitter, the emitter's
    // scaled point when the piece was thrown, per second, and per second squared
    // away from the emitter (negative: towards it).
    engine::Vec3 position;
    engine::Vec3 startPosition;
    engine::Vec3 velocity;
    float radialAccel = 0.0f;

protected:
    ExplosionFragment() = default;
};
