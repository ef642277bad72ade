// What the three night stages of the Scapa Flow raid share: the player commands the
// submarine U-47, made by the stage itself with the local game controller it starts;
// the path guide along the map's "path_indicators", the sea mines of the group
// "mines" with the alert while one is near, the win zone "trigger_win", the computer
// ships of team 1 and the boat's health and oxygen carried from a won stage to the
// next through two local options. Each stage loads its level in its constructor and
// unloads it in its destructor. Owned by its battle scene; engine thread.
#pragma once

#include "engine/Types.h"
#include "missions/MissionHistoryStage.h"
#include "missions/ShipTriggerListener.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
}
class CheckPointController;
class Ship;
class SpawnPoint;
class ShipTrigger;

class MissionScapaFlowStage : public MissionHistoryStage, public ShipTriggerListener {
public:
    static constexpr int kBoatSerial = 85;
    static constexpr const char* kBoatName = "LS_TUT_SCAPA_FLOW_U_47";
    static constexpr float kStartSpeed = 20.0f;
    static constexpr int kComputerTeam = 1;
    // A sea mine breaks any hull of these stages.
    static constexpr float kMineDamage = 4000.0f;
    // The mine alert is on while a mine lies within 200 of the boat (squared).
    static constexpr float kMineAlertDistanceSquared = 40000.0f;
    static constexpr const char* kObjectsGroup = "objects";
    static constexpr const char* kWinTriggerName = "trigger_win";

    ~MissionScapaFlowStage() override;

    virtual void loadLevel() = 0;
    virtual void unloadLevel() = 0;
    // A stage hears only the callbacks it overrides.
    void shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) override;
    void shipTriggerShipInside(ShipTrigger* trigger, Ship* ship) override;
    void shipTriggerShipExited(ShipTrigger* trigger, Ship* ship) override;

    // Whether a kept mine lies within 200 of the boat; false without a boat.
    bool getMineProximity() const;

    const std::vector<engine::Vec2>& getMinePositions() const { return _minePositions; }
    CheckPointController* getGuide() const { return _guide.get(); }
    ShipTrigger* getWinTrigger() const { return _winTrigger.get(); }

protected:
    // Starts the local game controller and names the map and the boat.
    MissionScapaFlowStage(BattleScene* scene, const char* mapName);

    static std::string localized(const std::string& key);
    // `format` with its one "%i" replaced by the index ("ray_%i" → "ray_1").
    static std::string indexedName(const char* format, int index);
    // The player's boat, or null once it is gone.
    Ship* getBoat() const;
    // A ship of team 1 with the stage's start data (no smokes or repairs, whole and
    // fuelled) at the point, heading along its rotation; null (logged) when the ship
    // type does not build.
    Ship* createComputerShip(int serial, const std::string& name, const std::string& playerName,
                             const SpawnPoint& point) const;
    // The point of the group "objects"; the origin, logged by the map, when missing.
    SpawnPoint loadObjectPoint(const std::string& name) const;
    // The positions of a group's points in order; empty for a missing group.
    std::vector<engine::Vec2> loadGroupPositions(const std::string& group) const;
    // A sea mine on every point of "mines", each kept for the alert.
    void createMines();
    void createGuide(const engine::Vec2& routeDirection);
    // Switched on, with the stage as listener.
    void createWinTrigger();
    void updateGuide(float dt);
    // The boat's health and oxygen into the options the next stage reads.
    void storeBoatState() const;
    // The win zone while the developer lines are on: blue while the trigger listens,
    // yellow once it is off.
    void drawWinTrigger(engine::DrawNode* drawNode) const;
    static bool isRenderLinesOn();

    std::vector<engine::Vec2> _minePositions;
    std::unique_ptr<CheckPointController> _guide;
    std::unique_ptr<ShipTrigger> _winTrigger;
};
