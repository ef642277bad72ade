/*
 * Draws a country's cities from their fixed rows in Zarezaduv and their current state in
 * ConquerManager, and lets the player select one. init loads the rows and the layout, caches the
 * nodes and then runs the first updates, which depend on all of these. A tap on a city goes
 * through setSelectedCity, which moves the border and has updateSelectedCity refresh the bottom
 * panel, the harbour information and the buttons. A schedule repeats only the status of the
 * buttons, because locks and battle times run down without any notice. The static functions hold
 * the rules for colours, times and painting and work on the nodes and rows they are given.
 */
#include "fleets/MenuCWCountry.h"

#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuCWBottomInfo.h"
#include "fleets/MenuCWManagement.h"
#include "fleets/MenuCWPillageNotice.h"
#include "fleets/MenuCWWarNotice.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>

namespace {

ConquerManager* conquer() { return ConquerManager::getInstance(); }

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Does nothing for null or for a node that is not a label, so callers can pass a lookup result
// unchecked.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    }
}

void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

void enableWidget(engine::ui::Widget* widget, bool enabled) {
    if (widget) {
        widget->setEnabled(enabled);
    }
}

// A time label's text and colour.
void showTime(engine::Node* node, int seconds, bool open) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) {
        return;
    }
    label->setString(Helper::SecondsToTimeString(seconds));
    label->setTextColor(open ? MenuCWCountry::kTimeOpen : MenuCWCountry::kTimeClosed);
}

} // namespace

// Indexed by the values assignFleetColours returns, which stay below kPaletteSize.
const engine::Color3B MenuCWCountry::kPalette[kPaletteSize] = {{106, 201, 130}, {204, 112, 112}, {112, 125, 204},
                                                               {204, 203, 112}, {112, 179, 204}, {192, 112, 204},
                                                               {204, 142, 112}};
const engine::Color3B MenuCWCountry::kEmptyEven(95, 95, 95);
const engine::Color3B MenuCWCountry::kEmptyOdd(111, 111, 111);
const engine::Color4B MenuCWCountry::kTimeOpen(0, 255, 0, 255);
const engine::Color4B MenuCWCountry::kTimeClosed(255, 0, 0, 255);

MenuCWCountry* MenuCWCountry::_instance = nullptr;
// Set by the constructor and not cleared by the destructor, so it still names the country after
// the screen has closed.
int MenuCWCountry::_lastCountryID = 0;

// ---- Rules.

MenuCWCountry::Lock MenuCWCountry::selectLock(int pillageLock, int cityLock, int fleetLock) {
    // The map sorts the locks by their seconds, so its last entry is the longest. Equal times
    // share one key and the later assignment wins: 600, 600 and 600 give "FIASCO", while 3600, 0
    // and 600 give "CLOSED" with 3600. Three zeros give "FIASCO" with 0, so the caller must test
    // the seconds before showing the node.
    std::map<int, std::string> locks;
    locks[pillageLock] = "CLOSED";
    locks[cityLock] = "CLOSED";
    locks[fleetLock] = "FIASCO";
    // The map holds at least one entry after the assignments above, so rbegin is valid.
    const auto longest = locks.rbegin();
    return Lock{longest->first, longest->second};
}

// Numbers the fleets in the order they first appear: owners 7, 0, 9, 7 give 7 -> 0 and 9 -> 1. The
// colour depends on the order of the list, so a change of one owner can shift the colours of other
// fleets.
std::map<int, int> MenuCWCountry::assignFleetColours(const std::vector<int>& owners) {
    std::map<int, int> colours;
    int next = 0;
    for (int owner : owners) {
        // emplace fails for a fleet already listed, so a repeated owner uses up no colour. 0 means
        // no owner and gets none.
        if (owner != 0 && colours.emplace(owner, next).second) {
            // Once the palette is used up it starts again, and fleets then share colours.
            next = (next + 1) % kPaletteSize;
        }
    }
    return colours;
}

// Alternates two greys by the parity of the index: 4 gives the even one, 5 the odd one.
engine::Color3B MenuCWCountry::getEmptyCityColour(int index) { return index % 2 == 0 ? kEmptyEven : kEmptyOdd; }

