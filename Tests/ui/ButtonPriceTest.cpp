// Price rows, price buttons and reward buttons on the fixture account: what they
// show for what the player has, the once-a-second check and where a tap leads.
#include "ui/ButtonPrice.h"

#include "HudLayouts.h"
#include "PackageLines.h"
#include "PriceFixture.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "screens/harbour/MenuStore.h"
#include "ui/ButtonPriceBlue.h"
#include "ui/ButtonPriceGreen.h"
#include "ui/ButtonPriceGrey.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/ButtonReward.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"
#include "ui/MenuSceneLayer.h"
#include "ui/MenuSteelForGold.h"
#include "ui/NumberPrice.h"
#include "ui/NumberPriceShort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises the price rows and the buttons built on them, from number formatting up to the dialog
// or store that a tap opens. The usual path is to set the player's resources, create a button, and
// then inspect its content box, whose children are the visible parts from left to right. A tap
// either reaches the click callback, when the price can be paid, or leads to an offer, a message,
// the store or nothing. Whether the player has enough is rechecked on a timer, so tests that
// change resources later must run frames on a button that is in the scene.
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kRed(255, 0, 0, 255);

class ButtonPriceTest : public PriceFixture {
protected:
    // A node of another type, or null, gives an empty string, so a wrong part fails the text
    // comparison instead of crashing the test.
    static std::string textOf(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : std::string();
    }

    static std::string frameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->getSpriteFrameName() : std::string();
    }
};

TEST_F(ButtonPriceTest, TheShortFormWritesThousandsAndMillions) {
    // Values below 10000, negative ones included, are written in full. From there thousands are
    // cut off, not rounded, so 999999 gives 999K. Millions get two rounded decimals, which turns
    // 9999999 into 10.00M, and from ten million on only whole millions remain, so 12345678 gives
    // 12M.
    const struct {
        int price;
        const char* text;
    } cases[] = {{-20000, "-20000"}, {9999, "9999"},     {10000, "10K"},      {999999, "999K"},
                 {1000000, "1.00M"}, {1234567, "1.23M"}, {9999999, "10.00M"}, {12345678, "12M"}};
    NumberPriceShort* row = NumberPriceShort::create(RESOURCE_STEEL, 0, 4.0f);
    ASSERT_NE(row, nullptr);
    for (const auto& c : cases) {
        row->setPrice(c.price);
        EXPECT_EQ(row->getPriceLabel()->getString(), c.text) << c.price;
        EXPECT_EQ(row->getPrice(), c.price);
    }
    // The price passed to create must go through the same short form as one set later.
    EXPECT_EQ(NumberPriceShort::create(RESOURCE_GOLD, 10000, 0.0f)->getPriceLabel()->getString(), "10K");
}

TEST_F(ButtonPriceTest, APriceRowIsTheIconThenTheAmountAndKeepsItsIconScaleOnATypeChange) {
    NumberPrice* row = NumberPrice::createSteel(1234, 6.0f);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildren().size(), 2u);
    EXPECT_EQ(frameOf(row->getChildren()[0]), "menu_mark_steel.png");
    EXPECT_EQ(row->getPriceLabel()->getString(), "1234");
    EXPECT_EQ(row->getPriceLabel()->getTextColor(), kWhite);
    EXPECT_LT(row->getIcon()->getPositionX(), row->getPriceLabel()->getPositionX());

    // The scale is set by hand so that the type change, which swaps the icon's frame, can be seen
    // to leave it alone.
    row->getIcon()->setScale(0.5f);
    row->setResType(RESOURCE_GOLD);
    EXPECT_EQ(row->getIcon()->getSpriteFrameName(), "menu_mark_gold.png");
    EXPECT_FLOAT_EQ(row->getIcon()->getScale(), 0.5f);
    row->setResType(RESOURCE_NONE);
    EXPECT_EQ(row->getIcon()->getSpriteFrameName(), "menu_mark_gold.png") << "a type without an icon changes nothing";
    EXPECT_EQ(row->getPriceLabel()->getString(), "1234");
}

