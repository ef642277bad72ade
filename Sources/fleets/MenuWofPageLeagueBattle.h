// The war page of a league chapter: the player's fleet's current war of that league,
// with the opposing fleet and its head, the time left until the battle, the own
// fleet's assigned members with their ships in rows up to the maximum, the per-class
// counts against their limits and the rejection of the war. A row opens the member
// assignment screen, a row's ship button the ship picker for that member alone. The
// page follows the league's war pushes; while the war is of another league it keeps
// what it shows and hides its tab. Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPage.h"
#include "foundation/EShipClass.h"
#include "foundation/Variant.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Ref;
}
class ButtonSimple;
class MenuLayoutBox;

class MenuWofPageLeagueBattle : public MenuWofPage {
public:
    using ClassCounts = std::map<EShipClass, int>;

    static constexpr const char* kMemberTemplate = "EXPERT/#scrollV_#fullHeight_battle/#layoutV_top/#button_member";
    static constexpr const char* kEmptyTemplate =
        "EXPERT/#scrollV_#fullHeight_battle/#layoutV_top/#button_member_empty";
    static constexpr const char* kFleetInfoName = "FLEET INFO";
    static constexpr const char* kStartInLabel = "LS_MENU_MODE_ONLINE_BATTLE_START_IN";
    static constexpr float kListSpacing = 10.0f;
    static constexpr int kAvatarSize = 64;
    static constexpr float kAdmiralIconScale = 0.5f;
    static constexpr int kShipPickerZ = 15;

    MenuWofPageLeagueBattle(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league);

    void prepare() override;
    void updateSecond(float dt) override;
    void wofWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;

    // The tab and the reject button show while the current war is of this league.
    void updateTgl();
    void updateInfo();
    ButtonSimple* createMemberButton(const VariantMap& member);
    void updateMemberButtonShip(int playerID, int serial, const std::string& customName);
    void updateOnlineMembers();
    void updateTimeToBattle(bool force);
    void setBattleStarted(bool started, bool force);
    void showShipSelectionMenu(int playerID);

    void btnMemberTapped(engine::Ref* sender);
    void btnMemberShipTapped(engine::Ref* sender);
    void btnRejectTapped(engine::Ref* sender);

    // How many more ships of each limited class may be picked, never below 0.
    static ClassCounts getRemainingLimits(const ClassCounts& limits, const ClassCounts& counts);

    int getMaximum() const { return _maximum; }
    const VariantVector& getOurMembers() const { return _ourMembers; }
    const ClassCounts& getLimits() const { return _limits; }
    const ClassCounts& getCounts() const { return _counts; }
    const std::vector<ButtonSimple*>& getMemberButtons() const { return _memberButtons; }
    const std::vector<ButtonSimple*>& getShipButtons() const { return _shipButtons; }
    bool isBattleStarted() const { return _battleStarted; }
    MenuLayoutBox* getListBox() const { return _listBox; }
    engine::Node* getFleetInfo() const { return _fleetInfo; }
    ButtonSimple* getRejectButton() const { return _btnReject; }

private:
    void updateOpponent(const VariantMap& opponent);
    void updateLimits();
    void rebuildRows();
    void layoutList();
    ButtonSimple* findShipButton(int playerID) const;
    VariantMap* findOurMember(int playerID);

    int _maximum = 0;
    VariantVector _ourMembers;
    MenuLayoutBox* _listBox = nullptr;
    engine::Node* _fleetInfo = nullptr;
    ButtonSimple* _btnReject = nullptr;
    ClassCounts _limits;
    ClassCounts _counts;
    std::vector<ButtonSimple*> _memberButtons;
    std::vector<ButtonSimple*> _shipButtons;
    bool _battleStarted = false;
    // Held while the page lives: a ship picked after the page is gone changes nothing.
    std::shared_ptr<MenuWofPageLeagueBattle*> _self;
};
