/*
 * Shows what a city holds and what each conversion costs, and passes the player's choice to
 * ConquerManager. init finds the two toggles first, since both the click listeners and
 * updateProduceResources need them, and then fills the popup. Stores and costs are read once at
 * opening; later only the toggles are refreshed, when the manager reports
 * "setCityProduceResources" for this very city. A tap sends the states of both conversions
 * together, so one command replaces the whole choice.
 */
#include "fleets/MenuCWConversion.h"

#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <new>

namespace {

ConquerManager* conquer() { return ConquerManager::getInstance(); }

// Writes each value into the "NUM" label of its box under `parent`, then lays the
// parent out with `spacing`.
struct BoxValue {
    const char* box;
    int value;
};
// N is deduced from the array, so a caller can add a row without passing a count. A box that is
// not found is skipped and the others are still written.
template <size_t N> void showBoxValues(engine::Node* parent, const BoxValue (&values)[N], float spacing) {
    if (!parent) {
        return;
    }
    for (const BoxValue& value : values) {
        if (engine::Node* box = Helper::findNodeByName(parent, value.box)) {
            Helper::findNodeByNameSetText(box, "NUM", std::to_string(value.value));
            if (auto* layout = dynamic_cast<MenuLayoutBox*>(box)) {
                layout->setSpacing(MenuCWConversion::kResourceSpacing);
                // The boxes are laid out inside the loop, so they already hold their new text when
                // the parent is laid out below.
                layout->forceDoLayout();
            }
        }
    }
    if (auto* layout = dynamic_cast<MenuLayoutBox*>(parent)) {
        layout->setSpacing(spacing);
        layout->forceDoLayout();
    }
}

} // namespace

MenuCWConversion::MenuCWConversion() { KVLog("MenuCWConversion create (%p)", static_cast<void*>(this)); }

MenuCWConversion::~MenuCWConversion() { KVLog("MenuCWConversion destroy (%p)", static_cast<void*>(this)); }

