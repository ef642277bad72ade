/*
 * Keeps its own copy of the fleet's members and builds the page from it: updateInfo throws all
 * rows away, filterMembers recounts the roles and hands back the members to show, and
 * createMemberToggle makes a row for each. The selection is a raw pointer into that copy, while a
 * row is tied to its member only by a tag holding the player ID. Taps go through
 * setSelectedMember, which moves the mark and opens the member menu. Role changes are only
 * requested here; the stored role changes when clanMemberRoleChanged is called.
 */
#include "fleets/MenuFleetPageMembers.h"

#include "community/MenuProfile.h"
#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuFleetEdit.h"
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
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

namespace {

const engine::Color4B kCountColour(255, 255, 255, 255);
const engine::Color4B kOverCapColour(255, 0, 0, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// A role nobody holds has no entry, because filterMembers clears the map and adds roles as it
// meets them; that reads as 0.
int countOf(const MenuFleetPageMembers::RoleCounts& counts, int role) {
    auto it = counts.find(static_cast<EClanRole>(role));
    return it == counts.end() ? 0 : it->second;
}

// A role outside the table gets INT_MAX, the value isCapped takes as "no cap", so a plain count <
// cap test passes for it without a special case.
int capOf(const MenuFleetPageMembers::RoleCaps& caps, int role) {
    return role >= 0 && role < static_cast<int>(caps.size()) ? caps[static_cast<size_t>(role)] : INT_MAX;
}

EClanRole roleOf(const VariantMap& member) { return static_cast<EClanRole>(Helper::getMapInt(member, "ClanRole")); }

// Does nothing when the popup could not be created or there is no topmost node, so callers can
// pass a create() result straight in.
void openOnTopmost(engine::Node* popup) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (popup && topmost) {
        topmost->addChild(popup, MenuFleet::kPopupZ);
    }
}

} // namespace

// findNodes looks each toggle up by name, so a scene lacking one simply has no filter for that
// role. kRoleToggleCount must match the number of rows.
const MenuFleetPageMembers::RoleToggleName MenuFleetPageMembers::kRoleToggleNames[kRoleToggleCount] = {
    {"#toggle_chief", CLAN_ROLE_HEAD},
    {"#toggle_coleader", CLAN_ROLE_CO_LEADER},
    {"#toggle_officer", CLAN_ROLE_OFFICER},
    {"#toggle_member", CLAN_ROLE_MEMBER},
    {"#toggle_ensign", CLAN_ROLE_ENSIGN}};

// The nodes must be found first: wireMemberMenu attaches listeners only to the buttons findNodes
// has stored.
MenuFleetPageMembers::MenuFleetPageMembers(MenuFleet* owner, engine::Node* root, ButtonToggle* tab)
    : MenuFleetPage(owner, root, tab) {
    findNodes();
    wireMemberMenu();
}

MenuFleetPageMembers::~MenuFleetPageMembers() = default;

// A node that is missing leaves its pointer null, and the later code checks for that. The page
// then works without that part.
void MenuFleetPageMembers::findNodes() {
    _head = _root ? Helper::findNodeByName(_root, "HEAD") : nullptr;
    if (_head) {
        _btnClanEdit = Helper::findNodeByName<ButtonSimple>(_head, "#button_clan_edit");
        _tglOnline = Helper::findNodeByName<ButtonToggle>(_head, "#toggle_online");
        for (const auto& entry : kRoleToggleNames) {
            if (auto* toggle = Helper::findNodeByName<ButtonToggle>(_head, entry.name)) {
                toggle->setTag(entry.role);
                _roleToggles[entry.role] = toggle;
                // The listener reads the role back from the tag and passes on the toggle's state
                // at the time of the tap. The updateInfo that follows sets the toggle again from
                // _filterRoles, so the set is what decides.
                toggle->addClickEventListener([this, toggle](engine::Ref*) {
                    setFilterClanRole(static_cast<EClanRole>(toggle->getTag()), toggle->getToggleState());
                });
            }
        }
    }
    if (_btnClanEdit) {
        _btnClanEdit->addClickEventListener([this](engine::Ref*) { btnClanEditTapped(); });
    }
    if (_tglOnline) {
        _tglOnline->addClickEventListener([this](engine::Ref*) { setFilterOnline(_tglOnline->getToggleState()); });
    }
    _layout = _root ? Helper::findNodeByName(_root, "#layoutV_top") : nullptr;
    PsdScene* scene = _owner->getPsdScene();
    // The member menu is searched for in the whole scene, not below this page's root, so hiding
    // the root need not hide it; setActive clears the selection, which does.
    _memberMenu = scene ? scene->getChildByNameRecursive("MEMBERMENU") : nullptr;
    if (_memberMenu) {
        _btnProfile = Helper::findNodeByName<ButtonSimple>(_memberMenu, "#button_profile");
        _btnUp = Helper::findNodeByName<ButtonSimple>(_memberMenu, "#button_up");
        _btnDown = Helper::findNodeByName<ButtonSimple>(_memberMenu, "#button_down");
        _btnRemove = Helper::findNodeByName<ButtonSimple>(_memberMenu, "#button_remove");
        _btnMenuClose = Helper::findNodeByName<ButtonSimple>(_memberMenu, "#button_close");
        _memberMenu->setVisible(false);
    }
}

