// The script of an offline battle (campaign, operation, survival, history, the
// tutorial): it drives the battle every frame, hears of hits, kills and shots and
// opens the result screen. For now no stage kind exists: create() finds a stage only
// among the kinds registered by name (the tests register theirs), and the hooks do
// nothing; drawOnGui draws no debug mark of the player's spawn point yet. Owned by
// its battle scene; engine thread.
#pragma once

#include "foundation/Variant.h"

#include <functional>
#include <string>

class BattleScene;

namespace engine {
class DrawNode;
}

class MissionStage {
public:
    using Factory = std::function<MissionStage*(BattleScene* scene, const VariantMap& params)>;

    // The stage of that class name, or null when there is none.
    static MissionStage* create(BattleScene* scene, const std::string& name, const VariantMap& params);
    static void registerStage(const std::string& name, Factory factory);
    static void clearRegisteredStages();

    virtual ~MissionStage() = default;

    virtual void update(float dt);
    // The stage's own marks on the HUD's drawing layer, drawn every frame.
    virtual void drawOnGui(engine::DrawNode* drawNode);
    virtual void setBattleCancel();
    virtual void createMenuResults();
    virtual void shipHit(int shipLocalID, int shooterLocalID, int shellType, float damage);
    virtual void shipKilled(int shipLocalID, int killerLocalID, int shellType, bool fromAircraft);
    virtual void shipUsedArmament(int shipLocalID, int weaponClass);
    virtual void aircraftDamaged(int aircraftID, float damage, int attackerID) = 0;
    virtual void aircraftKilled(int aircraftID, int attackerID) = 0;

protected:
    explicit MissionStage(BattleScene* scene) : _scene(scene) {}

    BattleScene* _scene;
};
