// The options popup the options button opens on the topmost node, over the harbour
// and menu screens, a battle, the tutorial battle or the replay player. One layout
// with four groups of which only the one for the place it opens in stays: MAIN,
// REPLAY, BATTLE or TUTORIAL. Its buttons open the account, settings, what's-new and
// developer dialogs, the nation choice, the credits roll and pages of the product's
// site, and in battle offer surrender, the tutorial and leaving the replay. The battle
// of the current game controller is paused while the popup exists. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPopupPsd.h"

#include <string>

class MenuOptions : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_options.xml";
    static constexpr const char* kGroupMain = "MAIN";
    static constexpr const char* kGroupReplay = "REPLAY";
    static constexpr const char* kGroupBattle = "BATTLE";
    static constexpr const char* kGroupTutorial = "TUTORIAL";
    static constexpr const char* kDeveloperButton = "#button_developer";
    static constexpr const char* kVersionLabel = "VERSION";
    static constexpr const char* kSupportIDLabel = "SUPPORTID";
    // Staff rights levels above this see the developer menu.
    static constexpr int kDeveloperStatus = 99;
    // Dialogs the buttons open sit on the topmost node at this depth.
    static constexpr int kDialogZ = 15;
    static constexpr int kCreditsZ = 1000;
    // The credits scroll this many points a second.
    static constexpr float kCreditsSpeed = 100.0f;
    static constexpr float kCreditsFontSize = 32.0f;
    static constexpr float kCreditsSpacing = 10.0f;
    // Paths on the product's site; the site's address is the publisher's.
    static constexpr const char* kShipInfoPath = "/Info/Ship/";
    // The publisher's manifest key of the forum's address.
    static constexpr const char* kForumURLKey = "forumURL";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuOptions* create();
    ~MenuOptions() override;

    using MenuPopupPsd::init;
    bool init() override;
    std::string getDescription() const override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // The text of the chosen group's "VERSION" label.
    std::string getVersionString() const;
    // A dark layer over everything with the localised credits rolling up through it;
    // it goes by itself at the end, or at once on a tap.
    void showCredits();

    // The support contact page, carrying the account's support id (percent-encoded)
    // when it has one; empty without a product site.
    static std::string getContactURL();

protected:
    MenuOptions();

private:
    std::string chooseGroup() const;
    // The group's child of that name, logged when the layout lacks it.
    engine::Node* findInGroup(engine::Node* group, const std::string& name) const;
    void showGroup(const std::string& chosen);
    static void openDialog(engine::Node* dialog);
    static void startTutorial();
    static void skipTutorial();
    static void surrender();
};