MenuCWConversion* MenuCWConversion::create(int countryID, int cityID) {
    auto* popup = new (std::nothrow) MenuCWConversion();
    if (!popup || !popup->init(countryID, cityID)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

std::string MenuCWConversion::getDescription() const { return "MenuCWConversion"; }

bool MenuCWConversion::init(int countryID, int cityID) {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    _countryID = countryID;
    _cityID = cityID;
    // Both toggles are named "#toggle_button", so each is looked up inside its own group; a search
    // from the root could not tell them apart.
    _debris = Helper::getChildByPath<ButtonToggle>(_psdScene->getChildByNameRecursive("debris"), "#toggle_button");
    _crewPoint =
        Helper::getChildByPath<ButtonToggle>(_psdScene->getChildByNameRecursive("crewpoint"), "#toggle_button");
    // A toggle the layout lacks stays null. The popup still opens, and the code that uses the
    // toggles checks for it.
    if (_debris) {
        _debris->addClickEventListener([this](engine::Ref*) { btgDebrisTapped(); });
    }
    if (_crewPoint) {
        _crewPoint->addClickEventListener([this](engine::Ref*) { btgCrewPointTapped(); });
    }
    updateCity();
    updateCosts();
    updateProduceResources();
    return true;
}

void MenuCWConversion::updateCity() {
    if (engine::Node* city = _psdScene->getChildByNameRecursive("CITY")) {
        const VariantMap& row = Zarezaduv::getInstance()->getCWCityData(_countryID, _cityID);
        Helper::findNodeByNameSetText(
            city, "CITYNAME", LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(row, "Name")));
    }
    ConquerManager* manager = conquer();
    const bool capital = manager->isCityCapital(_countryID, _cityID);
    // Exactly one of the two marks shows, also when the popup's city is not a capital.
    Helper::findNodeByNameSetVisible(_psdScene, "CAPITAL", capital);
    Helper::findNodeByNameSetVisible(_psdScene, "NORMAL", !capital);
    const BoxValue stores[] = {{"#layoutH_gold", manager->getCityGold(_countryID, _cityID)},
                               {"#layoutH_steel", manager->getCitySteel(_countryID, _cityID)},
                               {"#layoutH_fuel", manager->getCityFuel(_countryID, _cityID)},
                               {"#layoutH_debris", manager->getCityDebris(_countryID, _cityID)},
                               {"#layoutH_crew", manager->getCityCrew(_countryID, _cityID)},
                               {"#layoutH_crew_point", manager->getCityCrewPoints(_countryID, _cityID)}};
    showBoxValues(_psdScene->getChildByNameRecursive("#layoutH_res_left"), stores, kResourcesSpacing);
}

void MenuCWConversion::updateCosts() {
    // The costs depend on the city's level and not on the city itself, so two cities of the same
    // level show the same numbers.
    const VariantMap& row = Zarezaduv::getInstance()->getCWLevelData(conquer()->getCityLevel(_countryID, _cityID));
    // Holds `row` by reference, so it must not outlive this function.
    const auto cost = [&row](const char* key) { return Helper::getMapInt(row, key); };
    const BoxValue debris[] = {{"#layoutH_fuel", cost("CostDebrisFuel")}, {"#layoutH_steel", cost("CostDebrisSteel")}};
    const BoxValue crewPoints[] = {{"#layoutH_gold", cost("CostCrewPointGold")},
                                   {"#layoutH_fuel", cost("CostCrewPointFuel")}};
    showBoxValues(Helper::getChildByPath(_psdScene->getChildByNameRecursive("debris"), "#layoutH_res"), debris,
                  kResourcesSpacing);
    showBoxValues(Helper::getChildByPath(_psdScene->getChildByNameRecursive("crewpoint"), "#layoutH_res"), crewPoints,
                  kResourcesSpacing);
}

// Sets the toggles from the manager's state and not from the last tap. A choice that was not taken
// over is therefore undone on the next refresh.
void MenuCWConversion::updateProduceResources() {
    const struct {
        ButtonToggle* toggle;
        const char* group;
        bool on;
    } sides[] = {{_debris, "debris", conquer()->getCityProduceDebris(_countryID, _cityID)},
                 {_crewPoint, "crewpoint", conquer()->getCityProduceCrewPoints(_countryID, _cityID)}};
    for (const auto& side : sides) {
        if (side.toggle) {
            side.toggle->setToggleState(side.on);
        }
        auto* dot = Helper::getChildByPath<ButtonToggle>(_psdScene->getChildByNameRecursive(side.group), "#toggle_dot");
        if (dot) {
            // The dot only mirrors the state. With touch off, a tap on it cannot make it differ
            // from its toggle.
            dot->setTouchEnabled(false);
            // Follows the toggle where there is one, otherwise the manager's flag.
            dot->setToggleState(side.toggle ? side.toggle->getToggleState() : side.on);
        }
    }
}

void MenuCWConversion::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node && node->getName() == "#button_ok") {
        // There is nothing left to send on OK, since the taps have already sent their commands; it
        // only closes.
        close();
        return;
    }
    MenuPopupPsd::buttonPsdTapped(sender);
}

void MenuCWConversion::btgDebrisTapped() {
    KVLog("btgDebrisTapped()");
    // The other toggle goes off at once, without waiting for the answer. The dots stay as they are
    // until updateProduceResources runs.
    if (_crewPoint) {
        _crewPoint->setToggleState(false);
    }
    // Reads the toggle's state at the time of the click: on sends true and false, off sends false
    // and false, which ends both conversions.
    conquer()->setCityProduceResources(_countryID, _cityID, _debris && _debris->getToggleState(), false);
}

void MenuCWConversion::btgCrewPointTapped() {
    KVLog("btgCrewPointTapped()");
    if (_debris) {
        _debris->setToggleState(false);
    }
    // The mirror of btgDebrisTapped: debris is always sent as false here, and a missing toggle
    // counts as off.
    conquer()->setCityProduceResources(_countryID, _cityID, false, _crewPoint && _crewPoint->getToggleState());
}

void MenuCWConversion::cwCityChanged(int countryID, int cityID, const std::string& reason, int) {
    // Other changes of the same city leave the toggles alone, so they cannot overwrite a choice
    // still waiting for its answer.
    if (countryID == _countryID && cityID == _cityID && reason == "setCityProduceResources") {
        updateProduceResources();
    }
}
