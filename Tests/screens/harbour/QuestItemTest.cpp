/*
 * Tests the card that shows one quest: its class icons, description, rewards and state. A card is
 * built from the player's quest data together with the game data for that quest ID, and takes one
 * of two forms: a progress bar with the time left, or a reward button once the target is reached
 * and the reward not yet taken. The helpers turn parts of the node tree into lists of strings, so
 * that a whole set of icons or rewards is compared at once. The last test takes its card from a
 * quest window instead, to follow a claim through to the request.
 */
#include "screens/harbour/QuestItem.h"

#include "LogCapture.h"
#include "QuestsFixture.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"
#include "screens/harbour/MenuQuests.h"
#include "server/GameServer.h"
#include "ui/ButtonTextGreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Cards are held by the scene alone, so the pointers from show() need no release. Tests that loop
// over cases add one card after another to the same scene and look only at the newest.
class QuestItemTest : public QuestsFixture {
protected:
    // The card shown on the scene, so that it lives through the test.
    QuestItem* show(const VariantMap& data) {
        // A null result is passed on without touching the scene, so that the test can assert on
        // it.
        QuestItem* item = QuestItem::create(data);
        if (item) {
            scene->addChild(item);
        }
        return item;
    }

    // The frames of the class pictures, in the order shown.
    static std::vector<std::string> classFrames(engine::Node* classes) {
        std::vector<std::string> frames;
        // The walk has to include the starting node: the icon for every class is itself the
        // classes node, not a child of it. Labels on the icons are passed over by the cast.
        Helper::traverseNodeTree(classes, [&frames](engine::Node* child) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                frames.push_back(sprite->getSpriteFrameName());
            }
        });
        return frames;
    }

    // The nation flags are made from their frame, without its name.
    static std::string frameOf(engine::Sprite* sprite) {
        // Flags are recognised by comparing the frame object with the one in the cache. The null
        // check matters, since a sprite without a frame would otherwise match a flag missing from
        // the cache.
        const bool flag =
            sprite->getSpriteFrame() != nullptr &&
            sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->findSpriteFrame("flag_button_1.png");
        return flag ? "flag_button_1.png" : sprite->getSpriteFrameName();
    }

    // Each reward row as "amount icon-frame", top row first.
    static std::vector<std::string> rewardRows(engine::Node* rewards) {
        // Sorts a copy, so the order of the node's own children stays as it was. The y axis points
        // up, so the larger y is the higher row.
        std::vector<engine::Node*> rows(rewards->getChildren().begin(), rewards->getChildren().end());
        std::sort(rows.begin(), rows.end(),
                  [](engine::Node* a, engine::Node* b) { return a->getPosition().y > b->getPosition().y; });
        std::vector<std::string> found;
        for (engine::Node* row : rows) {
            std::string text;
            // The parts are joined in child order, giving for example "300 menu_mark_steel.png". A
            // row with its icon before its amount would therefore give a different string and fail
            // the comparison.
            for (engine::Node* part : row->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(part)) {
                    text += label->getString();
                } else if (auto* sprite = dynamic_cast<engine::Sprite*>(part)) {
                    text += " " + frameOf(sprite);
                }
            }
            found.push_back(text);
        }
        return found;
    }
};

// The face is 628x128 on a card of 640x140 and centred at (320, 70), which leaves a border of 6 on
// every side.
TEST_F(QuestItemTest, ACardHasItsFaceDescriptionAndClassesAtTheTopLeft) {
    QuestItem* item = show(quest(kDestroyerQuest, 4, false));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getQuestID(), kDestroyerQuest);
    EXPECT_EQ(Helper::getMapString(item->getQuestData(), "Desc"), "LS_QUEST_DD");
    EXPECT_EQ(item->getContentSize(), engine::Size(640, 140));
    EXPECT_EQ(item->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    ASSERT_NE(item->getFace(), nullptr);
    EXPECT_EQ(item->getFace()->getContentSize(), engine::Size(628, 128));
    EXPECT_EQ(item->getFace()->getColor(), engine::Color3B(218, 210, 199));
    const engine::Rect face = item->getFace()->getBoundingBox();
    EXPECT_FLOAT_EQ(face.getMidX(), 320.0f);
    EXPECT_FLOAT_EQ(face.getMidY(), 70.0f);

    // The description is found by its text, since the face holds other labels as well.
    engine::Label* description = nullptr;
    for (engine::Node* child : item->getFace()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == "LS_QUEST_DD") {
            description = label;
        }
    }
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getDimensions(), engine::Size(300, 50));
    EXPECT_EQ(description->getTextColor(), engine::Color4B(42, 51, 57, 255));
    // With the anchor at the top left, the position is the upper left corner: the 300x50 text box
    // covers x from 162 to 462 and y from 58 to 108.
    EXPECT_EQ(description->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(description->getPosition(), engine::Vec2(162, 108));
    EXPECT_EQ(item->getClasses()->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(item->getClasses()->getPosition(), engine::Vec2(10, 118));
}

// Only several icons together are scaled to 0.8. A quest that names no class still has a classes
// node, just an empty one at full scale, so callers need no null check for it.
TEST_F(QuestItemTest, TheClassIconsAreOneForEveryClassOneUnscaledOrSeveralScaledDown) {
    const struct {
        int questID;
        std::vector<std::string> frames;
        float scale;
    } cases[] = {
        {kEveryClassQuest, {"menu_ship_class_all.png"}, 1.0f},
        {kDestroyerQuest, {"menu_ship_class_dd.png"}, 1.0f},
        {kLightQuest, {"menu_ship_class_dd.png", "menu_ship_class_cl.png"}, 0.8f},
        {kNoTargetQuest, {}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questID);
        QuestItem* item = show(quest(c.questID, 0, false));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(classFrames(item->getClasses()), c.frames);
        EXPECT_FLOAT_EQ(item->getClasses()->getScale(), c.scale);
        // A single class such as the destroyer still gets a container around its icon, so its
        // classes node is no sprite. Code that treats the node as a sprite would work for the
        // quest open to every class alone.
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(item->getClasses()) != nullptr, c.questID == kEveryClassQuest)
            << "only the single icon stands without a table";
    }
    QuestItem* light = show(quest(kLightQuest, 0, false));
    const std::vector<std::string> names = labelTexts(light->getClasses());
    EXPECT_EQ(names, (std::vector<std::string>{"LS_CLASS_NAME_SHORT_DD", "LS_CLASS_NAME_SHORT_CL"}));
}

