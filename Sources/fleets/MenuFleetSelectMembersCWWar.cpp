/*
 * Supplies the member screen with the rules and data of one war. The maximum and the class limits
 * belong to the city being defended, while the current assignment comes from whichever side of the
 * war the player's fleet is on. The base init() triggers the member request, and its reply is
 * joined with that assignment before the rows are built.
 */
#include "fleets/MenuFleetSelectMembersCWWar.h"

#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

MenuFleetSelectMembersCWWar* MenuFleetSelectMembersCWWar::create(int warID) {
    return createScreen<MenuFleetSelectMembersCWWar>(warID);
}

MenuFleetSelectMembersCWWar::MenuFleetSelectMembersCWWar(int warID) : _warID(warID) {}

std::string MenuFleetSelectMembersCWWar::getDescription() const { return "MenuFleetSelectMembersCWWar"; }

bool MenuFleetSelectMembersCWWar::init() {
    const VariantMap* war = ConquerManager::getInstance()->getWar(_warID);
    if (!war) {
        KVLog("MenuFleetSelectMembersCWWar::init() -> war not found [%i]", _warID);
        return false;
    }
    const int cityID = ConquerManager::getWarDefenderCityID(*war);
    const Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap& city = data->getCWCityData(data->getCWCountryIDByCityID(cityID), cityID);
    // These three entries exist even when a limit is 0, so the map is never empty and the limits
    // block stays visible; updateLimits() hides the mark of a class whose limit is 0.
    const ClassCounts limits{{SHIP_CLASS_BB, Helper::getMapInt(city, "LimitBB")},
                             {SHIP_CLASS_CV, Helper::getMapInt(city, "LimitCV")},
                             {SHIP_CLASS_SS, Helper::getMapInt(city, "LimitSS")}};
    return MenuFleetSelectMembers::init(Helper::getMapInt(city, "LimitShip"), limits);
}

void MenuFleetSelectMembersCWWar::requestClanMembersFree() {
    ConquerManager::getInstance()->requestClanMembersWarFree(
        _warID, false, this, [this](const VariantMap& reply) { onMembersReply(reply); });
}

void MenuFleetSelectMembersCWWar::onMembersReply(const VariantMap& reply) {
    ConquerManager* conquer = ConquerManager::getInstance();
    const int clanID = GamePlayer::getInstance()->getClanManager()->getClanID();
    // The war is fetched anew, as it may have changed or gone since the request was sent.
    const VariantMap* war = conquer->getWar(_warID);
    VariantVector assignment;
    // Without a war or a fleet, or with a fleet on neither side, the assignment stays empty and
    // the members are still listed, none of them preassigned by this reply.
    if (war && clanID != 0) {
        if (clanID == ConquerManager::getWarAttackerClanID(*war)) {
            assignment = ConquerManager::getWarAttackers(*war);
        } else if (clanID == conquer->getWarDefenderClanID(*war)) {
            assignment = ConquerManager::getWarDefenders(*war);
        }
    }
    processMembers(Helper::getMapVector(reply, "members"), assignment);
}

void MenuFleetSelectMembersCWWar::setBattleMember(int playerID, int shipID) {
    ConquerManager::getInstance()->setWarMember(_warID, playerID, shipID);
}
