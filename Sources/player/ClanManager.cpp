/*
 * Keeps the player's fleet data inside the account profile and talks to the server about it.
 * Getters read the profile directly, so there is no second copy to keep in step. Commands first
 * check what can be known locally, then send; fleet, role and gold change only when the reply
 * arrives and its handler writes the server's numbers. Bookmarks are the exception: they change at
 * once, and a queue of sent additions lets a refusal take the right one back. Battle hours are
 * held and compared in GMT.
 */
#include "player/ClanManager.h"

#include "community/MenuInviteTopGameEventJoinedToFleet.h"
#include "engine/Node.h"
#include "fleets/ConquerManager.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/ServerReply.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kBannerZ = 15;

GameServer* server() { return GameServer::getInstance(); }

std::string localized(const char* key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Gives a list that can be changed in place. A missing entry, or one of another type, is replaced
// by an empty list inside the map, so what the caller adds lands in the profile and not in a
// temporary.
VariantVector& vectorAt(VariantMap& map, const char* key) {
    Variant& value = map[key];
    if (value.getType() != Variant::Type::VECTOR) {
        value = Variant(VariantVector());
    }
    return value.asValueVector();
}

// Returns the first map with this ID, or null. An ID of 0 means no item; without the early return
// it could match an entry whose ID reads as 0. The pointer leads into the list itself, so it must
// not be kept across a change of that list.
const VariantMap* findByID(const VariantVector& items, int id) {
    if (id == 0) {
        return nullptr;
    }
    for (const Variant& item : items) {
        if (item.getType() == Variant::Type::MAP && ClanManager::getClanInventoryItemID(item.asValueMap()) == id) {
            return &item.asValueMap();
        }
    }
    return nullptr;
}

} // namespace

// The owner is not copied: the profile, gold and role are reached through this pointer, so it must
// not be null and has to stay valid while the manager is used.
ClanManager::ClanManager(GamePlayer* owner) : _owner(owner) { registerResponseHandlers(); }

ClanManager::~ClanManager() { _delegates.clear(); }

// ---- State in the account.

VariantMap& ClanManager::getProfile() { return _owner->getProfile(); }

const VariantMap& ClanManager::getProfile() const { return _owner->getProfile(); }

// The version for writing. It creates an empty fleet record when there is none, so a mere call can
// add the "Clan" entry to the profile. The const version below only reads.
VariantMap& ClanManager::getClan() {
    Variant& clan = getProfile()["Clan"];
    if (clan.getType() != Variant::Type::MAP) {
        clan = Variant(VariantMap());
    }
    return clan.asValueMap();
}

const VariantMap& ClanManager::getClan() const { return Helper::getMapMap(getProfile(), "Clan"); }

int ClanManager::getClanInt(const char* key) const { return Helper::getMapInt(getClan(), key); }

int ClanManager::getClanID() const { return getClanInt("ID"); }

const VariantVector& ClanManager::getClanChatMessages() const {
    return Helper::getMapVector(getProfile(), "ClanChatMessages");
}
std::string ClanManager::getClanName() const { return Helper::getMapString(getClan(), "Name"); }
std::string ClanManager::getClanShortName() const { return Helper::getMapString(getClan(), "ShortName"); }
int ClanManager::getClanIcon() const { return getClanInt("Icon"); }
int ClanManager::getClanLevel() const { return getClanInt("Level"); }
EClanLeague ClanManager::getClanLeague() const { return static_cast<EClanLeague>(getClanInt("League")); }
int ClanManager::getClanGold() const { return getClanInt("Gold"); }
int ClanManager::getClanSteel() const { return getClanInt("Steel"); }
int ClanManager::getClanFuel() const { return getClanInt("Fuel"); }
int ClanManager::getClanDebris() const { return getClanInt("Debris"); }
int ClanManager::getClanCrewPoints() const { return getClanInt("CrewPoints"); }
int ClanManager::getClanCrew() const { return getClanInt("Crew"); }

int ClanManager::getClanRatingValue(EClanLeague league) const { return getClanLeagueInt("Rating", league); }

int ClanManager::getClanRatingPlace(EClanLeague league) const { return getClanLeagueInt("Place", league); }

int ClanManager::getClanRatingPlaceOld(EClanLeague league) const { return getClanLeagueInt("PlaceOld", league); }

// The values of a league are stored under the key with the league's name attached: "Place" for the
// master league is read from "PlaceMaster". A league without a suffix gives 0 and does not fall
// back to the bare key.
int ClanManager::getClanLeagueInt(const char* key, EClanLeague league) const {
    const std::string suffix = toRatingFieldSuffix(league);
    return suffix.empty() ? 0 : Helper::getMapInt(getClan(), key + suffix);
}

