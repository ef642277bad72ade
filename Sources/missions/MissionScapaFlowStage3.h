// The third Scapa Flow stage: the boat slips out of the anchorage into the win zone
// past five search ships sailing their routes and up to twenty scout planes, launched
// every 18 to 22 s from a circle around the boat, that circle ahead of it, drop a
// charge and fly off. The boat starts with the health and oxygen the last won stage
// stored (its own values where none are stored) and is lost only by sinking. Made by
// the mission factory for "MissionScapaFlowStage3"; owned by its battle scene, with
// its guide and win trigger; engine thread.
#pragma once

#include "battle/world/SpawnPoint.h"
#include "engine/Types.h"
#include "missions/MissionScapaFlowStage.h"

#include <string>
#include <vector>

class Aircraft;

class MissionScapaFlowStage3 : public MissionScapaFlowStage {
public:
    struct SearchShip {
        std::string name;
        int serial = kSearchShipSerial;
        int shipID = -1;
        SpawnPoint spawnPoint;
        std::vector<engine::Vec2> route;
        int routeIndex = 0;
    };

    static constexpr const char* kClassName = "MissionScapaFlowStage3";
    static constexpr const char* kMapName = "scapa_flow_stage3";
    static constexpr int kSearchShipSerial = 23;
    static constexpr int kSearchShips = 5;
    static constexpr int kSearchPower = 50;
    static constexpr int kScoutSerial = 6005;
    static constexpr int kMaxScouts = 20;
    // A scout every 20 s, give or take up to 2 s.
    static constexpr float kLaunchSeconds = 20.0f;
    static constexpr float kLaunchSpread = 2.0f;
    // Scouts appear on this circle around the boat, at this height.
    static constexpr float kLaunchRadius = 1000.0f;
    static constexpr float kScoutHeight = 100.0f;
    static constexpr float kScoutRoutingRadius = 150.0f;
    // They look for the boat within 150 of the point 250 ahead of it.
    static constexpr float kScoutLeadDistance = 250.0f;
    static constexpr float kScoutSearchRadius = 150.0f;

    explicit MissionScapaFlowStage3(BattleScene* scene);
    ~MissionScapaFlowStage3() override;

    void update(float dt) override;
    void drawOnGui(engine::DrawNode* drawNode) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void loadLevel() override;
    void unloadLevel() override;
    void shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) override;

    void createSearchShips();
    void updateSearchShip(SearchShip& searchShip, float dt);
    void updateAircrafts(float dt);
    // A random point within 150 of the point 250 ahead of the boat; the origin without
    // a boat.
    engine::Vec2 getTargetForAircraft(Aircraft* aircraft) const;
    // A random point on the circle through the corners of the camera's world bounds.
    engine::Vec2 getRandomPointOutsideWorld() const;

    const std::vector<SearchShip>& getSearchShips() const { return _searchShips; }
    std::vector<SearchShip>& getSearchShips() { return _searchShips; }
    const std::vector<int>& getAircraft() const { return _aircraft; }
    int getAircraftLaunched() const { return _aircraftLaunched; }
    float getLaunchTimer() const { return _launchTimer; }
    bool isMineAlert() const { return _mineAlert; }

private:
    void launchScout();
    // The boat's stored health and oxygen from the last won stage, where above 0.
    void applyStoredBoatState();

    std::vector<SearchShip> _searchShips;
    std::vector<int> _aircraft;
    int _aircraftLaunched = 0;
    float _launchTimer = 0.0f;
    bool _mineAlert = false;
};
