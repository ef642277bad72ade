// The game controller of online battles (and of the harbour assault). It turns the
// player's orders into battle commands for the game room, applies a few of them to
// the player's ship at once so that the screen answers without waiting, sends the
// desired heading in batches and drops small aim changes, and handles the battle
// events the server pushes: start, frames, lags, game over with its results, the
// royal battle's events, reward boxes and signal lamps. At game over it writes the
// results into the account and opens the result screen. Nothing is sent before the
// server's "battleReady" but "ready" and "exit". Created and deleted by the
// application controller; a game over or a leave that opens the result screen ends
// with that deletion. Engine thread only.
#pragma once

#include "battle/scene/GameController.h"
#include "foundation/Variant.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class GuiLayer;
class MenuSceneLayer;

class GameControllerServer : public GameController {
public:
    // The heading goes out at most this often: it is the one order the player changes
    // continuously.
    static constexpr float kShipParamsInterval = 0.4f;
    // Aim changes below both of these since the last send of a weapon class are not
    // worth a command.
    static constexpr float kMinAimAngleChange = 0.5f;
    static constexpr float kMinAimDistanceChange = 5.0f;
    // The server's battle types with their own result screens or rating rules.
    static constexpr int kBattleTypeCoop = 2;
    static constexpr int kBattleTypeOffenseDefense = 8;
    static constexpr int kBattleTypeRoyal = 9;
    static constexpr int kBattleTypeLeagueExpert = 10;
    static constexpr int kBattleTypeLeagueMaster = 11;
    static constexpr int kBattleTypeConquestPillage = 12;
    static constexpr int kBattleTypeConquestBattle = 13;

    GameControllerServer();
    ~GameControllerServer() override;

    bool isReady() const override;
    void ready() override;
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
    void setTargetShipID(EWeaponClass weapon, int shipID) override;
    void setTurretFire(int turret) override;
    void setDiableAutoGuns(bool disable) override;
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
    void sendSignalLamp(ESignalLampMessage message) override;
    // Online the battle never pauses.
    void setPause(bool /*pause*/) override {}
    void update(float dt) override;

    // A battle event of the server; the game over handlers may delete this controller.
    virtual void handleServerCommand(const std::string& name, const VariantMap& params);

    void handleBattleReady(const VariantMap& params);
    void handleBattleNotReady(const VariantMap& params);
    void handleGameOver(const VariantMap& message);
    void handleGameFrame(const VariantMap& params);
    void handleGameLag(const VariantMap& params);
    void handleRoyalSafeZoneActive(const VariantMap& params);
    void handleRoyalPlayersDropped(const VariantMap& params);
    void handleRoyalGameOver(const VariantMap& message);
    void handleRewardBox(const VariantMap& params);
    void handleSignalLamp(const VariantMap& params);
    void applyBattleResults(const VariantMap& message);
    // The result screen of the battle type, autoreleased, or null.
    MenuSceneLayer* createMenuResult();
    bool shipParametersChanged() const { return !pendingShipParams.empty(); }

    float battleClock = 0.0f;
    float battleTimeLeft = 0.0f;
    float lastParamsSendTime = 0.0f;
    std::array<float, 13> lastSentAngle;
    std::array<float, 13> lastSentDistance;
    bool battleReady = false;
    bool exitRequested = false;
    int32_t onlineBattleType = 0;
    VariantMap gameOverData;
    VariantMap resultData;
    int32_t playTime = 0;
    std::string mapName;
    std::map<std::string, int32_t> pendingShipParams;

private:
    void send(const std::string& command, const VariantMap& params = VariantMap());
    // The scene's clock in whole seconds and the loaded map's name, for the results.
    void takeBattleTimes();
    void showExitButton(GuiLayer* hud);
    // Opens the result screen and deletes this controller: nothing may touch it after.
    void finishWithResultScreen();
};
