// The order interface of the player's ship in the running battle: the application
// controller owns one at a time and updates it every frame while a battle scene
// exists. For now the base with the current controller, which the server session's
// dispatch and the battle scene consult, readiness and the heading order. Engine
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
    // Whether the battle may run; an online one waits for the server's start.
    virtual bool isReady() const { return true; }
    // The player's ship turns to that heading (degrees).
    virtual void setShipAngle(float angle) = 0;
    // Weapon orders of the player's ship; the fire control hands them over here.
    virtual void setTarget(int weaponClass, float angle, float distance);
    virtual void setTargetShipID(int weaponClass, int shipID);
    virtual void setTurretFire(int turret);
    virtual void setDiableAutoGuns(bool disable);

protected:
    GameController();
};
