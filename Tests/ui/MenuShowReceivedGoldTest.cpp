// The received-gold notice: its amount and text, and one confirmation however it
// is closed.
#include "ui/MenuShowReceivedGold.h"

#include "PriceFixture.h"
#include "engine/Label.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class MenuShowReceivedGoldTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // The hexadecimal part is a pointer that differs from run to run, so the expected line is
        // given as a pattern.
        LogCapture::expect(std::regex(R"(MenuShowReceivedGold (create|destroy) \(0x[0-9a-f]+\))"));
    }

    // Hangs the dialog on the top node and runs 0.6 s of frames before a test looks at it. The
    // callback captures the fixture, so confirmations from several dialogs add up in one counter.
    MenuShowReceivedGold* show(int gold) {
        MenuShowReceivedGold* dialog = MenuShowReceivedGold::create(gold, [this](engine::Node*) { ++confirmed; });
        EXPECT_NE(dialog, nullptr);
        top()->addChild(dialog, 15);
        frames(6, 0.1f);
        return dialog;
    }

    int confirmed = 0;
};

TEST_F(MenuShowReceivedGoldTest, TheAmountStandsUnderTheTextBesideTheGoldIcon) {
    MenuShowReceivedGold* dialog = show(12500);
    engine::Node* body = dialog->getContent();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->getChildren().size(), 2u);
    // Child order matters: the amount row is child 0 and the text child 1, though the text stands
    // higher.
    engine::Node* amountRow = body->getChildren()[0];
    auto* text = dynamic_cast<engine::Label*>(body->getChildren()[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "LS_RECEIVED_GOLD_TEXT");
    EXPECT_GT(text->getPositionY(), amountRow->getPositionY()) << "the text stands above the amount";
    ASSERT_EQ(amountRow->getChildren().size(), 2u);
    // static_cast checks nothing at run time, so the icon must come first in the row and the label
    // second.
    EXPECT_EQ(static_cast<engine::Sprite*>(amountRow->getChildren()[0])->getSpriteFrameName(), "menu_mark_gold.png");
    EXPECT_EQ(static_cast<engine::Label*>(amountRow->getChildren()[1])->getString(),
              Helper::IntToThousandString(12500));
}

TEST_F(MenuShowReceivedGoldTest, TheButtonAndTheBackKeyConfirmOnceEach) {
    MenuShowReceivedGold* byButton = show(10);
    byButton->confirm();
    byButton->confirm();
    EXPECT_EQ(confirmed, 1);

    // The first dialog left the shared counter at 1; without this reset the second half would end
    // at 2.
    confirmed = 0;
    MenuShowReceivedGold* byBack = show(10);
    EXPECT_TRUE(byBack->backButtonPressed());
    byBack->backButtonPressed();
    EXPECT_EQ(confirmed, 1) << "the back key confirms as the button does";
}

} // namespace
