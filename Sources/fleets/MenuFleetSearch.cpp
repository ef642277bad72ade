#include "fleets/MenuFleetSearch.h"

#include "foundation/KVLog.h"

#include <new>

MenuFleetSearch* MenuFleetSearch::_instance = nullptr;

MenuFleetSearch* MenuFleetSearch::create() {
    auto* popup = new (std::nothrow) MenuFleetSearch();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetSearch::MenuFleetSearch() {
    _instance = this;
    KVLog("MenuFleetSearch create (%p)", static_cast<void*>(this));
}

MenuFleetSearch::~MenuFleetSearch() {
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuFleetSearch destroy (%p)", static_cast<void*>(this));
}

std::string MenuFleetSearch::getDescription() const { return "MenuFleetSearch"; }
