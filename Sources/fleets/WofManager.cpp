/*
 * Season and war live here as two maps, _season and _war, and the getters read their keys at each
 * call, so times left are worked out against the server clock rather than counted down. Each
 * command first runs its check, which returns an empty text or the first rule broken, and sends
 * only when the text is empty. No command changes the maps itself. The requests for logs pass the
 * caller's owner and callback straight to the server object and leave both maps alone.
 */
#include "fleets/WofManager.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/EClanRole.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <string>

namespace {

// The "State" in which a war can still be rejected and have its members set. It is 0, so the
// checks rule out an empty war before they compare the state.
constexpr int kPendingState = 0;

GamePlayer* player() { return GamePlayer::getInstance(); }

ClanManager* clans() { return player()->getClanManager(); }

GameServer* server() { return GameServer::getInstance(); }

// Clamped at 0, so a moment already past counts as no time left: at server time 1200, a time of
// 5000 gives 3800 and a time of 1000 gives 0.
int timeLeft(int serverTime) { return std::max(0, serverTime - server()->getServerTime()); }

} // namespace

// The instance pointer is set only after the constructor returns, and is cleared by the destructor
// as well as by destroyInstance().
WofManager* WofManager::_instance = nullptr;

// Creates the manager on first use and hands destroyInstance() to the registry. A call after the
// instance was destroyed builds a new one, with empty maps. Nothing locks here, so calls must stay
// on the engine thread.
WofManager* WofManager::getInstance() {
    if (_instance == nullptr) {
        _instance = new WofManager();
        engine::SingletonRegistry::noteCreated(&WofManager::destroyInstance);
    }
    return _instance;
}

void WofManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// Runs before _instance is assigned. Code called from here must not use getInstance(), which would
// still find null and build a second manager.
WofManager::WofManager() { registerResponseHandlers(); }

WofManager::~WofManager() {
    // The engine may already be gone when the tests reset it.
    if (engine::Director* director = engine::Director::getInstanceIfExists()) {
        // A replay may still be waiting out its delay under this object and key; without this it
        // could start after the manager is gone.
        director->getScheduler()->unschedule(kReplayJobKey, this);
    }
    if (_instance == this) {
        _instance = nullptr;
    }
}

// ---- The season.

std::pair<int, int> WofManager::getSeasonTimeRange() const {
    return {Helper::getMapInt(_season, "StartTime"), Helper::getMapInt(_season, "FinishTime")};
}

// With a start of 1000 and a finish of 5000, server time 1200 gives (0, 3800): started and not yet
// finished. The three tests below read their answer from this pair.
std::pair<int, int> WofManager::getTimeToSeason() const {
    const std::pair<int, int> range = getSeasonTimeRange();
    return {timeLeft(range.first), timeLeft(range.second)};
}

bool WofManager::isSeasonPending() const { return getTimeToSeason().first > 0; }

// The start counts as reached at the very second it falls due, while the finish must still lie
// ahead; at the finish second the season is already passed.
bool WofManager::isSeasonActive() const {
    const std::pair<int, int> left = getTimeToSeason();
    return left.first == 0 && left.second > 0;
}

bool WofManager::isSeasonPassed() const { return getTimeToSeason().second == 0; }

int WofManager::getMasterRound() const { return Helper::getMapInt(_season, "MasterRound"); }

int WofManager::getSeasonMasterRoundTimeLeft() const {
    return server()->getTimeLeft(Helper::getMapInt(_season, "MasterRoundFinishTime"));
}

bool WofManager::isConquerorStarted() const { return Helper::getMapBool(_season, "ConquerorStarted"); }

// ---- The current war.

int WofManager::getWarState() const { return Helper::getMapInt(_war, "State"); }

int WofManager::getWarLeague() const { return Helper::getMapInt(_war, "League"); }

int WofManager::getWarBattleTime() const { return Helper::getMapInt(_war, "BattleTime"); }

int WofManager::getWarTimeToBattle() const { return timeLeft(getWarBattleTime()); }

int WofManager::getWarClanAID() const { return Helper::getMapInt(_war, "ClanAID"); }

int WofManager::getWarClanBID() const { return Helper::getMapInt(_war, "ClanBID"); }

