/*
 * Builds the member rows of the assignment screen and keeps them in step with `_assignment`, which
 * holds the members, the chosen ships, the maximum and the class limits. init() wires the layout
 * and asks for the members; the subclass passes the reply to processMembers(), which rebuilds the
 * rows. A tap on a row or a choice in the ship picker ends in selectMemberWithShip(), which lets
 * `_assignment` decide, shows the outcome and sends it through setBattleMember(). Rows are matched
 * to members by their tag, which is the player ID.
 */
#include "fleets/MenuFleetSelectMembers.h"

#include "battle/world/Ship.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuFleetSelectShip.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/EClanRole.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanRole.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>

MenuFleetSelectMembers* MenuFleetSelectMembers::_instance = nullptr;

namespace {

constexpr const char* kFilterName = "filter";
constexpr const char* kToggleAll = "#toggle_all";
constexpr const char* kToggleOnline = "#toggle_online";
constexpr const char* kShipButton = "#button_ship";
// The limit marks under "LIMITS", in the order they are hidden.
constexpr EShipClass kLimitMarks[] = {SHIP_CLASS_SS, SHIP_CLASS_CV, SHIP_CLASS_BB};

// "count / total" style read-outs.
template <typename A, typename B> std::string countText(A count, B total, const char* separator) {
    return std::to_string(count) + separator + std::to_string(total);
}

void showOnline(engine::Node* row, bool online) {
    Helper::findNodeByNameSetVisible(row, "ONLINE", online);
    Helper::findNodeByNameSetVisible(row, "OFFLINE", !online);
}

// A sprite of that file in place of the named node's content.
void replaceWithSprite(engine::Node* root, const std::string& name, const std::string& file) {
    // When no sprite can be created, the named node keeps the content it has.
    if (engine::Sprite* sprite = engine::Sprite::create(file)) {
        Helper::fineNodeByNameReplaceChild(root, name, sprite);
    }
}

} // namespace

MenuFleetSelectMembers::MenuFleetSelectMembers() : MenuPsdSceneLayer(kType) { _instance = this; }

