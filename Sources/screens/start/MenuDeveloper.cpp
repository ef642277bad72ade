#include "screens/start/MenuDeveloper.h"

#include "foundation/KVLog.h"

#include <new>

MenuDeveloper* MenuDeveloper::create() {
    auto* dialog = new (std::nothrow) MenuDeveloper();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuDeveloper::~MenuDeveloper() { KVLog("MenuDeveloper destroy (%p)", static_cast<void*>(this)); }

bool MenuDeveloper::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuDeveloper create (%p)", static_cast<void*>(this));
    // A plain text: the staff read it in every language.
    createHeaderWithText("DEVELOPER");
    return true;
}

std::string MenuDeveloper::getDescription() const { return "MenuDeveloper"; }
