#include "player/ClanManager.h"

#include "foundation/KVLog.h"
#include "player/GamePlayer.h"

int ClanManager::getClanID() const {
    const VariantMap& profile = _owner->getProfile();
    auto clan = profile.find("Clan");
    if (clan == profile.end()) {
        return 0;
    }
    const VariantMap& clanMap = clan->second.asValueMap();
    auto id = clanMap.find("ID");
    return id == clanMap.end() ? 0 : id->second.asInt();
}

void ClanManager::enableClanNotifications(bool enable) {
    KVLog("enableClanNotifications() -> enable[%i]", enable ? 1 : 0);
}
