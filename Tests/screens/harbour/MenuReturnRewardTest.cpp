/*
 * Each test creates the popup with 250 gold and passes it through the fixture's shown() helper.
 * One then walks the node tree down from the content panel, the other presses the bottom button
 * and watches the fixture's list of waiting requests.
 */
#include "screens/harbour/MenuReturnReward.h"

#include "BonusPopupFixture.h"
#include "engine/Label.h"
#include "engine/UIWidget.h"
#include "ui/MenuLayoutBox.h"
#include "ui/NumberPrice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuReturnRewardTest : public BonusPopupFixture {};

TEST_F(MenuReturnRewardTest, TheTextAndTheGoldStandOnTheContentPanel) {
    MenuReturnReward* popup = shown(MenuReturnReward::create(250));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getGoldAmount(), 250);
    engine::Node* panel = popup->getContent();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getChildren().size(), 1u);
    auto* box = dynamic_cast<MenuLayoutBox*>(panel->getChildren().front());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getChildren().size(), 2u);
    auto* text = dynamic_cast<engine::Label*>(box->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "LS_MENU_BONUS_FOR_RETURN_DESC");
    auto* gold = dynamic_cast<NumberPrice*>(box->getChildren()[1]);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getPrice(), 250);
    // The panel is sized from the box inside it, 80 wider and 20 higher, so longer text or a
    // larger amount widens both together.
    EXPECT_EQ(panel->getContentSize().width, box->getContentSize().width + 80.0f);
    EXPECT_EQ(panel->getContentSize().height, box->getContentSize().height + 20.0f);
}

TEST_F(MenuReturnRewardTest, OkClosesAndThenAsksForTheBonusWhileTapsOutsideDoNot) {
    MenuReturnReward* popup = shown(MenuReturnReward::create(250));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isBlockCancel());
    EXPECT_FALSE(waitsFor("pickupReturnBonus"));
    auto* ok = dynamic_cast<engine::ui::Widget*>(popup->getBottom());
    ASSERT_NE(ok, nullptr);
    ok->getClickCallback()(ok);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(waitsFor("pickupReturnBonus"));
    // The second press reaches the handler while the popup is still closing. A count that stays at
    // 1 shows the bonus cannot be requested twice by a double tap.
    ok->getClickCallback()(ok);
    EXPECT_EQ(waiting("pickupReturnBonus"), 1u) << "a closing popup asks once";
    EXPECT_TRUE(closedAndRemoved(popup));
}

} // namespace
