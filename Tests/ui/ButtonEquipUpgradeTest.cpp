// The small equipment-upgrade button: its prices against what the player has and
// what each state shows.
#include "ui/ButtonEquipUpgrade.h"

#include "PriceFixture.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "foundation/Helper.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Builds the button from a small map of item type and prices, moves it through its states with
// setState and reads visibility, text and colour back from its parts. A new button starts out
// locked, so a test has to choose another state before it can look at prices or the timer. Player
// resources are set before the button is made, since the price colours depend on them. Most of the
// images are not loaded, and SetUp therefore announces the log lines about missing frames in
// advance.
class ButtonEquipUpgradeTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
        LogCapture::expect(std::regex(R"(SpriteFrameCache::getSpriteFrameByName\(\) -> frame not found \[.*\])"));
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/menu_equip_small_items\.plist\])"));
        LogCapture::expect(std::regex(R"(Scale9Sprite.* -> .*not found.*)"));
    }

    // Item type and the second argument of create stay fixed because the tests vary only the
    // prices. A gold price of 0 means that the button gets no gold label at all, so getGoldLabel
    // is null.
    static ButtonEquipUpgrade* create(int steel, int gold) {
        return ButtonEquipUpgrade::create(VariantMap{{"ItemType", 1}, {"Steel", steel}, {"Gold", gold}}, 2);
    }
};

TEST_F(ButtonEquipUpgradeTest, ABuyableLevelShowsWhatThePlayerCannotPayInRed) {
    // Steel falls short, 100 against 500, while 50 gold covers the price of 40. One button thus
    // shows both the red and the normal colour, which proves that each price is judged by itself.
    setResources(100, 0, 50);
    ButtonEquipUpgrade* button = create(500, 40);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getPriceBox()->isVisible()) << "a locked level shows no price";
    button->setState(ButtonEquipUpgrade::Buyable);
    EXPECT_TRUE(button->getPriceBox()->isVisible());
    EXPECT_EQ(button->getSteelLabel()->getString(), Helper::IntToThousandString(500));
    EXPECT_EQ(button->getSteelLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(button->getGoldLabel()->getTextColor(), engine::Color4B(85, 78, 69, 255));
}

TEST_F(ButtonEquipUpgradeTest, EachStateShowsItsParts) {
    ButtonEquipUpgrade* button = create(500, 0);
    EXPECT_EQ(button->getGoldLabel(), nullptr) << "no gold price, no gold label";
    // In the starting state the grey icon stands in for the coloured one; the two swap once
    // building begins.
    EXPECT_TRUE(button->getIconGrey()->isVisible());
    EXPECT_FALSE(button->getIcon()->isVisible());
    EXPECT_TRUE(button->getIconGrey()->isGrayscaleEnabled());

    button->setState(ButtonEquipUpgrade::Building);
    EXPECT_TRUE(button->getProgressTimer()->isVisible());
    EXPECT_TRUE(button->getTimeLabel()->isVisible());
    EXPECT_FALSE(button->getPriceBox()->isVisible());
    EXPECT_TRUE(button->getIcon()->isVisible());
    // Progress is given in percent and time in seconds, and the label shows the latter through the
    // same helper that the game uses for durations.
    button->setProgress(40.0f);
    button->setTime(75);
    EXPECT_FLOAT_EQ(button->getProgressTimer()->getPercentage(), 40.0f);
    EXPECT_EQ(button->getTimeLabel()->getString(), Helper::SecondsToTimeString(75));

    // Coming straight from Building, this checks that the timer parts are switched off again, not
    // merely that they start out hidden.
    button->setState(ButtonEquipUpgrade::Installed);
    EXPECT_FALSE(button->getProgressTimer()->isVisible());
    EXPECT_FALSE(button->getTimeLabel()->isVisible());
}

// Without images of their own the pressed and disabled states show the normal frame
// in their own tints, so a disabled button looks disabled.
TEST_F(ButtonEquipUpgradeTest, ADisabledButtonShowsTheNormalFrameInItsGreyTint) {
    // The frame has to be registered before create, so that the button finds it while setting up
    // its three renderers.
    loadFrames();
    addFrames({"menu_button_box_white_50h.png"});
    ButtonEquipUpgrade* button = create(500, 0);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getRendererDisabled(), nullptr);
    EXPECT_EQ(button->getDisabledFile(), "menu_button_box_white_50h.png");
    EXPECT_EQ(button->getPressedFile(), "menu_button_box_white_50h.png");
    EXPECT_EQ(button->getRendererDisabled()->getColor(), engine::Color3B(111, 111, 111));
    EXPECT_EQ(button->getRendererClicked()->getColor(), engine::Color3B(248, 255, 186));
    // Disabling swaps renderers instead of tinting the normal one, so exactly one of these two may
    // be visible.
    button->setEnabled(false);
    EXPECT_TRUE(button->getRendererDisabled()->isVisible());
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
}

} // namespace
