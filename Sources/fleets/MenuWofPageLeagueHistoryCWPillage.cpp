#include "fleets/MenuWofPageLeagueHistoryCWPillage.h"

#include "foundation/KVLog.h"

MenuWofPageLeagueHistoryCWPillage::MenuWofPageLeagueHistoryCWPillage(MenuWofChapter* chapter, engine::Node* node,
                                                                     ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_CONQUEROR) {}

void MenuWofPageLeagueHistoryCWPillage::prepare() {
    KVLog("MenuWofPageLeagueHistoryCWPillage::prepare() -> league [%d]", static_cast<int>(_league));
}