std::string ClanManager::toRatingFieldSuffix(EClanLeague league) {
    switch (league) {
    case CLAN_LEAGUE_EXPERT:
        return "Expert";
    case CLAN_LEAGUE_MASTER:
        return "Master";
    case CLAN_LEAGUE_CONQUEROR:
        return "Conqueror";
    // CLAN_LEAGUE_NONE ends here too, so a fleet outside the leagues gets an empty suffix and a
    // log line. Callers have to test for the empty string before they build a key.
    default:
        KVLog("toRatingFieldSuffix() -> invalid league:%d", static_cast<int>(league));
        return std::string();
    }
}

void ClanManager::setClanRatingValueLocal(EClanLeague league, int value) {
    const std::string suffix = toRatingFieldSuffix(league);
    // Without this test an invalid league would write a stray "Rating" entry that
    // getClanRatingValue() never reads.
    if (!suffix.empty()) {
        getClan()["Rating" + suffix] = Variant(value);
    }
}

// Takes the new totals, not differences, and overwrites all six stocks. A caller that knows only
// one of them must pass the current values for the rest.
void ClanManager::setClanResourcesLocal(int gold, int steel, int fuel, int debris, int crew, int crewPoints) {
    VariantMap& clan = getClan();
    clan["Gold"] = Variant(gold);
    clan["Steel"] = Variant(steel);
    clan["Fuel"] = Variant(fuel);
    clan["Debris"] = Variant(debris);
    clan["Crew"] = Variant(crew);
    clan["CrewPoints"] = Variant(crewPoints);
}

// The fleet record holds points in time, not remaining seconds, so the result shrinks by itself as
// the server clock runs and nothing has to count it down.
int ClanManager::timeLeftTo(const char* key) const { return server()->getTimeLeft(getClanInt(key)); }

int ClanManager::getClanCWBanTimeLeft() const { return timeLeftTo("CWBanTime"); }
int ClanManager::getClanTimeToUnlockPillage() const { return timeLeftTo("PillageUnlockTime"); }
int ClanManager::getClanTimeToUnlockWof() const { return timeLeftTo("WofUnlockTime"); }
int ClanManager::getTimeToBattleHourUnlock() const { return timeLeftTo("BattleHourUnlockTime"); }

// The opposite way to timeLeftTo(): the remaining seconds become a time point before they are
// stored. Storing the bare seconds would make getClanTimeToUnlockPillage() read them as a moment.
void ClanManager::setClanTimeToUnlockPillageLocal(int seconds) {
    getClan()["PillageUnlockTime"] = Variant(server()->getTimePoint(seconds));
}

// The delivery comes every period + 1 days after the last upgrade, counting down
// from the period to 0.
int ClanManager::getClanDeliveryDaysLeft() const {
    const int level = getClanLevel();
    const int period = Helper::getMapInt(Zarezaduv::getInstance()->getClanData(level), "DeliveryDay");
    // Level 0 means no fleet. A period of 0 has to be refused as well: the formula below would
    // then give 0 on any day, as if the delivery were always due.
    if (level == 0 || period == 0) {
        KVLog("getClanDeliveryDaysLeft() -> invalid clan level:%d", level);
        return kUnknownDeliveryDays;
    }
    // An upgrade time ahead of the server clock counts as today's.
    const int64_t elapsed = server()->getServerSeconds() - getClanInt("UpgradeTime");
    const int days = static_cast<int>(std::max<int64_t>(0, elapsed / kSecondsPerDay));
    // The cycle is one day longer than the period, because both the period and 0 are shown. With a
    // period of 6, day 0 gives 6, day 6 gives 0 and day 7 starts again at 6.
    return period - days % (period + 1);
}

// Roles are compared by their numeric value, so EClanRole has to stay ordered from the lowest rank
// to the highest. Without a fleet the answer is false, whatever role the account still holds.
bool ClanManager::checkPlayerPrivileges(EClanRole role) const {
    return getClanID() != 0 && _owner->getClanRole() >= role;
}

// Replaces the whole record, so keys that the new map lacks are gone afterwards. A reference taken
// from getClan() earlier must be fetched again.
void ClanManager::setClanLocal(const VariantMap& clan) { getProfile()["Clan"] = Variant(VariantMap(clan)); }

// ---- The battle window.

std::pair<int, int> ClanManager::getBattleHourRange(int battleHour) {
    return {Helper::normalizeHours(battleHour),
            Helper::normalizeHours(battleHour + Config::cwWarDeclarationIntervalHour)};
}

