#include "fleets/MenuWofPageLeagueHistoryExpert.h"

#include "foundation/KVLog.h"

MenuWofPageLeagueHistoryExpert::MenuWofPageLeagueHistoryExpert(MenuWofChapter* chapter, engine::Node* node,
                                                               ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_EXPERT) {}

void MenuWofPageLeagueHistoryExpert::prepare() {
    KVLog("MenuWofPageLeagueHistoryExpert::prepare() -> league [%d]", static_cast<int>(_league));
}
