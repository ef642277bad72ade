/*
 * Lets the player tick fleet members, set an amount of each fleet resource with a slider and send
 * both off together. init wires the toggles and sliders, draws an empty list and then requests the
 * members; the reply fills `_members`, from which the list is rebuilt for each role filter. Node
 * tags carry the data: a role on a filter toggle, a resource type on a slider, a member's id on a
 * list toggle. The ticks live only in the toggles in `_memberToggles`, the amounts in `_amounts`,
 * and updateBtnSend reads both after a change to either.
 */
#include "fleets/MenuFleetDistribution.h"

#include "engine/UIScrollView.h"
#include "engine/UISlider.h"
#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanRole.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <new>

namespace {

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

// The role filters and the toggles that stand for them.
const struct {
    EClanRole role;
    const char* name;
} kRoleToggles[] = {{MenuFleetDistribution::kAllRoles, "#toggle_all"},
                    {CLAN_ROLE_HEAD, "#toggle_head"},
                    {CLAN_ROLE_CO_LEADER, "#toggle_coleader"},
                    {CLAN_ROLE_OFFICER, "#toggle_officer"},
                    {CLAN_ROLE_MEMBER, "#toggle_member"}};

} // namespace

MenuFleetDistribution* MenuFleetDistribution::create() {
    auto* popup = new (std::nothrow) MenuFleetDistribution();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetDistribution::MenuFleetDistribution() { KVLog("MenuFleetDistribution create (%p)", static_cast<void*>(this)); }

MenuFleetDistribution::~MenuFleetDistribution() {
    KVLog("MenuFleetDistribution destroy (%p)", static_cast<void*>(this));
}

std::string MenuFleetDistribution::getDescription() const { return "MenuFleetDistribution"; }

// ---- Rules.

const std::vector<ResourceType>& MenuFleetDistribution::getResourceOrder() {
    static const std::vector<ResourceType> kOrder = {RESOURCE_GOLD,    RESOURCE_STEEL,       RESOURCE_FUEL,
                                                     RESOURCE_CREW_XP, RESOURCE_CREW_POINTS, RESOURCE_DEBRIS};
    return kOrder;
}

// Section names in the layout. "crew" is the crew XP and "crewPoint" the crew points, which are
// easy to swap. Any other type gives an empty name, for which getResourceSection returns null.
std::string MenuFleetDistribution::getResourceSectionName(ResourceType type) {
    switch (type) {
    case RESOURCE_GOLD:
        return "gold";
    case RESOURCE_STEEL:
        return "steel";
    case RESOURCE_FUEL:
        return "fuel";
    case RESOURCE_DEBRIS:
        return "debris";
    case RESOURCE_CREW_POINTS:
        return "crewPoint";
    case RESOURCE_CREW_XP:
        return "crew";
    default:
        return std::string();
    }
}

int MenuFleetDistribution::getClanResource(ResourceType type) {
    ClanManager* manager = clans();
    switch (type) {
    case RESOURCE_GOLD:
        return manager->getClanGold();
    case RESOURCE_STEEL:
        return manager->getClanSteel();
    case RESOURCE_FUEL:
        return manager->getClanFuel();
    case RESOURCE_DEBRIS:
        return manager->getClanDebris();
    case RESOURCE_CREW_POINTS:
        return manager->getClanCrewPoints();
    case RESOURCE_CREW_XP:
        return manager->getClanCrew();
    default:
        return 0;
    }
}

// The total is kept in the same map under kAllRoles, so that value must differ from every real
// role or the two counts would mix. One head and three members give 1, 3 and a total of 4. A role
// without members has no entry.
std::map<int, int> MenuFleetDistribution::countMembersByRole(const VariantVector& members) {
    std::map<int, int> counts;
    for (const Variant& item : members) {
        if (item.getType() != Variant::Type::MAP) {
            continue;
        }
        ++counts[Helper::getMapInt(item.asValueMap(), "ClanRole")];
        ++counts[kAllRoles];
    }
    return counts;
}

// ---- The popup.

bool MenuFleetDistribution::init() {
    if (!MenuPopupPsd::init(kLayoutPath, true)) {
        return false;
    }
    initRoleToggles();
    initResourceSections();
    _sendButton = Helper::findNodeByName<ButtonSimple>(_psdScene, "#button_send");
    _scrollView = Helper::getChildByPath<engine::ui::ScrollView>(_psdScene, kScrollPath);
    _memberBox = _scrollView ? Helper::findNodeByName<MenuLayoutBox>(_scrollView, "#layoutV") : nullptr;
    // Only logged: the popup still opens, and updateClanFilteredMembers copes without the box. A
    // box that was found implies a scroll view too, which layoutMembers relies on.
    if (!_memberBox) {
        KVLog("MenuFleetDistribution::init() -> member list missing [%s]", kScrollPath);
    }
    for (ResourceType type : getResourceOrder()) {
        updateResourceSection(type);
    }
    // Draws the empty list and disables the send button until there is something to send. The
    // request comes last, because its reply uses the toggles and the member box set up above.
    updateClanFilteredMembers();
    ConquerManager::getInstance()->requestClanMembersAll(false, this,
                                                         [this](const VariantMap& reply) { handleClanMembers(reply); });
    return true;
}

void MenuFleetDistribution::initRoleToggles() {
    engine::Node* group = Helper::getChildByPath(_psdScene, "#fullTop/rangs");
    if (!group) {
        KVLog("MenuFleetDistribution::initRoleToggles() -> role filters missing [#fullTop/rangs]");
        return;
    }
    for (const auto& entry : kRoleToggles) {
        auto* toggle = Helper::findNodeByName<ButtonToggle>(group, entry.name);
        if (!toggle) {
            continue;
        }
        // The tag carries the role to the listener. A toggle missing from the layout is skipped
        // and gets no entry in `_roleToggles`, so later loops over that map meet no null.
        toggle->setTag(entry.role);
        toggle->addClickEventListener([this](engine::Ref* sender) {
            if (auto* node = dynamic_cast<engine::Node*>(sender)) {
                setClanRoleFilter(static_cast<EClanRole>(node->getTag()));
            }
        });
        _roleToggles[entry.role] = toggle;
    }
}

void MenuFleetDistribution::initResourceSections() {
    for (ResourceType type : getResourceOrder()) {
        engine::Node* section = getResourceSection(type);
        auto* slider = section ? Helper::findNodeByName<engine::ui::Slider>(section, "#slider") : nullptr;
        if (!slider) {
            KVLog("MenuFleetDistribution::initResourceSections() -> slider missing [%s]",
                  getResourceSectionName(type).c_str());
            continue;
        }
        // The tag tells sliderChanged which resource was moved, so one handler serves all sliders.
        slider->setTag(type);
        slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType event) {
            if (event == engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) {
                sliderChanged(sender);
            }
        });
    }
}

