/*
 * Adapts the shared history list to conquest wars, with its own request for the default country, a
 * city on each row and a popup in place of the playback.
 */
#include "fleets/MenuWofPageLeagueHistoryCWWar.h"

#include "fleets/MenuWofLogCwWar.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "ui/ButtonSimple.h"

MenuWofPageLeagueHistoryCWWar::MenuWofPageLeagueHistoryCWWar(MenuWofChapter* chapter, engine::Node* node,
                                                             ButtonToggle* toggle)
    : MenuWofPageLeagueHistory(chapter, node, toggle, CLAN_LEAGUE_CONQUEROR, WOF_BATTLE_CW_WAR) {
    updateInfo(false);
}

void MenuWofPageLeagueHistoryCWWar::requestLogsImp(int lastID) {
    WofManager::requestCwWarLogs(Config::countryIDDefault, lastID, this, replyHandler());
}

void MenuWofPageLeagueHistoryCWWar::updateLogButton(ButtonSimple* row, const VariantMap& log) {
    MenuWofPageLeagueHistory::updateLogButton(row, log);
    updateCityInfo(row, log);
}

void MenuWofPageLeagueHistoryCWWar::btnItemTapped(engine::Ref* sender) {
    // On null findTappedLog() has already told the player, so nothing more is shown here.
    if (const VariantMap* log = findTappedLog(sender)) {
        openOnTopmost(MenuWofLogCwWar::create(*log));
    }
}