MenuFleetSelectMembers::~MenuFleetSelectMembers() {
    // The screen built last owns `_instance`, so an older one that is destroyed later must not
    // clear it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuFleetSelectMembers::getDescription() const { return "MenuFleetSelectMembers"; }

bool MenuFleetSelectMembers::init(int maximum, const ClassCounts& limits) {
    if (!MenuPsdSceneLayer::init(kLayoutPath)) {
        return false;
    }
    _assignment.setMaximum(maximum);
    _assignment.setLimits(limits);
    createButtonBack();
    createButtonOptions();
    createButtonChat();

    _limitsNode = Helper::findNodeByName(_psdScene, "LIMITS");
    if (_limitsNode) {
        // An empty limits map means no class is limited, so the whole block is hidden.
        _limitsNode->setVisible(!limits.empty());
    }
    _membersCountLabel = Helper::findNodeByName<engine::Label>(_psdScene, "MEMBERS_COUNT");
    _assignedNumberLabel = Helper::findNodeByName<engine::Label>(_psdScene, "ASSIGNEDNUMBER");
    _toggleAll = Helper::findNodeByName<ButtonToggle>(_psdScene, kToggleAll);
    _toggleOnline = Helper::findNodeByName<ButtonToggle>(_psdScene, kToggleOnline);
    // Both toggles share one handler, which tells them apart by node name; a layout may lack
    // either of them.
    for (ButtonToggle* toggle : {_toggleAll, _toggleOnline}) {
        if (toggle) {
            toggle->addClickEventListener([this](engine::Ref* sender) { tglFilterTapped(sender); });
        }
    }
    _scrollView = Helper::findNodeByName<engine::ui::ScrollView>(_psdScene, "#scrollV_#fullHeight");
    _listBox = _scrollView ? Helper::findNodeByName<MenuLayoutBox>(_scrollView, "#layoutV_top") : nullptr;
    if (!_listBox) {
        KVLog("MenuFleetSelectMembers::init() -> member list missing [#layoutV_top]");
    } else {
        // The filter bar is a child of the same list box as the member rows. It is remembered here
        // so that removeMemberRows() can leave it in place.
        _filterNode = _listBox->getChildByName(kFilterName);
        _listBox->setHAlign(MenuHAlignment::HLeft);
    }
    // This ends in the pure virtual requestClanMembersFree(), so it has to run from init(); a call
    // from the constructor could not reach the subclass.
    initMembers();
    schedule([this](float dt) { updateSecond(dt); }, kUpdateIntervalSeconds, kUpdateSecondKey);
    return true;
}

void MenuFleetSelectMembers::initMembers() {
    _assignment.clear();
    removeMemberRows();
    if (_listBox) {
        _listBox->setSpacing(kListSpacing);
    }
    _filterOnline = false;
    requestClanMembersFree();
}

void MenuFleetSelectMembers::removeMemberRows() {
    // `_memberRows` holds plain pointers to nodes kept by the list box, so it is emptied before
    // those nodes are removed.
    _memberRows.clear();
    if (!_listBox) {
        return;
    }
    // The rows are gathered first because removeChild() changes the very container that the loop
    // above walks.
    std::vector<engine::Node*> rows;
    for (engine::Node* child : _listBox->getChildren()) {
        if (child != _filterNode) {
            rows.push_back(child);
        }
    }
    for (engine::Node* row : rows) {
        _listBox->removeChild(row);
    }
}

void MenuFleetSelectMembers::processMembers(const VariantVector& members, const VariantVector& assignment) {
    // Members and assignment are replaced together before the rows are built, because
    // updateMembers() reads both to set each toggle.
    _assignment.setMembers(members, assignment);
    updateMembers();
}

// Rebuilds the rows from `_assignment` without asking the server. With 30 members of whom 12 are
// online, the online filter leaves 12 rows and the label reads "12 / 30"; without the filter it
// reads "30 / 30".
void MenuFleetSelectMembers::updateMembers() {
    removeMemberRows();
    for (const Variant& item : _assignment.getMembers()) {
        const VariantMap& member = item.asValueMap();
        if (_filterOnline && !FleetMemberAssignment::isMemberOnline(member)) {
            continue;
        }
        ButtonToggle* row = createMemberButton(member);
        if (!row || !_listBox) {
            continue;
        }
        _listBox->addChild(row);
        // The state comes from `_assignment` and not from the old row, so a member hidden by the
        // filter is still ticked when the row comes back.
        row->setToggleState(_assignment.isAssigned(FleetMemberAssignment::getMemberID(member)));
        _memberRows.push_back(row);
    }
    layoutMembersList();
    if (_membersCountLabel) {
        _membersCountLabel->setString(countText(_memberRows.size(), _assignment.getMembers().size(), " / "));
    }
    updateSelectedCount();
}

void MenuFleetSelectMembers::layoutMembersList() {
    if (_listBox && _scrollView) {
        layoutListInView(_listBox, _scrollView);
    }
}

// Example: a view of 400 x 600, a list of 380 x 900, extraHeight 50 and topMargin 20 give an inner
// size of 400 x 950, and the list's top edge is put at 930. A list only 300 high keeps the inner
// height at 600, with its top edge at 580.
float MenuFleetSelectMembers::layoutListInView(MenuLayoutBox* list, engine::ui::ScrollView* view, float extraHeight,
                                               float topMargin) {
    // The list's size is read just below, so the layout has to be brought up to date first.
    list->forceDoLayout();
    const engine::Size viewSize = view->getContentSize();
    const engine::Size listSize = list->getContentSize();
    const engine::Size inner(std::max(viewSize.width, listSize.width),
                             std::max(viewSize.height, listSize.height + extraHeight));
    view->setInnerContainerSize(inner);
    // With the anchor at the top, the y position set next is that of the list's top edge, whatever
    // its height; the horizontal anchor is kept.
    list->setAnchorPoint(engine::Vec2(list->getAnchorPoint().x, 1.0f));
    list->setPositionY(inner.height - topMargin);
    view->jumpToTop();
    return inner.height;
}

ButtonToggle* MenuFleetSelectMembers::createMemberButton(const VariantMap& member) {
    auto* row = dynamic_cast<ButtonToggle*>(_psdScene->createNodeTreeByTemplate(kRowTemplate));
    if (!row) {
        KVLog("MenuFleetSelectMembers::createMemberButton() -> template missing [%s]", kRowTemplate);
        return nullptr;
    }
    const int playerID = FleetMemberAssignment::getMemberID(member);
    // The tag is how tglMemberTapped() and getMemberRow() get from a row to its player.
    row->setTag(playerID);
    row->setVisible(true);
    row->addClickEventListener([this](engine::Ref* sender) { tglMemberTapped(sender); });
    showOnline(row, FleetMemberAssignment::isMemberOnline(member));
    Helper::findNodeByNameSetText(row, "NAME", Helper::getMapString(member, "Name"));
    Helper::findNodeByNameSetVisible(row, "ADMIN_MARK", Helper::getMapInt(member, "Status") > 0);
    if (engine::Node* avatar = Helper::findNodeByName(row, "AVATAR")) {
        MenuMemberIcon* icon =
            MenuMemberIcon::create(Helper::getMapInt(member, "Icon"), Helper::getMapInt(member, "Paid"), kAvatarSize);
        if (icon) {
            Helper::fineNodeByNameReplaceChild(avatar, "ICONBACK", icon);
        }
    }
    const auto role = static_cast<EClanRole>(Helper::getMapInt(member, "ClanRole"));
    if (MenuMemberClanRole* roleIcon = MenuMemberClanRole::create(role, 0)) {
        Helper::fineNodeByNameReplaceChild(row, "ROLEICON", roleIcon);
    }
    const int rating = Helper::getMapInt(member, "Rating");
    replaceWithSprite(row, "ICON_RATING", Zarezaduv::getInstance()->getRatingIconByRating(rating));
    Helper::findNodeByNameSetText(row, "NUMBER_RATING", std::to_string(rating));
    Helper::findNodeByNameSetText(row, "NUMBER_ROYAL", std::to_string(Helper::getMapInt(member, "RatingRoyal")));
    if (auto* shipButton = Helper::findNodeByName<ButtonSimple>(row, kShipButton)) {
        // The ship button is the sender of its own taps, so it needs the player ID as well as the
        // row.
        shipButton->setTag(playerID);
        shipButton->addClickEventListener([this](engine::Ref* sender) { btnMemberShipTapped(sender); });
        setMemberButtonShip(shipButton, FleetMemberAssignment::getMemberShip(member));
    }
    return row;
}

void MenuFleetSelectMembers::setMemberButtonShip(ButtonSimple* button, const VariantMap& ship) {
    if (!button) {
        return;
    }
    // "SHIP" and "NOTSELECTED" are shown in turn, never both. For an empty map this switch is all
    // that happens, and the texts and picture below stay untouched.
    Helper::findNodeByNameSetVisible(button, "SHIP", !ship.empty());
    Helper::findNodeByNameSetVisible(button, "NOTSELECTED", ship.empty());
    if (ship.empty()) {
        return;
    }
    engine::Node* shipNode = Helper::findNodeByName(button, "SHIP");
    // Two nodes share the name: the "GRADE" node under "SHIP" holds a "GRADE" label, and the text
    // goes into the inner one.
    if (engine::Node* grade = shipNode ? Helper::findNodeByName(shipNode, "GRADE") : nullptr) {
        if (auto* label = Helper::getChildByPath<engine::Label>(grade, "GRADE")) {
            label->setString(Zarezaduv::getGradeName(Helper::getMapInt(ship, "Grade")));
        }
    }
    Helper::findNodeByNameSetText(
        button, "SHIPNAME",
        LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(ship, "FrameName")));
    Helper::findNodeByNameSetText(button, "SHIPCLASS",
                                  Ship::classToAbbr(static_cast<EShipClass>(Helper::getMapInt(ship, "Class"))));
    Helper::findNodeByNameSetText(button, "CUSTOMNAME", Helper::getMapString(ship, "Name"));
    Helper::findNodeByNameSetTexture(button, "ImageSmall",
                                     Zarezaduv::getInstance()->getAssetShipUIFolder(Helper::getMapInt(ship, "Type")) +
                                         "ImageSmall.png");
}

