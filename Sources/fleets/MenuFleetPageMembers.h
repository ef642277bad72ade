// The members page of the fleet popup: a head block with the fleet's name, type and
// description, the member count and the filters (online only, one per role), and the
// members as toggles below it. Selecting a member opens the member menu (profile,
// promote, demote, remove) within the role rules and caps; the head opens the fleet
// edit form, whose reply this page applies to the popup. Once a second every
// member's online mark follows the server connection. Owned by MenuFleet. Engine
// thread only.
#pragma once

#include "fleets/MenuFleetPage.h"
#include "foundation/Config.h"
#include "foundation/Variant.h"
#include "player/EClanRole.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Label;
class Ref;
} // namespace engine
class ButtonSimple;

class MenuFleetPageMembers : public MenuFleetPage {
public:
    static constexpr const char* kMemberTemplate = "FLEET/#scrollV_#fullHeight/#layoutV_top/#toggle_member";
    static constexpr float kListSpacing = 10.0f;
    // The head block stands above the list inside the scroll view.
    static constexpr float kHeadHeight = 270.0f;
    static constexpr float kAvatarSize = 68.0f;
    // A member away this long shows the days since the last login.
    static constexpr int kAwaySeconds = 259200;
    static constexpr int kSecondsPerDay = 86400;
    using RoleCaps = std::array<int, Config::kClanRoleCount>;
    using RoleCounts = std::map<EClanRole, int>;
    // The role filters' toggles by name, each tagged with its role.
    struct RoleToggleName {
        const char* name;
        EClanRole role;
    };
    static constexpr size_t kRoleToggleCount = 5;
    static const RoleToggleName kRoleToggleNames[kRoleToggleCount];

    // What the member menu allows.
    struct MenuRules {
        bool up = false;
        bool down = false;
        bool remove = false;
        bool operator==(const MenuRules& other) const {
            return up == other.up && down == other.down && remove == other.remove;
        }
    };

    MenuFleetPageMembers(MenuFleet* owner, engine::Node* root, ButtonToggle* tab);
    ~MenuFleetPageMembers() override;

    void setActive(bool active) override;
    void updateInfo() override;
    void updateSecond(float dt) override;
    void clanMemberRoleChanged(int clanID, int senderID, int memberPlayerID, EClanRole role) override;

    // Copies the fleet's members; the selection is cleared first.
    void setMembers(const VariantVector& members);
    const VariantVector& getMembers() const { return _members; }
    void setFilterOnline(bool on);
    void setFilterClanRole(EClanRole role, bool on);
    void setSelectedMember(VariantMap* member);
    VariantMap* getSelectedMember() const { return _selectedMember; }
    VariantMap getMemberByID(int playerID) const;
    VariantMap* getMemberByIDImp(int playerID);
    ButtonToggle* getMemberToggleByPlayerID(int playerID) const;
    const std::vector<ButtonToggle*>& getMemberToggles() const { return _memberToggles; }
    const RoleCounts& getRoleCounts() const { return _roleCounts; }
    engine::Node* getMemberMenu() const { return _memberMenu; }
    void handleClanInfoChanged(const VariantMap& reply);

    // ---- Rules, as pure functions.
    // The member menu of a player of role `myRole` on a member of role `memberRole`.
    static MenuRules getMenuRules(int myRole, int memberRole, bool self, const RoleCounts& counts,
                                  const RoleCaps& caps);
    // A role's count as its filter shows it: "n", or "n/cap" for a capped role.
    static std::string countText(int count, int cap);
    static bool isCapped(int cap);
    // The configured cap of a role (no cap outside the known roles).
    static int roleCap(EClanRole role);
    // The days a member row shows, or -1 for none: an Ensign's days left, else the
    // whole days since the last login once away for 3 days.
    static int shownDays(int role, int ensignTimeLeft, int lastLogin, int serverTime);
    // Counts every member by role into `counts` and returns how many are online;
    // `shown` gets, in order, each member the online and role filters let through.
    static int filterMembers(const VariantVector& members, bool onlineOnly, const std::set<EClanRole>& roles,
                             RoleCounts& counts, const std::function<void(const VariantMap&)>& shown);
    // The member menu as the local player may use it on `member`, and its buttons so.
    static MenuRules getMenuRulesForPlayer(const VariantMap& member, const RoleCounts& counts);
    static void applyMenuRules(const MenuRules& rules, ButtonSimple* up, ButtonSimple* down, ButtonSimple* remove);
    // Every member's "Online" from the server connection, and the mark on its row
    // (`rowOf` gives the row of a player, null when not listed).
    static void refreshOnline(VariantVector& members, const std::function<engine::Node*(int)>& rowOf);

    // ---- A member's row and menu, shared with the league screen's members page.
    // Online mark, role mark, days, name, staff mark, ratings and avatar of a row.
    static void fillMemberRow(engine::Node* row, const VariantMap& member);
    static void showOnline(engine::Node* row, bool online);
    // The menu's avatar (as the profile button's content), name and role text.
    static void fillMemberMenu(engine::Node* menu, ButtonSimple* profile, const VariantMap& member);
    // A role filter's count label; red above the cap.
    static void setCountLabel(engine::Label* label, int count, int cap);

private:
    void findNodes();
    void wireMemberMenu();
    void layoutList();
    void setCountClanRole(EClanRole role, int count);
    ButtonToggle* createMemberToggle(const VariantMap& member);
    void tglMemberTapped(engine::Ref* sender);
    void showMemberMenu(bool show);
    void updateOnlineMembers();
    void btnUpTapped();
    void btnDownTapped();
    void btnRemoveTapped();
    void btnClanEditTapped();

    VariantVector _members;
    VariantMap* _selectedMember = nullptr;
    bool _filterOnline = false;
    std::set<EClanRole> _filterRoles;
    RoleCounts _roleCounts;
    std::map<EClanRole, ButtonToggle*> _roleToggles;
    std::vector<ButtonToggle*> _memberToggles;
    engine::Node* _head = nullptr;
    ButtonSimple* _btnClanEdit = nullptr;
    ButtonToggle* _tglOnline = nullptr;
    engine::Node* _layout = nullptr;
    engine::Node* _memberMenu = nullptr;
    ButtonSimple* _btnProfile = nullptr;
    ButtonSimple* _btnUp = nullptr;
    ButtonSimple* _btnDown = nullptr;
    ButtonSimple* _btnRemove = nullptr;
    ButtonSimple* _btnMenuClose = nullptr;
};