// Both times are in seconds, and `open` is 0 while the battle window is open. With open 0, close
// 1800 and no lock, war is open for 1800 and pillage waits 1800. With open 7200, close 0 and no
// lock, pillage is open for 7200 and war waits 7200.
MenuCWCountry::AttackTimes MenuCWCountry::getAttackTimes(int open, int close, int fleetPillageLock) {
    int wait = std::max(close, fleetPillageLock);
    if (open >= 1 && wait >= open) {
        // Inside the window no pillage is possible: it waits for the next closing.
        wait = std::max(wait, open + Config::cwWarDeclarationIntervalHour * 3600);
    }
    AttackTimes times{};
    times.pillageOpen = wait < 1;
    // The meaning changes with the flag: the time left while open, the time to wait while closed.
    // warSeconds works the same way.
    times.pillageSeconds = times.pillageOpen ? open : wait;
    times.warOpen = open == 0;
    times.warSeconds = times.warOpen ? close : open;
    return times;
}

std::string MenuCWCountry::getCityName(int cityID) {
    Zarezaduv* data = Zarezaduv::getInstance();
    // Finds the country from the city, so the caller needs only the city id. The row's "Name" is a
    // localisation key and not the text to show.
    const VariantMap& row = data->getCWCityData(data->getCWCountryIDByCityID(cityID), cityID);
    return LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(row, "Name"));
}

// The name is written under `city` and the marks are searched under `marks`, so the two may lie in
// different parts of a layout. One mark shows and the other is hidden.
void MenuCWCountry::showCityNameAndKind(engine::Node* city, engine::Node* marks, int cityID, const char* capitalMark,
                                        const char* otherMark) {
    Helper::findNodeByNameSetText(city, "CITYNAME", getCityName(cityID));
    const int countryID = Zarezaduv::getInstance()->getCWCountryIDByCityID(cityID);
    const bool capital = ConquerManager::getInstance()->isCityCapital(countryID, cityID);
    Helper::findNodeByNameSetVisible(marks, capitalMark, capital);
    Helper::findNodeByNameSetVisible(marks, otherMark, !capital);
}

void MenuCWCountry::setCityState(engine::Node* marker, CityState state) {
    if (!marker) {
        return;
    }
    // All three nodes are set on each call, so the mark of the previous state disappears. A marker
    // may lack any of them.
    showNode(marker->getChildByName("empty"), state == CITY_EMPTY);
    showNode(marker->getChildByName("occuped"), state == CITY_OCCUPIED);
    showNode(marker->getChildByName("BASE"), state == CITY_CAPITAL);
}

// ---- The screen.

MenuCWCountry* MenuCWCountry::create(int countryID) { return createScreen<MenuCWCountry>(countryID); }

MenuCWCountry::MenuCWCountry(int countryID) : MenuPsdSceneLayer(kType), _countryID(countryID) {
    KVLog("MenuCWCountry create (%p)", static_cast<void*>(this));
    // Set during construction, so the pointer is already valid while init runs.
    _instance = this;
    _lastCountryID = countryID;
}

