#include "battle/scene/BattleScene.h"

#include "battle/view/GameCamera.h"
#include "foundation/KVLog.h"

#include <new>

BattleScene* BattleScene::_instance = nullptr;

BattleScene* BattleScene::create() {
    auto* scene = new (std::nothrow) BattleScene();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

BattleScene::BattleScene() {
    KVLog("BattleScene create (%p)", static_cast<void*>(this));
    _instance = this;
    camera = new GameCamera(this);
}

BattleScene::~BattleScene() {
    KVLog("BattleScene destroy (%p)", static_cast<void*>(this));
    delete camera;
    if (_instance == this) {
        _instance = nullptr;
    }
}
