// The banner that invites the player into another player's fleet, with the inviter's
// avatar and name and the fleet's emblem and name; it counts its 12 s down on
// "Accept", and a tap joins the fleet with the invitation key. The fleet model adds it
// to the topmost node. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTop.h"

#include <string>

class MenuInviteTopFleet : public MenuInviteTop {
public:
    static constexpr const char* kBackground = "menu_message_white_shadow.png";
    static constexpr float kLifetime = 12.0f;

    // Autoreleased, or null.
    static MenuInviteTopFleet* create(const std::string& inviteKey, int inviterID, const std::string& inviterName,
                                      int inviterIcon, int inviterPaid, int clanID, const std::string& clanName,
                                      int clanIcon) {
        return make(new (std::nothrow) MenuInviteTopFleet(), inviteKey, inviterID, inviterName, inviterIcon,
                    inviterPaid, clanID, clanName, clanIcon);
    }

    using MenuInviteTop::init;
    virtual bool init(const std::string& inviteKey, int inviterID, const std::string& inviterName, int inviterIcon,
                      int inviterPaid, int clanID, const std::string& clanName, int clanIcon);
    // Joins the fleet; the fleet model follows the reply.
    void onConfirmTouch() override;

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