void MenuFleetPageMembers::wireMemberMenu() {
    if (_btnProfile) {
        _btnProfile->addClickEventListener([this](engine::Ref*) {
            // The selection is read at the time of the tap, since it changes many times after the
            // listener is attached.
            if (_selectedMember) {
                openOnTopmost(MenuProfile::create(Helper::getMapInt(*_selectedMember, "ID")));
            }
        });
    }
    if (_btnUp) {
        _btnUp->addClickEventListener([this](engine::Ref*) { btnUpTapped(); });
    }
    if (_btnDown) {
        _btnDown->addClickEventListener([this](engine::Ref*) { btnDownTapped(); });
    }
    if (_btnRemove) {
        _btnRemove->addClickEventListener([this](engine::Ref*) { btnRemoveTapped(); });
    }
    if (_btnMenuClose) {
        // Closing hides the menu but keeps the selection and the row's mark; tapping the same row
        // opens the menu again.
        _btnMenuClose->addClickEventListener([this](engine::Ref*) { showMemberMenu(false); });
    }
}

// ---- Members and selection

void MenuFleetPageMembers::setMembers(const VariantVector& members) {
    // Must come before the assignment: _selectedMember points into _members, and setSelectedMember
    // still reads the old member's ID to unmark its row. The rows themselves stay as they are
    // until updateInfo runs.
    setSelectedMember(nullptr);
    _members = members;
}

void MenuFleetPageMembers::setActive(bool active) {
    MenuFleetPage::setActive(active);
    // Done on showing and on hiding alike, so the page starts without a selection and leaves no
    // member menu open behind it.
    setSelectedMember(nullptr);
}

// The pointer leads into _members, so changes made through it stay in the page's data, and it
// holds only until setMembers replaces the list. Entries that are not maps are skipped, and the
// first match wins.
VariantMap* MenuFleetPageMembers::getMemberByIDImp(int playerID) {
    for (Variant& member : _members) {
        if (member.getType() == Variant::Type::MAP && Helper::getMapInt(member.asValueMap(), "ID") == playerID) {
            return &member.asValueMap();
        }
    }
    return nullptr;
}

VariantMap MenuFleetPageMembers::getMemberByID(int playerID) const {
    // The cast only lets the two lookups share one loop; nothing is modified, and the caller gets
    // a copy, or an empty map for an unknown ID.
    VariantMap* member = const_cast<MenuFleetPageMembers*>(this)->getMemberByIDImp(playerID);
    return member ? *member : VariantMap();
}

// Compares with the tag set in createMemberToggle. Null is a normal result: a member held back by
// the filters has no row.
ButtonToggle* MenuFleetPageMembers::getMemberToggleByPlayerID(int playerID) const {
    for (ButtonToggle* toggle : _memberToggles) {
        if (toggle->getTag() == playerID) {
            return toggle;
        }
    }
    return nullptr;
}

