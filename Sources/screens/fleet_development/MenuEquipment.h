// The equipment screen of the account's active ship, laid out from
// "menu_psd/menu_equipment.xml": the six equipment lines A to F with a level button
// each for up to three levels, the free equipment slots, the ship's names, the smoke
// screens, repair kits and hull strength, and the entries to rename, unmount all,
// open the skills and take the ship apart. It reads the account on each refresh and
// keeps only what it shows; the account's reply handlers refresh the open screen
// through _instance. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "player/GamePlayer.h"
#include "ui/MenuPsdSceneLayer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ButtonEquipmentUpgrade;
class ButtonSimple;

namespace engine {
class Label;
} // namespace engine

class MenuEquipment : public MenuPsdSceneLayer {
public:
    static constexpr Type kType = 6;
    static constexpr const char* kLayout = "menu_psd/menu_equipment.xml";
    static constexpr int kLineCount = GamePlayer::kEquipmentLineCount;
    static constexpr int kLevelsPerLine = 3;
    static constexpr int kPopupZ = 15;
    // The name entry lies under the screen's dialogs.
    static constexpr int kEditNameZ = 10;
    static constexpr int kShipNameMaxLength = 24;
    static constexpr int kRenameGold = 10;
    static constexpr int kUnmountAllGold = 5;
    static constexpr int kConsumableGold = 10;
    // The skills open to captains of this level and above.
    static constexpr int kSkillCaptainLevel = 50;
    // Ships priced at most this (premium ships) are not taken apart; the refund is a
    // fifth of the price.
    static constexpr int kPremiumPriceLimit = 4;
    static constexpr int kRefundDivisor = 5;
    // An empty consumable blinks this many times in this time, then rests.
    static constexpr int kEmptyBlinks = 3;
    static constexpr float kEmptyBlinkSeconds = 2.0f;
    static constexpr float kEmptyBlinkPauseSeconds = 0.5f;
    static constexpr float kSkillIconScale = 0.5f;
    // The tutorial steps that guide lines C, D, B and E, and the first step after it.
    static constexpr int kTutorialDoneStep = 16;

    static constexpr const char* kItemPopupName = "menu_item";
    static constexpr const char* kRenamePopupName = "renameConfirmPopup";
    static constexpr const char* kUnmountPopupName = "unmountAllPopup";
    static constexpr const char* kConsumablePopupName = "consumablePopup";
    static constexpr const char* kStrengthPopupName = "strengthPopup";
    static constexpr const char* kSkillPopupName = "skillInfoPopup";
    static constexpr const char* kFinishPopupName = "finishUpgradePopup";
    static constexpr const char* kDisassemblyPopupName = "disassemblyConfirmPopup";
    static constexpr const char* kTutorialArrowName = "tutorialArrow";

    // The open equipment screen, or null.
    static MenuEquipment* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuEquipment* create();
    ~MenuEquipment() override;
    std::string getDescription() const override;
    MenuEquipment(const MenuEquipment&) = delete;
    MenuEquipment& operator=(const MenuEquipment&) = delete;

    // The per-frame step: the running upgrade's progress.
    void update(float dt) override;
    using MenuPsdSceneLayer::init;
    bool init() override;
    void onCurrent() override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // Reloads everything for the account's active ship.
    void updateInfo();
    // The ship's own and data names.
    void updateShipInfo();
    void updateTopBar();
    // Gold and steel, when they changed since last shown.
    void updateResources();
    // Every shown level button's state.
    void updateUpgrades();

    // The state of level button `button` (1 to 3) of a line from the line's level
    // bought, built and mounted and the ship's free slots (ButtonEquipmentUpgrade::State).
    static int levelButtonState(int button, int level, int built, int current, int freeSlots);

    void btnEquipmentTapped(ButtonEquipmentUpgrade* button);
    void btnFinishUpgradeTapped();
    void btnNameTapped();
    void handleStartName();
    void handleFinishName(const std::string& name);
    void btnUnmountTapped();
    void btnSmokeTapped();
    void btnRepairTapped();
    void btnStrengthTapped();
    void btnSkillTapped();
    void btnDeleteTapped();

    int getShipID() const { return _shipID; }
    int getFreeSlots() const { return _freeSlots; }
    int getLastLine() const { return _lastLine; }
    engine::Node* getLineNode(int line) const;
    // The line's level buttons, in level order; empty for a line outside A to F.
    std::vector<ButtonEquipmentUpgrade*> getLineButtons(int line) const;
    ButtonSimple* getButton(const std::string& name) const;

protected:
    MenuEquipment();

private:
    friend class MenuSceneLayer;

    struct Line {
        engine::Node* node = nullptr;
        std::vector<std::unique_ptr<ButtonEquipmentUpgrade>> buttons;
        // How many buttons show an item of the line.
        int shown = 0;
    };

    void bindLines();
    void bindButtons();
    void updateLines();
    void updateFreeUpgradesCount();
    void updateButtonsProgress();
    void updateSkillButton();
    void updateBottomButtons();
    void setButtonCount(ButtonSimple* button, int count, bool blinkWhenEmpty);
    void checkForTutorial();
    void checkForTutorialEquipmentLine(int line);
    void showFirstItemArrow();
    void openConsumableDialog(const std::string& title, const std::string& picture, const std::string& bubble,
                              const std::string& text, void (GamePlayer::*purchase)(int shipID));
    void openPopup(engine::Node* popup, const std::string& name);
    ButtonEquipmentUpgrade* firstLevelButton(int line) const;
    // The line's level, built and mounted levels; all 0 (with a log line) when the
    // account holds a level the line's items do not reach.
    void readLineLevels(int line, int& level, int& built, int& current);

    std::array<Line, kLineCount> _lines;
    ButtonSimple* _buttonName = nullptr;
    ButtonSimple* _buttonUnmount = nullptr;
    ButtonSimple* _buttonSmoke = nullptr;
    ButtonSimple* _buttonRepair = nullptr;
    ButtonSimple* _buttonStrength = nullptr;
    ButtonSimple* _buttonSkill = nullptr;
    ButtonSimple* _buttonDelete = nullptr;
    int _lastGold = -1;
    int _lastSteel = -1;
    int _shipID = 0;
    int _shipType = 0;
    std::string _customName;
    int _freeSlots = 0;
    int _lastLine = 0;
    VariantVector _lineData;
    std::vector<int> _levels = std::vector<int>(kLineCount, 0);
    std::vector<int> _currentLevels = std::vector<int>(kLineCount, 0);
};
