#include "screens/start/MenuSelectCapName.h"

#include "foundation/KVLog.h"

#include <new>

MenuSelectCapName* MenuSelectCapName::create() {
    auto* dialog = new (std::nothrow) MenuSelectCapName();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSelectCapName::~MenuSelectCapName() { KVLog("MenuSelectCapName destroy (%p)", static_cast<void*>(this)); }

bool MenuSelectCapName::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSelectCapName create (%p)", static_cast<void*>(this));
    createHeaderWithText("LS_SELECT_CAPTAIN_NAME");
    return true;
}

std::string MenuSelectCapName::getDescription() const { return "MenuSelectCapName"; }
