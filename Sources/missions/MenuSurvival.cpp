#include "missions/MenuSurvival.h"

#include "foundation/KVLog.h"

MenuSurvival* MenuSurvival::create() { return createScreen<MenuSurvival>(); }

MenuSurvival::MenuSurvival() : MenuSceneLayer(kType) { KVLog("MenuSurvival create (%p)", static_cast<void*>(this)); }

MenuSurvival::~MenuSurvival() { KVLog("MenuSurvival destroy (%p)", static_cast<void*>(this)); }

std::string MenuSurvival::getDescription() const { return "MenuSurvival"; }
