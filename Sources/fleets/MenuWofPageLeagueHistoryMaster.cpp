/*
 * Gives the shared history list the Master league's request; the base does the paging, the rows
 * and the playback.
 */
#include "fleets/MenuWofPageLeagueHistoryMaster.h"

#include "fleets/WofManager.h"

MenuWofPageLeagueHistoryMaster::MenuWofPageLeagueHistoryMaster(MenuWofChapter* chapter, engine::Node* node,
                                                               ButtonToggle* toggle)
    : MenuWofPageLeagueHistory(chapter, node, toggle, CLAN_LEAGUE_MASTER, WOF_BATTLE_MASTER) {
    // Starts with an empty list box.
    updateInfo(false);
}

void MenuWofPageLeagueHistoryMaster::requestLogsImp(int lastID) {
    WofManager::requestMasterLogs(lastID, this, replyHandler());
}
