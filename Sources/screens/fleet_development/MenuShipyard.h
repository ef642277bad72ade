// The shipyard screen: the active nation's ships one a page on a quay turned by 20
// degrees, one list per basic class (DD, CL, CA, BB, CV, SS) behind tabs. Paging onto a
// free, built, serviceable ship makes it the active ship; the current page's ShipStatus
// decides the controls: crew and equipment for a free ship, finish-now while building
// or restoring, restore for a sunken one, recall from a fleet or a conquest city, and
// the repair and refuel buttons. The scroll view is only a touch area: the screen moves
// the pages, the quay and the water from its position every frame. The account's reply
// handlers reach the open screen through _instance. The status controls, the right-hand
// buttons and the tutorial hints are built in MenuShipyardControls.cpp.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "screens/fleet_development/ShipStatus.h"
#include "ui/MenuSceneLayer.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
namespace ui {
class ScrollView;
}
} // namespace engine

class ButtonPrice;
class ButtonSimple;
class ButtonToggle;
class MenuBottomInfo;
class MenuLayoutBox;
class MenuLayoutTabs;
class MenuShipUI;
class WaterSprite;

class MenuShipyard : public MenuSceneLayer {
public:
    static constexpr Type kType = 3;
    // Lists for the basic classes DD to SS.
    static constexpr int kShipListCount = 6;
    // Pages are a design screen apart; the first one's centre is half a page in.
    static constexpr float kPageWidth = 1280.0f;
    static constexpr float kPageHeight = 768.0f;
    static constexpr float kPageCentre = 640.0f;
    static constexpr float kQuayRotation = -20.0f;
    // The dock texture reaches this far past the scroll content.
    static constexpr float kDockExtraWidth = 5120.0f;
    static constexpr const char* kSupportButtonsKey = "updateCurrentShipSupportButtons";
    static constexpr float kSupportButtonsInterval = 0.5f;
    // Refuelling every ship is offered from this cost on.
    static constexpr int kMinRefuelAllCost = 10;
    // Progress buttons turn from yellow to green above these percentages.
    static constexpr int kFuelGreenAbove = 50;
    static constexpr int kConditionGreenAbove = 74;
    static constexpr int kDialogZ = 15;
    static constexpr int kBottomInfoZ = 3;
    // The top name button's centre lies this far below the visible top; the status
    // controls hang under it.
    static constexpr float kTopNameFromTop = 120.0f;
    // Every ship has this many equipment slots before its extra ones.
    static constexpr int kBaseEquipmentSlots = 8;
    // The tutorial's last step that still points somewhere on this screen.
    static constexpr int kLastTutorialStep = 16;
    static constexpr const char* kDockImage = "menu/menu_shipyard_tiled.png";
    static constexpr const char* kDockSound = "sounds/dock/OMSE_055_01.ogg";
    static constexpr const char* kPageSound = "sounds/ui/metal_button_click.ogg";

    // The pages of one basic class.
    struct ShipList {
        // -1 while the list is empty.
        int page = -1;
        std::vector<MenuShipUI*> ships;
        engine::Node* content = nullptr;
        ButtonToggle* tab = nullptr;
    };

    // The open shipyard, or null.
    static MenuShipyard* _instance;

    // Autoreleased, or null.
    static MenuShipyard* create();
    ~MenuShipyard() override;
    std::string getDescription() const override;

    bool init() override;
    void update(float dt) override;
    void onCurrent() override;

    // ---- What the account's reply handlers call.
    // Rebuilds every list from the account.
    void updatePlayerShips();
    // Jumps to the active ship's page when the shown list holds it.
    void updateActiveShip();
    // The random box button's badge; the button works with one box or more.
    void setRandomBoxCount(int count);

    // ---- Lists and pages.
    void setActiveShipList(int index);
    void jumpToPage(int page);
    void setCurrentShipPage(int page);
    // The page index of a ship in a list, -1 when it is not there.
    static int getShipPage(const ShipList& list, int shipID);

    // ---- The current ship's controls (MenuShipyardControls.cpp).
    void updateShipStatus();
    void updateSupportButtons();
    void updateRightButtons();
    void setUpgradeParams(int seconds, float percent);
    void btnInfoTapped();
    void btnRepairFinishTapped();
    void btnRecallTapped();
    void checkForTutorial();
    void checkTutorialArrows();

