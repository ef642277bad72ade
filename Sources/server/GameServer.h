// The one session with the game server, and the publisher manifest it serves from.
// It keeps the device's terminal identity, connects to the selected server's current
// address, logs in, counts as logged in from the first room join, keeps the session
// alive from its frame update (watchdog, reconnect delay, pings, lag samples), sends
// profile, chat and game commands and hands each reply or push to the handlers
// registered for its name. One instance, created on first use, until end(); the
// publisher choice is static and made once at launch. Owns the SmartFox client
// facade and is its delegate. Engine thread only.
//
// The manifest operations live in GameServerPublisher.cpp, the connection and login
// in GameServerSession.cpp, the requests, the registry and the pushes in
// GameServerProtocol.cpp; the battle, harbour and account pushes in
// GameServerPushes.cpp and the chat transport in GameServerChat.cpp.
#pragma once

#include "engine/Types.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "server/SmartFox.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

enum class LoginResult {
    Success = 0,
    Fail = 1,
    NewTerminalPassword = 2,
    NewTerminalPasswordInvalid = 3,
    TerminalPassword = 4,
    TerminalPasswordInvalid = 5,
    TerminalRestore = 6,
    ServerStopped = 7,
    PlayerBlocked = 8,
};

enum class HarbourResult {
    Success = 0,
    NotFound = 1,
    NoRangePoints = 2,
    Online = 3,
    Protected = 4,
};

// The enumerator's name; "Undefined" for a value outside the enumeration.
const char* toString(LoginResult result);
const char* toString(HarbourResult result);

class GameServer : public GameServerDelegate, public SmartFox::Delegate {
public:
    using ResponseCallback = std::function<void(const VariantMap&)>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

    // One registered callback.
    struct Response {
        // When it was registered: the send time of a request.
        TimePoint time;
        std::string name;
        // Not owned.
        GameServerDelegate* delegate = nullptr;
        ResponseCallback callback;
        // False: a reply handler, gone after its first dispatch; true: a push handler.
        bool persistent = false;
        // Tells this registration from any other, also one of the same owner made
        // within the same microsecond.
        uint64_t serial = 0;
    };

    static const std::string MANIFEST_FILE_NAME;
    static const std::string PUBLISHER_QUORVANTIS;
    static const std::string PUBLISHER_TEST;
    static const std::string PUBLISHER_CHINA;
    // Chosen when the stored publisher is not in the manifest.
    static const std::string PUBLISHER_PRODUCTION;
    static constexpr int kPort = 9933;
    static constexpr const char* kZone = "KelvarraZone580";
    // The publisher's manifest keys of the deployment settings the session reads: the
    // word the server appends to a new terminal password, and the product site.
    static constexpr const char* kTerminalPasswordWordKey = "terminalPasswordWord";
    static constexpr const char* kSiteURLKey = "siteURL";

    // Watchdog after a connect, and after a connection result, a ping reply or its own firing.
    static constexpr float kConnectWatchdog = 20.0f;
    static constexpr float kSessionWatchdog = 25.0f;
    static constexpr float kReconnectDelay = 5.0f;
    static constexpr float kReconnectAfterWatchdog = 2.0f;
    static constexpr float kFirstPingDelay = 2.0f;
    static constexpr float kPingInterval = 4.0f;
    static constexpr float kFirstLagSample = 4.0f;
    static constexpr float kLagSampleInterval = 0.5f;
    static constexpr size_t kLagSamplesKept = 120;
    // Failed connections in a row that move to the next address; the next one gives up.
    static constexpr int kConnectRetries = 3;
    static constexpr int kIgnoredLoginErrorCode = 28;
    // "timeLeft" of a block without end.
    static constexpr int kBlockedForever = 2147483647;

    static GameServer* getInstance();
    // Null when no session exists.
    static GameServer* getInstanceIfExists() { return _instance; }
    // Destroys the session; the next getInstance() creates a new one.
    static void end();
    ~GameServer() override;

    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // ---- Publishers (static: chosen before the session exists).

    // Reads "game_manifest.plist" and selects the stored publisher. Called once at launch.
    static void initPublisher();
    // Selects the publisher (the fallback when the manifest lacks it) and stores the
    // choice; a running session moves to the publisher's first server and restarts.
    static void setPublisher(const std::string& name);
    // The manifest's publisher names, sorted.
    static std::vector<std::string> getPublishers();
    static VariantVector getServers();
    // The selected publisher's manifest entry; empty when the manifest lacks it.
    static const VariantMap& getCurrPublisherInfo();

    // ---- Servers and addresses.

    // Selects the server (none when the publisher lacks the id), stores the choice and
    // starts over with it: no identity, not logged in, a connected client re-created.
    void setServerID(const std::string& id);
    // The selected server's id ("" when none) and manifest entry.
    const std::string& getServerID() const { return _serverID; }
    const VariantMap& getServer() const { return _server; }
    // A copy of the publisher's server with that id (empty when none), always with "urls".
    VariantMap getServerByID(const std::string& id) const;
    static bool isServerValid(const VariantMap& server);
    // The selected server's address at the stored index; "" when it has none.
    std::string getServerUrlCurr();
    // The stored index moves to the next address, round the list.
    void setServerUrlNext();

