/*
 * Checks the dialog that opens a campaign chapter: its texts, their order and its closing by
 * button. The dialog gets only a nation and a chapter number, so the expected words come from the
 * fixture's database row for chapter 2, looked up in its English strings.
 */
#include "missions/MenuCampaignChapterBriefing.h"

#include "CampaignScreenFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuCampaignChapterBriefingTest : public CampaignScreenFixture {};

TEST_F(MenuCampaignChapterBriefingTest, TellsTheChaptersNameAndBriefingAboveTheStamp) {
    MenuCampaignChapterBriefing* dialog = MenuCampaignChapterBriefing::create(kNation, 2);
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    EXPECT_EQ(dialog->getNation(), kNation);
    EXPECT_EQ(dialog->getChapter(), 2);
    auto* header = dynamic_cast<engine::Label*>(dialog->getHeader());
    ASSERT_NE(header, nullptr);
    // The fixture's strings have no entry for this key, so the key itself is shown.
    EXPECT_EQ(header->getString(), "LS_CHAPTER_BRIEFING");
    const auto& story = dialog->getStory()->getChildren();
    ASSERT_EQ(story.size(), 3u);
    auto* name = dynamic_cast<engine::Label*>(story[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "- The Strait -");
    EXPECT_EQ(name->getSystemFontName(), "Roboto-Bold");
    auto* text = dynamic_cast<engine::Label*>(story[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Hold the strait.");
    EXPECT_EQ(text->getSystemFontName(), "Roboto-Regular");
    // The text is wrapped at a fixed width: 420 comes from a panel 520 wide.
    EXPECT_FLOAT_EQ(text->getDimensions().width, 420.0f) << "the panel's width less 100";
    EXPECT_NE(dynamic_cast<engine::Sprite*>(story[2]), nullptr);
    EXPECT_GT(name->getPositionY(), story[2]->getPositionY()) << "read from the top";
    EXPECT_NE(dialog->getBlick(), nullptr);
}

TEST_F(MenuCampaignChapterBriefingTest, TheOkButtonClosesIt) {
    MenuCampaignChapterBriefing* dialog = MenuCampaignChapterBriefing::create(kNation, 2);
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    auto* ok = dynamic_cast<engine::ui::Widget*>(dialog->getBottom());
    ASSERT_NE(ok, nullptr);
    // Closing takes the dialog out of the scene, so the test holds its own reference to be able to
    // read the parent afterwards.
    dialog->retain();
    tap(ok);
    EXPECT_TRUE(dialog->isClosing());
    // The tap only begins the closing; the dialog must have left its parent after 30 frames of
    // 1/30 s, one second.
    frames(30, 1.0f / 30.0f);
    EXPECT_EQ(dialog->getParent(), nullptr);
    dialog->release();
}

} // namespace
