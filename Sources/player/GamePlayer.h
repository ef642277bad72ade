// The client-side model of the player's account. For now only what the options and
// the server session read: the player id, the chat language, the active nation slot
// and ship of the profile, the fleet manager the account owns, and the steps of the
// profile's life cycle the login calls (adopting the server's profile, a reset, the
// modifier bits), which for now only take the values as they come. One instance,
// created on first use; engine thread.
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

    // The active nation slot (-1 when none) and the active ship (0 when none).
    int getSlot() const;
    int getActiveShipID() const;
    // The server's profile replaces the account's.
    void loadProfile(const VariantMap& profile);
    // Back to an empty local account; `restart` also restarts the screens.
    void resetProfile(bool restart);
    void setModifierBits(int bits) { _modifierBits = bits; }
    int getModifierBits() const { return _modifierBits; }
    int getLoadProfileCount() const { return _loadProfileCount; }
    int getResetProfileCount() const { return _resetProfileCount; }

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
    int _modifierBits = 0;
    int _loadProfileCount = 0;
    int _resetProfileCount = 0;
};
