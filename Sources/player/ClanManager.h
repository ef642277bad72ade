// The player's fleet, kept in the account map of its owning GamePlayer. For now only
// what the options call: the fleet id and the fleet-notification switch.
// Owned by GamePlayer; engine thread.
#pragma once

class GamePlayer;

class ClanManager {
public:
    explicit ClanManager(GamePlayer* owner) : _owner(owner) {}

    int getClanID() const;
    // Asks the server to switch the fleet notifications on or off.
    void enableClanNotifications(bool enable);

private:
    GamePlayer* _owner;
};