    // ---- Read by tests.
    const ShipList& getShipList(int index) const { return _shipLists.at(index); }
    int getActiveShipListIndex() const { return _activeShipList; }
    int getCurrentShipID() const { return _currentShipID; }
    MenuShipUI* getCurrentShipPage() const;
    ShipStatus getShownStatus() const { return _shownStatus; }
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    MenuLayoutTabs* getTabs() const { return _tabs; }
    engine::Sprite* getDockSprite() const { return _dockSprite; }
    WaterSprite* getWater() const { return _water; }
    ButtonSimple* getRandomBoxButton() const { return _randomBoxButton; }
    ButtonSimple* getTopNameButton() const { return _topNameButton; }
    MenuBottomInfo* getBottomInfo() const { return _bottomInfo; }
    bool isBottomInfoOpen() const { return _bottomInfoOpen; }
    ButtonSimple* getRepairAllButton() const { return _repairAllButton; }
    ButtonSimple* getRefuelAllButton() const { return _refuelAllButton; }
    ButtonSimple* getRepairButton() const { return _repairButton; }
    ButtonSimple* getRefuelButton() const { return _refuelButton; }
    MenuLayoutBox* getSupportBox() const { return _supportBox; }
    ButtonSimple* getCrewButton() const { return _crewButton; }
    ButtonSimple* getEquipmentButton() const { return _equipmentButton; }
    MenuLayoutBox* getFinishPanel() const { return _finishPanel; }
    ButtonPrice* getFinishButton() const { return _finishButton; }
    engine::ProgressTimer* getFinishProgress() const { return _finishProgress; }
    engine::Label* getFinishTimeLabel() const { return _finishTimeLabel; }
    ButtonSimple* getRestoreButton() const { return _restoreButton; }
    ButtonSimple* getRecallButton() const { return _recallButton; }
    engine::Node* getLeftArrow() const { return _leftArrow; }
    engine::Node* getRightArrow() const { return _rightArrow; }
    uint32_t getDockSoundChannel() const { return _dockSoundChannel; }

private:
    friend class MenuSceneLayer;
    MenuShipyard();

    void runScene();
    void createDock();
    void createTutorialArrows();
    void createShipLists();
    ButtonToggle* createShipClassButton(int shipClass);
    void shipListTabChanged(int index);
    void createRandomBoxButton();
    void updateScrollCameraPosition();
    void createTopShipName();
    void makeCurrentShipActive();
    ShipList* activeList();
    const ShipList* activeList() const;

    // MenuShipyardControls.cpp.
    void createRightButtons();
    ButtonSimple* createGoldButton(const std::string& icon, float iconScale);
    ButtonSimple* createButtonWithProgress(const std::string& icon, float percent,
                                           const std::function<void(engine::Ref*)>& callback);
    void setProgressButtonPercent(ButtonSimple* button, int percent, int greenAbove);
    void createSupportButtons();
    void createUpgradeFinishPanel();
    ButtonSimple* createStatusButton(const std::string& textKey, const std::function<void(engine::Ref*)>& callback);
    void removeStatusControls();
    float belowTopName(float distance) const;
    bool needsEquipUpgrades(int shipID) const;
    bool needsCrewUpgrades(int shipID) const;
    void showArrow(engine::Node* arrow, bool shown);

    std::map<int, ShipList> _shipLists;
    int _activeShipList = 0;
    int _currentShipID = 0;
    ShipStatus _shownStatus = SHIP_STATUS_NONE;
    engine::ui::ScrollView* _scrollView = nullptr;
    MenuLayoutTabs* _tabs = nullptr;
    WaterSprite* _water = nullptr;
    engine::Sprite* _dockSprite = nullptr;
    engine::Vec2 _dockBasePosition;
    ButtonSimple* _randomBoxButton = nullptr;
    ButtonSimple* _topNameButton = nullptr;
    engine::Sprite* _infoIcon = nullptr;
    MenuBottomInfo* _bottomInfo = nullptr;
    bool _bottomInfoOpen = false;
    MenuLayoutBox* _rightButtons = nullptr;
    ButtonSimple* _repairAllButton = nullptr;
    ButtonSimple* _refuelAllButton = nullptr;
    ButtonSimple* _repairButton = nullptr;
    ButtonSimple* _refuelButton = nullptr;
    MenuLayoutBox* _supportBox = nullptr;
    ButtonSimple* _crewButton = nullptr;
    ButtonSimple* _equipmentButton = nullptr;
    MenuLayoutBox* _finishPanel = nullptr;
    ButtonPrice* _finishButton = nullptr;
    engine::ProgressTimer* _finishProgress = nullptr;
    engine::Label* _finishTimeLabel = nullptr;
    ButtonSimple* _restoreButton = nullptr;
    ButtonSimple* _recallButton = nullptr;
    engine::Node* _leftArrow = nullptr;
    engine::Node* _rightArrow = nullptr;
    uint32_t _dockSoundChannel = 0;
};
