// The session itself: connecting, logging in with the terminal identity, the login
// result, the first room join, the frame timers and the client's connection events.
#include "server/GameServer.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/ReplayCache.h"
#include "battle/world/ShipCache.h"
#include "engine/Application.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuLoading.h"
#include "server/GameAnalytics.h"
#include "server/ServerReply.h"

namespace {

// Serves as the key for checking the push and as the "cmd" of a repeated login, whose answer must
// reach handleLogin() under this same name.
constexpr const char* kLoginPush = "login";
constexpr int kPlatformAndroid = 2;
constexpr const char* kFaqPath = "/faq/";

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

GameLogic* logic() { return GameLogic::getInstance(); }

// The controller's logic stops and the loading screen takes over, in its normal or
// its maintenance mode.
void leaveToLoadingScreen(bool maintenance) {
    // The logic is stopped even if the loading screen cannot be created, in which case the current
    // scene remains.
    logic()->stopLogic();
    if (MenuLoading* loading = MenuLoading::create(maintenance)) {
        logic()->replaceScene(loading);
    }
}

} // namespace

// ---- Connecting.

void GameServer::reinit() {
    // Zeroes both timers, so a caller that wants a later retry must set them after this call, as
    // update() does. The game logic is not told, unlike in disconnect().
    KVLog("GameServer::reinit()");
    _smartFox->reInit();
    _delayToReinit = 0.0f;
    _delayToReconnect = 0.0f;
    _loggedIn = false;
}

void GameServer::connect() {
    // With no valid server chosen, nothing starts and the timers keep their values.
    if (!isServerValid(_server)) {
        return;
    }
    // Read afresh for each attempt, which is how a move by setServerUrlNext() takes effect.
    _config.host = getServerUrlCurr();
    KVLog("GameServer::connect(%s)", _config.host.c_str());
    _smartFox->connect(_config);
    // If onConnection() does not answer within this time, update() resets the client and turns to
    // the next address.
    _delayToReinit = kConnectWatchdog;
    _delayToReconnect = 0.0f;
}

// Tells the game logic that the connection is lost even when the closing was intended. It sets no
// timer; callers that want a reconnect arrange it themselves.
void GameServer::disconnect() {
    KVLog("GameServer::disconnect()");
    _smartFox->disconnect();
    _loggedIn = false;
    logic()->handleConnectionLost();
}

bool GameServer::isConnecting() { return _smartFox->isConnecting(); }

bool GameServer::isConnected() { return _smartFox->isConnected(); }

SmartFox::User GameServer::getMySelf() { return _smartFox->getMySelf(); }

SmartFox::Room GameServer::getLastJoinedRoom() { return _smartFox->getLastJoinedRoom(); }

SmartFox::User GameServer::getUserByIDFromLastJoinedRoom(int id) {
    return _smartFox->getUserByIDFromLastJoinedRoom(id);
}

void GameServer::onConnection(SmartFox* /*fox*/, bool success) {
    KVLog("GameServer::onConnection() -> success[%s]", success ? "true" : "false");
    // The short wait for a connection is over, so the session's watchdog replaces it, after a
    // failure as well. handlePing() renews it later.
    _delayToReinit = kSessionWatchdog;
    if (success) {
        _lastLag = 0;
        // The first login over a new connection goes as a login request, hence false for relogin.
        login(getTerminalID(), getPassword(), false);
        _connectFailures = 0;
        _delayToReconnect = 0.0f;
        return;
    }
    _loggedIn = false;
    // Each failure up to the limit schedules another attempt at the next address. With a limit of
    // 2, the first and second failures retry; the third clears the count and goes to the loading
    // screen.
    if (_connectFailures < kConnectRetries) {
        ++_connectFailures;
        // Counted down by update(), which then calls connect().
        _delayToReconnect = kReconnectDelay;
        setServerUrlNext();
        return;
    }
    _connectFailures = 0;
    leaveToLoadingScreen(false);
}

