#include "screens/harbour/MenuReturnReward.h"

#include "foundation/KVLog.h"

#include <new>

MenuReturnReward* MenuReturnReward::create(int goldAmount) {
    auto* popup = new (std::nothrow) MenuReturnReward();
    if (popup && popup->init(goldAmount)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuReturnReward::~MenuReturnReward() { KVLog("MenuReturnReward destroy (%p)", static_cast<void*>(this)); }

bool MenuReturnReward::init(int goldAmount) {
    if (!MenuSimple::init(engine::Size(520.0f, 200.0f))) {
        return false;
    }
    _goldAmount = goldAmount;
    return true;
}

std::string MenuReturnReward::getDescription() const { return "MenuReturnReward"; }
