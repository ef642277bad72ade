/*
 * Ties the shared member assignment screen to a league war. The assignment given at creation is
 * kept until the fleet's members arrive, then both go to processMembers() together. A changed ship
 * goes straight to WofManager, and the back button rebuilds the page before the base class handles
 * it.
 */
#include "fleets/MenuFleetSelectMembersWof.h"

#include "fleets/MenuWofPage.h"
#include "fleets/WofManager.h"
#include "foundation/Helper.h"
#include "player/ClanManager.h"
#include "player/EClanRole.h"
#include "player/GamePlayer.h"

#include <new>

MenuFleetSelectMembersWof* MenuFleetSelectMembersWof::create(MenuWofPage* page, int maximum,
                                                             const VariantVector& assignment,
                                                             const ClassCounts& limits) {
    auto* screen = new (std::nothrow) MenuFleetSelectMembersWof(page);
    if (screen && screen->init(maximum, assignment, limits)) {
        screen->autorelease();
        return screen;
    }
    // Also reached when the allocation failed; deleting null does nothing.
    delete screen;
    return nullptr;
}

MenuFleetSelectMembersWof::MenuFleetSelectMembersWof(MenuWofPage* page) : _page(page) {}

std::string MenuFleetSelectMembersWof::getDescription() const { return "MenuFleetSelectMembersWof"; }

bool MenuFleetSelectMembersWof::init(int maximum, const VariantVector& assignment, const ClassCounts& limits) {
    // Kept first: the base asks for the members, and their reply reads it.
    _wofAssignment = assignment;
    return MenuFleetSelectMembers::init(maximum, limits);
}

void MenuFleetSelectMembersWof::requestClanMembersFree() {
    GamePlayer::getInstance()->getClanManager()->requestClanMembersWithMinRole(
        CLAN_ROLE_MEMBER, this,
        [this](const VariantMap& reply) { processMembers(Helper::getMapVector(reply, "members"), _wofAssignment); });
}

void MenuFleetSelectMembersWof::setBattleMember(int playerID, int shipID) {
    WofManager::getInstance()->wofSetWarMember(playerID, shipID);
}

bool MenuFleetSelectMembersWof::backButtonPressed() {
    // Without a page the rebuild is skipped and the button acts as in the base class. The base
    // call comes last, so no member of this class is read after it.
    if (_page) {
        _page->prepare();
    }
    return MenuFleetSelectMembers::backButtonPressed();
}