// The password and these parameters are never logged: they are the account's credentials.
void GameServer::login(const std::string& terminalID, const std::string& password, bool relogin) {
    KVLog("GameServer::login()");
    GamePlayer* player = GamePlayer::getInstance();
    // "reset" repeats in each login until handleLogin() reports success and clears the flag, so a
    // password exchange in between does not lose it.
    VariantMap params{
        {"terminalID", terminalID},
        {"platform", kPlatformAndroid},
        {"applicationID", PlatformHelper::getBundleID()},
        {"buildNumber", PlatformHelper::getBuildNumber()},
        {"deviceInfo", PlatformHelper::getDeviceInfo()},
        {"reset", _resetProfile},
        {"slot", player->getSlot()},
        {"shipID", player->getActiveShipID()},
        {"useModifiers", true},
        {"interfaceLang", LocalizationSystem::getInstance()->getLanguage()},
        {"clanNotifications", Options::GetInstance()->GetOption(Options::STORE_CLAN_NOTIFICATIONS).asBool()},
    };
    if (!relogin) {
        _smartFox->sendLoginRequest(terminalID, password, _config.zone, params);
        return;
    }
    // Already logged in to the zone: the login goes as a command, outside the registry.
    VariantMap request{{"password", password}, {"inData", std::move(params)}, {"cmd", kLoginPush}};
    // sendCommandImp() would drop this, since _loggedIn is still false while the login is being
    // settled.
    _smartFox->sendExtensionRequest("cmd_profile", request, SmartFox::Room());
}

void GameServer::onLogin(SmartFox* /*fox*/, const SmartFox::User& user, const std::string& zone,
                         const VariantMap& /*data*/) {
    KVLog("GameServer::onLogin() -> user:%s zone:%s", user.name.c_str(), zone.c_str());
    // Being accepted by the zone does not count as logged in. handleLogin() delivers the data, and
    // the first onRoomJoin() sets the flag.
    _loggedIn = false;
}

// ---- The login result.

void GameServer::handleLogin(const VariantMap& params) {
    if (!ServerReply::hasKeys(kLoginPush, params, {"result"})) {
        return;
    }
    const LoginResult result = static_cast<LoginResult>(Helper::getMapInt(params, "result"));
    // Checked before any state changes, so a success without its data leaves the session as it
    // was.
    if (result == LoginResult::Success && !ServerReply::hasKeys(kLoginPush, params, {"outData"})) {
        return;
    }
    // Kept false even on success: onRoomJoin() takes it as the sign that the login data still has
    // to be loaded.
    _loggedIn = false;
    KVLog("handleLogin() -> %s", toString(result));
    const std::string terminalID = Helper::getMapString(params, "terminalID");
    const std::string password = Helper::getMapString(params, "password");
    switch (result) {
    case LoginResult::Success: {
        // Held until the first room join, where loadLoginData() uses and clears it. Only the clock
        // offset and the upgrade time are taken out now.
        _loginData = Helper::getMapMap(params, "outData");
        const auto time = _loginData.find("time");
        // Server time minus local time: 1000 against 990 gives 10, to be added to the local clock.
        // Without a server time the offset is 0.
        _serverTimeOffset =
            time != _loginData.end() ? static_cast<int64_t>(time->second.asInt()) - Helper::GetCurrentTime() : 0;
        _serverUpgradeTime = static_cast<float>(Helper::getMapInt(_loginData, "timeToServerUpgrade"));
        // The reset has now reached the server; leaving the flag set would ask for it again at the
        // next login.
        _resetProfile = false;
        ReplayCache::getInstance()->clearDownloads();
        PlatformHelper::setNotificationBadgeNumber(0);
        break;
    }
    // The received password is not stored here. It is turned into a hash and sent back, and a
    // password in the later login data is what gets saved.
    case LoginResult::NewTerminalPassword:
        if (password.empty()) {
            KVLog("GameServer::handleLogin() -> %s without a password, taken as Fail", toString(result));
            break;
        }
        relogin(password);
        break;
    case LoginResult::TerminalPassword:
        if (password.empty()) {
            KVLog("GameServer::handleLogin() -> %s without a password, taken as Fail", toString(result));
            break;
        }
        // Saved under the current terminal id before the login is repeated with it.
        setTerminalID(getTerminalID(), password);
        login(getTerminalID(), password, true);
        break;
    case LoginResult::TerminalPasswordInvalid:
        KVLog("GameServer::handleLogin() -> fatal error: the terminal password is invalid");
        KVLog("Profile error: Your profile not found on server. Resetting profile...");
        GamePlayer::getInstance()->resetProfile(false);
        // The identity is emptied before the message appears, so the login after the player closes
        // it does not present the rejected one again.
        setTerminalID("", "");
        showProfileNotFound();
        break;
    case LoginResult::TerminalRestore:
        // Id and password are replaced together; one without the other would leave a mixed
        // identity.
        if (terminalID.empty() || password.empty()) {
            KVLog("GameServer::handleLogin() -> %s without a terminal id or password, taken as Fail", toString(result));
            break;
        }
        setTerminalID(terminalID, password);
        login(terminalID, password, true);
        break;
    case LoginResult::ServerStopped:
        KVLog("onLoginError() -> server stopped");
        leaveToLoadingScreen(true);
        break;
    case LoginResult::PlayerBlocked:
        showPlayerBlocked(Helper::getMapMap(params, "outData"));
        break;
    // Nothing is sent or shown for these and for unknown numbers. _loggedIn stays false, no ping
    // renews the watchdog, and update() eventually resets the client and reconnects.
    case LoginResult::Fail:
    case LoginResult::NewTerminalPasswordInvalid:
    default:
        break;
    }
}