engine::Node* MenuFleetDistribution::getResourceSection(ResourceType type) const {
    const std::string name = getResourceSectionName(type);
    engine::Node* store = _psdScene ? Helper::findNodeByName(_psdScene, "store") : nullptr;
    return store && !name.empty() ? Helper::findNodeByName(store, name) : nullptr;
}

ButtonToggle* MenuFleetDistribution::getRoleToggle(EClanRole role) const {
    const auto found = _roleToggles.find(role);
    return found == _roleToggles.end() ? nullptr : found->second;
}

void MenuFleetDistribution::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The test for null matters: when the layout has no send button, a sender that is not a node
    // would otherwise equal it, null against null.
    if (node && node == _sendButton) {
        btnSendTapped();
        return;
    }
    MenuPopupPsd::buttonPsdTapped(sender);
}

// ---- Members.

void MenuFleetDistribution::handleClanMembers(const VariantMap& reply) {
    _members.clear();
    for (const Variant& item : Helper::getMapVector(reply, "members")) {
        // Only maps are kept, because updateClanFilteredMembers reads each entry as a map without
        // checking its type.
        if (item.getType() == Variant::Type::MAP) {
            _members.push_back(item);
        }
    }
    const std::map<int, int> counts = countMembersByRole(_members);
    for (const auto& entry : _roleToggles) {
        // A role nobody holds is absent from the counts and shows 0.
        const auto count = counts.find(entry.first);
        Helper::findNodeByNameSetText(entry.second, "COUNT", std::to_string(count == counts.end() ? 0 : count->second));
    }
    setClanRoleFilter(kAllRoles);
}

