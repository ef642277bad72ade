/*
 * Shows the fleet's members as filtered rows and runs the menu that changes or removes a member.
 * prepare fetches the list into _members; fetched data, filter changes and role notices all end in
 * updateInfo, which rebuilds the rows and refreshes the counts. Rows carry the player ID as their
 * tag, which links taps, online marks and the selected member to the list. Menu actions only send
 * requests through the clan manager; the local list changes when a notice or a new reply arrives.
 */
#include "fleets/MenuWofPageFleetMembers.h"

#include "battle/scene/BattleScene.h"
#include "community/MenuProfile.h"
#include "engine/Label.h"
#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <functional>

namespace {

EClanRole roleOf(const VariantMap& member) { return static_cast<EClanRole>(Helper::getMapInt(member, "ClanRole")); }

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

} // namespace

MenuWofPageFleetMembers::MenuWofPageFleetMembers(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_NONE) {
    // Both find methods use _node, and findMemberMenu also _layout, which the base constructor has
    // already set.
    findFilter();
    findMemberMenu();
    // The list box is searched inside the scroll view only, so a box of the same name elsewhere in
    // the panel is not taken by mistake.
    engine::Node* view = node ? Helper::findNodeByName(node, "#scrollV_#fullHeight") : nullptr;
    _listBox = view ? Helper::findNodeByName<MenuLayoutBox>(view, "#layoutV_top") : nullptr;
}

void MenuWofPageFleetMembers::findFilter() {
    _filter = _node ? Helper::findNodeByName(_node, "filter") : nullptr;
    if (!_filter) {
        return;
    }
    _tglOnline = Helper::findNodeByName<ButtonToggle>(_filter, "#toggle_online");
    if (_tglOnline) {
        _tglOnline->addClickEventListener([this](engine::Ref* sender) { tglFilterOnlineTapped(sender); });
    }
    for (const auto& entry : MenuFleetPageMembers::kRoleToggleNames) {
        if (auto* toggle = Helper::findNodeByName<ButtonToggle>(_filter, entry.name)) {
            // The tag carries the role to tglFilterClanRoleTapped, so one handler serves all role
            // toggles. Roles whose toggle is missing in the layout get no entry in the map.
            toggle->setTag(entry.role);
            toggle->addClickEventListener([this](engine::Ref* sender) { tglFilterClanRoleTapped(sender); });
            _roleToggles[entry.role] = toggle;
        }
    }
}

void MenuWofPageFleetMembers::findMemberMenu() {
    _memberMenu = _node ? Helper::findNodeByName(_node, "MEMBERMENU") : nullptr;
    // The menu may lie outside the page's own panel, so the whole layout is searched as a second
    // choice.
    if (!_memberMenu && _layout) {
        _memberMenu = _layout->getChildByNameRecursive("MEMBERMENU");
    }
    if (!_memberMenu) {
        return;
    }
    _memberMenu->setVisible(false);
    // Finds a menu button and connects its handler. It returns null for a missing button, so the
    // stored button pointers can be null. It uses _memberMenu and may only run after the null
    // check above.
    const auto button = [this](const char* name, const std::function<void(engine::Ref*)>& tapped) {
        auto* found = Helper::findNodeByName<ButtonSimple>(_memberMenu, name);
        if (found) {
            found->addClickEventListener(tapped);
        }
        return found;
    };
    _btnProfile = button("#button_profile", [this](engine::Ref*) {
        // 0 means that no member has been chosen yet.
        if (_selectedMember != 0) {
            openOnTopmost(MenuProfile::create(_selectedMember));
        }
    });
    button("#button_close", [this](engine::Ref*) { showMemberMenu(_selectedMember, false); });
    _btnUp = button("#button_up", [this](engine::Ref* sender) { btnMemberIncreaseTapped(sender); });
    _btnDown = button("#button_down", [this](engine::Ref* sender) { btnMemberDecreaseTapped(sender); });
    _btnRemove = button("#button_remove", [this](engine::Ref* sender) { btnMemberRemoveTapped(sender); });
}

// ---- Data

void MenuWofPageFleetMembers::prepare() {
    ConquerManager::getInstance()->requestClanMembersAll(false, this, [this](const VariantMap& reply) {
        // A reply during a battle is ignored and the old list stays. Otherwise the assignment
        // below replaces all entries, so a pointer from getMemberByIDImp must not be kept across
        // it.
        if (BattleScene::_instance) {
            return;
        }
        _members = getReplyList(reply, "members", kMaxMembers);
        updateInfo();
    });
}

void MenuWofPageFleetMembers::clanChanged(int, const VariantMap&, const std::string& reason, int) {
    // After someone leaves, the list is fetched again instead of being edited here; other reasons
    // are ignored.
    if (reason == "clanLeave") {
        prepare();
    }
}

