#include "screens/start/MenuSelectLanguage.h"

#include "foundation/KVLog.h"

#include <new>

MenuSelectLanguage* MenuSelectLanguage::create(const std::string& currentCode) {
    auto* dialog = new (std::nothrow) MenuSelectLanguage();
    if (dialog && dialog->init(currentCode)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSelectLanguage::~MenuSelectLanguage() { KVLog("MenuSelectLanguage destroy (%p)", static_cast<void*>(this)); }

bool MenuSelectLanguage::init(const std::string& /*currentCode*/) {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSelectLanguage create (%p)", static_cast<void*>(this));
    createHeaderWithText("LS_LANGUAGE");
    return true;
}

std::string MenuSelectLanguage::getDescription() const { return "MenuSelectLanguage"; }