void MenuFleetSelectMembers::updateSelectedCount() {
    if (_assignedNumberLabel) {
        _assignedNumberLabel->setString(countText(_assignment.getAssigned().size(), _assignment.getMaximum(), " / "));
    }
    // The class counts must be recounted before updateLimits() prints them, or it would show those
    // from before the change.
    _assignment.updateClassCounts();
    updateLimits();
}

void MenuFleetSelectMembers::updateLimits() {
    if (!_limitsNode) {
        return;
    }
    // All three marks are hidden first, so one whose limit is missing or zero stays hidden after
    // the loop below shows those with a positive limit.
    for (EShipClass mark : kLimitMarks) {
        Helper::findNodeByNameSetVisible(_limitsNode, Ship::classToAbbr(mark), false);
    }
    for (const auto& limit : _assignment.getLimits()) {
        const std::string abbreviation = Ship::classToAbbr(limit.first);
        if (limit.second > 0) {
            Helper::findNodeByNameSetVisible(_limitsNode, abbreviation, true);
        }
        // With one battleship counted against a limit of 2, the node named "COUNT" plus the class
        // abbreviation reads "1/2".
        Helper::findNodeByNameSetText(_limitsNode, "COUNT" + abbreviation,
                                      countText(_assignment.getClassCount(limit.first), limit.second, "/"));
    }
}

void MenuFleetSelectMembers::updateSecond(float /*dt*/) {
    GameServer* server = GameServer::getInstance();
    // Walks all members and not just the shown rows, so the stored online state is current when
    // the filter is next applied. Rows are only re-marked here; which members are listed changes
    // with the next updateMembers().
    for (const Variant& item : _assignment.getMembers()) {
        const int playerID = FleetMemberAssignment::getMemberID(item.asValueMap());
        const bool online = server->isPlayerOnline(playerID);
        _assignment.setMemberOnline(playerID, online);
        if (ButtonToggle* row = getMemberRow(playerID)) {
            showOnline(row, online);
        }
    }
}