TEST_F(ButtonPriceTest, AMissingBuyablePriceOffersTheMissingAmountForGoldUntilThePlayerHasIt) {
    // With 200 steel against a price of 500 the player lacks 300, which is the amount shown as
    // missing and converted to gold.
    setResources(200, 0, 10000);
    ButtonPriceBlue* button = ButtonPriceBlue::create("LS_REPAIR", RESOURCE_STEEL, 500);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    EXPECT_FALSE(button->isEnough());
    MenuLayoutBox* row = button->getContentBox();
    ASSERT_EQ(row->getChildren().size(), 3u);
    // The row has three children: a group saying what is missing, the divider, and a group with
    // the caption and the gold price.
    const std::vector<engine::Node*> lack = row->getChildren()[0]->getChildren();
    ASSERT_EQ(lack.size(), 3u);
    EXPECT_EQ(textOf(lack[0]), "LS_NOT_ENOUGH");
    EXPECT_EQ(frameOf(lack[1]), "menu_mark_steel.png");
    EXPECT_EQ(textOf(lack[2]), Helper::toStringShort(300));
    EXPECT_EQ(row->getChildren()[1]->getContentSize(), engine::Size(2, 20)) << "the divider";
    const std::vector<engine::Node*> offer = row->getChildren()[2]->getChildren();
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(textOf(offer[0]), "LS_REPAIR");
    EXPECT_EQ(frameOf(offer[1]), "menu_mark_gold.png");
    // The expected price comes from the game's own conversion, and the check that it is above 0
    // keeps the comparison from passing on an empty offer.
    const int gold = Zarezaduv::getInstance()->steelToGold(300);
    EXPECT_GT(gold, 0);
    EXPECT_EQ(textOf(offer[2]), Helper::IntToThousandString(gold));
    EXPECT_GE(button->getContentSize().width, row->getContentSize().width + ButtonPrice::kRowPadding);

    // Writes straight into the captain's data, so the button is not told and has to find the
    // change at its own check. After 0.5 s that check is not yet due; the next 0.6 s bring the
    // total to 1.1 s and past the one-second mark.
    captain(0)["Steel"] = 500;
    frames(1, 0.5f);
    EXPECT_FALSE(button->isEnough()) << "checked once a second";
    frames(1, 0.6f);
    EXPECT_TRUE(button->isEnough());
    // The content is rebuilt when the price becomes payable, so the box is fetched again; the
    // pointers taken above belong to the old row.
    const std::vector<engine::Node*> normal = button->getContentBox()->getChildren();
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_EQ(textOf(normal[0]), "LS_REPAIR");
    EXPECT_EQ(frameOf(normal[1]), "menu_mark_steel.png");
    EXPECT_EQ(textOf(normal[2]), "500");
    EXPECT_EQ(button->getPriceLabel()->getTextColor(), kWhite);
}

TEST_F(ButtonPriceTest, APriceThatCannotBeBoughtForGoldTurnsRedAndATapDoesNothing) {
    int clicks = 0;
    ButtonPriceGreen* button = ButtonPriceGreen::create("LS_OPEN", RESOURCE_RANDOM_BOX, 3);
    ASSERT_NE(button, nullptr);
    button->addClickEventListener([&clicks](ButtonPrice*) { ++clicks; });
    scene->addChild(button);
    EXPECT_FALSE(button->isEnough());
    ASSERT_EQ(button->getContentBox()->getChildren().size(), 3u);
    EXPECT_EQ(frameOf(button->getIcon()), "menu_mark_randombox.png");
    EXPECT_EQ(button->getPriceLabel()->getString(), "3");
    EXPECT_EQ(button->getPriceLabel()->getTextColor(), kRed);
    // Comparing the number of children before and after the tap catches a dialog of whatever kind,
    // not just a known one.
    const size_t before = top()->getChildren().size();
    LogCapture::expect("ButtonPrice::btnTouched");
    button->btnTouched();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(top()->getChildren().size(), before);
}

TEST_F(ButtonPriceTest, APayableTapCallsTheCallbackWithTheButton) {
    setResources(600, 0, 0);
    std::vector<ButtonPrice*> clicked;
    ButtonPriceGrey* button = ButtonPriceGrey::create("LS_REPAIR", RESOURCE_STEEL, 500);
    // The callback receives the base type ButtonPrice, and the pointer must be that of the button
    // that was tapped.
    button->addClickEventListener([&clicked](ButtonPrice* b) { clicked.push_back(b); });
    button->btnTouched();
    EXPECT_EQ(clicked, (std::vector<ButtonPrice*>{button}));
}

TEST_F(ButtonPriceTest, ASteelPriceAboveTheDepotShowsTheDepotMessageInsteadOfAnOffer) {
    setResources(0, 0, 100000);
    const int depot = player()->getSteelDepotCapacity(0);
    // One above the capacity is the smallest price that the depot cannot hold, so buying the
    // missing steel could not help. The player has plenty of gold, which rules out a lack of it as
    // the reason for the message.
    ButtonPriceWhite* button = ButtonPriceWhite::create("LS_BUILD", RESOURCE_STEEL, depot + 1);
    scene->addChild(button);
    button->btnTouched();
    EXPECT_EQ(topChild<MenuSteelForGold>(), nullptr);
    auto* message = topChild<MenuMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), ButtonPrice::kDialogZ);

    // The first message has to go, or the last check would find it and not notice whether the
    // second tap had opened one.
    message->removeFromParent();
    button->setPrice(depot);
    button->btnTouched();
    auto* offer = topChild<MenuSteelForGold>();
    ASSERT_NE(offer, nullptr) << "within the depot the missing steel is offered";
    // The player owns no steel, so the missing amount is the full price, and a price equal to the
    // capacity still counts as within the depot.
    EXPECT_EQ(offer->getMissingAmount(), depot);
    EXPECT_EQ(topChild<MenuMessage>(), nullptr);
}

