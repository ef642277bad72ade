/*
 * Checks the ship card of the store in its main states: for sale, under construction, built, and
 * blocked by the command centre level. The tests prepare the account and the ship database, create
 * a card for a ship type and read its buttons, labels and image. State changes reach an existing
 * card through updateShipInfo(), updateBuildProgress() or its own timed check, while a changed
 * database row is tested with a newly created card. Purchases run in two stages: a tap on the card
 * puts a named confirmation popup on the running scene, and that popup's price button sends the
 * server request.
 */
#include "screens/fleet_development/MenuPlayerShipInfo.h"

#include "ShipStoreFixture.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuPrice.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/MenuSteelForGold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Normal colour of the price text. Red replaces it when steel is short, and also marks a captain
// level that is too low.
const engine::Color4B kPriceBrown(110, 62, 26, 255);
const engine::Color4B kRed(255, 0, 0, 255);

class MenuPlayerShipInfoTest : public ShipStoreFixture {
protected:
    MenuPlayerShipInfo* card(int type) { return hold(MenuPlayerShipInfo::create(type)); }

    // A ship of `type` under construction with `timeLeft` of its 60 s to go.
    static VariantMap& building(int shipID, int type, int timeLeft) {
        VariantMap& ship = giveShip(0, shipID, type, false);
        ship["TimeLeft"] = timeLeft;
        return ship;
    }

    // Sends one touch through the GL view, so it takes the real path of input to the card. The
    // view expects y measured from the top, while scene positions count from the bottom, so y =
    // 400 becomes 720 - 400 = 320. Begin and end share the ID 3 and therefore belong to the same
    // touch.
    static void touch(void (engine::GLView::*phase)(int, const int[], const float[], const float[]),
                      const engine::Vec2& at) {
        int id = 3;
        float x = at.x;
        float y = 720.0f - at.y;
        (director()->getOpenGLView()->*phase)(1, &id, &x, &y);
    }
};

TEST_F(MenuPlayerShipInfoTest, ACardForSaleShowsItsPriceBuildTimeAndRequirement) {
    MenuPlayerShipInfo* destroyer = card(kDestroyer);
    ASSERT_NE(destroyer, nullptr);
    EXPECT_EQ(destroyer->getContentSize(), engine::Size(600.0f, 280.0f));
    EXPECT_EQ(destroyer->getShipID(), 0);
    EXPECT_FALSE(destroyer->isSelected());
    EXPECT_EQ(destroyer->getBackground()->getTag(), kDestroyer);
    ASSERT_NE(destroyer->getBuildButton(), nullptr);
    EXPECT_TRUE(destroyer->getBuildButton()->isVisible());
    EXPECT_TRUE(destroyer->getBuildButton()->isEnabled());
    EXPECT_EQ(destroyer->getPriceLabel()->getString(), "500");
    EXPECT_EQ(destroyer->getPriceLabel()->getTextColor(), kPriceBrown);
    EXPECT_TRUE(destroyer->getBuildTimeLabel()->isVisible());
    EXPECT_FALSE(destroyer->getServiceLabel()->isVisible());
    EXPECT_FALSE(destroyer->getFinishButton()->isVisible());
    EXPECT_FALSE(destroyer->getConstructionLabel()->isVisible());
    EXPECT_EQ(destroyer->getLevelLabel()->getString(), "1 LS_NATION_LEVEL");

    // Short of steel the price turns red; below the captain level the button is off.
    setResources(499, 0, 0);
    // The card doesn't follow the account's resources here by itself; 499 steel against a price of
    // 500 turns the label red on this refresh.
    destroyer->updateShipInfo();
    EXPECT_EQ(destroyer->getPriceLabel()->getTextColor(), kRed);
    // At command centre level 3 the battleship is no longer blocked, so its button is visible and
    // the captain level alone accounts for it being disabled.
    commandCentre()["Level"] = 3;
    MenuPlayerShipInfo* battleship = card(kBattleship);
    ASSERT_NE(battleship, nullptr);
    EXPECT_TRUE(battleship->getBuildButton()->isVisible());
    EXPECT_FALSE(battleship->getBuildButton()->isEnabled());
    EXPECT_EQ(battleship->getLevelLabel()->getTextColor(), kRed);
}