// The first hour belongs to the range, the last does not, and equal ends mean an empty range, not
// a full day. For a range from 22 to 2 the last line applies: 23 passes as 23 >= 22, 1 passes as 1
// < 2, and 2 itself fails.
bool ClanManager::hourRangeContains(const std::pair<int, int>& range, int hour) {
    if (range.first == range.second) {
        return false;
    }
    if (range.first < range.second) {
        return range.first <= hour && hour < range.second;
    }
    return hour >= range.first || hour < range.second;
}

int ClanManager::getClanBattleHour() const { return getClanInt("BattleHour"); }

// The time zone is added before the range is built, so both ends shift together and wrap
// correctly. The open and countdown methods below compare GMT hours and need the battle hour
// without this shift.
std::pair<int, int> ClanManager::getClanBattleHourRangeLocal(int battleHour) {
    return getBattleHourRange(battleHour + Helper::getTimeZone());
}

std::pair<int, int> ClanManager::getClanBattleHourRangeLocal() const {
    return getClanBattleHourRangeLocal(getClanBattleHour());
}

// The hour alone decides, because the window begins and ends on full hours.
bool ClanManager::isClanBattleOpen(int battleHour) const {
    return hourRangeContains(getBattleHourRange(battleHour), server()->getServerGmtime().tm_hour);
}

