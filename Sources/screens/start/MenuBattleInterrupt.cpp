#include "screens/start/MenuBattleInterrupt.h"

#include "foundation/KVLog.h"

#include <new>

MenuBattleInterrupt* MenuBattleInterrupt::create(const std::string& text) {
    auto* scene = new (std::nothrow) MenuBattleInterrupt(text);
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MenuBattleInterrupt::MenuBattleInterrupt(const std::string& text) : _text(text) {
    KVLog("MenuBattleInterrupt create (%p)", static_cast<void*>(this));
}

MenuBattleInterrupt::~MenuBattleInterrupt() { KVLog("MenuBattleInterrupt destroy (%p)", static_cast<void*>(this)); }