// The member must be null or point into _members, and the previous selection must still be valid,
// as its ID is read here. The old row is unmarked before the new one is marked, so choosing the
// same member twice leaves it marked.
void MenuFleetPageMembers::setSelectedMember(VariantMap* member) {
    if (_selectedMember) {
        if (ButtonToggle* old = getMemberToggleByPlayerID(Helper::getMapInt(*_selectedMember, "ID"))) {
            old->setToggleState(false);
        }
    }
    if (member) {
        if (ButtonToggle* now = getMemberToggleByPlayerID(Helper::getMapInt(*member, "ID"))) {
            now->setToggleState(true);
        }
    }
    // Stored before the calls below, because showMemberMenu takes the member from this field and
    // not from an argument.
    _selectedMember = member;
    _owner->updateBtnRaid();
    _owner->updateBtnDuel();
    showMemberMenu(member != nullptr);
}

void MenuFleetPageMembers::clanMemberRoleChanged(int, int, int memberPlayerID, EClanRole role) {
    // The role is changed inside the existing map, so a selection pointing at this member stays
    // valid. The rebuild is needed for the role mark, the role counts and the role filters. An
    // unknown player is ignored.
    if (VariantMap* member = getMemberByIDImp(memberPlayerID)) {
        (*member)["ClanRole"] = static_cast<int>(role);
        updateInfo();
    }
}

// ---- Filters

void MenuFleetPageMembers::setFilterOnline(bool on) {
    _filterOnline = on;
    updateInfo();
}

void MenuFleetPageMembers::setFilterClanRole(EClanRole role, bool on) {
    // The roles add up: with two toggles on, members of either role are shown. With the last one
    // off the set is empty, which filterMembers takes as every role.
    if (on) {
        _filterRoles.insert(role);
    } else {
        _filterRoles.erase(role);
    }
    updateInfo();
}

// ---- The head and the list

void MenuFleetPageMembers::updateInfo() {
    const VariantMap& clan = _owner->getClan();
    if (_btnClanEdit) {
        Helper::findNodeByNameSetText(_btnClanEdit, "FLEETNAME", Helper::getMapString(clan, "Name"));
        Helper::findNodeByNameSetText(_btnClanEdit, "FLEETTYPE",
                                      localized(Zarezaduv::getClanTypeText(Helper::getMapInt(clan, "Type"))));
        Helper::findNodeByNameSetText(_btnClanEdit, "#text_desc", Helper::getMapString(clan, "Desc"));
    }
    if (_head) {
        // This is the size of the whole list, whatever the filters hide.
        Helper::findNodeByNameSetText(_head, "COUNT_ALL", std::to_string(_members.size()));
    }
    // A rebuild drops the toggles, and with them the selected member's mark.
    const int selectedID = _selectedMember ? Helper::getMapInt(*_selectedMember, "ID") : 0;
    if (_layout) {
        _layout->removeAllChildren();
        if (auto* box = dynamic_cast<MenuLayoutBox*>(_layout)) {
            box->setSpacing(kListSpacing);
        }
    }
    // These pointers belong to the rows just removed. They have to go before anything calls
    // getMemberToggleByPlayerID, which reads the tag of every stored toggle.
    _memberToggles.clear();
    const int online =
        filterMembers(_members, _filterOnline, _filterRoles, _roleCounts, [this, selectedID](const VariantMap& member) {
            if (ButtonToggle* toggle = createMemberToggle(member)) {
                // 0 stands for no selection; without the first test a member with ID 0 would be
                // marked when nothing is selected.
                toggle->setToggleState(selectedID != 0 && selectedID == Helper::getMapInt(member, "ID"));
                _memberToggles.push_back(toggle);
                if (_layout) {
                    _layout->addChild(toggle);
                }
            }
        });
    // Runs after the rows are added, since the list is fitted to its content.
    layoutList();
    if (_tglOnline) {
        _tglOnline->setToggleState(_filterOnline);
        Helper::findNodeByNameSetText(_tglOnline, "COUNT", std::to_string(online));
    }
    // The counts cover all members, not just the listed ones, so a role's number stays the same
    // while filters are switched. A role without members shows 0.
    for (const auto& entry : _roleToggles) {
        entry.second->setToggleState(_filterRoles.count(entry.first) != 0);
        setCountClanRole(entry.first, countOf(_roleCounts, entry.first));
    }
}

