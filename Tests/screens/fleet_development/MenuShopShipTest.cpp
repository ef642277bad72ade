/*
 * Exercises the ship store by opening it against a patched database and player account, then
 * reading back its cards, switches, scroll views, comparison panel and tutorial veil. The card
 * lists and the panel are filled while the store is created, so database and account changes that
 * shape them come before open(). The middle card, its selection and the activation of a built ship
 * are checked after frames() has run an update. Each class has its own scroll view and switch, and
 * all of them feed the same panel.
 */
#include "screens/fleet_development/MenuShopShip.h"

#include "ShipStoreFixture.h"
#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuBottomInfo.h"
#include "screens/fleet_development/MenuPlayerShipInfo.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayerDark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// open() returns a possibly null store, so the tests assert on it before using it; ASSERT_NE ends
// the test there instead of letting a null pointer be dereferenced.
class MenuShopShipTest : public ShipStoreFixture {
protected:
    MenuShopShip* open() { return hold(MenuShopShip::create()); }

    // Keeps the list order, so comparing the result with a literal vector checks both which ships
    // are listed and in what sequence.
    static std::vector<int> typesOf(const std::vector<MenuPlayerShipInfo*>& cards) {
        std::vector<int> types;
        for (const MenuPlayerShipInfo* card : cards) {
            types.push_back(card->getShipType());
        }
        return types;
    }
};

TEST_F(MenuShopShipTest, TheStoreListsTheNationsShopShipsPerClassAndComparesTheMiddleOne) {
    MenuShopShip* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(MenuShopShip::_instance, shop);
    EXPECT_EQ(shop->getType(), 5);
    EXPECT_EQ(typesOf(shop->getCards(0)), (std::vector<int>{kDestroyer}));
    EXPECT_EQ(typesOf(shop->getCards(1)), (std::vector<int>{kCruiser}));
    EXPECT_EQ(typesOf(shop->getCards(3)), (std::vector<int>{kBattleship}));
    EXPECT_TRUE(shop->getCards(5).empty()) << "the submarine belongs to nation 2";
    EXPECT_TRUE(shop->getCards(2).empty()) << "the cruiser of class 2 is a gacha ship";
    // Class 0 is the one shown on opening; the other scroll views already exist but are hidden, so
    // switching class is a matter of visibility.
    for (int shipClass = 0; shipClass < MenuShopShip::kClassCount; ++shipClass) {
        ASSERT_NE(shop->getScrollView(shipClass), nullptr);
        EXPECT_EQ(shop->getScrollView(shipClass)->isVisible(), shipClass == 0);
    }
    // One card: the content is the view's width, the card centred in it.
    EXPECT_EQ(shop->getScrollView(0)->getInnerContainerSize(), engine::Size(1280.0f, 280.0f));
    EXPECT_EQ(shop->getCards(0)[0]->getPosition(), engine::Vec2(640.0f, 140.0f));
    EXPECT_TRUE(shop->getSwitch(0)->getToggleState());
    EXPECT_FALSE(shop->getSwitch(3)->getToggleState());
    ASSERT_NE(shop->getBottomInfo(), nullptr);
    // The panel already shows a ship here, before any frame has run; the middle card is looked at
    // after the first update.
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), kDestroyer);

    frames(1, 1.0f / 30.0f);
    EXPECT_EQ(shop->getMiddleCard(), shop->getCards(0)[0]);
    EXPECT_TRUE(shop->getMiddleCard()->isSelected());

    // The battleship switch shows its list and compares the battleship.
    shop->btnShipClassClick(shop->getSwitch(3));
    EXPECT_EQ(shop->getShownClass(), 3);
    EXPECT_FALSE(shop->getSwitch(0)->getToggleState());
    EXPECT_TRUE(shop->getSwitch(3)->getToggleState());
    EXPECT_FALSE(shop->getScrollView(0)->isVisible());
    EXPECT_TRUE(shop->getScrollView(3)->isVisible());
    // The click has already swapped the visible list; this frame lets the store find the middle
    // card of the new list before card and panel are compared.
    frames(1, 1.0f / 30.0f);
    EXPECT_EQ(shop->getMiddleCard(), shop->getCards(3)[0]);
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), kBattleship);
    // No ship was given to the player in this test, so the panel has nothing to compare the
    // battleship with and reports type 0.
    EXPECT_EQ(shop->getBottomInfo()->getCompareShipType(), 0);
}

