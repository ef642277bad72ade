// The banner that invites the player into another player's fleet. For now the node
// alone, keeping the invitation it was made for; accepting it joins the fleet with
// the invite key. The fleet model adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "engine/Node.h"

#include <new>
#include <string>

class MenuInviteTopFleet : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuInviteTopFleet* create(const std::string& inviteKey, int inviterID, const std::string& inviterName,
                                      int inviterIcon, int inviterPaid, int clanID, const std::string& clanName,
                                      int clanIcon) {
        auto* banner = new (std::nothrow) MenuInviteTopFleet();
        if (banner && banner->init()) {
            banner->_inviteKey = inviteKey;
            banner->_inviterID = inviterID;
            banner->_inviterName = inviterName;
            banner->_inviterIcon = inviterIcon;
            banner->_inviterPaid = inviterPaid;
            banner->_clanID = clanID;
            banner->_clanName = clanName;
            banner->_clanIcon = clanIcon;
            banner->autorelease();
            return banner;
        }
        delete banner;
        return nullptr;
    }

    const std::string& getInviteKey() const { return _inviteKey; }
    int getInviterID() const { return _inviterID; }
    const std::string& getInviterName() const { return _inviterName; }
    int getInviterIcon() const { return _inviterIcon; }
    int getInviterPaid() const { return _inviterPaid; }
    int getClanID() const { return _clanID; }
    const std::string& getClanName() const { return _clanName; }
    int getClanIcon() const { return _clanIcon; }

private:
    MenuInviteTopFleet() = default;

    std::string _inviteKey;
    int _inviterID = 0;
    std::string _inviterName;
    int _inviterIcon = 0;
    int _inviterPaid = 0;
    int _clanID = 0;
    std::string _clanName;
    int _clanIcon = 0;
};
