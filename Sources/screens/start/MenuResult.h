// The battle result screen. For now what the account model needs of it: whether it
// exists, since no game-event banner may cover a battle's result. Engine thread.
#pragma once

class MenuResult {
public:
    // The result screen while it exists, or null.
    static MenuResult* _instance;

    MenuResult();
    ~MenuResult();
    MenuResult(const MenuResult&) = delete;
    MenuResult& operator=(const MenuResult&) = delete;
};
