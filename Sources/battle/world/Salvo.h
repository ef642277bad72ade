// One salvo: the hits of one weapon class of one shooter on one target, gathered
// while its shells land. For now the record is only its ids and weapon class;
// nothing is gathered into it. Held by value by the battle's registry (ShipCache);
// engine thread.
#pragma once

struct Salvo {
    int id = -1;
    int weaponClass = 0;
    int shooterShipID = -1;
    int targetShipID = -1;
};
