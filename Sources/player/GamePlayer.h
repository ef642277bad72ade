// The client-side model of the player's account. For now only what the options
// read: the player id and the chat language of the profile, and the fleet manager
// the account owns. One instance, created on first use; engine thread.
#pragma once

#include "foundation/Variant.h"

#include <memory>
#include <string>

class ClanManager;

class GamePlayer {
public:
    static GamePlayer* getInstance();
    ~GamePlayer();

    VariantMap& getProfile() { return _profile; }
    const VariantMap& getProfile() const { return _profile; }

    int getPlayerID() const;
    std::string getChatLang() const;

    ClanManager* getClanManager() const { return _clanManager.get(); }

    // Shows the gold the account received since it was last shown. For now it only
    // counts the calls; the received-gold dialog comes with the account's gold.
    void handleShowGold() { ++_showGoldCount; }
    int getShowGoldCount() const { return _showGoldCount; }

private:
    GamePlayer();

    static GamePlayer* _instance;
    VariantMap _profile;
    std::unique_ptr<ClanManager> _clanManager;
    int _showGoldCount = 0;
};