// The reference may point into _war, which the next state reply replaces as a whole, so copy the
// map if it has to be kept. The same goes for the three getters that follow.
const VariantMap& WofManager::getWarClanA() const { return Helper::getMapMap(_war, "ClanA"); }

const VariantMap& WofManager::getWarClanB() const { return Helper::getMapMap(_war, "ClanB"); }

const VariantVector& WofManager::getWarClanAMembers() const { return Helper::getMapVector(_war, "ClanAMembers"); }

const VariantVector& WofManager::getWarClanBMembers() const { return Helper::getMapVector(_war, "ClanBMembers"); }

// ID 0 stands for having no fleet, so it is turned away before the comparison and cannot match a
// war whose own ID field is 0.
bool WofManager::clanParticipatesInWar(int clanID, const VariantMap& war) {
    return clanID != 0 && !war.empty() &&
           (Helper::getMapInt(war, "ClanAID") == clanID || Helper::getMapInt(war, "ClanBID") == clanID);
}

// ---- Commands.

void WofManager::requestWofState(GameServerDelegate* owner, const Callback& callback) {
    // This handler belongs to the manager and stores both maps. The caller's handler is added
    // separately below, so state is kept even when no callback is given.
    server()->sendProfileCommand("requestWofState", VariantMap(), this, [this](const VariantMap& reply) {
        _war = Helper::getMapMap(reply, "war");
        _season = Helper::getMapMap(reply, "season");
    });
    if (owner != nullptr && callback) {
        // The last argument makes the handler a one-time one; the caller is not called again on
        // later state replies.
        server()->addResponseHandler("requestWofState", owner, callback, false);
    }
}

// Takes the enemy's whole map because the check needs its unlock time, league and battle hour;
// only its ID is sent.
void WofManager::wofDeclareWar(EClanLeague league, const VariantMap& clanB) {
    const std::string reason = checkCanDeclareWar(league, clanB);
    if (!reason.empty()) {
        KVLog("wofDeclareWar() -> %s", reason.c_str());
        return;
    }
    server()->sendProfileCommand(
        "wofDeclareWar", VariantMap{{"league", static_cast<int>(league)}, {"clanBID", Helper::getMapInt(clanB, "ID")}});
}

void WofManager::wofRejectWar() {
    const std::string reason = checkCanRejectWar();
    if (!reason.empty()) {
        KVLog("wofRejectWar() -> %s", reason.c_str());
        return;
    }
    server()->sendProfileCommand("wofRejectWar", VariantMap());
}

// The war's ID goes along with the member, so the command names the war this client holds at the
// time of the call.
void WofManager::wofSetWarMember(int playerID, int shipID) {
    const std::string reason = checkCanSetWarMembers();
    if (!reason.empty()) {
        KVLog("wofSetWarMember() -> %s", reason.c_str());
        return;
    }
    server()->sendProfileCommand(
        "wofSetWarMember",
        VariantMap{{"warID", Helper::getMapInt(_war, "ID")}, {"playerID", playerID}, {"shipID", shipID}});
}

// ---- Rule checks.

