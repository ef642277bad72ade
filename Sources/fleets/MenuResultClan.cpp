/*
 * Fills the parts that the fleet battle result screens share from the stored "gameOver" map.
 * initResult() loads the layout and runs the fill steps in order, calling virtual hooks where the
 * kinds differ, then installs the tap and timer that lead to closeResult(). createConquestScreen()
 * and transitionTo() are helpers with which a kind can build the next screen and fade to it.
 */
#include "fleets/MenuResultClan.h"

#include "battle/world/Ship.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "fleets/MenuCWCountry.h"
#include "fleets/MenuWof.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/EClanLeague.h"
#include "screens/start/MenuResult.h"
#include "ui/PsdScene.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

// Only stores the data. The layout is loaded later by initResult(), because that calls pure
// virtual hooks which cannot be reached while this base is still being constructed.
MenuResultClan::MenuResultClan(int playTime, const VariantMap& gameOverData)
    : MenuPsdSceneLayer(kType), _playTime(playTime), _gameOverData(gameOverData) {}

std::string MenuResultClan::getDescription() const { return "MenuResultClan"; }

engine::Node* MenuResultClan::findNode(const std::string& name) const {
    return Helper::findNodeByName(_psdScene, name);
}

bool MenuResultClan::initResult(const std::string& layout) {
    // Nothing is filled and no timer is started when the layout fails to load.
    if (!MenuPsdSceneLayer::init(layout)) {
        return false;
    }
    fillTop();
    fillExtra();
    // getTimeLabel() may be overridden and may return null; a null or a node that is not a label
    // is skipped by the cast.
    if (auto* time = dynamic_cast<engine::Label*>(getTimeLabel())) {
        time->setString(Helper::SecondsToTimeString(_playTime));
    }
    fillFleets();
    // The outcome follows the "winner" flag of the player's own map. The marks beside the two
    // fleets use the flags of the fleets' maps instead.
    const bool victory = Helper::getMapBool(Helper::getMapMap(_gameOverData, "player"), "winner");
    Helper::findNodeByNameSetVisible(_psdScene, "VICTORY", victory);
    Helper::findNodeByNameSetVisible(_psdScene, "DEFEAT", !victory);
    updateBottomInfo();
    MenuResult::addTapAnywhereButton(this, _screenSize, [this](engine::Ref*) { closeResult(); });
    // The timer is an action of the screen node itself, and its callback uses this. It ends in the
    // same closeResult() as a tap.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kAutoCloseSeconds), engine::CallFunc::create([this]() { closeResult(); })}));
    return true;
}

void MenuResultClan::fillTop() {
    engine::Node* top = findNode("#fullTop");
    const VariantMap& player = Helper::getMapMap(_gameOverData, "player");
    // getBattleNameOnline() yields a text key for the battle type, which is translated before it
    // is shown.
    Helper::findNodeByNameSetText(
        top, "MODE", localized(GameLogic::getBattleNameOnline(Helper::getMapInt(player, "onlineBattleType"))));
    MenuResult::fillPlayer(Helper::findNodeByName(top, "#left_player"));
    if (auto* close = dynamic_cast<engine::ui::Widget*>(Helper::findNodeByName(top, "#button_close"))) {
        close->addClickEventListener([this](engine::Ref*) { closeResult(); });
    }
    // Handed the top panel so that each kind can write its place there; fillCity() serves the
    // conquest kinds.
    fillPlace(top);
}

engine::Node* MenuResultClan::getTimeLabel() {
    // The direct child of the layout: the date panel has a "TIME" of its own.
    return _psdScene ? _psdScene->getChildByPath("TIME") : nullptr;
}

engine::Node* MenuResultClan::getClanPanel(engine::Node* content) { return Helper::findNodeByName(content, "CLAN"); }

// Fleet A fills "TEAMA" and the left side, fleet B "TEAMB" and the right side. The sides are fixed
// by the server's data and do not depend on which fleet is the player's.
void MenuResultClan::fillFleets() {
    engine::Node* content = findNode("content");
    const VariantMap& clanA = Helper::getMapMap(_gameOverData, "clanAData");
    const VariantMap& clanB = Helper::getMapMap(_gameOverData, "clanBData");
    updateTeamData(Helper::findNodeByName(content, "TEAMA"), clanA);
    updateTeamData(Helper::findNodeByName(content, "TEAMB"), clanB);
    engine::Node* panel = getClanPanel(content);
    updateClanData(Helper::findNodeByName(panel, "CLANLEFT"), clanA);
    updateClanData(Helper::findNodeByName(panel, "CLANRIGHT"), clanB);
    // Looked up by name and not through getClanPanel(): an override moves the names and emblems to
    // another panel, but the winner marks are still sought under "CLAN".
    engine::Node* clan = Helper::findNodeByName(content, "CLAN");
    Helper::findNodeByNameSetVisible(clan, "WINLEFT", Helper::getMapBool(clanA, "winner"));
    Helper::findNodeByNameSetVisible(clan, "WINRIGHT", Helper::getMapBool(clanB, "winner"));
}

