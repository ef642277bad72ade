/*
 * Checks the research screen, where sliders invest steel, fuel and gold, the investment sets the
 * chances of each ship grade, and a tap on the research button turns debris into a card request.
 * The tests move a slider and call its handler, let frames run so that the grade bars settle, and
 * compare them with the probabilities for the same shares. Others follow the research tap through
 * its checks: debris, free card slots and resources in stock must be in order before the
 * confirmation dialog appears, and only the confirmation sends the request. The fixture fixes
 * stock, depots and card slots, because the limits in the tests are counted from them.
 */
#include "screens/fleet_development/MenuResearch.h"

#include "ResearchFixture.h"
#include "community/MenuRadio.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/UISlider.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonPriceBlue.h"
#include "ui/MenuGrade.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/NumberPrice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
// The price labels' text colour has four channels, while the tints of bars and grades have three,
// hence a separate red for each.
const engine::Color4B kRedText(255, 0, 0, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGray(128, 128, 128);

class MenuResearchTest : public ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The research centre holds five cards; the depots hold what the sliders invest.
        patchDatabase("UPDATE BUILDING SET Special = 5 WHERE Type = 8;"
                      "UPDATE BUILDING SET Store = 1000000 WHERE Type IN (5, 7);");
        captain(0)["Debris"] = 100;
        // Steel 50000, fuel 5000 and gold 100. One steel step (30000) or two gold steps (100) are
        // covered; two steel steps (60000) or three gold steps (150) are not.
        setResources(50000, 5000, 100);
    }

    MenuResearch* open() { return hold(MenuResearch::create()); }

    // The percentage is the slider's step, 0 to 10. The handler is called explicitly, so the tests
    // do not rely on setPercent() sending an event.
    static void slide(MenuResearch* research, ResourceType type, int percent) {
        engine::ui::Slider* slider = research->getSlider(type);
        slider->setPercent(percent);
        research->handleSliderEvent(slider, static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED));
    }

    static size_t waiting(const std::string& command) {
        return GameServer::getInstance()->getResponses(command).size();
    }

    // The dialogs on the topmost node of a type.
    template <class Dialog> int dialogsOnTop() const {
        int count = 0;
        for (engine::Node* child : top()->getChildren()) {
            count += dynamic_cast<Dialog*>(child) != nullptr;
        }
        return count;
    }
};

// The amount grows evenly by step: 30000 for steel, 3000 for fuel and 50 for gold. Debris has no
// slider and gives 0 at any step tested.
TEST_F(MenuResearchTest, SlidersInvestTenStepsOfTheirResource) {
    const struct {
        ResourceType type;
        int percent;
        int amount;
    } cases[] = {{RESOURCE_STEEL, 0, 0},   {RESOURCE_STEEL, 1, 30000}, {RESOURCE_STEEL, 10, 300000},
                 {RESOURCE_FUEL, 3, 9000}, {RESOURCE_FUEL, 10, 30000}, {RESOURCE_GOLD, 1, 50},
                 {RESOURCE_GOLD, 10, 500}, {RESOURCE_DEBRIS, 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuResearch::sliderAmount(c.type, c.percent), c.amount) << c.type << " at " << c.percent;
    }
}

// The weight is the place of prob between min and max, held within 0 to 1: 15 in 10 to 20 gives
// 0.5. For the grades A and S it is cubed, so the same place gives 0.125. A reversed range or a
// chance that is not a number must give 0.
TEST_F(MenuResearchTest, GradeBarsStayFiniteAndTheTopGradesMoveWithTheCube) {
    const struct {
        ShipGrade grade;
        float prob, min, max;
        float weight;
    } cases[] = {
        {SHIP_GRADE_C, 15.0f, 10.0f, 20.0f, 0.5f},
        {SHIP_GRADE_C, 5.0f, 10.0f, 20.0f, 0.0f},
        {SHIP_GRADE_C, 25.0f, 10.0f, 20.0f, 1.0f},
        {SHIP_GRADE_A, 15.0f, 10.0f, 20.0f, 0.125f},
        {SHIP_GRADE_S, 15.0f, 10.0f, 20.0f, 0.125f},
        // A row whose least and most are the same: full with any chance beyond it.
        {SHIP_GRADE_C, 12.0f, 10.0f, 10.0f, 1.0f},
        {SHIP_GRADE_C, 10.0f, 10.0f, 10.0f, 0.0f},
        {SHIP_GRADE_S, 0.0f, 0.0f, 0.0f, 0.0f},
        {SHIP_GRADE_B, 5.0f, 20.0f, 10.0f, 0.0f},
        {SHIP_GRADE_B, std::nanf(""), 10.0f, 20.0f, 0.0f},
    };
    // The reversed row needs its own handling: (5 - 20) / (10 - 20) is 1.5, which clamping alone
    // would turn into a full bar instead of the 0 expected.
    for (const auto& c : cases) {
        const float weight = MenuResearch::gradeBarWeight(c.grade, c.prob, c.min, c.max);
        // Checked apart from the value, so that a division by an empty range is reported as what
        // it is.
        EXPECT_TRUE(std::isfinite(weight)) << c.grade << " " << c.prob;
        EXPECT_FLOAT_EQ(weight, c.weight) << c.grade << " " << c.prob << " " << c.min << " " << c.max;
    }
}