void MenuFleetPageMembers::layoutList() {
    engine::ui::ScrollView* view = fitListInScrollView(dynamic_cast<MenuLayoutBox*>(_layout), kHeadHeight, kHeadHeight);
    if (view && _head) {
        // With the anchor's y at 1 the position means the head's top edge, so setting it to the
        // inner height puts the head at the very top of the scrolled content. The height is read
        // after the fitting, which may change it.
        _head->setAnchorPoint(engine::Vec2(_head->getAnchorPoint().x, 1.0f));
        _head->setPositionY(view->getInnerContainerSize().height);
    }
}

// Counting comes before filtering. Take a head online, one member online and one member offline,
// with online only and the member role chosen: the counts are head 1 and member 2, the result is 2
// online, and `shown` is called once, for the online member.
int MenuFleetPageMembers::filterMembers(const VariantVector& members, bool onlineOnly, const std::set<EClanRole>& roles,
                                        RoleCounts& counts, const std::function<void(const VariantMap&)>& shown) {
    counts.clear();
    int online = 0;
    for (const Variant& entry : members) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& member = entry.asValueMap();
        const EClanRole role = roleOf(member);
        ++counts[role];
        const bool isOnline = Helper::getMapBool(member, "Online");
        online += isOnline ? 1 : 0;
        // Both filters must let the member through, and an empty role set lets every role through.
        if ((isOnline || !onlineOnly) && (roles.empty() || roles.count(role) != 0)) {
            shown(member);
        }
    }
    return online;
}

bool MenuFleetPageMembers::isCapped(int cap) { return cap != INT_MAX; }

int MenuFleetPageMembers::roleCap(EClanRole role) { return capOf(Config::_clanRoleCountMax, role); }

std::string MenuFleetPageMembers::countText(int count, int cap) {
    if (!isCapped(cap)) {
        return std::to_string(count);
    }
    // Large enough for any two ints: at most 11 characters each, the slash and the end mark make
    // 24.
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", count, cap);
    return text;
}

void MenuFleetPageMembers::setCountClanRole(EClanRole role, int count) {
    // A role whose toggle was not found in the scene has no label to fill, so its count is
    // dropped.
    auto it = _roleToggles.find(role);
    auto* label = it == _roleToggles.end() ? nullptr : Helper::findNodeByName<engine::Label>(it->second, "COUNT");
    if (!label) {
        return;
    }
    setCountLabel(label, count, roleCap(role));
}

void MenuFleetPageMembers::setCountLabel(engine::Label* label, int count, int cap) {
    label->setString(countText(count, cap));
    // Being exactly at the cap is still normal: with a cap of 5, "5/5" is white and "6/5" is red.
    // The isCapped test keeps the intent plain, as no int can exceed INT_MAX.
    label->setTextColor(isCapped(cap) && count > cap ? kOverCapColour : kCountColour);
}

// All times are in seconds and the division drops the part day. An Ensign with 172800 left shows
// 2, with 86399 left shows 0, and with nothing left shows none. For other roles 259199 away gives
// -1 and 259200 gives 3.
int MenuFleetPageMembers::shownDays(int role, int ensignTimeLeft, int lastLogin, int serverTime) {
    if (role == CLAN_ROLE_ENSIGN) {
        return ensignTimeLeft >= 1 ? ensignTimeLeft / kSecondsPerDay : -1;
    }
    // A zero login time means there is nothing to measure from; counting from it would show the
    // whole server time as days away.
    if (lastLogin == 0) {
        return -1;
    }
    // A login stamped later than the server time counts as 0 seconds away, not as a negative span.
    const int away = std::max(0, serverTime - lastLogin);
    return away >= kAwaySeconds ? away / kSecondsPerDay : -1;
}

