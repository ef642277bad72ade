// The session's life cycle, the terminal identity, the server clock and the royal
// battle hours.
#include "server/GameServer.h"

#include "engine/Clock.h"
#include "engine/SingletonRegistry.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <limits>
#include <string>

GameServer* GameServer::_instance = nullptr;

namespace {

// These two names serve twice: alone they are the keys of the old pair, and behind the server id
// they are the keys of that server's own entries.
constexpr const char* kTerminalIDKey = "terminalID";
constexpr const char* kPasswordKey = "password";
constexpr int kRoyalCycleHours = 6;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// Both name tables in one: the login results, then the harbour results.
constexpr const char* kResultNames[] = {
    "Success",
    "Fail",
    "NewTerminalPassword",
    "NewTerminalPasswordInvalid",
    "TerminalPassword",
    "TerminalPasswordInvalid",
    "TerminalRestore",
    "ServerStopped",
    "PlayerBlocked",
    "Success",
    "NotFound",
    "NoRangePoints",
    "Online",
    "Protected",
};
// The counts must follow the table: 9 login names at 0 to 8, then 5 harbour names at 9 to 13. A
// name added to one group needs its count raised.
constexpr int kLoginResultCount = 9;
constexpr int kHarbourResultCount = 5;

} // namespace

const char* toString(LoginResult result) {
    const int value = static_cast<int>(result);
    return value >= 0 && value < kLoginResultCount ? kResultNames[value] : "Undefined";
}

// Harbour names start behind the login names, so value 1 reads index 9 + 1 = 10, "NotFound". The
// range check keeps value 5 from reading past the end.
const char* toString(HarbourResult result) {
    const int value = static_cast<int>(result);
    return value >= 0 && value < kHarbourResultCount ? kResultNames[kLoginResultCount + value] : "Undefined";
}

GameServer* GameServer::getInstance() {
    if (_instance == nullptr) {
        _instance = new GameServer();
        engine::SingletonRegistry::noteCreated(&GameServer::end);
    }
    return _instance;
}

// The destructor clears `_instance`, so it is not reset here. Calling this without a session does
// nothing.
void GameServer::end() { delete _instance; }

// `_instance` is set first, so code called from this constructor that asks for the session gets
// this object instead of starting a second one.
GameServer::GameServer() {
    _instance = this;
    KVLog("GameServer::GameServer Publisher [%s]", _publisher.c_str());
    _config.port = kPort;
    _config.zone = kZone;
    _config.flag = true;
    _smartFox = new SmartFox(this);
    chooseStartServer();
    registerResponseHandlers();
}

GameServer::~GameServer() {
    // Destroying an object that is not the current session must leave the current one registered.
    if (_instance == this) {
        _instance = nullptr;
    }
    delete _smartFox;
    _smartFox = nullptr;
}

GameServer::TimePoint GameServer::now() {
    return TimePoint(std::chrono::microseconds(engine::Clock::nowMicroseconds()));
}

// ---- Terminal identity.

std::string GameServer::keychainKey(const char* suffix) const { return _serverID + suffix; }

// Sources are tried in order: memory, this server's keychain entry, the old pair, the player's
// profile, and last a newly made id. When the server's own entry is found, the password is not
// loaded here; getPassword() does that on demand.
const std::string& GameServer::getTerminalID() {
    if (!_terminalID.empty()) {
        return _terminalID;
    }
    _terminalID = PlatformHelper::getKeychainValue(keychainKey(kTerminalIDKey), "");
    const std::string oldID = PlatformHelper::getKeychainValue(kTerminalIDKey, "");
    const std::string oldPassword = PlatformHelper::getKeychainValue(kPasswordKey, "");
    if (_terminalID.empty()) {
        if (!oldID.empty()) {
            _terminalID = oldID;
            _password = oldPassword;
        } else {
            const VariantMap& profile = GamePlayer::getInstance()->getProfile();
            _terminalID = Helper::getMapString(profile, "TerminalID");
            _password = Helper::getMapString(profile, "Password");
        }
        if (_terminalID.empty()) {
            // A device id "dev" at time 1700000000 gives "dev_1700000000". The password is cleared
            // because one taken from another source would not belong to the new id.
            _terminalID = PlatformHelper::getUniqueDeviceIdentifier() + "_" + std::to_string(Helper::GetCurrentTime());
            _password.clear();
        }
        // Both entries are written even if the password is empty, so the stored id is never paired
        // with a password from an earlier identity.
        PlatformHelper::setKeychainValue(keychainKey(kTerminalIDKey), _terminalID);
        PlatformHelper::setKeychainValue(keychainKey(kPasswordKey), _password);
    }
    if (!oldID.empty()) {
        // The old pair goes only once the server's own entries are known to hold an
        // identity: a stop before this point finds the old pair again.
        if (PlatformHelper::getKeychainValue(keychainKey(kTerminalIDKey), "") == _terminalID) {
            PlatformHelper::setKeychainValue(kTerminalIDKey, "");
            PlatformHelper::setKeychainValue(kPasswordKey, "");
        } else {
            KVLog("GameServer::getTerminalID() -> keychain entries of server [%s] not stored, old pair kept",
                  _serverID.c_str());
        }
    }
    return _terminalID;
}

