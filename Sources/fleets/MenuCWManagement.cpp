/*
 * Builds the screen from its layout, keeps pointers to the nodes it needs and repaints them from
 * ConquerManager's copy of the city. updateInfo() is the full repaint; it reads the level and its
 * row first, because the stores take capacities and production from that row. Taps enter through
 * buttonPsdTapped(), which picks a handler by node name; the handlers open popups, push the
 * defence screen or show a message, and leave this screen's fields alone. The loop closes in the
 * observer calls at the end, which repaint either everything or just the part that changed.
 */
#include "fleets/MenuCWManagement.h"

#include "battle/world/Ship.h"
#include "engine/Label.h"
#include "engine/UILoadingBar.h"
#include "engine/UIWidget.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuCWAppointment.h"
#include "fleets/MenuCWConversion.h"
#include "fleets/MenuCWDefence.h"
#include "fleets/MenuCWUpgrade.h"
#include "fleets/MenuFleetSelectShip.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberIcon.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <cstdio>

namespace {

ConquerManager* conquer() { return ConquerManager::getInstance(); }

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Accepts null, so the refresh steps can pass member nodes that the layout did not provide.
void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

// A label's text and colour; nothing for a missing label.
void setLabel(engine::Node* node, const std::string& text, const engine::Color4B* colour = nullptr) {
    // The cast yields null both for a null node and for a node that is no label, so callers can
    // hand over a lookup result untested.
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) {
        return;
    }
    label->setString(text);
    if (colour) {
        label->setTextColor(*colour);
    }
}

// The pattern must take exactly one int, and the result is cut at 31 characters. "%+i" always
// prints the sign: 120 becomes "+120".
std::string formatInt(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void clearChildren(engine::Node* node) {
    if (node) {
        node->removeAllChildren();
    }
}

// A holder shows only while it holds a picture.
void showWhenFilled(engine::Node* node) {
    if (node) {
        node->setVisible(node->getChildrenCount() != 0);
    }
}

// The six resources in the order the stores, the fleet and the city name them.
const char* const kResourceKeys[] = {"Gold", "Steel", "Fuel", "Debris", "Crew", "CrewPoints"};

} // namespace

const engine::Color4B MenuCWManagement::kGain(0, 255, 0, 255);
const engine::Color4B MenuCWManagement::kLoss(255, 0, 0, 255);

MenuCWManagement* MenuCWManagement::_instance = nullptr;
int MenuCWManagement::_lastCountryID = 0;
int MenuCWManagement::_lastCityID = 0;

// ---- Rules.

int MenuCWManagement::getTaxAmount(int production, int taxPercent) {
    // The percentage is divided as a float, since 15 / 100 in integers would be 0. A production of
    // 150 at 15 % gives 22.5 and so 22; at -15 % it gives -22, because the cast drops the fraction
    // on both sides of zero.
    return static_cast<int>(static_cast<float>(taxPercent) / 100.0f * static_cast<float>(production));
}

// Stored amounts come from the city's map, capacities and production from the level row, so both
// arguments must describe the same city at its current level. Each row carries the name of its
// node, which leaves the order of the rows free.
std::vector<MenuCWManagement::StoreRow> MenuCWManagement::getStoreRows(const VariantMap& city,
                                                                       const VariantMap& levelRow) {
    const auto row = [&](const char* node, const char* stored, const char* capacity, int production) {
        return StoreRow{node, Helper::getMapInt(city, stored), Helper::getMapInt(levelRow, capacity), production};
    };
    const auto produce = [&](const char* key) { return Helper::getMapInt(levelRow, key); };
    // "ProdDebris" is read from both maps with different meanings: a switch in the city, an amount
    // in the level row. For crew points the keys differ by one letter, "ProdCrewPoints" for the
    // switch and "ProdCrewPoint" for the amount.
    const bool debris = Helper::getMapBool(city, "ProdDebris");
    const bool crewPoints = Helper::getMapBool(city, "ProdCrewPoints");
    return {row("storeGold", "Gold", "StoreGold", produce("ProdGold")),
            row("storeSteel", "Steel", "StoreSteel", produce("ProdSteel")),
            row("storeFuel", "Fuel", "StoreFuel", produce("ProdFuel")),
            row("storeCrew", "Crew", "StoreCrew", produce("ProdCrew")),
            row("storeCrewPoint", "CrewPoints", "StoreCrewPoint", crewPoints ? produce("ProdCrewPoint") : 0),
            row("storeDebris", "Debris", "StoreDebris", debris ? produce("ProdDebris") : 0)};
}

