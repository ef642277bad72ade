// The base of every object that registers handlers for server replies and pushes:
// screens, widgets, managers and the session itself. Its destructor takes all of the
// object's entries out of the session's registry, so a handler never outlives its
// owner. No data of its own. Engine thread only.
#pragma once

class GameServerDelegate {
public:
    virtual ~GameServerDelegate();

protected:
    GameServerDelegate() = default;
    GameServerDelegate(const GameServerDelegate&) = default;
    GameServerDelegate& operator=(const GameServerDelegate&) = default;
};