TEST_F(QuestItemTest, AClassIconCarriesItsShortNameOverItsTop) {
    QuestItem* item = show(quest(kDestroyerQuest, 0, false));
    ASSERT_NE(item, nullptr);
    // Called with a class the quest does not have, to show that the icon depends on the two
    // arguments and not on the card's own quest.
    engine::Node* icon = item->createSingleClassIcon("menu_ship_class_bb.png", "LS_CLASS_NAME_SHORT_BB");
    ASSERT_NE(dynamic_cast<engine::Sprite*>(icon), nullptr);
    ASSERT_EQ(icon->getChildrenCount(), 1u);
    auto* name = dynamic_cast<engine::Label*>(icon->getChildren().front());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "LS_CLASS_NAME_SHORT_BB");
    EXPECT_FLOAT_EQ(name->getSystemFontSize(), 16.0f);
    EXPECT_EQ(name->getOutlineSize(), 1);
    EXPECT_EQ(name->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    // The fixture frames are 40x30.
    EXPECT_EQ(name->getPosition(), engine::Vec2(24, 30));
}

// The shown progress is kept between 0 and the target: -5 of 10 reads "0/10", and 15 of 10 reads
// "10/10". A target of 0 cannot be divided by, so the bar is full there and the text is "0/0". In
// each case the reward is either taken already or not yet reached, so there is no reward button.
TEST_F(QuestItemTest, TheBarShowsTheProgressUpToTheTargetAndAFullBarWithoutATarget) {
    const struct {
        int questID;
        int progress;
        bool rewarded;
        float percent;
        const char* text;
    } cases[] = {
        {kDestroyerQuest, 4, false, 40.0f, "4/10"},
        {kDestroyerQuest, 0, false, 0.0f, "0/10"},
        {kDestroyerQuest, -5, false, 0.0f, "0/10"},
        // A rewarded quest keeps its bar, past the target too.
        {kDestroyerQuest, 15, true, 100.0f, "10/10"},
        {kLightQuest, 5, false, 25.0f, "5/20"},
        {kNoTargetQuest, 3, true, 100.0f, "0/0"},
        {kNoTargetQuest, -1, false, 100.0f, "0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.questID) + " at " + std::to_string(c.progress));
        QuestItem* item = show(quest(c.questID, c.progress, c.rewarded));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getRewardButton(), nullptr);
        ASSERT_NE(item->getProgress(), nullptr);
        EXPECT_FLOAT_EQ(item->getProgress()->getPercentage(), c.percent);
        EXPECT_EQ(item->getProgress()->getType(), engine::ProgressTimer::Type::BAR);
        // The midpoint at x = 0 and a change rate on x alone make the bar grow from left to right
        // at full height.
        EXPECT_EQ(item->getProgress()->getMidpoint(), engine::Vec2(0, 1));
        EXPECT_EQ(item->getProgress()->getBarChangeRate(), engine::Vec2(1, 0));
        ASSERT_NE(item->getProgressLabel(), nullptr);
        EXPECT_EQ(item->getProgressLabel()->getString(), c.text);
    }
}

