// The achievements popup: which achievements get a row and in what order, what a row
// shows (reward button, progress, next reward), collecting, and the tutorial check.
#include "community/MenuAchievements.h"

#include "../server/AchievementsTableFixture.h"
#include "../ui/PriceFixture.h"
#include "community/MenuAchievementItem.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/UIScrollView.h"
#include "ui/ButtonTextGreen.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// The table fixture supplies the achievements and is laid over the price fixture, which supplies
// the player, the scene and the request checks used below.
class MenuAchievementsTest : public AchievementsTableFixture<PriceFixture> {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip in the base set-up returns from that function alone, so it has to be asked about
        // here before anything is built on it.
        if (IsSkipped()) {
            return;
        }
        // 2: three levels (10, 50, 100) paying gold 5/6/7 and XP 20/0/0; 3: one level at 10
        // paying XP only; 4: one level at 10 paying nothing; 5: shown only once 4 is complete.
        useAchievements("INSERT INTO ACHIEVEMENT VALUES (2, 0, 1, 'LS_ACH_2', NULL, 10, 50, 100, 20, 0, 0, 5, 6, 7);"
                        "INSERT INTO ACHIEVEMENT VALUES (3, 0, 1, 'LS_ACH_3', NULL, 10, 0, 0, 30, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (4, 0, 1, 'LS_ACH_4', NULL, 10, 0, 0, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO ACHIEVEMENT VALUES (5, 4, 1, 'LS_ACH_5', NULL, 10, 0, 0, 0, 0, 0, 0, 0, 0);",
                        "<plist version=\"1.0\"><dict/></plist>");
        // Step 100 lies well past the tutorial, so the popup behaves normally unless a test sets a
        // lower step.
        captain(0)["Level"] = 1;
        player()->setTutorialStep(100);
        // The popup looks for these files and frames, which the test package lacks. Their log
        // lines are announced here so that they do not count as unexpected.
        LogCapture::expect(std::regex(
            R"(SpriteFrameCache::addSpriteFramesWithFile\(\) -> file not found \[menu/(menu_achievements_def|m_button_flag)\.plist\])"));
        LogCapture::expect(std::regex(R"(.*frame not found \[flag_button_\d+\.png\])"));
        addFrames({"menu_achievements_item_bar_back.png", "menu_achievements_item_bar.png",
                   "menu_rounded_box_shadow.png", "menu_stars0.png", "menu_stars1.png", "menu_stars2.png",
                   "menu_stars3.png"});
    }

    // A function that returns a value cannot use ASSERT, so a failed creation is recorded here and
    // the callers assert on the pointer. Each call adds another popup to the same scene.
    MenuAchievements* open() {
        MenuAchievements* menu = MenuAchievements::create();
        EXPECT_NE(menu, nullptr);
        if (menu) {
            scene->addChild(menu, 15);
        }
        return menu;
    }

    // Rows are found by name, item0, item1 and so on, and the first missing number ends the
    // search. The result follows the numbering and not the order of the children.
    static std::vector<MenuAchievementItem*> rows(MenuAchievements* menu) {
        std::vector<MenuAchievementItem*> found;
        for (int i = 0;; ++i) {
            auto* row = dynamic_cast<MenuAchievementItem*>(
                menu->getScrollView()->getInnerContainer()->getChildByName("item" + std::to_string(i)));
            if (!row) {
                return found;
            }
            found.push_back(row);
        }
    }

    static std::vector<int> ids(MenuAchievements* menu) {
        std::vector<int> found;
        for (MenuAchievementItem* row : rows(menu)) {
            found.push_back(row->getAchievementID());
        }
        return found;
    }

    // Every label text under a node, depth first.
    static void collectTexts(engine::Node* node, std::vector<std::string>& texts) {
        // A label's own text goes in before those of its children, so the texts come out in the
        // order of the tree, which the reward test compares.
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            texts.push_back(label->getString());
        }
        for (engine::Node* child : node->getChildren()) {
            collectTexts(child, texts);
        }
    }

    // The whole string has to match: "60/100" is not found in a longer text.
    static bool hasText(engine::Node* node, const std::string& text) {
        std::vector<std::string> texts;
        collectTexts(node, texts);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static engine::ProgressTimer* findBar(engine::Node* node) {
        if (auto* bar = dynamic_cast<engine::ProgressTimer*>(node)) {
            return bar;
        }
        for (engine::Node* child : node->getChildren()) {
            if (engine::ProgressTimer* bar = findBar(child)) {
                return bar;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuAchievementsTest, RowsWithARewardToCollectComeFirstInTableOrder) {
    // Level 3 of achievement 2 needs 100, so 60 fills the bar to 60 percent. Achievements 3 and 4
    // have reached their single level of 10 with nothing collected, so they move ahead of 2
    // although the table lists 2 first.
    player()->setAchievementValue(2, 60); // levels 1 and 2 reached
    player()->setAchievRewardLevel(2, 2); // both collected: progress towards 100
    player()->setAchievementValue(3, 10);
    player()->setAchievementValue(4, 10);
    MenuAchievements* menu = open();
    ASSERT_NE(menu, nullptr);

    EXPECT_EQ(ids(menu), (std::vector<int>{3, 4, 2}));
    const std::vector<MenuAchievementItem*> shown = rows(menu);
    EXPECT_NE(shown[0]->getRewardButton(), nullptr);
    EXPECT_NE(shown[1]->getRewardButton(), nullptr);
    EXPECT_EQ(shown[2]->getRewardButton(), nullptr) << "a reward level equal to the level reached shows progress";
    engine::ProgressTimer* bar = findBar(shown[2]);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 60.0f);
    EXPECT_TRUE(hasText(shown[2], "60/100"));
    EXPECT_GT(shown[0]->getPositionY(), shown[1]->getPositionY()) << "rows stack from the top";
    // The distance between two neighbours is exactly one row height, so there is no gap and no
    // overlap.
    EXPECT_FLOAT_EQ(shown[0]->getPositionY() - shown[1]->getPositionY(), shown[0]->getContentSize().height);
}

TEST_F(MenuAchievementsTest, TheNextRewardShowsOnlyTheResourcesItPays) {
    // With a value of 10 the three achievements each have a reward waiting, so they keep the table
    // order and row 0 is achievement 2. Its later gold amounts, 6 and 7, must not appear.
    player()->setAchievementValue(2, 10); // next reward: gold 5 and XP 20
    player()->setAchievementValue(3, 10); // XP 30 only
    player()->setAchievementValue(4, 10); // nothing
    MenuAchievements* menu = open();
    ASSERT_NE(menu, nullptr);
    const std::vector<MenuAchievementItem*> shown = rows(menu);
    ASSERT_EQ(shown.size(), 3u);

    struct Case {
        size_t row;
        std::vector<std::string> amounts;
    };
    for (const Case& c : {Case{0, {"5", "20"}}, Case{1, {"30"}}, Case{2, {}}}) {
        std::vector<std::string> texts;
        collectTexts(shown[c.row], texts);
        std::vector<std::string> amounts;
        for (const std::string& text : texts) {
            // Amounts are the texts made of digits alone. Titles and progress such as "60/100"
            // drop out, and the empty string is tested first because it holds no other character
            // either.
            if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
                amounts.push_back(text);
            }
        }
        EXPECT_EQ(amounts, c.amounts) << "row " << c.row;
    }
}

TEST_F(MenuAchievementsTest, CompletedAchievementsLeaveTheListAndOpenTheirChildren) {
    player()->setAchievementValue(2, 100);
    // Reaching 100 is not enough to complete achievement 2; its third reward has to be collected
    // too. Number 5 stays away because its parent, 4, still stands at 0.
    player()->setAchievRewardLevel(2, 3);
    MenuAchievements* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ids(menu), (std::vector<int>{3, 4})) << "the third reward completes it; 5 waits for 4";

    player()->setAchievementValue(4, 10);
    // Achievement 4 has a single level, so one collected reward completes it even though it pays
    // nothing. It leaves the list and 5 takes its place in the same update.
    player()->setAchievRewardLevel(4, 1);
    menu->updateAchievements();
    EXPECT_EQ(ids(menu), (std::vector<int>{3, 5}));
    // The rows are fetched again after the update. Row 0 is achievement 3, still at 0 of 10, so it
    // has no button.
    EXPECT_EQ(rows(menu)[0]->getRewardButton(), nullptr);
}