// The server appends a word of its own to the new password; the deployment gives it.
void GameServer::relogin(const std::string& password) {
    const std::string word = Helper::getMapString(getCurrPublisherInfo(), kTerminalPasswordWordKey);
    // Ends without an answer to the server, which leaves the session in the same state as a failed
    // login.
    if (word.empty()) {
        KVLog("GameServer::handleLogin() -> no terminal password word configured [%s], taken as Fail",
              _publisher.c_str());
        return;
    }
    // The hash of password and word is sent in place of the received password, as a command on the
    // existing login.
    login(getTerminalID(), hashNewTerminalPassword(password, word), true);
}

void GameServer::showProfileNotFound() {
    // Passed for both callbacks of the message, so either way of closing it leaves. The session is
    // looked up when the callback runs, as it may be gone by then, and is closed before the scene
    // is reset.
    const MenuCallback leave = [](engine::Node*) {
        if (GameServer* server = GameServer::getInstanceIfExists()) {
            server->disconnect();
        }
        GameLogic::getInstance()->resetSceneLayer();
    };
    logic()->showMenuMessage("LS_PROFILE_NOT_FOUND", "LS_ATTENTION", leave, leave, true);
}

void GameServer::showPlayerBlocked(const VariantMap& outData) {
    std::string text = localized("LS_YOUR_ACCOUNT_BLOCKED");
    const std::string name = Helper::getMapString(outData, "Name");
    // Name and support ID each add a line when present, so a sparse push still gives a readable
    // message.
    if (!name.empty()) {
        text += "\n" + name;
    }
    const std::string supportID = Helper::getMapString(outData, "SupportID");
    if (!supportID.empty()) {
        text += "\n" + supportID;
    }
    const int timeLeft = Helper::getMapInt(outData, "timeLeft");
    // A permanent block has its own marker value and gets no line about the time left.
    if (timeLeft != kBlockedForever) {
        text += "\n" + localized("LS_ACCOUNT_BLOCKED_TIMELEFT") + " " + Helper::SecondsToTimeString(timeLeft);
    }
    const std::string site = Helper::getMapString(getCurrPublisherInfo(), kSiteURLKey);
    // Copies the address, because the message can outlast this call and the publisher may change
    // meanwhile.
    const MenuCallback leave = [site](engine::Node*) {
        // A missing site skips the help page alone; disconnecting and resetting the scene happen
        // regardless.
        if (site.empty()) {
            KVLog("GameServer::showPlayerBlocked() -> no product site configured [%s]", _publisher.c_str());
        } else {
            engine::Application::getInstance()->openURL(site + kFaqPath);
        }
        if (GameServer* server = GameServer::getInstanceIfExists()) {
            server->disconnect();
        }
        GameLogic::getInstance()->resetSceneLayer();
    };
    logic()->showMenuMessage(text, "LS_ATTENTION", leave, leave, true);
}

