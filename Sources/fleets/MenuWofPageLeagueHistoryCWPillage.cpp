/*
 * Adapts the shared history list to pillages: it requests the default country's pillage logs, adds
 * the city to each row and opens a popup on a tap.
 */
#include "fleets/MenuWofPageLeagueHistoryCWPillage.h"

#include "fleets/MenuWofLogCwPillage.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "ui/ButtonSimple.h"

MenuWofPageLeagueHistoryCWPillage::MenuWofPageLeagueHistoryCWPillage(MenuWofChapter* chapter, engine::Node* node,
                                                                     ButtonToggle* toggle)
    : MenuWofPageLeagueHistory(chapter, node, toggle, CLAN_LEAGUE_CONQUEROR, WOF_BATTLE_CW_PILLAGE) {
    // No logs are held yet, so this only empties the list box.
    updateInfo(false);
}

void MenuWofPageLeagueHistoryCWPillage::requestLogsImp(int lastID) {
    WofManager::requestCwPillageLogs(Config::countryIDDefault, lastID, this, replyHandler());
}

void MenuWofPageLeagueHistoryCWPillage::updateLogButton(ButtonSimple* row, const VariantMap& log) {
    MenuWofPageLeagueHistory::updateLogButton(row, log);
    updateCityInfo(row, log);
}

void MenuWofPageLeagueHistoryCWPillage::btnItemTapped(engine::Ref* sender) {
    if (const VariantMap* log = findTappedLog(sender)) {
        // The popup is made from the log itself, so nothing is requested here.
        openOnTopmost(MenuWofLogCwPillage::create(*log));
    }
}
