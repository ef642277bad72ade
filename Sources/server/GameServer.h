// The one session with the game server, and the publisher manifest it serves from:
// which publisher, which of its servers and which of a server's addresses the game
// uses, and where the resource packs and the server status file are fetched. One
// instance, created on first use, until end(); the publisher choice is static and
// made once at launch. Owns the SmartFox client facade and is its delegate. Engine
// thread only.
//
// The manifest operations live in GameServerPublisher.cpp; the session itself
// (identity, connection, login, timers, requests and pushes) grows in this class.
#pragma once

#include "foundation/Variant.h"
#include "server/SmartFox.h"

#include <string>
#include <vector>

class GameServer : public SmartFox::Delegate {
public:
    static const std::string MANIFEST_FILE_NAME;
    static const std::string PUBLISHER_QUORVANTIS;
    static const std::string PUBLISHER_TEST;
    static const std::string PUBLISHER_CHINA;
    // Chosen when the stored publisher is not in the manifest.
    static const std::string PUBLISHER_PRODUCTION;
    static constexpr int kPort = 9933;
    static constexpr const char* kZone = "KelvarraZone580";

    static GameServer* getInstance();
    // Destroys the session; the next getInstance() creates a new one.
    static void end();
    ~GameServer() override;

    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Publishers (static: chosen before the session exists).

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

    // Servers and addresses.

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

    // The selected publisher; empty until setPublisher(). Read by the screens.
    static std::string _publisher;

    // True from the first room join after a login until the connection is dropped.
    bool _loggedIn = false;

protected:
    GameServer();

    // The selected server's manifest entry, with "urls" always present.
    VariantMap _server;
    // Empty when no valid server is selected.
    std::string _serverID;
    std::string _terminalID;
    std::string _password;
    SmartFox::Config _config;
    // Owned; this object is its delegate.
    SmartFox* _smartFox = nullptr;

private:
    // The session's first server: the stored one, or the only one of its publisher.
    void chooseStartServer();

    static GameServer* _instance;
    // The whole manifest, keyed by publisher name.
    static VariantMap _manifestMap;
};
