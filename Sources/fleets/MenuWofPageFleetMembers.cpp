#include "fleets/MenuWofPageFleetMembers.h"

#include "foundation/KVLog.h"

MenuWofPageFleetMembers::MenuWofPageFleetMembers(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_NONE) {}

void MenuWofPageFleetMembers::prepare() {
    KVLog("MenuWofPageFleetMembers::prepare() -> league [%d]", static_cast<int>(_league));
}
