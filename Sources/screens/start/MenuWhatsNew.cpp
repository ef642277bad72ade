#include "screens/start/MenuWhatsNew.h"

#include "foundation/KVLog.h"

#include <new>

MenuWhatsNew* MenuWhatsNew::create() {
    auto* dialog = new (std::nothrow) MenuWhatsNew();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuWhatsNew::~MenuWhatsNew() { KVLog("MenuWhatsNew destroy (%p)", static_cast<void*>(this)); }

bool MenuWhatsNew::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuWhatsNew create (%p)", static_cast<void*>(this));
    createHeaderWithText("LS_WHATS_NEW_TITLE");
    return true;
}

std::string MenuWhatsNew::getDescription() const { return "MenuWhatsNew"; }