// Sets the state of every filter toggle, not just the tapped one, so they act as a radio group and
// tapping the active filter doesn't leave it off. The rebuild that follows drops the ticks made so
// far.
void MenuFleetDistribution::setClanRoleFilter(EClanRole role) {
    _roleFilter = role;
    for (const auto& entry : _roleToggles) {
        entry.second->setToggleState(entry.first == role);
    }
    updateClanFilteredMembers();
}

void MenuFleetDistribution::updateClanFilteredMembers() {
    // These are plain pointers to children of the box, so they have to go before removeAllChildren
    // does away with the toggles; updateBtnSend would otherwise read dead ones.
    _memberToggles.clear();
    if (!_memberBox) {
        updateBtnSend();
        return;
    }
    _memberBox->removeAllChildren();
    _memberBox->setSpacing(kMemberSpacing);
    for (const Variant& item : _members) {
        const VariantMap& member = item.asValueMap();
        if (_roleFilter != kAllRoles && Helper::getMapInt(member, "ClanRole") != _roleFilter) {
            continue;
        }
        if (ButtonToggle* toggle = createMemberToggle(member)) {
            _memberBox->addChild(toggle);
            // Only members on view are listed here, and so only they can be sent to. Two officers
            // ticked under the officer filter are no longer chosen once the filter changes.
            _memberToggles.push_back(toggle);
        }
    }
    layoutMembers();
    updateBtnSend();
}

void MenuFleetDistribution::layoutMembers() {
    // The box has to be laid out first, as its size is read just below.
    _memberBox->forceDoLayout();
    const engine::Size view = _scrollView->getContentSize();
    const engine::Size box = _memberBox->getContentSize();
    // Never smaller than the view: with a view 400 high, a box of 150 gives an inner height of 400
    // and one of 900 gives 900.
    const engine::Size inner(std::max(view.width, box.width), std::max(view.height, box.height));
    _scrollView->setInnerContainerSize(inner);
    // Y grows upwards, so the box is anchored by its top edge and put at the inner height. A list
    // shorter than the view then starts at the top, not at the bottom.
    _memberBox->setAnchorPoint(engine::Vec2(_memberBox->getAnchorPoint().x, 1.0f));
    _memberBox->setPositionY(inner.height);
    _scrollView->jumpToTop();
}

