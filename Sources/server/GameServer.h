// The session with the game server. For now only the publisher choice made at
// launch. One instance, created on first use; engine thread.
#pragma once

class GameServer {
public:
    static GameServer* getInstance();

    // Reads the publisher manifest and selects the stored publisher.
    void initPublisher();

private:
    GameServer() = default;

    static GameServer* _instance;
};