ButtonToggle* MenuFleetPageMembers::createMemberToggle(const VariantMap& member) {
    PsdScene* scene = _owner->getPsdScene();
    auto* toggle = scene ? dynamic_cast<ButtonToggle*>(scene->createNodeTreeByTemplate(kMemberTemplate)) : nullptr;
    if (!toggle) {
        KVLog("MenuFleetPageMembers::createMemberToggle() -> template missing [%s]", kMemberTemplate);
        return nullptr;
    }
    // The tag is the only link from a row to its member; tglMemberTapped and
    // getMemberToggleByPlayerID both depend on it.
    toggle->setTag(Helper::getMapInt(member, "ID"));
    toggle->setVisible(true);
    // The mark is left to setSelectedMember and updateInfo, so that a tap on the selected row does
    // not switch it off.
    toggle->toggleOnTouch = false;
    toggle->addClickEventListener([this](engine::Ref* sender) { tglMemberTapped(sender); });
    fillMemberRow(toggle, member);
    return toggle;
}

void MenuFleetPageMembers::showOnline(engine::Node* row, bool online) {
    // Both nodes are set on every call, so the two marks never show together, whatever state the
    // row was in before.
    Helper::findNodeByNameSetVisible(row, "ONLINE", online);
    Helper::findNodeByNameSetVisible(row, "OFFLINE", !online);
}

void MenuFleetPageMembers::fillMemberRow(engine::Node* row, const VariantMap& member) {
    showOnline(row, Helper::getMapBool(member, "Online"));
    const EClanRole role = roleOf(member);
    if (MenuMemberClanRole* mark = MenuMemberClanRole::create(role, 0)) {
        Helper::fineNodeByNameReplaceChild(row, "ROLEICON", mark);
    }
    GamePlayer* player = GamePlayer::getInstance();
    const int days = shownDays(role, player->getClanEnsignTimeLeft(Helper::getMapInt(member, "ClanJoinTime")),
                               Helper::getMapInt(member, "LastLogin"), GameServer::getInstance()->getServerTime());
    // The text is also set when there are no days to show, to clear what the template or an
    // earlier fill left there. 0 is a real value here and is shown.
    Helper::findNodeByNameSetText(row, "ENSIGNDAYS",
                                  days < 0 ? std::string() : std::to_string(days) + " " + localized("LS_DAYS"));
    Helper::findNodeByNameSetText(row, "NAME", Helper::getMapString(member, "Name"));
    Helper::findNodeByNameSetVisible(row, "ADMIN_MARK", Helper::getMapInt(member, "Status") > 0);
    Helper::findNodeByNameSetText(row, "NUMBER_RATING", std::to_string(Helper::getMapInt(member, "Rating")));
    Helper::findNodeByNameSetText(row, "NUMBER_ROYAL", std::to_string(Helper::getMapInt(member, "RatingRoyal")));
    if (MenuMemberIcon* icon =
            MenuMemberIcon::create(Helper::getMapInt(member, "Icon"), Helper::getMapInt(member, "Paid"), kAvatarSize)) {
        Helper::fineNodeByNameReplaceChild(row, "AVATAR", icon);
    }
}

void MenuFleetPageMembers::tglMemberTapped(engine::Ref* sender) {
    auto* toggle = dynamic_cast<ButtonToggle*>(sender);
    const int playerID = toggle ? toggle->getTag() : 0;
    KVLog("tglMemberTapped() -> playerID:%d", playerID);
    // A sender that is not a toggle gives ID 0; if no member has that ID the lookup returns null
    // and the selection is cleared.
    setSelectedMember(getMemberByIDImp(playerID));
}

// ---- The member menu

