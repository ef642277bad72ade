#include "fleets/MenuWofPageLeagueMap.h"

#include "foundation/KVLog.h"

MenuWofPageLeagueMap::MenuWofPageLeagueMap(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_CONQUEROR) {}

void MenuWofPageLeagueMap::prepare() {
    KVLog("MenuWofPageLeagueMap::prepare() -> league [%d]", static_cast<int>(_league));
}
