// The price dialogs with a body node, their white price button and the grade mark.
#include "ui/MenuPriceLayout.h"
#include "LogCapture.h"

#include "PriceFixture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuGrade.h"
#include "ui/MenuPriceLayoutGold.h"
#include "ui/MenuSteelForGold.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

class MenuPriceLayoutTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip raised in the base SetUp() only leaves that function, so control returns here.
        // Without this check the account would be filled for a test that is not going to run.
        if (IsSkipped()) {
            return;
        }
        // The amounts are in the order steel, fuel, gold. 1000 of each covers the prices used
        // below, and a test that needs a shortage sets its own amounts.
        setResources(1000, 1000, 1000);
    }

    // Touch input counts y from the top of the 720 high screen while the scene counts from the
    // bottom, so y = 450 is sent as 270. Begin and end share one id and one point, which makes
    // them a tap.
    static void tapAt(const engine::Vec2& at) {
        int id = 4;
        float x = at.x;
        float y = 720 - at.y;
        director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
        director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    }

    // Half the content size is the middle in the node's own coordinates. The conversion then takes
    // in the position, scale and anchor of the node and its parents.
    static engine::Vec2 centreOf(engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
};

TEST_F(MenuPriceLayoutTest, ATapOnThePriceClosesTheDialogAndPaysOnce) {
    LogCapture::expect("preloadSound() -> file 'sounds/ui/light_typing.ogg' not found");
    LogCapture::expect("ButtonPrice::btnTouched");
    // The frame has to be in the cache before the dialog is created, because the border around the
    // body is built from it.
    addFrames({MenuSimple::kBorderFrame});
    std::vector<engine::Node*> paid;
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(300, 80));
    MenuPriceLayout* layout = MenuPriceLayout::create("LS_TITLE", content, "LS_BUY", RESOURCE_STEEL, 250,
                                                      [&paid](engine::Node* node) { paid.push_back(node); });
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(dynamic_cast<MenuPrice*>(layout), nullptr);
    scene->addChild(layout, 15);
    frames(6, 0.1f);
    EXPECT_EQ(layout->getContent(), content);
    ASSERT_NE(layout->getContentBorder(), nullptr) << "the body sits in a frame";
    // The height grows by 10 in total, from 80 to 90, not by 10 on both sides.
    EXPECT_EQ(layout->getContentBorder()->getContentSize().height, 80 + 10) << "a border of 10 around the body";
    ButtonPrice* price = layout->getPriceButton();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getText(), "LS_BUY");
    EXPECT_EQ(price->getTextLabel()->getString(), "LS_BUY");
    EXPECT_EQ(price->getResourceType(), RESOURCE_STEEL);
    EXPECT_EQ(price->getPrice(), 250);

    tapAt(centreOf(price));
    EXPECT_EQ(paid, (std::vector<engine::Node*>{price})) << "the callback gets the price button";
    EXPECT_TRUE(layout->isClosing());
    // The handler is called directly, so no touch dispatch or disabled button can stop it. It is
    // the closing dialog itself that must refuse the second payment.
    price->btnTouched();
    EXPECT_EQ(paid.size(), 1u) << "a closing dialog pays nothing more";
}

TEST_F(MenuPriceLayoutTest, APriceThePlayerLacksOffersTheMissingSteelInsteadOfPaying) {
    LogCapture::expect("ButtonPrice::btnTouched");
    // With 100 steel against a price of 250, 150 are missing. The tap then leaves the price dialog
    // open and puts the offer on the topmost node, asking for just those 150.
    setResources(100, 1000, 1000);
    int paid = 0;
    MenuPriceLayout* layout = MenuPriceLayout::create("LS_TITLE", engine::Node::create(), "LS_BUY", RESOURCE_STEEL, 250,
                                                      [&paid](engine::Node*) { ++paid; });
    ASSERT_NE(layout, nullptr);
    // The dialog goes on the topmost node, the same place where topChild() looks for the offer
    // afterwards.
    top()->addChild(layout, 15);
    frames(6, 0.1f);
    ButtonPrice* price = layout->getPriceButton();
    EXPECT_FALSE(price->isEnough());
    price->btnTouched();
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(layout->isClosing());
    auto* offer = topChild<MenuSteelForGold>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getMissingAmount(), 150);
}

