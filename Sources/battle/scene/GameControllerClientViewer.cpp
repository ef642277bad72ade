#include "battle/scene/GameControllerClientViewer.h"

#include "foundation/KVLog.h"
#include "screens/start/ViewerLogic.h"

GameControllerClientViewer::GameControllerClientViewer() : GameControllerClient(Quiet()) {
    KVLog("GameControllerClientViewer create (%p)", static_cast<void*>(this));
}

// The viewer may delete this controller on the way back: nothing follows the call.
void GameControllerClientViewer::exit() {
    KVLog("GameControllerClientViewer exit (%p)", static_cast<void*>(this));
    ViewerLogic::getInstance()->btnBackClick(nullptr);
}
