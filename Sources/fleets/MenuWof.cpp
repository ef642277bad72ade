#include "fleets/MenuWof.h"

#include "foundation/KVLog.h"

MenuWof* MenuWof::create(int league) { return createScreen<MenuWof>(league); }

MenuWof::MenuWof(int league) : MenuSceneLayer(kType), _league(league) {
    KVLog("MenuWof create (%p)", static_cast<void*>(this));
}

MenuWof::~MenuWof() { KVLog("MenuWof destroy (%p)", static_cast<void*>(this)); }

std::string MenuWof::getDescription() const { return "MenuWof"; }
