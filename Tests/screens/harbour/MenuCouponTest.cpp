#include "screens/harbour/MenuCoupon.h"

#include "BonusPopupFixture.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/UIWidget.h"
#include "server/GameServer.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The application object whose open-URL service the popup calls.
class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class MenuCouponTest : public BonusPopupFixture {
protected:
    // The publisher's manifest entry with the product site, as the launch reads it.
    void publishSite(const std::string& site) {
        VariantMap publisher{{GameServer::kSiteURLKey, site}};
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(
            VariantMap{{GameServer::PUBLISHER_PRODUCTION, publisher}}, package.file("game_manifest.plist")));
        GameServer::initPublisher();
    }

    static void tap(MenuCoupon* popup, const std::string& name) {
        auto* button = dynamic_cast<engine::ui::Widget*>(popup->getPsdScene()->getChildByNameRecursive(name));
        ASSERT_NE(button, nullptr) << name;
        button->getClickCallback()(button);
    }

    std::string openedURL() const { return application.getLastOpenedURL(); }

    TestApplication application;
};

TEST_F(MenuCouponTest, EachOfItsButtonsOpensTheCouponPageAndCloses) {
    publishSite("https://site.example");
    for (const char* name : {"#button_activate", "#button_gold", "#buttonOK"}) {
        SCOPED_TRACE(name);
        application.openURL("");
        MenuCoupon* popup = shown(MenuCoupon::create());
        ASSERT_NE(popup, nullptr);
        tap(popup, name);
        EXPECT_EQ(openedURL(), "https://site.example/main.aspx#Coupon");
        EXPECT_TRUE(popup->isClosing());
        EXPECT_TRUE(closedAndRemoved(popup));
    }
}

TEST_F(MenuCouponTest, ASiteWithATrailingSlashGetsNoSecondOne) {
    publishSite("https://site.example/");
    EXPECT_EQ(MenuCoupon::getCouponURL(), "https://site.example/main.aspx#Coupon");
}

TEST_F(MenuCouponTest, OtherButtonsAndTheCloseButtonOpenNoPage) {
    publishSite("https://site.example");
    MenuCoupon* popup = shown(MenuCoupon::create());
    ASSERT_NE(popup, nullptr);
    tap(popup, "#button_info");
    EXPECT_FALSE(popup->isClosing());
    tap(popup, MenuPopupPsd::kCloseButtonName);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(openedURL(), "");
}

TEST_F(MenuCouponTest, WithoutAProductSiteTheTapIsLoggedAndThePopupCloses) {
    publishSite("");
    LogCapture log;
    MenuCoupon* popup = shown(MenuCoupon::create());
    ASSERT_NE(popup, nullptr);
    tap(popup, "#button_gold");
    EXPECT_TRUE(log.contains("MenuCoupon::buttonPsdTapped() -> no product site configured [" +
                             GameServer::PUBLISHER_PRODUCTION + "]"));
    EXPECT_EQ(openedURL(), "");
    EXPECT_TRUE(popup->isClosing());
}

} // namespace