void MenuResultClan::updateTeamData(engine::Node* node, const VariantMap& fleetData) {
    if (!node) {
        return;
    }
    // The search goes through "COUNT" first, so that "VALUE" is found inside that node and not
    // elsewhere in the panel.
    Helper::findNodeByNameSetText(Helper::findNodeByName(node, "COUNT"), "VALUE",
                                  std::to_string(Helper::getMapInt(fleetData, "shipCount")));
    std::vector<int> counts = Helper::toIntVector(Helper::getMapVector(fleetData, "shipCountClass"));
    // "shipCountClass" holds one count per ship class; a team panel shows DD to SS.
    constexpr int kShownShipClasses = SHIP_CLASS_SS + 1;
    // Brings the list to exactly the shown classes, so the index below stays in range. A short
    // list such as [3, 1] is padded with zeros, an empty one becomes all zeros, and counts beyond
    // SS are cut off.
    counts.resize(kShownShipClasses, 0);
    engine::Node* classes = Helper::findNodeByName(node, "CLASSES");
    for (int shipClass = 0; shipClass < kShownShipClasses; ++shipClass) {
        // The position in the list is the class number, and the label name is "COUNT" followed by
        // that class's abbreviation.
        Helper::findNodeByNameSetText(classes, "COUNT" + Ship::classToAbbr(static_cast<EShipClass>(shipClass)),
                                      std::to_string(counts[static_cast<size_t>(shipClass)]));
    }
    Helper::findNodeByNameSetText(node, "DAMAGE", Helper::toStringShort(Helper::getMapInt(fleetData, "shipsDamage")));
    Helper::findNodeByNameSetText(node, "KILL", std::to_string(Helper::getMapInt(fleetData, "shipsKilled")));
}

void MenuResultClan::updateClanData(engine::Node* node, const VariantMap& fleetData) {
    if (!node) {
        return;
    }
    // The names, emblem and admiral come from the nested "clan" map, while the rating reward is
    // read from the fleet's own map.
    const VariantMap& clan = Helper::getMapMap(fleetData, "clan");
    engine::Node* fleet = Helper::findNodeByName(node, "FLEET");
    Helper::findNodeByNameSetText(fleet, "FLEETNAMESHORT", Helper::getMapString(clan, "ShortName"));
    const std::string mark = Zarezaduv::getInstance()->getClanMarkFileName(Helper::getMapInt(clan, "Icon"));
    // When no file name is found for the emblem, the layout's own picture stays.
    if (fleet && !mark.empty()) {
        Helper::findNodeByNameSetTexture(fleet, "ICON", mark);
    }
    Helper::findNodeByNameSetText(node, "FLEETNAME", Helper::getMapString(clan, "Name"));
    Helper::findNodeByNameSetText(node, "ADMIRALNAME", Helper::getMapString(Helper::getMapMap(clan, "head"), "Name"));
    Helper::findNodeByNameSetText(Helper::findNodeByName(node, "RATING"), "NUMBER",
                                  std::to_string(Helper::getMapInt(fleetData, "rewardRating")));
    // Empties the text that the layout brings along.
    Helper::findNodeByNameSetText(node, "RESULT", std::string());
}

void MenuResultClan::fillCity(engine::Node* top) {
    const int cityID = Helper::getMapInt(_gameOverData, "cityID");
    engine::Node* city = Helper::findNodeByName(top, "CITY");
    MenuCWCountry::showCityNameAndKind(city, city, cityID, "CAPITAL", "NORMAL");
    const int stage = Helper::getMapInt(_gameOverData, "stage");
    engine::Node* battle = findNode("BATTLE");
    // Each star up to the stage reached is shown and the rest are hidden: stage 2 shows "star1"
    // and "star2". A missing stage reads as 0 and hides them all.
    for (int mark = 1; mark <= Config::cwWarBattleCountMax; ++mark) {
        Helper::findNodeByNameSetVisible(battle, "star" + std::to_string(mark), stage >= mark);
    }
}

void MenuResultClan::updateBottomInfo() {
    engine::Node* bottom = findNode("#bottom");
    engine::Node* ship = Helper::findNodeByName(bottom, "#left_ship");
    const int serial = Helper::getMapInt(_gameOverData, "shipType");
    // A ship type of 0 means there is no ship to show, so the card is hidden and fillShipCard() is
    // not called. Damage and kills are written either way.
    Helper::findNodeByNameSetVisible(bottom, "#left_ship", serial != 0);
    const VariantMap& player = Helper::getMapMap(_gameOverData, "player");
    Helper::findNodeByNameSetText(ship, "DAMAGE", std::to_string(Helper::getMapInt(player, "totalDamage")));
    Helper::findNodeByNameSetText(ship, "KILL", std::to_string(Helper::getMapInt(player, "sunkenEnemyShips")));
    if (ship && serial != 0) {
        MenuResult::fillShipCard(ship, serial, Helper::getMapInt(_gameOverData, "shipID"));
    }
    MenuResult::fillDate(Helper::findNodeByName(bottom, "#right_date"));
}

MenuSceneLayer* MenuResultClan::createConquestScreen(int cityID, const char* caller) {
    const int countryID = Zarezaduv::getInstance()->getCWCountryIDByCityID(cityID);
    // Country 0 stands for no country, and no map is created for it. That case and a map that
    // could not be created both end in the league screen below.
    if (MenuCWCountry* map = countryID != 0 ? MenuCWCountry::create(countryID) : nullptr) {
        // Selected before the map is returned, so the city is already set when the caller shows
        // the screen.
        map->setSelectedCity(cityID);
        return map;
    }
    // The caller's name is used for this log line only, to tell which result screen was closing.
    KVLog("%s::close() -> no conquest map for city [%d]", caller, cityID);
    return MenuWof::create(CLAN_LEAGUE_CONQUEROR);
}

void MenuResultClan::transitionTo(MenuSceneLayer* screen) {
    GameLogic::getInstance()->transitionToSceneLayer(screen, kTransitionSeconds, kWhite);
}
