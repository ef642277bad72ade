/*
 * Lets the player pick a member as manager of one conquest city. init() fills the head of the
 * popup from game data and ConquerManager, then asks for the fleet's members if the fleet owns the
 * city; the reply becomes one toggle per candidate. Each toggle carries its member's ID as its
 * tag, and setSelectedMemberID() is the one place that brings the toggles and the OK button in
 * line with the selection. OK hands the selected ID to ConquerManager and closes the popup.
 */
#include "fleets/MenuCWAppointment.h"

#include "battle/world/Ship.h"
#include "engine/UIScrollView.h"
#include "engine/UIWidget.h"
#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <map>
#include <new>

namespace {

ConquerManager* conquer() { return ConquerManager::getInstance(); }

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// The role number gives a localisation key, which is then turned into the shown text.
std::string roleText(const VariantMap& member) {
    return localised(Zarezaduv::getClanRoleText(Helper::getMapInt(member, "ClanRole")));
}

} // namespace

MenuCWAppointment::MenuCWAppointment() { KVLog("MenuCWAppointment create (%p)", static_cast<void*>(this)); }

MenuCWAppointment::~MenuCWAppointment() { KVLog("MenuCWAppointment destroy (%p)", static_cast<void*>(this)); }

MenuCWAppointment* MenuCWAppointment::create(int countryID, int cityID) {
    auto* popup = new (std::nothrow) MenuCWAppointment();
    // Until autorelease() the popup belongs to this function, so a failed init() has to delete it
    // here.
    if (!popup || !popup->init(countryID, cityID)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

std::string MenuCWAppointment::getDescription() const { return "MenuCWAppointment"; }

bool MenuCWAppointment::init(int countryID, int cityID) {
    // Has to come first: the steps below search _psdScene without testing it for null.
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    // Stored before the update calls, which read both IDs from the fields.
    _countryID = countryID;
    _cityID = cityID;
    updateFlags();
    if (auto* close = Helper::findNodeByName<ButtonSimple>(_psdScene, kCloseButtonName)) {
        close->setScaleAnimationsDisabled(true);
    }
    updateCity();
    updateManager();
    _scroll = Helper::findNodeByName<engine::ui::ScrollView>(_psdScene, "#scrollV");
    _list = _scroll ? Helper::findNodeByName<MenuLayoutBox>(_scroll, "#layoutV") : nullptr;
    updateMembers();
    _okButton = Helper::findNodeByName<engine::ui::Widget>(_psdScene, "#button_ok");
    if (_okButton) {
        _okButton->addClickEventListener([this](engine::Ref*) { btnOkTapped(); });
    }
    // The button is found only after the members were requested, so the selection is applied once
    // more to give the button its enabled state.
    setSelectedMemberID(_selectedMemberID);
    return true;
}

void MenuCWAppointment::updateFlags() {
    engine::Node* flags = _psdScene->getChildByNameRecursive("FLAGS");
    if (!flags) {
        return;
    }
    const std::string shown = Helper::getMapString(Zarezaduv::getInstance()->getCWCountryData(_countryID), "FlagLayer");
    for (engine::Node* flag : flags->getChildren()) {
        // Flags are matched by layer name; if none equals the country's "FlagLayer", all of them
        // end up hidden.
        flag->setVisible(flag->getName() == shown);
    }
}

void MenuCWAppointment::updateCity() {
    engine::Node* city = _psdScene->getChildByNameRecursive("city");
    if (!city) {
        return;
    }
    const VariantMap& row = Zarezaduv::getInstance()->getCWCityData(_countryID, _cityID);
    Helper::findNodeByNameSetText(city, "CITYNAME", localised(Helper::getMapString(row, "Name")));
    const bool capital = conquer()->isCityCapital(_countryID, _cityID);
    if (engine::Node* star = Helper::findNodeByName(city, "star")) {
        Helper::findNodeByNameSetVisible(star, "gold", capital);
        Helper::findNodeByNameSetVisible(star, "grey", !capital);
    }
}

void MenuCWAppointment::updateManager() {
    engine::Node* manager = Helper::getChildByPath(_psdScene->getChildByNameRecursive("head"), "manager");
    if (!manager) {
        return;
    }
    // Blanked before the manager is looked up, so a city without one shows empty fields instead of
    // what the layout holds.
    Helper::findNodeByNameSetText(manager, "NAME", "");
    Helper::findNodeByNameSetText(manager, "STATUS", "");
    if (engine::Node* icon = Helper::findNodeByName(manager, "ICON")) {
        icon->removeAllChildren();
    }
    const VariantMap* current = conquer()->getCityManager(_countryID, _cityID);
    if (!current) {
        return;
    }
    Helper::findNodeByNameSetText(manager, "NAME", Helper::getMapString(*current, "Name"));
    Helper::findNodeByNameSetText(manager, "STATUS", roleText(*current));
    Helper::fineNodeByNameReplaceChild(
        manager, "ICON",
        MenuMemberIcon::create(Helper::getMapInt(*current, "Icon"), Helper::getMapInt(*current, "Paid"), kIconSize));
}

VariantVector MenuCWAppointment::filterManagerCandidates(const VariantVector& members) {
    VariantVector candidates;
    for (const Variant& entry : members) {
        // The type test must stay on the left, as it guards the asValueMap() call. Candidates keep
        // the reply's order.
        if (entry.getType() == Variant::Type::MAP &&
            Helper::getMapInt(entry.asValueMap(), "ClanRole") >= kLeastManagerRole) {
            candidates.push_back(entry);
        }
    }
    return candidates;
}

void MenuCWAppointment::updateMembers() {
    // Emptied together with the list, so that setSelectedMemberID() doesn't walk toggles the list
    // has dropped.
    _memberButtons.clear();
    if (_list) {
        _list->removeAllChildren();
        _list->setSpacing(kListSpacing);
    }
    const int clanID = GamePlayer::getInstance()->getClanManager()->getClanID();
    // The test for 0 is needed on its own: a player with clan ID 0 would otherwise match a city
    // whose fleet ID is 0 too. When the test fails the list stays empty and no request is made.
    if (clanID == 0 || clanID != conquer()->getCityFleetID(_countryID, _cityID)) {
        KVLog("MenuCWAppointment::updateMembers() -> our clan[%i] is not owner of city[%i]", clanID, _cityID);
        return;
    }
    conquer()->requestClanMembersAll(true, this, [this](const VariantMap& reply) { handleMembers(reply); });
}

// Appends without emptying the list first, relying on updateMembers() having done so before the
// request.
void MenuCWAppointment::handleMembers(const VariantMap& reply) {
    for (const Variant& member : filterManagerCandidates(Helper::getMapVector(reply, "members"))) {
        if (ButtonToggle* button = createMemberButton(member.asValueMap())) {
            if (_list) {
                _list->addChild(button);
            }
            _memberButtons.push_back(button);
        }
    }
    layoutMembers();
    // Preselects the present manager, replacing any earlier selection. It comes after the loop
    // because only toggles already in _memberButtons get their state set.
    setSelectedMemberID(conquer()->getCityManagerID(_countryID, _cityID));
}

void MenuCWAppointment::layoutMembers() {
    if (!_list || !_scroll) {
        return;
    }
    // The box's size is read just below, so the layout has to be brought up to date first.
    _list->forceDoLayout();
    const engine::Size view = _scroll->getContentSize();
    const engine::Size box = _list->getContentSize();
    _list->setAnchorPoint(engine::Vec2());
    // Keeps a short list at the top: a view 400 high and a box 150 high give y = 250, so the box's
    // upper edge meets the container's at 400. A box 900 high gives y = 0 and a container height
    // of 900, which then scrolls.
    _list->setPosition(engine::Vec2(0.0f, std::max(0.0f, view.height - box.height)));
    _scroll->setInnerContainerSize(engine::Size(std::max(view.width, box.width), std::max(view.height, box.height)));
    _scroll->jumpToTop();
}

ButtonToggle* MenuCWAppointment::createMemberButton(const VariantMap& member) {
    auto* button = dynamic_cast<ButtonToggle*>(_psdScene->createNodeTreeByTemplate(kMemberTemplate));
    if (!button) {
        KVLog("MenuCWAppointment::createMemberButton() -> template missing [%s]", kMemberTemplate);
        return nullptr;
    }
    // The tag is how the tap handler and setSelectedMemberID() tell which member a toggle stands
    // for.
    button->setTag(Helper::getMapInt(member, "ID"));
    button->setVisible(true);
    // The toggle must not flip by itself, or tapping the selected member would switch it off while
    // it remained selected.
    button->toggleOnTouch = false;
    button->addClickEventListener([this](engine::Ref* sender) {
        auto* toggle = dynamic_cast<ButtonToggle*>(sender);
        // A sender of another type gives 0, which clears the selection and disables OK.
        const int memberID = toggle ? toggle->getTag() : 0;
        KVLog("btgMemberTapped() -> %i", memberID);
        setSelectedMemberID(memberID);
    });
    Helper::findNodeByNameSetText(button, "membername", Helper::getMapString(member, "Name"));
    Helper::findNodeByNameSetText(button, "status", roleText(member));
    Helper::findNodeByNameSetText(button, "RATING", std::to_string(Helper::getMapInt(member, "Rating")));
    Helper::fineNodeByNameReplaceChild(
        button, "captain icon",
        MenuMemberIcon::create(Helper::getMapInt(member, "Icon"), Helper::getMapInt(member, "Paid"), kIconSize));
    std::map<int, int> counts;
    for (const Variant& ship : Helper::getMapVector(member, "DefenderShips")) {
        if (ship.getType() == Variant::Type::MAP) {
            ++counts[ConquerManager::getCityDefenderShipClass(ship.asValueMap())];
        }
    }
    engine::Node* ships = Helper::findNodeByName(button, "SHIPS");
    // Relies on the class values running without gaps from SHIP_CLASS_DD to SHIP_CLASS_SS. The
    // test of `ships` in the condition skips the loop when the template has no such node.
    for (int shipClass = SHIP_CLASS_DD; ships && shipClass <= SHIP_CLASS_SS; ++shipClass) {
        const std::string abbr = Ship::classToAbbr(static_cast<EShipClass>(shipClass));
        if (engine::Node* node = ships->getChildByName(abbr)) {
            Helper::findNodeByNameSetText(node, "LS_CLASS_NAME_SHORT", abbr);
            // Reading a missing class through [] yields 0, so a member with two SHIP_CLASS_DD
            // defenders and no others shows 2 there and 0 for the other classes that have a node.
            Helper::findNodeByNameSetText(node, "COUNT", std::to_string(counts[shipClass]));
        }
    }
    return button;
}

// Toggles are compared by ID, so at most the selected member's is on. An ID without a toggle
// switches them all off, yet still enables OK when above 0.
void MenuCWAppointment::setSelectedMemberID(int memberID) {
    _selectedMemberID = memberID;
    for (ButtonToggle* button : _memberButtons) {
        button->setToggleState(button->getTag() == memberID);
    }
    if (_okButton) {
        _okButton->setEnabled(memberID > 0);
    }
}

// Does not test the ID itself; the button is enabled only for IDs above 0. The popup closes
// straight after the call, without looking at a result.
void MenuCWAppointment::btnOkTapped() {
    conquer()->setCityManager(_countryID, _cityID, _selectedMemberID);
    close();
}
