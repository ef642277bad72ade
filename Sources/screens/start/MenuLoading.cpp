#include "screens/start/MenuLoading.h"

#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"

#include <new>

MenuLoading* MenuLoading::create(bool maintenance) {
    auto* scene = new (std::nothrow) MenuLoading(maintenance);
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MenuLoading::MenuLoading(bool maintenance) : _maintenance(maintenance) {
    KVLog("MenuLoading create (%p)", static_cast<void*>(this));
}

MenuLoading::~MenuLoading() { KVLog("MenuLoading destroy (%p)", static_cast<void*>(this)); }

// A stopped logic (the connection was given up) stays here until the player reloads.
void MenuLoading::onEnter() {
    engine::Scene::onEnter();
    if (_maintenance) {
        return;
    }
    scheduleOnce(
        [](float) {
            GameLogic* logic = GameLogic::getInstance();
            if (logic->_isRunning) {
                GameLogic::initResources();
                logic->resetSceneLayer();
            }
        },
        kLoadingSeconds, "loadingDone");
}
