/*
 * Draws a country's cities on the page and keeps them current while the conquest war goes on. The
 * constructor asks for the war state, and its reply enables the button and redraws. updateInfo()
 * renews _cities first, because the node getters find a city through its row there. Changes
 * reported later redraw either the whole country or the war marks of one city.
 */
#include "fleets/MenuWofPageLeagueMap.h"

#include "engine/Node.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuCWCountry.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"

#include <map>

// _countryID is declared before _cities and so is set when the city rows are read with it; the two
// members must keep that order.
MenuWofPageLeagueMap::MenuWofPageLeagueMap(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle)
    : MenuWofPage(chapter, node, toggle, CLAN_LEAGUE_CONQUEROR), _countryID(Config::countryIDDefault),
      _cities(Zarezaduv::getInstance()->getCWCitiesData(_countryID)) {
    _btnCw = node ? Helper::findNodeByName<ButtonSimple>(node, kButtonCw) : nullptr;
    if (_btnCw) {
        _btnCw->setEnabled(false);
        _btnCw->addClickEventListener([this](engine::Ref* sender) { btnCwTapped(sender); });
    }
    ConquerManager::getInstance()->requestConquerWarState(
        this, [this](const VariantMap& reply) { handleConquerWarState(reply); });
}

// The manager has taken the state already (a reply without "countries" it refused and
// logged); the page shows it and may open the map.
void MenuWofPageLeagueMap::handleConquerWarState(const VariantMap& reply) {
    if (reply.find("countries") == reply.end()) {
        return;
    }
    if (_btnCw) {
        _btnCw->setEnabled(true);
    }
    updateInfo();
}

void MenuWofPageLeagueMap::prepare() { updateInfo(); }

void MenuWofPageLeagueMap::btnCwTapped(engine::Ref*) {
    // Checked here too, because this method is public and can be called without a tap on the
    // button.
    if (!_btnCw || !_btnCw->isEnabled()) {
        return;
    }
    GameLogic* logic = GameLogic::getInstance();
    if (!WofManager::getInstance()->isConquerorStarted()) {
        logic->showMenuMessage("LS_WOF_CW_UNDERSTAFFED", "LS_ATTENTION");
        return;
    }
    MenuCWCountry* map = MenuCWCountry::create(Config::countryIDDefault);
    if (!map) {
        KVLog("MenuWofPageLeagueMap::btnCwTapped() -> no conquest map [%d]", Config::countryIDDefault);
        return;
    }
    logic->pushSceneLayer(map, true, true);
}

void MenuWofPageLeagueMap::updateInfo() {
    _cities = Zarezaduv::getInstance()->getCWCitiesData(_countryID);
    // Worked out once from all the cities, so that every city in the loop is painted from the same
    // assignment.
    const std::map<int, int> colours = MenuCWCountry::assignCountryColours(_countryID, _cities);
    for (const VariantMap& row : _cities) {
        const int cityID = Helper::getMapInt(row, "ID");
        if (engine::Node* border = getCityBorderNode(cityID)) {
            border->setVisible(false);
        }
        updateCityWarStatus(cityID);
        engine::Node* city = getCityNode(cityID);
        engine::Node* marker = city ? city->getChildByName("STAR") : nullptr;
        // paintCity() runs even when the city has no node, as the area node is passed separately;
        // the test of city only guards the fallback below.
        if (!MenuCWCountry::paintCity(_countryID, row, city, marker, getCityAreaNode(cityID), colours) && city) {
            // No emblem or name rather than what the city showed before.
            Helper::findNodeByNameSetVisible(city, "FLEETICON", false);
            Helper::findNodeByNameSetVisible(city, "FLEETNAME", false);
        }
    }
}

void MenuWofPageLeagueMap::updateCityWarStatus(int cityID) {
    MenuCWCountry::showCityWarStatus(getCityNode(cityID), cityID);
}

// The row points into _cities, which updateInfo() replaces, so it must not be kept across a
// redraw.
const VariantMap* MenuWofPageLeagueMap::getCityData(int cityID) const {
    return MenuCWCountry::findCityRow(_cities, cityID);
}

engine::Node* MenuWofPageLeagueMap::getCityNode(int cityID) const {
    return MenuCWCountry::findCityChild(_node, "CITY", getCityData(cityID));
}

// Takes two steps: the city's own child under "CITY_AREA", then the "AREA" node inside it. Null if
// either is absent.
engine::Node* MenuWofPageLeagueMap::getCityAreaNode(int cityID) const {
    engine::Node* city = MenuCWCountry::findCityChild(_node, "CITY_AREA", getCityData(cityID));
    return city ? city->getChildByName("AREA") : nullptr;
}

engine::Node* MenuWofPageLeagueMap::getCityBorderNode(int cityID) const {
    engine::Node* city = MenuCWCountry::findCityChild(_node, "CITY_BORDER", getCityData(cityID));
    return city ? city->getChildByName("BORDER") : nullptr;
}

// ---- Conquest-war changes, also while hidden.

void MenuWofPageLeagueMap::cwCountryChanged(int countryID, const std::string&, int) {
    // Changes in other countries do not touch this map.
    if (countryID == _countryID) {
        updateInfo();
    }
}

void MenuWofPageLeagueMap::cwWarChanged(const VariantMap& war, const std::string&, int) {
    // A war alters only the marks of the city it is fought over, so the owners' colours and
    // emblems are not painted again.
    updateCityWarStatus(ConquerManager::getWarDefenderCityID(war));
}

void MenuWofPageLeagueMap::cwPillageChanged(const VariantMap& pillage, const std::string&, int) {
    updateCityWarStatus(ConquerManager::getPillageDefenderCityID(pillage));
}
