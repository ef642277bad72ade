#include "fleets/MenuWofPageLeagueHistoryCWWar.h"

#include "foundation/KVLog.h"

MenuWofPageLeagueHistoryCWWar::MenuWofPageLeagueHistoryCWWar(MenuWofChapter* chapter, engine::Node* node,
                                                             ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_CONQUEROR) {}

void MenuWofPageLeagueHistoryCWWar::prepare() {
    KVLog("MenuWofPageLeagueHistoryCWWar::prepare() -> league [%d]", static_cast<int>(_league));
}
