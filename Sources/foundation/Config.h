// The game's tunable integer constants (durations, costs, member counts, league,
// conquest-war and harbour-assault limits). Each constant has three values in the game
// database's CONFIG table, one per server debug level; the server names the level at
// login and every lookup reads that level's column. Also carries a few fixed constants
// and two per-kind limit tables. Static only, filled by the game-data service when it is
// created; engine thread only.
#pragma once

#include "foundation/EShipClass.h"

#include <array>
#include <map>
#include <string>

// The names of the CONFIG rows (its "Parameter" column); each equals its own name.
class ConfigKey {
public:
    static const std::string WOFSeasonDuration;
    static const std::string WOFSeasonDurationPause;
    static const std::string WOFClanRatingLose;
    static const std::string WOFClanRatingWin;
    static const std::string WOFClanRatingLimitExpert;
    static const std::string WOFClanRatingLimitMaster;
    static const std::string WOFClanRatingLimitCW;
    static const std::string ClanBattleHourLockDuration;
    static const std::string MasterClanCount;
    static const std::string MasterRoundCount;
    static const std::string MasterRoundDuration;
    static const std::string ExpertRatingForMasterJoin;
    static const std::string ExpertBattleMembers;
    static const std::string MasterBattleMembers;
    static const std::string CWBattleMembers;
    static const std::string PillageBattleMembers;
    static const std::string ExpertBattleCostGold;
    static const std::string MasterBattleCostGold;
    static const std::string CWBattleCostGold;
    static const std::string PillageBattleCostGold;
    static const std::string ExpertBattleDelayStart;
    static const std::string MasterBattleDelayStart;
    static const std::string CWBattleDelayStart;
    static const std::string PillageDelayStart;
    static const std::string ExpertBattleDuration;
    static const std::string MasterBattleDuration;
    static const std::string CWBattleDuration;
    static const std::string PillageBattleDuration;
    static const std::string ExpertBattleWear;
    static const std::string ExpertBattleFuel;
    static const std::string MasterBattleWear;
    static const std::string MasterBattleFuel;
    static const std::string CWBattleWear;
    static const std::string CWBattleFuel;
    static const std::string PillageBattleWear;
    static const std::string PillageBattleFuel;
    static const std::string PillageBattleWearBot;
    static const std::string PillageBattleFuelBot;
    static const std::string ExpertBattleWearSunk;
    static const std::string ExpertBattleFuelSunk;
    static const std::string MasterBattleWearSunk;
    static const std::string MasterBattleFuelSunk;
    static const std::string CWBattleWearSunk;
    static const std::string CWBattleFuelSunk;
    static const std::string PillageBattleWearSunk;
    static const std::string PillageBattleFuelSunk;
    static const std::string PillageBattleWearBotSunk;
    static const std::string PillageBattleFuelBotSunk;
    static const std::string ExpertSeasonRewardTop1;
    static const std::string ExpertSeasonRewardTop2;
    static const std::string ExpertSeasonRewardTop3;
    static const std::string ExpertSeasonRewardTop45;
    static const std::string MasterSeasonRewardTop1;
    static const std::string MasterSeasonRewardTop2;
    static const std::string MasterSeasonRewardTop3;
    static const std::string MasterSeasonRewardTop45;
    static const std::string BattleNotificationAtTimeLeft;
    static const std::string ExpertBattleLockTimeAfterBattle;
    static const std::string MasterBattleLockTimeAfterBattle;
    static const std::string CWBattleLockTimeAfterBattle;
    static const std::string CWBreakDurationMin;
    static const std::string PillageBreakDurationMin;
    static const std::string CWLockDurationForPlayerOnClanLeave;
    static const std::string CWLockDurationForCityOnWarCompletion;
    static const std::string CWLockDurationForCityClanOnWarFailure;
    static const std::string PillageLockDurationForCityOnPillageSuccess;
    static const std::string PillageLockDurationForCityOnPillageFailure;
    static const std::string PillageLockDurationForClan;
    static const std::string RatingsPeriodUpdate;
    static const std::string RatingsPeriodReset;
    static const std::string BattleInviteTimeout;
    static const std::string BattleStartTimeout;
    static const std::string BattleRaidInviteTimeout;
    static const std::string BattleRaidStartTimeout;
    static const std::string BattleWofStartTimeout;
    static const std::string HAProtectionDurationOnLootSuccess;
    static const std::string HAProtectionDurationOnLootFailure;
    static const std::string HAMinSteelPercent;
    static const std::string HAMaxSteelPercent;
    static const std::string HAMinFuelPercent;
    static const std::string HAMaxFuelPercent;
    static const std::string ExpertBattleBBCount;
    static const std::string ExpertBattleCVCount;
    static const std::string ExpertBattleSSCount;
    static const std::string MasterBattleBBCount;
    static const std::string MasterBattleCVCount;
    static const std::string MasterBattleSSCount;
};

class Config {
public:
    enum DebugLevel { Normal = 0, Test = 1, DeepTest = 2 };
    static constexpr int kDebugLevelCount = 3;
    // Fleet roles 0 none, 1 Ensign, 2 Member, 3 Officer, 4 CoLeader, 5 Head.
    static constexpr int kClanRoleCount = 6;

    // Fleet and conquest-war rules that the server fixes as well.
    static constexpr int clanLevelMax = 10;
    static constexpr int clanRatingPenaltyPercent = 1;
    static constexpr int conquerorClanCount = 2;
    static constexpr int countryIDMax = 5;
    static constexpr int countryIDDefault = 5;
    static constexpr int cityIDMax = 35;
    static constexpr int cityLevelMax = 10;
    static constexpr int cityCountPerCountry = 7;
    static constexpr int cityCountMinCapital = 4;
    static constexpr int cityCapitalTax = 20;
    static constexpr int cwWarDeclarationIntervalHour = 6;
    static constexpr int cwWarBattleCountMax = 3;
    static constexpr int cwPillageBattleCountMax = 2;
    static constexpr int cwPillageDefenderCountMax = 10;

    // Reads the CONFIG rows from the game-data service into the three level maps.
    static void init();
    static void setDebugLevel(int level);
    static int getDebugLevel() { return _debugLevel; }
    // The value of `key` at the current debug level; 0 (and a log line) when missing.
    static int get(const std::string& key);

    // Test only: empty maps and the normal level, as before the first init().
    static void reset();

    static int _debugLevel;
    static std::array<std::map<std::string, int>, kDebugLevelCount> _configs;
    // Most members per fleet role.
    static std::array<int, kClanRoleCount> _clanRoleCountMax;
    // Most ships per class that a fleet may send into a conquest-war pillage.
    static std::array<int, SHIP_CLASS_MAX> _cwPillageShipClassCountMax;

private:
    static void fillLimits();
};
