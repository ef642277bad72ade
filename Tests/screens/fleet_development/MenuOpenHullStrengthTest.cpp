/*
 * Checks the popup that raises a ship's hull strength by one step in return for cards and gold.
 * Here the player picks the cards: the popup offers a toggle for each suitable card, and tapping
 * toggles changes the selected set, the count label and whether the price button is enabled. The
 * tests put cards and a strength value on the account, open the popup, and then call the widgets'
 * click callbacks directly. Label paths are resolved with the search helper of the extra-slot
 * popup.
 */
#include "screens/fleet_development/MenuOpenHullStrength.h"

#include "EquipmentPopupFixture.h"
#include "HudLayouts.h"
#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "screens/fleet_development/MenuOpenExtraSlot.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A light cruiser of nation 1 at grade 5 (five cards a step), a cruiser variant of the
// same nation and grade, and ships that differ in nation or class.
constexpr int kCruiser = 170;
constexpr int kCruiserVariant = 171;
constexpr int kForeignCruiser = 172;
constexpr int kDestroyer = 173;

class MenuOpenHullStrengthTest : public EquipmentPopupFixture {
protected:
    // The base fixture may skip the test, and that doesn't stop this override, so the check comes
    // before the layouts and database are touched.
    void SetUp() override {
        EquipmentPopupFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installHudLayouts(package, {"menu_open_hull_strength"});
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu_psd/menu_open_hull_strength\.plist\])"));
        // Next to the cruiser 170, ship 171 differs in class number (14 against 1), 172 in nation
        // and 173 in class 0. The cruiser's DP_Default of 1000 is the base of the hull figures
        // expected below.
        patchDatabase(R"(
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop, DP_Default)
    VALUES (170, 'ship_cl_170', 1, 5, 1, 1, 1000), (171, 'ship_cl_171', 14, 5, 1, 1, 900),
           (172, 'ship_cl_172', 1, 5, 2, 1, 1000), (173, 'ship_dd_173', 0, 5, 1, 1, 1000);
)");
    }

    // Each inner list must hold ID, type and grade in that order, as the three elements are
    // indexed without a size check.
    static void giveCards(const std::vector<std::vector<int>>& idTypeGrade) {
        VariantVector cards;
        for (const auto& card : idTypeGrade) {
            cards.emplace_back(VariantMap{{"ID", card[0]}, {"Type", card[1]}, {"Grade", card[2]}});
        }
        captain(0)["ShipCards"] = cards;
    }

    // Strength is written to the ship before create(), because the labels are read right after
    // opening.
    MenuOpenHullStrength* open(int strength) {
        VariantMap& ship = giveReadyShip(kShipID, kCruiser);
        ship["Strength"] = strength;
        MenuOpenHullStrength* popup = MenuOpenHullStrength::create(kShipID);
        if (popup != nullptr) {
            top()->addChild(popup, 15, "strengthPopup");
        }
        return popup;
    }

    static std::string text(MenuOpenHullStrength* popup, std::initializer_list<const char*> path) {
        auto* label = dynamic_cast<engine::Label*>(MenuOpenExtraSlot::findPath(popup->getPsdScene(), path));
        return label != nullptr ? label->getString() : "<none>";
    }

    // Each toggle carries its card's ID as its tag, which lets the tests name the offered cards in
    // display order.
    static std::vector<int> toggleIDs(MenuOpenHullStrength* popup) {
        std::vector<int> ids;
        for (engine::ui::Widget* toggle : popup->getCardToggles()) {
            ids.push_back(toggle->getTag());
        }
        return ids;
    }

    // Calls the callback directly, past touch handling and the enabled state. A disabled button
    // would still run its callback, so the tests check isEnabled() separately.
    static void tap(engine::ui::Widget* widget) { widget->getClickCallback()(widget); }
};

