// The price dialogs and the buy-for-gold dialogs on the fixture account: what they
// offer, what a tap sends and when it closes them.
#include "ui/MenuPrice.h"

#include "HudLayouts.h"
#include "PackageLines.h"
#include "PriceFixture.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "screens/harbour/MenuStore.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuCrewPointsForGold.h"
#include "ui/MenuDebrisForGold.h"
#include "ui/MenuFuelForGold.h"
#include "ui/MenuPriceTextFuel.h"
#include "ui/MenuSceneLayer.h"
#include "ui/MenuSteelForGold.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class MenuPriceTest : public PriceFixture {
protected:
    // The dialog on the topmost node, slid in.
    template <typename T> T* show(T* dialog) {
        // A template, so that the caller gets its own dialog type back. The six frames run 0.6
        // seconds, which lets the slide-in finish before anything is tapped.
        EXPECT_NE(dialog, nullptr);
        top()->addChild(dialog, 15);
        frames(6, 0.1f);
        return dialog;
    }
};

TEST_F(MenuPriceTest, TheMissingSteelIsOfferedForGoldAndBoughtWithOneTap) {
    // The price comes from the game's own conversion, so the test follows a change of the rate.
    // The account then gets exactly that much gold, the lowest amount that must still be enough.
    const int gold = Zarezaduv::getInstance()->steelToGold(300);
    // A price of 0 would make the purchase below prove nothing about the gold.
    ASSERT_GT(gold, 0);
    setResources(0, 0, gold);
    MenuSteelForGold* dialog = show(MenuSteelForGold::create(300));
    EXPECT_EQ(dialog->getMissingAmount(), 300);
    auto* title = dynamic_cast<engine::Label*>(dialog->getHeader());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "LS_NOT_ENOUGH_STEEL");
    ASSERT_NE(dialog->getContent(), nullptr);
    ASSERT_FALSE(dialog->getContent()->getChildren().empty());
    // The text is the first child of the body, and the test depends on that order.
    auto* text = dynamic_cast<engine::Label*>(dialog->getContent()->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "LS_BUY_THE_MISSING_STEEL");
    ButtonPrice* price = dialog->getPriceButton();
    ASSERT_NE(dynamic_cast<ButtonPriceWhite*>(price), nullptr);
    EXPECT_EQ(price->getResourceType(), RESOURCE_GOLD);
    EXPECT_EQ(price->getPrice(), gold);
    EXPECT_EQ(price->getPriceLabel()->getString(), Helper::IntToThousandString(gold));
    EXPECT_EQ(price->getPriceLabel()->getTextColor(), engine::Color4B(255, 255, 255, 255));

    LogCapture::expect("ButtonPrice::btnTouched");
    price->btnTouched();
    EXPECT_EQ(waiting("buySteel"), 1u) << "the player's gold covers exactly the price";
    EXPECT_TRUE(dialog->isClosing());
    // The dialog is closing by now, so a second touch must not queue another purchase.
    price->btnTouched();
    EXPECT_EQ(waiting("buySteel"), 1u) << "one purchase however often it is tapped";
}

TEST_F(MenuPriceTest, TooLittleGoldTurnsThePriceRedAndOpensTheStore) {
    // Touching the price builds the store, so its layout has to be installed before that.
    installHudLayouts(package, {"menu_store"});
    PackageLines::expectNoCornerButtonFaces();
    setResources(0, 0, 0);
    MenuSteelForGold* dialog = show(MenuSteelForGold::create(300));
    ButtonPrice* price = dialog->getPriceButton();
    // With no gold on the account, the price is already red before it is touched. In the test
    // above, where the gold is just enough, it is white.
    EXPECT_EQ(price->getPriceLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    LogCapture::expect("ButtonPrice::btnTouched");
    price->btnTouched();
    EXPECT_EQ(waiting("buySteel"), 0u);
    ASSERT_NE(GameLogic::getInstance()->getTopSceneLayer(), nullptr);
    // The store becomes the top scene layer and opens on the page that sells gold. No purchase of
    // steel is sent on the way.
    auto* store = dynamic_cast<MenuStore*>(GameLogic::getInstance()->getTopSceneLayer());
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->getCurrPage(), nullptr);
    EXPECT_EQ(store->getCurrPage()->type, MenuStore::PAGE_GOLD);
}