TEST_F(MenuPriceLayoutTest, TheGoldLayoutShowsTheAmountAloneAndPaysInGold) {
    LogCapture::expect("ButtonPrice::btnTouched");
    int paid = 0;
    MenuPriceLayoutGold* layout =
        MenuPriceLayoutGold::create("LS_TITLE", engine::Node::create(), 40, [&paid](engine::Node*) { ++paid; });
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(dynamic_cast<MenuPriceLayout*>(layout), nullptr);
    top()->addChild(layout, 15);
    frames(6, 0.1f);
    ButtonPrice* price = layout->getPriceButton();
    EXPECT_EQ(price->getResourceType(), RESOURCE_GOLD);
    EXPECT_EQ(price->getPrice(), 40);
    EXPECT_EQ(price->getText(), "");
    EXPECT_EQ(price->getTextLabel(), nullptr);
    price->btnTouched();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(layout->isClosing());
}

TEST_F(MenuPriceLayoutTest, ClosingWithoutTheButtonPaysNothing) {
    int paid = 0;
    // A null body is accepted: the dialog is built without content and still opens and closes as
    // usual.
    MenuPriceLayout* layout =
        MenuPriceLayout::create("LS_TITLE", nullptr, "LS_BUY", RESOURCE_FUEL, 3, [&paid](engine::Node*) { ++paid; });
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout, 15);
    frames(6, 0.1f);
    EXPECT_EQ(layout->getContent(), nullptr);
    // close() takes the way out that does not go through the price button, so the callback must
    // not run.
    layout->close();
    // The slide-out ends with the dialog gone from the scene.
    frames(10, 0.1f);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(MenuPriceLayoutTest, TheWhitePriceButtonKeepsItsValuesAndPricesTheDialog) {
    // The white button is made on its own first to show that it keeps text, resource and price.
    // The dialog after it is never added to a scene and takes an empty callback, since only the
    // class of its price button matters.
    ButtonPriceWhite* white = ButtonPriceWhite::create("Finish", RESOURCE_GOLD, 12);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getText(), "Finish");
    EXPECT_EQ(white->getTextLabel()->getString(), "Finish");
    EXPECT_EQ(white->getResourceType(), RESOURCE_GOLD);
    EXPECT_EQ(white->getPrice(), 12);
    EXPECT_NE(dynamic_cast<ButtonPrice*>(white), nullptr);

    MenuPriceLayout* layout = MenuPriceLayout::create("LS_TITLE", nullptr, "LS_BUY", RESOURCE_GOLD, 5, {});
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(dynamic_cast<ButtonPriceWhite*>(layout->getPriceButton()), nullptr) << "the dialog's price is white";
}

TEST_F(MenuPriceLayoutTest, TheGradeMarkIsTheBadgeWithTheGradesNameInItsMiddle) {
    // Without the badge's atlas the name stands alone.
    MenuGrade* bare = MenuGrade::create(SHIP_GRADE_A);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getGrade(), SHIP_GRADE_A);
    ASSERT_NE(bare->getLabel(), nullptr);
    EXPECT_EQ(bare->getLabel()->getString(), "LS_GRADE_A");
    EXPECT_EQ(bare->getContentSize(), bare->getLabel()->getContentSize());

    engine::Texture2D* texture =
        director()->getTextureCache()->addImage(engine::FileUtils::getInstance()->getWritablePath() + "picture.png");
    ASSERT_NE(texture, nullptr);
    // A 40 x 10 piece of an existing picture is registered under the badge's frame name. The badge
    // takes that size, and the name sits at half of it, 20, 5.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 10)), MenuGrade::kBadgeFrame);
    MenuGrade* badge = MenuGrade::create(SHIP_GRADE_A);
    // The frame cache is shared by the whole process, so the frame is taken out as soon as the
    // badge is built. Otherwise later tests would find a badge they do not expect. The badge
    // itself goes on using the frame.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(MenuGrade::kBadgeFrame);
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(badge), nullptr);
    EXPECT_EQ(badge->getSpriteFrameName(), MenuGrade::kBadgeFrame);
    EXPECT_EQ(badge->getContentSize(), engine::Size(40, 10));
    engine::Label* name = badge->getLabel();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getParent(), badge);
    EXPECT_EQ(name->getPosition(), Vec2(20, 5));
    EXPECT_EQ(name->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(name->getTextColor(), engine::Color4B(255, 0, 0, 255));
}

} // namespace
