/*
 * Shows one league's current war and lets the player assign members and ships to it or reject it.
 * The manager is the source: updateInfo copies the own side's members, the opponent and the
 * configured maximum into the page, then rebuilds the rows. The rows carry player IDs as tags, and
 * the later steps find the right button through those tags and two lists of raw pointers. Once a
 * second the online marks and the countdown are refreshed without a rebuild. A change made in the
 * ship picker goes to the server through the manager, and a war push runs updateInfo again.
 */
#include "fleets/MenuWofPageLeagueBattle.h"

#include "battle/world/Ship.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/UIScrollView.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuFleetSelectMembers.h"
#include "fleets/MenuFleetSelectMembersWof.h"
#include "fleets/MenuFleetSelectShip.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanRole.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kShipButton = "#button_ship";
constexpr EShipClass kLimitedClasses[] = {SHIP_CLASS_BB, SHIP_CLASS_CV, SHIP_CLASS_SS};

WofManager* league() { return WofManager::getInstance(); }

// The buffer covers the longest case: two ints of up to 11 characters each, a three-character
// separator and the terminator come to 26 of the 48 bytes. With 3, 10 and " / " the result is "3 /
// 10".
std::string countText(int count, int total, const char* separator) {
    char text[48];
    std::snprintf(text, sizeof(text), "%i%s%i", count, separator, total);
    return text;
}

void showOnline(engine::Node* row, bool online) {
    Helper::findNodeByNameSetVisible(row, "ONLINE", online);
    Helper::findNodeByNameSetVisible(row, "OFFLINE", !online);
}

// The manager answers with a string that is empty when setting members is allowed, so a non-empty
// one counts as a refusal.
bool canSetMembers() { return league()->checkCanSetWarMembers().empty(); }

} // namespace

// Each lookup depends on the one before it: without a node there is no list box or fleet info, and
// without fleet info there is no reject button. The methods below test these pointers before use,
// so a layout that lacks one still gives a working page with that part left out.
MenuWofPageLeagueBattle::MenuWofPageLeagueBattle(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle,
                                                 EClanLeague league)
    : MenuWofPage(chapter, node, toggle, league), _self(std::make_shared<MenuWofPageLeagueBattle*>(this)) {
    _listBox = node ? Helper::findNodeByName<MenuLayoutBox>(node, "#layoutV_top") : nullptr;
    _fleetInfo = node ? Helper::findNodeByName(node, kFleetInfoName) : nullptr;
    _btnReject = _fleetInfo ? Helper::findNodeByName<ButtonSimple>(_fleetInfo, "#button_reject") : nullptr;
    if (_btnReject) {
        _btnReject->addClickEventListener([this](engine::Ref* sender) { btnRejectTapped(sender); });
    }
    // Runs last because it also sets the visibility of the reject button found just above.
    updateTgl();
}

void MenuWofPageLeagueBattle::prepare() { updateInfo(); }

// The pushed war is ignored, as updateInfo reads the current state from the manager. Whatever
// pushes this must therefore have updated the manager first.
void MenuWofPageLeagueBattle::wofWarChanged(const VariantMap&, const std::string&, int) { updateInfo(); }

// Passing false keeps the tick cheap: button states are touched only in the second in which the
// battle starts or stops being started.
void MenuWofPageLeagueBattle::updateSecond(float) {
    updateOnlineMembers();
    updateTimeToBattle(false);
}

void MenuWofPageLeagueBattle::updateTgl() {
    const bool shown = league()->getWarLeague() == _league;
    if (_toggle) {
        _toggle->setVisible(shown);
    }
    if (_btnReject) {
        _btnReject->setVisible(shown);
    }
}

