// The achievements button: its place, the popup it opens and the badge of rewards due,
// which waits while no captain is active.
#include "ui/ButtonAchievement.h"

#include "../server/AchievementsTableFixture.h"
#include "PriceFixture.h"
#include "community/MenuAchievements.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Puts the achievements table on top of the price fixture. Tests set the player's values before
// calling addButton(), so the badge's first number already reflects them.
class ButtonAchievementTest : public AchievementsTableFixture<PriceFixture> {
protected:
    // The log patterns are declared here because every test creates the button, whose label frame
    // and atlas this package doesn't have. A pattern must match the whole line, hence the
    // alternatives for the two functions that can report the frame.
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Achievement 2 pays at 10 and 50, achievement 3 at 10.
        useAchievements("INSERT INTO ACHIEVEMENT VALUES (2, 0, 1, 'LS_ACH_2', NULL, 10, 50, 0, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (3, 0, 1, 'LS_ACH_3', NULL, 10, 0, 0, 0, 0, 0, 0, 0, 0);",
                        "<plist version=\"1.0\"><dict/></plist>");
        addFrames({ButtonAchievement::kImage, ButtonAchievement::kSelectedImage});
        captain(0)["Level"] = 1;
        LogCapture::expect(std::regex(
            R"((Sprite::initWithSpriteFrameName|SpriteFrameCache::getSpriteFrameByName)\(\) -> frame not found \[menu_button_label\.png\])"));
        LogCapture::expect(std::regex(
            R"(SpriteFrameCache::addSpriteFramesWithFile\(\) -> file not found \[menu/menu_buttons_def\.plist\])"));
    }

    // The button joins the running scene, so its timer advances with the frames a test plays.
    ButtonAchievement* addButton() {
        ButtonAchievement* button = ButtonAchievement::create();
        EXPECT_NE(button, nullptr);
        scene->addChild(button);
        return button;
    }

    // Counts only direct children of the topmost node at local order 15; a popup added elsewhere
    // or at another depth order gives 0.
    int achievementMenus() const {
        int count = 0;
        for (engine::Node* child : top()->getChildren()) {
            count += dynamic_cast<MenuAchievements*>(child) != nullptr && child->getLocalZOrder() == 15 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ButtonAchievementTest, TheBadgeCountsTheRewardsDueAndFollowsThemEverySecond) {
    // 60 is past both steps of achievement 2, at 10 and 50.
    player()->setAchievementValue(2, 60);
    ButtonAchievement* button = addButton();
    // 42 from the left and 210 below the top of a 720-high screen, so y is 510.
    EXPECT_EQ(button->getPosition(), engine::Vec2(42.0f, 720.0f - 210.0f));
    const int due = player()->getRewardsCount();
    ASSERT_GT(due, 0);
    EXPECT_EQ(button->getLabelNumber(), due);

    player()->setAchievementValue(3, 10);
    // Without a real rise in the count, a badge that never refreshed would pass the last check.
    ASSERT_GT(player()->getRewardsCount(), due);
    // 11 frames of 0.1 s make 1.1 s, just past the one-second refresh.
    frames(11, 0.1f);
    EXPECT_EQ(button->getLabelNumber(), player()->getRewardsCount());
}

TEST_F(ButtonAchievementTest, TheBadgeStaysWhileNoCaptainIsActive) {
    player()->setAchievementValue(2, 60);
    ButtonAchievement* button = addButton();
    const int shown = button->getLabelNumber();
    // A number above 0 is needed, or a badge reset to 0 would look unchanged.
    ASSERT_GT(shown, 0);
    // With no captains left in the profile the slot turns negative, which is confirmed before time
    // passes.
    player()->getProfile()["Caps"] = VariantMap();
    ASSERT_LT(player()->getSlot(), 0);
    // 2.5 s leaves room for two refreshes, and neither may change the number.
    frames(25, 0.1f);
    EXPECT_EQ(button->getLabelNumber(), shown);
}

TEST_F(ButtonAchievementTest, EachTapOpensAnAchievementsPopupOnTheTopmostNode) {
    // The popup's rows draw on the achievements atlas, which this package lacks.
    LogCapture::expect(std::regex(
        R"((engine::FileUtils|SpriteFrameCache::addSpriteFramesWithFile\(\)) -> file not found \[menu/menu_achievements_def\.plist\])"));
    // The \d stands for one digit, so a single pattern covers the numbered star pictures.
    LogCapture::expect(std::regex(
        R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(stars\d|rounded_box_shadow|achievements_item_bar_back)\.png\])"));
    ButtonAchievement* button = addButton();
    // Calls the tap handler directly with the button as sender, so no touch has to be simulated.
    button->btnTapped(button);
    EXPECT_EQ(achievementMenus(), 1);
    EXPECT_NE(MenuAchievements::_instance, nullptr);
}

} // namespace
