// The referee of a tutorial battle: an offline mission that owns an ordered list of
// tutorial steps and runs them one after another, one current step at a time and at
// most one step change a frame. It counts the damage and kills of the player's ship,
// places the scripted ships at the map's named points and, when the battle ends,
// marks the tutorial done in the account and hands its results to the result screen
// (gold on the first completion only). The scripts derive from it and fill the list in
// their constructors. Owned by its battle scene; engine thread.
#pragma once

#include "engine/Types.h"
#include "missions/MissionStage.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
class Ship;
class TutorialStep;

class MissionTutorialStage : public MissionStage {
public:
    static constexpr int kFirstCompletionGold = 100;
    static constexpr const char* kObjectsGroup = "objects";

    MissionTutorialStage(BattleScene* scene, int tutorialNumber);
    ~MissionTutorialStage() override;

    void update(float dt) override;
    void shipHit(int shipID, int attackerID, int shellType, float damage) override;
    void shipKilled(int shipID, int killerID, int shellType, bool byAircraft) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void aircraftDamaged(int aircraftID, float damage, int attackerID) override;
    void aircraftKilled(int aircraftID, int attackerID) override;

    // Runs the step machine once; false when no step is current.
    virtual bool updateTutorial(float dt);
    // The step to run after `index`; a script may branch here.
    virtual int getNextTutorialStepIndex(int index);

    // Takes the step; its index in the list.
    int addTutorialStep(TutorialStep* step);
    // Stops the current step and starts the one at the index (clamped), or none at -1.
    void setCurrTutorialStep(int index);
    void startTutorial();
    void stopTutorial();
    void completeTutorial();

    // A computer ship at the spawn point of that name of the map's objects: team 0 for
    // an ally, 1 for an enemy. Null when the registry makes none.
    Ship* createShip(int serial, const std::string& shipName, const std::string& spawnPointName, bool ally);
    // Puts the ship at the named point, still, with the camera and the HUD following.
    void setPlayerShipToPoint(Ship* ship, const std::string& pointName);
    // Every ship not of the player's team leaves at the registry's next tick.
    void killAllEnemyShips();
    // A blinking move mark at the world point, for the caller to add to the scene.
    engine::Sprite* createShipTargetSprite(const engine::Vec2& worldPoint) const;

    int getTutorialNumber() const { return _tutorialNumber; }
    size_t getTutorialStepCount() const { return _steps.size(); }
    TutorialStep* getTutorialStep(int index) const;
    int getCurrTutorialStepIndex() const { return _currStepIndex; }
    TutorialStep* getCurrTutorialStep() const { return _currStep; }
    bool isCompleted() const { return _completed; }
    int getSunkenEnemyShips() const { return _sunkenEnemyShips; }
    float getTotalDamage() const { return _totalDamage; }

protected:
    void doGameFinish(bool victory, const std::string& reason) override;

    int _tutorialNumber;
    std::vector<std::shared_ptr<TutorialStep>> _steps;
    int _currStepIndex = -1;
    TutorialStep* _currStep = nullptr;
    bool _completed = false;
    int _sunkenEnemyShips = 0;
    float _totalDamage = 0.0f;
};
