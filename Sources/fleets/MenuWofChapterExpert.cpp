/*
 * Supplies the Expert league's pages and its join rule to the shared league chapter. The base asks
 * isJoinShownNow each second, which feeds live values into the static rule, and a tap sends the
 * request to join.
 */
#include "fleets/MenuWofChapterExpert.h"

#include "fleets/MenuWofPageLeagueBattle.h"
#include "fleets/MenuWofPageLeagueFleets.h"
#include "fleets/MenuWofPageLeagueHistoryExpert.h"
#include "fleets/WofManager.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

MenuWofChapterExpert::MenuWofChapterExpert(MenuWof* owner, engine::Node* node, ButtonToggle* toggle)
    : MenuWofChapterLeague(owner, node, toggle, CLAN_LEAGUE_EXPERT) {
    addPage(new MenuWofPageLeagueFleets(this, findInChapter("#scrollV_#fullHeight_list"), findTabInTop("#toggle_list"),
                                        _league));
    addPage(new MenuWofPageLeagueHistoryExpert(this, findInChapter("#scrollV_#fullHeight_history"),
                                               findTabInTop("#toggle_history")));
    // Must stay the last page: selectDefaultPage opens getPageCount() - 1, here 2, during a war of
    // this league.
    addPage(new MenuWofPageLeagueBattle(this, findInChapter("#scrollV_#fullHeight_battle"),
                                        findTabInTop("#toggle_battle"), _league));
    // Cannot move into the base constructor, where the pure virtual isJoinShownNow has no override
    // yet and no page exists.
    finishConstruction();
}

bool MenuWofChapterExpert::isJoinShown(bool seasonActive, EClanLeague fleetLeague, bool officer) {
    // An officer's fleet in no league sees the button in season; once it is in Expert or Master,
    // the second test hides it.
    return seasonActive && fleetLeague == CLAN_LEAGUE_NONE && officer;
}

bool MenuWofChapterExpert::isJoinShownNow() const {
    const ClanManager* clans = GamePlayer::getInstance()->getClanManager();
    return isJoinShown(WofManager::getInstance()->isSeasonActive(), clans->getClanLeague(),
                       clans->checkPlayerPrivileges(CLAN_ROLE_OFFICER));
}

void MenuWofChapterExpert::btnJoinTapped(engine::Ref*) {
    GamePlayer::getInstance()->getClanManager()->clanJoinToLeague(CLAN_LEAGUE_EXPERT);
}
