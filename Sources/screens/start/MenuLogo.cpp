#include "screens/start/MenuLogo.h"

#include "engine/FileUtils.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"

#include <new>

MenuLogo* MenuLogo::create() {
    auto* scene = new (std::nothrow) MenuLogo();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MenuLogo::MenuLogo() { KVLog("MenuLogo create (%p)", static_cast<void*>(this)); }

MenuLogo::~MenuLogo() { KVLog("MenuLogo destroy (%p)", static_cast<void*>(this)); }

// Checked once the scene shows, so the start logic begins after the first frame.
void MenuLogo::onEnter() {
    engine::Scene::onEnter();
    scheduleOnce(
        [](float) {
            engine::FileUtils* files = engine::FileUtils::getInstance();
            if (!files->isFileExist(files->fullPathForFilename(kKnownResource))) {
                KVLog("MenuLogo::onEnter() -> resources not found [%s]", kKnownResource);
                return;
            }
            GameLogic::getInstance()->runLogic();
        },
        0.0f, "findResources");
}
