#include "screens/harbour/MenuDaily.h"

#include "BonusPopupFixture.h"
#include "HudLayouts.h"
#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "screens/harbour/MenuStore.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuDailyTest : public BonusPopupFixture {
protected:
    static engine::Node* node(MenuDaily* popup, const std::string& name) {
        return popup->getPsdScene()->getChildByNameRecursive(name);
    }

    static std::string text(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(root ? Helper::findNodeByName(root, name) : nullptr);
        return label ? label->getString() : "<no label>";
    }

    static void tap(engine::Node* button) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(button);
        ASSERT_NE(widget, nullptr);
        widget->getClickCallback()(widget);
    }
};

TEST_F(MenuDailyTest, ThePremiumOfferOrThePremiumDaysShowWithTheDaysGold) {
    const struct {
        int premiumDays;
        bool offer;
    } cases[] = {{0, true}, {12, false}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("premium days " + std::to_string(c.premiumDays));
        player()->setPremiumDaysLocal(c.premiumDays);
        MenuDaily* popup = shown(MenuDaily::create(35));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getGoldAmount(), 35);
        ASSERT_NE(node(popup, MenuDaily::kButtonDisabled), nullptr);
        ASSERT_NE(node(popup, MenuDaily::kButtonEnabled), nullptr);
        EXPECT_EQ(node(popup, MenuDaily::kButtonDisabled)->isVisible(), c.offer);
        EXPECT_EQ(node(popup, MenuDaily::kButtonEnabled)->isVisible(), !c.offer);
        EXPECT_EQ(text(node(popup, MenuDaily::kButtonEnabled), "DAYS"), std::to_string(c.premiumDays));
        EXPECT_EQ(text(node(popup, "regular"), "COUNT"), "35");
        EXPECT_TRUE(node(popup, MenuDaily::kButtonStore)->isVisible());
        EXPECT_TRUE(node(popup, "LS_DAILY_BONUS_BANNER_STORE")->isVisible());
        popup->removeFromParent();
    }
}

TEST_F(MenuDailyTest, OnlyOkClosesThePopup) {
    MenuDaily* popup = shown(MenuDaily::create(10));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_blockCancel);
    ASSERT_NE(popup->getCloseButton(), nullptr);
    EXPECT_FALSE(popup->getCloseButton()->isVisible());
    popup->btnFullscreenTapped(nullptr);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_FALSE(waitsFor("pickupDailyBonus"));

    tap(node(popup, MenuDaily::kButtonOK));
    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(waitsFor("pickupDailyBonus"));
    EXPECT_TRUE(closedAndRemoved(popup));
}

TEST_F(MenuDailyTest, EachPremiumButtonOpensTheStoresPremiumPageAndThePopupStays) {
    installHudLayouts(package, {"menu_store"});
    PackageLines::expectNoCornerButtonFaces();
    for (const char* name : {MenuDaily::kButtonDisabled, MenuDaily::kButtonEnabled, MenuDaily::kButtonStore}) {
        SCOPED_TRACE(name);
        MenuDaily* popup = shown(MenuDaily::create(10));
        ASSERT_NE(popup, nullptr);
        tap(node(popup, name));
        auto* store = dynamic_cast<MenuStore*>(GameLogic::getInstance()->getTopSceneLayer());
        ASSERT_NE(store, nullptr);
        ASSERT_NE(store->getCurrPage(), nullptr);
        EXPECT_TRUE(store->getCurrPage()->type == MenuStore::PAGE_PREMIUM ||
                    store->getCurrPage()->type == MenuStore::PAGE_PREMIUM_BEGINNER)
            << store->getCurrPage()->type;
        EXPECT_FALSE(popup->isClosing());
        EXPECT_FALSE(waitsFor("pickupDailyBonus"));
        GameLogic::getInstance()->popSceneLayer(false, false);
        popup->removeFromParent();
    }
}

TEST_F(MenuDailyTest, WithoutItsLayoutThereIsNoPopup) {
    std::filesystem::remove(package.file("menu_psd/menu_daily.xml"));
    LogCapture log;
    EXPECT_EQ(MenuDaily::create(10), nullptr);
    EXPECT_TRUE(log.contains("PsdScene::init() -> cannot load 'menu_psd/menu_daily.xml'"));
}

} // namespace
