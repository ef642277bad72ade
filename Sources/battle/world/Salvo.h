// One salvo: the hits of one weapon class of one shooter on one target within half
// a second of the first, shown as one flying number. The hit ship fills it; the
// battle's registry (ShipCache) holds the records by value. Engine thread.
#pragma once

struct Salvo {
    int id = -1;
    // Battle clock when the latest hit's projectile was fired.
    float timeShoot = 0.0f;
    // Battle clock of the first hit.
    float timeHit = 0.0f;
    int weaponClass = 0;
    int shooterShipID = -1;
    int targetShipID = -1;
    int damage = 0;
    // The sum of the critical levels of the hits: 1 for a double, 2 for a triple.
    int critical = 0;
    bool shipSunken = false;
    // The latest hit point relative to the target's position.
    float hitX = 0.0f;
    float hitY = 0.0f;
    float hitZ = 0.0f;
};