TEST_F(MenuPriceTest, EachDialogSendsItsOwnPurchase) {
    const struct {
        // The dialogs share the base MenuPriceTextGold, so one function type can hold a creator
        // for each of them, and a new kind of dialog takes one more row.
        std::function<MenuPriceTextGold*(int)> create;
        const char* command;
    } cases[] = {
        {[](int n) { return MenuFuelForGold::create(n); }, "buyOil"},
        {[](int n) { return MenuDebrisForGold::create(n); }, "buyDebris"},
        {[](int n) { return MenuCrewPointsForGold::create(n); }, "buyCrewPoints"},
    };
    // The gold is far above what the three dialogs cost together, so a missing purchase can't come
    // from a lack of gold.
    setResources(0, 0, 1000000);
    // Announced once, this line covers the touches of all three passes.
    LogCapture::expect("ButtonPrice::btnTouched");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        MenuPriceTextGold* dialog = show(c.create(40));
        dialog->getPriceButton()->btnTouched();
        EXPECT_EQ(waiting(c.command), 1u);
    }
}

TEST_F(MenuPriceTest, NothingMissingSendsNothing) {
    setResources(0, 0, 1000000);
    // Nothing is missing, so there is nothing to buy. The touch still reaches the button, as the
    // logged line shows, but no command follows.
    MenuSteelForGold* dialog = show(MenuSteelForGold::create(0));
    LogCapture::expect("ButtonPrice::btnTouched");
    dialog->getPriceButton()->btnTouched();
    EXPECT_EQ(waiting("buySteel"), 0u);
}

TEST_F(MenuPriceTest, AFuelPriceThePlayerCanPayCallsBackOnceAndCloses) {
    setResources(0, 50, 0);
    int paid = 0;
    MenuPriceTextFuel* dialog =
        show(MenuPriceTextFuel::create("LS_REFUEL", "LS_REFUEL_TEXT", 20, [&paid](engine::Node*) { ++paid; }));
    LogCapture::expect("ButtonPrice::btnTouched");
    dialog->getPriceButton()->btnTouched();
    dialog->getPriceButton()->btnTouched();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(MenuPriceTest, AFuelPriceThePlayerLacksOffersTheMissingFuelForGold) {
    setResources(0, 5, 0);
    int paid = 0;
    MenuPriceTextFuel* dialog =
        show(MenuPriceTextFuel::create("LS_REFUEL", "LS_REFUEL_TEXT", 20, [&paid](engine::Node*) { ++paid; }));
    LogCapture::expect("ButtonPrice::btnTouched");
    dialog->getPriceButton()->btnTouched();
    EXPECT_EQ(paid, 0);
    auto* offer = topChild<MenuFuelForGold>();
    ASSERT_NE(offer, nullptr);
    // The offer covers only the gap, 20 - 5 = 15, not the full price. The callback stays unused
    // because nothing has been paid.
    EXPECT_EQ(offer->getMissingAmount(), 15);
}

TEST_F(MenuPriceTest, AResultTargetClosesAndGetsTheDialog) {
    setResources(100, 0, 0);
    std::vector<engine::Node*> results;
    MenuPrice* dialog = show(MenuPrice::create("LS_TITLE", "LS_BUY", RESOURCE_STEEL, 10, {}));
    // A result target is given the dialog, while the callback passed to create() is given the
    // price button. The callback is empty here, so the target alone receives the result.
    dialog->setResultTarget([&results](engine::Node* node) { results.push_back(node); });
    LogCapture::expect("ButtonPrice::btnTouched");
    dialog->getPriceButton()->btnTouched();
    EXPECT_EQ(results, (std::vector<engine::Node*>{dialog}));
    EXPECT_TRUE(dialog->isClosing());
}

} // namespace