MenuFleetPageMembers::MenuRules MenuFleetPageMembers::getMenuRules(int myRole, int memberRole, bool self,
                                                                   const RoleCounts& counts, const RoleCaps& caps) {
    MenuRules rules;
    // Nobody gets these actions on their own entry, so all three stay false.
    if (self) {
        return rules;
    }
    const bool leader = myRole == CLAN_ROLE_CO_LEADER || myRole == CLAN_ROLE_HEAD;
    // Promotion and demotion move by one step in the numeric value of EClanRole, so these rules
    // depend on the order of its values. The limits keep the step between CLAN_ROLE_NONE and
    // CLAN_ROLE_HEAD.
    const int up = std::min(memberRole + 1, static_cast<int>(CLAN_ROLE_HEAD));
    const int down = std::max(memberRole - 1, static_cast<int>(CLAN_ROLE_NONE));
    // The target role needs a free place: with a cap of 2, one holder allows the promotion and two
    // do not. An uncapped target always passes, its cap being INT_MAX.
    rules.up = leader && (memberRole == CLAN_ROLE_MEMBER || memberRole == CLAN_ROLE_OFFICER) &&
               countOf(counts, up) < capOf(caps, up);
    // Demotion is held to the cap of the lower role in the same way, so a full lower role blocks
    // it.
    rules.down = leader && (memberRole == CLAN_ROLE_OFFICER || memberRole == CLAN_ROLE_CO_LEADER) &&
                 countOf(counts, down) < capOf(caps, down);
    // The comparison is strict, so players of equal role cannot remove each other.
    rules.remove = myRole > CLAN_ROLE_OFFICER && memberRole < myRole;
    return rules;
}

void MenuFleetPageMembers::showMemberMenu(bool show) {
    if (!_memberMenu) {
        return;
    }
    // A request to show is followed only while a member is selected. The return below therefore
    // also protects the dereferences of _selectedMember after it.
    _memberMenu->setVisible(show && _selectedMember != nullptr);
    if (!_memberMenu->isVisible()) {
        return;
    }
    fillMemberMenu(_memberMenu, _btnProfile, *_selectedMember);
    // Uses the role counts from the last updateInfo, which cover the whole fleet and not just the
    // filtered rows.
    applyMenuRules(getMenuRulesForPlayer(*_selectedMember, _roleCounts), _btnUp, _btnDown, _btnRemove);
}

void MenuFleetPageMembers::applyMenuRules(const MenuRules& rules, ButtonSimple* up, ButtonSimple* down,
                                          ButtonSimple* remove) {
    for (const auto& button :
         {std::make_pair(up, rules.up), std::make_pair(down, rules.down), std::make_pair(remove, rules.remove)}) {
        // Any of the buttons may be absent from the scene. A forbidden action is greyed by
        // disabling its button, not by hiding it.
        if (button.first) {
            button.first->setEnabled(button.second);
        }
    }
}

void MenuFleetPageMembers::fillMemberMenu(engine::Node* menu, ButtonSimple* profile, const VariantMap& member) {
    if (profile) {
        if (MenuMemberIcon* icon =
                MenuMemberIcon::create(Helper::getMapInt(member, "Icon"), Helper::getMapInt(member, "Paid"), 0)) {
            MenuProfile::replaceContent(profile, icon);
        }
    }
    Helper::findNodeByNameSetText(menu, "MEMBERNAME", Helper::getMapString(member, "Name"));
    Helper::findNodeByNameSetText(menu, "ROLETEXT", localized(Zarezaduv::getClanRoleText(roleOf(member))));
}

MenuFleetPageMembers::MenuRules MenuFleetPageMembers::getMenuRulesForPlayer(const VariantMap& member,
                                                                            const RoleCounts& counts) {
    GamePlayer* player = GamePlayer::getInstance();
    const bool self = Helper::getMapInt(member, "ID") == player->getPlayerID();
    // Passes the local player's role and the configured caps to getMenuRules, which itself reads
    // no global state.
    return getMenuRules(player->getClanRole(), roleOf(member), self, counts, Config::_clanRoleCountMax);
}

void MenuFleetPageMembers::btnUpTapped() {
    if (_selectedMember) {
        const int role = roleOf(*_selectedMember);
        // The highest role that can be asked for here is co-leader. The selected member's stored
        // role is not touched, so the row keeps its old mark until clanMemberRoleChanged runs.
        if (role < CLAN_ROLE_CO_LEADER) {
            GamePlayer::getInstance()->getClanManager()->setClanMemberRole(Helper::getMapInt(*_selectedMember, "ID"),
                                                                           static_cast<EClanRole>(role + 1));
        }
    }
    showMemberMenu(false);
}