// Order matters here. The maximum and the members must be set before the rows are built from them,
// and the start state is applied last, since it acts on the new buttons.
void MenuWofPageLeagueBattle::updateInfo() {
    updateTgl();
    WofManager* manager = league();
    // The tab's visibility is settled before this return, so a page whose league has no current
    // war is hidden while its old members and rows stay untouched.
    if (manager->getWarLeague() != _league) {
        return;
    }
    // Only side A is compared. If the own fleet is not A it is taken to be B, and the opponent is
    // then the other side by the same flag.
    const bool weAreA = GamePlayer::getInstance()->getClanManager()->getClanID() == manager->getWarClanAID();
    _ourMembers = weAreA ? manager->getWarClanAMembers() : manager->getWarClanBMembers();
    updateOpponent(weAreA ? manager->getWarClanB() : manager->getWarClanA());
    const bool expert = _league == CLAN_LEAGUE_EXPERT;
    _maximum = Config::get(expert ? ConfigKey::ExpertBattleMembers : ConfigKey::MasterBattleMembers);
    if (_fleetInfo) {
        Helper::findNodeByNameSetText(_fleetInfo, "MEMBERS",
                                      countText(static_cast<int>(_ourMembers.size()), _maximum, " / "));
    }
    updateLimits();
    rebuildRows();
    // Force is needed because the rows were just recreated and know nothing of a battle that has
    // already started. Without it an unchanged state would return early and leave them enabled.
    updateTimeToBattle(true);
}

