/*
 * Holds a gold amount and a confirm action, and on confirm() takes itself off the scene before
 * running that action.
 */
#include "community/MenuShowReceivedGold.h"

#include "foundation/KVLog.h"

#include <new>

MenuShowReceivedGold* MenuShowReceivedGold::create(int gold, const MenuCallback& callback) {
    auto* dialog = new (std::nothrow) MenuShowReceivedGold(gold, callback);
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuShowReceivedGold::MenuShowReceivedGold(int gold, const MenuCallback& callback) : _gold(gold), _confirm(callback) {
    KVLog("MenuShowReceivedGold create (%p)", static_cast<void*>(this));
}

MenuShowReceivedGold::~MenuShowReceivedGold() { KVLog("MenuShowReceivedGold destroy (%p)", static_cast<void*>(this)); }

void MenuShowReceivedGold::confirm() {
    // The parent may hold the last reference, so this one keeps the dialog and its callback alive
    // until the action has returned.
    retain();
    removeFromParent();
    if (_confirm) {
        _confirm(this);
    }
    release();
}
