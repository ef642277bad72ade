// The harbour assault screen (screen type 17): a battle the game server runs in stages
// between the player's raid fleet (the attackers) and another player's harbour fleet
// and defence units (the defenders). It embeds a battle scene driven by the online
// controller, builds and rebuilds the battle from the server's stage states, speaks
// the assault's room protocol ("ready", "startStage", "setTargetShip", "surrender")
// and its six pushes, centres the camera on the ships, lets the player choose whose
// ship the camera follows and give it a target, and on the finish opens the result
// screen. The defender column, the skill widgets, arrows, target circles and effects
// live in MenuHarbourBattleSkills.cpp. One live screen (_instance); engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "foundation/EShipClass.h"
#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class EffectFrame;
class Label;
class Node;
class Sprite;
} // namespace engine

class BattleScene;
class ButtonSimple;
class ButtonTextRed;
class MenuLayoutBoxVerticalReverse;
class Ship;

class MenuHarbourBattle : public MenuSceneLayer {
public:
    static constexpr Type kType = 17;
    // Seconds from a stage load to its start effect and from the effect to "startStage".
    static constexpr float kStartEffectDelay = 0.2f;
    static constexpr float kStartStageDelay = 1.0f;
    // The stage change: black fade in after 1.5 s within 0.5 s, the rebuild 1.2 s later.
    static constexpr float kStageChangeWait = 1.5f;
    static constexpr float kStageChangeFade = 0.5f;
    static constexpr float kStageChangeHold = 1.2f;
    // The camera's pull towards the ships, in world units per second, and the distance
    // below which it rests.
    static constexpr float kCameraMinSpeed = 1.0f;
    static constexpr float kCameraMaxSpeed = 30.0f;
    static constexpr float kCameraRestDistance = 0.1f;
    // The result screen follows the finish after this long.
    static constexpr float kFinishDelay = 0.5f;
    static constexpr const char* kFinishTimerKey = "handleFinishBattle";
    static constexpr const char* kNotReadyTimerKey = "notReady";
    static constexpr float kNotReadyMessageDelay = 1.5f;
    static constexpr const char* kBlackLayerName = "layBlack";
    static constexpr const char* kDebugLinesName = "test";
    static constexpr const char* kStartEffect = "QVHarbourAssault/Battle_Start_Effect.csb";
    static constexpr const char* kSecondStartEffect = "QVHarbourAssault/Battle_Second_Start_Effect.csb";
    static constexpr const char* kAlarmSound = "sounds/ui/battle_alarm.ogg";
    // The tag of the action that removes the target marks 3 s after a skill.
    static constexpr int kTargetMarksActionTag = 111;
    // Layers of the screen above the battle scene.
    static constexpr int kWidgetZ = 1;
    static constexpr int kBlackLayerZ = 2;
    static constexpr int kEffectZ = 3;

    // One ship of the current stage with its skill and skill widget.
    struct ShipState {
        int shipType = 0;
        int shipID = -1;
        int serverID = -1;
        bool attacker = false;
        // The skill row of the game data ("Icon", "BackIcon", "Type"); empty without a
        // skill in this stage.
        VariantMap skill;
        std::set<EShipClass> skillTargetClasses;
        float skillCoolTime = 0.0f;
        float skillCoolDuration = 0.0f;
        float skillScale = 1.0f;
        engine::Node* skillNode = nullptr;
        ButtonSimple* skillButton = nullptr;
        engine::Label* skillLabel = nullptr;
        engine::Sprite* skillUnavailableIcon = nullptr;
        engine::Node* skillReadyEffect = nullptr;
    };

    // The live screen, or null; the session refuses a second attack while it is set.
    static MenuHarbourBattle* _instance;

    // The screen of an assault from the server's start data (autoreleased), or null.
    static MenuHarbourBattle* create(const VariantMap& startData);
    // Without init(): a screen that is live for the session's routing and the account.
    MenuHarbourBattle();
    ~MenuHarbourBattle() override;
    MenuHarbourBattle(const MenuHarbourBattle&) = delete;
    MenuHarbourBattle& operator=(const MenuHarbourBattle&) = delete;

