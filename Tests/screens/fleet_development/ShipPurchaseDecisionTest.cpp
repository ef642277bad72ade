/*
 * Checks which single action the ship store's purchase rules give for a state of captain,
 * buildings, resources and connection. Each case starts from a ship that can be bought, changes a
 * few fields and compares the action, which pins both the limits and the order of the rules. The
 * amount of missing steel is tested apart, because decide() only tells that steel has to be
 * bought.
 */
#include "screens/fleet_development/ShipPurchaseDecision.h"

#include <gtest/gtest.h>

namespace {

using Action = ShipPurchaseDecision::Action;
using State = ShipPurchaseDecision::State;

// A steel ship of 500 that the logged-in captain may buy and can pay.
State buyable() {
    // Levels and steel meet their limits exactly, so lowering one of them by 1 is enough to cross
    // it. Gold is 0, so a premium case has to bring its own.
    State state;
    state.commandCentreLevel = 2;
    state.requiredCommandCentreLevel = 2;
    state.loggedIn = true;
    state.buildTime = 600;
    state.captainLevel = 3;
    state.requiredCaptainLevel = 3;
    state.price = 500;
    state.gold = 0;
    state.steel = 500;
    state.steelDepotCapacity = 1000;
    return state;
}

TEST(ShipPurchaseDecisionTest, TheFirstMatchingRuleDecides) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(State&);
        Action action;
    };
    const Case cases[] = {
        {"enough steel", [](State&) {}, Action::Confirm},
        {"command centre one level short", [](State& s) { s.commandCentreLevel = 1; }, Action::UpgradeCommandCentre},
        {"command centre short beats offline",
         [](State& s) {
             // Two obstacles at once show which rule is asked first.
             s.commandCentreLevel = 1;
             s.loggedIn = false;
         },
         Action::UpgradeCommandCentre},
        {"offline steel ship of 61 s",
         [](State& s) {
             s.loggedIn = false;
             // Being offline stops a steel ship only above 60 s of build time: 61 is refused, 60
             // goes through.
             s.buildTime = 61;
         },
         Action::Offline},
        {"offline steel ship of 60 s",
         [](State& s) {
             s.loggedIn = false;
             s.buildTime = 60;
         },
         Action::Confirm},
        {"offline premium ship of 600 s",
         [](State& s) {
             s.loggedIn = false;
             s.premium = true;
             s.gold = 500;
         },
         Action::Confirm},
        {"offline beats the owned type",
         [](State& s) {
             s.loggedIn = false;
             s.owned = true;
         },
         Action::Offline},
        {"already owned", [](State& s) { s.owned = true; }, Action::Nothing},
        {"captain one level short", [](State& s) { s.captainLevel = 2; }, Action::Nothing},
        {"premium with gold",
         [](State& s) {
             s.premium = true;
             s.gold = 500;
             // With no steel at all the purchase still goes through, so a premium ship is paid in
             // gold alone.
             s.steel = 0;
         },
         Action::Confirm},
        {"premium one gold short",
         [](State& s) {
             s.premium = true;
             s.gold = 499;
         },
         Action::Nothing},
        {"steel short by 1 with depot room", [](State& s) { s.steel = 499; }, Action::BuyMissingSteel},
        {"steel short, depot just holds the price",
         [](State& s) {
             s.steel = 0;
             // A depot of exactly 500 can hold the price of 500, so buying steel is enough; at 499
             // the depot has to grow first.
             s.steelDepotCapacity = 500;
         },
         Action::BuyMissingSteel},
        {"price above the depot",
         [](State& s) {
             s.steel = 0;
             s.steelDepotCapacity = 499;
         },
         Action::UpgradeSteelDepot},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from leaking into the next.
        State state = buyable();
        c.change(state);
        EXPECT_EQ(ShipPurchaseDecision::decide(state), c.action) << c.name;
    }
}

TEST(ShipPurchaseDecisionTest, TheMissingSteelIsExactlyTheDifference) {
    State state = buyable();
    state.steel = 499;
    EXPECT_EQ(ShipPurchaseDecision::missingSteel(state), 1);
    state.steel = 0;
    EXPECT_EQ(ShipPurchaseDecision::missingSteel(state), 500);
    // A surplus gives 0, not 500 - 800 = -300.
    state.steel = 800;
    EXPECT_EQ(ShipPurchaseDecision::missingSteel(state), 0);
}

} // namespace
