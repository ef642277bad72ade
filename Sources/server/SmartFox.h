// The game-server client as the session sees it: a facade over the SmartFoxServer 2X
// Java client, which the app's Java handler drives (SmartFoxImp). The session owns one
// and is its Delegate; the client's events arrive as Delegate calls with their data
// converted to Variant trees. Engine thread only: the Java side delivers its callbacks
// on it.
#pragma once

#include "foundation/Variant.h"

#include <string>
#include <vector>

class SmartFoxImp;

class SmartFox {
public:
    struct Config {
        std::string host;
        int port = -1;
        std::string zone;
        // Passed through to the Java handler's connect; its meaning is the handler's.
        bool flag = true;
    };

    struct User {
        int id = 0;
        std::string name;
        bool isItMe = false;
    };

    struct Room {
        int id = 0;
        std::string name;
        bool isGame = false;
        // No conversion fills it; the session acts on user exits only when it is set.
        bool isBattle = false;

        explicit operator bool() const { return id != 0 || !name.empty(); }
    };

    enum DisconnectionReason { Idle = 0, Manual = 1, Kick = 2, Ban = 3, Unknown = 4 };

    enum LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

    // D, I, W, E for the four levels, X for any other value.
    static char logLevelToChar(int level);

    // What the client reports. Every operation does nothing unless overridden.
    class Delegate {
    public:
        virtual ~Delegate() = default;

        virtual void onConnection(SmartFox* fox, bool success);
        virtual void onConnectionLost(SmartFox* fox, DisconnectionReason reason);
        virtual void onConnectionRetry(SmartFox* fox);
        virtual void onConnectionResume(SmartFox* fox);
        virtual void onLogin(SmartFox* fox, const User& user, const std::string& zone, const VariantMap& data);
        virtual void onLoginError(SmartFox* fox, int code, const std::string& message);
        virtual void onLogout(SmartFox* fox);
        virtual void onRoomJoin(SmartFox* fox, const Room& room);
        virtual void onRoomJoinError(SmartFox* fox, const std::string& message);
        virtual void onUserEnterRoom(SmartFox* fox, const User& user, const Room& room);
        virtual void onUserExitRoom(SmartFox* fox, const User& user, const Room& room);
        virtual void onPublicMessage(SmartFox* fox, const Room& room, const User& user, const std::string& message,
                                     const VariantMap& data);
        virtual void onPrivateMessage(SmartFox* fox, const User& user, const std::string& message,
                                      const VariantMap& data);
        virtual void onExtensionResponse(SmartFox* fox, const std::string& command, const VariantMap& params);
        virtual void onRoomVariablesUpdate(SmartFox* fox, const Room& room,
                                           const std::vector<std::string>& changedNames);
        virtual void onUserVariablesUpdate(SmartFox* fox, const User& user,
                                           const std::vector<std::string>& changedNames);
        virtual void onDebugMessage(SmartFox* fox, LogLevel level, const std::string& message);
    };

    // Creates the Java handler and its first client.
    explicit SmartFox(Delegate* delegate = nullptr);
    ~SmartFox();

    SmartFox(const SmartFox&) = delete;
    SmartFox& operator=(const SmartFox&) = delete;

    // Not owned.
    void setDelegate(Delegate* delegate) { _delegate = delegate; }
    Delegate* getDelegate() const { return _delegate; }
    // The number the Java handler reports under.
    int getID() const;

    // A new Java client in place of the old one, which reports nothing more.
    void reInit();
    bool isConnecting();
    bool isConnected();
    void connect(const Config& config);
    void disconnect();
    void enableLagMonitor(bool enabled);
    User getMySelf();
    Room getLastJoinedRoom();
    User getUserByIDFromLastJoinedRoom(int id);
    void sendLoginRequest(const std::string& userName, const std::string& password, const std::string& zone,
                          const VariantMap& params);
    // Without a room (operator bool false) the request goes to the zone.
    void sendExtensionRequest(const std::string& name, const VariantMap& params, const Room& room);

private:
    Delegate* _delegate = nullptr;
    SmartFoxImp* _imp = nullptr;
};
