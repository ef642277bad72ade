// The second Scapa Flow stage: inside the anchorage the boat must find and sink the
// Royal Oak, anchored beside the seaplane carrier Pegasus, while two patrol ships sail
// their routes and two shore searchlights sweep the water. Until the Royal Oak is
// found (seen by the player's team, or hit) a surfaced boat in a lit zone, a shot of
// the boat, or a patrol that still sees it one update after it spotted it, loses the
// stage; touching land or a ship loses it at any time. The Royal Oak's sinking wins
// and stores the boat's health and oxygen for the next stage. The HUD shows the
// torpedo and mine alerts. Optional scripted steps run one at a time. Made by the
// mission factory for "MissionScapaFlowStage2" (and started from the developer menu);
// owned by its battle scene, with its guide and searchlights; engine thread.
#pragma once

#include "battle/world/SpawnPoint.h"
#include "engine/Types.h"
#include "missions/MissionScapaFlowStage.h"

#include <memory>
#include <string>
#include <vector>

class Projector;
class TutorialStep;

class MissionScapaFlowStage2 : public MissionScapaFlowStage {
public:
    // A patrol ship: sails its route over and over, stops where it first sees the
    // boat, and hunts it once it saw it.
    struct ReconnaissanceShip {
        std::string name;
        int serial = kPatrolSerial;
        int shipID = -1;
        SpawnPoint spawnPoint;
        std::vector<engine::Vec2> route;
        int routeIndex = 0;
        bool sawPlayer = false;
    };

    static constexpr const char* kClassName = "MissionScapaFlowStage2";
    static constexpr const char* kMapName = "scapa_flow_stage2";
    static constexpr int kRoyalOakSerial = 32;
    static constexpr int kPegasusSerial = 28;
    static constexpr int kPatrolSerial = 24;
    static constexpr int kPatrols = 2;
    static constexpr int kSearchlights = 2;
    // Asleep at anchor, the two ships see only what comes very close.
    static constexpr float kAnchoredViewDistance = 200.0f;
    static constexpr float kSearchlightRayDistance = 800.0f;
    // The beam sweeps 60 degrees either side of the light's heading.
    static constexpr float kSweepHalfAngle = 1.0471976f;
    // Each light's sweep takes 7 s, give or take up to 2 s.
    static constexpr float kSweepPeriod = 7.0f;
    static constexpr float kSweepPeriodSpread = 2.0f;
    static constexpr int kPatrolPower = 50;
    static constexpr int kHuntPower = 60;
    // A hunting patrol closes to this distance of the boat.
    static constexpr float kHuntStandOff = 30.0f;
    // A patrol counts as near within its sight times this.
    static constexpr float kPatrolViewMargin = 1.1f;
    // The torpedo alert is on while an enemy torpedo runs within 300 of the boat (squared).
    static constexpr float kTorpedoAlertDistanceSquared = 90000.0f;
    static constexpr int kFoundMessageFontSize = 18;

    explicit MissionScapaFlowStage2(BattleScene* scene);
    ~MissionScapaFlowStage2() override;

    void update(float dt) override;
    void drawOnGui(engine::DrawNode* drawNode) override;
    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void loadLevel() override;
    void unloadLevel() override;

    void createReconnaissanceShips();
    void updateReconnaissanceShip(ReconnaissanceShip& patrol, float dt);
    // Whether a patrol is nearer to the boat than the farther of its own sight (with a
    // margin) and the boat's sight.
    bool isRecconnaissanceShipsInViewDistance() const;
    // Whether an enemy torpedo runs within 300 of the boat; false without a boat.
    bool getTorpedoProtimity() const;
    // Stops the running step and starts `step` (may be null: no step runs).
    void setCurrentTutorialStep(const std::shared_ptr<TutorialStep>& step);

    int getRoyalOakID() const { return _royalOakID; }
    int getPegasusID() const { return _pegasusID; }
    const std::vector<ReconnaissanceShip>& getPatrols() const { return _patrols; }
    std::vector<ReconnaissanceShip>& getPatrols() { return _patrols; }
    const std::vector<std::unique_ptr<Projector>>& getSearchlights() const { return _searchlights; }
    const std::shared_ptr<TutorialStep>& getCurrentTutorialStep() const { return _currentStep; }
    bool isTargetFound() const { return _targetFound; }
    bool isMineAlert() const { return _mineAlert; }
    bool isTorpedoAlert() const { return _torpedoAlert; }

private:
    int createAnchoredShip(const char* pointName, int serial, const std::string& name, SpawnPoint& point) const;
    void createSearchlights();
    void updateTargetFound();
    // Whether a lit zone holds the boat while it is surfaced and the target unknown.
    bool isBoatLit() const;
    void updateSteps(float dt);
    void updateAlerts();
    // A patrol that saw the boat: the point short of the boat, or a random point of its
    // route when it is that close; none (false) without route points.
    bool getHuntPoint(const ReconnaissanceShip& patrol, const Ship* ship, engine::Vec2& point) const;
    void drawRoute(engine::DrawNode* drawNode, const std::vector<engine::Vec2>& route) const;
    void drawMines(engine::DrawNode* drawNode) const;

    std::string _royalOakName;
    int _royalOakSerial = kRoyalOakSerial;
    SpawnPoint _royalOakPoint;
    int _royalOakID = -1;
    std::string _pegasusName;
    int _pegasusSerial = kPegasusSerial;
    SpawnPoint _pegasusPoint;
    int _pegasusID = -1;
    std::vector<ReconnaissanceShip> _patrols;
    std::vector<std::unique_ptr<Projector>> _searchlights;
    std::shared_ptr<TutorialStep> _currentStep;
    std::shared_ptr<TutorialStep> _queuedStep;
    // Nothing fills these two yet: they wait for scripted hints on the patrols and on
    // the target.
    std::shared_ptr<TutorialStep> _patrolStep;
    std::shared_ptr<TutorialStep> _targetStep;
    bool _targetFound = false;
    bool _mineAlert = false;
    bool _torpedoAlert = false;
};
