// The crew experience dialog: the slider's steps of 10, the largest amount the team
// misses, the price and the transfer.
#include "screens/fleet_development/MenuSailorCrewXP.h"

#include "CrewFixture.h"
#include "engine/Label.h"
#include "engine/UISlider.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonPrice.h"

#include <gtest/gtest.h>

namespace {

class MenuSailorCrewXPTest : public CrewFixture {};

// A percent is rounded to the nearest ten with halves going up, raised to at least 10, then cut to
// the largest amount. So 14 gives 10 and 15 gives 20, while 35 of at most 37 becomes 40 and is cut
// to 37. The cut comes last, which is why 0 % of at most 7 gives 7 and a largest amount of 0 gives
// 0.
TEST_F(MenuSailorCrewXPTest, TheSliderMovesInStepsOfTenUpToTheLargestAmount) {
    const struct {
        int percent;
        int largest;
        int amount;
    } cases[] = {{14, 100, 10}, {15, 100, 20}, {24, 100, 20}, {0, 100, 10}, {-5, 100, 10}, {34, 37, 30}, {35, 37, 37},
                 {40, 37, 37},  {42, 37, 37},  {0, 7, 7},     {25, 7, 7},   {12, 7, 7},    {50, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuSailorCrewXP::amountForPercent(c.percent, c.largest), c.amount)
            << c.percent << " % of at most " << c.largest;
    }
}

// Sixty experience units make one point and a remainder is dropped: 900 - 0 gives 15, but 900 -
// 899 leaves one unit and gives 0. Experience past the goal and a negative account are held at 0
// too.
TEST_F(MenuSailorCrewXPTest, TheLargestAmountIsTheMissingExperienceBoundedByTheAccount) {
    EXPECT_EQ(MenuSailorCrewXP::largestAmount(900, 0, 100), 15) << "900 units are 15 points";
    EXPECT_EQ(MenuSailorCrewXP::largestAmount(900, 0, 12), 12);
    EXPECT_EQ(MenuSailorCrewXP::largestAmount(900, 899, 100), 0);
    EXPECT_EQ(MenuSailorCrewXP::largestAmount(900, 1000, 100), 0);
    EXPECT_EQ(MenuSailorCrewXP::largestAmount(900, 0, -3), 0);
}

TEST_F(MenuSailorCrewXPTest, TheDialogPricesTheChosenAmountAndSendsIt) {
    setSailor(3, 2, 780);
    // For a team at level 2 the goal is the third entry: (3000 - 780) / 60 = 37 points, fewer than
    // the 100 in the account.
    sailor(3)["XPLevels"] = VariantVector{Variant(300), Variant(900), Variant(3000), Variant(0)};
    setCrewXP(100);
    setResources(0, 0, 1000);
    MenuSailorCrewXP* dialog = MenuSailorCrewXP::createWith(kShipID, 3);
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    EXPECT_EQ(dialog->getLargestAmount(), 37);
    // The slider ends at 42, five past the largest amount, so its far end rounds to 40 and is cut
    // to 37. Ending at 34 or below would leave the last points out of reach.
    EXPECT_EQ(dialog->getSlider()->getMaxPercent(), 42);
    EXPECT_EQ(dialog->getAmount(), 10) << "the dialog opens at 10";
    dialog->setAddCrewXP(40);
    EXPECT_EQ(dialog->getAmount(), 37);
    EXPECT_EQ(dialog->getAmountLabel()->getString(), "37");
    const int price = Zarezaduv::getInstance()->crewXPToGold(37);
    EXPECT_EQ(dialog->getPriceButton()->getPrice(), price);
    EXPECT_EQ(dialog->getPriceLabel()->getString(), std::to_string(price));
    EXPECT_EQ(dialog->getCrewXPLabel()->getString(), "63");
    EXPECT_TRUE(dialog->getPriceButton()->isEnabled());
    dialog->getSlider()->setPercent(14);
    // The handler is called by hand with the percentage event, and it reads the new position from
    // the slider: 14 rounds down to 10.
    dialog->sldAddCrewXPChanged(dialog->getSlider(),
                                static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED));
    EXPECT_EQ(dialog->getAmount(), 10);
    dialog->btnPriceTapped(dialog->getPriceButton());
    EXPECT_TRUE(waitsFor("addSailorCrewXP"));
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(MenuSailorCrewXPTest, NothingToMoveLeavesTheBuyButtonDisabled) {
    setSailor(3, 2, 1800);
    setCrewXP(100);
    MenuSailorCrewXP* dialog = MenuSailorCrewXP::createWith(kShipID, 3);
    ASSERT_NE(dialog, nullptr);
    // The account holds 100, so 0 can come only from the team: it lacks less than one whole point.
    EXPECT_EQ(dialog->getLargestAmount(), 0);
    EXPECT_EQ(dialog->getAmount(), 0);
    EXPECT_EQ(dialog->getPriceButton()->getPrice(), 0);
    EXPECT_FALSE(dialog->getPriceButton()->isEnabled());
}

TEST_F(MenuSailorCrewXPTest, AMissingTeamGivesNoDialog) {
    LogCapture log;
    EXPECT_EQ(MenuSailorCrewXP::createWith(kShipID, 9), nullptr);
    EXPECT_TRUE(log.contains("MenuSailorCrewXP::initWith() -> sailor not found [shipID 21 team 9]"));
}

} // namespace
