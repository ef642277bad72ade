// The nation hub (screen type 22), the account's home between nations: seven ports,
// one per nation slot, showing the captain's level or an add mark; the player card
// and the fleet card; the fleet league, fleet inventory, web site and social
// buttons; the version line. While it is shown no captain is active; a port with a
// captain makes it active (the account model then opens its harbour), a port without
// one opens the add-nation screen. Each frame it runs the queue of bonus popups, one
// popup at a time; it offers the server chooser when none is selected and the
// profile name choice for an old account. The account model and the loading screen
// reach the live screen through `_instance`.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <array>
#include <string>
#include <vector>

class ButtonSimple;

class MenuSelectNation : public MenuPsdSceneLayer {
public:
    static constexpr Type kType = 22;
    static constexpr const char* kLayout = "menu_psd/menu_select_nation.xml";
    static constexpr int kNationCount = 7;
    // The ports of the layout, in slot order.
    static const std::array<const char*, kNationCount> kPortNames;
    static constexpr const char* kBonusName = "bonus";
    static constexpr const char* kPlayerInfoKey = "updatePlayerInfo";
    static constexpr float kPlayerInfoSeconds = 1.0f;
    static constexpr int kPopupZ = 15;
    static constexpr int kTopInfoZ = 3;
    // Ports open one after another.
    static constexpr float kPortOpenStep = 0.2f;
    static constexpr const char* kPortOpenSound = "sounds/ui/button_scroll.ogg";
    // The tutorial points at a port up to this step.
    static constexpr int kTutorialLastStep = 16;
    // Staff rights start at this status.
    static constexpr int kStaffStatus = 100;
    static constexpr int kTestCountryID = 5;
    static constexpr int kTestCityID = 35;
    // The league button's tag while its request waits for the reply.
    static constexpr int kLeagueBusy = 1;

    // The open hub, or null.
    static MenuSelectNation* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuSelectNation* create();
    ~MenuSelectNation() override;
    MenuSelectNation(const MenuSelectNation&) = delete;
    MenuSelectNation& operator=(const MenuSelectNation&) = delete;

    void onEnter() override;
    // The queue of bonus popups.
    void update(float dt) override;
    using MenuPsdSceneLayer::init;
    bool init() override;
    void onServerConnected(bool connected) override;
    std::string getDescription() const override;

    void btnPortTapped(engine::Ref* sender);
    void btnTestTapped(engine::Ref* sender);
    void btnCWTouched(engine::Ref* sender);

    void updateLabelVersion();
    void updateNations();
    void updateButtonNation(const VariantMap& nation, const std::string& buttonName);
    // Refreshes the cards when a shown value changed.
    void updatePlayerInfo();
    // Links other than web addresses remove their button.
    void updateSocialButton(const std::string& link, const std::string& buttonName);
    void checkForTutorial();

    // ---- Read by tests.
    const std::vector<ButtonSimple*>& getPorts() const { return _ports; }
    ButtonSimple* getLayoutButton(const std::string& name) const;

private:
    friend class MenuSceneLayer;
    MenuSelectNation();

    // The popup steps, in the order the queue runs them.
    enum PopupStep { PopupReturn = 0, PopupDaily, PopupBeginner, PopupWhatsNew, PopupStepCount };
    // The player card as last shown.
    struct PlayerCard {
        std::string name = "~";
        int avatar = -1;
        int fleetID = -1;
        std::string fleetName = "~";
        std::string fleetShortName = "~";
        int fleetIcon = -1;
        int fleetRole = 0;
        bool operator==(const PlayerCard& other) const;
    };

    void createPlayerButtons();
    void createLeagueButton();
    void createInventoryButton();
    void createTopInfo();
    void createStaffButton();
    void fillPlayerCard(engine::Node* card);
    void fillFleetCard(engine::Node* card);
    void runPopupStep(PopupStep step);
    void addBonusPopup(engine::Node* popup);
    void push(MenuSceneLayer* screen);
    engine::Node* findLayoutNode(const std::string& name) const;

    std::vector<ButtonSimple*> _ports;
    std::array<bool, PopupStepCount> _popupsDone{};
    std::vector<VariantMap> _nations;
    PlayerCard _shownCard;
};