TEST_F(MenuPlayerShipInfoTest, OfflineOnlyGoldShipsAndQuickBuildsShowTheBuildButton) {
    GameServer::getInstance()->_loggedIn = false;
    // Lifts the command centre block from the battleship, so that its hidden button can be put
    // down to being offline.
    commandCentre()["Level"] = 3;
    EXPECT_TRUE(card(kDestroyer)->getBuildButton()->isVisible()) << "30 s";
    EXPECT_TRUE(card(kCruiser)->getBuildButton()->isVisible()) << "premium";
    EXPECT_FALSE(card(kBattleship)->getBuildButton()->isVisible()) << "600 s of steel";
}

TEST_F(MenuPlayerShipInfoTest, AShipUnderConstructionShowsItsProgressAndAFinishButtonPastTenSeconds) {
    struct Case {
        int timeLeft;
        bool finish;
    };
    // The finish button needs more than 10 seconds left: 11 shows it and exactly 10 doesn't.
    for (const Case& c : {Case{45, true}, Case{11, true}, Case{10, false}}) {
        SCOPED_TRACE("time left " + std::to_string(c.timeLeft));
        // Throws away the account of the previous case, so ship 11 is added to a new one each
        // time. The captain has to be given again before the ship.
        GamePlayer::destroyInstance();
        giveCaptains({0});
        building(11, kDestroyer, c.timeLeft);
        MenuPlayerShipInfo* info = card(kDestroyer);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getShipID(), 11);
        EXPECT_FALSE(info->isBuilt());
        EXPECT_FALSE(info->getBuildButton()->isVisible());
        EXPECT_FALSE(info->getBuildTimeLabel()->isVisible());
        EXPECT_EQ(info->getFinishButton()->isVisible(), c.finish);
        EXPECT_TRUE(info->getConstructionLabel()->isVisible());
        EXPECT_TRUE(info->getTimeLabel()->isVisible());
        EXPECT_EQ(info->getTimeLabel()->getString(), Helper::SecondsToTimeString(c.timeLeft));
        // The bar is compared with the player's own figure and not with a number worked out here,
        // so card and account must agree.
        EXPECT_FLOAT_EQ(info->getProgressBar()->getPercentage(), player()->getShipBuildPercent(11));
        EXPECT_EQ(info->getImage()->getOpacity(), 100);
        EXPECT_EQ(info->getFinishPriceLabel()->getString(),
                  Helper::IntToThousandString(Zarezaduv::getInstance()->timeToGold(c.timeLeft)));
    }
}

// Completion is noticed in updateBuildProgress(), not when the time changes. The first call, with
// 5 seconds left, must alter nothing; the second, at 0, marks the ship built and makes it active
// because the active ship ID was still 0.
TEST_F(MenuPlayerShipInfoTest, AFinishedShipIsMarkedBuiltAndMadeActiveWhenFree) {
    VariantMap& ship = building(11, kDestroyer, 5);
    MenuPlayerShipInfo* info = card(kDestroyer);
    ASSERT_NE(info, nullptr);
    info->updateBuildProgress();
    EXPECT_FALSE(info->isBuilt());
    EXPECT_EQ(player()->getActiveShipID(), 0);

    ship["TimeLeft"] = 0;
    info->updateBuildProgress();
    EXPECT_TRUE(info->isBuilt());
    EXPECT_EQ(player()->getActiveShipID(), 11);
    EXPECT_TRUE(info->getServiceLabel()->isVisible());
    EXPECT_FALSE(info->getConstructionLabel()->isVisible());
    EXPECT_FALSE(info->getProgressBar()->isVisible());
    // The picture is drawn at opacity 100 during construction and has to return to full opacity
    // once the ship is built.
    EXPECT_EQ(info->getImage()->getOpacity(), 255);
}

// The battleship needs command centre level 3 and the account starts at level 1. While blocked,
// the card blackens its picture, shows a notice and hides the build button and build time.
TEST_F(MenuPlayerShipInfoTest, ACommandCentreBlockClearsWithinFiveSecondsOfTheLevelRising) {
    MenuPlayerShipInfo* info = card(kBattleship);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isBlockedByCommandCenter());
    ASSERT_NE(info->getCommandCenterNotice(), nullptr);
    EXPECT_TRUE(showsText(info->getCommandCenterNotice(), "LS_SHIP_UNAVAILABLE_BY_CC"));
    EXPECT_TRUE(showsText(info->getCommandCenterNotice(), "3 LS_COMMAND_CENTER"));
    EXPECT_FALSE(info->getBuildButton()->isVisible());
    EXPECT_FALSE(info->getBuildTimeLabel()->isVisible());
    EXPECT_EQ(info->getImage()->getColor(), engine::Color3B(0, 0, 0));

    // Three frames of 2 seconds pass the five-second interval while the level is unchanged, which
    // shows that time alone doesn't lift the block.
    frames(3, 2.0f);
    EXPECT_TRUE(info->isBlockedByCommandCenter()) << "still level 1";
    commandCentre()["Level"] = 3;
    frames(1, 5.0f);
    EXPECT_FALSE(info->isBlockedByCommandCenter());
    // The getter must give null once the notice is gone, so callers have to test it before use.
    EXPECT_EQ(info->getCommandCenterNotice(), nullptr);
    EXPECT_TRUE(info->getBuildButton()->isVisible());
    EXPECT_TRUE(info->getBuildTimeLabel()->isVisible());
    EXPECT_EQ(info->getImage()->getColor(), engine::Color3B(255, 255, 255));
}