// An empty password counts as not loaded, so the keychain is read again on each call until it
// yields one.
const std::string& GameServer::getPassword() {
    if (_password.empty()) {
        _password = PlatformHelper::getKeychainValue(keychainKey(kPasswordKey), "");
    }
    return _password;
}

void GameServer::setTerminalID(const std::string& terminalID, const std::string& password) {
    _terminalID = terminalID;
    _password = password;
    PlatformHelper::setKeychainValue(keychainKey(kTerminalIDKey), _terminalID);
    PlatformHelper::setKeychainValue(keychainKey(kPasswordKey), _password);
}

std::string GameServer::hashNewTerminalPassword(const std::string& password, const std::string& word) {
    return password + word;
}

// ---- Clock. Sums are made in 64 bits and clamped where they become an int again, so
// that no server time, however far off, overflows.

namespace {

// 3000000000 becomes 2147483647 instead of wrapping to a negative number.
int clampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// The widening comes before the addition: 2147483000 plus an offset of 1000 would already overflow
// an int.
int64_t GameServer::getServerSeconds() const {
    return static_cast<int64_t>(Helper::GetCurrentTime()) + _serverTimeOffset;
}

int GameServer::getServerTime() const { return clampToInt(getServerSeconds()); }

// Works from the unclamped seconds. If the year cannot be represented, the result is all zeros,
// which reads as hour 0, minute 0.
std::tm GameServer::getServerGmtime() const {
    const std::time_t time = static_cast<std::time_t>(getServerSeconds());
    std::tm broken{};
    if (gmtime_r(&time, &broken) == nullptr) {
        return std::tm{};
    }
    return broken;
}

// With the server at 940, a `t` of 1000 leaves 60; a `t` of 940 or earlier leaves 0, never a
// negative number.
int GameServer::getTimeLeft(int t) const {
    const int64_t left = static_cast<int64_t>(t) - getServerSeconds();
    return left > 0 ? clampToInt(left) : 0;
}

int GameServer::getTimePoint(int d) const { return clampToInt(getServerSeconds() + d); }

// ---- Royal battle hours.

int GameServer::getRoyalBattleCurrHour(const std::tm& tm) const {
    const int64_t hour = static_cast<int64_t>(tm.tm_hour) - _royalHourOffset;
    // The remainder of a negative number is negative in C++, hence the second step. Hour 2 with
    // offset 5 gives -3, then -3 + 6 = 3. Hour 14 with offset 2 gives 12, then 0.
    return static_cast<int>((hour % kRoyalCycleHours + kRoyalCycleHours) % kRoyalCycleHours);
}

// Open for the whole of cycle hour 0, so four hours a day: with offset 2 these are 2, 8, 14 and 20
// UTC.
bool GameServer::isRoyalBattleOpen() const { return getRoyalBattleCurrHour(getServerGmtime()) == 0; }

int GameServer::getTimeToRoyalBattleOpen() const {
    const std::tm tm = getServerGmtime();
    const int hour = getRoyalBattleCurrHour(tm);
    if (hour == 0) {
        return 0;
    }
    // Full hours after the current one, plus the rest of this one. At cycle hour 4, minute 20,
    // that is 3600 + 3600 - 1200 = 6000 seconds.
    return (kRoyalCycleHours - 1 - hour) * kSecondsPerHour + kSecondsPerHour - kSecondsPerMinute * tm.tm_min;
}

// At minute 20 of the open hour 2400 seconds remain. 0 means that the battle is closed.
int GameServer::getTimeToRoyalBattleEnd() const {
    const std::tm tm = getServerGmtime();
    if (getRoyalBattleCurrHour(tm) != 0) {
        return 0;
    }
    return kSecondsPerHour - kSecondsPerMinute * tm.tm_min;
}

// Only looks the id up in the set held here; an id that is not in it counts as offline.
bool GameServer::isPlayerOnline(int playerID) const { return _onlinePlayers.count(playerID) != 0; }