// ---- Logged in.

void GameServer::onRoomJoin(SmartFox* /*fox*/, const SmartFox::Room& room) {
    KVLog("GameServer::onRoomJoin() -> name[%s]", room.name.c_str());
    // Runs for the first room after a login. Later joins find the flag set and do not load the
    // data again.
    if (!_loggedIn) {
        _delayToLagSample = kFirstLagSample;
        _delayToPing = kFirstPingDelay;
        // A ping lost with the previous connection would otherwise stop every later one.
        _pingPending = false;
        // Set before loading, because a command sent while the data is applied would otherwise be
        // dropped by sendCommandImp().
        _loggedIn = true;
        loadLoginData();
    }
    if (room.isGame) {
        KVLog("You was joined into game room");
        // The awaited battle has begun, so offerBattle() no longer has a wait to respect.
        logic()->_battleJoinTimer = 0.0f;
    } else {
        KVLog("You was joined into %s room", room.name.c_str());
    }
}

void GameServer::loadLoginData() {
    // A reference to the member, not a copy, so _loginData must stay intact until the end of this
    // method.
    const VariantMap& data = _loginData;
    // The list from the server replaces the old one; setPlayerOnline pushes adjust it from here
    // on.
    _onlinePlayers.clear();
    for (const Variant& id : Helper::getMapVector(data, "onlinePlayersID")) {
        _onlinePlayers.insert(id.asInt());
    }
    GameLogic* controller = logic();
    controller->setDeviceToken(PlatformHelper::getDeviceToken(), false);
    controller->sendDeviceToken();
    if (data.count("debugLevel") != 0) {
        Config::setDebugLevel(Helper::getMapInt(data, "debugLevel"));
    }
    GamePlayer* player = GamePlayer::getInstance();
    // A value that is present but not a number is skipped, leaving the player's current bits.
    if (data.count("modifierBits") != 0 &&
        ServerReply::hasNumbers("GameServer::loadLoginData()", data, {"modifierBits"})) {
        player->setModifierBits(Helper::getMapInt(data, "modifierBits"));
    }
    if (data.count("profile") != 0) {
        KVLog("onLogin() -> loading server profile...");
        player->loadProfile(Helper::getMapMap(data, "profile"));
        // Screens built from the old profile are reset, except during startup.
        if (!controller->_isStarting) {
            controller->resetSceneLayer();
        }
    }
    if (data.count("password") != 0) {
        const std::string password = Helper::getMapString(data, "password");
        // Saving an empty password would wipe the working identity, so the stored one is kept.
        if (password.empty()) {
            KVLog("GameServer::onRoomJoin() -> empty password in the login data, identity kept");
        } else {
            setTerminalID(getTerminalID(), password);
        }
    }
    controller->_pendingPurchasesChecked = false;
    _royalHourOffset = Helper::getMapInt(data, "royalHourOffset");
    _royalChampion = Helper::getMapString(data, "royalChampion");
    _showEventInfo = Helper::getMapInt(data, "showEventInfo");
    if (Helper::getMapBool(data, "restored")) {
        controller->showMenuMessage(localized("LS_PROFILE_RESTORED_PLAYER_RENAMED"), localized("LS_ATTENTION"), {}, {},
                                    true);
    }
    if (data.count("latestVersion") != 0) {
        const int latest = Helper::getMapInt(data, "latestVersion");
        // Offers an update for a strictly newer build: 120 against an installed 118 does, 118
        // against 118 does not.
        if (latest > PlatformHelper::getBuildNumber()) {
            controller->updateToNewVersion(std::to_string(latest), Helper::getMapString(data, "link"));
        }
    }
    // Reports exactly one of the two events for each login.
    if (Helper::getMapBool(data, "signedUp")) {
        KVLog("onRoomJoin() -> player signed up");
        GameAnalytics::getInstance()->eventRegistration();
    } else {
        KVLog("onRoomJoin() -> player signed in");
        GameAnalytics::getInstance()->eventLogin();
    }
    // Last, because everything above reads through the reference. It also drops the received
    // password from memory.
    _loginData.clear();
}

