#include "screens/harbour/MenuBuildingInfo.h"

#include "foundation/KVLog.h"

#include <new>

MenuBuildingInfo* MenuBuildingInfo::create(EBuildingType type) {
    auto* popup = new (std::nothrow) MenuBuildingInfo(type);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuBuildingInfo::MenuBuildingInfo(EBuildingType type) : _type(type) {
    KVLog("MenuBuildingInfo create (%p)", static_cast<void*>(this));
}

MenuBuildingInfo::~MenuBuildingInfo() { KVLog("MenuBuildingInfo destroy (%p)", static_cast<void*>(this)); }

std::string MenuBuildingInfo::getDescription() const { return "MenuBuildingInfo"; }