// The bar is a child of its back and placed in the back's coordinates, while the two labels are
// placed on the face. The progress text shares the point (308, 38) with the bar back and so lies
// over its middle.
TEST_F(QuestItemTest, TheBarBackAndItsTextsStandAtTheirPlacesOnTheFace) {
    QuestItem* item = show(quest(kDestroyerQuest, 4, false));
    ASSERT_NE(item, nullptr);
    engine::Node* barBack = item->getProgress()->getParent();
    EXPECT_EQ(barBack->getParent(), item->getFace());
    EXPECT_EQ(barBack->getPosition(), engine::Vec2(308, 38));
    EXPECT_EQ(item->getProgress()->getPosition(), engine::Vec2(20, 15)) << "centred on the 40x30 bar back";
    EXPECT_EQ(item->getProgressLabel()->getPosition(), engine::Vec2(308, 38));
    EXPECT_EQ(item->getProgressLabel()->getOutlineSize(), 1);
    EXPECT_EQ(item->getTimeLabel()->getPosition(), engine::Vec2(308, 12));
    EXPECT_EQ(item->getTimeLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
}

// The quest holds its end as a server time and the card shows the difference to now. An end 500
// seconds in the past would give -500 and has to show as 0. The expected text comes from the same
// formatter, so only the number of seconds is under test.
TEST_F(QuestItemTest, TheTimeLeftCountsToTheEndAndStopsAtZero) {
    const int now = GameServer::getInstance()->getServerTime();
    const struct {
        int timeEnd;
        int shown;
    } cases[] = {{now + 3600, 3600}, {now + 59, 59}, {now, 0}, {now - 500, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeEnd - now);
        QuestItem* item = show(quest(kDestroyerQuest, 1, false, c.timeEnd));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTimeLabel()->getString(), Helper::SecondsToTimeString(c.shown));
    }
}

// Both the exact target of 10 and a progress beyond it bring the button. The bar and the time
// label are then not created at all, so their getters return null and users of a card have to
// check before using them.
TEST_F(QuestItemTest, AReachedTargetShowsTheRewardButtonInsteadOfTheBar) {
    for (int progress : {10, 12}) {
        SCOPED_TRACE(progress);
        QuestItem* item = show(quest(kDestroyerQuest, progress, false));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getProgress(), nullptr);
        EXPECT_EQ(item->getTimeLabel(), nullptr);
        ASSERT_NE(item->getRewardButton(), nullptr);
        EXPECT_EQ(item->getRewardButton()->getTitleText(), "LS_ACH_GET_REWARD");
        EXPECT_EQ(item->getRewardButton()->getParent(), item->getFace());
        EXPECT_EQ(item->getRewardButton()->getPosition(), engine::Vec2(308, 28));
        // A lower bound only, as the button may be wider.
        EXPECT_GE(item->getRewardButton()->getContentSize().width, 180.0f);
    }
}

// The order is fixed: debris, gold, steel, fuel, flag, then cp. Amounts are shortened from the
// thousands on, so the steel reads "1K". The light quest shows that rewards of 0 leave no empty
// row behind.
TEST_F(QuestItemTest, TheRewardsStandAtTheBottomRightInTheirOrderWithoutTheZeroOnes) {
    QuestItem* every = show(quest(kEveryClassQuest, 0, false));
    ASSERT_NE(every, nullptr);
    EXPECT_EQ(rewardRows(every->getRewards()),
              (std::vector<std::string>{"1 menu_mark_debris.png", "2 menu_mark_gold.png", "1K menu_mark_steel.png",
                                        "4 menu_mark_fuel.png", "5 flag_button_1.png", "6 menu_mark_cp.png"}));
    // Anchored at its bottom right corner, so further rows extend the block upwards and wider ones
    // to the left, while the corner stays at (618, 10).
    EXPECT_EQ(every->getRewards()->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_EQ(every->getRewards()->getPosition(), engine::Vec2(618, 10));

    QuestItem* light = show(quest(kLightQuest, 0, false));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(rewardRows(light->getRewards()),
              (std::vector<std::string>{"300 menu_mark_steel.png", "200 menu_mark_fuel.png"}));
    // The rows line up at their right edges.
    const std::vector<engine::Node*> rows(light->getRewards()->getChildren().begin(),
                                          light->getRewards()->getChildren().end());
    ASSERT_EQ(rows.size(), 2u);
    // Right edges are compared because the rows may differ in width; equal positions would not
    // prove the alignment.
    EXPECT_FLOAT_EQ(rows[0]->getBoundingBox().getMaxX(), rows[1]->getBoundingBox().getMaxX());
}

// Without game data there is neither target nor reward to show, so create() gives null instead of
// an empty card. The log capture has to exist before the call to catch the message, which names
// the quest ID 99.
TEST_F(QuestItemTest, AQuestTheGameDataDoesNotHoldHasNoCard) {
    LogCapture log;
    EXPECT_EQ(QuestItem::create(quest(kUnknownQuest, 3, false)), nullptr);
    EXPECT_TRUE(log.contains("QuestItem::init() -> quest data not found [99]"));
}

TEST_F(QuestItemTest, ClaimingAsksForTheRewardAndClosesTheWindow) {
    // Has to come before the window is created, since the window makes its cards from the player's
    // quests. Progress 10 of 10 without a reward taken gives the card its button.
    giveQuests({quest(kDestroyerQuest, 10, false)});
    MenuQuests* window = MenuQuests::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    ASSERT_EQ(window->getItems().size(), 1u);
    QuestItem* item = window->getItems()[0];
    // No reply is delivered in this test, so the window has to start closing on the tap itself and
    // not wait for the server's answer.
    tap(item->getRewardButton());
    EXPECT_TRUE(waitsFor("rewardQuest"));
    EXPECT_TRUE(window->isClosing());
}

} // namespace
