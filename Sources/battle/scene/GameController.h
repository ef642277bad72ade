// The controller of the running battle: the application controller owns one at a
// time and updates it every frame while a battle scene exists. For now the base only,
// with the current controller, which the server session's dispatch consults. Engine
// thread.
#pragma once

class GameController {
public:
    // The current controller, or null outside battles.
    static GameController* _instance;

    virtual ~GameController();

    virtual void update(float dt);
    // Tells the other side the client has loaded and is ready.
    virtual void ready();
    // Leaves the running battle.
    virtual void exit();

protected:
    GameController();
};
