// What a tap on a ship store card's build button leads to, decided from the account's
// state alone: a message, nothing, the purchase confirmation or the offer to buy the
// missing steel. Plain values, no nodes; used by the store's cards on the engine thread.
#pragma once

class ShipPurchaseDecision {
public:
    // Ships that build this fast (in seconds) may be bought while the server is away.
    static constexpr int kOfflineBuildTimeMax = 60;

    struct State {
        int commandCentreLevel = 0;
        int requiredCommandCentreLevel = 0;
        bool loggedIn = false;
        // Priced in gold, else in steel.
        bool premium = false;
        int buildTime = 0;
        bool owned = false;
        int captainLevel = 0;
        int requiredCaptainLevel = 0;
        int price = 0;
        int gold = 0;
        int steel = 0;
        int steelDepotCapacity = 0;
    };

    enum class Action {
        UpgradeCommandCentre, // "LS_UPGRADE_COMMAND_CENTER"
        Offline,              // "LS_OFFLINE_CANT_BUY_SHIP"
        Nothing,
        Confirm,
        BuyMissingSteel,   // for missingSteel(state) gold
        UpgradeSteelDepot, // "LS_UPGRADE_STEEL_DEPOT"
    };

    // The first rule that matches, in the store's order.
    static Action decide(const State& state);

    static bool isAvailableByCommandCenter(const State& state) {
        return state.commandCentreLevel >= state.requiredCommandCentreLevel;
    }
    // Without the server only gold ships and quickly built ones can be bought.
    static bool isBuyableNow(const State& state) {
        return state.loggedIn || state.premium || state.buildTime <= kOfflineBuildTimeMax;
    }
    static int missingSteel(const State& state) { return state.price > state.steel ? state.price - state.steel : 0; }
};
