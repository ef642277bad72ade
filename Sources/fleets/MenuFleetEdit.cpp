#include "fleets/MenuFleetEdit.h"

#include "foundation/KVLog.h"

#include <new>

MenuFleetEdit* MenuFleetEdit::create(const VariantMap& clan, const EditedCallback& onEdited) {
    auto* popup = new (std::nothrow) MenuFleetEdit(clan, onEdited);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetEdit::MenuFleetEdit(const VariantMap& clan, const EditedCallback& onEdited)
    : _clan(clan), _onEdited(onEdited) {
    KVLog("MenuFleetEdit create (%p)", static_cast<void*>(this));
}

MenuFleetEdit::~MenuFleetEdit() { KVLog("MenuFleetEdit destroy (%p)", static_cast<void*>(this)); }

std::string MenuFleetEdit::getDescription() const { return "MenuFleetEdit"; }
