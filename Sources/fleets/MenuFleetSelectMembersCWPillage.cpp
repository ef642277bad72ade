/*
 * Supplies the member screen with the rules and data of one pillage. init() takes the maximum and
 * the class limits from Config and passes them to the base, which in turn calls
 * requestClanMembersFree(); the reply goes through onMembersReply() to processMembers(). Changes
 * are stored through ConquerManager under the same pillage ID.
 */
#include "fleets/MenuFleetSelectMembersCWPillage.h"

#include "fleets/ConquerManager.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

#include <limits>

MenuFleetSelectMembersCWPillage* MenuFleetSelectMembersCWPillage::create(int pillageID) {
    return createScreen<MenuFleetSelectMembersCWPillage>(pillageID);
}

MenuFleetSelectMembersCWPillage::MenuFleetSelectMembersCWPillage(int pillageID) : _pillageID(pillageID) {}

std::string MenuFleetSelectMembersCWPillage::getDescription() const { return "MenuFleetSelectMembersCWPillage"; }

bool MenuFleetSelectMembersCWPillage::init() {
    if (!ConquerManager::getInstance()->getPillage(_pillageID)) {
        KVLog("MenuFleetSelectMembersCWPillage::init() -> pillage not found [%i]", _pillageID);
        return false;
    }
    ClassCounts limits;
    for (int shipClass = 0; shipClass < SHIP_CLASS_MAX; ++shipClass) {
        const int limit = Config::_cwPillageShipClassCountMax[static_cast<size_t>(shipClass)];
        // The largest int marks a class without a limit, and such a class gets no entry. If all
        // classes are unlimited the map stays empty, and the base then hides its limits block.
        if (limit != std::numeric_limits<int>::max()) {
            limits[static_cast<EShipClass>(shipClass)] = limit;
        }
    }
    return MenuFleetSelectMembers::init(Config::get(ConfigKey::PillageBattleMembers), limits);
}

void MenuFleetSelectMembersCWPillage::requestClanMembersFree() {
    ConquerManager::getInstance()->requestClanMembersPillageFree(
        _pillageID, false, this, [this](const VariantMap& reply) { onMembersReply(reply); });
}

void MenuFleetSelectMembersCWPillage::onMembersReply(const VariantMap& reply) {
    const int clanID = GamePlayer::getInstance()->getClanManager()->getClanID();
    // Looked up again because the pillage held at init() may have changed or gone by the time the
    // reply arrives; without it the assignment is empty.
    const VariantMap* pillage = ConquerManager::getInstance()->getPillage(_pillageID);
    VariantVector assignment;
    // The test against 0 keeps a player without a fleet from matching an attacker ID of 0.
    if (pillage && clanID != 0 && clanID == ConquerManager::getPillageAttackerClanID(*pillage)) {
        assignment = ConquerManager::getPillageAttackers(*pillage);
    }
    processMembers(Helper::getMapVector(reply, "members"), assignment);
}

void MenuFleetSelectMembersCWPillage::setBattleMember(int playerID, int shipID) {
    ConquerManager::getInstance()->setPillageMember(_pillageID, playerID, shipID);
}
