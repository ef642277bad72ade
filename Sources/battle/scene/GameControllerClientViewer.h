// The local game controller of the developer viewer's battles: as the offline one,
// except that leaving goes back through the viewer. Created and deleted by the
// application controller; engine thread.
#pragma once

#include "battle/scene/GameControllerClient.h"

class GameControllerClientViewer : public GameControllerClient {
public:
    GameControllerClientViewer();

    void exit() override;
};