MenuCWCountry::~MenuCWCountry() {
    KVLog("MenuCWCountry destroy (%p)", static_cast<void*>(this));
    // When a newer screen has already taken the pointer over, the older one leaves it alone.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuCWCountry::getDescription() const { return "MenuCWCountry"; }

bool MenuCWCountry::init() {
    Zarezaduv* data = Zarezaduv::getInstance();
    // Loaded before anything looks up a city: nodes, buttons and colours are all found through
    // these rows.
    _cities = data->getCWCitiesData(_countryID);
    // The country's own data names the layout file, so the node paths used below must exist in
    // each country's layout.
    const std::string layout = Helper::getMapString(data->getCWCountryData(_countryID), "MenuFile");
    if (!MenuPsdSceneLayer::init(layout)) {
        return false;
    }
    createButtonBack();
    createButtonOptions();
    createButtonChat();

    // Starts with city 0, which gives the panel no mode; updateSelectedCity passes the real id on
    // later.
    _bottomInfo = MenuCWBottomInfo::create(_countryID, 0);
    if (_bottomInfo) {
        _psdScene->addChild(_bottomInfo, kBottomInfoZ);
    }
    _harbourInfo = _psdScene->getChildByNameRecursive("HARBOUR_INFO");
    _harbourButtons = _psdScene->getChildByNameRecursive(kHarbourButtons);
    // The buttons are looked up once and kept. Any of them may stay null, which enableWidget and
    // findValue accept.
    if (_harbourButtons) {
        _buttonManagement = Helper::findNodeByName<engine::ui::Widget>(_harbourButtons, kButtonManagement);
        _buttonPillage = Helper::findNodeByName<engine::ui::Widget>(_harbourButtons, kButtonPillage);
        _buttonWar = Helper::findNodeByName<engine::ui::Widget>(_harbourButtons, kButtonWar);
    } else {
        KVLog("MenuCWCountry::init() -> no city buttons [%s]", layout.c_str());
    }

    updateTopInfo();
    updateCountry();
    // Brings the screen into its unselected state, hiding the information and buttons the layout
    // may show by default.
    setSelectedCity(0);
    schedule([this](float) { updateSelectedCityStatus(); }, kStatusSeconds, kStatusScheduleKey);
    return true;
}

// The result points into `cities` and holds only as long as that vector is not changed. 0 means no
// city and is never searched for.
const VariantMap* MenuCWCountry::findCityRow(const std::vector<VariantMap>& cities, int cityID) {
    if (cityID == 0) {
        return nullptr;
    }
    for (const VariantMap& row : cities) {
        if (Helper::getMapInt(row, "ID") == cityID) {
            return &row;
        }
    }
    return nullptr;
}

const VariantMap* MenuCWCountry::findCityRow(int cityID) const { return findCityRow(_cities, cityID); }

// The node is named after the row's "Index" and not its "ID": a row with Index 3 and the path
// "content/CITY" leads to "content/CITY/CITY3".
engine::Node* MenuCWCountry::findCityChild(engine::Node* root, const std::string& path, const VariantMap* row) {
    if (!row || !root) {
        return nullptr;
    }
    return Helper::getChildByPath(root, path + "/CITY" + std::to_string(Helper::getMapInt(*row, "Index")));
}

engine::Node* MenuCWCountry::findCityChild(const std::string& path, int cityID) const {
    return findCityChild(_psdScene, path, findCityRow(cityID));
}

engine::Node* MenuCWCountry::getCityNode(int cityID) const { return findCityChild("content/CITY", cityID); }

// Areas and borders lie in branches of their own beside the city nodes, but use the same numbering
// by index.
engine::Node* MenuCWCountry::getCityAreaNode(int cityID) const {
    engine::Node* city = findCityChild("content/CITY_AREA", cityID);
    return city ? city->getChildByName("AREA") : nullptr;
}

engine::Node* MenuCWCountry::getCityBorderNode(int cityID) const {
    engine::Node* city = findCityChild("content/CITY_BORDER", cityID);
    return city ? city->getChildByName("BORDER") : nullptr;
}

// Returns 0 when no row has this button, which buttonPsdTapped takes to mean that no city was
// tapped.
int MenuCWCountry::getCityFromButtonName(const std::string& name) const {
    for (const VariantMap& row : _cities) {
        if (Helper::getMapString(row, "Button") == name) {
            return Helper::getMapInt(row, "ID");
        }
    }
    return 0;
}

bool MenuCWCountry::isCityInWarOrPillage(int cityID) {
    return conquer()->isCityInWar(cityID) || conquer()->isCityInPillage(cityID);
}

void MenuCWCountry::setSelectedCity(int cityID) {
    // The old border must be hidden before the id is overwritten, as the node is found through the
    // id. For city 0 the lookup gives null and showNode does nothing.
    showNode(getCityBorderNode(_selectedCity), false);
    _selectedCity = cityID;
    showNode(getCityBorderNode(_selectedCity), true);
    updateSelectedCity();
}

// ---- Top bar and map.

void MenuCWCountry::updateTopInfo() {
    ConquerManager* manager = conquer();
    // Without data for the country the bar stays as it is, instead of being shown as having no
    // conqueror.
    if (!manager->getCountry(_countryID) || !_psdScene) {
        return;
    }
    engine::Node* top = _psdScene->getChildByNameRecursive("#fullTop");
    engine::Node* admiral = top ? Helper::findNodeByName(top, "#left_admiral") : nullptr;
    if (!admiral) {
        return;
    }
    const VariantMap* fleet = manager->getClan(manager->getCountryConquerorID(_countryID));
    // The whole block is hidden while there is no conqueror or no data for the fleet, so the names
    // of an earlier one do not stay visible.
    admiral->setVisible(fleet != nullptr);
    if (!fleet) {
        return;
    }
    const VariantMap& head = Helper::getMapMap(*fleet, "Head");
    Helper::findNodeByNameSetText(admiral, "FLEETNAME", Helper::getMapString(*fleet, "Name"));
    Helper::findNodeByNameSetText(admiral, "ADMIRALNAME", Helper::getMapString(head, "Name"));
    Helper::fineNodeByNameReplaceChild(
        admiral, "ADMIRALICON",
        MenuMemberIcon::create(Helper::getMapInt(head, "Icon"), Helper::getMapInt(head, "Paid"), kMapIconSize));
    if (engine::Node* conqueror = Helper::getChildByPath(admiral, "conqueror/conqueror")) {
        Helper::fineNodeByNameReplaceChild(conqueror, "FLEETICON",
                                           MenuMemberClanIcon::create(Helper::getMapInt(*fleet, "Icon"), kMapIconSize));
    }
}

void MenuCWCountry::updateCountry() {
    // The colours are worked out over all cities before the first one is painted, because a
    // fleet's colour depends on the owners that come before it.
    const std::map<int, int> colours = assignCountryColours(_countryID, _cities);
    for (const VariantMap& row : _cities) {
        updateCity(row, colours);
    }
}

void MenuCWCountry::updateCity(const VariantMap& row, const std::map<int, int>& colours) {
    const int cityID = Helper::getMapInt(row, "ID");
    showNode(getCityBorderNode(cityID), false);
    updateCityWarStatus(cityID);
    engine::Node* city = getCityNode(cityID);
    // The city node is passed twice: on this screen the state marks are children of the same node
    // as the name and the fleet icon.
    paintCity(_countryID, row, city, city, getCityAreaNode(cityID), colours);
}

void MenuCWCountry::updateCityWarStatus(int cityID) { showCityWarStatus(getCityNode(cityID), cityID); }

std::map<int, int> MenuCWCountry::assignCountryColours(int countryID, const std::vector<VariantMap>& cities) {
    std::vector<int> owners;
    for (const VariantMap& row : cities) {
        // Cities without an owner add 0 here, which assignFleetColours skips.
        owners.push_back(conquer()->getCityFleetID(countryID, Helper::getMapInt(row, "ID")));
    }
    return assignFleetColours(owners);
}

void MenuCWCountry::showCityWarStatus(engine::Node* city, int cityID) {
    if (!city) {
        return;
    }
    // The two marks are set independently of each other, and both are hidden again once the attack
    // is over.
    showNode(city->getChildByName("PILLAGE"), conquer()->isCityInPillage(cityID));
    showNode(city->getChildByName("WAR"), conquer()->isCityInWar(cityID));
}

// Any of the three nodes may be null, and its part is then skipped. False means that the city has
// an owner whose fleet data is not there; the state mark and the area colour are already set by
// then.
bool MenuCWCountry::paintCity(int countryID, const VariantMap& row, engine::Node* city, engine::Node* marker,
                              engine::Node* area, const std::map<int, int>& colours) {
    ConquerManager* manager = conquer();
    const int cityID = Helper::getMapInt(row, "ID");
    if (city) {
        Helper::findNodeByNameSetText(city, "CITYNAME", localised(Helper::getMapString(row, "Name")));
    }
    const int owner = manager->getCityFleetID(countryID, cityID);
    if (owner == 0) {
        if (area) {
            area->setColor(getEmptyCityColour(Helper::getMapInt(row, "Index")));
        }
        if (city) {
            // Hides what a previous owner left on the map, which would otherwise stay after the
            // city is freed.
            Helper::findNodeByNameSetVisible(city, "FLEETICON", false);
            Helper::findNodeByNameSetVisible(city, "FLEETNAME", false);
        }
        setCityState(marker, CITY_EMPTY);
        return true;
    }
    setCityState(marker, manager->isCityCapital(countryID, cityID) ? CITY_CAPITAL : CITY_OCCUPIED);
    const auto colour = colours.find(owner);
    // An owner not in `colours` leaves the area's colour unchanged, so the map should be built
    // from the same cities that are painted.
    if (area && colour != colours.end()) {
        area->setColor(kPalette[colour->second]);
    }
    const VariantMap* fleet = manager->getClan(owner);
    if (!fleet) {
        KVLog("ERROR: updateCountry fleet %d no info from server", owner);
        return false;
    }
    // With no node for the texts there is nothing more to paint, which still counts as success.
    if (!city) {
        return true;
    }
    // Shown explicitly, since the branch for a city without an owner hides the icon and the name.
    Helper::findNodeByNameSetVisible(city, "FLEETICON", true);
    Helper::fineNodeByNameReplaceChild(city, "FLEETICON",
                                       MenuMemberClanIcon::create(Helper::getMapInt(*fleet, "Icon"), kMapIconSize));
    Helper::findNodeByNameSetText(city, "FLEETNAME", Helper::getMapString(*fleet, "Name"));
    Helper::findNodeByNameSetVisible(city, "FLEETNAME", true);
    return true;
}

// ---- The selected city.

void MenuCWCountry::updateSelectedCity() {
    // A city the manager does not know cannot stay selected. The selection is dropped directly
    // here, because setSelectedCity would call this function again.
    if (_selectedCity != 0 && !conquer()->getCity(_countryID, _selectedCity)) {
        showNode(getCityBorderNode(_selectedCity), false);
        _selectedCity = 0;
    }
    const bool selected = _selectedCity != 0;
    if (_bottomInfo) {
        // Id 0 is passed on too, so the panel drops its old city as well as being hidden.
        _bottomInfo->setCityID(_selectedCity);
        _bottomInfo->setVisible(selected);
    }
    showNode(_harbourInfo, selected);
    // While the city is under attack its buttons are hidden, and the bottom panel shows the war or
    // pillage instead.
    showNode(_harbourButtons, selected && !isCityInWarOrPillage(_selectedCity));
    if (selected) {
        updateHarbourInfo(_selectedCity);
    }
    updateSelectedCityStatus();
}

void MenuCWCountry::updateHarbourInfo(int cityID) {
    if (!_harbourInfo) {
        return;
    }
    ConquerManager* manager = conquer();
    if (const VariantMap* row = findCityRow(cityID)) {
        // The path starts at the harbour information, so the city name on the map is not touched.
        setLabel(Helper::getChildByPath(_harbourInfo, "CITY/CITYNAME"), localised(Helper::getMapString(*row, "Name")));
    }
    setLabel(Helper::getChildByPath(_harbourInfo, "CITY/STAR/NUM"),
             std::to_string(manager->getCityLevel(_countryID, cityID)));
    updateHarbourOwner(cityID);
    updateHarbourManager(cityID);
    const struct {
        const char* node;
        int value;
    } resources[] = {{"GOLD", manager->getCityGold(_countryID, cityID)},
                     {"STEEL", manager->getCitySteel(_countryID, cityID)},
                     {"FUEL", manager->getCityFuel(_countryID, cityID)},
                     {"CREW", manager->getCityCrew(_countryID, cityID)},
                     {"DEBRIS", manager->getCityDebris(_countryID, cityID)}};
    for (const auto& resource : resources) {
        // "NUM" is searched inside the resource's own node, since the name is the same for all of
        // them.
        if (engine::Node* node = Helper::findNodeByName(_harbourInfo, resource.node)) {
            setLabel(node->getChildByName("NUM"), Helper::toStringShort(resource.value));
        }
    }
}

// Uses _harbourInfo without a check, so it may be called only after updateHarbourInfo has made
// sure it exists.
void MenuCWCountry::updateHarbourOwner(int cityID) {
    const int owner = conquer()->getCityFleetID(_countryID, cityID);
    engine::Node* fleetNode = _harbourInfo->getChildByName("FLEET");
    if (owner == 0) {
        // No owner is no error, and the previous city's owner must not stay.
        if (fleetNode) {
            setLabel(fleetNode->getChildByName("FLEETNAME"), "");
            if (engine::Node* icon = fleetNode->getChildByName("ICON")) {
                icon->removeAllChildren();
            }
        }
        return;
    }
    const VariantMap* fleet = conquer()->getClan(owner);
    if (!fleet) {
        KVLog("ERROR: updateHarbourInfo() fleet %d no info from server", owner);
        return;
    }
    if (fleetNode) {
        Helper::fineNodeByNameReplaceChild(
            fleetNode, "ICON", MenuMemberClanIcon::create(Helper::getMapInt(*fleet, "Icon"), kInfoIconSize));
        setLabel(fleetNode->getChildByName("FLEETNAME"), Helper::getMapString(*fleet, "Name"));
    }
}

void MenuCWCountry::updateHarbourManager(int cityID) {
    engine::Node* managerNode = Helper::findNodeByName(_harbourInfo, "MANAGER");
    if (!managerNode) {
        return;
    }
    // Null means that the city has no manager: the placeholder text below replaces the name, and
    // the icon's children are removed so that the manager of the city shown before does not
    // remain.
    if (const VariantMap* cityManager = conquer()->getCityManager(_countryID, cityID)) {
        Helper::findNodeByNameSetText(managerNode, "MANAGERNAME", Helper::getMapString(*cityManager, "Name"));
        Helper::fineNodeByNameReplaceChild(managerNode, "ICON",
                                           MenuMemberIcon::create(Helper::getMapInt(*cityManager, "Icon"),
                                                                  Helper::getMapInt(*cityManager, "Paid"),
                                                                  kInfoIconSize));
        return;
    }
    Helper::findNodeByNameSetText(managerNode, "MANAGERNAME", localised("LS_CW_MANAGER_EMPTY"));
    if (engine::Node* icon = Helper::findNodeByName(managerNode, "ICON")) {
        icon->removeAllChildren();
    }
}

void MenuCWCountry::updateSelectedCityStatus() {
    if (!_harbourButtons) {
        return;
    }
    // All three are hidden first, so whichever way the function ends, at most one of them is
    // showing.
    for (const char* name : {"FIASCO", "CLOSED", "OPENED"}) {
        showNode(Helper::findNodeByName(_harbourButtons, name), false);
    }
    ConquerManager* manager = conquer();
    const int playerFleet = clans()->getClanID();
    const int owner = manager->getCityFleetID(_countryID, _selectedCity);
    // The test for fleet 0 matters: a player without a fleet would otherwise match a city without
    // an owner, as both ids are 0, and be offered its management.
    const bool own = _selectedCity != 0 && playerFleet != 0 && owner == playerFleet;
    showNode(Helper::findNodeByName(_harbourButtons, "MANAGEMENT"), own);
    // The player's own city can be managed but not attacked, so no lock or attack button is worked
    // out for it.
    if (own || _selectedCity == 0) {
        return;
    }
    const Lock lock = selectLock(manager->getCityTimeToUnlockPillage(_countryID, _selectedCity),
                                 manager->getCityTimeToUnlock(_countryID, _selectedCity),
                                 manager->getCityTimeToUnlockForFleet(_selectedCity));
    // The longest lock decides. With 3600 seconds on the city and 600 on the fleet, "CLOSED"
    // counts down from 3600 and the attack buttons stay hidden until no lock is left.
    if (lock.seconds >= 1) {
        engine::Node* node = Helper::findNodeByName(_harbourButtons, lock.node);
        showNode(node, true);
        if (node) {
            setLabel(Helper::findNodeByName(node, "VALUE"), Helper::SecondsToTimeString(lock.seconds));
        }
        return;
    }
    updateAttackButtons(_selectedCity);
}

engine::Node* MenuCWCountry::findValue(engine::Node* button) {
    return button ? Helper::findNodeByName(button, "VALUE") : nullptr;
}

// Reached only for a selected city of another fleet, or of none, that has no lock left.
void MenuCWCountry::updateAttackButtons(int cityID) {
    ConquerManager* manager = conquer();
    engine::Node* opened = Helper::findNodeByName(_harbourButtons, "OPENED");
    showNode(opened, true);
    // As elsewhere, an empty answer means allowed. It is asked again on each scheduled call, so a
    // button changes as soon as its condition does.
    enableWidget(_buttonPillage, manager->checkCanDeclarePillage(_countryID, cityID, false).empty());
    enableWidget(_buttonWar, manager->checkCanDeclareWar(_countryID, cityID, false).empty());
    engine::Node* pillageValue = findValue(_buttonPillage);
    engine::Node* warValue = findValue(_buttonWar);
    const int owner = manager->getCityFleetID(_countryID, cityID);
    // Without an owner there is no fleet whose battle hour could limit the attack, so both times
    // are hidden.
    showNode(pillageValue, owner != 0);
    showNode(warValue, owner != 0);
    if (owner != 0) {
        // The window is the one of the defending fleet, so the times count towards the owner's
        // battle hour and not the player's.
        const int battleHour = manager->getClanBattleHour(owner);
        const AttackTimes times =
            getAttackTimes(clans()->getClanTimeToBattleOpen(battleHour), clans()->getClanTimeToBattleClose(battleHour),
                           clans()->getClanTimeToUnlockPillage());
        showTime(pillageValue, times.pillageSeconds, times.pillageOpen);
        showTime(warValue, times.warSeconds, times.warOpen);
    }
    engine::Node* limits = opened ? Helper::findNodeByName(opened, "CW_LIMITS") : nullptr;
    // The ship limits come from the city's fixed row, not from the manager's current state.
    const VariantMap* row = findCityRow(cityID);
    if (!limits || !row) {
        return;
    }
    const struct {
        const char* label;
        const char* key;
    } counts[] = {{"COUNTBB", "LimitBB"}, {"COUNTCV", "LimitCV"}, {"COUNTSS", "LimitSS"}, {"TOTALCOUNT", "LimitShip"}};
    for (const auto& count : counts) {
        Helper::findNodeByNameSetText(limits, count.label, std::to_string(Helper::getMapInt(*row, count.key)));
    }
}

// ---- Taps.

void MenuCWCountry::buttonPsdTapped(engine::Ref* sender) {
    // The base class handles the tap first; the names below are this screen's own additions.
    MenuPsdSceneLayer::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) {
        return;
    }
    const std::string& name = node->getName();
    if (name == kButtonManagement) {
        btnManagementTapped();
    } else if (name == kButtonWar) {
        btnWarTapped();
    } else if (name == kButtonPillage) {
        btnPillageTapped();
    } else if (name == kButtonCloseInfo) {
        setSelectedCity(0);
    } else if (const int cityID = getCityFromButtonName(name); cityID != 0) {
        KVLog("button city %d", cityID);
        setSelectedCity(cityID);
    }
}