TEST_F(MenuResearchTest, TheScreenOpensWithAllSlidersAtZeroAndOnlyTheReachableGrades) {
    MenuResearch* research = open();
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(MenuResearch::_instance, research);
    EXPECT_EQ(research->getType(), 6);
    EXPECT_EQ(research->getRadio()->getLocalZOrder(), 15);
    for (ResourceType type : {RESOURCE_STEEL, RESOURCE_FUEL, RESOURCE_GOLD}) {
        ASSERT_NE(research->getSlider(type), nullptr);
        EXPECT_EQ(research->getSlider(type)->getTag(), type);
        EXPECT_EQ(research->getSlider(type)->getMaxPercent(), 10);
        EXPECT_EQ(research->getPrice(type)->getPrice(), 0);
    }
    ASSERT_EQ(research->getGradeInfos().size(), 6u);
    // 40 frames of 0.05 s give the bars 2 s to reach their final state before they are read.
    frames(40, 0.05f);
    // Without an investment the table lists E, D and C only.
    for (const auto& info : research->getGradeInfos()) {
        // The comparison relies on the enum's order, in which E, D and C come no later than C and
        // the better grades follow.
        const bool listed = info.first <= SHIP_GRADE_C;
        EXPECT_EQ(info.second.grade->getColor(), listed ? kGreen : kRed) << info.first;
        if (!listed) {
            // An unreachable grade must look switched off in both ways, grey and at zero, and not
            // merely have a low bar.
            EXPECT_EQ(info.second.bar->getColor(), kGray) << info.first;
            EXPECT_FLOAT_EQ(info.second.bar->getPercentage(), 0.0f) << info.first;
        }
    }
    EXPECT_EQ(research->getResearchButton()->getPrice(), 20);
}

TEST_F(MenuResearchTest, GoldReachesTheTopGradesWhoseBarsFollowTheCubeOfTheirWeight) {
    MenuResearch* research = open();
    ASSERT_NE(research, nullptr);
    // Two gold steps cost 100, exactly the stock, and one steel step costs 30000 of 50000.
    slide(research, RESOURCE_GOLD, 2);
    slide(research, RESOURCE_STEEL, 1);
    frames(40, 0.05f);
    // The arguments are the same investment as percentages of the sliders: steel step 1 of 10 is
    // 10, fuel is 0 and gold step 2 is 20.
    const auto chances = Zarezaduv::getInstance()->getShipGradeProbabilitiesByGacha(10, 0, 20);
    // B is included for contrast: it is reached as well, but its bar follows the plain weight.
    for (ShipGrade grade : {SHIP_GRADE_A, SHIP_GRADE_S, SHIP_GRADE_B}) {
        ASSERT_EQ(chances.count(grade), 1u) << grade;
        const VariantMap& row = chances.at(grade);
        const float prob = Helper::getMapFloat(row, "prob");
        const float min = Helper::getMapFloat(row, "min");
        const float max = Helper::getMapFloat(row, "max");
        // Works the expected bar out again from the row instead of calling gradeBarWeight(), so a
        // mistake there cannot hide in both sides. The three rows need a max above their min.
        float t = std::clamp((prob - min) / (max - min), 0.0f, 1.0f);
        if (grade != SHIP_GRADE_B) {
            // A weight of 0.5 would become 0.125 and so fill 12.5 percent of the bar.
            t = t * t * t;
        }
        const MenuResearch::SGradeInfo& info = research->getGradeInfos().at(grade);
        EXPECT_NEAR(info.bar->getPercentage(), t * 100.0f, 0.01f) << grade;
        EXPECT_EQ(info.grade->getColor(), kGreen) << grade;
    }
}

