/*
 * Checks the beginner bonus popup: which day checks it shows for a given day index, what its seven
 * day blocks contain, and that pressing OK closes it and asks for the bonus. The checks change
 * over time, so the first test steps the frames by hand and compares the state before and after
 * the fade.
 */
#include "screens/harbour/MenuBeginnerBonus.h"

#include "BonusPopupFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuBeginnerBonusTest : public BonusPopupFixture {
protected:
    // The checks shown at full opacity, counted from 0.
    static std::vector<int> shownChecks(const MenuBeginnerBonus* popup) {
        std::vector<int> shown;
        for (size_t i = 0; i < popup->getChecks().size(); ++i) {
            const engine::Sprite* check = popup->getChecks()[i];
            // Together with fadingChecks() this splits the visible checks by whether their opacity
            // has reached 255. Hidden checks appear in neither list.
            if (check->isVisible() && check->getOpacity() == 255) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }

    // The checks that are visible yet still transparent.
    static std::vector<int> fadingChecks(const MenuBeginnerBonus* popup) {
        std::vector<int> fading;
        for (size_t i = 0; i < popup->getChecks().size(); ++i) {
            const engine::Sprite* check = popup->getChecks()[i];
            if (check->isVisible() && check->getOpacity() < 255) {
                fading.push_back(static_cast<int>(i));
            }
        }
        return fading;
    }

    static std::string labelText(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : "<no label>";
    }
};

TEST_F(MenuBeginnerBonusTest, TheDaysTakenAreCheckedAtOnceAndTodaysCheckFadesInAfterTwoSeconds) {
    // The index counts days from 1: for 3, checks 0 and 1 are there at once and check 2 fades in.
    // Anything below 1 acts as day 1. Past the last day, as with 8, all seven are shown and none
    // fades.
    const struct {
        int dayIndex;
        std::vector<int> atOnce;
        std::vector<int> fading;
    } cases[] = {
        {3, {0, 1}, {2}}, {7, {0, 1, 2, 3, 4, 5}, {6}},   {0, {}, {0}}, {1, {}, {0}},
        {-4, {}, {0}},    {8, {0, 1, 2, 3, 4, 5, 6}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day index " + std::to_string(c.dayIndex));
        MenuBeginnerBonus* popup = MenuBeginnerBonus::create(c.dayIndex);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        ASSERT_EQ(popup->getChecks().size(), 7u);
        EXPECT_EQ(shownChecks(popup), c.atOnce);
        EXPECT_EQ(fadingChecks(popup), c.fading);
        // Steps of 0.1 s: 19 of them reach 1.9 s, just short of the two second wait, and 7 more
        // reach 2.6 s.
        frames(19, 0.1f);
        EXPECT_EQ(fadingChecks(popup), c.fading) << "still waiting at 1.9 s";
        frames(7, 0.1f);
        // Today's check comes right after the days taken, so appending it keeps the ascending
        // order that shownChecks() returns.
        std::vector<int> all = c.atOnce;
        all.insert(all.end(), c.fading.begin(), c.fading.end());
        EXPECT_EQ(shownChecks(popup), all) << "faded in by 2.6 s";
        // Taken off before the next case, so that popups do not pile up on the scene.
        popup->removeFromParent();
    }
}

TEST_F(MenuBeginnerBonusTest, TheSevenDayBlocksShowTheirTitlesAndGold) {
    MenuBeginnerBonus* popup = shown(MenuBeginnerBonus::create(2));
    ASSERT_NE(popup, nullptr);
    engine::Node* back = popup->getContent();
    ASSERT_NE(back, nullptr);
    // Days 1 to 6 stand in two rows of three, 180 apart; the seventh has a place of its own to the
    // right, at a height between the rows.
    const struct {
        const char* title;
        const char* gold;
        engine::Vec2 position;
    } days[] = {{"LS_1ST LS_DAY", "10", {110, 300}}, {"LS_2ND LS_DAY", "15", {290, 300}},
                {"LS_3RD LS_DAY", "20", {470, 300}}, {"LS_4TH LS_DAY", "25", {110, 110}},
                {"LS_5TH LS_DAY", "30", {290, 110}}, {"LS_6TH LS_DAY", "40", {470, 110}},
                {"LS_7TH LS_DAY", "200", {700, 210}}};
    // The blocks must be the first seven children of the content, in day order; further children
    // may follow them.
    ASSERT_GE(back->getChildren().size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        engine::Node* block = back->getChildren()[i];
        EXPECT_EQ(block->getPosition(), days[i].position);
        // A block holds its title first and then the gold row, in which the amount is the second
        // child.
        ASSERT_EQ(block->getChildren().size(), 2u);
        EXPECT_EQ(labelText(block->getChildren()[0]), days[i].title);
        auto* row = dynamic_cast<MenuLayoutBox*>(block->getChildren()[1]);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->getChildren().size(), 2u);
        EXPECT_EQ(labelText(row->getChildren()[1]), days[i].gold);
    }
    const auto* seventh = dynamic_cast<engine::Label*>(back->getChildren()[6]->getChildren()[0]);
    ASSERT_NE(seventh, nullptr);
    // The seventh block's title sits higher than the 56 of the first block.
    EXPECT_EQ(seventh->getPosition().y, 110.0f);
    EXPECT_EQ(back->getChildren()[0]->getChildren()[0]->getPosition().y, 56.0f);
}

TEST_F(MenuBeginnerBonusTest, OkClosesAndAsksForTheBonusWhileTapsOutsideDoNot) {
    MenuBeginnerBonus* popup = shown(MenuBeginnerBonus::create(2));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isBlockCancel());
    // Opening the popup must not ask for the bonus by itself; without this check the one after the
    // click would prove little.
    EXPECT_FALSE(waitsFor("pickupBeginnerBonus"));
    auto* ok = dynamic_cast<engine::ui::Widget*>(popup->getBottom());
    ASSERT_NE(ok, nullptr);
    ok->getClickCallback()(ok);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(waitsFor("pickupBeginnerBonus"));
    // Comes last, because the popup is not to be used after its removal.
    EXPECT_TRUE(closedAndRemoved(popup));
}

} // namespace