void MenuCWCountry::btnManagementTapped() {
    KVLog("btnManagementTapped()");
    if (MenuCWManagement* management = MenuCWManagement::create(_countryID, _selectedCity)) {
        // Management is pushed as a screen of its own, while the two notices below are added as
        // children of the topmost node.
        GameLogic::getInstance()->pushSceneLayer(management, true, true);
    }
}

void MenuCWCountry::btnWarTapped() {
    KVLog("btnWarTapped()");
    // The notice is attached to whatever is topmost at the time, so it lies above this screen.
    // Without a topmost node nothing is shown.
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    MenuCWWarNotice* notice = MenuCWWarNotice::create(_countryID, _selectedCity);
    if (top && notice) {
        top->addChild(notice, kNoticeZ);
    }
}

void MenuCWCountry::btnPillageTapped() {
    KVLog("btnPillageTapped()");
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    MenuCWPillageNotice* notice = MenuCWPillageNotice::create(_countryID, _selectedCity);
    if (top && notice) {
        top->addChild(notice, kNoticeZ);
    }
}

// ---- Observers.

void MenuCWCountry::cwCountryChanged(int countryID, const std::string&, int) {
    // Changes in other countries do not concern this map.
    if (countryID != _countryID) {
        return;
    }
    updateTopInfo();
    updateCountry();
}