TEST_F(MenuResearchTest, RowsWithoutARangeOrWithoutChancesGiveFiniteBars) {
    // The first patch takes the range away from one grade, so max - min is 0. The second sets both
    // limits to 0 in all rows, whatever the first one left behind.
    const char* const patches[] = {"UPDATE GACHA SET MAX = MIN WHERE Grade = 3;", "UPDATE GACHA SET MIN = 0, MAX = 0;"};
    for (const char* patch : patches) {
        SCOPED_TRACE(patch);
        patchDatabase(patch);
        MenuResearch* research = open();
        ASSERT_NE(research, nullptr);
        // An investment is made so that the bars are worked out anew from the patched rows.
        slide(research, RESOURCE_FUEL, 5);
        frames(40, 0.05f);
        for (const auto& info : research->getGradeInfos()) {
            const float percentage = info.second.bar->getPercentage();
            EXPECT_TRUE(std::isfinite(percentage)) << info.first;
            // Only the limits of the bar are checked, since these rows have no meaningful place
            // between least and most.
            EXPECT_GE(percentage, 0.0f) << info.first;
            EXPECT_LE(percentage, 100.0f) << info.first;
        }
        research->removeFromParent();
    }
}

TEST_F(MenuResearchTest, AnAmountAboveTheStockTurnsRedAtOnceAndOnEveryResourceChange) {
    MenuResearch* research = open();
    ASSERT_NE(research, nullptr);
    slide(research, RESOURCE_STEEL, 1);
    EXPECT_EQ(research->getInvested(RESOURCE_STEEL), 30000);
    EXPECT_EQ(research->getPrice(RESOURCE_STEEL)->getPrice(), 30000);
    EXPECT_EQ(research->getPrice(RESOURCE_STEEL)->getPriceLabel()->getTextColor(), kWhite);
    slide(research, RESOURCE_STEEL, 2);
    EXPECT_EQ(research->getPrice(RESOURCE_STEEL)->getPriceLabel()->getTextColor(), kRedText) << "60000 of 50000";
    // The account's resources change: the colours follow.
    player()->setSteelLocal(0, 70000);
    EXPECT_EQ(research->getPrice(RESOURCE_STEEL)->getPriceLabel()->getTextColor(), kWhite);
    slide(research, RESOURCE_GOLD, 3);
    EXPECT_EQ(research->getPrice(RESOURCE_GOLD)->getPriceLabel()->getTextColor(), kRedText) << "150 of 100";
    // An amount equal to the stock is covered: 150 of 150 is white, and 149 in stock turns it red
    // again.
    player()->setGoldLocal(150);
    EXPECT_EQ(research->getPrice(RESOURCE_GOLD)->getPriceLabel()->getTextColor(), kWhite);
    player()->setGoldLocal(149);
    EXPECT_EQ(research->getPrice(RESOURCE_GOLD)->getPriceLabel()->getTextColor(), kRedText);
}

TEST_F(MenuResearchTest, ResearchWithoutAnInvestmentCostsTheDebrisAlone) {
    MenuResearch* research = open();
    ASSERT_NE(research, nullptr);
    // With the sliders at zero the research is still allowed, so the tap goes straight to the
    // confirmation.
    research->btnResearchTapped();
    engine::Node* popup = research->getChildByName(MenuResearch::kConfirmPopupName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 15);
    engine::Node* cost = findNamed(popup, "cost");
    ASSERT_NE(cost, nullptr);
    // The cost node holds one row, and the row has one child for each resource to be paid, so
    // counting the children counts the resources.
    ASSERT_EQ(cost->getChildren().size(), 1u);
    engine::Node* row = cost->getChildren().front();
    ASSERT_EQ(row->getChildren().size(), 1u) << "the debris only";
    auto* debris = dynamic_cast<NumberPrice*>(row->getChildren().front());
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->getPrice(), 20);

    // A second tap replaces the dialog; an investment adds its amounts.
    slide(research, RESOURCE_FUEL, 1);
    research->btnResearchTapped();
    int popups = 0;
    for (engine::Node* child : research->getChildren()) {
        // Counts by name over the children, because a lookup by name would find one dialog and not
        // reveal a second. The comparison adds 0 or 1.
        popups += child->getName() == MenuResearch::kConfirmPopupName;
    }
    EXPECT_EQ(popups, 1);
    // The debris and the fuel make two. The replaced dialog must show the present investment and
    // not that of the first tap.
    EXPECT_EQ(findNamed(research->getChildByName(MenuResearch::kConfirmPopupName), "cost")
                  ->getChildren()
                  .front()
                  ->getChildren()
                  .size(),
              2u);

    // Up to here nothing has been sent; confirming queues exactly one request.
    research->btnDoResearchTapped();
    EXPECT_EQ(waiting("obtainShipCard"), 1u);
}

