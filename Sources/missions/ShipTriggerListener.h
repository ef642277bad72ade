// What a scripted stage hears from its ship triggers: a ship came into the
// trigger's shape, is still in it (every update, the entering one included), or
// left it. Implemented by the stages that own triggers; engine thread.
#pragma once

class Ship;
class ShipTrigger;

class ShipTriggerListener {
public:
    virtual ~ShipTriggerListener() = default;

    virtual void shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) = 0;
    virtual void shipTriggerShipInside(ShipTrigger* trigger, Ship* ship) = 0;
    virtual void shipTriggerShipExited(ShipTrigger* trigger, Ship* ship) = 0;
};