void MenuWofPageFleetMembers::clanMemberRoleChanged(int, int, int memberPlayerID, EClanRole role) {
    // The role is changed in the stored entry without a new request. The rebuild is needed because
    // role counts and filters depend on it. A player who is not in the list is ignored.
    if (VariantMap* member = getMemberByIDImp(memberPlayerID)) {
        (*member)["ClanRole"] = static_cast<int>(role);
        updateInfo();
    }
}

// Returns a pointer into _members, so writing through it changes the list itself. Entries that are
// not maps are skipped, the first match wins, and an unknown ID gives null.
VariantMap* MenuWofPageFleetMembers::getMemberByIDImp(int playerID) {
    for (Variant& entry : _members) {
        if (entry.getType() == Variant::Type::MAP && Helper::getMapInt(entry.asValueMap(), "ID") == playerID) {
            return &entry.asValueMap();
        }
    }
    return nullptr;
}

VariantMap MenuWofPageFleetMembers::getMemberByID(int playerID) const {
    // The cast only lets this const method reuse the search; the entry is copied and not changed.
    // An empty map means not found.
    const VariantMap* member = const_cast<MenuWofPageFleetMembers*>(this)->getMemberByIDImp(playerID);
    return member ? *member : VariantMap();
}

// Searches only the rows now built, so a member hidden by a filter gives null even though _members
// holds an entry for that player.
ButtonSimple* MenuWofPageFleetMembers::getMemberButtonByPlayerID(int playerID) const {
    for (ButtonSimple* button : _memberButtons) {
        if (button->getTag() == playerID) {
            return button;
        }
    }
    return nullptr;
}

ButtonToggle* MenuWofPageFleetMembers::getRoleToggle(EClanRole role) const {
    const auto found = _roleToggles.find(role);
    return found == _roleToggles.end() ? nullptr : found->second;
}

// ---- Filters

void MenuWofPageFleetMembers::setFilterOnline(bool on) {
    _filterOnline = on;
    updateInfo();
}

void MenuWofPageFleetMembers::setFilterClanRole(EClanRole role, bool on) {
    // The roles form a set, so switching the same role on twice or off twice changes nothing more.
    if (on) {
        _filterRoles.insert(role);
    } else {
        _filterRoles.erase(role);
    }
    updateInfo();
}

void MenuWofPageFleetMembers::tglFilterOnlineTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<ButtonToggle*>(sender)) {
        setFilterOnline(toggle->getToggleState());
    }
}

void MenuWofPageFleetMembers::tglFilterClanRoleTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<ButtonToggle*>(sender)) {
        setFilterClanRole(static_cast<EClanRole>(toggle->getTag()), toggle->getToggleState());
    }
}

// ---- The list

void MenuWofPageFleetMembers::updateInfo() {
    if (_listBox) {
        _listBox->removeAllChildren();
        _listBox->setSpacing(kListSpacing);
    }
    // The old row pointers go together with the old rows; online marks and lookups must not reach
    // a removed row.
    _memberButtons.clear();
    // One pass yields three results: the callback builds a row for a member that passes the
    // filters, _roleCounts receives the counts per role, and the return value is the number
    // online. The labels below therefore have to be set after this call.
    const int online = MenuFleetPageMembers::filterMembers(_members, _filterOnline, _filterRoles, _roleCounts,
                                                           [this](const VariantMap& member) {
                                                               if (ButtonSimple* row = createMemberButton(member)) {
                                                                   _memberButtons.push_back(row);
                                                                   if (_listBox) {
                                                                       _listBox->addChild(row);
                                                                   }
                                                               }
                                                           });
    layoutList();
    if (_tglOnline) {
        // The toggles are set from the stored filter state, so they also agree with it when a
        // filter was changed by a direct call and not by a tap.
        _tglOnline->setToggleState(_filterOnline);
    }
    setCountOnline(online);
    for (const auto& entry : _roleToggles) {
        entry.second->setToggleState(_filterRoles.count(entry.first) != 0);
        const auto count = _roleCounts.find(entry.first);
        // A role without an entry in the counts shows 0 instead of keeping its old number.
        setCountClanRole(entry.first, count == _roleCounts.end() ? 0 : count->second);
    }
}

void MenuWofPageFleetMembers::layoutList() {
    const float top = layoutListInView(_listBox, kFilterHeight);
    // The filter's top edge goes to the top of the scroll container and the list starts
    // kFilterHeight below. In a container 1230 high, the filter's top is at 1230 and the list's at
    // 1230 - 230 = 1000. A height of 0 means no scroll view, and the filter stays where the layout
    // put it.
    if (top > 0.0f) {
        anchorTop(_filter, top);
    }
}

void MenuWofPageFleetMembers::setCountOnline(int count) {
    if (_tglOnline) {
        Helper::findNodeByNameSetText(_tglOnline, "COUNT", std::to_string(count));
    }
}

