/*
 * Checks that the bubble's back follows the width of its text. The layout's own sizes are the
 * minimum: the back grows by as much as the text is wider than the layout's sample text, and each
 * `setText` measures from the layout again, not from the last width.
 */
#include "battle/view/UIPSDBubbleText.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The bubble layout of the battle fixture: a 120-point back under a sample text.
class UIPSDBubbleTextTest : public BattleFixture {};

TEST_F(UIPSDBubbleTextTest, ALongerTextWidensTheBackAndAShorterOneKeepsItsWidth) {
    UIPSDBubbleText* bubble = UIPSDBubbleText::create("");
    ASSERT_NE(bubble, nullptr);
    const float backWidth = bubble->getBack()->getContentSize().width;
    EXPECT_FLOAT_EQ(backWidth, 120.0f);
    bubble->setText("Hi");
    EXPECT_FLOAT_EQ(bubble->getBack()->getContentSize().width, 120.0f);

    // A bubble showing "Enemy" supplies the width to measure growth against. A label wider than
    // this by w units must give a back of 120 + w.
    UIPSDBubbleText* sample = UIPSDBubbleText::create("Enemy");
    const float sampleWidth = sample->getTextLabel()->getContentSize().width;
    bubble->setText("Enemy aircraft carrier spotted to the north");
    const float grown = bubble->getTextLabel()->getContentSize().width - sampleWidth;
    ASSERT_GT(grown, 0.0f);
    EXPECT_NEAR(bubble->getBack()->getContentSize().width, 120.0f + grown, 1e-3f);
    EXPECT_FLOAT_EQ(bubble->getBack()->getContentSize().height, 40.0f) << "the height stays";
    EXPECT_GE(bubble->getContentSize().width, 120.0f + grown);

    // Shortening the text after the long one shows that growth does not accumulate: the back
    // returns to 120.
    bubble->setText("Hi");
    EXPECT_FLOAT_EQ(bubble->getBack()->getContentSize().width, 120.0f);
}

TEST_F(UIPSDBubbleTextTest, ALayoutWithoutItsTextLayerGivesNoBubble) {
    // Replaces the fixture's layout before `create` reads it. The new one has a name and a size
    // but no layers, so creation must fail with null and a log line.
    resources.write("menu_psd/ui_bubble_text.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>name</key>"
                    "<string>ui_bubble_text</string><key>width</key><integer>120</integer><key>height</key>"
                    "<integer>40</integer></dict></plist>");
    LogCapture log;
    EXPECT_EQ(UIPSDBubbleText::create("Hi"), nullptr);
    EXPECT_TRUE(log.contains("UIPSDBubbleText::init() -> layer TEXT or BACK missing [menu_psd/ui_bubble_text.xml]"));
}

} // namespace