    using MenuSceneLayer::init;
    virtual bool init(const VariantMap& startData);
    std::string getDescription() const override;
    void update(float dt) override;

    // False when no screen is live or the push is not one of the assault's six.
    static bool handleServerCommand(const std::string& command, const VariantMap& params);
    static void handleNotReady();
    // The end of the battle (the account has applied it already).
    void handleFinishHarbourOnlineBattle(const VariantMap& data);
    void handleLoadStageState(const VariantMap& state);
    void handleStartStage();
    void handleApplySkillBegin(const VariantMap& params);
    void handleApplySkillEnd(const VariantMap& params);

    // The room commands; nothing without a live screen.
    static void surrender();
    static void startStage();

    void setPaused(bool paused);
    void selectedShipIDChanged(int shipID);
    void loadStageState(const VariantMap& state);
    ShipState createShipState(const VariantMap& entry);

    // By local ID (attackers first, then defenders), by server ID; null when none.
    ShipState* getShipStateByID(int shipID);
    ShipState* getShipStateByServerID(int serverID);
    engine::Vec2 getAllShipsCenter() const;
    engine::Vec2 getTeamShipsCenter(bool attackers) const;
    // The closest enemy of the state's ship of a class the skill may target, or null.
    Ship* getSkillClosestTargetShip(ShipState& state) const;

    void updateBattle(float dt);
    void updateStage1(float dt);
    void updateStage2(float dt);
    void deleteDeadShips();
    void moveCameraToCenterShips(float dt);

    // ---- Defender column, skill widgets, arrows, target circles and effects
    // (MenuHarbourBattleSkills.cpp).
    engine::Node* createDefenderInfoLayout();
    engine::Node* createGradientLayer(float width, float height);
    engine::Node* createResourceRow(int type, int amount);
    void createSkillNode(ShipState& state);
    void deleteSkillNode(ShipState& state);
    void updateSkillState(float dt, ShipState& state);
    void showSkillReadyEffect(ShipState& state, bool ready);
    void updateTargetMarks();
    void createAndRunSkillEffect(int type, bool attacker);
    // A holder removing itself after 2 s, or null (logged) when the effect is missing.
    engine::Node* createAndRunScaledEffectCSB(const std::string& path, bool leftSide, bool centred);
    void onSoundCallback(engine::EffectFrame* frame, engine::Node* node);
    void changeNamesInStartEffect(engine::Node* node);
    void createLineOfArrows(int sourceID, int targetID, float duration);
    void setTargetGreen(int shipID);
    void setTargetRed(int shipID);

    std::vector<ShipState> attackers;
    std::vector<ShipState> defenders;
    std::vector<int> defenceWeaponShipIDs;
    std::string ownerName;
    int ownerIcon = 0;
    int ownerPaid = 0;
    int ownerLevel = 0;
    int rewardSteel = 0;
    int rewardFuel = 0;
    int rewardXP = 0;
    int stage = 0;
    float stageTimer = 0.0f;
    bool paused = true;
    engine::Vec2 cameraCentre;
    BattleScene* battleScene = nullptr;
    engine::Node* greenTargetMark = nullptr;
    engine::Node* redTargetMark = nullptr;
    engine::Node* defenderInfoLayout = nullptr;
    ButtonTextRed* surrenderButton = nullptr;
    MenuLayoutBoxVerticalReverse* attackerSkillBox = nullptr;
    MenuLayoutBoxVerticalReverse* defenderSkillBox = nullptr;
    // The result screen's map, built at the finish and shown after kFinishDelay.
    VariantMap resultData;
    VariantVector harbourLocks;

private:
    void buildWidgets();
    void loadShips(const VariantVector& shipStates);
    void runStageOpening();
    void showResultScreen();
    void drawDebugPath(const std::string& group, const std::string& name, const engine::Color4F& colour);
    void sendTargetShip(int shipID);
    template <typename Match> ShipState* findShipState(const Match& match);
};
