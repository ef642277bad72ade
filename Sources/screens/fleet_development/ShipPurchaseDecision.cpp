/*
 * Runs a chain of early returns, so each check can rely on the ones above it having let the state
 * through.
 */
#include "screens/fleet_development/ShipPurchaseDecision.h"

ShipPurchaseDecision::Action ShipPurchaseDecision::decide(const State& state) {
    if (!isAvailableByCommandCenter(state)) {
        return Action::UpgradeCommandCentre;
    }
    if (!isBuyableNow(state)) {
        return Action::Offline;
    }
    if (state.owned || state.captainLevel < state.requiredCaptainLevel) {
        return Action::Nothing;
    }
    if (state.premium) {
        return state.gold < state.price ? Action::Nothing : Action::Confirm;
    }
    if (state.steel >= state.price) {
        return Action::Confirm;
    }
    // The depot must hold the full price: at price 500 with 300 steel, a capacity of 600 offers
    // the missing steel, one of 400 asks for an upgrade.
    if (state.steelDepotCapacity >= state.price) {
        return Action::BuyMissingSteel;
    }
    return Action::UpgradeSteelDepot;
}
