#include "fleets/MenuFleetDistribution.h"

#include "foundation/KVLog.h"

#include <new>

MenuFleetDistribution* MenuFleetDistribution::create() {
    auto* popup = new (std::nothrow) MenuFleetDistribution();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetDistribution::MenuFleetDistribution() { KVLog("MenuFleetDistribution create (%p)", static_cast<void*>(this)); }

MenuFleetDistribution::~MenuFleetDistribution() {
    KVLog("MenuFleetDistribution destroy (%p)", static_cast<void*>(this));
}

std::string MenuFleetDistribution::getDescription() const { return "MenuFleetDistribution"; }
