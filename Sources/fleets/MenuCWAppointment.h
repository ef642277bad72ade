// The popup in which the head of the fleet that owns a city appoints its manager:
// the city and its current manager, and the fleet's officers, co-leaders and head as
// a list of toggles, each with its rating and defender ships by class. The member
// list is asked of the server when the popup opens; the popup owns that request, so
// a reply after it closed is dropped. OK sends the appointment and closes. Engine
// thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "ui/MenuPopupPsd.h"

#include <string>
#include <vector>

namespace engine {
namespace ui {
class ScrollView;
class Widget;
} // namespace ui
} // namespace engine
class ButtonToggle;
class MenuLayoutBox;

class MenuCWAppointment : public MenuPopupPsd, public GameServerDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_cw_management_appointment.xml";
    static constexpr const char* kMemberTemplate = "#scrollV/#layoutV/#toggle_item";
    static constexpr float kListSpacing = 10.0f;
    static constexpr float kIconSize = 48.0f;
    // Officers and above may manage a city.
    static constexpr int kLeastManagerRole = 3;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWAppointment* create(int countryID, int cityID);
    ~MenuCWAppointment() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    virtual bool init(int countryID, int cityID);

    // The members of a "requestClanMembersAll" reply that may manage the city, in
    // the reply's order.
    static VariantVector filterManagerCandidates(const VariantVector& members);
    // A toggle for one member, tagged with its id; null without the template.
    ButtonToggle* createMemberButton(const VariantMap& member);
    // Turns on only that member's toggle; OK is enabled for an id above 0.
    void setSelectedMemberID(int memberID);
    void handleMembers(const VariantMap& reply);
    void btnOkTapped();

    int getSelectedMemberID() const { return _selectedMemberID; }
    const std::vector<ButtonToggle*>& getMemberButtons() const { return _memberButtons; }
    engine::ui::Widget* getOkButton() const { return _okButton; }

protected:
    MenuCWAppointment();

private:
    void updateFlags();
    void updateCity();
    void updateManager();
    void updateMembers();
    void layoutMembers();

    int _countryID = 0;
    int _cityID = 0;
    int _selectedMemberID = 0;
    std::vector<ButtonToggle*> _memberButtons;
    engine::ui::Widget* _okButton = nullptr;
    engine::ui::ScrollView* _scroll = nullptr;
    MenuLayoutBox* _list = nullptr;
};
