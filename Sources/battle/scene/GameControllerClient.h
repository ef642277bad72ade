// The local game controller of battles simulated on the device: offline missions,
// the tutorial and the replay player. Every order acts at once on the player's ship
// of the current battle scene; without a scene or a living player's ship it does
// nothing, since the ship may be sunk already. No state of its own. Created and
// deleted by the application controller; engine thread.
#pragma once

#include "battle/scene/GameController.h"

class Ship;

class GameControllerClient : public GameController {
public:
    GameControllerClient();
    ~GameControllerClient() override;

    void ready() override {}
    void exit() override;
    void setShipAngle(float angle) override;
    void setShipPower(int power) override;
    void setSubmarineState(int state) override;
    void setUseSmoke() override;
    void setUseRepair() override;
    void setUseFirework() override;
    void setUseNuclear(const engine::Vec2& point) override;
    void setUseAirstrike(const engine::Vec2& point) override;
    void setRestoreTargetShip(int slot, int shipID) override;
    void setRestoreStop(int slot) override;
    void setTarget(EWeaponClass weapon, float angle, float distance) override;
    // The fire control keeps its target itself.
    void setTargetShipID(EWeaponClass /*weapon*/, int /*shipID*/) override {}
    void setTurretFire(int turret) override;
    void setDiableAutoGuns(bool /*disable*/) override {}
    void setAAWMode(bool on) override;
    void setAAWManual(bool manual) override;
    void setAircraftStart(int slot, int planeType, int count) override;
    void setAircraftStartCancel(int slot) override;
    void setAircraftTakeoff(int slot) override;
    void setAircraftReturn(int slot) override;
    void setAircraftUseCommandWeapon(int slot) override;
    void setAircraftTargetPoint(int slot, const engine::Vec2& point) override;
    void setAircraftTargetShip(int slot, int shipID) override;
    void setAircraftTargetBox(int slot, int boxID) override;
    void sendSignalLamp(ESignalLampMessage /*message*/) override {}
    void setPause(bool pause) override;

    // The living player's ship of the current battle scene, or null.
    static Ship* getPlayerShip();

protected:
    // For the viewer's controller, which logs its own creation and no destruction.
    struct Quiet {};
    explicit GameControllerClient(Quiet);

private:
    bool _quiet = false;
};
