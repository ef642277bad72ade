// The base of every object that registers handlers for server replies and pushes;
// its destructor takes them out of the session's registry, so a screen that goes
// away leaves no callback behind. For now a plain base: no handler is registered
// yet. Engine thread only.
#pragma once

class GameServerDelegate {
public:
    virtual ~GameServerDelegate();

protected:
    GameServerDelegate() = default;
};
