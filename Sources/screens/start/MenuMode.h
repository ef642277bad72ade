// The mode screen from which the player starts a battle: a column of online battle
// buttons chosen by the active captain's level and the royal hour, and a column of
// the offline modes (survival, campaign, operations), each showing the reward of the
// next mission still to be done. Online taps ask the server to join a battle, offline
// taps open that mode's screen. The harbour and the shipyard open it; the screen
// factory builds it as type 8 when the saved screen is restored.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <string>
#include <vector>

class ButtonScale;
class MenuLayoutBox;
class MenuModeOnlineButton;
class MenuModeOnlineButtonExpert;
class MenuModeOnlineButtonGreat;
class MenuModeOnlineButtonRoyal;
class MenuModeOnlineButtonTraining;

class MenuMode : public MenuSceneLayer {
public:
    static constexpr Type kType = 8;
    static constexpr const char* kModeAtlas = "menu/menu_mode.plist";
    static constexpr const char* kBackgroundImage = "pattern/menu_leather_256.png";
    static constexpr const char* kTopLineImage = "pattern/menu_leather_top_128.png";
    static constexpr const char* kOpenSound = "sounds/ui/button_scroll.ogg";
    // The names the reward bar and its reward row carry inside an offline button.
    static constexpr const char* kRewardBarName = "rewardBar";
    static constexpr const char* kRewardLayoutName = "rewardLayout";
    // Captain levels from which the online column changes.
    static constexpr int kExpertRaidLevel = 25;
    static constexpr int kRaidLevel = 50;
    static constexpr int kRoyalLevel = 70;
    // Tutorial steps beyond this one highlight nothing here.
    static constexpr int kLastTutorialStep = 15;
    // The campaigns have at most this many chapters, the operations and survival modes
    // this many entries.
    static constexpr int kCampaignChapters = 8;
    static constexpr int kOperations = 6;
    static constexpr int kSurvivalModes = 4;

    // The open mode screen, or null.
    static MenuMode* _instance;

    // Autoreleased, or null.
    static MenuMode* create();
    // Without init(): what the session needs of an open screen (its switch of the buttons).
    MenuMode();
    ~MenuMode() override;
    void update(float dt) override;
    bool init() override;
    void onCurrent() override;
    std::string getDescription() const override;
    MenuMode(const MenuMode&) = delete;
    MenuMode& operator=(const MenuMode&) = delete;

    // Switches every button the screen shows; off while a join request waits for the
    // server, so a second tap cannot send a second one. Buttons built again while it
    // is off start off.
    void setAllButtonsEnabled(bool enabled);
    // The state of that switch.
    bool areAllButtonsEnabled() const { return _buttonsEnabled; }
    // Builds both columns again (the royal hour opened or closed).
    void resetModeButtons();

    void btnCampaignTapped(engine::Ref* sender);
    void btnSurvivalTapped(engine::Ref* sender);
    void btnOperationTapped(engine::Ref* sender);

    // Read by tests.
    MenuModeOnlineButtonTraining* getTrainingButton() const { return _trainingButton; }
    MenuModeOnlineButtonExpert* getBeginnerButton() const { return _beginnerButton; }
    MenuModeOnlineButtonGreat* getGreatButton() const { return _greatButton; }
    MenuModeOnlineButton* getRaidButton() const { return _raidButton; }
    MenuModeOnlineButtonRoyal* getRoyalButton() const { return _royalButton; }
    ButtonScale* getSurvivalButton() const { return _survivalButton; }
    ButtonScale* getCampaignButton() const { return _campaignButton; }
    ButtonScale* getOperationButton() const { return _operationButton; }
    MenuLayoutBox* getModeBox() const { return _modeBox; }

protected:
    void runScene();
    void addModeButtons(MenuLayoutBox* box);
    void createSupportButtons();
    ButtonScale* createCampaignButton();
    ButtonScale* createSurvivalButton();
    ButtonScale* createOperationButton();
    engine::Node* createRewardBar(int width);
    engine::Node* createLayoutReward(int xp, int steel, int gold);
    void checkForTutorial();

private:
    struct Reward {
        int xp = 0;
        int steel = 0;
        int gold = 0;
    };
    static Reward readReward(const VariantMap& row, const char* xp, const char* steel, const char* gold);
    static Reward nextSurvivalReward();
    static Reward nextCampaignReward();
    static Reward nextOperationReward();

    void addOnlineButtons(MenuLayoutBox* column);
    // What tells the three offline buttons apart.
    struct OfflineButton;
    ButtonScale* createOfflineButton(const OfflineButton& kind, const Reward& reward);
    // Every button the screen shows, in the order of the switch.
    std::vector<engine::ui::Widget*> buttons() const;

    MenuModeOnlineButtonTraining* _trainingButton = nullptr;
    MenuModeOnlineButtonExpert* _beginnerButton = nullptr;
    MenuModeOnlineButtonGreat* _greatButton = nullptr;
    MenuModeOnlineButton* _raidButton = nullptr;
    MenuModeOnlineButtonRoyal* _royalButton = nullptr;
    ButtonScale* _survivalButton = nullptr;
    ButtonScale* _campaignButton = nullptr;
    ButtonScale* _operationButton = nullptr;
    MenuLayoutBox* _modeBox = nullptr;
    bool _buttonsEnabled = true;
};