TEST_F(ButtonPriceTest, AFreePriceShowsTheIconBeforeTheCaptionAndNoAmount) {
    ButtonPrice* button = ButtonPrice::create("menu_button_blue.png", "LS_FREE", RESOURCE_GOLD, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPriceLabel(), nullptr);
    MenuLayoutBox* row = button->getContentBox();
    // The icon normally follows the caption; reverse sorting puts it in front without a different
    // order of creation.
    EXPECT_TRUE(row->isReverseSortMode());
    ASSERT_NE(button->getIcon(), nullptr);
    ASSERT_NE(button->getTextLabel(), nullptr);
    EXPECT_LT(button->getIcon()->getPositionX(), button->getTextLabel()->getPositionX());
}

TEST_F(ButtonPriceTest, AGoldPriceThePlayerLacksOpensTheStore) {
    // The store is built from its layout, which must be in the package before the tap opens it.
    installHudLayouts(package, {"menu_store"});
    PackageLines::expectNoCornerButtonFaces();
    setResources(0, 0, 10);
    int clicks = 0;
    ButtonPriceBlue* button = ButtonPriceBlue::create("LS_BUY", RESOURCE_GOLD, 50);
    button->addClickEventListener([&clicks](ButtonPrice*) { ++clicks; });
    scene->addChild(button);
    EXPECT_EQ(button->getPriceLabel()->getTextColor(), kRed) << "gold is not bought for gold";
    button->btnTouched();
    EXPECT_EQ(clicks, 0);
    MenuSceneLayer* store = GameLogic::getInstance()->getTopSceneLayer();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getType(), MenuStore::kType);
    // This check guards the static casts that follow.
    ASSERT_NE(dynamic_cast<MenuStore*>(store), nullptr);
    ASSERT_NE(static_cast<MenuStore*>(store)->getCurrPage(), nullptr);
    EXPECT_EQ(static_cast<MenuStore*>(store)->getCurrPage()->type, MenuStore::PAGE_GOLD) << "the gold page";
    // The button and the store each define this category number, so the test fails if one is
    // changed without the other.
    EXPECT_EQ(ButtonPrice::kGoldStoreCategory, MenuStore::CATEGORY_GOLD);
}

TEST_F(ButtonPriceTest, ChangesRebuildTheRowOnlyWhenAValueChanges) {
    setResources(1000, 0, 0);
    ButtonPriceBlue* button = ButtonPriceBlue::create("LS_REPAIR", RESOURCE_STEEL, 100);
    MenuLayoutBox* first = button->getContentBox();
    // Each setter gets the value already in place. The same content box afterwards shows that
    // nothing was rebuilt.
    button->setPrice(100);
    button->setText("LS_REPAIR");
    button->setResType(RESOURCE_STEEL);
    EXPECT_EQ(button->getContentBox(), first);
    button->setPrice(2000);
    EXPECT_NE(button->getContentBox(), first);
    // The player has 1000 and the price is now 2000, yet the old answer stands, because no frame
    // has run since the change.
    EXPECT_TRUE(button->isEnough()) << "decided by the next check";
    EXPECT_EQ(button->getPriceLabel()->getString(), Helper::IntToThousandString(2000));

    button->setTextFontSize(40.0f);
    EXPECT_FLOAT_EQ(button->getPriceLabel()->getSystemFontSize(), 40.0f);
    EXPECT_FLOAT_EQ(button->getTextLabel()->getSystemFontSize(), 40.0f);
    EXPECT_GE(button->getContentSize().width, button->getContentBox()->getContentSize().width + 40.0f);
    // A size smaller than the content is not taken as given: the width stays at least 40 wider
    // than the row.
    button->setContentSize(engine::Size(10, 10));
    EXPECT_GE(button->getContentSize().width, button->getContentBox()->getContentSize().width + 40.0f);
}

TEST_F(ButtonPriceTest, ARewardShowsItsAmountInWhiteWhateverThePlayerHas) {
    std::vector<ButtonReward*> clicked;
    // A reward is something the player receives, so no resources are set up and the amount is not
    // compared with any.
    ButtonReward* reward = ButtonReward::create("LS_TAKE", RESOURCE_STEEL, 5000);
    ASSERT_NE(reward, nullptr);
    reward->addClickEventListener([&clicked](ButtonReward* b) { clicked.push_back(b); });
    EXPECT_EQ(reward->getPriceLabel()->getString(), Helper::IntToThousandString(5000));
    EXPECT_EQ(reward->getPriceLabel()->getTextColor(), kWhite);
    EXPECT_EQ(reward->getContentBox()->getChildren().size(), 3u);
    LogCapture::expect("ButtonReward::btnTouched");
    reward->btnTouched();
    EXPECT_EQ(clicked, (std::vector<ButtonReward*>{reward}));
}

} // namespace
