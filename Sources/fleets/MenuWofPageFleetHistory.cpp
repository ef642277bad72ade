#include "fleets/MenuWofPageFleetHistory.h"

#include "foundation/KVLog.h"

MenuWofPageFleetHistory::MenuWofPageFleetHistory(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_NONE) {}

void MenuWofPageFleetHistory::prepare() {
    KVLog("MenuWofPageFleetHistory::prepare() -> league [%d]", static_cast<int>(_league));
}
