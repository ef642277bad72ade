#include "fleets/MenuFleetBookmarks.h"

#include "foundation/KVLog.h"

#include <new>

MenuFleetBookmarks* MenuFleetBookmarks::create() {
    auto* popup = new (std::nothrow) MenuFleetBookmarks();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetBookmarks::MenuFleetBookmarks() { KVLog("MenuFleetBookmarks create (%p)", static_cast<void*>(this)); }

MenuFleetBookmarks::~MenuFleetBookmarks() { KVLog("MenuFleetBookmarks destroy (%p)", static_cast<void*>(this)); }

std::string MenuFleetBookmarks::getDescription() const { return "MenuFleetBookmarks"; }
