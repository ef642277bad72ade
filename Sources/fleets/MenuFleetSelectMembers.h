// The full screen on which a fleet officer picks which free fleet members fight in one
// fleet battle and with which ship: the members the server lists as free, each row with
// its online mark, avatar, role, ratings and ship, the assigned count against the
// maximum, the per-class counts against their limits and an all/online filter. A row's
// toggle assigns the member (within the maximum), its ship button opens the ship
// picker; every change is sent at once. The kinds say where the maximum, the limits,
// the members and the current assignment come from and which command stores a change.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/FleetMemberAssignment.h"
#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <string>
#include <vector>

namespace engine {
class Label;
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;
class MenuFleetSelectShip;
class MenuLayoutBox;

class MenuFleetSelectMembers : public MenuPsdSceneLayer {
public:
    using ClassCounts = FleetMemberAssignment::ClassCounts;

    static constexpr Type kType = 27;
    static constexpr const char* kLayoutPath = "menu_psd/menu_fleet_select_members.xml";
    static constexpr const char* kRowTemplate = "FLEET/#scrollV_#fullHeight/#layoutV_top/#toggle_member";
    static constexpr const char* kUpdateSecondKey = "updateSecond";
    static constexpr float kListSpacing = 10.0f;
    static constexpr int kAvatarSize = 64;
    static constexpr int kShipPickerZ = 15;

    // The most recently built screen of the family; cleared by its destructor.
    static MenuFleetSelectMembers* _instance;

    ~MenuFleetSelectMembers() override;
    std::string getDescription() const override;

    using MenuPsdSceneLayer::init;
    // Loads the layout, keeps the maximum and limits and asks for the free members.
    virtual bool init(int maximum, const ClassCounts& limits);
    // Asks the server for the free members; the reply reaches processMembers().
    virtual void requestClanMembersFree() = 0;
    // Stores one member's ship for the battle; ship 0 takes the member out.
    virtual void setBattleMember(int playerID, int shipID) = 0;

    // Lays the list box out and fits the scroll view's inner size to it and `extraHeight`
    // (never smaller than the view), the list's top edge `topMargin` below the inner top
    // and the view at its top. Returns the inner height.
    static float layoutListInView(MenuLayoutBox* list, engine::ui::ScrollView* view, float extraHeight = 0.0f,
                                  float topMargin = 0.0f);
    // Fills a row's ship button from a member's ship map (empty: none chosen).
    static void setMemberButtonShip(ButtonSimple* button, const VariantMap& ship);

    void processMembers(const VariantVector& members, const VariantVector& assignment);
    void updateMembers();
    void updateSelectedCount();
    void updateSecond(float dt);
    void setFilterOnline(bool on);
    void selectMemberWithShip(ButtonToggle* row, bool wanted);
    void showShipSelectionMenu(int playerID);
    // The picker for these ships, limited by what the class limits leave.
    MenuFleetSelectShip* createShipSelectionMenu(const VariantVector& ships, int currentShipID);
    void setMemberShip(int playerID, const VariantMap& ship);

    void tglFilterTapped(engine::Ref* sender);
    void tglMemberTapped(engine::Ref* sender);
    void btnMemberShipTapped(engine::Ref* sender);

    const FleetMemberAssignment& getAssignment() const { return _assignment; }
    bool isFilterOnline() const { return _filterOnline; }
    const std::vector<ButtonToggle*>& getMemberRows() const { return _memberRows; }
    // The shown row of that player, or null.
    ButtonToggle* getMemberRow(int playerID) const;
    engine::Label* getMembersCountLabel() const { return _membersCountLabel; }
    engine::Node* getLimitsNode() const { return _limitsNode; }

protected:
    MenuFleetSelectMembers();

    // Clears the lists and asks for the members again.
    void initMembers();

private:
    ButtonToggle* createMemberButton(const VariantMap& member);
    void removeMemberRows();
    void layoutMembersList();
    void updateLimits();

    FleetMemberAssignment _assignment;
    bool _filterOnline = false;
    std::vector<ButtonToggle*> _memberRows;
    engine::Label* _membersCountLabel = nullptr;
    engine::Label* _assignedNumberLabel = nullptr;
    engine::Node* _limitsNode = nullptr;
    ButtonToggle* _toggleAll = nullptr;
    ButtonToggle* _toggleOnline = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    MenuLayoutBox* _listBox = nullptr;
    engine::Node* _filterNode = nullptr;
};
