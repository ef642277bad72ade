// The local game controller: offline battles (missions, the tutorial, the viewer)
// simulated on the device. For now it only steers the player's ship; the other
// orders come with the offline controller. Owned by GameLogic; engine thread.
#pragma once

#include "battle/scene/GameController.h"

class GameControllerClient : public GameController {
public:
    GameControllerClient() = default;
    ~GameControllerClient() override = default;

    void setShipAngle(float angle) override;
};