void MenuWofPageFleetMembers::setCountClanRole(EClanRole role, int count) {
    ButtonToggle* toggle = getRoleToggle(role);
    // Nothing is written when the role has no toggle or its toggle has no "COUNT" label.
    if (auto* label = toggle ? Helper::findNodeByName<engine::Label>(toggle, "COUNT") : nullptr) {
        MenuFleetPageMembers::setCountLabel(label, count, MenuFleetPageMembers::roleCap(role));
    }
}

ButtonSimple* MenuWofPageFleetMembers::createMemberButton(const VariantMap& member) {
    auto* row = _layout ? dynamic_cast<ButtonSimple*>(_layout->createNodeTreeByTemplate(kMemberTemplate)) : nullptr;
    if (!row) {
        KVLog("MenuWofPageFleetMembers::createMemberButton() -> template missing [%s]", kMemberTemplate);
        return nullptr;
    }
    row->setVisible(true);
    // The player ID in the tag is what btnItemTapped and getMemberButtonByPlayerID rely on.
    row->setTag(Helper::getMapInt(member, "ID"));
    row->addClickEventListener([this](engine::Ref* sender) { btnItemTapped(sender); });
    MenuFleetPageMembers::fillMemberRow(row, member);
    return row;
}

void MenuWofPageFleetMembers::updateSecond(float) { updateOnlineMembers(); }

void MenuWofPageFleetMembers::updateOnlineMembers() {
    // The rows are updated in place, without a rebuild. The lookup gives null for members the
    // filters left out.
    MenuFleetPageMembers::refreshOnline(_members, [this](int playerID) { return getMemberButtonByPlayerID(playerID); });
}

// ---- The member menu

void MenuWofPageFleetMembers::btnItemTapped(engine::Ref* sender) {
    if (auto* row = dynamic_cast<engine::Node*>(sender)) {
        showMemberMenu(row->getTag(), true);
    }
}

// Selects the member and opens or closes the menu for that player. The selection is stored before
// anything else and survives closing, because the menu buttons act on _selectedMember and not on a
// row.
void MenuWofPageFleetMembers::showMemberMenu(int playerID, bool show) {
    _selectedMember = playerID;
    const VariantMap* member = getMemberByIDImp(playerID);
    if (!_memberMenu) {
        return;
    }
    // The menu opens only for a member still in the list. Past the visibility check below, member
    // is therefore not null and can be dereferenced.
    _memberMenu->setVisible(show && member != nullptr);
    if (!_memberMenu->isVisible()) {
        return;
    }
    MenuFleetPageMembers::fillMemberMenu(_memberMenu, _btnProfile, *member);
    // The rules depend on the role counts as well as on the member, so they use the counts left by
    // the last updateInfo.
    MenuFleetPageMembers::applyMenuRules(MenuFleetPageMembers::getMenuRulesForPlayer(*member, _roleCounts), _btnUp,
                                         _btnDown, _btnRemove);
}

void MenuWofPageFleetMembers::btnMemberIncreaseTapped(engine::Ref*) {
    if (const VariantMap* member = getMemberByIDImp(_selectedMember)) {
        const int role = roleOf(*member);
        // The upper bound is checked here whatever state the button has: an officer is raised one
        // step, to CLAN_ROLE_OFFICER + 1, and a role above officer is left alone. The row changes
        // only when clanMemberRoleChanged reports the new role.
        if (role <= CLAN_ROLE_OFFICER) {
            clans()->setClanMemberRole(_selectedMember, static_cast<EClanRole>(role + 1));
        }
    }
    showMemberMenu(_selectedMember, false);
}

void MenuWofPageFleetMembers::btnMemberDecreaseTapped(engine::Ref*) {
    if (const VariantMap* member = getMemberByIDImp(_selectedMember)) {
        const int role = roleOf(*member);
        // The lowest role that can be requested is CLAN_ROLE_MEMBER: from CLAN_ROLE_MEMBER + 1 the
        // step down is sent, from CLAN_ROLE_MEMBER nothing is.
        if (role > CLAN_ROLE_MEMBER) {
            clans()->setClanMemberRole(_selectedMember, static_cast<EClanRole>(role - 1));
        }
    }
    showMemberMenu(_selectedMember, false);
}

void MenuWofPageFleetMembers::btnMemberRemoveTapped(engine::Ref*) {
    // The member is the one the dialog was opened for: the list may be fetched again,
    // and another member chosen, before the confirmation comes.
    const int playerID = getMemberByIDImp(_selectedMember) ? _selectedMember : 0;
    // The callback captures the ID by value and not the page, so it does not need the page to
    // exist when the player confirms. With an ID of 0, confirming sends nothing.
    openOnTopmost(MenuMessage::create("LS_CLAN_MEMBER_REMOVE", "LS_CLAN_MEMBER_REMOVE_TEXT", "LS_DELETE",
                                      [playerID](engine::Node*) {
                                          if (playerID != 0) {
                                              clans()->clanLeave(playerID);
                                          }
                                      }));
    showMemberMenu(_selectedMember, false);
}
