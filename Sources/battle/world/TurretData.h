// The description of one weapon mount as fire control reads it from the ship's data:
// which weapon it carries, where it stands on the hull and how far it may turn. A
// plain value, copied into the mount; engine thread.
#pragma once

struct TurretData {
    int index = 0;
    int weaponTRVQ = 0;
    int driveFlag = 0;
    // 0 faces forward, 1 faces aft.
    int controlFlag = 0;
    // 0 centre line, 1 port, 2 starboard, 3 both sides.
    int mountFlag = 0;
    int layerHeight = 0;
    int floorLayer = 0;
    // Sideways offset, and distance from the bow.
    int layerX = 0;
    int layerY = 0;
    // Firing arc, degrees.
    int angleLimitA = 0;
    int angleLimitB = 0;
    // Traverse limits, degrees.
    int driveLimitA = 0;
    int driveLimitB = 0;
};
