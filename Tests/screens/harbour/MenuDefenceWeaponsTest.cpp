/*
 * Checks the screen that lists eight defence weapon types as cards: level text, progress bar,
 * placement and the way to the detail screen. Every test goes through open(), which creates the
 * screen and stores it in `overview`; the card lookups use that pointer, so open() has to come
 * first. Weapon states are put on the account with setWeapon(), and a change made after opening
 * needs a frame of one second before the cards are compared again.
 */
#include "screens/harbour/MenuDefenceWeapons.h"

#include "DefenceWeaponScreenFixture.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "screens/harbour/MenuDefenceWeaponDetail.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuDefenceWeaponsTest : public DefenceWeaponScreenFixture {
protected:
    MenuDefenceWeapons* open() {
        overview = hold(MenuDefenceWeapons::create());
        return overview;
    }

    MenuDefenceWeapons* overview = nullptr;
};

TEST_F(MenuDefenceWeaponsTest, CardsShowEachLevelAndAProgressBarOnlyWhileUpgrading) {
    setWeapon(2, 2, 0);
    setWeapon(1, 2, 1); // level 2 takes 4 s: a quarter is left
    ASSERT_NE(open(), nullptr);
    for (int type = 1; type <= 8; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const MenuDefenceWeapons::Card* card = overview->getCard(static_cast<EDefenceWeaponType>(type));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->button->getTag(), type);
        // Only types 1 and 2 were set, both to level 2; type 3, for example, is expected to read
        // "0LS_LEVEL_SHORT", with the text key standing where the unit goes.
        const int level = type <= 2 ? 2 : 0;
        EXPECT_EQ(card->levelLabel->getString(), std::to_string(level) + "LS_LEVEL_SHORT");
        EXPECT_EQ(card->progress->isVisible(), type == 1);
    }
    // Compared with the account's own figure, so the bar and the account cannot drift apart.
    EXPECT_FLOAT_EQ(overview->getCard(EDefenceWeaponType(1))->progress->getPercentage(),
                    player()->getDefenceWeaponUpgradePercent(EDefenceWeaponType(1)));
    // Card types start at 1, and a type without a card answers null instead of a neighbouring
    // card.
    EXPECT_EQ(overview->getCard(EDefenceWeaponType(0)), nullptr);

    // The cards follow the account each second.
    setWeapon(1, 2, 0);
    setWeapon(5, 1, 0);
    frames(1, 1.0f);
    EXPECT_FALSE(overview->getCard(EDefenceWeaponType(1))->progress->isVisible());
    EXPECT_EQ(overview->getCard(EDefenceWeaponType(5))->levelLabel->getString(), "1LS_LEVEL_SHORT");
}

TEST_F(MenuDefenceWeaponsTest, TheFirstRowHoldsMinesNetsAirfieldAndAntiAirAboveTheOthers) {
    ASSERT_NE(open(), nullptr);
    // A button's position counts from its parent, so it is converted to world space before two
    // cards are compared.
    auto worldOf = [this](int type) {
        engine::Node* button = overview->getCard(static_cast<EDefenceWeaponType>(type))->button;
        return button->getParent()->convertToWorldSpace(button->getPosition());
    };
    // The order is not numeric: type 6 stands to the left of type 5.
    const int rows[2][4] = {{1, 2, 6, 5}, {3, 4, 7, 8}};
    for (const auto& row : rows) {
        for (int i = 1; i < 4; ++i) {
            EXPECT_LT(worldOf(row[i - 1]).x, worldOf(row[i]).x);
            EXPECT_FLOAT_EQ(worldOf(row[i - 1]).y, worldOf(row[i]).y);
        }
    }
    // One pair is enough, as the loop has shown that each row shares one height; y grows upwards.
    EXPECT_GT(worldOf(1).y, worldOf(3).y);
}

TEST_F(MenuDefenceWeaponsTest, ALowWorkAreaPutsTheCardBandAtTheBottomElseItIsCentred) {
    struct Case {
        float height;
        engine::Vec2 anchor;
        engine::Vec2 normalized;
    };
    for (const Case& c : {Case{720.0f, {0.5f, 0.0f}, {0.5f, 0.0f}}, Case{768.0f, {0.5f, 0.5f}, {0.5f, 0.5f}},
                          Case{900.0f, {0.5f, 0.5f}, {0.5f, 0.5f}}}) {
        SCOPED_TRACE("height " + std::to_string(c.height));
        // The view is replaced before open(), so each case lays out a new screen for its own
        // height.
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, c.height)));
        ASSERT_NE(open(), nullptr);
        engine::LayerColor* band = overview->getCardBand();
        EXPECT_EQ(band->getAnchorPoint(), c.anchor);
        EXPECT_EQ(band->getPositionNormalized(), c.normalized);
        EXPECT_FLOAT_EQ(band->getContentSize().width, 1280.0f);
    }
}

TEST_F(MenuDefenceWeaponsTest, ACardOpensTheDetailScreenOnItsWeapon) {
    // The slide of the pushed screen casts a shadow the package lacks.
    LogCapture::expect("TextureCache::addImage() -> file not found [menu/ui_shadow_gradient_64.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [menu/ui_shadow_gradient_64.png]");
    ASSERT_NE(open(), nullptr);
    GameLogic::getInstance()->pushSceneLayer(overview, false, false);
    engine::ui::Button* card = overview->getCard(EDefenceWeaponType(7))->button;
    // Runs the click handler directly with the card as its sender, so no touch has to be
    // simulated.
    card->getClickCallback()(card);
    ASSERT_NE(MenuDefenceWeaponDetail::_instance, nullptr);
    EXPECT_EQ(MenuDefenceWeaponDetail::_instance->getCurrentPage()->type, 7);
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), MenuDefenceWeaponDetail::_instance);
}

} // namespace
