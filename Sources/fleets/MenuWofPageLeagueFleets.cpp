#include "fleets/MenuWofPageLeagueFleets.h"

#include "foundation/KVLog.h"

MenuWofPageLeagueFleets::MenuWofPageLeagueFleets(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle,
                                                 EClanLeague league)
    : MenuWofPage(chapter, node, toggle, league) {}

void MenuWofPageLeagueFleets::prepare() {
    KVLog("MenuWofPageLeagueFleets::prepare() -> league [%d]", static_cast<int>(_league));
}
