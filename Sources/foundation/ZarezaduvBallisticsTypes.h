// The records of the gun ballistics tables that the game-data service builds and keeps
// for the whole run: one point of a shell's integrated path, the surface-fire table of
// a gun and its anti-aircraft table for one height bucket. Plain values; the battle
// reads them on the engine thread through Zarezaduv.
#pragma once

#include <vector>

// Distances and heights in path units (19 per world unit), speeds in path units per
// path step (1/20 s).
struct SZarezaduvPoint {
    float distance = 0.0f;
    float height = 0.0f;
    float vx = 0.0f;
    float vh = 0.0f;
};

// The gun's GUN row and its DIST range table; distances in world units, times in seconds.
struct SZarezaduvGunData {
    int serial = 0;
    float maxDistance = 0.0f;
    float angleAtMaxDistance = 0.0f;
    float calibre = 0.0f;
    float shellMass = 0.0f;
    float angleMaxVertical = 0.0f;
    float muzzleSpeed = 0.0f;
    int heDamage = 0;
    int shellType = 0;
    float taskSpeed = 0.0f;
    float reloadTime = 0.0f;
    int turretType = 0;
    bool aaw = false;
    int hitRadius = 0;
    int aaDamage = 0;
    // One entry per DIST elevation column, in the column order of the service's list.
    std::vector<float> distances;
    std::vector<float> times;
};

// Where a gun's shells reach one height: `distances` holds, for the elevations
// angleMaxVertical, angleMaxVertical - 1, ... down to angleMin, the horizontal distance
// in path units at which the shell gets there.
struct SZarezaduvAAWGunData {
    int height = 0;
    float maxDistance = 0.0f;
    int angleAtMaxDistance = 0;
    int angleMaxVertical = 0;
    int angleMin = 0;
    std::vector<float> distances;
};
