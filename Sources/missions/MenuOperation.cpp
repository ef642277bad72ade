#include "missions/MenuOperation.h"

#include "foundation/KVLog.h"

MenuOperation* MenuOperation::create() { return createScreen<MenuOperation>(); }

MenuOperation::MenuOperation() : MenuSceneLayer(kType) { KVLog("MenuOperation create (%p)", static_cast<void*>(this)); }

MenuOperation::~MenuOperation() { KVLog("MenuOperation destroy (%p)", static_cast<void*>(this)); }

std::string MenuOperation::getDescription() const { return "MenuOperation"; }
