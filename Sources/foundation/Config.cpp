/*
 * Keeps integer constants in three maps, one per debug level, and serves them by name. init()
 * reads the rows of the game-data service and writes a key into the three maps at once;
 * setDebugLevel() merely picks the map that get() reads, so switching levels needs no reload and
 * the two calls may come in either order. Before init() and after reset() a lookup gives 0. The
 * two limit tables are built from constants in this file, and init() and reset() put them back to
 * those values. The state is static and has no lock.
 */
#include "foundation/Config.h"

#include "engine/Log.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <climits>

// The text, not the constant's name, is what get() looks up, and it must equal the row's
// "Parameter" cell letter for letter, case included: a mismatch still compiles and reads as 0 with
// a log line. These strings are built at program start, so the initializer of a static object in
// another source file cannot count on them being ready.
const std::string ConfigKey::WOFSeasonDuration = "WOFSeasonDuration";
const std::string ConfigKey::WOFSeasonDurationPause = "WOFSeasonDurationPause";
const std::string ConfigKey::WOFClanRatingLose = "WOFClanRatingLose";
const std::string ConfigKey::WOFClanRatingWin = "WOFClanRatingWin";
const std::string ConfigKey::WOFClanRatingLimitExpert = "WOFClanRatingLimitExpert";
const std::string ConfigKey::WOFClanRatingLimitMaster = "WOFClanRatingLimitMaster";
const std::string ConfigKey::WOFClanRatingLimitCW = "WOFClanRatingLimitCW";
const std::string ConfigKey::ClanBattleHourLockDuration = "ClanBattleHourLockDuration";
const std::string ConfigKey::MasterClanCount = "MasterClanCount";
const std::string ConfigKey::MasterRoundCount = "MasterRoundCount";
const std::string ConfigKey::MasterRoundDuration = "MasterRoundDuration";
const std::string ConfigKey::ExpertRatingForMasterJoin = "ExpertRatingForMasterJoin";
const std::string ConfigKey::ExpertBattleMembers = "ExpertBattleMembers";
const std::string ConfigKey::MasterBattleMembers = "MasterBattleMembers";
const std::string ConfigKey::CWBattleMembers = "CWBattleMembers";
const std::string ConfigKey::PillageBattleMembers = "PillageBattleMembers";
const std::string ConfigKey::ExpertBattleCostGold = "ExpertBattleCostGold";
const std::string ConfigKey::MasterBattleCostGold = "MasterBattleCostGold";
const std::string ConfigKey::CWBattleCostGold = "CWBattleCostGold";
const std::string ConfigKey::PillageBattleCostGold = "PillageBattleCostGold";
const std::string ConfigKey::ExpertBattleDelayStart = "ExpertBattleDelayStart";
const std::string ConfigKey::MasterBattleDelayStart = "MasterBattleDelayStart";
const std::string ConfigKey::CWBattleDelayStart = "CWBattleDelayStart";
const std::string ConfigKey::PillageDelayStart = "PillageDelayStart";
const std::string ConfigKey::ExpertBattleDuration = "ExpertBattleDuration";
const std::string ConfigKey::MasterBattleDuration = "MasterBattleDuration";
const std::string ConfigKey::CWBattleDuration = "CWBattleDuration";
const std::string ConfigKey::PillageBattleDuration = "PillageBattleDuration";
const std::string ConfigKey::ExpertBattleWear = "ExpertBattleWear";
const std::string ConfigKey::ExpertBattleFuel = "ExpertBattleFuel";
const std::string ConfigKey::MasterBattleWear = "MasterBattleWear";
const std::string ConfigKey::MasterBattleFuel = "MasterBattleFuel";
const std::string ConfigKey::CWBattleWear = "CWBattleWear";
const std::string ConfigKey::CWBattleFuel = "CWBattleFuel";
const std::string ConfigKey::PillageBattleWear = "PillageBattleWear";
const std::string ConfigKey::PillageBattleFuel = "PillageBattleFuel";
const std::string ConfigKey::PillageBattleWearBot = "PillageBattleWearBot";
const std::string ConfigKey::PillageBattleFuelBot = "PillageBattleFuelBot";
const std::string ConfigKey::ExpertBattleWearSunk = "ExpertBattleWearSunk";
const std::string ConfigKey::ExpertBattleFuelSunk = "ExpertBattleFuelSunk";
const std::string ConfigKey::MasterBattleWearSunk = "MasterBattleWearSunk";
const std::string ConfigKey::MasterBattleFuelSunk = "MasterBattleFuelSunk";
const std::string ConfigKey::CWBattleWearSunk = "CWBattleWearSunk";
const std::string ConfigKey::CWBattleFuelSunk = "CWBattleFuelSunk";
const std::string ConfigKey::PillageBattleWearSunk = "PillageBattleWearSunk";
const std::string ConfigKey::PillageBattleFuelSunk = "PillageBattleFuelSunk";
const std::string ConfigKey::PillageBattleWearBotSunk = "PillageBattleWearBotSunk";
const std::string ConfigKey::PillageBattleFuelBotSunk = "PillageBattleFuelBotSunk";
const std::string ConfigKey::ExpertSeasonRewardTop1 = "ExpertSeasonRewardTop1";
const std::string ConfigKey::ExpertSeasonRewardTop2 = "ExpertSeasonRewardTop2";
const std::string ConfigKey::ExpertSeasonRewardTop3 = "ExpertSeasonRewardTop3";
const std::string ConfigKey::ExpertSeasonRewardTop45 = "ExpertSeasonRewardTop45";
const std::string ConfigKey::MasterSeasonRewardTop1 = "MasterSeasonRewardTop1";
const std::string ConfigKey::MasterSeasonRewardTop2 = "MasterSeasonRewardTop2";
const std::string ConfigKey::MasterSeasonRewardTop3 = "MasterSeasonRewardTop3";
const std::string ConfigKey::MasterSeasonRewardTop45 = "MasterSeasonRewardTop45";
const std::string ConfigKey::BattleNotificationAtTimeLeft = "BattleNotificationAtTimeLeft";
const std::string ConfigKey::ExpertBattleLockTimeAfterBattle = "ExpertBattleLockTimeAfterBattle";
const std::string ConfigKey::MasterBattleLockTimeAfterBattle = "MasterBattleLockTimeAfterBattle";
const std::string ConfigKey::CWBattleLockTimeAfterBattle = "CWBattleLockTimeAfterBattle";
const std::string ConfigKey::CWBreakDurationMin = "CWBreakDurationMin";
const std::string ConfigKey::PillageBreakDurationMin = "PillageBreakDurationMin";
const std::string ConfigKey::CWLockDurationForPlayerOnClanLeave = "CWLockDurationForPlayerOnClanLeave";
const std::string ConfigKey::CWLockDurationForCityOnWarCompletion = "CWLockDurationForCityOnWarCompletion";
const std::string ConfigKey::CWLockDurationForCityClanOnWarFailure = "CWLockDurationForCityClanOnWarFailure";
const std::string ConfigKey::PillageLockDurationForCityOnPillageSuccess = "PillageLockDurationForCityOnPillageSuccess";
const std::string ConfigKey::PillageLockDurationForCityOnPillageFailure = "PillageLockDurationForCityOnPillageFailure";
const std::string ConfigKey::PillageLockDurationForClan = "PillageLockDurationForClan";
const std::string ConfigKey::RatingsPeriodUpdate = "RatingsPeriodUpdate";
const std::string ConfigKey::RatingsPeriodReset = "RatingsPeriodReset";
const std::string ConfigKey::BattleInviteTimeout = "BattleInviteTimeout";
const std::string ConfigKey::BattleStartTimeout = "BattleStartTimeout";
const std::string ConfigKey::BattleRaidInviteTimeout = "BattleRaidInviteTimeout";
const std::string ConfigKey::BattleRaidStartTimeout = "BattleRaidStartTimeout";
const std::string ConfigKey::BattleWofStartTimeout = "BattleWofStartTimeout";
const std::string ConfigKey::HAProtectionDurationOnLootSuccess = "HAProtectionDurationOnLootSuccess";
const std::string ConfigKey::HAProtectionDurationOnLootFailure = "HAProtectionDurationOnLootFailure";
const std::string ConfigKey::HAMinSteelPercent = "HAMinSteelPercent";
const std::string ConfigKey::HAMaxSteelPercent = "HAMaxSteelPercent";
const std::string ConfigKey::HAMinFuelPercent = "HAMinFuelPercent";
const std::string ConfigKey::HAMaxFuelPercent = "HAMaxFuelPercent";
const std::string ConfigKey::ExpertBattleBBCount = "ExpertBattleBBCount";
const std::string ConfigKey::ExpertBattleCVCount = "ExpertBattleCVCount";
const std::string ConfigKey::ExpertBattleSSCount = "ExpertBattleSSCount";
const std::string ConfigKey::MasterBattleBBCount = "MasterBattleBBCount";
const std::string ConfigKey::MasterBattleCVCount = "MasterBattleCVCount";
const std::string ConfigKey::MasterBattleSSCount = "MasterBattleSSCount";

