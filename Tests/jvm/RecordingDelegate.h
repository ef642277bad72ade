// A SmartFox delegate that writes each event it gets as one line ("onRoomJoin 5 Lobby
// game") and keeps the maps that came with them, so a test can compare what the
// client reported with what the server was told to do.
#pragma once

#include "server/SmartFox.h"

#include <string>
#include <utility>
#include <vector>

// Each handler ends in add(), and those that receive a map or a list of names store that first.
// maps and nameLists grow only on such events, so their indexes do not match those of events:
// after onConnection and onLogin there are two lines but one map, and the login data is maps[0].
class RecordingDelegate : public SmartFox::Delegate {
public:
    // Tests compare these lines as whole strings, so a change to any wording, space or separator
    // below breaks their expectations.
    std::vector<std::string> events;
    // The data of onLogin, onPublicMessage and onPrivateMessage, and the params of
    // onExtensionResponse, in arrival order.
    std::vector<VariantMap> maps;
    // Room and user variable updates share this list. To tell which kind an entry came from, count
    // the onRoomVariablesUpdate and onUserVariablesUpdate lines in events.
    std::vector<std::vector<std::string>> nameLists;
    // Not owned, and left as it is by clear(), so it may outlive the client it points to.
    SmartFox* lastFox = nullptr;

    // Empties the three lists together so that indexes into maps and nameLists start again at 0
    // with the next event.
    void clear() {
        events.clear();
        maps.clear();
        nameLists.clear();
    }

    // User 7 named term-1 gives "7 term-1 me" for the client's own user and "7 term-1" for
    // another.
    static std::string user(const SmartFox::User& u) {
        return std::to_string(u.id) + " " + u.name + (u.isItMe ? " me" : "");
    }
    static std::string room(const SmartFox::Room& r) {
        return std::to_string(r.id) + " " + r.name + (r.isGame ? " game" : "");
    }

    void onConnection(SmartFox* fox, bool success) override {
        add(fox, std::string("onConnection ") + (success ? "true" : "false"));
    }
    void onConnectionLost(SmartFox* fox, SmartFox::DisconnectionReason reason) override {
        // The reason is written as its enum number, so reordering the DisconnectionReason values
        // would change the expected lines.
        add(fox, "onConnectionLost " + std::to_string(static_cast<int>(reason)));
    }
    void onConnectionRetry(SmartFox* fox) override { add(fox, "onConnectionRetry"); }
    void onConnectionResume(SmartFox* fox) override { add(fox, "onConnectionResume"); }
    void onLogin(SmartFox* fox, const SmartFox::User& u, const std::string& zone, const VariantMap& data) override {
        // The handler gets a reference, so a copy is kept for the test to read after the callback
        // has returned.
        maps.push_back(data);
        add(fox, "onLogin " + user(u) + " zone=" + zone);
    }
    void onLoginError(SmartFox* fox, int code, const std::string& message) override {
        add(fox, "onLoginError " + std::to_string(code) + " " + message);
    }
    void onLogout(SmartFox* fox) override { add(fox, "onLogout"); }
    void onRoomJoin(SmartFox* fox, const SmartFox::Room& r) override { add(fox, "onRoomJoin " + room(r)); }
    void onRoomJoinError(SmartFox* fox, const std::string& message) override { add(fox, "onRoomJoinError " + message); }
    void onUserEnterRoom(SmartFox* fox, const SmartFox::User& u, const SmartFox::Room& r) override {
        add(fox, "onUserEnterRoom " + user(u) + " / " + room(r));
    }
    void onUserExitRoom(SmartFox* fox, const SmartFox::User& u, const SmartFox::Room& r) override {
        add(fox, "onUserExitRoom " + user(u) + " / " + room(r));
    }
    void onPublicMessage(SmartFox* fox, const SmartFox::Room& r, const SmartFox::User& u, const std::string& message,
                         const VariantMap& data) override {
        maps.push_back(data);
        add(fox, "onPublicMessage " + room(r) + " / " + user(u) + " / " + message);
    }
    void onPrivateMessage(SmartFox* fox, const SmartFox::User& u, const std::string& message,
                          const VariantMap& data) override {
        maps.push_back(data);
        add(fox, "onPrivateMessage " + user(u) + " / " + message);
    }
    void onExtensionResponse(SmartFox* fox, const std::string& command, const VariantMap& params) override {
        maps.push_back(params);
        add(fox, "onExtensionResponse " + command);
    }
    void onRoomVariablesUpdate(SmartFox* fox, const SmartFox::Room& r,
                               const std::vector<std::string>& changedNames) override {
        // Names alone are kept here. A test that needs the new values has to read them from the
        // room or user itself.
        nameLists.push_back(changedNames);
        add(fox, "onRoomVariablesUpdate " + room(r));
    }
    void onUserVariablesUpdate(SmartFox* fox, const SmartFox::User& u,
                               const std::vector<std::string>& changedNames) override {
        nameLists.push_back(changedNames);
        add(fox, "onUserVariablesUpdate " + user(u));
    }

private:
    // Common end of the handlers. The line is taken by value and moved into the list, so the
    // temporaries built by the handlers are not copied again.
    void add(SmartFox* fox, std::string line) {
        lastFox = fox;
        events.push_back(std::move(line));
    }
};
