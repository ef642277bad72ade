#include "screens/start/MenuSettingAdvanced.h"

#include "foundation/KVLog.h"

#include <new>

MenuSettingAdvanced* MenuSettingAdvanced::create() {
    auto* dialog = new (std::nothrow) MenuSettingAdvanced();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSettingAdvanced::~MenuSettingAdvanced() { KVLog("MenuSettingAdvanced destroy (%p)", static_cast<void*>(this)); }

bool MenuSettingAdvanced::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSettingAdvanced create (%p)", static_cast<void*>(this));
    createHeaderWithText("LS_MAIN_ADVANCED");
    return true;
}

std::string MenuSettingAdvanced::getDescription() const { return "MenuSettingAdvanced"; }