    // Update locations, for the loading screen: the current one ends with "/".
    std::string getUpdateUrl();
    void setUpdateUrlNext();
    std::string getUpdateStatusFileName() const;

    // ---- Terminal identity, kept per server in the keychain.

    // The login name of this device on the selected server, made and stored when none exists.
    const std::string& getTerminalID();
    const std::string& getPassword();
    void setTerminalID(const std::string& terminalID, const std::string& password);
    static std::string hashNewTerminalPassword(const std::string& password, const std::string& word);

    // ---- Connection.

    // A new Java-side client; the session is idle until connect().
    void reinit();
    // To the selected server's current address; nothing without a server.
    void connect();
    void disconnect();
    bool isConnecting();
    bool isConnected();
    // A zone login, or with `relogin` a login command on the logged-in client.
    void login(const std::string& terminalID, const std::string& password, bool relogin);
    // The frame update: watchdog, reconnect delay, ping, lag samples, upgrade countdown.
    void update(float dt);
    SmartFox::User getMySelf();
    SmartFox::Room getLastJoinedRoom();
    SmartFox::User getUserByIDFromLastJoinedRoom(int id);

    // ---- Server clock: local seconds plus the offset learned at login.
    int getServerTime() const;
    // The same unclamped, for the calendar and for sums with other times.
    int64_t getServerSeconds() const;
    // The server time as UTC calendar time; all zero when it cannot be converted.
    std::tm getServerGmtime() const;
    // t minus the server time, never below 0.
    int getTimeLeft(int t) const;
    int getTimePoint(int d) const;

    // ---- Royal battle: a six-hour cycle whose hour 0 is open.
    int getRoyalBattleCurrHour(const std::tm& tm) const;
    bool isRoyalBattleOpen() const;
    int getTimeToRoyalBattleOpen() const;
    int getTimeToRoyalBattleEnd() const;

    bool isPlayerOnline(int playerID) const;

    // ---- Requests. Nothing is sent or registered while not logged in.

    // "cmd_profile" with the command under "cmd"; the callback waits under the
    // response name (the command when empty).
    void sendProfileCommand(std::string command, VariantMap params, GameServerDelegate* owner = nullptr,
                            ResponseCallback callback = {}, std::string responseName = std::string());
    void sendChatCommand(std::string command, VariantMap params, GameServerDelegate* owner = nullptr,
                         ResponseCallback callback = {}, std::string responseName = std::string());
    // "cmd_room." + command to the last joined room, when it is a game room.
    void sendGameCommand(const std::string& command, const VariantMap& params);

    // ---- The registry of reply and push handlers.

    // One entry per owner and name: a new registration replaces the owner's earlier one.
    void addResponseHandler(const std::string& name, GameServerDelegate* owner, ResponseCallback callback,
                            bool persistent);
    void deleteDelegate(GameServerDelegate* owner);
    // Test and diagnostics: the entries waiting under a name, in registration order.
    std::vector<Response> getResponses(const std::string& name) const;

    // ---- Login result and pushes.
    void handleLogin(const VariantMap& params);
    void handleSetPlayerOnline(const VariantMap& params);
    void handleResources(const VariantMap& params);
    void handleStartHarbourOnlineBattle(const VariantMap& params);
    void handleFinishHarbourOnlineBattle(const VariantMap& params);
    void handleBattleJoin(const VariantMap& params);
    void handleBattleInvite(const VariantMap& params);
    void handleBattleNotStarted(const VariantMap& params);
    void handleDuelInvite(const VariantMap& params);
    void handleLoadBattle(const VariantMap& params);
    void handleShipState(const VariantMap& params);
    void handleServerMaintenance(const VariantMap& params);
    void handleGlobalMessage(const VariantMap& params);
    void handleLanguageMessage(const VariantMap& params);
    void handleAdminMessage(const VariantMap& params);
    void handlePrivateMessage(const VariantMap& params);
    void handleServerMessage(const VariantMap& params);
    void handleDeleteGlobalMessage(const VariantMap& params);
    void handleDeleteLanguageMessage(const VariantMap& params);
    void handleDeletePrivateMessage(const VariantMap& params);
    void handleDeleteClanMessage(const VariantMap& params);

    // ---- Harbour attacks and chat requests. The attack's answer is the push of the
    // same name; chat sends and deletions are answered by the chat pushes.