void MenuCWCountry::cwWarChanged(const VariantMap& war, const std::string&, int) {
    const int cityID = ConquerManager::getWarDefenderCityID(war);
    // The war may be in another country. Its city is then not among the rows, no node is found and
    // nothing happens.
    updateCityWarStatus(cityID);
    // The selected city needs the full update, because a war that starts or ends also switches
    // between the harbour buttons and the bottom panel.
    if (cityID != 0 && cityID == _selectedCity) {
        updateSelectedCity();
    }
}

void MenuCWCountry::cwPillageChanged(const VariantMap& pillage, const std::string&, int) {
    const int cityID = ConquerManager::getPillageDefenderCityID(pillage);
    // The mark on the map is refreshed for any city of this country, selected or not.
    updateCityWarStatus(cityID);
    if (cityID != 0 && cityID == _selectedCity) {
        updateSelectedCity();
    }
}

void MenuCWCountry::clanChanged(int clanID, const VariantMap&, const std::string&, int) {
    // Only a change of the player's own fleet matters here, and only while it owns the selected
    // city. The test for 0 keeps a player without a fleet from matching a city without an owner.
    if (clanID != 0 && clanID == clans()->getClanID() &&
        clanID == conquer()->getCityFleetID(_countryID, _selectedCity)) {
        updateSelectedCity();
    }
}
