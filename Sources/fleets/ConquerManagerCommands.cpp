// The commands of ConquerManager and the rule checks they and the screens share. The
// commands that change the war are sent without a handler of their own: the answer is
// the push of the same name. The server checks every rule again; these only spare it
// the commands it would refuse.
#include "fleets/ConquerManager.h"

#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

#include <cstdio>
#include <string>

namespace {

// Fetched anew on each call, so nothing here holds a pointer to the account between commands.
GamePlayer* player() { return GamePlayer::getInstance(); }

ClanManager* clans() { return player()->getClanManager(); }

// Officers and below need a city to manage before they may act for the fleet.
bool isAboveOfficer() { return player()->getClanRole() > CLAN_ROLE_OFFICER; }

// Hands over no owner and no callback, so a command that returns true has been sent, not yet
// accepted. The stores change when ConquerManager's handler receives the push.
void send(const std::string& command, const VariantMap& params) {
    GameServer::getInstance()->sendProfileCommand(command, params);
}

// Passes the caller's delegate and callback along, so the answer goes to the screen that asked.
// The request methods built on this store nothing in the manager and return no result.
void sendForCaller(const std::string& command, const VariantMap& params, GameServerDelegate* owner,
                   const ConquerManager::Callback& callback) {
    GameServer::getInstance()->sendProfileCommand(command, params, owner, callback);
}

// Fills up to three integers into a pattern. Patterns must use int conversions alone and at most
// three of them; unused arguments are ignored, and snprintf cuts text that does not fit in 160
// bytes, terminator included.
std::string format(const char* pattern, int a, int b = 0, int c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

} // namespace

// ---- City commands.

bool ConquerManager::setCityManager(int countryID, int cityID, int managerID) {
    // Appointing a manager is tested against the clan head, while upgrading, moving resources,
    // choosing production and placing a ship are tested against the city's own manager.
    if (!isPlayerCityClanHead(countryID, cityID)) {
        KVLog("%s() -> player is not clan head", "setCityManager");
        return false;
    }
    send("setCityManager", VariantMap{{"cityID", cityID}, {"managerID", managerID}});
    return true;
}

// The tests run from rights to level to price, and the first that fails is logged. No steel is
// deducted here; the clan's new balance arrives with the push.
bool ConquerManager::upgradeCity(int countryID, int cityID) {
    if (!isPlayerCityManager(countryID, cityID)) {
        KVLog("%s() -> player is not city manager", "upgradeCity");
        return false;
    }
    const int level = getCityLevel(countryID, cityID);
    // Must come before the price lookup, which asks for level + 1. If the maximum were 5, a city
    // at level 4 would look up the data of level 5, while one at level 5 would stop here and never
    // ask for level 6.
    if (level >= Config::cityLevelMax) {
        KVLog("upgradeCity() -> last level reached");
        return false;
    }
    const int cost = Helper::getMapInt(Zarezaduv::getInstance()->getCWLevelData(level + 1), "CostSteel");
    // Steel equal to the cost is enough: with a cost of 500, a clan holding 500 passes and one
    // holding 499 is refused.
    if (clans()->getClanSteel() < cost) {
        KVLog("upgradeCity() -> insufficient steel");
        return false;
    }
    send("upgradeCity", VariantMap{{"cityID", cityID}});
    return true;
}

bool ConquerManager::moveCityResourcesToClan(int countryID, int cityID) {
    if (!isPlayerCityManager(countryID, cityID)) {
        KVLog("%s() -> player is not city manager", "moveCityResourcesToClan");
        return false;
    }
    send("moveCityResourcesToClan", VariantMap{{"cityID", cityID}});
    return true;
}

bool ConquerManager::setCityProduceResources(int countryID, int cityID, bool produceDebris, bool produceCrewPoints) {
    if (!isPlayerCityManager(countryID, cityID)) {
        KVLog("%s() -> player is not city manager", "setCityProduceResources");
        return false;
    }
    // Both switches are sent each time, so a caller that changes one must pass the present value
    // of the other.
    send("setCityProduceResources",
         VariantMap{{"cityID", cityID}, {"produceDebris", produceDebris}, {"produceCrewPoints", produceCrewPoints}});
    return true;
}

// Every member places or withdraws his own ship; withdrawing asks nothing of its state.
bool ConquerManager::setCityDefenderPlayerShip(int /*countryID*/, int cityID, int shipID) {
    // Tested before the ship is looked at, so withdrawing is refused during a war just as placing
    // is.
    if (isCityInWar(cityID)) {
        KVLog("setCityDefenderPlayerShip() -> cityID:%d in war", cityID);
        return false;
    }
    GamePlayer* account = player();
    // A shipID of 0 means withdraw and skips both tests. For a real ship, fuel and condition must
    // each reach their minimum; a value equal to the minimum passes.
    if (shipID != 0 && (account->getShipFuelPercent(shipID) < kDefenderMinFuelPercent ||
                        account->getShipConditionPercent(shipID) < kDefenderMinConditionPercent)) {
        KVLog("setCityDefenderPlayerShip(shipID[%i]) -> insufficient ship fuel or condition", shipID);
        return false;
    }
    send("setCityDefenderPlayerShip", VariantMap{{"cityID", cityID}, {"shipID", shipID}});
    return true;
}

// The server finds the city from the ship.
bool ConquerManager::placeCityDefenderShip(int countryID, int cityID, int shipID, int stage, int slot) {
    if (!isPlayerCityManager(countryID, cityID)) {
        KVLog("%s() -> player is not city manager", "placeCityDefenderShip");
        return false;
    }
    // As with a player's own ship, the line-up of defenders is frozen while the city is in a war.
    // The rights test comes first, so a player who is not the manager gets that reason in the log.
    if (isCityInWar(cityID)) {
        KVLog("placeCityDefenderShip() -> city in war");
        return false;
    }
    send("placeCityDefenderShip", VariantMap{{"shipID", shipID}, {"stage", stage}, {"slot", slot}});
    return true;
}

// ---- War and pillage commands.

bool ConquerManager::declareWar(int countryID, int cityID) {
    // An empty string from a check means allowed, and other text is the reason for refusal. The
    // true asks for the gold test as well; a caller passing false learns whether the other rules
    // hold, whatever the player's gold.
    const std::string reason = checkCanDeclareWar(countryID, cityID, true);
    if (!reason.empty()) {
        KVLog("declareWar() -> %s", reason.c_str());
        return false;
    }
    send("declareWar", VariantMap{{"defenderCityID", cityID}});
    return true;
}

bool ConquerManager::setWarMember(int warID, int playerID, int shipID) {
    const std::string reason = checkCanSetWarMembers(warID);
    if (!reason.empty()) {
        KVLog("%s(warID:%i) -> %s", "setWarMember", warID, reason.c_str());
        return false;
    }
    const VariantMap* war = getWar(warID);
    // The check above has already required the war to exist and the player's clan to be on one of
    // its sides, so false here means the attacker. The server is told the side because both clans
    // assign members to the same war.
    const bool defender = war != nullptr && getWarDefenderClanID(*war) == clans()->getClanID();
    send("setWarMember",
         VariantMap{{"warID", warID}, {"playerID", playerID}, {"shipID", shipID}, {"defender", defender}});
    return true;
}

bool ConquerManager::declarePillage(int countryID, int cityID) {
    const std::string reason = checkCanDeclarePillage(countryID, cityID, true);
    if (!reason.empty()) {
        KVLog("declarePillage() -> %s", reason.c_str());
        return false;
    }
    send("declarePillage", VariantMap{{"defenderCityID", cityID}});
    return true;
}

bool ConquerManager::setPillageMember(int pillageID, int playerID, int shipID) {
    const std::string reason = checkCanSetPillageMembers(pillageID);
    if (!reason.empty()) {
        KVLog("%s(pillageID:%i) -> %s", "setPillageMember", pillageID, reason.c_str());
        return false;
    }
    // No side is sent, unlike for a war: checkCanSetPillageMembers lets the attacking clan alone
    // assign members.
    send("setPillageMember", VariantMap{{"pillageID", pillageID}, {"playerID", playerID}, {"shipID", shipID}});
    return true;
}

// ---- Requests for the caller.

void ConquerManager::requestClanMembersCounts(int level, GameServerDelegate* owner, const Callback& callback) {
    sendForCaller("requestClanMembersCounts", VariantMap{{"level", level}}, owner, callback);
}

void ConquerManager::requestClanMembersAll(bool addShips, GameServerDelegate* owner, const Callback& callback) {
    sendForCaller("requestClanMembersAll", VariantMap{{"addShips", addShips}}, owner, callback);
}

void ConquerManager::requestClanMembersWarFree(int excludeWarID, bool addShips, GameServerDelegate* owner,
                                               const Callback& callback) {
    sendForCaller("requestClanMembersWarFree", VariantMap{{"excludeWarID", excludeWarID}, {"addShips", addShips}},
                  owner, callback);
}

void ConquerManager::requestClanMembersPillageFree(int excludePillageID, bool addShips, GameServerDelegate* owner,
                                                   const Callback& callback) {
    sendForCaller("requestClanMembersPillageFree",
                  VariantMap{{"excludePillageID", excludePillageID}, {"addShips", addShips}}, owner, callback);
}

void ConquerManager::requestPlayerShips(int playerID, GameServerDelegate* owner, const Callback& callback) {
    sendForCaller("requestPlayerShips", VariantMap{{"playerID", playerID}}, owner, callback);
}

// ---- Checks.

bool ConquerManager::isPlayerClanBattleOpen() const {
    // The player's own battle hour comes from the clan map of ClanManager. The check for any other
    // clan takes the hour from getClanBattleHour instead, and ClanManager turns either hour into
    // open or closed.
    return clans()->isClanBattleOpen(Helper::getMapInt(clans()->getClan(), "BattleHour"));
}

bool ConquerManager::isClanBattleOpen(int clanID) const { return clans()->isClanBattleOpen(getClanBattleHour(clanID)); }

// Steps 1 to 5 of both declarations: who may declare at all.
std::string ConquerManager::checkCanDeclare(int cityID) const {
    const ClanManager* manager = clans();
    // The order of these tests decides which reason is reported when several apply. A player
    // without a clan hears of that first, before his role, league or ban is considered.
    if (manager->getClanID() == 0) {
        return format("player (id:%i) not in clan", player()->getPlayerID());
    }
    if (cityID == 0) {
        return "no defender city";
    }
    if (!isAboveOfficer()) {
        return "insufficient privileges";
    }
    if (manager->getClanLeague() != CLAN_LEAGUE_CONQUEROR) {
        return "your clan not in Conqueror league";
    }
    // Times left are compared with 1 throughout these checks: 0 or less is no restriction, and 1
    // second still refuses.
    if (manager->getClanCWBanTimeLeft() >= 1) {
        return "your clan banned for cw attacks";
    }
    return std::string();
}

// A war is fought inside the defender's daily battle window.
std::string ConquerManager::checkCanDeclareWar(int countryID, int cityID, bool checkGold) const {
    std::string reason = checkCanDeclare(cityID);
    if (!reason.empty()) {
        return reason;
    }
    const int clanID = clans()->getClanID();
    // One attack at a time for each clan: a war it is already waging as the attacker blocks a
    // second. The search goes by clan, so it also counts a war that another member declared.
    if (isClanInWarAttack(clanID)) {
        return format("attacker clan (id:%i) already attacks another city", clanID);
    }
    if (isCityInWar(cityID)) {
        return format("defender city (id:%i) already under attack", cityID);
    }
    if (!isPlayerClanBattleOpen()) {
        return "attacker clan is closed for battles";
    }
    const int ownerID = getCityFleetID(countryID, cityID);
    // An owner of 0 means no fleet holds the city. There is then no battle window to respect, and
    // the city can be attacked at any hour the attacker's own window allows.
    if (ownerID != 0 && !isClanBattleOpen(ownerID)) {
        return "defender clan is closed for war";
    }
    if (const int left = getCityTimeToUnlock(countryID, cityID); left >= 1) {
        return format("defender city (id:%i) cannot be attacked for %i seconds", cityID, left);
    }
    // The lock tested before this one belongs to the city and holds for every attacker. This one
    // concerns the player's own fleet, so a city open to others can still be closed to it.
    if (const int left = getCityTimeToUnlockForFleet(cityID); left >= 1) {
        return format("defender city (id:%i) cannot be attacked by attacker clan (id:%i) for %i seconds", cityID,
                      clanID, left);
    }
    // Gold comes last, so with checkGold false the result covers each of the other rules. The
    // player's own gold is tested, not the clan's.
    if (checkGold && player()->getGold() < Config::get("CWBattleCostGold")) {
        return "insufficient gold";
    }
    return std::string();
}

// A pillage is fought against an owned city's defender ships outside its owner's window.
std::string ConquerManager::checkCanDeclarePillage(int countryID, int cityID, bool checkGold) const {
    std::string reason = checkCanDeclare(cityID);
    if (!reason.empty()) {
        return reason;
    }
    const int clanID = clans()->getClanID();
    if (isClanInPillageAttack(clanID)) {
        return format("attacker clan (id:%i) already pillages another city", clanID);
    }
    // A pillage is refused by a war or another pillage on the city, whereas checkCanDeclareWar
    // looks at wars alone.
    if (isCityInWar(cityID)) {
        return format("defender city (id:%i) already in war", cityID);
    }
    if (isCityInPillage(cityID)) {
        return format("defender city (id:%i) already in pillage", cityID);
    }
    if (!isPlayerClanBattleOpen()) {
        return "attacker clan is closed for battles";
    }
    const int ownerID = getCityFleetID(countryID, cityID);
    // Here an owner is required, the opposite of a war, where an unowned city passes. The test
    // must precede the window test, which needs a clan to ask about.
    if (ownerID == 0) {
        return "city has no defender fleet";
    }
    // The window test is the reverse of the one for a war: at an hour when a war on an owned city
    // may be declared, a pillage may not, and the other way round.
    if (isClanBattleOpen(ownerID)) {
        return "pillage is prohibited for open battle";
    }
    if (const int left = getCityTimeToUnlock(countryID, cityID); left >= 1) {
        return format("defender city (id:%i) cannot be attacked for %i seconds", cityID, left);
    }
    if (const int left = getCityTimeToUnlockPillage(countryID, cityID); left >= 1) {
        return format("defender city (id:%i) cannot be pillaged for %i seconds", cityID, left);
    }
    // Two waits share one message, and the fleet's wait for this city goes first. With 120 seconds
    // for the city and 300 for the clan's pillages the text says 120; with 0 and 300 it says 300.
    // The longer wait is then reported by a later check.
    int left = getCityTimeToUnlockForFleet(cityID);
    if (left < 1) {
        left = clans()->getClanTimeToUnlockPillage();
    }
    if (left >= 1) {
        return format("defender city (id:%i) cannot be attacked by fleet (id:%i) for %i seconds", cityID, clanID, left);
    }
    if (checkGold && player()->getGold() < Config::get("PillageBattleCostGold")) {
        return "insufficient gold";
    }
    return std::string();
}

// The manager of the attacked city acts for the fleet whatever his role; the server
// checks that he still manages it.
bool ConquerManager::isPlayerManagerOfCity(int cityID) const {
    const int playerID = player()->getPlayerID();
    // The player ID must not be 0, or a player without an ID would match a city whose manager ID
    // is 0. The country is looked up from the city because wars and pillages name the city alone.
    return playerID != 0 &&
           getCityManagerID(Zarezaduv::getInstance()->getCWCountryIDByCityID(cityID), cityID) == playerID;
}

std::string ConquerManager::checkCanSetWarMembers(int warID) const {
    const VariantMap* war = getWar(warID);
    if (war == nullptr) {
        return "city war not found";
    }
    // State 0 is pending. Once a war has left it, members can no longer be assigned.
    if (getWarState(*war) != 0) {
        return "city war state must be pending";
    }
    if (!isAboveOfficer() && !isPlayerManagerOfCity(getWarDefenderCityID(*war))) {
        return "insufficient privileges";
    }
    const int clanID = clans()->getClanID();
    // A clan ID of 0 is refused before the comparison, so a player outside any clan cannot match a
    // side whose ID is 0. Either side of the war may assign its own members.
    if (clanID == 0 || (clanID != getWarAttackerClanID(*war) && clanID != getWarDefenderClanID(*war))) {
        return "attempt to set clan members from unrelated clan";
    }
    return std::string();
}

std::string ConquerManager::checkCanSetPillageMembers(int pillageID) const {
    const VariantMap* pillage = getPillage(pillageID);
    if (pillage == nullptr) {
        return "pillage not found";
    }
    if (getPillageState(*pillage) != 0) {
        return "pillage state must be pending";
    }
    if (!isAboveOfficer() && !isPlayerManagerOfCity(getPillageDefenderCityID(*pillage))) {
        return "insufficient privileges";
    }
    const int clanID = clans()->getClanID();
    // Only the attacker's ID is compared: the defence consists of the ships already placed in the
    // city, so there are no members to choose for it.
    if (clanID == 0 || clanID != getPillageAttackerClanID(*pillage)) {
        return "attempt to set clan members from another clan";
    }
    return std::string();
}