// ---- Frame update.

void GameServer::update(float dt) {
    // For both timers a value of 0 or less means off, so each fires once and rests until it is set
    // again.
    if (_delayToReinit > 0.0f) {
        _delayToReinit -= dt;
        if (_delayToReinit <= 0.0f) {
            KVLog("delayToReinit fired");
            // reinit() zeroes both timers, so the new values must be set after it. The address
            // moves on as well, in case the silent one is down.
            reinit();
            setServerUrlNext();
            _delayToReinit = kSessionWatchdog;
            _delayToReconnect = kReconnectAfterWatchdog;
        }
    }
    // A delay set by the block above starts counting in this same frame.
    if (_delayToReconnect > 0.0f) {
        _delayToReconnect -= dt;
        if (_delayToReconnect <= 0.0f) {
            KVLog("delayToReconnect fired");
            // A connection that is still open is closed instead of being opened a second time.
            if (isConnected()) {
                disconnect();
            } else {
                connect();
            }
        }
    }
    if (_loggedIn) {
        _delayToPing -= dt;
        // The delay keeps falling below zero while a ping is unanswered; the pending flag prevents
        // a new one each frame. handlePing() sets the next interval.
        if (_delayToPing <= 0.0f && !_pingPending) {
            sendPing();
        }
        _delayToLagSample -= dt;
        if (_delayToLagSample < 0.0f) {
            const GameLogic* controller = GameLogic::getInstanceIfExists();
            const float time = controller ? controller->_time : 0.0f;
            _lagSamples.emplace_front(time, static_cast<float>(_lastLag));
            // Adding the interval instead of assigning it carries the overshoot along: a delay of
            // -0.02 shortens the next wait by 0.02, so the samples do not drift.
            _delayToLagSample += kLagSampleInterval;
            // New samples enter at the front, so the oldest leave from the back.
            while (_lagSamples.size() > kLagSamplesKept) {
                _lagSamples.pop_back();
            }
        }
    }
    if (_serverUpgradeTime > 0.0f) {
        _serverUpgradeTime -= dt;
        // Clamped so that the countdown ends at exactly 0, the value that switches it off.
        if (_serverUpgradeTime < 0.0f) {
            _serverUpgradeTime = 0.0f;
        }
    }
}

// Call it only while logged in: otherwise the command would be dropped with the pending flag set,
// and no reply would clear it. An entry left from a lost ping is replaced, since owner and name
// are the same.
void GameServer::sendPing() {
    _pingTime = now();
    _pingPending = true;
    sendProfileCommand("ping", VariantMap(), this, [this](const VariantMap& params) { handlePing(params); });
}

void GameServer::handlePing(const VariantMap& /*params*/) {
    _pingPending = false;
    // The answer to a ping is what keeps the session alive. If none arrives within this time,
    // update() takes the connection for dead and starts over.
    _delayToReinit = kSessionWatchdog;
    _delayToPing = kPingInterval;
}

// ---- Connection events.