int ClanManager::getClanTimeToBattleOpen(int battleHour) const {
    // The clock is read once, so that hour, minute and second belong to the same moment; separate
    // reads could straddle a full hour.
    const std::tm now = server()->getServerGmtime();
    const std::pair<int, int> range = getBattleHourRange(battleHour);
    if (hourRangeContains(range, now.tm_hour)) {
        return 0;
    }
    // For a window from 22 at 20:30:15 this is 7200 - 1800 - 15 = 5385 s. When the opening hour
    // has passed today, the result is negative and a day is added: for a window from 3 at 5:00:00,
    // -7200 becomes 79200 s, which is 22 hours.
    const int seconds = (range.first - now.tm_hour) * kSecondsPerHour - now.tm_min * kSecondsPerMinute - now.tm_sec;
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

int ClanManager::getClanTimeToBattleClose(int battleHour) const {
    const std::tm now = server()->getServerGmtime();
    const std::pair<int, int> range = getBattleHourRange(battleHour);
    // Here 0 means that the window is closed, while in getClanTimeToBattleOpen() it means that it
    // is open.
    if (!hourRangeContains(range, now.tm_hour)) {
        return 0;
    }
    // The day added below covers windows that run past midnight. From 22 to 2 at 23:15:00 this
    // gives -75600 - 900 = -76500, and with 86400 added 9900 s, or 2 h 45 min until 2 o'clock.
    const int seconds = (range.second - now.tm_hour) * kSecondsPerHour - now.tm_min * kSecondsPerMinute - now.tm_sec;
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

// The hour is locked while the fleet fights, in a war known to WofManager or in a war or pillage
// of ConquerManager. The role test comes first and also rejects a missing fleet, so the later
// questions are not asked with fleet ID 0.
bool ClanManager::checkCanSetClanBattleHour() const {
    const int clanID = getClanID();
    if (!checkPlayerPrivileges(CLAN_ROLE_CO_LEADER) || !WofManager::getInstance()->getWar().empty()) {
        return false;
    }
    const ConquerManager* conquer = ConquerManager::getInstance();
    return !conquer->isClanInWar(clanID) && !conquer->isClanInPillage(clanID);
}

// ---- Inventory and bookmarks.

const VariantVector& ClanManager::getClanInventoryItems() const {
    return Helper::getMapVector(getProfile(), "ClanInventoryItems");
}

const VariantVector& ClanManager::getClanInventoryHistoryItems() const {
    return Helper::getMapVector(getProfile(), "ClanInventoryHistoryItems");
}

const VariantMap* ClanManager::getClanInventoryItemByID(int id) const { return findByID(getClanInventoryItems(), id); }

const VariantMap* ClanManager::getClanInventoryHistoryItemByID(int id) const {
    return findByID(getClanInventoryHistoryItems(), id);
}

int ClanManager::getClanInventoryItemID(const VariantMap& item) { return Helper::getMapInt(item, "ID"); }

ResourceType ClanManager::getClanInventoryItemResType(const VariantMap& item) {
    return static_cast<ResourceType>(Helper::getMapInt(item, "ResType"));
}

int ClanManager::getClanInventoryItemResCount(const VariantMap& item) { return Helper::getMapInt(item, "ResCount"); }

int ClanManager::getClanInventoryItemTime(const VariantMap& item) { return Helper::getMapInt(item, "Time"); }

// Like getClan(), this version creates the list when it is missing, so that callers can add to it
// directly; the const one leaves the profile alone.
VariantVector& ClanManager::getFavoriteClans() { return vectorAt(getProfile(), "FavoriteClans"); }

const VariantVector& ClanManager::getFavoriteClans() const {
    return Helper::getMapVector(getProfile(), "FavoriteClans");
}

std::vector<int> ClanManager::getFavoriteClanIDs() const {
    std::vector<int> ids;
    for (const Variant& id : getFavoriteClans()) {
        ids.push_back(id.asInt());
    }
    return ids;
}

// Builds the whole ID list anew for each question. When many fleets are to be tested, take
// getFavoriteClanIDs() once and search that.
bool ClanManager::isFavoriteClan(int clanID) const {
    const std::vector<int> ids = getFavoriteClanIDs();
    return std::find(ids.begin(), ids.end(), clanID) != ids.end();
}

// Brings the profile into the shape other code relies on: the four lists exist afterwards, even if
// empty, and chat messages carry the fleet's present icon.
void ClanManager::validateProfile() {
    VariantMap& profile = getProfile();
    for (const char* key : {"ClanChatMessages", "ClanInventoryItems", "ClanInventoryHistoryItems", "FavoriteClans"}) {
        vectorAt(profile, key);
    }
    // getClan() is the creating version here, so the profile also has a "Clan" map from now on. An
    // empty one means no fleet, and the messages get icon 0.
    const int icon = getClan().empty() ? 0 : getClanIcon();
    // The list can be opened without a type check only because the loop above has made it one.
    // Entries that are no maps are passed over.
    for (Variant& message : profile["ClanChatMessages"].asValueVector()) {
        if (message.getType() == Variant::Type::MAP) {
            message.asValueMap()["ClanIcon"] = Variant(icon);
        }
    }
}

// ---- Requests.

void ClanManager::requestClansByIDs(const std::vector<int>& ids, GameServerDelegate* owner, const Callback& callback) {
    // This request and those that follow write nothing to the profile; they hand the caller's
    // callback to the session, and what the reply means is up to the caller.
    VariantVector list;
    for (int id : ids) {
        list.push_back(Variant(id));
    }
    server()->sendProfileCommand("requestClansByIDs", VariantMap{{"clanIDs", Variant(list)}}, owner, callback);
}

void ClanManager::requestClansByNameFilter(const std::string& nameFilter, GameServerDelegate* owner,
                                           const Callback& callback) {
    server()->sendProfileCommand("requestClansByNameFilter", VariantMap{{"nameFilter", Variant(nameFilter)}}, owner,
                                 callback);
}

void ClanManager::requestClansByLeague(EClanLeague league, GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("requestClansByLeague", VariantMap{{"league", Variant(static_cast<int>(league))}},
                                 owner, callback);
}

void ClanManager::requestClanInfo(int clanID, GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("requestClanInfo", VariantMap{{"clanID", Variant(clanID)}}, owner, callback);
}

void ClanManager::requestClanMembersWithMinRole(EClanRole role, GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("requestClanMembersWithMinRole",
                                 VariantMap{{"clanRole", Variant(static_cast<int>(role))}}, owner, callback);
}

void ClanManager::checkClanName(const std::string& name, GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("checkClanName", VariantMap{{"clanName", Variant(name)}}, owner, callback);
}

void ClanManager::checkClanShortName(const std::string& shortName, GameServerDelegate* owner,
                                     const Callback& callback) {
    server()->sendProfileCommand("checkClanShortName", VariantMap{{"shortName", Variant(shortName)}}, owner, callback);
}

// ---- Commands.

// The manager's handler waits first, then the caller's under the same name, so both
// run on the reply. Nothing waits when the session drops the request.
void ClanManager::sendWithOwnHandler(const std::string& command, const VariantMap& params, const Callback& handler,
                                     GameServerDelegate* owner, const Callback& callback) {
    GameServer* session = server();
    // Checked before either handler is added, because addResponseHandler() on its own would leave
    // the caller's callback waiting for a reply to a command that was not sent.
    if (!session->_loggedIn) {
        return;
    }
    session->sendProfileCommand(command, params, this, handler);
    session->addResponseHandler(command, owner, callback, false);
}

// True means only that the gold suffices, not that the fleet exists or that the command went out:
// sendWithOwnHandler() returns quietly when the session is not logged in. The price is not taken
// here; handleClanCreate() sets the gold that the server reports.
bool ClanManager::clanCreate(bool closed, const std::string& name, const std::string& shortName,
                             const std::string& desc, int icon, GameServerDelegate* owner, const Callback& callback) {
    if (_owner->getGold() < kCreateClanGold) {
        KVLog("clanCreate() -> insufficient GOLD");
        return false;
    }
    const VariantMap params{{"slot", Variant(_owner->getSlot())}, {"closed", Variant(closed)}, {"name", Variant(name)},
                            {"shortName", Variant(shortName)},    {"desc", Variant(desc)},     {"icon", Variant(icon)}};
    sendWithOwnHandler(
        "clanCreate", params, [this](const VariantMap& reply) { handleClanCreate(reply); }, owner, callback);
    return true;
}

bool ClanManager::changeClanInfo(bool closed, const std::string& shortName, const std::string& desc, int icon,
                                 GameServerDelegate* owner, const Callback& callback) {
    // Changing the details has a price of its own, checked against the player's gold and not the
    // fleet's. As in clanCreate(), the reply brings the new balance.
    if (_owner->getGold() < kChangeClanInfoGold) {
        KVLog("changeClanInfo() -> insufficient GOLD");
        return false;
    }
    const VariantMap params{{"closed", Variant(closed)},
                            {"shortName", Variant(shortName)},
                            {"desc", Variant(desc)},
                            {"icon", Variant(icon)}};
    sendWithOwnHandler(
        "changeClanInfo", params, [this](const VariantMap& reply) { handleChangeClanInfo(reply); }, owner, callback);
    return true;
}

void ClanManager::clanJoin(int clanID, int inviterPlayerID, const std::string& inviteKey, GameServerDelegate* owner,
                           const Callback& callback) {
    // No local check is made before joining: the result code in the reply decides, and
    // handleClanJoin() acts on it.
    const VariantMap params{
        {"clanID", Variant(clanID)}, {"inviterPlayerID", Variant(inviterPlayerID)}, {"inviteKey", Variant(inviteKey)}};
    sendWithOwnHandler(
        "clanJoin", params, [this](const VariantMap& reply) { handleClanJoin(reply); }, owner, callback);
}

// This command and the two after it are sent without a callback and leave the local state as it
// is, so a caller must not expect the member list or role to have changed on return.
void ClanManager::clanLeave(int playerID) {
    server()->sendProfileCommand("clanLeave", VariantMap{{"playerID", Variant(playerID)}});
}

void ClanManager::clanInvite(int recipientPlayerID) {
    server()->sendProfileCommand("clanInvite", VariantMap{{"recipientPlayerID", Variant(recipientPlayerID)}});
}

void ClanManager::clanThrowOutFromLeague(int clanID) {
    server()->sendProfileCommand("clanThrowOutFromLeague", VariantMap{{"clanID", Variant(clanID)}});
}

// A fleet climbs one league at a time: from none to expert, then from expert to master. Other
// targets, CLAN_LEAGUE_CONQUEROR among them, pass the two role checks but fail at the table of
// allowed steps, so a co-leader without a league cannot go straight to master.
bool ClanManager::clanJoinToLeague(EClanLeague league) {
    if (league == CLAN_LEAGUE_EXPERT && !checkPlayerPrivileges(CLAN_ROLE_OFFICER)) {
        KVLog("%s() -> player is not Officer to start Expert", "clanJoinToLeague");
        return false;
    }
    if (league == CLAN_LEAGUE_MASTER && !checkPlayerPrivileges(CLAN_ROLE_CO_LEADER)) {
        KVLog("%s() -> player is not CoLeader to start Master", "clanJoinToLeague");
        return false;
    }
    const EClanLeague current = getClanLeague();
    const bool allowed = (current == CLAN_LEAGUE_NONE && league == CLAN_LEAGUE_EXPERT) ||
                         (current == CLAN_LEAGUE_EXPERT && league == CLAN_LEAGUE_MASTER);
    if (!allowed) {
        KVLog("clanJoinToLeague() -> cannot join from league:%d to league:%d", static_cast<int>(current),
              static_cast<int>(league));
        return false;
    }
    // The rating asked for is that of the league the fleet is leaving. A rating equal to the
    // configured limit is enough.
    if (league == CLAN_LEAGUE_MASTER &&
        getClanRatingValue(CLAN_LEAGUE_EXPERT) < Config::get(ConfigKey::ExpertRatingForMasterJoin)) {
        KVLog("clanJoinToLeague() -> insufficient expert rating");
        return false;
    }
    server()->sendProfileCommand("clanJoinToLeague", VariantMap{{"league", Variant(static_cast<int>(league))}});
    return true;
}

void ClanManager::setClanMemberRole(int memberPlayerID, EClanRole role) {
    server()->sendProfileCommand("setClanMemberRole", VariantMap{{"memberPlayerID", Variant(memberPlayerID)},
                                                                 {"memberClanRole", Variant(static_cast<int>(role))}});
}

bool ClanManager::upgradeClan() {
    if (!checkPlayerPrivileges(CLAN_ROLE_CO_LEADER)) {
        KVLog("%s() -> player is not clan head", "upgradeClan");
        return false;
    }
    const int level = getClanLevel();
    // Has to come before the price lookup, which asks for level + 1: at the top level there is no
    // next level to ask for.
    if (level >= kMaxClanLevel) {
        KVLog("upgradeClan() -> last level reached");
        return false;
    }
    // The price is that of the level to be reached, and it is compared with the fleet's gold, not
    // the player's. Nothing is deducted here.
    if (getClanGold() < Helper::getMapInt(Zarezaduv::getInstance()->getClanData(level + 1), "CostGold")) {
        KVLog("upgradeClan() -> insufficient gold");
        return false;
    }
    server()->sendProfileCommand("upgradeClan", VariantMap());
    return true;
}

bool ClanManager::distributeClanResources(const std::vector<int>& memberIDs,
                                          const std::map<ResourceType, int>& amounts) {
    if (!checkPlayerPrivileges(CLAN_ROLE_CO_LEADER)) {
        KVLog("%s() -> player is not clan head", "distributeClanResources");
        return false;
    }
    if (memberIDs.empty()) {
        KVLog("distributeClanResources() -> member list empty");
        return false;
    }
    // Ties each resource to its parameter name and fixes what can be handed out. A resource in
    // amounts that is not in this table is ignored without a message.
    static const std::pair<ResourceType, const char*> kKeys[] = {
        {RESOURCE_GOLD, "gold"},
        {RESOURCE_STEEL, "steel"},
        {RESOURCE_FUEL, "fuel"},
        {RESOURCE_DEBRIS, "debris"},
        {RESOURCE_CREW_POINTS, "crewPoints"},
        {RESOURCE_CREW_XP, "crewXP"},
    };
    VariantVector members;
    for (int id : memberIDs) {
        members.push_back(Variant(id));
    }
    VariantMap params{{"memberIDs", Variant(members)}};
    // All six parameters are sent, with 0 for those not given. The largest amount tells whether
    // there is anything to hand out: steel 5 and the rest 0 gives 5 and passes, all zeros give 0
    // and are refused before sending.
    int largest = 0;
    for (const auto& key : kKeys) {
        auto it = amounts.find(key.first);
        const int amount = it == amounts.end() ? 0 : it->second;
        largest = std::max(largest, amount);
        params[key.second] = Variant(amount);
    }
    if (largest < 1) {
        KVLog("distributeClanResources() -> no resouces");
        return false;
    }
    server()->sendProfileCommand("distributeClanResources", params);
    return true;
}

// The hour goes out as it is, so a caller with a local hour has to take the time zone off first.
// The stored battle hour is not changed here.
bool ClanManager::setClanBattleHourGmt(int hour) {
    if (!checkCanSetClanBattleHour()) {
        return false;
    }
    server()->sendProfileCommand("setClanBattleHour", VariantMap{{"hour", Variant(hour)}});
    return true;
}

void ClanManager::applyClanInventoryItem(int itemID, int charID, GameServerDelegate* owner, const Callback& callback) {
    const VariantMap params{{"itemID", Variant(itemID)}, {"charID", Variant(charID)}};
    // The item ID is captured because the handler gets only the reply, and it needs the ID to find
    // the used item in the inventory.
    sendWithOwnHandler(
        "applyClanInventoryItem", params,
        [this, itemID](const VariantMap& reply) { handleApplyClanInventoryItem(itemID, reply); }, owner, callback);
}

// A fleet already bookmarked is not added a second time, so a refusal can take back
// only what this call added and never the bookmark the player had before.
// The session keeps one reply handler per owner and name, so a second bookmark sent
// before the first reply would take the first one's handler: the replies go to a
// handler that lives as long as the manager, and each settles the oldest bookmark sent.
void ClanManager::addFavoriteClan(int clanID) {
    // Must be asked before the list is changed; afterwards the answer would be no in any case, and
    // a refusal could not be undone.
    const bool added = !isFavoriteClan(clanID);
    if (added) {
        getFavoriteClans().push_back(Variant(clanID));
    }
    // Offline the bookmark stays in the local list but gets no queue entry. An entry without a
    // reply would stay in front, and later replies would settle the wrong bookmarks.
    if (!server()->_loggedIn) {
        return;
    }
    // Queued even when nothing was added, since this command is answered too and its reply must
    // find its own entry. The flag tells the handler to leave the list alone.
    _pendingFavorites.emplace_back(clanID, added);
    server()->sendProfileCommand("addFavoriteClan", VariantMap{{"clanID", Variant(clanID)}});
}

void ClanManager::deleteFavoriteClan(int clanID) {
    VariantVector& favorites = getFavoriteClans();
    // Removes all entries with this ID, so a list that holds a fleet twice is cleared of it as
    // well. An ID that is not in the list changes nothing, but the command is still sent.
    favorites.erase(std::remove_if(favorites.begin(), favorites.end(),
                                   [clanID](const Variant& id) { return id.asInt() == clanID; }),
                    favorites.end());
    server()->sendProfileCommand("deleteFavoriteClan", VariantMap{{"clanID", Variant(clanID)}});
}

void ClanManager::enableClanNotifications(bool enable) {
    KVLog("enableClanNotifications() -> enable[%i]", enable ? 1 : 0);
    server()->sendProfileCommand("clanNotifications", VariantMap{{"enable", Variant(enable)}});
}

// ---- Replies of the commands with a handler of their own.

void ClanManager::handleClanCreate(const VariantMap& reply) {
    // Both checks come before the first write, so a reply that fails them leaves fleet, role and
    // gold as they were.
    if (!ServerReply::hasKeys("clanCreate", reply, {"clanRole", "gold"}) ||
        !ServerReply::hasNumbers("ClanManager::handleClanCreate()", reply, {"clanRole", "gold"})) {
        return;
    }
    setClanLocal(Helper::getMapMap(reply, "clan"));
    _owner->setClanRoleLocal(Helper::getMapInt(reply, "clanRole"));
    // The gold in the reply is the new balance and not the price, so it is set, not subtracted.
    _owner->setGoldLocal(Helper::getMapInt(reply, "gold"));
}

// Works like handleClanCreate() but leaves the role alone, since new details do not change the
// player's rank. The fleet record is replaced as a whole.
void ClanManager::handleChangeClanInfo(const VariantMap& reply) {
    if (!ServerReply::hasKeys("changeClanInfo", reply, {"gold"}) ||
        !ServerReply::hasNumbers("ClanManager::handleChangeClanInfo()", reply, {"gold"})) {
        return;
    }
    setClanLocal(Helper::getMapMap(reply, "clan"));
    _owner->setGoldLocal(Helper::getMapInt(reply, "gold"));
}

void ClanManager::handleClanJoin(const VariantMap& reply) {
    if (!ServerReply::hasKeys("clanJoin", reply, {"result", "clanRole"}) ||
        !ServerReply::hasNumbers("ClanManager::handleClanJoin()", reply, {"result", "clanRole"})) {
        return;
    }
    const int result = Helper::getMapInt(reply, "result");
    if (result == 0) {
        // The fleet is required only for result 0. Returning here also skips the role at the end,
        // so the player does not get a rank without the fleet it belongs to.
        if (!ServerReply::hasKeys("clanJoin", reply, {"clan"})) {
            return;
        }
        const VariantMap& clan = Helper::getMapMap(reply, "clan");
        setClanLocal(clan);
        engine::Node* top = GameLogic::getInstance()->getTopmost();
        engine::Node* banner = MenuInviteTopGameEventJoinedToFleet::create(Helper::getMapString(clan, "Name"),
                                                                           Helper::getMapInt(clan, "Icon"));
        // The banner is only a greeting: without a node to show it on, the player has joined all
        // the same.
        if (top && banner) {
            top->addChild(banner, kBannerZ);
        }
    } else if (result == 1) {
        const int waitTime = Helper::getMapInt(reply, "waitTime");
        // The player is told how long to wait only when there is time left; otherwise result 1
        // passes without a message.
        if (waitTime > 0) {
            GameLogic::getInstance()->showMenuMessage(localized("LS_CANNOT_JOIN_CLAN_UNTIL") + " " +
                                                          Helper::SecondsToTimeString(waitTime),
                                                      localized("LS_JOIN_CLAN"));
        }
    }
    // Runs for the other results as well, so a refused request also brings the local role in line
    // with the server's.
    _owner->setClanRoleLocal(Helper::getMapInt(reply, "clanRole"));
    KVLog("handleClanJoin() -> result[%s] name[%s]", Zarezaduv::clanResultToString(result).c_str(),
          Helper::getMapString(Helper::getMapMap(reply, "clan"), "Name").c_str());
}

// Only the resources the reply names are written: a missing one keeps its stock.
void ClanManager::handleApplyClanInventoryItem(int itemID, const VariantMap& reply) {
    // The character ID is the one key that must be there, as it picks the captain who gets the
    // resources. The checks stand before the inventory is touched.
    if (!ServerReply::hasKeys("applyClanInventoryItem", reply, {"charID"}) ||
        !ServerReply::hasNumbers(
            "ClanManager::handleApplyClanInventoryItem()", reply,
            {"charID", "gold", "steel", "oil", "debris", "xp", "level", "rangePoints", "crewPoints", "crewXP"})) {
        return;
    }
    VariantMap& profile = getProfile();
    VariantVector& items = vectorAt(profile, "ClanInventoryItems");
    auto position = std::find_if(items.begin(), items.end(), [itemID](const Variant& item) {
        return item.getType() == Variant::Type::MAP && getClanInventoryItemID(item.asValueMap()) == itemID;
    });
    if (position != items.end()) {
        // erase() gives the place after the removed item, so the replacement below goes where the
        // old one was: with items 5, 7 and 9, using 7 leaves the position at 9 and the new item
        // lands between 5 and 9. If the item was not found, the position is the end and the new
        // one is appended.
        position = items.erase(position);
    }
    const VariantMap& item = Helper::getMapMap(reply, "item");
    if (!item.empty()) {
        items.insert(position, Variant(item));
    }
    const VariantMap& history = Helper::getMapMap(reply, "historyItem");
    if (!history.empty()) {
        vectorAt(profile, "ClanInventoryHistoryItems").push_back(Variant(history));
    }

    const int slot = _owner->getSlotByCharID(Helper::getMapInt(reply, "charID"));
    // Tells a missing key from a real 0. A stock that has dropped to 0 must be written, and the
    // number alone would not show the difference.
    auto has = [&reply](const char* key) { return reply.find(key) != reply.end(); };
    auto value = [&reply](const char* key) { return Helper::getMapInt(reply, key); };
    // Gold belongs to the account, the other resources to a captain's slot. It is therefore
    // written before the captain is checked, and is kept even when the slot has none.
    if (has("gold")) {
        _owner->setGoldLocal(value("gold"));
    }
    if (!_owner->hasCaptain(slot)) {
        KVLog("handleApplyClanInventoryItem() -> no captain for charID [%d]", Helper::getMapInt(reply, "charID"));
        return;
    }
    if (has("steel")) {
        _owner->setSteelLocal(slot, value("steel"));
    }
    if (has("oil")) {
        _owner->setFuelLocal(slot, value("oil"));
    }
    if (has("debris")) {
        _owner->setDebrisLocal(slot, value("debris"));
    }
    // The setter takes both values together, so one without the other is left out rather than
    // paired with a made-up number.
    if (has("xp") && has("level")) {
        _owner->setXPAndLevelLocal(slot, value("xp"), value("level"));
    }
    if (has("rangePoints")) {
        _owner->setRangePointsLocal(slot, value("rangePoints"));
    }
    if (has("crewPoints")) {
        _owner->setCrewPointsLocal(slot, value("crewPoints"));
    }
    if (has("crewXP")) {
        _owner->setCrewXPLocal(slot, value("crewXP"));
    }
}

// Settles the oldest bookmark sent. This relies on replies coming in the order of the commands:
// after fleets 10 and 20 were sent, the first refusal removes 10 and the second 20. A reply with
// nothing pending is ignored.
void ClanManager::handleAddFavoriteClan(const VariantMap& reply) {
    if (_pendingFavorites.empty()) {
        return;
    }
    const int clanID = _pendingFavorites.front().first;
    const bool added = _pendingFavorites.front().second;
    // Taken off the queue before the reply is checked, so that a malformed reply still uses up its
    // entry and the next one meets the right bookmark.
    _pendingFavorites.pop_front();
    if (!ServerReply::hasKeys("addFavoriteClan", reply, {"succeeded"})) {
        return;
    }
    if (Helper::getMapBool(reply, "succeeded") || !added) {
        return;
    }
    VariantVector& favorites = getFavoriteClans();
    auto it =
        std::find_if(favorites.begin(), favorites.end(), [clanID](const Variant& id) { return id.asInt() == clanID; });
    // The player may have deleted the bookmark while the reply was on its way; then there is
    // nothing left to take back.
    if (it != favorites.end()) {
        favorites.erase(it);
    }
}
