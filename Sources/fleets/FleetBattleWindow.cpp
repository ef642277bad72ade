/*
 * Fills a toggle's texts and its open or closed marks from ClanManager's view of the battle hour,
 * and answers the tap with either the choice popup or a message. Both functions read the state
 * anew on each call and keep none, so a toggle shows the time of its last showOnToggle call until
 * that is called again.
 */
#include "fleets/FleetBattleWindow.h"

#include "engine/Node.h"
#include "fleets/MenuFleetBattleHour.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonToggle.h"

#include <cstdio>
#include <string>
#include <utility>

void FleetBattleWindow::showOnToggle(ButtonToggle* toggle, int battleHour) {
    if (!toggle) {
        return;
    }
    ClanManager* clans = GamePlayer::getInstance()->getClanManager();
    const std::pair<int, int> local = ClanManager::getClanBattleHourRangeLocal(battleHour);
    // Two ints of at most 11 characters, the fixed text and the final zero need 28 bytes, so 32
    // hold any pair.
    char value[32];
    std::snprintf(value, sizeof(value), "%ih - %ih", local.first, local.second);
    Helper::findNodeByNameSetText(toggle, "VALUE", value);
    const bool open = clans->isClanBattleOpen(battleHour);
    Helper::findNodeByNameSetVisible(toggle, "OPEN", open);
    Helper::findNodeByNameSetVisible(toggle, "CLOSED", !open);
    const int seconds = open ? clans->getClanTimeToBattleClose(battleHour) : clans->getClanTimeToBattleOpen(battleHour);
    Helper::findNodeByNameSetText(toggle, "DAYS", Helper::SecondsToTimeString(seconds));
}

void FleetBattleWindow::openBattleHourChoice(int popupZ) {
    ClanManager* clans = GamePlayer::getInstance()->getClanManager();
    if (!clans->checkCanSetClanBattleHour()) {
        return;
    }
    GameLogic* logic = GameLogic::getInstance();
    const int locked = clans->getTimeToBattleHourUnlock();
    // The lock time is in seconds: 0 or less opens the choice, 1 or more leads to the message
    // below.
    if (locked < 1) {
        engine::Node* topmost = logic->getTopmost();
        MenuFleetBattleHour* choice = MenuFleetBattleHour::create();
        if (topmost && choice) {
            topmost->addChild(choice, popupZ);
        }
        return;
    }
    const std::string text = LocalizationSystem::getInstance()->getLocalizedString("LS_TIMEZONE_CAN_BE_CHANGED_AFTER") +
                             " " + Helper::SecondsToTimeString(locked);
    logic->showMenuMessage(text, "LS_ATTENTION");
}
