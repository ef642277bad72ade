#include "screens/fleet_development/MenuCrew.h"

#include "foundation/KVLog.h"

MenuCrew* MenuCrew::create() { return createScreen<MenuCrew>(); }

MenuCrew::MenuCrew() : MenuSceneLayer(kType) { KVLog("MenuCrew create (%p)", static_cast<void*>(this)); }

MenuCrew::~MenuCrew() { KVLog("MenuCrew destroy (%p)", static_cast<void*>(this)); }

std::string MenuCrew::getDescription() const { return "MenuCrew"; }