void MenuWofPageLeagueBattle::updateOpponent(const VariantMap& opponent) {
    if (!_fleetInfo) {
        return;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    if (engine::Node* fleet = Helper::findNodeByName(_fleetInfo, "FLEET")) {
        Helper::findNodeByNameSetText(fleet, "FLEETNAMESHORT", Helper::getMapString(opponent, "ShortName"));
        const std::string mark = data->getClanMarkFileName(Helper::getMapInt(opponent, "Icon"));
        // With no file name for the mark the node keeps the picture it already has. The avatar
        // below is handled the same way.
        if (!mark.empty()) {
            Helper::findNodeByNameSetTexture(fleet, "ICON", mark);
        }
    }
    const VariantMap& head = Helper::getMapMap(opponent, "Head");
    if (engine::Node* admiral = Helper::findNodeByName(_fleetInfo, "ADMIRALICON")) {
        const std::string avatar = data->getAvatarFileName(Helper::getMapInt(head, "Icon"));
        if (!avatar.empty()) {
            Helper::findNodeByNameSetTexture(admiral, "ICON", avatar);
        }
        // The scale is set again after the texture and is an absolute value, so repeated refreshes
        // do not shrink the icon further.
        if (engine::Node* icon = Helper::findNodeByName(admiral, "ICON")) {
            icon->setScale(kAdmiralIconScale);
        }
    }
    Helper::findNodeByNameSetText(_fleetInfo, "FLEETNAME", Helper::getMapString(opponent, "Name"));
    Helper::findNodeByNameSetText(_fleetInfo, "ADMIRALNAME", Helper::getMapString(head, "Name"));
    Helper::findNodeByNameSetText(_fleetInfo, "TIME", Helper::SecondsToTimeString(league()->getWarTimeToBattle()));
}

// Counting is done even without the fleet info node, because the ship picker takes its remaining
// limits from these two maps.
void MenuWofPageLeagueBattle::updateLimits() {
    const bool expert = _league == CLAN_LEAGUE_EXPERT;
    _limits[SHIP_CLASS_BB] = Config::get(expert ? ConfigKey::ExpertBattleBBCount : ConfigKey::MasterBattleBBCount);
    _limits[SHIP_CLASS_CV] = Config::get(expert ? ConfigKey::ExpertBattleCVCount : ConfigKey::MasterBattleCVCount);
    _limits[SHIP_CLASS_SS] = Config::get(expert ? ConfigKey::ExpertBattleSSCount : ConfigKey::MasterBattleSSCount);
    _counts.clear();
    // Seeding the limited classes with 0 does two jobs: the texts show a zero for a class nobody
    // uses, and the lookup below can tell limited classes from the rest by whether the key exists.
    for (EShipClass shipClass : kLimitedClasses) {
        _counts[shipClass] = 0;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    for (const Variant& item : _ourMembers) {
        const int serial = Helper::getMapInt(item.asValueMap(), "ShipType");
        // A ship type of 0 means the member has no ship chosen yet, so it uses up no class limit.
        if (serial == 0) {
            continue;
        }
        // The basic class is used for counting, while the rows print the class from getShipClass.
        // A ship whose basic class is not among the seeded keys is skipped without adding an
        // entry.
        const auto found = _counts.find(data->getShipClassBasic(serial));
        if (found != _counts.end()) {
            ++found->second;
        }
    }
    if (!_fleetInfo) {
        return;
    }
    for (EShipClass shipClass : kLimitedClasses) {
        Helper::findNodeByNameSetText(_fleetInfo, "COUNT" + Ship::classToAbbr(shipClass),
                                      countText(_counts[shipClass], _limits[shipClass], "/"));
    }
}

void MenuWofPageLeagueBattle::rebuildRows() {
    // The lists hold plain pointers to rows that are about to be removed, so they are emptied
    // first. They are also emptied when there is no list box.
    _memberButtons.clear();
    _shipButtons.clear();
    if (!_listBox) {
        return;
    }
    _listBox->setSpacing(kListSpacing);
    // The children are gathered before any is removed, because removing them inside the loop would
    // change the container being walked. The fleet info block sits in the same list box and has to
    // survive the rebuild.
    std::vector<engine::Node*> rows;
    for (engine::Node* child : _listBox->getChildren()) {
        if (child != _fleetInfo) {
            rows.push_back(child);
        }
    }
    for (engine::Node* row : rows) {
        _listBox->removeChild(row);
    }
    // Rows run up to the maximum, not the member count: with 3 members and a maximum of 5 there
    // are 3 member rows followed by 2 empty ones. Members beyond the maximum get no row.
    for (int index = 0; index < _maximum; ++index) {
        const bool filled = index < static_cast<int>(_ourMembers.size());
        // The two branches differ in kind, so the expression yields a temporary map, and the const
        // reference keeps it alive until the end of this pass. An empty map is what asks
        // createMemberButton for the empty template.
        const VariantMap& member = filled ? _ourMembers[static_cast<size_t>(index)].asValueMap() : VariantMap();
        if (ButtonSimple* row = createMemberButton(member)) {
            _listBox->addChild(row);
        }
    }
    layoutList();
}

void MenuWofPageLeagueBattle::layoutList() {
    // Inside a scroll view the layout must be done together with the view. Without one, laying out
    // the box alone is enough.
    if (auto* view = Helper::findParentNodeWithType<engine::ui::ScrollView>(_listBox)) {
        MenuFleetSelectMembers::layoutListInView(_listBox, view);
    } else {
        _listBox->forceDoLayout();
    }
}

// Builds one row, choosing the template by whether the map is empty. An empty row only opens the
// assignment screen, so it returns before the tag and the lists are set. Returns null if the
// template is missing, and the caller then skips that slot.
ButtonSimple* MenuWofPageLeagueBattle::createMemberButton(const VariantMap& member) {
    const bool allowed = canSetMembers();
    const char* path = member.empty() ? kEmptyTemplate : kMemberTemplate;
    auto* row = _layout ? dynamic_cast<ButtonSimple*>(_layout->createNodeTreeByTemplate(path)) : nullptr;
    if (!row) {
        KVLog("MenuWofPageLeagueBattle::createMemberButton() -> template missing [%s]", path);
        return nullptr;
    }
    row->setVisible(true);
    row->addClickEventListener([this](engine::Ref* sender) { btnMemberTapped(sender); });
    row->setEnabled(allowed);
    if (member.empty()) {
        return row;
    }
    const int playerID = Helper::getMapInt(member, "PlayerID");
    showOnline(row, Helper::getMapBool(member, "Online"));
    const auto role = static_cast<EClanRole>(Helper::getMapInt(member, "ClanRole"));
    if (MenuMemberClanRole* roleIcon = MenuMemberClanRole::create(role, 0)) {
        Helper::fineNodeByNameReplaceChild(row, "ROLEICON", roleIcon);
    }
    Helper::findNodeByNameSetText(row, "NAME", Helper::getMapString(member, "Name"));
    Helper::findNodeByNameSetVisible(row, "ADMIN_MARK", Helper::getMapInt(member, "Status") > 0);
    if (engine::Node* avatar = Helper::findNodeByName(row, "AVATAR")) {
        MenuMemberIcon* icon =
            MenuMemberIcon::create(Helper::getMapInt(member, "Icon"), Helper::getMapInt(member, "Paid"), kAvatarSize);
        if (icon) {
            Helper::fineNodeByNameReplaceChild(avatar, "ICONBACK", icon);
        }
    }
    // Both the row and its ship button carry the player ID. updateOnlineMembers matches on the
    // row's tag, findShipButton and the ship tap on the button's.
    row->setTag(playerID);
    _memberButtons.push_back(row);
    if (auto* ship = Helper::findNodeByName<ButtonSimple>(row, kShipButton)) {
        ship->setTag(playerID);
        ship->addClickEventListener([this](engine::Ref* sender) { btnMemberShipTapped(sender); });
        ship->setEnabled(allowed);
        _shipButtons.push_back(ship);
    }
    // Must come after the ship button is in _shipButtons, since the method finds it there by tag
    // and returns without doing anything if it is not listed.
    updateMemberButtonShip(playerID, Helper::getMapInt(member, "ShipType"), Helper::getMapString(member, "ShipName"));
    return row;
}

ButtonSimple* MenuWofPageLeagueBattle::findShipButton(int playerID) const {
    for (ButtonSimple* button : _shipButtons) {
        if (button->getTag() == playerID) {
            return button;
        }
    }
    return nullptr;
}

// The pointer leads into _ourMembers, so it is good only until updateInfo assigns that vector
// again. Copy out what is needed before waiting for a reply.
VariantMap* MenuWofPageLeagueBattle::findOurMember(int playerID) {
    for (Variant& item : _ourMembers) {
        VariantMap& member = item.asValueMap();
        if (Helper::getMapInt(member, "PlayerID") == playerID) {
            return &member;
        }
    }
    return nullptr;
}

void MenuWofPageLeagueBattle::updateMemberButtonShip(int playerID, int serial, const std::string& customName) {
    ButtonSimple* button = findShipButton(playerID);
    if (!button) {
        return;
    }
    // Exactly one of the two nodes shows. For serial 0 the texts are left as they were, since they
    // describe a ship that is not there.
    Helper::findNodeByNameSetVisible(button, "SHIP", serial != 0);
    Helper::findNodeByNameSetVisible(button, "NOTSELECTED", serial == 0);
    if (serial == 0) {
        return;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    engine::Node* ship = Helper::findNodeByName(button, "SHIP");
    if (auto* grade = ship ? Helper::getChildByPath<engine::Label>(ship, "GRADE/GRADE") : nullptr) {
        grade->setString(Zarezaduv::getGradeName(data->getShipGrade(serial)));
    }
    Helper::findNodeByNameSetText(button, "SHIPNAME",
                                  LocalizationSystem::getInstance()->getLocalizedString(data->getShipName(serial)));
    Helper::findNodeByNameSetText(button, "SHIPCLASS", Ship::classToAbbr(data->getShipClass(serial)));
    Helper::findNodeByNameSetText(button, "CUSTOMNAME", customName);
    Helper::findNodeByNameSetTexture(button, "ImageSmall", data->getAssetShipUIFolder(serial) + "ImageSmall.png");
}

void MenuWofPageLeagueBattle::updateOnlineMembers() {
    GameServer* server = GameServer::getInstance();
    for (Variant& item : _ourMembers) {
        VariantMap& member = item.asValueMap();
        const int playerID = Helper::getMapInt(member, "PlayerID");
        const bool online = server->isPlayerOnline(playerID);
        // The flag is written back into the member data as well as the row, so the assignment
        // screen opened by a tap receives the state of the last check.
        member["Online"] = online;
        for (ButtonSimple* row : _memberButtons) {
            if (row->getTag() == playerID) {
                showOnline(row, online);
            }
        }
    }
}

void MenuWofPageLeagueBattle::updateTimeToBattle(bool force) {
    const int seconds = league()->getWarTimeToBattle();
    if (_btnReject) {
        // At 0 the countdown is blanked instead of showing a zero time, and the same 0 is what
        // marks the battle as started below.
        Helper::findNodeByNameSetText(_btnReject, "TIME",
                                      seconds == 0 ? std::string() : Helper::SecondsToTimeString(seconds));
    }
    setBattleStarted(seconds == 0, force);
}

void MenuWofPageLeagueBattle::setBattleStarted(bool started, bool force) {
    // Called every second, so an unchanged state ends here. Only a change or a forced refresh
    // rewrites the texts and asks for the member permission again.
    if (started == _battleStarted && !force) {
        return;
    }
    _battleStarted = started;
    if (_btnReject) {
        // The node is named after its own text key, so one constant serves both to find it and to
        // restore its wording when no battle is running.
        Helper::findNodeByNameSetText(
            _btnReject, kStartInLabel,
            LocalizationSystem::getInstance()->getLocalizedString(started ? "LS_CLAN_WAR" : kStartInLabel));
        _btnReject->setEnabled(!started);
        Helper::findNodeByNameSetVisible(_btnReject, "LS_REJECT", !started);
    }
    // Once the battle has started the rows are locked whatever the player's role. Before that the
    // role check decides.
    const bool enabled = !started && canSetMembers();
    for (ButtonSimple* button : _memberButtons) {
        button->setEnabled(enabled);
    }
    for (ButtonSimple* button : _shipButtons) {
        button->setEnabled(enabled);
    }
}

// ---- Taps

void MenuWofPageLeagueBattle::btnMemberTapped(engine::Ref*) {
    GameLogic::getInstance()->pushSceneLayer(MenuFleetSelectMembersWof::create(this, _maximum, _ourMembers, _limits),
                                             true, true);
}

void MenuWofPageLeagueBattle::btnMemberShipTapped(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        showShipSelectionMenu(button->getTag());
    }
}

MenuWofPageLeagueBattle::ClassCounts MenuWofPageLeagueBattle::getRemainingLimits(const ClassCounts& limits,
                                                                                 const ClassCounts& counts) {
    ClassCounts remaining;
    // A class missing from counts is taken as unused. With limits of 4 BB and 2 CV and counts of 1
    // BB and 3 CV, the result is 3 BB and 0 CV, as 2 - 3 is raised to 0.
    for (const auto& limit : limits) {
        const auto count = counts.find(limit.first);
        remaining[limit.first] = std::max(0, limit.second - (count == counts.end() ? 0 : count->second));
    }
    return remaining;
}

void MenuWofPageLeagueBattle::showShipSelectionMenu(int playerID) {
    // Only the ship ID is kept from the member, because the pointer may no longer be good when the
    // reply arrives. An unknown player gives 0.
    const VariantMap* member = findOurMember(playerID);
    const int currentShipID = member ? Helper::getMapInt(*member, "ShipID") : 0;
    KVLog("showShipSelectionMenu() -> playerID:%d selShipID:%d", playerID, currentShipID);
    ConquerManager::getInstance()->requestPlayerShips(
        playerID, this, [this, playerID, currentShipID](const VariantMap& reply) {
            // The remaining limits are worked out when the reply comes, not at the tap, so they
            // reflect any refresh that happened in between.
            MenuFleetSelectShip* picker = MenuFleetSelectShip::createWithLimits(
                Helper::getMapVector(reply, "ships"), currentShipID, getRemainingLimits(_limits, _counts));
            engine::Node* topmost = GameLogic::getInstance()->getTopmost();
            if (!picker || !topmost) {
                return;
            }
            // The picker is a child of the topmost node, not of this page, so it can outlive the
            // page. The weak pointer expires with _self, and the callback then neither touches a
            // row nor sends a command.
            const std::weak_ptr<MenuWofPageLeagueBattle*> page = _self;
            picker->setSelectionCallback([page, playerID](const VariantMap& ship) {
                if (const std::shared_ptr<MenuWofPageLeagueBattle*> alive = page.lock()) {
                    (*alive)->updateMemberButtonShip(playerID, Helper::getMapInt(ship, "Type"),
                                                     Helper::getMapString(ship, "Name"));
                    // The row is redrawn first, so the choice shows at once without waiting for a
                    // war push.
                    WofManager::getInstance()->wofSetWarMember(playerID, Helper::getMapInt(ship, "ID"));
                }
            });
            topmost->addChild(picker, kShipPickerZ);
        });
}

void MenuWofPageLeagueBattle::btnRejectTapped(engine::Ref*) {
    GameLogic* logic = GameLogic::getInstance();
    // The right to reject is checked at the tap and not through the button's state. A non-empty
    // answer ends in a message, and the confirmation is not offered.
    if (!league()->checkCanRejectWar().empty()) {
        logic->showMenuMessage("LS_INSUFFICIENT_CLAN_ROLE", "LS_ATTENTION", {}, {}, true);
        return;
    }
    logic->showMenuMessage(
        "LS_WOF_REJECT_BATTLE_CONFIRM", "LS_ATTENTION",
        [](engine::Node*) { WofManager::getInstance()->wofRejectWar(); }, [](engine::Node*) {}, true);
}
