/*
 * Gives the shared history list the Expert league's request and leaves paging, rows and taps to
 * the base.
 */
#include "fleets/MenuWofPageLeagueHistoryExpert.h"

#include "fleets/WofManager.h"

MenuWofPageLeagueHistoryExpert::MenuWofPageLeagueHistoryExpert(MenuWofChapter* chapter, engine::Node* node,
                                                               ButtonToggle* toggle)
    : MenuWofPageLeagueHistory(chapter, node, toggle, CLAN_LEAGUE_EXPERT, WOF_BATTLE_EXPERT) {
    // Clears the list box before the first reply.
    updateInfo(false);
}

void MenuWofPageLeagueHistoryExpert::requestLogsImp(int lastID) {
    WofManager::requestExpertLogs(lastID, this, replyHandler());
}
