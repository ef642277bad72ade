/*
 * Fills a card in one go, from a server map or from separate values; with no setters, a card
 * changes later just by whole assignment.
 */
#include "community/ChatPlayer.h"

#include "foundation/Helper.h"

// A map without ClanIcon gives fleet icon 0, whereas the default card has -1.
ChatPlayer::ChatPlayer(const VariantMap& player)
    : _id(Helper::getMapInt(player, "ID")), _name(Helper::getMapString(player, "Name")),
      _icon(Helper::getMapInt(player, "Icon")), _paid(Helper::getMapInt(player, "Paid")),
      _clanName(Helper::getMapString(player, "ClanName")), _clanIcon(Helper::getMapInt(player, "ClanIcon")),
      _clanRole(Helper::getMapInt(player, "ClanRole")),
      _clanJoinUnlockTime(Helper::getMapInt(player, "ClanJoinUnlockTime")) {}

ChatPlayer::ChatPlayer(int id, const std::string& name, int icon, int paid, const std::string& clanName, int clanIcon,
                       int clanRole, int clanJoinUnlockTime)
    : _id(id), _name(name), _icon(icon), _paid(paid), _clanName(clanName), _clanIcon(clanIcon), _clanRole(clanRole),
      _clanJoinUnlockTime(clanJoinUnlockTime) {}
