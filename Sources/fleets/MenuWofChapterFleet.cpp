/*
 * Shows the player's own fleet: name and emblem on the tab, two pages, the battle-hour toggle and
 * the inventory button. The name, emblem and button visibility are set during construction, while
 * the battle hour is read again whenever the fleet, a conquest war or a pillage changes. Popups go
 * on the topmost node rather than into the chapter.
 */
#include "fleets/MenuWofChapterFleet.h"

#include "engine/Node.h"
#include "fleets/FleetBattleWindow.h"
#include "fleets/MenuFleetDistribution.h"
#include "fleets/MenuWofPageFleetHistory.h"
#include "fleets/MenuWofPageFleetMembers.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

namespace {

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

} // namespace

// Passing CLAN_LEAGUE_NONE makes the base skip the rating, and it is also the value by which the
// screen finds this chapter.
MenuWofChapterFleet::MenuWofChapterFleet(MenuWof* owner, engine::Node* node, ButtonToggle* toggle)
    : MenuWofChapter(owner, node, toggle, CLAN_LEAGUE_NONE) {
    ClanManager* manager = clans();
    if (_toggle) {
        Helper::findNodeByNameSetText(_toggle, "FLEETNAMESHORT", manager->getClanShortName());
        const std::string mark = Zarezaduv::getInstance()->getClanMarkFileName(manager->getClanIcon());
        // Without a file name for the emblem the icon keeps the texture from the layout.
        if (!mark.empty()) {
            Helper::findNodeByNameSetTexture(_toggle, "ICON", mark);
        }
    }
    addPage(new MenuWofPageFleetMembers(this, findInChapter("MEMBERS"), findTabInTop("#toggle_list")));
    addPage(new MenuWofPageFleetHistory(this, findInChapter("#scrollV_#fullHeight_history"),
                                        findTabInTop("#toggle_history")));
    _tglTimeZone = findTabInTop("#toggle_timezone");
    if (_tglTimeZone) {
        // A tap opens the battle-hour choice instead of switching between two states, so the
        // toggle must not flip by itself.
        _tglTimeZone->toggleOnTouch = false;
        _tglTimeZone->addClickEventListener([this](engine::Ref* sender) { tglTimeZoneTapped(sender); });
    }
    // Looked up in the whole chapter, unlike the time-zone toggle, which is expected in the top
    // strip.
    _btnInventory = dynamic_cast<ButtonSimple*>(findInChapter("#button_inventory"));
    if (_btnInventory) {
        _btnInventory->addClickEventListener([this](engine::Ref* sender) { btnInventoryTapped(sender); });
        _btnInventory->setVisible(manager->checkPlayerPrivileges(CLAN_ROLE_HEAD));
    }
    setCurrPage(0);
    updateTglTimeZone();
}

void MenuWofChapterFleet::clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) {
    MenuWofChapter::clanChanged(clanID, clan, reason, senderID);
    // Same filter as in the base: other fleets' changes are skipped, and 0 does not count as the
    // player's fleet.
    if (clanID != 0 && clanID == clans()->getClanID()) {
        updateTglTimeZone();
    }
}

// The event's data is not used; whether the hour may be set and which hour applies are both asked
// again from the ClanManager.
void MenuWofChapterFleet::cwWarChanged(const VariantMap&, const std::string&, int) { updateTglTimeZone(); }

void MenuWofChapterFleet::cwPillageChanged(const VariantMap&, const std::string&, int) { updateTglTimeZone(); }

void MenuWofChapterFleet::updateTglTimeZone() {
    if (_tglTimeZone) {
        // Disabled while the hour may not be changed, though the line below still shows the
        // current hour.
        _tglTimeZone->setEnabled(clans()->checkCanSetClanBattleHour());
        FleetBattleWindow::showOnToggle(_tglTimeZone, clans()->getClanBattleHour());
    }
}

void MenuWofChapterFleet::tglTimeZoneTapped(engine::Ref*) { FleetBattleWindow::openBattleHourChoice(kPopupZ); }

void MenuWofChapterFleet::btnInventoryTapped(engine::Ref*) { openOnTopmost(MenuFleetDistribution::create()); }

void MenuWofChapterFleet::openOnTopmost(engine::Node* popup) const {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    // Does nothing when either the popup or a topmost node is missing.
    if (popup && topmost) {
        topmost->addChild(popup, kPopupZ);
    }
}