TEST_F(MenuOpenHullStrengthTest, CardsOfTheShipsNationClassAndGradeAreOffered) {
    giveCards(
        {{1, kCruiser, 5}, {2, kForeignCruiser, 5}, {3, kCruiserVariant, 5}, {4, kDestroyer, 5}, {5, kCruiser, 4}});
    setResources(0, 0, 4321);
    MenuOpenHullStrength* popup = open(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCardsNeeded(), 5);
    // Card 1 is the ship's own type and card 3 the variant, whose class 14 counts as a cruiser
    // too. Card 2 fails on nation, card 4 on class and card 5 on its grade of 4.
    EXPECT_EQ(toggleIDs(popup), (std::vector<int>{1, 3}));
    // Two toggles and three empty cards fill the five places.
    ASSERT_EQ(popup->getScroll()->getInnerContainer()->getChildren().size(), 1u);
    engine::Node* row = popup->getScroll()->getInnerContainer()->getChildren().front();
    ASSERT_EQ(row->getChildren().size(), 5u);
    EXPECT_TRUE(row->getChildren().back()->isVisible());
    EXPECT_EQ(text(popup, {"#fullTop", "VALUE"}), "3/10");
    EXPECT_EQ(text(popup, {"#fullTop", "storeGold", "VALUE"}), "4 321");
    // Each strength step adds 1% of the base hull: 1000 + 3 * 10 = 1030, and the next step would
    // add another 10.
    EXPECT_EQ(text(popup, {"HULLTOTAL"}), "1030");
    EXPECT_EQ(text(popup, {"HULLADD"}), "+10");
    EXPECT_EQ(text(popup, {"BLUEPRINTINFO", "COUNT"}), "0/5");
    ASSERT_NE(popup->getPriceButton(), nullptr);
    EXPECT_EQ(popup->getPriceButton()->getPrice(), 250);
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
}

TEST_F(MenuOpenHullStrengthTest, AtFullStrengthTheHullGrowsNoMore) {
    MenuOpenHullStrength* popup = open(10);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, {"#fullTop", "VALUE"}), "10/10");
    // Ten steps give 1000 + 10 * 10 = 1100. Strength 10 is the top, so the offered gain drops to
    // 0.
    EXPECT_EQ(text(popup, {"HULLTOTAL"}), "1100");
    EXPECT_EQ(text(popup, {"HULLADD"}), "+0");
}

TEST_F(MenuOpenHullStrengthTest, ASixthCardDoesNothingUntilOneIsDeselected) {
    giveCards({{11, kCruiser, 5},
               {12, kCruiser, 5},
               {13, kCruiser, 5},
               {14, kCruiser, 5},
               {15, kCruiser, 5},
               {16, kCruiser, 5}});
    MenuOpenHullStrength* popup = open(0);
    ASSERT_NE(popup, nullptr);
    // Toggles 0 to 5 stand for cards 11 to 16. The same pointers are used throughout, so a tap
    // must update the toggles in place and not rebuild the row.
    const std::vector<engine::ui::Widget*> toggles = popup->getCardToggles();
    ASSERT_EQ(toggles.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        tap(toggles[i]);
    }
    EXPECT_EQ(text(popup, {"BLUEPRINTINFO", "COUNT"}), "5/5");
    EXPECT_TRUE(popup->getPriceButton()->isEnabled());

    auto* sixth = dynamic_cast<ButtonToggle*>(toggles[5]);
    ASSERT_NE(sixth, nullptr);
    tap(sixth);
    // The refused tap must leave the toggle itself off as well as the set unchanged, or the card
    // would look selected without being counted.
    EXPECT_FALSE(sixth->getToggleState());
    EXPECT_EQ(popup->getSelectedCardIDs().size(), 5u);

    // Dropping card 12 brings the count to four, which disables the button and frees a place for
    // card 16.
    tap(toggles[1]);
    EXPECT_FALSE(dynamic_cast<ButtonToggle*>(toggles[1])->getToggleState());
    EXPECT_EQ(text(popup, {"BLUEPRINTINFO", "COUNT"}), "4/5");
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
    tap(sixth);
    EXPECT_TRUE(sixth->getToggleState());
    // Card 12 is out and 16 is in. The selection is a set, so the order of the taps doesn't show
    // in it.
    EXPECT_EQ(popup->getSelectedCardIDs(), (std::set<int>{11, 13, 14, 15, 16}));

    setResources(0, 0, 1000);
    tap(popup->getPriceButton());
    EXPECT_TRUE(waitsFor("upgradeShipStrength"));
    EXPECT_TRUE(popup->isClosing());
}

} // namespace
