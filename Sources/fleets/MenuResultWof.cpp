/*
 * Adds the league battle's map name, fleet panel and exit to the shared result screen. The battle
 * type given to create() drives two things: the lookup of the map row and the league whose screen
 * opens on closing.
 */
#include "fleets/MenuResultWof.h"

#include "fleets/MenuWof.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"

#include <new>

MenuResultWof::MenuResultWof(int onlineBattleType, int playTime, const std::string& mapName,
                             const VariantMap& gameOverData)
    : MenuResultClan(playTime, gameOverData), _onlineBattleType(onlineBattleType), _mapName(mapName) {}

MenuResultWof* MenuResultWof::create(int onlineBattleType, int playTime, const std::string& mapName,
                                     const VariantMap& gameOverData) {
    auto* layer = new (std::nothrow) MenuResultWof(onlineBattleType, playTime, mapName, gameOverData);
    if (!layer || !layer->initResult(kLayout)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::string MenuResultWof::getDescription() const { return "MenuResultWof"; }

EClanLeague MenuResultWof::getLeague() const {
    // Each type other than LeagueMaster falls to Expert, so a new league needs its own case here.
    return GameLogic::toBattleType(_onlineBattleType) == GameLogic::LeagueMaster ? CLAN_LEAGUE_MASTER
                                                                                 : CLAN_LEAGUE_EXPERT;
}

void MenuResultWof::fillPlace(engine::Node* top) {
    // The map's file name comes from the server and reaches the query only as a bound value.
    const VariantMap row = Zarezaduv::getInstance()->getMapData(_onlineBattleType, _mapName);
    Helper::findNodeByNameSetText(
        top, "MAPNAME", LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(row, "Name")));
}

// Sets the visibility of both panels and returns the one left showing. With "exitRequested" true,
// CLAN is hidden and SURRENDER is shown and returned; the result is null if the layout lacks that
// panel.
engine::Node* MenuResultWof::getClanPanel(engine::Node* content) {
    engine::Node* clan = Helper::findNodeByName(content, "CLAN");
    engine::Node* surrender = Helper::findNodeByName(content, "SURRENDER");
    const bool exitRequested = Helper::getMapBool(_gameOverData, "exitRequested");
    if (clan) {
        clan->setVisible(!exitRequested);
    }
    if (surrender) {
        surrender->setVisible(exitRequested);
    }
    return exitRequested ? surrender : clan;
}

void MenuResultWof::close() {
    // Pending actions on this node stop first, so a timed close cannot start a second transition
    // during the fade.
    stopAllActions();
    transitionTo(MenuWof::create(getLeague()));
}
