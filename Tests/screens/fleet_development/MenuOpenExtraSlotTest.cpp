/*
 * Checks the popup that trades blueprint cards and gold for one more equipment slot on a ship. A
 * test first writes cards, resources and a slot count into the account, then opens the popup,
 * which picks matching cards itself and shows them as a row of card faces. The assertions read the
 * result back through the chosen IDs, the faces, the labels found by path in the scene, and the
 * price button. Cards have to be on the account before the popup opens, because the tests inspect
 * it straight after creation.
 */
#include "screens/fleet_development/MenuOpenExtraSlot.h"

#include "EquipmentPopupFixture.h"
#include "HudLayouts.h"
#include "NodeTexts.h"
#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "ui/ButtonPrice.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A destroyer of nation 1 from the random draw, and another ship type.
constexpr int kDrawnShip = 160;
constexpr int kOtherShip = 161;

class MenuOpenExtraSlotTest : public EquipmentPopupFixture {
protected:
    // A skip in the base SetUp returns from that function alone, so IsSkipped() has to be asked
    // here before the package and database are used.
    void SetUp() override {
        EquipmentPopupFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installHudLayouts(package, {"menu_open_extra_slot"});
        // The layout is installed without its sprite sheet. Either wording of the missing-file
        // message is accepted, since the sprite cache and the file utilities each log their own.
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\) -> file|engine::FileUtils -> file) not found \[menu_psd/menu_open_extra_slot\.plist\])"));
        // Both ships share class, grade and nation, so a card of type 161 can be turned down for
        // its type alone.
        patchDatabase(R"(
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop, DP_Default)
    VALUES (160, 'ship_dd_160', 0, 2, 1, 2, 800), (161, 'ship_dd_161', 0, 2, 1, 1, 800);
)");
    }

    // Replaces the whole card list and keeps the order given, which matters because cards are
    // chosen in that order. The grade is fixed at 2, the grade of both ships above.
    static void giveCards(const std::vector<std::pair<int, int>>& idsAndTypes) {
        VariantVector cards;
        for (const auto& card : idsAndTypes) {
            cards.emplace_back(VariantMap{{"ID", card.first}, {"Type", card.second}, {"Grade", 2}});
        }
        captain(0)["ShipCards"] = cards;
    }

    // The slot count is stored on the ship before create() so that the popup is built from it. A
    // null popup is handed back unattached, for the test to assert on.
    MenuOpenExtraSlot* open(int extraSlots) {
        VariantMap& ship = giveReadyShip(kShipID, kDrawnShip);
        ship["ExtraSlots"] = extraSlots;
        MenuOpenExtraSlot* popup = MenuOpenExtraSlot::create(kShipID);
        if (popup != nullptr) {
            top()->addChild(popup, 15, "buyExtraSlotPopup");
        }
        return popup;
    }

    // The card widgets in the scroll view, as "SELECTED" or "EMPTY" by the face shown.
    static std::vector<std::string> faces(MenuOpenExtraSlot* popup) {
        std::vector<std::string> found;
        engine::Node* inner = popup->getScroll()->getInnerContainer();
        // With no row in the scroll view the result is an empty list, which fails the comparison
        // in the test instead of reading a missing first child.
        if (inner->getChildren().empty()) {
            return found;
        }
        for (engine::Node* card : inner->getChildren().front()->getChildren()) {
            const bool selected = Helper::findNodeByName(card, "SELECTED")->isVisible();
            const bool empty = Helper::findNodeByName(card, "EMPTY")->isVisible();
            // A card showing both faces or neither becomes "?", so it can't pass for a valid
            // state.
            found.push_back(selected && !empty ? "SELECTED" : (empty && !selected ? "EMPTY" : "?"));
        }
        return found;
    }

    static std::string text(MenuOpenExtraSlot* popup, std::initializer_list<const char*> path) {
        auto* label = dynamic_cast<engine::Label*>(MenuOpenExtraSlot::findPath(popup->getPsdScene(), path));
        return label != nullptr ? label->getString() : "<none>";
    }
};

TEST_F(MenuOpenExtraSlotTest, TwoExtraSlotsNeedThreeCardsOfTheShipsOwnType) {
    giveCards({{1, kDrawnShip}, {2, kOtherShip}, {3, kDrawnShip}});
    setResources(0, 0, 12345);
    MenuOpenExtraSlot* popup = open(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCardsNeeded(), 3);
    // Card 2 is of the other type and is passed over. Two of the three places are filled, hence
    // the last empty face, the count "2/3" and the disabled button.
    EXPECT_EQ(popup->getChosenCardIDs(), (std::vector<int>{1, 3}));
    EXPECT_EQ(faces(popup), (std::vector<std::string>{"SELECTED", "SELECTED", "EMPTY"}));
    EXPECT_EQ(text(popup, {"BLUEPRINTINFO", "COUNT"}), "2/3");
    EXPECT_EQ(text(popup, {"EXTRAINFO", "TOTAL"}), "2");
    EXPECT_EQ(text(popup, {"storeGold", "VALUE"}), "12 345");
    ASSERT_NE(popup->getPriceButton(), nullptr);
    EXPECT_FALSE(popup->getPriceButton()->isEnabled());
    // A destroyer's third slot: 100 gold, quadrupled.
    EXPECT_EQ(popup->getPriceButton()->getPrice(), 400);
}

// One extra slot needs two cards. IDs 7 and 4 come first in the list and are taken in that order,
// so neither sorting by ID nor the spare card 9 plays a part.
TEST_F(MenuOpenExtraSlotTest, OnlyTheFirstMatchingCardsInTheAccountsOrderAreChosen) {
    giveCards({{7, kDrawnShip}, {4, kDrawnShip}, {9, kDrawnShip}});
    setResources(0, 0, 1000);
    MenuOpenExtraSlot* popup = open(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getChosenCardIDs(), (std::vector<int>{7, 4}));
    EXPECT_EQ(faces(popup), (std::vector<std::string>{"SELECTED", "SELECTED"}));
    EXPECT_EQ(text(popup, {"BLUEPRINTINFO", "COUNT"}), "2/2");
    ASSERT_NE(popup->getPriceButton(), nullptr);
    EXPECT_TRUE(popup->getPriceButton()->isEnabled());

    // Buying sends the chosen cards and closes.
    popup->getPriceButton()->getClickCallback()(popup->getPriceButton());
    EXPECT_TRUE(waitsFor("buyShipExtraSlot"));
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuOpenExtraSlotTest, TheCardRowIsCentredInAScrollAtLeastAsWideAsTheView) {
    giveCards({{1, kDrawnShip}});
    MenuOpenExtraSlot* popup = open(0);
    ASSERT_NE(popup, nullptr);
    engine::ui::ScrollView* scroll = popup->getScroll();
    ASSERT_NE(scroll, nullptr);
    // With no extra slots one card is needed, and such a short row leaves the inner container at
    // exactly the size of the view.
    EXPECT_EQ(scroll->getInnerContainerSize(), scroll->getContentSize());
    ASSERT_EQ(scroll->getInnerContainer()->getChildren().size(), 1u) << "the template itself is gone";
    engine::Node* row = scroll->getInnerContainer()->getChildren().front();
    EXPECT_FLOAT_EQ(row->getPositionX(), scroll->getContentSize().width * 0.5f);
    EXPECT_TRUE(showsText(row, Zarezaduv::getGradeName(2)));
}

} // namespace
