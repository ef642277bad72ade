/*
 * Forwards every game-server operation to the SmartFoxImp object that this facade creates and owns
 * for its whole life. Requests go down through these one-line calls, and events come back through
 * the Delegate, whose operations have empty bodies here. The facade itself holds just the two
 * pointers, so connection state, users and rooms are always asked of the implementation.
 */
#include "server/SmartFox.h"

#include "server/android/SmartFoxImp.h"

// Takes a plain int, so a number outside the enum, such as 7, still gives a printable letter.
char SmartFox::logLevelToChar(int level) {
    switch (level) {
    case Debug:
        return 'D';
    case Info:
        return 'I';
    case Warn:
        return 'W';
    case Error:
        return 'E';
    default:
        return 'X';
    }
}

// Empty bodies rather than pure virtuals let a delegate override just the events it handles. A
// signature changed here must change in the overriding classes as well, or their versions stop
// being called.
void SmartFox::Delegate::onConnection(SmartFox*, bool) {}
void SmartFox::Delegate::onConnectionLost(SmartFox*, DisconnectionReason) {}
void SmartFox::Delegate::onConnectionRetry(SmartFox*) {}
void SmartFox::Delegate::onConnectionResume(SmartFox*) {}
void SmartFox::Delegate::onLogin(SmartFox*, const User&, const std::string&, const VariantMap&) {}
void SmartFox::Delegate::onLoginError(SmartFox*, int, const std::string&) {}
void SmartFox::Delegate::onLogout(SmartFox*) {}
void SmartFox::Delegate::onRoomJoin(SmartFox*, const Room&) {}
void SmartFox::Delegate::onRoomJoinError(SmartFox*, const std::string&) {}
void SmartFox::Delegate::onUserEnterRoom(SmartFox*, const User&, const Room&) {}
void SmartFox::Delegate::onUserExitRoom(SmartFox*, const User&, const Room&) {}
void SmartFox::Delegate::onPublicMessage(SmartFox*, const Room&, const User&, const std::string&, const VariantMap&) {}
void SmartFox::Delegate::onPrivateMessage(SmartFox*, const User&, const std::string&, const VariantMap&) {}
void SmartFox::Delegate::onExtensionResponse(SmartFox*, const std::string&, const VariantMap&) {}
void SmartFox::Delegate::onRoomVariablesUpdate(SmartFox*, const Room&, const std::vector<std::string>&) {}
void SmartFox::Delegate::onUserVariablesUpdate(SmartFox*, const User&, const std::vector<std::string>&) {}
void SmartFox::Delegate::onDebugMessage(SmartFox*, LogLevel, const std::string&) {}

// The delegate is stored before the implementation is created, since the implementation receives
// `this` and may use the facade from then on.
SmartFox::SmartFox(Delegate* delegate) : _delegate(delegate) { _imp = new SmartFoxImp(this); }

// Only the implementation is deleted; the delegate belongs to someone else and is left alone.
SmartFox::~SmartFox() { delete _imp; }

int SmartFox::getID() const { return _imp->getID(); }

void SmartFox::reInit() { _imp->reInit(); }

bool SmartFox::isConnecting() { return _imp->isConnecting(); }

bool SmartFox::isConnected() { return _imp->isConnected(); }

// Gives no result to the caller: the outcome is reported later through the delegate's
// onConnection().
void SmartFox::connect(const Config& config) { _imp->connect(config); }

void SmartFox::disconnect() { _imp->disconnect(); }

void SmartFox::enableLagMonitor(bool enabled) { _imp->enableLagMonitor(enabled); }

// The user and room getters return copies, so a kept result does not follow later changes in the
// client.
SmartFox::User SmartFox::getMySelf() { return _imp->getMySelf(); }

SmartFox::Room SmartFox::getLastJoinedRoom() { return _imp->getLastJoinedRoom(); }

SmartFox::User SmartFox::getUserByIDFromLastJoinedRoom(int id) { return _imp->getUserByIDFromLastJoinedRoom(id); }

void SmartFox::sendLoginRequest(const std::string& userName, const std::string& password, const std::string& zone,
                                const VariantMap& params) {
    _imp->sendLoginRequest(userName, password, zone, params);
}

// The room is handed on even when it is empty; choosing between room and zone is left to the
// implementation.
void SmartFox::sendExtensionRequest(const std::string& name, const VariantMap& params, const Room& room) {
    _imp->sendExtensionRequest(name, params, room);
}
