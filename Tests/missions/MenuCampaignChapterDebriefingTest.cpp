/*
 * Checks the dialog that ends a campaign chapter: its story, its gold reward and the claim it
 * sends to the server. The texts and the reward come from the fixture's row for chapter 2. The
 * claim is observed through the reply handler that waits under the command's name, so no server
 * has to answer.
 */
#include "missions/MenuCampaignChapterDebriefing.h"

#include "CampaignScreenFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuCampaignChapterDebriefingTest : public CampaignScreenFixture {};

TEST_F(MenuCampaignChapterDebriefingTest, TellsTheEndOfTheChapterWithItsGoldReward) {
    MenuCampaignChapterDebriefing* dialog = MenuCampaignChapterDebriefing::create(kNation, 2);
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    EXPECT_EQ(static_cast<engine::Label*>(dialog->getHeader())->getString(), "LS_CHAPTER_DEBRIEFING");
    const auto& story = dialog->getStory()->getChildren();
    ASSERT_EQ(story.size(), 4u) << "name, text, reward, stamp";
    EXPECT_EQ(static_cast<engine::Label*>(story[0])->getString(), "- The Strait -");
    EXPECT_EQ(static_cast<engine::Label*>(story[1])->getString(), "The strait is ours.");
    // The reward is a row of its own within the story: a caption, then a nested pair of picture
    // and amount.
    const auto& reward = story[2]->getChildren();
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(static_cast<engine::Label*>(reward[0])->getString(), "LS_REWARD");
    const auto& gold = reward[1]->getChildren();
    ASSERT_EQ(gold.size(), 2u);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(gold[0]), nullptr);
    // The fixture pays 100 gold times the chapter number, so chapter 2 shows 200.
    EXPECT_EQ(static_cast<engine::Label*>(gold[1])->getString(), "200");
    EXPECT_NE(dynamic_cast<engine::Sprite*>(story[3]), nullptr);
}

// The server pays a chapter once; the dialog claims on every showing.
TEST_F(MenuCampaignChapterDebriefingTest, ShowingItTwiceClaimsTheChapterTwice) {
    // Each request sent registers a new handler for its reply in place of the last.
    std::vector<uint64_t> sent;
    // The first dialog stays in the scene while the second is shown, so the second claim does not
    // depend on the first being closed.
    for (int shown = 1; shown <= 2; ++shown) {
        MenuCampaignChapterDebriefing* dialog = MenuCampaignChapterDebriefing::create(kNation, 2);
        ASSERT_NE(dialog, nullptr);
        scene->addChild(dialog);
        const auto responses = GameServer::getInstance()->getResponses("campaignChapterCompleted");
        // One handler waits after either showing, so the count cannot tell one claim from two; the
        // serial can, as it must be higher the second time.
        ASSERT_EQ(responses.size(), 1u);
        sent.push_back(responses[0].serial);
    }
    EXPECT_LT(sent[0], sent[1]) << "claimed again";
}

} // namespace
