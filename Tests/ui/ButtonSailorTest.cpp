// The crew member's button: stars, master panel, experience and training bars, and
// the portrait's tint while training.
#include "ui/ButtonSailor.h"

#include "PriceFixture.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

namespace {

// Creates sailor buttons directly and drives their progress by calling updateProgress with a
// number of seconds, so no frames are needed. The third argument of create is the level, the
// fourth the experience collected and the fifth whether the sailor is in training. Experience and
// training share one bar and one bubble: xpCollected and xpRequired feed them in the first case,
// trainingTime and trainingTimeLeft in the second. Tests write those fields by hand and then call
// updateProgress, which brings the visible parts into line.
class ButtonSailorTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        addFrames({"ui_sailor_button.png", "ui_sailor_button_sel.png", "ui_sailor_button_cover.png",
                   "ui_sailor_star.png", "ui_sailor_star_empty.png", "ui_sailor_bar_back.png", "ui_sailor_bar.png",
                   "menu_mod_captain.png", "menu_bubble_20.png",
                   Zarezaduv::getInstance()->getSailorTypeIcon(player()->getSlot(), 1)});
    }

    // Lists the frames in display order. The static cast relies on the star box holding nothing
    // but sprites.
    static std::vector<std::string> starFrames(ButtonSailor* sailor) {
        std::vector<std::string> names;
        for (engine::Node* star : sailor->getStars()->getChildren()) {
            names.push_back(static_cast<engine::Sprite*>(star)->getSpriteFrameName());
        }
        return names;
    }
};

TEST_F(ButtonSailorTest, AMasterShowsFourStarsAndThePanelAndNoBarUnlessTraining) {
    ButtonSailor* sailor = ButtonSailor::create(0, 1, 4, 0, false);
    ASSERT_NE(sailor, nullptr);
    EXPECT_EQ(starFrames(sailor), std::vector<std::string>(4, "ui_sailor_star.png"));
    EXPECT_TRUE(sailor->getMasterMark()->isVisible());
    EXPECT_FALSE(sailor->getBarBack()->isVisible());
    EXPECT_FALSE(sailor->getProgressBubble()->isVisible());
    // At level 4 there is no further experience to show, so only training brings the bar back.
    sailor->setTraining(true);
    EXPECT_TRUE(sailor->getBarBack()->isVisible());

    // There are always four stars; a lower level swaps the frames of those not reached, and the
    // master panel goes with the fourth.
    sailor->setLevel(1);
    EXPECT_EQ(starFrames(sailor), (std::vector<std::string>{"ui_sailor_star.png", "ui_sailor_star_empty.png",
                                                            "ui_sailor_star_empty.png", "ui_sailor_star_empty.png"}));
    EXPECT_FALSE(sailor->getMasterMark()->isVisible());
}

TEST_F(ButtonSailorTest, ExperienceBelowLevelThreeShowsMinutesAndAHalfBlueBar) {
    ButtonSailor* sailor = ButtonSailor::create(0, 1, 1, 600, false);
    // Experience is counted in seconds and shown in minutes: 600 of 1200 reads 10/20 and fills
    // half the bar.
    sailor->xpRequired = 1200;
    sailor->updateProgress(1.0f);
    EXPECT_EQ(sailor->getProgressBubble()->getText(), "10/20");
    EXPECT_FLOAT_EQ(sailor->getProgressTimer()->getPercentage(), 50.0f);
    EXPECT_EQ(sailor->getProgressTimer()->getColor(), engine::Color3B(40, 150, 255));
    EXPECT_TRUE(sailor->getBarBack()->isVisible());
    EXPECT_FALSE(sailor->ready);

    // Collected equals required, which already counts as ready; the bar then gives way to the
    // ready bubble.
    sailor->xpCollected = 1200;
    sailor->updateProgress(1.0f);
    EXPECT_TRUE(sailor->ready);
    EXPECT_TRUE(sailor->getReadyBubble()->isVisible());
    EXPECT_FALSE(sailor->getBarBack()->isVisible());
    sailor->setLevel(2);
    EXPECT_FALSE(sailor->ready) << "a new level needs new experience";
}

TEST_F(ButtonSailorTest, TrainingBrightensThePortraitAndEndsWhiteWithTheLastText) {
    ButtonSailor* sailor = ButtonSailor::create(0, 1, 1, 0, true);
    sailor->trainingTime = 100;
    // One second is taken off first, leaving 74.5 of 100. The text drops the fraction and shows 74
    // s, the bar stands at 25.5 percent, and the tint is that percentage cut to a whole number, 25
    // in each channel.
    sailor->trainingTimeLeft = 75.5f;
    sailor->updateProgress(1.0f);
    EXPECT_EQ(sailor->getProgressBubble()->getText(), Helper::SecondsToTimeString(74));
    EXPECT_FLOAT_EQ(sailor->getProgressTimer()->getPercentage(), 25.5f);
    EXPECT_EQ(sailor->getPortrait()->getColor(), engine::Color3B(25, 25, 25));

    // A step of 80 s passes the 74.5 s left, so the training ends within this one call.
    sailor->updateProgress(80.0f);
    EXPECT_EQ(sailor->getPortrait()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(sailor->getProgressBubble()->getText(), Helper::SecondsToTimeString(74)) << "kept until the screen";
}

TEST_F(ButtonSailorTest, ATrainingWithoutALengthShowsAFullBarInsteadOfDividingByZero) {
    ButtonSailor* sailor = ButtonSailor::create(0, 1, 1, 0, true);
    // With no length there is no share to work out, so the bar goes to 100. Five seconds are still
    // left, so the portrait has the training tint of 100 and not yet full white.
    sailor->trainingTime = 0;
    sailor->trainingTimeLeft = 6.0f;
    sailor->updateProgress(1.0f);
    EXPECT_FLOAT_EQ(sailor->getProgressTimer()->getPercentage(), 100.0f);
    EXPECT_EQ(sailor->getPortrait()->getColor(), engine::Color3B(100, 100, 100));

    sailor->trainingTime = 10;
    // After the step 49 s remain of a training of 10 s, which would work out at minus 390 percent
    // without the limit.
    sailor->trainingTimeLeft = 50.0f;
    sailor->updateProgress(1.0f);
    EXPECT_FLOAT_EQ(sailor->getProgressTimer()->getPercentage(), 0.0f) << "kept within 0 to 100";
}

TEST_F(ButtonSailorTest, AnInactiveSailorIsBlackAndHidesItsBars) {
    ButtonSailor* sailor = ButtonSailor::create(0, 1, 1, 600, false);
    sailor->setActive(false);
    EXPECT_EQ(sailor->getPortrait()->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_FALSE(sailor->getBarBack()->isVisible());
    // The same numbers show a half-filled bar on an active sailor, so a hidden bar here is due to
    // the inactive state alone.
    sailor->xpRequired = 1200;
    sailor->updateProgress(1.0f);
    EXPECT_FALSE(sailor->getBarBack()->isVisible()) << "no updates while inactive";
    sailor->setActive(true);
    EXPECT_EQ(sailor->getPortrait()->getColor(), engine::Color3B(255, 255, 255));
}

} // namespace
