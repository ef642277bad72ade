// The order interface of the player's ship in the running battle. The HUD, the
// ship's components and the missions give every order through the current
// controller without knowing whether the battle runs offline, online or in the
// viewer. The application controller creates and deletes it and updates it every
// frame while a battle exists; the one constructed last is `_instance`. Engine
// thread only.
#pragma once

#include "engine/Types.h"
#include "foundation/EWeaponClass.h"

// The signal-lamp messages a player can flash to the others (1 to 15).
enum ESignalLampMessage {
    SIGNAL_LAMP_NONE = 0,
    SIGNAL_LAMP_CV_SPOTTED = 1,
    SIGNAL_LAMP_SS_SPOTTED = 2,
    SIGNAL_LAMP_BB_SPOTTED = 3,
    SIGNAL_LAMP_RUSH = 4,
    SIGNAL_LAMP_FALLBACK = 5,
    SIGNAL_LAMP_PROTECT_CV = 6,
    SIGNAL_LAMP_FOLLOW_ME = 7,
    SIGNAL_LAMP_COVER_ME = 8,
    SIGNAL_LAMP_IN_POSITION = 9,
    SIGNAL_LAMP_WELL_DONE = 10,
    SIGNAL_LAMP_THANK_YOU = 11,
    SIGNAL_LAMP_NEGATIVE = 12,
    SIGNAL_LAMP_NEED_BACKUP = 13,
    SIGNAL_LAMP_ROGER = 14,
    SIGNAL_LAMP_REPAIR = 15,
    SIGNAL_LAMP_FIRST = SIGNAL_LAMP_CV_SPOTTED,
    SIGNAL_LAMP_LAST = SIGNAL_LAMP_REPAIR,
};

class GameController {
public:
    enum Type { TYPE_CLIENT = 0, TYPE_SERVER = 1 };

    // The anti-air burst height the manual anti-air switch resets to.
    static constexpr float kManualAAWHeight = 300.0f;

    // The current controller, or null outside battles.
    static GameController* _instance;

    virtual ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Whether the battle may run; an online one waits for the server's start.
    virtual bool isReady() const { return true; }
    // Tells the other side the client has loaded and is ready.
    virtual void ready() = 0;
    // Leaves the running battle.
    virtual void exit() = 0;
    // The player's ship turns to that heading (degrees).
    virtual void setShipAngle(float angle) = 0;
    virtual void setShipPower(int power) = 0;
    virtual void setSubmarineState(int state) = 0;
    virtual void setUseSmoke() = 0;
    virtual void setUseRepair() = 0;
    virtual void setUseFirework() = 0;
    virtual void setUseNuclear(const engine::Vec2& point) = 0;
    virtual void setUseAirstrike(const engine::Vec2& point) = 0;
    virtual void setRestoreTargetShip(int slot, int shipID) = 0;
    virtual void setRestoreStop(int slot) = 0;
    virtual void setTarget(EWeaponClass weapon, float angle, float distance) = 0;
    virtual void setTargetShipID(EWeaponClass weapon, int shipID) = 0;
    virtual void setTurretFire(int turret) = 0;
    virtual void setDiableAutoGuns(bool disable) = 0;
    virtual void setAAWMode(bool on) = 0;
    virtual void setAAWManual(bool manual) = 0;
    virtual void setAircraftStart(int slot, int planeType, int count) = 0;
    virtual void setAircraftStartCancel(int slot) = 0;
    virtual void setAircraftTakeoff(int slot) = 0;
    virtual void setAircraftReturn(int slot) = 0;
    virtual void setAircraftUseCommandWeapon(int slot) = 0;
    virtual void setAircraftTargetPoint(int slot, const engine::Vec2& point) = 0;
    virtual void setAircraftTargetShip(int slot, int shipID) = 0;
    virtual void setAircraftTargetBox(int slot, int boxID) = 0;
    virtual void sendSignalLamp(ESignalLampMessage message) = 0;
    virtual void setPause(bool pause) = 0;
    virtual void update(float dt);

    const Type type;

protected:
    explicit GameController(Type controllerType);
};