void MenuFleetSelectMembers::setFilterOnline(bool on) {
    // Both toggles are written even when the filter stays the same, so a tap on the one already
    // active cannot leave the pair both off.
    if (_toggleAll) {
        _toggleAll->setToggleState(!on);
    }
    if (_toggleOnline) {
        _toggleOnline->setToggleState(on);
    }
    // Rows are rebuilt only on a real change, since that also sends the view back to its top.
    if (on != _filterOnline) {
        _filterOnline = on;
        updateMembers();
    }
}

void MenuFleetSelectMembers::tglFilterTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Anything but the online toggle, including a sender that is not a node, selects the full
    // list.
    setFilterOnline(node != nullptr && node->getName() == kToggleOnline);
}

ButtonToggle* MenuFleetSelectMembers::getMemberRow(int playerID) const {
    for (ButtonToggle* row : _memberRows) {
        if (row->getTag() == playerID) {
            return row;
        }
    }
    return nullptr;
}

void MenuFleetSelectMembers::tglMemberTapped(engine::Ref* sender) {
    auto* row = dynamic_cast<ButtonToggle*>(sender);
    if (!row) {
        return;
    }
    const int playerID = row->getTag();
    // The row's toggle state is taken as the player's wish; selectMemberWithShip() then sets it to
    // what was granted.
    selectMemberWithShip(row, row->getToggleState());
    const VariantMap* member = _assignment.findMember(playerID);
    // The ship is looked up after the selection, and a member without one leads straight to the
    // picker.
    if (!member || FleetMemberAssignment::getMemberShip(*member).empty()) {
        showShipSelectionMenu(playerID);
    }
}

void MenuFleetSelectMembers::btnMemberShipTapped(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        showShipSelectionMenu(button->getTag());
    }
}

void MenuFleetSelectMembers::selectMemberWithShip(ButtonToggle* row, bool wanted) {
    if (!row) {
        return;
    }
    const int playerID = row->getTag();
    int shipID = 0;
    // select() answers whether the member is assigned now, which can differ from `wanted`, for
    // instance when the maximum is reached. It also hands back the ship ID to send.
    const bool assigned = _assignment.select(playerID, wanted, shipID);
    // Puts the toggle back when the wish was not granted.
    row->setToggleState(assigned);
    updateSelectedCount();
    // Sent on each call, whatever the answer was; ship 0 takes the member out of the battle.
    setBattleMember(playerID, shipID);
}

void MenuFleetSelectMembers::showShipSelectionMenu(int playerID) {
    const VariantMap* member = _assignment.findMember(playerID);
    // The ID is copied now because `member` points into `_assignment`, whose contents may be
    // replaced before the reply arrives.
    const int currentShipID = member ? FleetMemberAssignment::getMemberShipID(*member) : 0;
    ConquerManager::getInstance()->requestPlayerShips(
        playerID, this, [this, playerID, currentShipID](const VariantMap& reply) {
            // A reply that comes after another screen has taken over `_instance` is dropped. The
            // test compares pointers and reads no member of this object.
            if (_instance != this) {
                return;
            }
            MenuFleetSelectShip* picker = createShipSelectionMenu(Helper::getMapVector(reply, "ships"), currentShipID);
            if (!picker) {
                return;
            }
            // The picker is added to the topmost node, not to this screen, so its callback keeps
            // just the player ID and goes through `_instance`, doing nothing when that is null.
            picker->setSelectionCallback([playerID](const VariantMap& ship) {
                if (_instance) {
                    _instance->setMemberShip(playerID, ship);
                }
            });
            if (engine::Node* topmost = GameLogic::getInstance()->getTopmost()) {
                topmost->addChild(picker, kShipPickerZ);
            }
        });
}

MenuFleetSelectShip* MenuFleetSelectMembers::createShipSelectionMenu(const VariantVector& ships, int currentShipID) {
    if (_assignment.getLimits().empty()) {
        return MenuFleetSelectShip::createDefault(ships, currentShipID);
    }
    return MenuFleetSelectShip::createWithLimits(ships, currentShipID, _assignment.getRemainingLimits());
}

void MenuFleetSelectMembers::setMemberShip(int playerID, const VariantMap& ship) {
    if (!_assignment.setMemberShip(playerID, ship)) {
        KVLog("MenuFleetSelectMembers::setMemberShip() -> member with playerID[%i] not found", playerID);
        return;
    }
    ButtonToggle* row = getMemberRow(playerID);
    if (!row) {
        return;
    }
    setMemberButtonShip(Helper::findNodeByName<ButtonSimple>(row, kShipButton), ship);
    // The ship is already stored, so the usual selection path can assign the member, refresh the
    // counts and send the new ship.
    selectMemberWithShip(row, true);
}
