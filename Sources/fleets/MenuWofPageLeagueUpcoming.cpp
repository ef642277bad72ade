#include "fleets/MenuWofPageLeagueUpcoming.h"

#include "foundation/KVLog.h"

MenuWofPageLeagueUpcoming::MenuWofPageLeagueUpcoming(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle,
                                                     EClanLeague league)
    : MenuWofPage(chapter, node, toggle, league) {}

void MenuWofPageLeagueUpcoming::prepare() {
    KVLog("MenuWofPageLeagueUpcoming::prepare() -> league [%d]", static_cast<int>(_league));
}
