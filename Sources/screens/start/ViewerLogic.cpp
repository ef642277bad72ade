#include "screens/start/ViewerLogic.h"

#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "ui/MenuSceneLayer.h"

int ViewerLogic::_backClicks = 0;

void ViewerLogic::btnBackClick(engine::Ref* /*sender*/) {
    ++_backClicks;
    KVLog("ViewerLogic::btnBackClick()");
    if (MenuSceneLayer* viewer = MenuSceneLayer::create(kViewerScreenType)) {
        GameLogic::getInstance()->transitionToSceneLayer(viewer, 1.0f, engine::Color3B(255, 255, 255));
    }
}