// get() uses this as an array index without a check. setDebugLevel() and reset() store 0 to 2
// here; code that writes this public field directly has to keep to the same range.
int Config::_debugLevel = Config::Normal;
// Indexed by debug level. init() puts a key into all the maps or none, so a key that is missing at
// one level is missing at the others too.
std::array<std::map<std::string, int>, Config::kDebugLevelCount> Config::_configs;
namespace {
// The CONFIG columns in debug-level order.
const char* const kLevelColumns[Config::kDebugLevelCount] = {"Normal", "Test", "DeepTest"};

// As the largest int, it lets a plain "count <= limit" test pass for any count, with no special
// case. Adding to it would overflow.
constexpr int kNoLimit = INT_MAX;
// Role numbers are used as indexes into the limit table, so they must stay below kClanRoleCount.
constexpr int kClanRoleOfficer = 3;
constexpr int kClanRoleCoLeader = 4;
constexpr int kOfficersMax = 20;
constexpr int kCoLeadersMax = 4;
// Battleships and carriers may not pillage; at most two submarines.
constexpr int kPillageBattleshipsMax = 0;
constexpr int kPillageCarriersMax = 0;
constexpr int kPillageSubmarinesMax = 2;

// Gives {INT_MAX, INT_MAX, INT_MAX, 20, 4, INT_MAX}: roles 3 and 4 are capped, the others are not.
std::array<int, Config::kClanRoleCount> clanRoleLimits() {
    std::array<int, Config::kClanRoleCount> limits;
    // A local std::array of int starts with undefined contents, so the fill has to come before the
    // single entries are set.
    limits.fill(kNoLimit);
    limits[kClanRoleOfficer] = kOfficersMax;
    limits[kClanRoleCoLeader] = kCoLeadersMax;
    return limits;
}

// A 0 in this table means that no ship of the class may go, while a class without a rule holds
// INT_MAX. Reading 0 as "no limit" would turn the rule round.
std::array<int, SHIP_CLASS_MAX> pillageShipClassLimits() {
    std::array<int, SHIP_CLASS_MAX> limits;
    limits.fill(kNoLimit);
    limits[SHIP_CLASS_BB] = kPillageBattleshipsMax;
    limits[SHIP_CLASS_CV] = kPillageCarriersMax;
    limits[SHIP_CLASS_SS] = kPillageSubmarinesMax;
    return limits;
}

// A missing column reads as 0, the same as a stored 0. The key still gets into the map, so get()
// later returns that 0 without a log line.
int intColumn(const VariantMap& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? 0 : it->second.asInt();
}
} // namespace

