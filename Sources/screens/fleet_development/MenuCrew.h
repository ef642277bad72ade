// The crew screen of the active ship: one slot a crew team in a row beside the
// account's crew points, and below them the panel of the selected team (a welcome
// panel until one is chosen) with the action buttons that fit the team's state:
// add crew experience, info, train, finish now, promote to expert or to master. All
// actions are account commands; no reply reaches the screen, which reads the account
// again every second and rebuilds the buttons when a rule gives another answer. It is
// built for the ship active when it opened and does not follow a later change.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "screens/fleet_development/CrewButtonRules.h"
#include "ui/MenuSceneLayer.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class ButtonPrice;
class ButtonSailor;
class ButtonSimple;
class ButtonTextWhite;
class MenuCrewPanel;
class MenuLayoutBox;

class MenuCrew : public MenuSceneLayer {
public:
    static constexpr Type kType = 7;
    static constexpr int kNoClass = 19;
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr const char* kRefreshKey = "updateTeamSlots";
    static constexpr float kPanelSlideSeconds = 1.0f;
    static constexpr float kPanelInPeriod = 10.0f;
    static constexpr float kPanelOutPeriod = 1.0f;
    static constexpr float kSpacing = 10.0f;
    static constexpr int kPanelZ = 1;
    static constexpr int kTopInfoZ = 2;
    static constexpr int kDialogZ = 15;
    // Crew experience moves in steps of this many points.
    static constexpr int kCrewXPStep = 10;
    // The finish button shows this price until the first refresh.
    static constexpr int kFinishPriceAtFirst = 10;
    static constexpr float kMasterButtonWidth = 180.0f;
    static constexpr int kLastTutorialStep = 16;
    static constexpr const char* kCrewAtlas = "menu/menu_crew.plist";
    static constexpr const char* kBackgroundPattern = "pattern/menu_metal1_128.png";
    static constexpr const char* kPanelImage = "menu/crew_panel_background.png";
    static constexpr const char* kSlideSound = "sounds/ui/button_scroll.ogg";

    // The open crew screen, or null.
    static MenuCrew* _instance;

    // Autoreleased, or null.
    static MenuCrew* create();
    ~MenuCrew() override;
    std::string getDescription() const override;

    bool init() override;
    void onCurrent() override;

    // ---- Taps.
    void teamSlotClick(ButtonSailor* slot);
    void btnTrainTapped();
    void btnFinishTapped();
    void btnPromoteToExpertTapped();
    void btnPromoteToMasterTapped();
    void btnCrewXPTapped();
    void btnInfoTapped();
    // The confirmations of the training and finish-now price dialogs.
    void buySailorTraining();
    void buyInstantTimeUpgrade();

    // ---- The button rules of the selected slot (all false without one).
    bool needTrainButton() const;
    bool needFinishButton() const;
    bool needPromoteToExpertButton() const;
    bool needPromoteToMasterButton() const;
    bool needCrewXPButton() const;

    // The once-a-second refresh from the account.
    void updateTeamSlots();
    void checkForTutorial();

    // ---- Read by tests.
    int getShipID() const { return _shipID; }
    int getShipClass() const { return _shipClass; }
    int getTrainPercent() const { return _trainPercent; }
    const std::vector<ButtonSailor*>& getSlots() const { return _slots; }
    const std::vector<MenuCrewPanel*>& getPanels() const { return _panels; }
    ButtonSailor* getSelectedSlot() const { return _selectedSlot; }
    int getSelectedIndex() const { return _selectedIndex; }
    engine::Node* getInfoPanel() const { return _infoPanel; }
    engine::Label* getCrewPointsLabel() const { return _crewPointsLabel; }
    MenuLayoutBox* getButtonsBox() const { return _buttonsBox; }
    ButtonSimple* getCrewXPButton() const { return _crewXPButton; }
    ButtonSimple* getInfoButton() const { return _infoButton; }
    ButtonPrice* getTrainButton() const { return _trainButton; }
    ButtonPrice* getFinishButton() const { return _finishButton; }
    ButtonPrice* getExpertButton() const { return _expertButton; }
    ButtonTextWhite* getMasterButton() const { return _masterButton; }

private:
    friend class MenuSceneLayer;
    MenuCrew();

    void runScene();
    void createShipBackgroundInfo();
    void createTeamSlots();
    engine::Node* createCrewPoints();
    void createInfoPanel();
    void createSpecialButtons();
    ButtonSimple* createButtonCrewXP();
    ButtonSimple* createButtonInfo();
    void movePanelInAnimation(engine::Node* panel);
    void movePanelOutAnimation(engine::Node* panel);
    void closePanel();
    // Writes sailor `index` of the ship's list into its slot and panel.
    void refreshSlot(size_t index, const VariantMap& sailor);
    void storeSailorValues(ButtonSailor* slot, const VariantMap& sailor);
    void updateSpecialButtons();
    CrewButtonRules::Slot selectedState() const;
    CrewButtonRules::Buttons shownButtons() const;
    int selectedTeam() const;
    void checkForTutorialSteps(int step);
    void showArrowAtFirstSlot();

    int _shipID = 0;
    int _shipClass = kNoClass;
    int _trainPercent = 0;
    engine::Node* _infoPanel = nullptr;
    ButtonSailor* _selectedSlot = nullptr;
    int _selectedIndex = -1;
    std::vector<MenuCrewPanel*> _panels;
    std::vector<ButtonSailor*> _slots;
    engine::Label* _crewPointsLabel = nullptr;
    ButtonPrice* _finishButton = nullptr;
    ButtonPrice* _trainButton = nullptr;
    ButtonPrice* _expertButton = nullptr;
    ButtonTextWhite* _masterButton = nullptr;
    ButtonSimple* _crewXPButton = nullptr;
    ButtonSimple* _infoButton = nullptr;
    MenuLayoutBox* _buttonsBox = nullptr;
};