TEST_F(MenuResearchTest, AFullResearchCentreOrTooLittleDebrisSendsNothing) {
    MenuResearch* research = open();
    ASSERT_NE(research, nullptr);
    // One less than the price of 20. The tap then ends without a confirmation and without a
    // message on top.
    captain(0)["Debris"] = 19;
    research->btnResearchTapped();
    EXPECT_EQ(research->getChildByName(MenuResearch::kConfirmPopupName), nullptr);
    EXPECT_EQ(dialogsOnTop<MenuMessage>(), 0);

    // Debris is sufficient again, so that the full centre is the only reason left to refuse.
    captain(0)["Debris"] = 100;
    VariantVector cards;
    // Five cards take up the five slots that the fixture gives the research centre. Here the
    // refusal does come with a message.
    for (int i = 0; i < 5; ++i) {
        cards.push_back(Variant(card(i + 1, kDestroyer, kNow - 100000)));
    }
    setCards(cards);
    research->btnResearchTapped();
    EXPECT_EQ(research->getChildByName(MenuResearch::kConfirmPopupName), nullptr);
    EXPECT_EQ(dialogsOnTop<MenuMessage>(), 1);
    EXPECT_TRUE((dialogShowing("LS_NOT_ENOUGH_SHIPCARD_SLOTS") != nullptr));
}

// Two steel steps ask for 60000 with 50000 in stock. A depot of 100000 can take the missing 10000,
// so it is offered for gold. A depot of 50000 could never hold 60000, so only a message appears.
TEST_F(MenuResearchTest, MissingSteelIsOfferedForGoldOrNeedsABiggerDepot) {
    const struct {
        int depot;
        bool offer;
    } cases[] = {{100000, true}, {50000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depot);
        patchDatabase("UPDATE BUILDING SET Store = " + std::to_string(c.depot) + " WHERE Type = 7;");
        // Makes sure the patched capacity has reached the player before the result is blamed on
        // the screen.
        ASSERT_EQ(player()->getSteelDepotCapacity(0), c.depot);
        MenuResearch* research = open();
        ASSERT_NE(research, nullptr);
        slide(research, RESOURCE_STEEL, 2);
        research->btnResearchTapped();
        EXPECT_EQ(research->getChildByName(MenuResearch::kConfirmPopupName), nullptr);
        EXPECT_EQ(dialogsOnTop<MenuPriceTextGold>(), c.offer ? 1 : 0);
        EXPECT_EQ((dialogShowing("LS_NOT_ENOUGH_STEEL") != nullptr), !c.offer);
        // Clears this case's dialogs from the topmost node, since the counts of the next case
        // would include them.
        top()->removeAllChildren();
    }
}

TEST_F(MenuResearchTest, TheNewCardBadgeCountsTheCardsOfTheLastDay) {
    useMovingClock();
    // The ages are 10 s and 90000 s. A day has 86400 s, so only the first card counts.
    setCards({card(1, kDestroyer, kNow - 10), card(2, kBattleship, kNow - 90000)});
    MenuResearch* research = open();
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(research->getListButton()->getLabelNumber(), 1);
    // The first card is now 86410 s old and no longer new.
    stepAfter(86400);
    // The screen stays open this time, so the count is brought up to date through this call and
    // not by opening it again.
    research->updateResources();
    EXPECT_EQ(research->getListButton()->getLabelNumber(), 0);
}

} // namespace
