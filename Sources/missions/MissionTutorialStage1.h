// The first tutorial battle, the one every new player plays first: on the map
// "tutorial_1" the player's destroyer learns to pan, steer, fight a raider with guns,
// sink a target with torpedoes, and then lays smoke, repairs, fights beside an ally and
// salutes with fireworks, in 69 scripted steps. Everything is set up in the
// constructor; each frame the player's ship is kept afloat once it is below half health
// and the battle ends as a victory after the last step. Made by the mission factory for
// "MissionTutorialStage1"; owned by its battle scene, with the target area; engine
// thread.
#pragma once

#include "engine/Types.h"
#include "missions/MissionTutorialStage.h"

#include <functional>
#include <memory>

class Shape;
class Ship;

class MissionTutorialStage1 : public MissionTutorialStage {
public:
    static constexpr const char* kClassName = "MissionTutorialStage1";
    static constexpr const char* kMapName = "tutorial_1";
    static constexpr const char* kTargetAreaName = "ship_target";
    static constexpr int kPlayerSerial = 27;
    static constexpr int kRaiderSerial = 67;
    static constexpr int kTorpedoTargetSerial = 300;
    static constexpr int kAllySerial = 37;
    static constexpr int kSmokeEnemySerial = 300;
    static constexpr int kDestroyerSerial = 67;
    // The player's ship is kept afloat from below this share of its health on.
    static constexpr float kImmortalBelowHealth = 0.5f;
    // The last chapter starts with the player's ship this far down.
    static constexpr float kLastChapterHealth = 0.6f;
    static constexpr int kLastChapterItems = 10;
    // The computer ships keep this part of their distances from threats.
    static constexpr float kEnemyDistanceFactor = 0.2f;

    explicit MissionTutorialStage1(BattleScene* scene);
    ~MissionTutorialStage1() override;

    void update(float dt) override;

    const Shape* getTargetArea() const { return _targetArea.get(); }
    const engine::Vec2& getTouchToMovePoint() const { return _touchToMovePoint; }
    const engine::Vec2& getCvMovePoint() const { return _cvMovePoint; }
    int getRaiderID() const { return _raiderID; }
    int getTorpedoTargetID() const { return _torpedoTargetID; }
    int getAllyID() const { return _allyID; }
    int getSmokeEnemyID() const { return _smokeEnemyID; }
    int getDestroyerID() const { return _destroyerID; }

private:
    void loadMapObjects();
    int createScriptShip(int serial, const char* spawnPointName, bool ally, bool enabled);
    void setUpHud();
    void addSteeringSteps();
    void addGunSteps();
    void addTorpedoSteps();
    void addLastChapterSteps();
    void addFunc(std::function<void()> action);
    void addDelay(float seconds);
    void addGirl(const char* key, float seconds);
    void addGirlNoWait(const char* key, float seconds);
    void addEvent(int stage);
    void addVoice(int voice);

    Ship* ship(int shipID) const;
    Ship* playerShip() const;
    void showPlayerPads(bool visible);
    void showWeaponButton(int weaponClass, bool visible);
    // The computer ship's own behaviour, keeping the tutorial's distance from threats.
    void startEnemyBehaviour(Ship* enemy);
    // The player's ship still at a point, for the torpedo and the last chapter.
    void stopPlayerShipAt(const char* pointName, float speed);

    std::unique_ptr<Shape> _targetArea;
    engine::Vec2 _touchToMovePoint;
    engine::Vec2 _cvMovePoint;
    int _raiderID = -1;
    int _torpedoTargetID = -1;
    int _allyID = -1;
    int _smokeEnemyID = -1;
    int _destroyerID = -1;
};
