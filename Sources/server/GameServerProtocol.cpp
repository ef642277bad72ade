// Requests, the registry of reply and push handlers, the dispatch of every extension
// response and the session's own persistent pushes.
#include "server/GameServer.h"

#include "battle/scene/GameControllerServer.h"
#include "foundation/KVLog.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "server/ServerReply.h"

#include <algorithm>
#include <utility>

namespace {

using Responses = std::vector<GameServer::Response>;

// Matches by serial rather than by name or owner: a replacement registered by the same owner gets
// a new serial, so it is not mistaken for the entry it replaced.
bool holds(const Responses& list, uint64_t serial) {
    return std::any_of(list.begin(), list.end(),
                       [serial](const GameServer::Response& entry) { return entry.serial == serial; });
}

} // namespace

// ---- Requests.

void GameServer::sendProfileCommand(std::string command, VariantMap params, GameServerDelegate* owner,
                                    ResponseCallback callback, std::string responseName) {
    sendCommandImp("cmd_profile", std::move(command), std::move(params), owner, std::move(callback),
                   std::move(responseName));
}

void GameServer::sendChatCommand(std::string command, VariantMap params, GameServerDelegate* owner,
                                 ResponseCallback callback, std::string responseName) {
    sendCommandImp("cmd_chat", std::move(command), std::move(params), owner, std::move(callback),
                   std::move(responseName));
}

void GameServer::sendCommandImp(const std::string& extension, std::string command, VariantMap params,
                                GameServerDelegate* owner, ResponseCallback callback, std::string responseName) {
    // Without a login the request is dropped and its callback is not registered, so a caller must
    // not wait for an answer here.
    if (!_loggedIn) {
        return;
    }
    // Overwrites a "cmd" the caller may have put there. The map was taken by value, so the
    // caller's own copy does not change.
    params["cmd"] = command;
    _smartFox->sendExtensionRequest(extension, params, SmartFox::Room());
    // The reply is awaited under responseName when one is given, otherwise under the command
    // itself. A call without owner or callback registers nothing; its answer then needs a
    // persistent handler of that name.
    addResponseHandler(responseName.empty() ? command : responseName, owner, std::move(callback), false);
}

// Unlike the profile and chat commands, the command becomes part of the extension name, so "move"
// would go out as "cmd_room.move". No handler is registered, and the request is addressed to the
// joined room.
void GameServer::sendGameCommand(const std::string& command, const VariantMap& params) {
    if (!_loggedIn) {
        return;
    }
    const SmartFox::Room room = getLastJoinedRoom();
    if (!room.isGame) {
        KVLog("sendGameCommand() -> last joined room[%s] is not game", room.name.c_str());
        return;
    }
    _smartFox->sendExtensionRequest("cmd_room." + command, params, room);
}

// ---- The registry.

void GameServer::addResponseHandler(const std::string& name, GameServerDelegate* owner, ResponseCallback callback,
                                    bool persistent) {
    // An entry needs both: the owner is the key for replacement and for deleteDelegate(), the
    // callback is what dispatch calls.
    if (owner == nullptr || !callback) {
        return;
    }
    Response entry;
    // Dispatch measures the lag of a one-shot entry from this moment.
    entry.time = now();
    entry.name = name;
    entry.delegate = owner;
    entry.callback = std::move(callback);
    entry.persistent = persistent;
    entry.serial = ++_nextSerial;
    Responses& list = _responses[name];
    // One entry per owner and name. A second registration replaces the first, even a persistent
    // one, so an owner must not send a one-shot request under a name it listens to persistently.
    list.erase(
        std::remove_if(list.begin(), list.end(), [owner](const Response& other) { return other.delegate == owner; }),
        list.end());
    // Appending makes dispatch follow registration order; an owner that registers again moves to
    // the back.
    list.push_back(std::move(entry));
}

void GameServer::deleteDelegate(GameServerDelegate* owner) {
    for (auto it = _responses.begin(); it != _responses.end();) {
        Responses& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [owner](const Response& entry) { return entry.delegate == owner; }),
                   list.end());
        // Names with no entry left are erased, because onExtensionResponse() takes a missing name
        // to mean that nobody claims the command. erase() returns the next valid iterator, so the
        // walk goes on from there.
        it = list.empty() ? _responses.erase(it) : std::next(it);
    }
}

// Returns a copy, empty for an unknown name; changing it does not touch the registry.
std::vector<GameServer::Response> GameServer::getResponses(const std::string& name) const {
    auto found = _responses.find(name);
    return found == _responses.end() ? Responses() : found->second;
}

// ---- Dispatch.