// The limits are rules, not data: they hold before the first init() as well.
std::array<int, Config::kClanRoleCount> Config::_clanRoleCountMax = clanRoleLimits();
// Both tables are computed from compile-time constants alone, so they do not depend on static
// objects of other source files having been built first.
std::array<int, SHIP_CLASS_MAX> Config::_cwPillageShipClassCountMax = pillageShipClassLimits();

// May be called again to load new rows. The debug level is left alone, so one that was set earlier
// stays in force.
void Config::init() {
    // Without the clearing, a key that is gone from the new rows would keep its old value.
    for (auto& level : _configs) {
        level.clear();
    }
    for (const VariantMap& row : Zarezaduv::getInstance()->getConfigData()) {
        auto parameter = row.find("Parameter");
        // Rows without a "Parameter" cell share the empty key, where the last of them wins.
        const std::string key = parameter == row.end() ? std::string() : parameter->second.asString();
        // A row with Parameter "MasterClanCount", Normal 8 and Test 4 but no DeepTest cell stores
        // 8, 4 and 0 under that key in maps 0, 1 and 2. A later row with the same name overwrites
        // the three values.
        for (int level = 0; level < kDebugLevelCount; ++level) {
            _configs[level][key] = intColumn(row, kLevelColumns[level]);
        }
    }
    fillLimits();
}

// Uses the same two functions as the static initializers, so the tables hold equal values at
// program start, after init() and after reset(), even if other code changed these public arrays in
// between.
void Config::fillLimits() {
    _clanRoleCountMax = clanRoleLimits();
    _cwPillageShipClassCountMax = pillageShipClassLimits();
}

void Config::setDebugLevel(int level) {
    KVLog("Config::setDebugLevel() -> %i", level);
    // With three levels, 0, 1 and 2 pass, while -1 and 3 both end as Normal. The first log line
    // has already recorded the value as it came in.
    if (level < Normal || level >= kDebugLevelCount) {
        // The level indexes the maps: an unknown one from the server reads the normal values.
        KVLog("Config::setDebugLevel() -> unknown level [%i], normal used", level);
        level = Normal;
    }
    _debugLevel = level;
}

// A returned 0 can be a stored value or a missing key; only the log tells them apart. Callers that
// divide by a constant must allow for it.
int Config::get(const std::string& key) {
    const auto& values = _configs[_debugLevel];
    // find() leaves the map as it is on a miss, so a wrong key does not become an entry and is
    // logged at the next lookup as well.
    auto it = values.find(key);
    if (it == values.end()) {
        engine::log("Config::get(%s) -> key not found", key.c_str());
        return 0;
    }
    return it->second;
}

// Unlike init() it loads no rows and also drops the chosen level, so lookups give 0 until init()
// runs again.
void Config::reset() {
    for (auto& level : _configs) {
        level.clear();
    }
    _debugLevel = Normal;
    fillLimits();
}
