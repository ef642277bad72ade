/*
 * Supplies the Master league's pages and join rule. Showing the button and accepting the tap are
 * decided separately: season, league and rank control visibility, while the Expert rating and the
 * Master round are checked on the tap, so that the player gets a message giving the reason for a
 * refusal.
 */
#include "fleets/MenuWofChapterMaster.h"

#include "fleets/MenuWofPageLeagueBattle.h"
#include "fleets/MenuWofPageLeagueFleets.h"
#include "fleets/MenuWofPageLeagueHistoryMaster.h"
#include "fleets/MenuWofPageLeagueUpcoming.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"

MenuWofChapterMaster::MenuWofChapterMaster(MenuWof* owner, engine::Node* node, ButtonToggle* toggle)
    : MenuWofChapterLeague(owner, node, toggle, CLAN_LEAGUE_MASTER) {
    addPage(new MenuWofPageLeagueFleets(this, findInChapter("#scrollV_#fullHeight_list"), findTabInTop("#toggle_list"),
                                        _league));
    addPage(new MenuWofPageLeagueHistoryMaster(this, findInChapter("#scrollV_#fullHeight_history"),
                                               findTabInTop("#toggle_history")));
    addPage(new MenuWofPageLeagueUpcoming(this, findInChapter("#scrollV_#fullHeight_upcoming"),
                                          findTabInTop("#toggle_upcoming"), _league));
    // Has to be added last, after the upcoming page, because the base opens the last page during a
    // war of this league.
    addPage(new MenuWofPageLeagueBattle(this, findInChapter("#scrollV_#fullHeight_battle"),
                                        findTabInTop("#toggle_battle"), _league));
    // Needs all four pages in place and the override of isJoinShownNow below, hence the call at
    // the end of this constructor.
    finishConstruction();
}

bool MenuWofChapterMaster::isJoinShown(bool seasonActive, EClanLeague fleetLeague, bool coLeader) {
    // Master is entered from Expert: a co-leader's fleet in no league does not see the button, nor
    // does one already in Master.
    return seasonActive && fleetLeague == CLAN_LEAGUE_EXPERT && coLeader;
}

bool MenuWofChapterMaster::isJoinShownNow() const {
    const ClanManager* clans = GamePlayer::getInstance()->getClanManager();
    return isJoinShown(WofManager::getInstance()->isSeasonActive(), clans->getClanLeague(),
                       clans->checkPlayerPrivileges(CLAN_ROLE_CO_LEADER));
}

void MenuWofChapterMaster::btnJoinTapped(engine::Ref*) {
    ClanManager* clans = GamePlayer::getInstance()->getClanManager();
    GameLogic* logic = GameLogic::getInstance();
    // The rating is tested first, so a fleet that fails both tests is told about its rating. A
    // rating equal to the configured limit passes.
    if (clans->getClanRatingValue(CLAN_LEAGUE_EXPERT) < Config::get(ConfigKey::ExpertRatingForMasterJoin)) {
        // A round other than 0 means that the Master league is already under way and takes no new
        // fleets.
        logic->showMenuMessage("LS_INSUFFICIENT_EXPERT_RATING", "LS_ATTENTION");
    } else if (WofManager::getInstance()->getMasterRound() != 0) {
        logic->showMenuMessage("LS_MASTER_ALREADY_STARTED", "LS_ATTENTION");
    } else {
        clans->clanJoinToLeague(CLAN_LEAGUE_MASTER);
    }
}
