// The banner of another player's duel invitation, with the inviter's avatar and name;
// it counts its 12 s down on "Accept", and a tap accepts the duel by sending the
// invitation key back through the application controller. The session adds it to the
// topmost node. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTop.h"

#include <string>

class MenuInviteTopDuel : public MenuInviteTop {
public:
    static constexpr const char* kBackground = "menu_panel_back_dark.png";
    static constexpr float kLifetime = 12.0f;

    // Autoreleased, or null.
    static MenuInviteTopDuel* create(const std::string& inviteKey, int inviterID, const std::string& name, int icon,
                                     int paid, int fleetID, const std::string& fleetName, int fleetIcon) {
        return make(new (std::nothrow) MenuInviteTopDuel(), inviteKey, inviterID, name, icon, paid, fleetID, fleetName,
                    fleetIcon);
    }

    using MenuInviteTop::init;
    virtual bool init(const std::string& inviteKey, int inviterID, const std::string& name, int icon, int paid,
                      int fleetID, const std::string& fleetName, int fleetIcon);
    // Sends the key back.
    void onConfirmTouch() override;
    // What a tap does: accepts and fades the banner out.
    void accept();

    const std::string& getInviteKey() const { return _inviteKey; }
    int getInviterID() const { return _inviterID; }
    const std::string& getInviterName() const { return _name; }
    int getInviterIcon() const { return _icon; }
    int getInviterPaid() const { return _paid; }
    int getFleetID() const { return _fleetID; }
    const std::string& getFleetName() const { return _fleetName; }
    int getFleetIcon() const { return _fleetIcon; }

private:
    MenuInviteTopDuel() = default;

    std::string _inviteKey;
    int _inviterID = 0;
    std::string _name;
    int _icon = 0;
    int _paid = 0;
    int _fleetID = 0;
    std::string _fleetName;
    int _fleetIcon = 0;
};