TEST_F(MenuAchievementsTest, CollectingSendsTheNextRewardLevel) {
    player()->setAchievementValue(3, 10);
    MenuAchievements* menu = open();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(rows(menu)[0]->getRewardButton(), nullptr);
    // Achievement 3 is the one with a reward waiting and therefore stands in row 0. The check
    // covers the name of the request, not the level it carries.
    rows(menu)[0]->touchReward();
    EXPECT_TRUE(waitsFor("addAchievRewardLevel"));
}

TEST_F(MenuAchievementsTest, TheTutorialClosesAnEmptyListAndPointsAtTheFirstRewardAtItsStep) {
    // The list does have rows here, but none has reached its target. At step 16 that is enough for
    // the check to close the popup.
    player()->setTutorialStep(16);
    MenuAchievements* idle = open();
    ASSERT_NE(idle, nullptr);
    idle->checkForTutorial();
    EXPECT_TRUE(idle->isClosing()) << "nothing to collect in the first row";

    player()->setAchievementValue(3, 10);
    player()->setTutorialStep(3);
    MenuAchievements* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->checkForTutorial();
    EXPECT_FALSE(menu->isClosing());
    // The popup was added at 15, so this shows that the tutorial check itself moved it to another
    // height.
    EXPECT_EQ(menu->getLocalZOrder(), MenuAchievements::kTutorialZ);

    player()->setTutorialStep(17);
    MenuAchievements* late = open();
    // The reward is collected while the popup is open. Achievement 3 then leaves the list, and the
    // rows that remain have nothing to collect.
    player()->setAchievRewardLevel(3, 1);
    late->updateAchievements();
    EXPECT_FALSE(late->isClosing()) << "past the tutorial an empty list stays open";
}

} // namespace
