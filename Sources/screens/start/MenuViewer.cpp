#include "screens/start/MenuViewer.h"

#include "foundation/KVLog.h"

MenuViewer* MenuViewer::create() { return createScreen<MenuViewer>(); }

MenuViewer::MenuViewer() : MenuSceneLayer(kType) { KVLog("MenuViewer create (%p)", static_cast<void*>(this)); }

MenuViewer::~MenuViewer() { KVLog("MenuViewer destroy (%p)", static_cast<void*>(this)); }

std::string MenuViewer::getDescription() const { return "MenuViewer"; }
