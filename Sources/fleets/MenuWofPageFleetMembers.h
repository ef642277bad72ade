// The members page of the league screen's fleet chapter: the player's fleet members
// as the server lists them, filtered by online state and by role above the list, with
// the number online and each role's count against its cap. A row opens the member
// menu: the profile, and within the role rules promotion, demotion and removal (the
// removal confirmed in a dialog). Once a second the rows' online marks follow the
// server connection. Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/MenuFleetPageMembers.h"
#include "fleets/MenuWofPage.h"
#include "foundation/Variant.h"
#include "player/EClanRole.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Ref;
}
class ButtonSimple;
class MenuLayoutBox;

class MenuWofPageFleetMembers : public MenuWofPage {
public:
    static constexpr const char* kMemberTemplate = "FLEET/MEMBERS/#scrollV_#fullHeight/#layoutV_top/#button_member";
    static constexpr float kListSpacing = 10.0f;
    // A fleet holds at most 50 members; more in a reply is a broken list.
    static constexpr size_t kMaxMembers = 200;
    // The filter block stands above the list inside the scroll view.
    static constexpr float kFilterHeight = 230.0f;
    using RoleCounts = MenuFleetPageMembers::RoleCounts;

    MenuWofPageFleetMembers(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;
    void updateSecond(float dt) override;
    void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) override;
    void clanMemberRoleChanged(int clanID, int senderID, int memberPlayerID, EClanRole role) override;

    void updateInfo();
    void updateOnlineMembers();
    ButtonSimple* createMemberButton(const VariantMap& member);
    void setCountOnline(int count);
    void setCountClanRole(EClanRole role, int count);
    ButtonSimple* getMemberButtonByPlayerID(int playerID) const;
    VariantMap getMemberByID(int playerID) const;
    VariantMap* getMemberByIDImp(int playerID);
    void setFilterOnline(bool on);
    void setFilterClanRole(EClanRole role, bool on);
    void showMemberMenu(int playerID, bool show);

    void tglFilterOnlineTapped(engine::Ref* sender);
    void tglFilterClanRoleTapped(engine::Ref* sender);
    void btnItemTapped(engine::Ref* sender);
    void btnMemberIncreaseTapped(engine::Ref* sender);
    void btnMemberDecreaseTapped(engine::Ref* sender);
    void btnMemberRemoveTapped(engine::Ref* sender);

    const VariantVector& getMembers() const { return _members; }
    const std::vector<ButtonSimple*>& getMemberButtons() const { return _memberButtons; }
    const RoleCounts& getRoleCounts() const { return _roleCounts; }
    int getSelectedMember() const { return _selectedMember; }
    engine::Node* getFilter() const { return _filter; }
    engine::Node* getMemberMenu() const { return _memberMenu; }
    ButtonToggle* getOnlineToggle() const { return _tglOnline; }
    ButtonToggle* getRoleToggle(EClanRole role) const;
    ButtonSimple* getIncreaseButton() const { return _btnUp; }
    ButtonSimple* getDecreaseButton() const { return _btnDown; }
    ButtonSimple* getRemoveButton() const { return _btnRemove; }
    ButtonSimple* getProfileButton() const { return _btnProfile; }

private:
    void findFilter();
    void findMemberMenu();
    void layoutList();

    VariantVector _members;
    bool _filterOnline = false;
    std::set<EClanRole> _filterRoles;
    RoleCounts _roleCounts;
    int _selectedMember = 0;
    engine::Node* _filter = nullptr;
    ButtonToggle* _tglOnline = nullptr;
    std::map<EClanRole, ButtonToggle*> _roleToggles;
    MenuLayoutBox* _listBox = nullptr;
    std::vector<ButtonSimple*> _memberButtons;
    engine::Node* _memberMenu = nullptr;
    ButtonSimple* _btnProfile = nullptr;
    ButtonSimple* _btnUp = nullptr;
    ButtonSimple* _btnDown = nullptr;
    ButtonSimple* _btnRemove = nullptr;
};
