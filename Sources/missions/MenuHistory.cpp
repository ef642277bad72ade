#include "missions/MenuHistory.h"

#include "foundation/KVLog.h"

MenuHistory* MenuHistory::create(int index) { return createScreen<MenuHistory>(index); }

MenuHistory::MenuHistory(int index) : MenuSceneLayer(kType), _index(index) {
    KVLog("MenuHistory create (%p)", static_cast<void*>(this));
}

MenuHistory::~MenuHistory() { KVLog("MenuHistory destroy (%p)", static_cast<void*>(this)); }

std::string MenuHistory::getDescription() const { return "MenuHistory"; }