// Walks through the outcomes of a build tap one after another on the same account. Each dialog is
// removed before the next step, since a leftover one would be found by the later searches.
TEST_F(MenuPlayerShipInfoTest, TheBuildButtonFollowsTheDecisionOnTheAccount) {
    commandCentre()["Level"] = 3;
    MenuPlayerShipInfo* destroyer = card(kDestroyer);
    ASSERT_NE(destroyer, nullptr);

    // Steel short by 1 with room in the depot: buy exactly 1 for gold.
    setResources(499, 0, 0);
    destroyer->btnBuildTapped();
    auto* missing = topChild<MenuSteelForGold>();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getMissingAmount(), 1);
    missing->removeFromParent();

    // A price above the depot.
    patchDatabase("UPDATE SHIP SET ValueDefault = 6000 WHERE Serial_TRVQ = 1;");
    // A new card is created to pick up the changed price. Steel is still 499, so the price of 6000
    // is both out of reach and above the depot, and the depot message is what appears.
    MenuPlayerShipInfo* expensive = card(kDestroyer);
    expensive->btnBuildTapped();
    engine::Node* depot = dialogShowing("LS_UPGRADE_STEEL_DEPOT");
    ASSERT_NE(depot, nullptr);
    EXPECT_TRUE(showsText(depot, "LS_NOT_ENOUGH_STEEL"));
    depot->removeFromParent();

    // A premium ship without gold: nothing at all.
    MenuPlayerShipInfo* cruiser = card(kCruiser);
    // Dialogs are children of top() while the confirmation popup hangs on the running scene, so
    // both places are checked to prove that nothing opened.
    const size_t before = top()->getChildren().size();
    cruiser->btnBuildTapped();
    EXPECT_EQ(top()->getChildren().size(), before);
    EXPECT_EQ(director()->getRunningScene()->getChildByName(MenuPlayerShipInfo::kBuyConfirmPopupName), nullptr);

    // Offline, a steel ship of 61 s is refused, one of 60 s goes on.
    setResources(5000, 0, 0);
    GameServer::getInstance()->_loggedIn = false;
    patchDatabase("UPDATE SHIP SET BuildTime = 61 WHERE Serial_TRVQ = 40;");
    card(kBattleship)->btnBuildTapped();
    engine::Node* offline = dialogShowing("LS_OFFLINE_CANT_BUY_SHIP");
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(showsText(offline, "LS_ATTENTION"));
    offline->removeFromParent();
    patchDatabase("UPDATE SHIP SET BuildTime = 60 WHERE Serial_TRVQ = 40;");
    // The battleship also has a captain level requirement. It is met here so that the 60-second
    // case can get as far as the confirmation popup; the refusal at 61 seconds came without it.
    player()->getCaptain(0)->at("Level") = 5;
    card(kBattleship)->btnBuildTapped();
    EXPECT_EQ(dialogShowing("LS_OFFLINE_CANT_BUY_SHIP"), nullptr);
    EXPECT_NE(director()->getRunningScene()->getChildByName(MenuPlayerShipInfo::kBuyConfirmPopupName), nullptr);
}

