#include "player/ClanManagerDelegate.h"

#include "player/ClanManager.h"
#include "player/GamePlayer.h"

ClanManagerDelegate::ClanManagerDelegate() { GamePlayer::getInstance()->getClanManager()->registerDelegate(this); }

// A copy is an observer of its own.
ClanManagerDelegate::ClanManagerDelegate(const ClanManagerDelegate& /*other*/) : ClanManagerDelegate() {}

// The account may already be gone at the end of the process; then nothing holds us.
ClanManagerDelegate::~ClanManagerDelegate() {
    if (GamePlayer* player = GamePlayer::getInstanceIfExists()) {
        if (ClanManager* manager = player->getClanManager()) {
            manager->unregisterDelegate(this);
        }
    }
}

void ClanManagerDelegate::clanChanged(int /*clanID*/, const VariantMap& /*clan*/, const std::string& /*reason*/,
                                      int /*senderID*/) {}

void ClanManagerDelegate::clanJoinedToLeague(int /*clanID*/, int /*senderID*/, EClanLeague /*league*/) {}

void ClanManagerDelegate::clanMemberRoleChanged(int /*clanID*/, int /*senderID*/, int /*memberPlayerID*/,
                                                EClanRole /*role*/) {}
