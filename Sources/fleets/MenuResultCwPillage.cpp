/*
 * Fills the pillage-specific parts of the result screen and picks the screen that follows it. The
 * base class calls the protected overrides with the game-over data in place, while close() is
 * static and reads the pillage from ConquerManager instead, so it does not depend on a live result
 * screen.
 */
#include "fleets/MenuResultCwPillage.h"

#include "fleets/ConquerManager.h"
#include "fleets/MenuWof.h"
#include "foundation/Helper.h"
#include "player/EClanLeague.h"

#include <new>

namespace {

// The loot's store panels and the "lootedResources" keys they show.
const struct {
    const char* node;
    const char* key;
} kLoot[] = {{"storeGold", "Gold"},     {"storeSteel", "Steel"}, {"storeFuel", "Fuel"},
             {"storeDebris", "Debris"}, {"storeCrew", "Crew"},   {"storeCrewPoint", "CrewPoints"}};

} // namespace

MenuResultCwPillage* MenuResultCwPillage::create(int playTime, const VariantMap& gameOverData) {
    auto* layer = new (std::nothrow) MenuResultCwPillage(playTime, gameOverData);
    // Until autorelease() nothing else owns the layer, so a failed layout load has to delete it
    // here.
    if (!layer || !layer->initResult(kLayout)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::string MenuResultCwPillage::getDescription() const { return "MenuResultCwPillage"; }

void MenuResultCwPillage::fillExtra() {
    engine::Node* store = Helper::findNodeByName(findNode("VICTORY"), "store");
    if (!store) {
        return;
    }
    const VariantMap& loot = Helper::getMapMap(_gameOverData, "lootedResources");
    // A missing panel is skipped and the rest still fill. A "Gold" amount of 250 writes "250" into
    // VALUE under "storeGold".
    for (const auto& entry : kLoot) {
        if (engine::Node* panel = Helper::findNodeByName(store, entry.node)) {
            Helper::findNodeByNameSetText(panel, "VALUE", std::to_string(Helper::getMapInt(loot, entry.key)));
        }
    }
}

engine::Node* MenuResultCwPillage::getTimeLabel() { return Helper::findNodeByName(findNode("GAMETIME"), "TIME"); }

void MenuResultCwPillage::close() {
    const VariantMap& pillage = ConquerManager::getInstance()->_lastPillage;
    if (pillage.empty()) {
        transitionTo(MenuWof::create(CLAN_LEAGUE_CONQUEROR));
        return;
    }
    transitionTo(createConquestScreen(ConquerManager::getPillageDefenderCityID(pillage), "MenuResultCwPillage"));
}
