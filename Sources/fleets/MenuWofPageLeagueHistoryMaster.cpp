#include "fleets/MenuWofPageLeagueHistoryMaster.h"

#include "foundation/KVLog.h"

MenuWofPageLeagueHistoryMaster::MenuWofPageLeagueHistoryMaster(MenuWofChapter* chapter, engine::Node* node,
                                                               ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_MASTER) {}

void MenuWofPageLeagueHistoryMaster::prepare() {
    KVLog("MenuWofPageLeagueHistoryMaster::prepare() -> league [%d]", static_cast<int>(_league));
}