TEST_F(MenuShopShipTest, AnEmptyListHasNoMiddleCardAndThePanelShowsNothing) {
    MenuShopShip* shop = open();
    ASSERT_NE(shop, nullptr);
    frames(1, 1.0f / 30.0f);
    // Class 2 is empty, so this moves from a list with a selected card to one without, and the old
    // card must not linger as the middle one.
    shop->changeScroll(2, shop->getSwitch(2));
    frames(2, 1.0f / 30.0f);
    EXPECT_EQ(shop->getMiddleCard(), nullptr);
    ASSERT_NE(shop->getBottomInfo(), nullptr);
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), 0);
    // The panel object survives an empty list but drops its children and shrinks to zero size; the
    // background is checked again below once a card returns.
    EXPECT_TRUE(shop->getBottomInfo()->getChildren().empty());
    EXPECT_EQ(shop->getBottomInfo()->getContentSize(), engine::Size());
    // Back on a list with a card, the panel shows it again.
    shop->changeScroll(0, shop->getSwitch(0));
    frames(1, 1.0f / 30.0f);
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), kDestroyer);
    EXPECT_NE(shop->getBottomInfo()->getBackground(), nullptr);
}

TEST_F(MenuShopShipTest, ANationWithoutDestroyersOpensOnAnEmptyPanel) {
    // Takes the one destroyer out of the store, leaving class 0, the list shown on opening, empty.
    // It has to run before open(), which reads the ships.
    patchDatabase("UPDATE SHIP SET Shop = 0 WHERE Serial_TRVQ = 1;");
    MenuShopShip* shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->getCards(0).empty());
    ASSERT_NE(shop->getBottomInfo(), nullptr);
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), 0);
    frames(1, 1.0f / 30.0f);
    EXPECT_EQ(shop->getMiddleCard(), nullptr);
    // An empty list keeps the same content size as a list with one card, the size of the view, so
    // there is nothing to scroll.
    EXPECT_EQ(shop->getScrollView(0)->getInnerContainerSize(), engine::Size(1280.0f, 280.0f));
}

TEST_F(MenuShopShipTest, TheMiddleCardIsWhereTheContentHasScrolled) {
    struct Case {
        float x;
        int count;
        int middle;
    };
    // The cards lie 600 apart and the offset rounds to the nearest one: 299 / 600 is just under a
    // half and gives 0, 300 / 600 gives 1, 900 / 600 = 1.5 gives 2. Offsets past either end clamp
    // to the first or last card, so -5000 gives 2 and 400 gives 0. With no cards the result is -1
    // at any offset.
    const Case cases[] = {{0.0f, 3, 0},   {-299.0f, 3, 0}, {-300.0f, 3, 1}, {-900.0f, 3, 2}, {-5000.0f, 3, 2},
                          {400.0f, 3, 0}, {0.0f, 1, 0},    {0.0f, 0, -1},   {-900.0f, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuShopShip::middleCardIndex(c.x, c.count), c.middle) << c.x << " of " << c.count;
    }
}