bool MenuCWManagement::isClanStoreFull(const VariantMap& clan, const VariantMap& clanLevelRow) {
    // The level row names the crew points' store in the singular.
    const char* const capacities[] = {"StoreGold",   "StoreSteel", "StoreFuel",
                                      "StoreDebris", "StoreCrew",  "StoreCrewPoint"};
    // One index serves both lists, so capacities must keep the order of kResourceKeys: index 3
    // compares "Debris" with "StoreDebris". A resource added to one list has to be added to the
    // other at the same place.
    for (size_t i = 0; i < sizeof kResourceKeys / sizeof kResourceKeys[0]; ++i) {
        // A store exactly at its capacity counts as full, and a capacity of 0 is met by a stock of
        // 0. A single resource with room left decides the answer: 400 of 500 gold returns false
        // even if the other five are full.
        if (Helper::getMapInt(clan, kResourceKeys[i]) < Helper::getMapInt(clanLevelRow, capacities[i])) {
            return false;
        }
    }
    return true;
}

// Looks at all six resources, including debris and crew points while their conversion is off,
// since stock from earlier may still lie there.
bool MenuCWManagement::isCityStoreEmpty(const VariantMap& city) {
    for (const char* key : kResourceKeys) {
        if (Helper::getMapInt(city, key) != 0) {
            return false;
        }
    }
    return true;
}

void MenuCWManagement::setStoreItemParams(engine::Node* node, int stored, int capacity, int production,
                                          int taxPercent) {
    if (!node) {
        return;
    }
    Helper::findNodeByNameSetText(node, "VALUE", std::to_string(stored));
    // A capacity of 0 leaves the maximum blank instead of printing "0".
    Helper::findNodeByNameSetText(node, "MAX", capacity == 0 ? std::string() : std::to_string(capacity));
    if (auto* box = Helper::findNodeByName<MenuLayoutBox>(node, "#layoutH")) {
        box->setSpacing(kStoreSpacing);
        // ADD shows the production with the tax already included, TAX only its share. A production
        // of 200 at 10 % shows "+220" and "(+20)", at -10 % "+180" and "(-20)".
        const int taxAmount = getTaxAmount(production, taxPercent);
        const int total = production + taxAmount;
        std::string add;
        std::string tax;
        // The strings stay empty for a total of 0 and are still written below, which wipes the
        // values of the previous refresh. At -100 % tax the total is 0, so the tax part is left
        // out as well.
        if (total != 0) {
            add = formatInt("%+i", total);
            if (taxAmount != 0) {
                tax = formatInt("(%+i)", taxAmount);
            }
        }
        setLabel(Helper::findNodeByName(box, "ADD"), add, total < 0 ? &kLoss : &kGain);
        setLabel(Helper::findNodeByName(box, "TAX"), tax, taxAmount < 0 ? &kLoss : &kGain);
        // Comes after both texts are set, so that the layout works with the labels' new contents.
        box->forceDoLayout();
    }
    engine::Node* bar = Helper::findNodeByName(node, "BAR");
    if (auto* progress = bar ? Helper::findNodeByName<engine::ui::LoadingBar>(bar, "#progressH") : nullptr) {
        // The test avoids a division by zero for a store without capacity. The casts keep the
        // fraction: 300 of 1200 gives 25, where integer division would give 0.
        const float percent = capacity < 1 ? 0.0f : static_cast<float>(stored) / static_cast<float>(capacity) * 100.0f;
        progress->setPercent(percent);
    }
}

