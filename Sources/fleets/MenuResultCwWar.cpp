/*
 * Builds the result screen of a conquest-war battle and chooses where it leads. Closing reads the
 * last war from ConquerManager rather than from the game-over data, so the map opens on that war's
 * city.
 */
#include "fleets/MenuResultCwWar.h"

#include "fleets/ConquerManager.h"
#include "fleets/MenuCWBottomInfo.h"
#include "fleets/MenuCWCountry.h"
#include "fleets/MenuWof.h"
#include "foundation/Helper.h"
#include "player/EClanLeague.h"

#include <new>

MenuResultCwWar* MenuResultCwWar::create(int playTime, const VariantMap& gameOverData) {
    auto* layer = new (std::nothrow) MenuResultCwWar(playTime, gameOverData);
    if (!layer || !layer->initResult(kLayout)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::string MenuResultCwWar::getDescription() const { return "MenuResultCwWar"; }

void MenuResultCwWar::close() {
    ConquerManager* manager = ConquerManager::getInstance();
    const VariantMap& war = manager->_lastWar;
    if (war.empty()) {
        transitionTo(MenuWof::create(CLAN_LEAGUE_CONQUEROR));
        return;
    }
    const int cityID = ConquerManager::getWarDefenderCityID(war);
    MenuSceneLayer* screen = createConquestScreen(cityID, "MenuResultCwWar");
    auto* map = dynamic_cast<MenuCWCountry*>(screen);
    MenuCWBottomInfo* info = map ? map->getBottomInfo() : nullptr;
    // All three conditions must hold for the announcement. A completed war the attacker lost, or a
    // screen that is not a MenuCWCountry, still gets its transition, just without the banner.
    if (info && manager->_lastWarCompleted && manager->_lastWarAttackerWon) {
        info->showCapturedBy(MenuCWCountry::getCityName(cityID),
                             manager->getClanName(ConquerManager::getWarAttackerClanID(war)), kCapturedBySeconds);
    }
    transitionTo(screen);
}
