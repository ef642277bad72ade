// The hand-out of the fleet's resources to its members: the member list (asked of the
// server when the popup opens) filtered by role, the members chosen with their toggles,
// an amount per resource set with a slider up to the fleet's stock, and the send. The
// stock is read when a resource's section is shown and is not followed while the popup
// is open. Callers add it to the topmost node. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/ResourceType.h"
#include "foundation/Variant.h"
#include "player/EClanRole.h"
#include "ui/MenuPopupPsd.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;
class MenuLayoutBox;

class MenuFleetDistribution : public MenuPopupPsd, public GameServerDelegate {
public:
    static constexpr const char* kLayoutPath = "menu_psd/menu_cw_distribution.xml";
    static constexpr const char* kScrollPath = "content/#scrollV_#fullHeight";
    static constexpr const char* kMemberTemplate = "content/#scrollV_#fullHeight/#layoutV/#toggle_member";
    static constexpr float kMemberSpacing = 10.0f;
    static constexpr float kAvatarSize = 68.0f;
    // The role filter that stands for every member.
    static constexpr EClanRole kAllRoles = CLAN_ROLE_NONE;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuFleetDistribution* create();
    ~MenuFleetDistribution() override;
    MenuFleetDistribution(const MenuFleetDistribution&) = delete;
    MenuFleetDistribution& operator=(const MenuFleetDistribution&) = delete;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // The resources in the order the popup shows them.
    static const std::vector<ResourceType>& getResourceOrder();
    // The node under "store" that shows a resource; empty for another type.
    static std::string getResourceSectionName(ResourceType type);
    // The fleet's stock of a resource; 0 for a type the fleet does not keep.
    static int getClanResource(ResourceType type);
    // Members per "ClanRole", and all of them under role 0.
    static std::map<int, int> countMembersByRole(const VariantVector& members);

    // Takes the server's member list ("members"; none when missing).
    void handleClanMembers(const VariantMap& reply);
    void setClanRoleFilter(EClanRole role);
    EClanRole getClanRoleFilter() const { return _roleFilter; }
    void updateClanFilteredMembers();
    void updateResourceSection(ResourceType type);
    void updateBtnSend();
    // Stores the slider's value as the amount of the resource it is tagged with.
    void sliderChanged(engine::Ref* sender);
    void tglMemberTapped(engine::Ref* sender);
    // Hands the amounts to the members whose toggles are on, and closes.
    void btnSendTapped();

    const VariantVector& getMembers() const { return _members; }
    const std::vector<ButtonToggle*>& getMemberToggles() const { return _memberToggles; }
    ButtonToggle* getRoleToggle(EClanRole role) const;
    const std::map<ResourceType, int>& getAmounts() const { return _amounts; }
    ButtonSimple* getSendButton() const { return _sendButton; }
    // The resource's section node, or null.
    engine::Node* getResourceSection(ResourceType type) const;

private:
    MenuFleetDistribution();

    void initRoleToggles();
    void initResourceSections();
    ButtonToggle* createMemberToggle(const VariantMap& member);
    void layoutMembers();

    std::map<ResourceType, int> _amounts;
    VariantVector _members;
    std::map<EClanRole, ButtonToggle*> _roleToggles;
    EClanRole _roleFilter = kAllRoles;
    std::vector<ButtonToggle*> _memberToggles;
    ButtonSimple* _sendButton = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    MenuLayoutBox* _memberBox = nullptr;
};