std::string WofManager::checkCanDeclareWar(EClanLeague league, const VariantMap& clanB) const {
    // The checks run in a fixed order and the first one to fail gives the reason, so moving them
    // changes which text gets logged.
    if (league != CLAN_LEAGUE_EXPERT && league != CLAN_LEAGUE_MASTER) {
        return "invalid league";
    }
    ClanManager* model = clans();
    if (model->getClanID() == 0 || clanB.empty()) {
        return "invalid clan";
    }
    if (player()->getClanRole() < CLAN_ROLE_CO_LEADER) {
        return "insufficient privileges";
    }
    // The player's own lock comes from the fleet model, the enemy's from its map. An enemy
    // "WofUnlockTime" of 5000 at server time 4940 gives 60 seconds to wait.
    if (const int lockA = model->getClanTimeToUnlockWof(); lockA > 0) {
        return "clanA not ready to war for " + std::to_string(lockA) + " seconds";
    }
    if (const int lockB = timeLeft(Helper::getMapInt(clanB, "WofUnlockTime")); lockB > 0) {
        return "clanB not ready to war for " + std::to_string(lockB) + " seconds";
    }
    // The lower of the two leagues must reach the league of the war. With league values 3 and 4, a
    // war of league 4 is refused because the minimum is 3. This relies on the enum values rising
    // with the league.
    const int leagueA = static_cast<int>(model->getClanLeague());
    const int leagueB = Helper::getMapInt(clanB, "League");
    if (std::min(leagueA, leagueB) < static_cast<int>(league)) {
        return "insufficient clan league";
    }
    // One fleet at or above the Conqueror league is enough to refuse, whatever the other one is.
    if (std::max(leagueA, leagueB) >= static_cast<int>(CLAN_LEAGUE_CONQUEROR)) {
        return "invalid clan league";
    }
    if (!model->isClanBattleOpen(Helper::getMapInt(clanB, "BattleHour"))) {
        return "clanB is currently closed for battles";
    }
    // The price depends on the league of the war, not on that of either fleet. Gold equal to the
    // price passes, and nothing is deducted here.
    const int price =
        Config::get(league == CLAN_LEAGUE_EXPERT ? ConfigKey::ExpertBattleCostGold : ConfigKey::MasterBattleCostGold);
    if (player()->getGold() < price) {
        return "insufficient gold";
    }
    return std::string();
}

std::string WofManager::checkCanRejectWar() const {
    if (_war.empty()) {
        return "war not found";
    }
    // A stored war is not taken as proof that the player's present fleet fights in it, so the
    // fleet's ID is compared with both sides.
    if (!clanParticipatesInWar(clans()->getClanID(), _war)) {
        return "clan is not in war";
    }
    if (getWarState() != kPendingState) {
        return "war is not in pending state";
    }
    if (player()->getClanRole() < CLAN_ROLE_CO_LEADER) {
        return "insufficient privileges";
    }
    return std::string();
}

std::string WofManager::checkCanSetWarMembers() const {
    if (_war.empty()) {
        return "war not found";
    }
    // Members can be changed only while the war is pending, by the same ranks that may reject it.
    if (getWarState() != kPendingState) {
        return "war state not pending";
    }
    if (player()->getClanRole() < CLAN_ROLE_CO_LEADER) {
        return "insufficient privileges";
    }
    return std::string();
}

// ---- Requests whose replies go to the caller.

void WofManager::requestExpertLogs(int lastID, GameServerDelegate* owner, const Callback& callback) {
    // The caller's owner is registered, not the manager, and no reply passes through this class.
    // The caller's lastID is sent unchanged.
    server()->sendProfileCommand("requestExpertLogs", VariantMap{{"lastID", lastID}}, owner, callback);
}

void WofManager::requestMasterLogs(int lastID, GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("requestMasterLogs", VariantMap{{"lastID", lastID}}, owner, callback);
}

void WofManager::requestCwPillageLogs(int countryID, int lastID, GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("requestCwPillageLogs", VariantMap{{"countryID", countryID}, {"lastID", lastID}},
                                 owner, callback);
}

void WofManager::requestCwWarLogs(int countryID, int lastID, GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("requestCwWarLogs", VariantMap{{"countryID", countryID}, {"lastID", lastID}}, owner,
                                 callback);
}

void WofManager::requestLogsWithClan(GameServerDelegate* owner, const Callback& callback) {
    // The command carries a "wof" prefix that the method name lacks. The text is what the server
    // is sent, so renaming the method must not alter it; the next request is alike.
    server()->sendProfileCommand("wofRequestLogsWithClan", VariantMap(), owner, callback);
}

void WofManager::requestUpcomingsWithClan(GameServerDelegate* owner, const Callback& callback) {
    server()->sendProfileCommand("wofRequestUpcomingsWithClan", VariantMap(), owner, callback);
}

void WofManager::requestWofLogBattleData(WofBattleType type, int logID, int stage, GameServerDelegate* owner,
                                         const Callback& callback) {
    // The type travels as its number, a Master battle as 1, so the enum's values are part of the
    // exchange with the server.
    server()->sendProfileCommand("requestWofLogBattleData",
                                 VariantMap{{"battleType", static_cast<int>(type)}, {"logID", logID}, {"stage", stage}},
                                 owner, callback);
}