TEST_F(MenuPlayerShipInfoTest, ConfirmingBuysTheShipUnderItsName) {
    MenuPlayerShipInfo* destroyer = card(kDestroyer);
    ASSERT_NE(destroyer, nullptr);
    destroyer->btnBuildTapped();
    destroyer->btnBuildTapped(); // a second tap replaces the popup
    engine::Scene* running = director()->getRunningScene();
    size_t popups = 0;
    for (engine::Node* child : running->getChildren()) {
        // Counted by hand because getChildByName() returns just the first match and would hide a
        // second popup of the same name.
        popups += child->getName() == MenuPlayerShipInfo::kBuyConfirmPopupName ? 1 : 0;
    }
    EXPECT_EQ(popups, 1u);
    auto* popup = dynamic_cast<MenuPrice*>(running->getChildByName(MenuPlayerShipInfo::kBuyConfirmPopupName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPriceButton()->getPrice(), 500);
    EXPECT_EQ(popup->getPriceButton()->getResourceType(), RESOURCE_STEEL);
    // The request is sent from the popup's own button; the card's tap has done no more than open
    // the popup.
    popup->getPriceButton()->getClickCallback()(popup->getPriceButton());
    ASSERT_TRUE(waitsFor("buyShip"));
}

TEST_F(MenuPlayerShipInfoTest, FinishingNowPaysForTheTimeLeft) {
    building(11, kDestroyer, 45);
    MenuPlayerShipInfo* info = card(kDestroyer);
    ASSERT_NE(info, nullptr);
    setResources(5000, 0, 1000);
    info->btnFinishTapped();
    auto* popup = dynamic_cast<MenuPriceTextGold*>(
        director()->getRunningScene()->getChildByName(MenuPlayerShipInfo::kFinishConfirmPopupName));
    ASSERT_NE(popup, nullptr);
    // No frame runs between creating the card and opening the popup, so the 45 seconds haven't
    // moved and the price can be compared exactly.
    EXPECT_EQ(popup->getPriceButton()->getPrice(), Zarezaduv::getInstance()->timeToGold(45));
    popup->getPriceButton()->getClickCallback()(popup->getPriceButton());
    EXPECT_TRUE(waitsFor("finishShipBuilding"));
}

TEST_F(MenuPlayerShipInfoTest, ATapThatMovesMoreThanTwentyUnitsDoesNotBuy) {
    MenuPlayerShipInfo* destroyer = card(kDestroyer);
    ASSERT_NE(destroyer, nullptr);
    // Running actions could still move or scale the card, so they are stopped and scale and
    // position are set by hand. That keeps the touch points below on the card.
    destroyer->stopAllActions();
    destroyer->setScale(1.0f);
    destroyer->setPosition(640.0f, 360.0f);
    // One frame with no elapsed time brings the scene up to date with the new position without
    // advancing any timers.
    frames(1, 0.0f);
    engine::Scene* running = director()->getRunningScene();
    touch(&engine::GLView::handleTouchesBegin, engine::Vec2(560.0f, 400.0f));
    // This touch ends 21 units to the right of where it began, just over the limit, so it counts
    // as a drag.
    touch(&engine::GLView::handleTouchesEnd, engine::Vec2(581.0f, 400.0f));
    EXPECT_EQ(running->getChildByName(MenuPlayerShipInfo::kBuyConfirmPopupName), nullptr);

    touch(&engine::GLView::handleTouchesBegin, engine::Vec2(560.0f, 400.0f));
    // Moved by 12 and 16, and the square root of 144 + 256 is exactly 20. The limit is the
    // straight-line distance, and 20 itself still counts as a tap.
    touch(&engine::GLView::handleTouchesEnd, engine::Vec2(572.0f, 416.0f)); // 20 units
    EXPECT_NE(running->getChildByName(MenuPlayerShipInfo::kBuyConfirmPopupName), nullptr);
}

TEST_F(MenuPlayerShipInfoTest, ACardWithoutItsPictureIsOnlyAFrame) {
    LogCapture log;
    // The picture has to be gone before the card is created, because it is loaded at that point.
    // The three messages from the engine are announced beforehand as expected; the card's own
    // error is checked through the capture.
    std::filesystem::remove(package.file("ships/dd_1/Image400.png"));
    LogCapture::expect("TextureCache::addImage() -> file not found [ships/dd_1/Image400.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [ships/dd_1/Image400.png]");
    LogCapture::expect("engine::FileUtils -> file not found [ships/dd_1/Image400.png]");
    MenuPlayerShipInfo* info = card(kDestroyer);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(log.contains("MenuPlayerShipInfo::runScene() -> ERROR! Cannot load ship image (TRVQ[1] "
                             "path[ships/dd_1/Image400.png])"));
    // Creation still succeeds, but stops before the picture and buttons are made, so these getters
    // return null.
    EXPECT_EQ(info->getImage(), nullptr);
    EXPECT_EQ(info->getBuildButton(), nullptr);
    // With those parts null, refreshing, updating progress and ending a touch must all return
    // without using them. There is nothing to assert afterwards; getting through the three calls
    // is the test.
    info->updateShipInfo();
    info->updateBuildProgress();
    info->btnBackTouchHandler(info->getBackground(), engine::ui::Widget::TouchEventType::ENDED);
}

} // namespace