// Without an entry only the two faces are switched; the texts under "SHIP" keep their last
// contents, hidden, until the next entry overwrites them.
void MenuCWManagement::setMemberButtonShip(engine::Node* button, const VariantMap* entry) {
    if (!button) {
        return;
    }
    Helper::findNodeByNameSetVisible(button, "SHIP", entry != nullptr);
    Helper::findNodeByNameSetVisible(button, "NOTSELECTED", entry == nullptr);
    if (!entry) {
        return;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    const int serial = ConquerManager::getCityDefenderShipType(*entry);
    // The name "GRADE" occurs twice, as a holder and as the label directly inside it, so the text
    // has to go to the inner one.
    if (engine::Node* grade = Helper::findNodeByName(button, "GRADE")) {
        setLabel(grade->getChildByName("GRADE"), data->getShipGradeName(serial));
    }
    // The ship's own name is a localisation key and is translated; the custom name further down is
    // the entry's text and is shown as it is.
    Helper::findNodeByNameSetText(button, "SHIPNAME", localised(data->getShipName(serial)));
    Helper::findNodeByNameSetText(button, "SHIPCLASS", Ship::classToAbbr(data->getShipClass(serial)));
    Helper::findNodeByNameSetText(button, "CUSTOMNAME", ConquerManager::getCityDefenderShipName(*entry));
    Helper::findNodeByNameSetTexture(button, "ImageSmall", data->getAssetShipUIFolder(serial) + "ImageSmall.png");
}

// ---- The screen.

MenuCWManagement* MenuCWManagement::create(int countryID, int cityID) {
    return createScreen<MenuCWManagement>(countryID, cityID);
}

// Registers the screen before init() has run, so _instance can point to a screen whose node
// members are still null.
MenuCWManagement::MenuCWManagement(int countryID, int cityID)
    : MenuPsdSceneLayer(kType), _countryID(countryID), _cityID(cityID) {
    KVLog("MenuCWManagement create (%p)", static_cast<void*>(this));
    _instance = this;
    _lastCountryID = countryID;
    _lastCityID = cityID;
}

MenuCWManagement::~MenuCWManagement() {
    KVLog("MenuCWManagement destroy (%p)", static_cast<void*>(this));
    // If a second screen was created before this one is destroyed, _instance already belongs to
    // the newer one and must not be cleared.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuCWManagement::getDescription() const { return "MenuCWManagement"; }

engine::Node* MenuCWManagement::findNode(const std::string& name) const {
    return _psdScene ? Helper::findNodeByName(_psdScene, name) : nullptr;
}

// Returns null when no node has the name and also when the node found is not a widget.
engine::ui::Widget* MenuCWManagement::findButton(const std::string& name) const {
    return dynamic_cast<engine::ui::Widget*>(findNode(name));
}

bool MenuCWManagement::init() {
    if (!MenuPsdSceneLayer::init(kLayout)) {
        return false;
    }
    createButtonBack();
    createButtonOptions();
    createButtonChat();

    // The pointers gathered from here on are plain, non-owning ones into the loaded scene. Code
    // that replaces one of these nodes must also look it up again.
    engine::Node* content = _psdScene->getChildByNameRecursive("content");
    engine::Node* level = content ? content->getChildByName("level") : nullptr;
    // LEVEL and TAX are searched below this node, because the store nodes contain a label named
    // TAX too.
    if (level) {
        _level = Helper::findNodeByName(level, "LEVEL");
        _tax = Helper::findNodeByName(level, "TAX");
    }
    _timeAttack = findNode("TIMEATTACK");
    _time = _timeAttack ? Helper::findNodeByName(_timeAttack, "TIME") : nullptr;
    if (content) {
        _buttonManager = Helper::findNodeByName<engine::ui::Widget>(content, kButtonManager);
        _buttonUpgrade = Helper::findNodeByName<engine::ui::Widget>(content, kButtonUpgrade);
        _buttonDistribution = Helper::findNodeByName<engine::ui::Widget>(content, kButtonDistribution);
        _buttonConversion = Helper::findNodeByName<engine::ui::Widget>(content, kButtonConversion);
    } else {
        KVLog("MenuCWManagement::init() -> no content [%s]", kLayout);
    }
    // The manager's button sits in the top bar when the content does not hold it.
    if (!_buttonManager) {
        _buttonManager = findButton(kButtonManager);
    }
    _buttonShip = findButton(kButtonShip);
    _buttonDefence = findButton(kButtonDefence);

    // The first paint needs the nodes found above. Afterwards the timer renews only the protection
    // time; the rest waits for a notification.
    updateInfo();
    schedule([this](float) { updateTimeToUnlockCity(); }, kUnlockSeconds, kUnlockScheduleKey);
    return true;
}

// ---- Refresh.

void MenuCWManagement::updateInfo() {
    // The row is fetched with the level just read and must be in place before updateStore(). When
    // updateStore() runs alone it uses the row kept from the last full refresh.
    _cityLevel = conquer()->getCityLevel(_countryID, _cityID);
    _levelData = Zarezaduv::getInstance()->getCWLevelData(_cityLevel);
    setLabel(_level, std::to_string(_cityLevel));
    updateTopInfo();
    updateTimeToUnlockCity();
    updateTimeZone();
    updateStore();
    updateCityDefenderShips();
    updateButtons();
}

void MenuCWManagement::updateTopInfo() {
    engine::Node* top = findNode("#fullTop");
    if (!top) {
        return;
    }
    // The button is looked up below the top bar and not taken from _buttonManager, which init()
    // may have found in the content. Manager and fleet are both drawn on this one button.
    if (engine::Node* left = Helper::findNodeByName(top, "#left_manager")) {
        if (engine::Node* button = Helper::findNodeByName(left, kButtonManager)) {
            updateTopManager(button);
            updateTopFleet(button);
        }
    }
    updateTopCity(top);
}

void MenuCWManagement::updateTopManager(engine::Node* button) {
    engine::Node* icon = Helper::findNodeByName(button, "ICON");
    // Name and icon are emptied first, so a city without a manager does not keep showing the
    // previous one.
    Helper::findNodeByNameSetText(button, "MANAGERNAME", "");
    clearChildren(icon);
    if (const VariantMap* manager = conquer()->getCityManager(_countryID, _cityID)) {
        Helper::findNodeByNameSetText(button, "MANAGERNAME", Helper::getMapString(*manager, "Name"));
        Helper::fineNodeByNameReplaceChild(button, "ICON",
                                           MenuMemberIcon::create(Helper::getMapInt(*manager, "Icon"),
                                                                  Helper::getMapInt(*manager, "Paid"), kIconSize));
    }
    // Must follow both the clearing and the possible new icon, as it decides by the children the
    // holder has at this moment.
    showWhenFilled(icon);
}

void MenuCWManagement::updateTopFleet(engine::Node* button) {
    engine::Node* icon = Helper::findNodeByName(button, "FLEETICON");
    Helper::findNodeByNameSetText(button, "FLEETNAME", "");
    clearChildren(icon);
    // Two lookups in a row: the city gives the ID of its owner, the ID gives the fleet's map. If
    // that ends in null, the name stays empty and the holder is hidden.
    if (const VariantMap* fleet = conquer()->getClan(conquer()->getCityFleetID(_countryID, _cityID))) {
        Helper::findNodeByNameSetText(button, "FLEETNAME", Helper::getMapString(*fleet, "Name"));
        Helper::fineNodeByNameReplaceChild(button, "FLEETICON",
                                           MenuMemberClanIcon::create(Helper::getMapInt(*fleet, "Icon"), kIconSize));
    }
    showWhenFilled(icon);
}

void MenuCWManagement::updateTopCity(engine::Node* top) {
    engine::Node* city = Helper::findNodeByName(top, "city");
    if (!city) {
        return;
    }
    const bool capital = conquer()->isCityCapital(_countryID, _cityID);
    Helper::findNodeByNameSetVisible(city, "CAPITAL", capital);
    Helper::findNodeByNameSetVisible(city, "NORMAL", !capital);
    // The name is a localisation key from the static city table; the capital flag and the conquest
    // time come from ConquerManager.
    const VariantMap& row = Zarezaduv::getInstance()->getCWCityData(_countryID, _cityID);
    Helper::findNodeByNameSetText(city, "BIG CITY NAME", localised(Helper::getMapString(row, "Name")));
    // Despite the node's name this is the time elapsed since the conquest. It is not part of the
    // timer, so it moves on only with a full refresh.
    Helper::findNodeByNameSetText(
        city, "CITYDATE", Helper::SecondsToTimeString(conquer()->getCityTimeSinceConquest(_countryID, _cityID)));
}

// Runs from the timer as well as from updateInfo(). Zero or less hides the countdown but does not
// stop the timer, so it reappears by itself when the city is protected again.
void MenuCWManagement::updateTimeToUnlockCity() {
    const int seconds = conquer()->getCityTimeToUnlock(_countryID, _cityID);
    showNode(_timeAttack, seconds > 0);
    setLabel(_time, Helper::SecondsToTimeString(seconds));
}

void MenuCWManagement::updateTimeZone() {
    engine::Node* zone = findNode("TIMEZONE");
    if (!zone) {
        return;
    }
    const std::pair<int, int> hours = clans()->getClanBattleHourRangeLocal();
    char text[32];
    std::snprintf(text, sizeof text, "%ih - %ih", hours.first, hours.second);
    Helper::findNodeByNameSetText(zone, "VALUE", text);
    // The open state is asked with getClanBattleHour(), not with the local hours printed above,
    // which serve the display only.
    const bool open = clans()->isClanBattleOpen(clans()->getClanBattleHour());
    Helper::findNodeByNameSetVisible(zone, "OPEN", open);
    Helper::findNodeByNameSetVisible(zone, "CLOSED", !open);
}

void MenuCWManagement::updateStore() {
    const int tax = conquer()->getCityTax(_countryID, _cityID);
    const engine::Color4B& colour = tax < 0 ? kLoss : kGain;
    char text[48];
    std::snprintf(text, sizeof text, "Tax %i %%", tax);
    // The label gets text and colour even at a tax of 0, where the next line hides it; positive is
    // green, negative red.
    setLabel(_tax, text, &colour);
    showNode(_tax, tax != 0);

    // Takes the place of a city ConquerManager has no map for, so the six rows are still filled
    // with the level row's capacities. It is static because the loop below only borrows it.
    static const VariantMap kNoCity;
    const VariantMap* city = conquer()->getCity(_countryID, _cityID);
    if (engine::Node* store = _psdScene ? Helper::getChildByPath(findNode("content"), "store") : nullptr) {
        for (const StoreRow& row : getStoreRows(city ? *city : kNoCity, _levelData)) {
            setStoreItemParams(Helper::findNodeByName(store, row.node), row.stored, row.capacity, row.production, tax);
        }
    }
    if (_buttonConversion) {
        const struct {
            const char* name;
            bool on;
        } toggles[] = {{"#toggle_debris", conquer()->getCityProduceDebris(_countryID, _cityID)},
                       {"#toggle_crew_point", conquer()->getCityProduceCrewPoints(_countryID, _cityID)}};
        for (const auto& toggle : toggles) {
            if (auto* button = Helper::findNodeByName<ButtonToggle>(_buttonConversion, toggle.name)) {
                // The toggles merely mirror ConquerManager's state. With their touch handling off,
                // a tap cannot flip them ahead of the command's answer.
                button->setTouchEnabled(false);
                button->setToggleState(toggle.on);
            }
        }
    }
}

void MenuCWManagement::updateCityDefenderShips() {
    engine::Node* ships = Helper::getChildByPath(findNode("content"), "cityships");
    if (ships) {
        engine::Node* classes = Helper::findNodeByName(ships, "CLASSES");
        const VariantVector& defenders = conquer()->getCityDefenderShips(_countryID, _cityID);
        const std::map<int, int> counts = ConquerManager::getCityDefenderShipsCountsClass(defenders);
        // Goes through the whole class range and not through the counts, so a class whose last
        // ship has left drops back to 0. A class without a node in the layout is skipped.
        for (int shipClass = SHIP_CLASS_DD; shipClass <= SHIP_CLASS_SS; ++shipClass) {
            const std::string abbr = Ship::classToAbbr(static_cast<EShipClass>(shipClass));
            engine::Node* node = classes ? classes->getChildByName(abbr) : nullptr;
            if (!node) {
                continue;
            }
            Helper::findNodeByNameSetText(node, "LS_CLASS_NAME", abbr);
            const auto count = counts.find(shipClass);
            Helper::findNodeByNameSetText(node, "COUNT", std::to_string(count == counts.end() ? 0 : count->second));
        }
        // Counts the entries themselves, so the total also includes ships whose class has no node
        // above.
        setLabel(Helper::getChildByPath(ships, "COUNT/VALUE"), std::to_string(defenders.size()));
    }
    // Stands outside the block because the player's ship button does not depend on the "cityships"
    // node.
    setMemberButtonShip(_buttonShip, conquer()->getCityDefenderPlayerShip(_countryID, _cityID));
}

void MenuCWManagement::updateButtons() {
    // Upgrade, distribution and defence disappear for anyone but the manager. The conversion
    // button stays visible and is only disabled, since it also carries the two toggles that show
    // the state.
    const bool manager = conquer()->isPlayerCityManager(_countryID, _cityID);
    const int days = clans()->getClanDeliveryDaysLeft();
    showNode(_buttonUpgrade, manager);
    showNode(_buttonDistribution, manager);
    if (_buttonDistribution) {
        // With 3 days left the button is disabled and its label shows the 3 before the localised
        // text; at 0 the label is hidden and the button works.
        _buttonDistribution->setEnabled(days == 0);
        engine::Node* left = Helper::findNodeByName(_buttonDistribution, "LS_DAYS_LEFT");
        showNode(left, days != 0);
        char text[96];
        std::snprintf(text, sizeof text, "%d %s", days, localised("LS_DAYS_LEFT").c_str());
        setLabel(left, text);
    }
    if (_buttonConversion) {
        _buttonConversion->setEnabled(manager);
    }
    showNode(_buttonDefence, manager);
}

// ---- Taps.

void MenuCWManagement::buttonPsdTapped(engine::Ref* sender) {
    // The base class sees each tap first; a name that matches none below needs nothing more here.
    MenuPsdSceneLayer::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) {
        return;
    }
    const std::string& name = node->getName();
    if (name == kButtonManager) {
        btnManagerTapped();
    } else if (name == kButtonUpgrade) {
        btnUpgradeTapped();
    } else if (name == kButtonDistribution) {
        btnDistributionTapped();
    } else if (name == kButtonConversion) {
        btnConversionTapped();
    } else if (name == kButtonShip) {
        btnShipTapped();
    } else if (name == kButtonDefence) {
        btnDefenceTapped();
    }
}

// A null popup is accepted, so the handlers can pass on the result of a create() directly. Without
// a topmost node nothing is shown.
void MenuCWManagement::openOnTopmost(engine::Node* popup) {
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (top && popup) {
        top->addChild(popup, kPopupZ);
    }
}

void MenuCWManagement::btnManagerTapped() {
    KVLog("btnManagerTapped()");
    // The manager button is not hidden from other members, so the role is asked at the tap and
    // they get a message instead.
    if (conquer()->isPlayerCityClanHead(_countryID, _cityID)) {
        openOnTopmost(MenuCWAppointment::create(_countryID, _cityID));
        return;
    }
    GameLogic::getInstance()->showMenuMessage("LS_INSUFFICIENT_CLAN_ROLE", "LS_ATTENTION");
}

void MenuCWManagement::btnUpgradeTapped() {
    KVLog("btnUpgradeTapped()");
    // Has no role test of its own; updateButtons() shows this button to the city's manager only.
    openOnTopmost(MenuCWUpgrade::create(_countryID, _cityID));
}

void MenuCWManagement::btnDistributionTapped() {
    KVLog("btnDistributionTapped()");
    const int days = clans()->getClanDeliveryDaysLeft();
    // Read again at the tap, because the button's state dates from the last refresh.
    if (days != 0) {
        KVLog("btnDistributionTapped() -> delivery will be enabled after %d days", days);
        return;
    }
    const VariantMap* city = conquer()->getCity(_countryID, _cityID);
    if (!city || isCityStoreEmpty(*city)) {
        GameLogic::getInstance()->showMenuMessage("LS_CITY_HAS_NO_RESOURCES", "LS_ATTENTION");
        return;
    }
    // Blocks the transfer only when all six resources are full. The tests run from waiting time to
    // empty city to full fleet, and the first that applies ends the tap.
    if (isClanStoreFull(clans()->getClan(), Zarezaduv::getInstance()->getClanData(clans()->getClanLevel()))) {
        GameLogic::getInstance()->showMenuMessage("LS_CLAN_RESOURCES_FULL", "LS_ATTENTION");
        return;
    }
    // The IDs are copied for the callback, so the confirmation does not depend on this screen
    // still being open.
    const int countryID = _countryID;
    const int cityID = _cityID;
    openOnTopmost(MenuMessage::create(
        "LS_ATTENTION", "LS_CITY_TO_CLAN_RESOURCES_CONFIRM", "LS_OK",
        [countryID, cityID](engine::Node*) { conquer()->moveCityResourcesToClan(countryID, cityID); }));
}

void MenuCWManagement::btnConversionTapped() {
    KVLog("btnConversionTapped()");
    openOnTopmost(MenuCWConversion::create(_countryID, _cityID));
}

void MenuCWManagement::btnShipTapped() {
    KVLog("btnShipTapped()");
    GamePlayer* player = GamePlayer::getInstance();
    VariantVector candidates;
    for (VariantMap* ship : player->getAllShips()) {
        const int shipID = Helper::getMapInt(*ship, "ID");
        // Ships already serving as city defenders are offered along with the free ones, so the
        // current choice can appear in the list.
        if (player->isPlayerShipFree(shipID) || conquer()->isCityDefenderPlayerShip(shipID)) {
            candidates.emplace_back(*ship);
        }
    }
    const VariantMap* current = conquer()->getCityDefenderPlayerShip(_countryID, _cityID);
    MenuFleetSelectShip* picker =
        MenuFleetSelectShip::createDefault(candidates, current ? ConquerManager::getCityDefenderShipID(*current) : 0);
    // Tested here because the callback is set on the picker before openOnTopmost() could catch a
    // null.
    if (!picker) {
        return;
    }
    // The choice may come after this screen closed: it then sends nothing.
    picker->setSelectionCallback([](const VariantMap& ship) {
        // Reads the pointer when the choice arrives, not when the picker opens. The ship button
        // changes only once the defenders' notification repaints it.
        if (MenuCWManagement* screen = _instance) {
            conquer()->setCityDefenderPlayerShip(screen->_countryID, screen->_cityID, Helper::getMapInt(ship, "ID"));
        }
    });
    openOnTopmost(picker);
}

void MenuCWManagement::btnDefenceTapped() {
    // A full screen goes onto the screen stack, unlike the popups, which are added to the topmost
    // node.
    if (MenuCWDefence* defence = MenuCWDefence::create(_countryID, _cityID)) {
        GameLogic::getInstance()->pushSceneLayer(defence, true, true);
    }
}

// ---- Observers.

void MenuCWManagement::cwCityChanged(int countryID, int cityID, const std::string& reason, int) {
    if (countryID != _countryID || cityID != _cityID) {
        return;
    }
    // Switching a conversion affects only the store rows and the toggles, which updateStore()
    // covers. Any other reason may involve the level, manager or owner and gets the full refresh.
    if (reason == "setCityProduceResources") {
        updateStore();
        return;
    }
    updateInfo();
}

// The list passed in is ignored; the refresh reads the defenders from ConquerManager again, and
// with them the player's own ship, which the call does not carry separately.
void MenuCWManagement::cwCityDefenderShipsChanged(int countryID, int cityID, const VariantVector&, const std::string&,
                                                  int) {
    if (countryID == _countryID && cityID == _cityID) {
        updateCityDefenderShips();
    }
}
