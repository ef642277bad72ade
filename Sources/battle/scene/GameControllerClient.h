// The local game controller: offline battles (missions, the tutorial, the viewer)
// simulated on the device. For now only the controller kind the application
// controller creates. Owned by GameLogic; engine thread.
#pragma once

#include "battle/scene/GameController.h"

class GameControllerClient : public GameController {
public:
    GameControllerClient() = default;
    ~GameControllerClient() override = default;
};
