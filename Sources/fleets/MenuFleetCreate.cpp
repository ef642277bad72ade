#include "fleets/MenuFleetCreate.h"

#include "foundation/KVLog.h"

#include <new>

MenuFleetCreate* MenuFleetCreate::create(const CreatedCallback& onCreated) {
    auto* popup = new (std::nothrow) MenuFleetCreate(onCreated);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetCreate::MenuFleetCreate(const CreatedCallback& onCreated) : _onCreated(onCreated) {
    KVLog("MenuFleetCreate create (%p)", static_cast<void*>(this));
}

MenuFleetCreate::~MenuFleetCreate() { KVLog("MenuFleetCreate destroy (%p)", static_cast<void*>(this)); }

std::string MenuFleetCreate::getDescription() const { return "MenuFleetCreate"; }
