#include "screens/start/MenuServers.h"

#include "foundation/KVLog.h"

#include <new>

MenuServers* MenuServers::create() {
    auto* dialog = new (std::nothrow) MenuServers();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuServers::~MenuServers() { KVLog("MenuServers destroy (%p)", static_cast<void*>(this)); }

bool MenuServers::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuServers create (%p)", static_cast<void*>(this));
    createHeaderWithText("LS_SERVERS");
    return true;
}

std::string MenuServers::getDescription() const { return "MenuServers"; }