// Callbacks may register, remove, send or destroy owners while this runs, so it walks
// a copy and calls an entry only while the registry still holds it: an owner destroyed
// (or an entry replaced) by an earlier callback is skipped. Afterwards only the
// one-shot entries of the copy go; one registered during the callbacks (a command
// that sends itself again) stays for its own reply.
void GameServer::onExtensionResponse(SmartFox* /*fox*/, const std::string& command, const VariantMap& params) {
    // A command goes either to its registered handlers or to the battle screens, not to both.
    auto found = _responses.find(command);
    if (found == _responses.end()) {
        routeUnclaimed(command, params);
        return;
    }
    // The copy also keeps each callback object alive while it runs, even if the callback removes
    // its own entry.
    const Responses copy = found->second;
    const TimePoint arrival = now();
    int64_t largestLag = 0;
    std::vector<uint64_t> dispatched;
    for (const Response& entry : copy) {
        // Looked up again for each entry, since an earlier callback may have erased the whole name
        // and left the first iterator dangling.
        auto live = _responses.find(command);
        if (live == _responses.end() || !holds(live->second, entry.serial)) {
            continue;
        }
        // A persistent entry has no request behind it, so the time since its registration says
        // nothing about lag.
        if (!entry.persistent) {
            // The clock's tick count is divided by 1000 and truncated: 250999 ticks give 250.
            const int64_t lag = (arrival - entry.time).count() / 1000;
            KVLog("lag %d [%s]", static_cast<int>(lag), entry.name.c_str());
            largestLag = std::max(largestLag, lag);
            // Noted before the call, so the entry counts as answered whatever its callback does to
            // the registry.
            dispatched.push_back(entry.serial);
        }
        entry.callback(params);
    }
    // A lag that truncates to 0, or a purely persistent dispatch, leaves the previous measurement
    // in place.
    if (largestLag > 0) {
        _lastLag = static_cast<int>(largestLag);
    }
    auto live = _responses.find(command);
    if (live == _responses.end()) {
        return;
    }
    Responses& list = live->second;
    // With entries 5 (persistent) and 6 (one-shot), where the callback of 6 registers 7, the noted
    // serials are {6}: 6 goes if still there, 5 and 7 stay.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&dispatched](const Response& entry) {
                                  return !entry.persistent && std::find(dispatched.begin(), dispatched.end(),
                                                                        entry.serial) != dispatched.end();
                              }),
               list.end());
    if (list.empty()) {
        _responses.erase(live);
    }
}

void GameServer::routeUnclaimed(const std::string& command, const VariantMap& params) {
    // The harbour battle gets the first look; returning true ends the routing.
    if (MenuHarbourBattle::handleServerCommand(command, params)) {
        return;
    }
    // The cast gives null both when there is no controller and when it is of another kind; the
    // command is then dropped.
    if (auto* online = dynamic_cast<GameControllerServer*>(GameController::_instance)) {
        online->handleServerCommand(command, params);
    }
}

// ---- The session's pushes.

void GameServer::registerResponseHandlers() {
    using Handler = void (GameServer::*)(const VariantMap&);
    // Each name may appear once: all rows register with this session as owner, so a repeated name
    // would replace the earlier row.
    const std::pair<const char*, Handler> pushes[] = {
        {"login", &GameServer::handleLogin},
        {"setPlayerOnline", &GameServer::handleSetPlayerOnline},
        {"resources", &GameServer::handleResources},
        {"startHarbourOnlineBattle", &GameServer::handleStartHarbourOnlineBattle},
        {"finishHarbourOnlineBattle", &GameServer::handleFinishHarbourOnlineBattle},
        {"battleJoin", &GameServer::handleBattleJoin},
        {"battleInvite", &GameServer::handleBattleInvite},
        {"battleNotStarted", &GameServer::handleBattleNotStarted},
        {"duelInvite", &GameServer::handleDuelInvite},
        {"loadBattle", &GameServer::handleLoadBattle},
        {"shipState", &GameServer::handleShipState},
        {"serverMaintenance", &GameServer::handleServerMaintenance},
        {"globalMessage", &GameServer::handleGlobalMessage},
        {"languageMessage", &GameServer::handleLanguageMessage},
        {"adminMessage", &GameServer::handleAdminMessage},
        {"privateMessage", &GameServer::handlePrivateMessage},
        {"serverMessage", &GameServer::handleServerMessage},
        {"deleteGlobalMessage", &GameServer::handleDeleteGlobalMessage},
        {"deleteLanguageMessage", &GameServer::handleDeleteLanguageMessage},
        {"deletePrivateMessage", &GameServer::handleDeletePrivateMessage},
        {"deleteClanMessage", &GameServer::handleDeleteClanMessage},
    };
    for (const auto& push : pushes) {
        const Handler handler = push.second;
        // The member pointer is captured by value because the loop variable is gone by the time a
        // push arrives.
        addResponseHandler(
            push.first, this, [this, handler](const VariantMap& params) { (this->*handler)(params); }, true);
    }
}

void GameServer::handleSetPlayerOnline(const VariantMap& params) {
    // Checked first because at() below relies on both keys being present.
    if (!ServerReply::hasKeys("setPlayerOnline", params, {"playerID", "online"})) {
        return;
    }
    const int playerID = params.at("playerID").asInt();
    if (params.at("online").asBool()) {
        // Repeated pushes for one player do no harm: inserting a present id or erasing an absent
        // one changes nothing. The set is rebuilt at login by loadLoginData().
        _onlinePlayers.insert(playerID);
    } else {
        _onlinePlayers.erase(playerID);
    }
}
