// The harbour hub of the active nation, the screen the game returns to between
// battles: the animated harbour picture with a button per building (level, and while
// upgrading the time left and a bar), the range points panel, the pick-up buttons of
// produced steel and fuel, the shipyard card of the active ship, the sail,
// harbour-assault, add-ship, research and transport buttons, the quests, ratings and
// achievements column, the top bar and the conquest-war countdown. It keeps one ship
// free for battle and drives the harbour part of the guided tutorial. The account
// model tells the live screen when the active ship changed.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "player/EBuildingType.h"
#include "ui/MenuSceneLayer.h"

#include <map>
#include <string>

namespace engine {
class LayerColor;
class ProgressTimer;
} // namespace engine
class ButtonSimple;
class MenuLayoutBox;

class MenuHarbour : public MenuSceneLayer {
public:
    // The harbour's screen type on the screen-layer stack.
    static constexpr Type kType = 16;

    static constexpr const char* kBackgroundEffect = "QVHarbour/Harbor_Animation_Idle.csb";
    // The node of the harbour picture that the nation's command centre replaces.
    static constexpr const char* kCommanderNode = "commander_3";
    static constexpr const char* kBuildingInfoName = "buildingInfo";
    static constexpr const char* kTutorialRewardsKey = "tutCheckRewards";
    static constexpr const char* kTutorialCommandLevelKey = "updateCommandlevel";
    static constexpr const char* kFinalMessageKey = "showFinalMessage";
    static constexpr const char* kUpdateUIKey = "updateUI";
    // Pick-ups appear from these produced amounts on.
    static constexpr int kSteelPickUpMin = 50;
    static constexpr int kFuelPickUpMin = 15;
    // The research centre and the research screen open from this captain level on,
    // the harbour assault from the second.
    static constexpr int kResearchMinLevel = 25;
    static constexpr int kHarbourAssaultMinLevel = 50;
    // Only these nations move resources between harbours.
    static constexpr int kTransportSlotFirst = 5;
    static constexpr int kTransportSlotLast = 6;
    // The harbour part of the guided tutorial ends after this step.
    static constexpr int kLastTutorialStep = 18;
    static constexpr int kTutorialFinalStep = 16;
    static constexpr int kResearchTutorialDebris = 20;
    static constexpr float kFinalMessageSeconds = 15.0f;
    // Popups sit at 15; the radio strip just above them.
    static constexpr int kPopupZ = 15;
    static constexpr int kRadioRaisedZ = 16;

    // The one live harbour screen, or null.
    static MenuHarbour* _instance;
    // Where each building stands, as fractions of the harbour picture's size.
    static const std::map<EBuildingType, engine::Vec2> sBuildingPositions;

    // Autoreleased, or null.
    static MenuHarbour* create();
    // Without init(): what the account and the session need of an open screen.
    MenuHarbour();
    ~MenuHarbour() override;
    MenuHarbour(const MenuHarbour&) = delete;
    MenuHarbour& operator=(const MenuHarbour&) = delete;

    bool init() override;
    void onCurrent() override;
    void updateCWBattleTimer() override;
    std::string getDescription() const override;

    // Rebuilds the shipyard card.
    void activeShipChanged();
    // Frees the first occupied fleet position when the captain has no free ship.
    void validateShips();
    // False, with the message box, below the gate's level.
    bool checkCaptainLevelForHA();
    bool checkCaptainLevelForResearch();
    // Building labels and bars, range points, the quest badge and the pick-ups.
    void updateUI(float dt);

    void btnBuildingTouched(engine::Ref* sender);
    void btnAddTouched(engine::Ref* sender);
    void btnResearchTouched(engine::Ref* sender);
    void btnShipyardTouched(engine::Ref* sender);
    void btnQuestsTouched(engine::Ref* sender);
    void btnSailTouched(engine::Ref* sender);
    void btnHarbourAssaultTouched(engine::Ref* sender);
    void btnTransportTouched(engine::Ref* sender);
    void touchTakeSteel();
    void touchTakeFuel();

