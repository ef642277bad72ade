// The card of a chat message's sender or recipient: a plain value, copied whole, so a
// message keeps its own copies. Any thread that owns the value.
#pragma once

#include "foundation/Variant.h"

#include <string>

class ChatPlayer {
public:
    // The empty card: nobody, fleet icon -1.
    ChatPlayer() = default;
    // A player map as the server sends it; a missing key reads as 0 or empty text.
    explicit ChatPlayer(const VariantMap& player);
    ChatPlayer(int id, const std::string& name, int icon, int paid, const std::string& clanName, int clanIcon,
               int clanRole, int clanJoinUnlockTime);

    int getID() const { return _id; }
    const std::string& getName() const { return _name; }
    int getIcon() const { return _icon; }
    int getPaid() const { return _paid; }
    const std::string& getClanName() const { return _clanName; }
    int getClanIcon() const { return _clanIcon; }
    int getClanRole() const { return _clanRole; }
    int getClanJoinUnlockTime() const { return _clanJoinUnlockTime; }

private:
    int _id = 0;
    std::string _name;
    int _icon = 0;
    int _paid = 0;
    std::string _clanName;
    int _clanIcon = -1;
    int _clanRole = 0;
    int _clanJoinUnlockTime = 0;
};
