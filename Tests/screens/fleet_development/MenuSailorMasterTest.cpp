// The master promotion dialog: the costs beside the account, the order of its checks
// and the purchase of what is missing.
#include "screens/fleet_development/MenuSailorMaster.h"

#include "CrewFixture.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceTextGold.h"

#include <gtest/gtest.h>

namespace {

using Stock = MenuSailorMaster::Stock;
using Outcome = MenuSailorMaster::Outcome;

class MenuSailorMasterTest : public CrewFixture {
protected:
    // Puts team 2 at level 3 with no experience before the dialog is created, since the dialog is
    // built from the account. The null check uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; callers assert on the result themselves.
    MenuSailorMaster* open() {
        setSailor(2, 3, 0);
        MenuSailorMaster* dialog = MenuSailorMaster::create(kShipID, 2);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            scene->addChild(dialog);
        }
        return dialog;
    }
};

TEST_F(MenuSailorMasterTest, ASmallDepotWinsOverEveryMissingAmount) {
    // The fields are crew points, steel and fuel, in that order.
    const Stock cost{50, 400, 300};
    const struct {
        const char* what;
        Stock have;
        int steelDepot;
        int fuelDepot;
        Outcome outcome;
    } cases[] = {
        {"everything at hand", {50, 400, 300}, 0, 0, Outcome::Promote},
        {"steel depot too small, all missing", {0, 0, 0}, 399, 0, Outcome::UpgradeSteelDepot},
        {"steel depot too small, only crew points missing", {0, 400, 300}, 399, 1000, Outcome::UpgradeSteelDepot},
        {"fuel depot too small", {0, 0, 0}, 400, 299, Outcome::UpgradeFuelDepot},
        {"depots large enough", {0, 0, 0}, 400, 300, Outcome::BuyMissing},
        {"only crew points missing", {49, 400, 300}, 400, 300, Outcome::BuyMissing},
    };
    // Having everything is decided first, so depots of 0 do not matter in the first row. Next
    // comes the steel depot, then the fuel depot, and last the purchase. A depot of 399 cannot
    // hold a cost of 400 and asks for an upgrade even with the steel at hand, while a depot equal
    // to the cost is enough.
    for (const auto& c : cases) {
        EXPECT_EQ(MenuSailorMaster::decide(cost, c.have, c.steelDepot, c.fuelDepot), c.outcome) << c.what;
    }
    // The shortage is taken per resource and never goes below zero: 60 crew points against 50 lack
    // 0 and do not offset the 400 - 100 = 300 steel that is missing.
    const Stock lack = MenuSailorMaster::missing(cost, Stock{60, 100, 300});
    EXPECT_EQ(lack, (Stock{0, 300, 0}));
}

TEST_F(MenuSailorMasterTest, TheCostsFollowTheAccountInRedWhileShort) {
    captain()["CrewPoints"] = 10;
    setResources(500, 100, 0);
    MenuSailorMaster* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCost(), (Stock{50, 400, 300}));
    // The label reads cost first, then what the account holds.
    EXPECT_EQ(dialog->getCrewPointsLabel()->getString(), "50/10");
    EXPECT_EQ(dialog->getCrewPointsLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(dialog->getSteelLabel()->getString(), "400/500");
    EXPECT_EQ(dialog->getSteelLabel()->getTextColor(), engine::Color4B(0, 255, 0, 255));
    // The account is changed behind the open dialog, and one frame of 0.1 s is enough for the text
    // and colour to follow.
    captain()["CrewPoints"] = 80;
    frames(1, 0.1f);
    EXPECT_EQ(dialog->getCrewPointsLabel()->getString(), "50/80");
    EXPECT_EQ(dialog->getCrewPointsLabel()->getTextColor(), engine::Color4B(0, 255, 0, 255));
}

TEST_F(MenuSailorMasterTest, ASteelCostAboveTheDepotAsksForTheDepotEvenWithMoreMissing) {
    // The cost must be raised before the dialog opens, as the dialog takes its cost from this row.
    patchDatabase("UPDATE CREW SET MasterCostSteel = 6000 WHERE CLASS = 4 AND TEAM = 2;");
    setResources(0, 0, 0);
    // The case holds only while the depot is smaller than the cost. With a capacity of 6000 or
    // more the empty account would lead to the purchase instead, so this is asserted first.
    ASSERT_LT(player()->getSteelDepotCapacity(0), 6000);
    ASSERT_GE(player()->getFuelDepotCapacity(0), 0);
    MenuSailorMaster* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->btnPromoteTapped();
    // Looks for the message by type among the direct children of the topmost node; the lambda
    // gives null when there is none.
    auto* message = dynamic_cast<MenuMessage*>([&]() -> engine::Node* {
        for (engine::Node* child : top()->getChildren()) {
            if (dynamic_cast<MenuMessage*>(child)) {
                return child;
            }
        }
        return nullptr;
    }());
    ASSERT_NE(message, nullptr);
    // The depot message replaces the offer to buy: no price dialog is opened and no promotion is
    // sent, although all three resources are short.
    EXPECT_EQ(topChild<MenuPriceTextGold>(), nullptr);
    EXPECT_FALSE(waitsFor("promoteSailorToMaster"));
    EXPECT_FALSE(dialog->isClosing()) << "the dialog stays open";
}

TEST_F(MenuSailorMasterTest, EnoughOfEverythingPromotesAndCloses) {
    // The account holds exactly the cost of 50, 400 and 300, so equality must count as enough.
    captain()["CrewPoints"] = 50;
    setResources(400, 300, 0);
    MenuSailorMaster* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->btnPromoteTapped();
    EXPECT_TRUE(waitsFor("promoteSailorToMaster"));
    EXPECT_TRUE(dialog->isClosing());
}

} // namespace