    // ---- Read by tests.
    struct BuildingRecord {
        ButtonSimple* button = nullptr;
        engine::Label* levelLabel = nullptr;
        engine::Label* timeLabel = nullptr;
        engine::ProgressTimer* progress = nullptr;
    };
    const BuildingRecord& getBuilding(EBuildingType type) const { return _buildings[type]; }
    ButtonSimple* getAddButton() const { return _addButton; }
    ButtonSimple* getResearchButton() const { return _researchButton; }
    ButtonSimple* getTransportButton() const { return _transportButton; }
    ButtonSimple* getShipyardButton() const { return _shipyardButton; }
    ButtonSimple* getAchievementsButton() const { return _achievementsButton; }
    ButtonSimple* getQuestsButton() const { return _questsButton; }
    ButtonSimple* getRatingsButton() const { return _ratingsButton; }
    ButtonSimple* getSailButton() const { return _sailButton; }
    ButtonSimple* getHarbourAssaultButton() const { return _harbourAssaultButton; }
    ButtonSimple* getSteelPickUp() const { return _steelPickUp; }
    ButtonSimple* getFuelPickUp() const { return _fuelPickUp; }
    engine::Node* getBackground() const { return _background; }
    engine::Node* getBuildingsLayer() const { return _buildingsLayer; }
    engine::LayerColor* getRangeWidget() const { return _rangeWidget; }
    engine::Label* getRangeLabel() const { return _rangeLabel; }
    engine::ProgressTimer* getRangeProgress() const { return _rangeProgress; }
    MenuLayoutBox* getWarTimerBox() const { return _warTimerBox; }
    engine::Label* getWarTimerLabel() const { return _warTimerLabel; }
    float getBackgroundScale() const { return _backgroundScale; }

private:
    void createBackground();
    void replaceCommandCentre();
    void createBuildingsButtons();
    void createBuildingButton(EBuildingType type, const engine::Vec2& fraction);
    void createRangeWidget();
    void createShipyardButton();
    void createShipCard(ButtonSimple* button);
    void createBottomButtons();
    void createRightColumn();
    void createSailButtons();
    void createWarTimer();
    void createButtonSteel();
    void createButtonFuel();
    ButtonSimple* createPickUp(const std::string& icon, EBuildingType building);
    engine::Node* createResourceAnimationEffect(const std::string& iconFrame, int amount);
    void showResourceEffect(ButtonSimple* pickUp, const std::string& iconFrame, int amount);
    void updateBuildings();
    void updateRange();
    void checkProducedChunks();
    void checkForTutorial();
    void tutorialCheckRewards();
    void tutorialCheckCommandLevel();
    void tutorialFinal();
    // The pick-up of the tutorial's step: collecting advances the step.
    void tutorialPickUp(ButtonSimple* pickUp, const char* hint, void (MenuHarbour::*take)());
    engine::Vec2 buildingPoint(EBuildingType type, float raise) const;

    ButtonSimple* _addButton = nullptr;
    ButtonSimple* _researchButton = nullptr;
    ButtonSimple* _transportButton = nullptr;
    ButtonSimple* _shipyardButton = nullptr;
    ButtonSimple* _achievementsButton = nullptr;
    ButtonSimple* _questsButton = nullptr;
    ButtonSimple* _ratingsButton = nullptr;
    ButtonSimple* _sailButton = nullptr;
    ButtonSimple* _harbourAssaultButton = nullptr;
    engine::Node* _background = nullptr;
    engine::Node* _buildingsLayer = nullptr;
    ButtonSimple* _fuelPickUp = nullptr;
    ButtonSimple* _steelPickUp = nullptr;
    BuildingRecord _buildings[BUILDING_RESEARCH_CENTER + 1];
    engine::LayerColor* _rangeWidget = nullptr;
    engine::Label* _rangeLabel = nullptr;
    engine::ProgressTimer* _rangeProgress = nullptr;
    MenuLayoutBox* _warTimerBox = nullptr;
    engine::Label* _warTimerLabel = nullptr;
    float _backgroundScale = 1.0f;
};