void GameServer::onConnectionLost(SmartFox* /*fox*/, SmartFox::DisconnectionReason reason) {
    KVLog("GameServer::onConnectionLost() -> reason[%i]", static_cast<int>(reason));
    _delayToReinit = kSessionWatchdog;
    // disconnect() below leaves both timers alone, so update() tries again after this delay, with
    // the watchdog behind it should that attempt stall.
    _delayToReconnect = kReconnectDelay;
    _loggedIn = false;
    disconnect();
}

void GameServer::onConnectionRetry(SmartFox* /*fox*/) { KVLog("GameServer::onConnectionRetry()"); }

void GameServer::onConnectionResume(SmartFox* /*fox*/) { KVLog("GameServer::onConnectionResume()"); }

void GameServer::onLoginError(SmartFox* /*fox*/, int code, const std::string& message) {
    KVLog("GameServer::onLoginError() -> code[%i] message[%s]", code, message.c_str());
    _loggedIn = false;
    // This one code marks the session as logged out but shows no message and keeps the connection
    // open.
    if (code == kIgnoredLoginErrorCode) {
        return;
    }
    // The server's own text is shown. No reconnect is scheduled here; the watchdog already running
    // is what brings one.
    logic()->showMenuMessage(message, localized("LS_ATTENTION"), {}, {}, true);
    disconnect();
}

void GameServer::onLogout(SmartFox* /*fox*/) {
    KVLog("GameServer::onLogout()");
    disconnect();
}

void GameServer::onRoomJoinError(SmartFox* /*fox*/, const std::string& message) {
    // Just logged. If this was the first room, _loggedIn stays false, no ping goes out, and the
    // watchdog ends the session in time.
    KVLog("GameServer::onRoomJoinError() -> msg[%s]", message.c_str());
}

void GameServer::onUserEnterRoom(SmartFox* /*fox*/, const SmartFox::User& /*user*/, const SmartFox::Room& /*room*/) {}

// Only rooms flagged as battles, which no conversion marks yet.
void GameServer::onUserExitRoom(SmartFox* /*fox*/, const SmartFox::User& user, const SmartFox::Room& room) {
    if (!room.isBattle || user.isItMe || BattleScene::_instance == nullptr || ShipCache::_instance == nullptr) {
        return;
    }
    // The room knows users while the battle knows ships; -1 means the user has no ship in the
    // cache.
    const int shipID = ShipCache::_instance->getShipIDByUserID(user.id);
    if (shipID == -1) {
        return;
    }
    KVLog("GameServer::onUserExitRoom() delete user %d %s shipID %d", user.id, user.name.c_str(), shipID);
    ShipCache::_instance->deleteShipByID(shipID);
}

void GameServer::onPublicMessage(SmartFox* /*fox*/, const SmartFox::Room& /*room*/, const SmartFox::User& user,
                                 const std::string& message, const VariantMap& /*data*/) {
    KVLog("GameServer::onPublicMessage() -> user[%s] -> msg[%s]", user.name.c_str(), message.c_str());
}

void GameServer::onPrivateMessage(SmartFox* /*fox*/, const SmartFox::User& user, const std::string& message,
                                  const VariantMap& /*data*/) {
    KVLog("GameServer::onPublicMessage() -> user[%s] -> msg[%s]", user.name.c_str(), message.c_str());
}

void GameServer::onRoomVariablesUpdate(SmartFox* /*fox*/, const SmartFox::Room& /*room*/,
                                       const std::vector<std::string>& /*changedNames*/) {}

void GameServer::onUserVariablesUpdate(SmartFox* /*fox*/, const SmartFox::User& /*user*/,
                                       const std::vector<std::string>& /*changedNames*/) {}

void GameServer::onDebugMessage(SmartFox* /*fox*/, SmartFox::LogLevel level, const std::string& message) {
    KVLog("[SFS-%c] -> %s", SmartFox::logLevelToChar(level), message.c_str());
}