void MenuFleetPageMembers::btnDownTapped() {
    if (_selectedMember) {
        const int role = roleOf(*_selectedMember);
        // Roles below officer are left alone, so the lowest role asked for is the one just under
        // officer.
        if (role >= CLAN_ROLE_OFFICER) {
            GamePlayer::getInstance()->getClanManager()->setClanMemberRole(Helper::getMapInt(*_selectedMember, "ID"),
                                                                           static_cast<EClanRole>(role - 1));
        }
    }
    showMemberMenu(false);
}

void MenuFleetPageMembers::btnRemoveTapped() {
    // The member is the one the dialog was opened for: the list may be rebuilt, and
    // the selection changed, before the confirmation comes.
    const int playerID = _selectedMember ? Helper::getMapInt(*_selectedMember, "ID") : 0;
    openOnTopmost(MenuMessage::create("LS_CLAN_MEMBER_REMOVE", "LS_CLAN_MEMBER_REMOVE_TEXT", "LS_DELETE",
                                      [playerID](engine::Node*) {
                                          // The callback holds only the number, not the page or
                                          // the member's map, so neither has to exist when the
                                          // player confirms. 0 means no member was selected, and
                                          // confirming then does nothing.
                                          if (playerID != 0) {
                                              GamePlayer::getInstance()->getClanManager()->clanLeave(playerID);
                                          }
                                      }));
    showMemberMenu(false);
}

void MenuFleetPageMembers::btnClanEditTapped() {
    openOnTopmost(
        MenuFleetEdit::create(_owner->getClan(), [this](const VariantMap& reply) { handleClanInfoChanged(reply); }));
}

void MenuFleetPageMembers::handleClanInfoChanged(const VariantMap& reply) {
    // A reply without "result" becomes -1, which lands in the default case and changes nothing.
    const int result = Helper::getMapInt(reply, "result", -1);
    const VariantMap& changed = Helper::getMapMap(reply, "clan");
    KVLog("handleClanInfoChanged() -> result[%s] name[%s]", Zarezaduv::clanResultToString(result).c_str(),
          Helper::getMapString(changed, "Name").c_str());
    switch (result) {
    case 0:
        if (reply.count("clan") != 0) {
            // Works on a copy and overwrites only the five fields below, so everything else known
            // about the fleet is kept when the copy goes to updateClan.
            VariantMap clan = _owner->getClan();
            for (const char* key : {"Name", "ShortName", "Desc"}) {
                clan[key] = Helper::getMapString(changed, key);
            }
            for (const char* key : {"Icon", "Type"}) {
                clan[key] = Helper::getMapInt(changed, key);
            }
            // The local gold is taken from the reply and not calculated here.
            GamePlayer::getInstance()->setGoldLocal(Helper::getMapInt(reply, "gold"));
            _owner->updateClan(clan);
        }
        break;
    // These three results share one general failure message; any other non-zero result leaves just
    // the log line above.
    case 1:
    case 4:
    case 5:
        openOnTopmost(MenuMessage::create("LS_EDIT_CLAN_INFO", "LS_EDIT_CLAN_INFO_FAILED", "LS_OK", {}));
        break;
    default:
        break;
    }
}

// ---- Once a second

void MenuFleetPageMembers::updateSecond(float) { updateOnlineMembers(); }

void MenuFleetPageMembers::updateOnlineMembers() {
    // Members held back by the filters have no row, so the lookup gives null for them and only
    // their data is updated.
    refreshOnline(_members, [this](int playerID) { return getMemberToggleByPlayerID(playerID); });
}

void MenuFleetPageMembers::refreshOnline(VariantVector& members, const std::function<engine::Node*(int)>& rowOf) {
    const GameServer* server = GameServer::getInstance();
    for (Variant& entry : members) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        VariantMap& member = entry.asValueMap();
        const int id = Helper::getMapInt(member, "ID");
        const bool online = server->isPlayerOnline(id);
        // Written back into the list, so the next updateInfo counts and filters by the fresh
        // state. The rows are not rebuilt here: with the online filter on, a member who leaves
        // keeps the row, marked offline, until that rebuild.
        member["Online"] = online;
        if (engine::Node* row = rowOf(id)) {
            showOnline(row, online);
        }
    }
}
