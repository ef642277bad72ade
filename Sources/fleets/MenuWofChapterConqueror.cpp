/*
 * Fills the Conqueror chapter with its four pages and opens on the map. It builds directly on
 * MenuWofChapter, so a war does not change its page.
 */
#include "fleets/MenuWofChapterConqueror.h"

#include "fleets/MenuWofPageLeagueFleets.h"
#include "fleets/MenuWofPageLeagueHistoryCWPillage.h"
#include "fleets/MenuWofPageLeagueHistoryCWWar.h"
#include "fleets/MenuWofPageLeagueMap.h"

MenuWofChapterConqueror::MenuWofChapterConqueror(MenuWof* owner, engine::Node* node, ButtonToggle* toggle)
    : MenuWofChapter(owner, node, toggle, CLAN_LEAGUE_CONQUEROR) {
    addPage(new MenuWofPageLeagueMap(this, findInChapter("MAP_AFRICA"), findTabInTop("#toggle_map")));
    addPage(new MenuWofPageLeagueFleets(this, findInChapter("#scrollV_#fullHeight_list"), findTabInTop("#toggle_list"),
                                        CLAN_LEAGUE_CONQUEROR));
    addPage(new MenuWofPageLeagueHistoryCWWar(this, findInChapter("#scrollV_#fullHeight_history"),
                                              findTabInTop("#toggle_history")));
    addPage(new MenuWofPageLeagueHistoryCWPillage(this, findInChapter("#scrollV_#fullHeight_pillage"),
                                                  findTabInTop("#toggle_pillage")));
    // Index 0 is the map because it was added first. The chapter is still inactive here, so the
    // page is prepared later, when the chapter is shown.
    setCurrPage(0);
}
