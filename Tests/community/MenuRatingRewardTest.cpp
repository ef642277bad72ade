// The two rating reward dialogs, built in code: the place on the cup, the gold with
// its glow, the royal kind's title and crown, and one collect however they close.
#include "community/MenuRatingReward.h"

#include "../ui/PriceFixture.h"
#include "PackageLines.h"
#include "community/MenuRatingRewardRoyal.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// Each dialog reports to the two members below through its collect callback, so a test can tell
// how often it collected and which node it passed.
class MenuRatingRewardTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        addFrames({"menu_rating_cup_big.png", "menu_rating_captain_big.png", "menu_rating_crown.png",
                   "menu_rounded_light_blue_black.png", "menu_rounded_red_inner_grey.png"});
        // The address in these lines changes from run to run, so they are matched by pattern.
        LogCapture::expect(std::regex(R"(MenuRatingReward (create|destroy) \(0x[0-9a-f]+\))"));
        // The atlas and the two effects are not in this package.
        PackageLines::expectNoRatingRewardResources();
    }

    // Takes the concrete dialog type and returns it, so the royal tests need no cast. The callback
    // is set before the dialog enters the scene, then 0.6 s of frames run. A null dialog is
    // recorded as a failure and handed back, which is why callers assert again before using it.
    template <typename Dialog> Dialog* show(Dialog* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            dialog->setCollectCallback([this](engine::Node* sender) {
                ++collected;
                collectedBy = sender;
            });
            top()->addChild(dialog, 15);
            frames(6, 0.1f);
        }
        return dialog;
    }

    static engine::Label* label(engine::Node* root, const std::string& name) {
        return Helper::findNodeByName<engine::Label>(root, name);
    }

    // Returns the first sprite that shows the frame, or null. The traversal is not stopped at a
    // match, so the !found test is what keeps a later sprite from replacing it. The null result is
    // also used to prove that a picture is absent.
    static engine::Node* spriteOfFrame(engine::Node* root, const std::string& frame) {
        engine::Node* found = nullptr;
        Helper::traverseNodeTree(root, [&found, &frame](engine::Node* node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (!found && sprite && sprite->getSpriteFrameName() == frame) {
                found = sprite;
            }
        });
        return found;
    }

    int collected = 0;
    engine::Node* collectedBy = nullptr;
};

TEST_F(MenuRatingRewardTest, TheDialogShowsThePlaceOnTheCupAndTheGoldWon) {
    // Opened before the dialog is created, so that lines logged while it is being built are caught
    // as well.
    LogCapture log;
    MenuRatingReward* dialog = show(MenuRatingReward::create(3, 1500));
    ASSERT_NE(dialog, nullptr);
    // A missing effect is only logged; the checks that follow show that the cup, the gold and the
    // captain are still built.
    EXPECT_TRUE(log.contains("createAndRunEffectCSB() -> effect [QVHarbour/daily_bonus_effect_1.csb] not found"));
    EXPECT_TRUE(log.contains("createAndRunEffectCSB() -> effect [QVHarbour/daily_bonus_effect_3.csb] not found"));
    engine::Node* content = dialog->getContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getContentSize().width, MenuRatingReward::kContentWidth);
    EXPECT_EQ(content->getContentSize().height, MenuRatingReward::kContentHeight);
    engine::Node* cup = spriteOfFrame(content, "menu_rating_cup_big.png");
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(label(cup, "PLACE"), nullptr) << "the place stands on the cup";
    EXPECT_EQ(label(cup, "PLACE")->getString(), "3");
    EXPECT_EQ(label(content, "GOLD")->getString(), "1500");
    engine::Node* captain = spriteOfFrame(content, "menu_rating_captain_big.png");
    ASSERT_NE(captain, nullptr);
    EXPECT_FLOAT_EQ(captain->getPositionX(), MenuRatingReward::kContentWidth - MenuRatingReward::kEdgeInset);
    // The crown and the title belong to the royal dialog, whose test checks the opposite: both
    // present and no captain.
    EXPECT_EQ(spriteOfFrame(content, "menu_rating_crown.png"), nullptr);
    EXPECT_EQ(label(content, "TITLE"), nullptr);
    EXPECT_EQ(dialog->getPlace(), 3);
    EXPECT_EQ(dialog->getGold(), 1500);
}

TEST_F(MenuRatingRewardTest, TheRoyalDialogHasTheModesTitleAndTheCrown) {
    MenuRatingRewardRoyal* dialog = show(MenuRatingRewardRoyal::create(1, 800));
    ASSERT_NE(dialog, nullptr);
    engine::Node* content = dialog->getContent();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(label(content, "TITLE"), nullptr);
    EXPECT_EQ(label(content, "TITLE")->getString(), "LS_MENU_MODE_ONLINE_ROYAL");
    EXPECT_NE(spriteOfFrame(content, "menu_rating_crown.png"), nullptr);
    EXPECT_EQ(spriteOfFrame(content, "menu_rating_captain_big.png"), nullptr);
    EXPECT_EQ(label(spriteOfFrame(content, "menu_rating_cup_big.png"), "PLACE")->getString(), "1");
    EXPECT_EQ(label(content, "GOLD")->getString(), "800");
}

TEST_F(MenuRatingRewardTest, OkAndTheBackKeyCollectOnceAndATapOutsideDoesNot) {
    MenuRatingReward* byButton = show(MenuRatingReward::create(2, 100));
    ASSERT_NE(byButton, nullptr);
    auto* ok = dynamic_cast<engine::ui::Widget*>(byButton->getBottom());
    ASSERT_NE(ok, nullptr);
    // Held here to try a second collect once the dialog has left the scene.
    byButton->retain();
    // Runs the button's callback directly, with no touch and no frame, so the dialog must collect
    // and leave its parent within this call.
    ok->getClickCallback()(ok);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(collectedBy, byButton);
    EXPECT_EQ(byButton->getParent(), nullptr) << "gone before the next dialog opens";
    // The second collect() has to leave the counter alone, or one reward would be collected twice.
    byButton->collect();
    EXPECT_EQ(collected, 1);
    // Balances the retain above; byButton must not be used after this.
    byButton->release();

    // The counter is shared by both halves of the test, so it starts again from zero.
    collected = 0;
    MenuRatingRewardRoyal* byBack = show(MenuRatingRewardRoyal::create(5, 100));
    ASSERT_NE(byBack, nullptr);
    // The tap outside is covered by this flag, without sending a touch; the back key still has to
    // collect.
    EXPECT_TRUE(byBack->isBlockCancel());
    EXPECT_TRUE(byBack->backButtonPressed());
    EXPECT_EQ(collected, 1);
    // byBack was not retained and may be gone by now, so the scene is asked instead of the
    // pointer.
    EXPECT_EQ(topChild<MenuRatingReward>(), nullptr);
}

} // namespace