    // revengeBattleID 0 for an ordinary attack.
    void startHarbourOnlineBattle(int harbourCharID, int revengeBattleID);
    // True while the account is banned from chat; the ban line then goes to the chat's
    // current channel.
    bool bannedInChat();
    void sendGlobalMessage(const std::string& text, int quoteID);
    void sendLanguageMessage(const std::string& chatLang, const std::string& text, int quoteID);
    void sendAdminMessage(const std::string& text, int quoteID);
    void sendClanMessage(const std::string& text, int quoteID);
    void sendPrivateMessage(const std::string& text, int recipientPlayerID, int quoteID);
    // By channel: global, language (the account's chat language), fleet, admin.
    void sendChatMessage(int channel, const std::string& text, int quoteID);
    void deleteGlobalMessage(int msgID);
    void deleteLanguageMessage(const std::string& chatLang, int msgID);
    void deletePrivateMessage(int msgID);
    void deleteClanMessage(int msgID);
    // By channel: global, language, fleet, private; the admin channel deletes nothing.
    void deleteChatMessage(int channel, int msgID);
    void requestGlobalMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback);
    void requestAdminMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback);
    void requestPrivateMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback);
    void requestLanguageMessages(const std::string& chatLang, int lastMsgID, GameServerDelegate* owner,
                                 ResponseCallback callback);
    void requestClanMessages(int lastMsgID, GameServerDelegate* owner, ResponseCallback callback);
    void banPlayerInChat(int playerID);

    // ---- SmartFox::Delegate.
    void onConnection(SmartFox* fox, bool success) override;
    void onConnectionLost(SmartFox* fox, SmartFox::DisconnectionReason reason) override;
    void onConnectionRetry(SmartFox* fox) override;
    void onConnectionResume(SmartFox* fox) override;
    void onLogin(SmartFox* fox, const SmartFox::User& user, const std::string& zone, const VariantMap& data) override;
    void onLoginError(SmartFox* fox, int code, const std::string& message) override;
    void onLogout(SmartFox* fox) override;
    void onRoomJoin(SmartFox* fox, const SmartFox::Room& room) override;
    void onRoomJoinError(SmartFox* fox, const std::string& message) override;
    void onUserEnterRoom(SmartFox* fox, const SmartFox::User& user, const SmartFox::Room& room) override;
    void onUserExitRoom(SmartFox* fox, const SmartFox::User& user, const SmartFox::Room& room) override;
    void onPublicMessage(SmartFox* fox, const SmartFox::Room& room, const SmartFox::User& user,
                         const std::string& message, const VariantMap& data) override;
    void onPrivateMessage(SmartFox* fox, const SmartFox::User& user, const std::string& message,
                          const VariantMap& data) override;
    void onExtensionResponse(SmartFox* fox, const std::string& command, const VariantMap& params) override;
    void onRoomVariablesUpdate(SmartFox* fox, const SmartFox::Room& room,
                               const std::vector<std::string>& changedNames) override;
    void onUserVariablesUpdate(SmartFox* fox, const SmartFox::User& user,
                               const std::vector<std::string>& changedNames) override;
    void onDebugMessage(SmartFox* fox, SmartFox::LogLevel level, const std::string& message) override;

    // The selected publisher; empty until setPublisher(). Read by the screens.
    static std::string _publisher;

    // ---- Data other classes read.

    // True from the first room join after a login until the connection is dropped.
    bool _loggedIn = false;
    // Seconds to an announced server upgrade; 0 when none.
    float _serverUpgradeTime = 0.0f;
    // Sent as "reset" with the next login; cleared by a successful one.
    bool _resetProfile = false;
    // Milliseconds: the latest round trip of a request.
    int _lastLag = 0;
    std::string _royalChampion;
    int _showEventInfo = 0;
    // Newest first: x the controller's running time, y the lag then.
    std::deque<engine::Vec2> _lagSamples;

protected:
    GameServer();

    // The selected server's manifest entry, with "urls" always present.
    VariantMap _server;
    // Empty when no valid server is selected.
    std::string _serverID;
    std::string _terminalID;
    std::string _password;
    SmartFox::Config _config;
    // The "outData" of the last successful login; read and emptied at the first room join.
    VariantMap _loginData;
    // Server time minus local time, in seconds. 64 bits: the server's "time" may be any
    // int, and its distance from the local clock need not fit one.
    int64_t _serverTimeOffset = 0;
    std::unordered_map<std::string, std::vector<Response>> _responses;
    TimePoint _pingTime;
    // Seconds; 0 is off.
    float _delayToReinit = 0.0f;
    float _delayToReconnect = 0.0f;
    float _delayToPing = 0.0f;
    bool _pingPending = false;
    // Owned; this object is its delegate.
    SmartFox* _smartFox = nullptr;
    std::set<int> _onlinePlayers;
    int _royalHourOffset = 0;
    int _connectFailures = 0;
    float _delayToLagSample = 0.0f;

private:
    // The session's first server: the stored one, or the only one of its publisher.
    void chooseStartServer();
    void registerResponseHandlers();
    void sendCommandImp(const std::string& extension, std::string command, VariantMap params, GameServerDelegate* owner,
                        ResponseCallback callback, std::string responseName);
    void sendPing();
    void handlePing(const VariantMap& params);
    void loadLoginData();
    void relogin(const std::string& password);
    void showPlayerBlocked(const VariantMap& outData);
    void showProfileNotFound();
    // A response no handler waits for: the harbour assault screen, then the online battle.
    static void routeUnclaimed(const std::string& command, const VariantMap& params);
    // The keychain entry of the selected server.
    std::string keychainKey(const char* suffix) const;
    static TimePoint now();

    uint64_t _nextSerial = 0;

    static GameServer* _instance;
    // The whole manifest, keyed by publisher name.
    static VariantMap _manifestMap;
};
