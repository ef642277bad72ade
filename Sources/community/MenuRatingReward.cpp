#include "community/MenuRatingReward.h"

#include "foundation/KVLog.h"

#include <new>

MenuRatingReward* MenuRatingReward::create(int place, int gold) {
    auto* dialog = new (std::nothrow) MenuRatingReward(place, gold);
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuRatingReward::MenuRatingReward(int place, int gold) : _place(place), _gold(gold) {
    KVLog("MenuRatingReward create (%p)", static_cast<void*>(this));
}

MenuRatingReward::~MenuRatingReward() { KVLog("MenuRatingReward destroy (%p)", static_cast<void*>(this)); }

// The action may open the next dialog on the same parent, so the dialog leaves first;
// it stays alive until the action has run.
void MenuRatingReward::collect() {
    retain();
    removeFromParent();
    if (_collect) {
        _collect(this);
    }
    release();
}