ButtonToggle* MenuFleetDistribution::createMemberToggle(const VariantMap& member) {
    auto* toggle = dynamic_cast<ButtonToggle*>(_psdScene->createNodeTreeByTemplate(kMemberTemplate));
    if (!toggle) {
        KVLog("MenuFleetDistribution::createMemberToggle() -> template missing [%s]", kMemberTemplate);
        return nullptr;
    }
    // btnSendTapped reads the member's id back from this tag.
    toggle->setTag(Helper::getMapInt(member, "ID"));
    toggle->setVisible(true);
    toggle->setToggleState(false);
    toggle->addClickEventListener([this](engine::Ref* sender) { tglMemberTapped(sender); });
    const bool online = Helper::getMapBool(member, "Online");
    Helper::findNodeByNameSetVisible(toggle, "ONLINE", online);
    Helper::findNodeByNameSetVisible(toggle, "OFFLINE", !online);
    const auto role = static_cast<EClanRole>(Helper::getMapInt(member, "ClanRole"));
    // When no icon can be made, the template's own "ROLEICON" stays in place.
    if (MenuMemberClanRole* roleIcon = MenuMemberClanRole::create(role, 0)) {
        Helper::fineNodeByNameReplaceChild(toggle, "ROLEICON", roleIcon);
    }
    Helper::findNodeByNameSetText(toggle, "NAME", Helper::getMapString(member, "Name"));
    Helper::findNodeByNameSetVisible(toggle, "ADMIN_MARK", Helper::getMapInt(member, "Status") > 0);
    Helper::findNodeByNameSetText(toggle, "NUMBER_RATING", std::to_string(Helper::getMapInt(member, "Rating")));
    Helper::findNodeByNameSetText(toggle, "NUMBER_ROYAL", std::to_string(Helper::getMapInt(member, "RatingRoyal")));
    if (engine::Node* avatar = Helper::findNodeByName(toggle, "AVATAR")) {
        avatar->removeAllChildren();
        MenuMemberIcon* icon =
            MenuMemberIcon::create(Helper::getMapInt(member, "Icon"), Helper::getMapInt(member, "Paid"), kAvatarSize);
        if (icon) {
            const engine::Size size = avatar->getContentSize();
            icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            icon->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
            avatar->addChild(icon);
        }
    }
    return toggle;
}

void MenuFleetDistribution::tglMemberTapped(engine::Ref*) { updateBtnSend(); }

// ---- Amounts.

void MenuFleetDistribution::updateResourceSection(ResourceType type) {
    // The lookup creates a missing entry with 0, even when the layout lacks the section, so after
    // init `_amounts` holds all six resources.
    int& amount = _amounts[type];
    // A negative stock counts as 0, which keeps the slider's range valid.
    const int stock = std::max(0, getClanResource(type));
    const int shown = std::min(amount, stock);
    engine::Node* section = getResourceSection(type);
    if (!section) {
        return;
    }
    if (auto* slider = Helper::findNodeByName<engine::ui::Slider>(section, "#slider")) {
        // The slider counts in units, not percent: with a stock of 1500 its range is 0 to 1500,
        // and a position of 400 means 400 units. The range is set first so that the position is
        // measured against the current stock.
        slider->setMaxPercent(stock);
        slider->setPercent(shown);
    }
    Helper::findNodeByNameSetText(section, "VALUE", Helper::toStringShort(shown));
    Helper::findNodeByNameSetText(section, "MAX", Helper::toStringShort(stock));
}

void MenuFleetDistribution::sliderChanged(engine::Ref* sender) {
    auto* slider = dynamic_cast<engine::ui::Slider*>(sender);
    if (!slider) {
        return;
    }
    const auto type = static_cast<ResourceType>(slider->getTag());
    // The position is the amount itself, because updateResourceSection made the stock the slider's
    // maximum. The section is then redrawn for the new value.
    _amounts[type] = slider->getPercent();
    updateResourceSection(type);
    updateBtnSend();
}

// Sending needs at least one ticked member and at least one unit of some resource. Three ticked
// members with all sliders at 0 keep the button off, as does 500 gold with nobody ticked.
void MenuFleetDistribution::updateBtnSend() {
    if (!_sendButton) {
        return;
    }
    const bool chosen = std::any_of(_memberToggles.begin(), _memberToggles.end(),
                                    [](const ButtonToggle* toggle) { return toggle->getToggleState(); });
    const bool moved =
        std::any_of(_amounts.begin(), _amounts.end(), [](const auto& amount) { return amount.second >= 1; });
    _sendButton->setEnabled(chosen && moved);
}

// Collects the ids of the ticked members and hands them over with the whole of `_amounts`, zero
// entries included. The popup then closes without waiting for a reply.
void MenuFleetDistribution::btnSendTapped() {
    std::vector<int> memberIDs;
    for (const ButtonToggle* toggle : _memberToggles) {
        if (toggle->getToggleState()) {
            memberIDs.push_back(toggle->getTag());
        }
    }
    clans()->distributeClanResources(memberIDs, _amounts);
    close();
}
