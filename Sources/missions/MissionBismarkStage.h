// The chase of the Bismarck: the player commands a carrier, four escorts sail their own
// courses between the waypoints of "team0_target" and shoot at the Bismarck once their
// side sees it, and the Bismarck sails between those of "team1_target". Every hit is
// undone except 80 % of the torpedo damage on the Bismarck, so only torpedoes can sink
// it: the Bismarck sunk wins, the player's ship or an escort sunk loses. The camera
// pans over the battle in the first 6 s. A map short of escort points leaves the
// escorts without one out (logged); without a "team1" point there is no Bismarck.
// Made by the mission factory for "MissionBismarkStage"; owned by its battle scene;
// the ships belong to the scene's registry. Engine thread.
#pragma once

#include "battle/world/SpawnPoint.h"
#include "engine/Types.h"
#include "missions/MissionHistoryStage.h"

#include <vector>

class Ship;

class MissionBismarkStage : public MissionHistoryStage {
public:
    static constexpr const char* kClassName = "MissionBismarkStage";
    static constexpr const char* kMapName = "bismark_stage";
    static constexpr int kPlayerSerial = 39;
    static constexpr int kBismarckSerial = 78;
    static constexpr float kStartSpeed = 20.0f;
    static constexpr int kEscortPower = 100;
    static constexpr int kBismarckPower = 30;
    // The Bismarck keeps this part of a torpedo's damage; everything else is undone.
    static constexpr float kTorpedoDamageKept = 0.8f;
    // A waypoint nearer than this counts as reached.
    static constexpr float kWaypointReachedDistance = 100.0f;
    // The opening pan: to this world point and back, with a pause over it.
    static constexpr float kPanSeconds = 2.0f;
    static constexpr float kPanPauseSeconds = 2.0f;
    static constexpr float kPanEaseRate = 2.0f;

    explicit MissionBismarkStage(BattleScene* scene);

    void update(float dt) override;
    void drawOnGui(engine::DrawNode* drawNode) override;
    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;

    // The ship's primary guns on the target while its team sees it.
    void checkShipGuns(Ship* ship, Ship* target);
    // The nearest waypoint of the ship's side ahead of it at 100 or more; else the one
    // least far behind; (0, 0) when every waypoint is reached.
    engine::Vec2 getNextTargetPoint(const Ship* ship) const;

    Ship* getBismarck() const { return _bismarck; }
    const std::vector<Ship*>& getEscorts() const { return _escorts; }
    const std::vector<SpawnPoint>& getTargets(int team) const { return _targets[team == 0 ? 0 : 1]; }

private:
    void createEscorts();
    void createBismarck();
    void holdPlayerShipWeapons();
    void runOpeningPan();
    void steer(Ship* ship) const;
    void drawTargets(engine::DrawNode* drawNode) const;
    void drawMoveTarget(engine::DrawNode* drawNode, const Ship* ship, const engine::Color4F& colour) const;

    Ship* _bismarck = nullptr;
    std::vector<Ship*> _escorts;
    std::vector<SpawnPoint> _targets[2];
};
