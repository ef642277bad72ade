// The observer base of the fleet model: a screen that follows the player's fleet
// derives from it and overrides the changes it shows. The object is registered with
// the account's ClanManager from its construction to its destruction, so the manager
// never calls one that is gone. No data of its own. Engine thread only.
#pragma once

#include "foundation/Variant.h"
#include "player/EClanLeague.h"
#include "player/EClanRole.h"

#include <string>

class ClanManagerDelegate {
public:
    virtual ~ClanManagerDelegate();

    // A fleet map changed; `reason` names the message, `senderID` the acting player.
    virtual void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID);
    virtual void clanJoinedToLeague(int clanID, int senderID, EClanLeague league);
    virtual void clanMemberRoleChanged(int clanID, int senderID, int memberPlayerID, EClanRole role);

protected:
    ClanManagerDelegate();
    ClanManagerDelegate(const ClanManagerDelegate& other);
    ClanManagerDelegate& operator=(const ClanManagerDelegate&) { return *this; }
};