TEST_F(MenuShopShipTest, ScrollingMovesTheSelectionAndThePanel) {
    // Moves the battleship into class 0 so that this list has two cards and can scroll.
    patchDatabase("UPDATE SHIP SET Class = 0 WHERE Serial_TRVQ = 40;");
    commandCentre()["Level"] = 3;
    MenuShopShip* shop = open();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(typesOf(shop->getCards(0)), (std::vector<int>{kDestroyer, kBattleship}));
    // The view's 1280 plus one card step of 600 for the second card.
    EXPECT_EQ(shop->getScrollView(0)->getInnerContainerSize(), engine::Size(1880.0f, 280.0f));
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), kBattleship) << "the last destroyer first";
    frames(1, 1.0f / 30.0f);
    // Opening left the last card in the panel; the first update replaces it with the card at
    // offset 0, the destroyer.
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), kDestroyer);
    // Content moves left as the list scrolls right, so the offset is negative. -600 is one full
    // step, and also the furthest scroll, 1880 - 1280.
    shop->getScrollView(0)->setInnerContainerPosition(engine::Vec2(-600.0f, 0.0f));
    frames(1, 1.0f / 30.0f);
    EXPECT_EQ(shop->getMiddleCard(), shop->getCards(0)[1]);
    EXPECT_TRUE(shop->getCards(0)[1]->isSelected());
    EXPECT_FALSE(shop->getCards(0)[0]->isSelected());
    EXPECT_EQ(shop->getBottomInfo()->getShipType(), kBattleship);
}

TEST_F(MenuShopShipTest, TheAccountRefreshesTheOpenStoresCards) {
    MenuShopShip* shop = open();
    ASSERT_NE(shop, nullptr);
    // The same pointer is used to the end of the test, so the refreshes have to change this card
    // in place; rebuilding the list would leave it dangling.
    MenuPlayerShipInfo* destroyer = shop->getCards(0)[0];
    EXPECT_EQ(destroyer->getPriceLabel()->getTextColor(), engine::Color4B(110, 62, 26, 255));
    player()->setSteelLocal(0, 100);
    // The price turns from brown to red without a frame or an explicit refresh in between.
    EXPECT_EQ(destroyer->getPriceLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));

    // The purchase reply turns the card into a construction card.
    player()->createShip(0, 21, kDestroyer, "", 30);
    // After this call the card carries ship ID 21 and swaps its build button for the construction
    // label.
    GamePlayer::getInstance()->updateMenusWithResources();
    EXPECT_EQ(destroyer->getShipID(), 21);
    EXPECT_FALSE(destroyer->getBuildButton()->isVisible());
    EXPECT_TRUE(destroyer->getConstructionLabel()->isVisible());
}

TEST_F(MenuShopShipTest, ABuiltShipInTheMiddleBecomesActiveWhenThereIsNone) {
    giveBuiltShip(0, 21, kDestroyer);
    MenuShopShip* shop = open();
    ASSERT_NE(shop, nullptr);
    // Opening the store does not activate the ship by itself; the update that finds its card in
    // the middle does.
    EXPECT_EQ(player()->getActiveShipID(), 0);
    frames(1, 1.0f / 30.0f);
    EXPECT_EQ(player()->getActiveShipID(), 21);
}

TEST_F(MenuShopShipTest, TheTutorialPointsAtTheListsThenSendsThePlayerBack) {
    {
        MenuShopShip* shop = open();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->getTutorialLayerDark(), nullptr) << "no ship: pick one";
        EXPECT_EQ(shop->getTutorialLayerDark()->getExcludeWidgets().front(), shop->getListContainer());
    }
    giveBuiltShip(0, 21, kDestroyer);
    // With an active ship the store no longer asks for one to be picked, so the cases below depend
    // on the tutorial step alone.
    player()->setActiveShip(21);
    struct Case {
        int step;
        int stepAfter;
        bool veil;
    };
    // Opening at step 0 advances the player to 1 and veils all but the back button. Step 16 shows
    // the same veil without advancing, and step 17 shows none.
    for (const Case& c : {Case{0, 1, true}, Case{16, 16, true}, Case{17, 17, false}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // Set before open(), because the step change and the veil are both decided during
        // creation.
        player()->getProfile()["TutorialStep"] = c.step;
        MenuShopShip* shop = open();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(player()->getTutorialStep(), c.stepAfter);
        EXPECT_EQ(shop->getTutorialLayerDark() != nullptr, c.veil);
        // At step 17 there is no veil, so its widgets must not be read.
        if (c.veil) {
            EXPECT_EQ(shop->getTutorialLayerDark()->getExcludeWidgets().front(), shop->getButtonBack());
        }
    }
}

} // namespace
