#include "community/MenuInviteTopDuel.h"

#include "foundation/GameLogic.h"

#include <new>

MenuInviteTopDuel* MenuInviteTopDuel::create(const std::string& inviteKey, int inviterID, const std::string& name,
                                             int icon, int paid, int fleetID, const std::string& fleetName,
                                             int fleetIcon) {
    auto* banner = new (std::nothrow) MenuInviteTopDuel();
    if (!banner || !banner->init()) {
        delete banner;
        return nullptr;
    }
    banner->_inviteKey = inviteKey;
    banner->_inviterID = inviterID;
    banner->_name = name;
    banner->_icon = icon;
    banner->_paid = paid;
    banner->_fleetID = fleetID;
    banner->_fleetName = fleetName;
    banner->_fleetIcon = fleetIcon;
    banner->autorelease();
    return banner;
}

void MenuInviteTopDuel::accept() {
    GameLogic::getInstance()->confirmDuelInvite(_inviteKey);
    removeFromParent();
}
