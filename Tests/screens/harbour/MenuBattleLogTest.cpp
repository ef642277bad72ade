/*
 * Checks the battle log window: its two tabs, the scrolling list behind each, and its way on and
 * off the screen. A test opens the log from a reply map through open() or openWith(), finds the
 * tabs by walking the tree, and goes from a tab to its list, then to the scroll view or the items
 * in it. The window registers itself in the static _instance, which has to be empty again after
 * each test.
 */
#include "screens/harbour/MenuBattleLog.h"

#include "BattleLogFixture.h"
#include "LogCapture.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/BackButtonHandler.h"
#include "screens/harbour/MenuBattleLogItem.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MenuBattleLogTest : public BattleLogFixture {
protected:
    // The base teardown must run first: a log that a test left open still holds _instance until
    // the fixture has cleared up.
    void TearDown() override {
        BattleLogFixture::TearDown();
        EXPECT_EQ(MenuBattleLog::_instance, nullptr) << "the log is gone with its scene";
    }

    // Attacks are numbered from 100 and defences from 200, so an entry that lands in the wrong
    // list or the wrong place shows by its battle ID.
    MenuBattleLog* open(int attacks, int defences) {
        VariantVector attackEntries;
        for (int i = 0; i < attacks; ++i) {
            attackEntries.push_back(Variant(entry(100 + i, true, false)));
        }
        VariantVector defenceEntries;
        for (int i = 0; i < defences; ++i) {
            defenceEntries.push_back(Variant(entry(200 + i, false, false)));
        }
        return openWith(
            VariantMap{{"battleAttacks", Variant(attackEntries)}, {"battleDefences", Variant(defenceEntries)}});
    }

    // Takes the reply as it is, for tests that need a list missing or broken. The node name given
    // here is what the closing test looks up later.
    MenuBattleLog* openWith(const VariantMap& reply) {
        MenuBattleLog* log = MenuBattleLog::create(reply);
        if (log) {
            scene->addChild(log, 15, "battleLog");
        }
        return log;
    }

    // The two tabs, defence first.
    static std::vector<ButtonTextWhite*> tabs(MenuBattleLog* log) {
        std::vector<ButtonTextWhite*> found;
        // The result has the order in which the tree is walked, and the tests rely on it: index 0
        // is the defence tab, index 1 the attack tab. They first assert a size of 2, so a further
        // ButtonTextWhite in the window would make them fail.
        Helper::traverseNodeTree(log, [&found](engine::Node* child) {
            if (auto* tab = dynamic_cast<ButtonTextWhite*>(child)) {
                found.push_back(tab);
            }
        });
        return found;
    }

    // The tab carries its list as its user object; the cast gives null if that is missing or is no
    // Node.
    static engine::Node* listOf(ButtonTextWhite* tab) { return dynamic_cast<engine::Node*>(tab->getUserObject()); }

    static engine::ui::ScrollView* viewOf(engine::Node* list) {
        // Looks at direct children only, and returns null when none of them is a scroll view.
        for (engine::Node* child : list->getChildren()) {
            if (auto* view = dynamic_cast<engine::ui::ScrollView*>(child)) {
                return view;
            }
        }
        return nullptr;
    }

    static std::vector<MenuBattleLogItem*> items(engine::Node* list) {
        std::vector<MenuBattleLogItem*> found;
        // Walks the whole subtree, because the items sit deeper than the scroll view, inside a box
        // in its inner container.
        Helper::traverseNodeTree(list, [&found](engine::Node* child) {
            if (auto* item = dynamic_cast<MenuBattleLogItem*>(child)) {
                found.push_back(item);
            }
        });
        return found;
    }
};

TEST_F(MenuBattleLogTest, OpensOnTheDefenceLogWithOneEntryPerBattleInOrder) {
    LogCapture log;
    // Two attacks against three defences: the differing counts would expose swapped lists.
    MenuBattleLog* battleLog = open(2, 3);
    ASSERT_NE(battleLog, nullptr);
    EXPECT_TRUE(log.contains("MenuBattleLog init"));
    EXPECT_EQ(MenuBattleLog::_instance, battleLog);
    EXPECT_EQ(battleLog->getColor(), engine::Color3B(25, 25, 25));
    EXPECT_EQ(battleLog->getOpacity(), 128);
    EXPECT_EQ(battleLog->getBackground()->getContentSize(), engine::Size(960, 680));
    const std::vector<ButtonTextWhite*> found = tabs(battleLog);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->getTitleText(), "LS_DEFENSE_LOG");
    EXPECT_EQ(found[1]->getTitleText(), "LS_ATTACK_LOG");
    EXPECT_EQ(battleLog->getCurrentTab(), found[0]);
    EXPECT_TRUE(found[0]->isHighlighted());
    EXPECT_TRUE(listOf(found[0])->isVisible());
    EXPECT_FALSE(listOf(found[1])->isVisible());
    EXPECT_EQ(listOf(found[0])->getContentSize(), engine::Size(940, 560));

    const std::vector<MenuBattleLogItem*> defences = items(listOf(found[0]));
    ASSERT_EQ(defences.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(defences[i]->getBattleID(), 200 + i);
        EXPECT_FALSE(defences[i]->getIsAttack());
    }
    // Reading order: the first entry stands at the top.
    EXPECT_GT(defences[0]->getPosition().y, defences[1]->getPosition().y);
    const std::vector<MenuBattleLogItem*> attacks = items(listOf(found[1]));
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_TRUE(attacks[0]->getIsAttack());
    EXPECT_EQ(attacks[1]->getBattleID(), 101);
}

TEST_F(MenuBattleLogTest, ATabShowsItsListAndHidesTheOther) {
    MenuBattleLog* battleLog = open(1, 1);
    ASSERT_NE(battleLog, nullptr);
    const std::vector<ButtonTextWhite*> found = tabs(battleLog);
    ASSERT_EQ(found.size(), 2u);
    // The second round repeats the switch on lists that have already been hidden and shown once.
    for (int round = 0; round < 2; ++round) {
        battleLog->setSelectedTab(found[1]);
        EXPECT_EQ(battleLog->getCurrentTab(), found[1]);
        EXPECT_TRUE(listOf(found[1])->isVisible());
        EXPECT_TRUE(found[1]->isHighlighted());
        EXPECT_FALSE(listOf(found[0])->isVisible());
        EXPECT_FALSE(found[0]->isHighlighted());
        // Choosing the current tab again must change nothing. Code that shows the new list and
        // then hides the old one would blank the window here, as both are the same list.
        battleLog->setSelectedTab(found[1]);
        EXPECT_TRUE(listOf(found[1])->isVisible()) << "the current tab stays shown";
        battleLog->setSelectedTab(found[0]);
        EXPECT_TRUE(listOf(found[0])->isVisible());
        EXPECT_FALSE(listOf(found[1])->isVisible());
    }
}

TEST_F(MenuBattleLogTest, FewEntriesStandAtTheBottomManyScroll) {
    MenuBattleLog* battleLog = open(1, 5);
    ASSERT_NE(battleLog, nullptr);
    const std::vector<ButtonTextWhite*> found = tabs(battleLog);
    ASSERT_EQ(found.size(), 2u);
    // One entry: the inner area keeps the view's height and the box its lower edge at 0.
    engine::ui::ScrollView* few = viewOf(listOf(found[1]));
    ASSERT_NE(few, nullptr);
    EXPECT_EQ(few->getContentSize(), engine::Size(920, 550));
    EXPECT_EQ(few->getInnerContainer()->getContentSize(), engine::Size(920, 550));
    // The items' parent is the layout box, whose position inside the inner area is what counts
    // here. Its x of 460 is the middle of the 920 wide view.
    engine::Node* box = items(listOf(found[1]))[0]->getParent();
    EXPECT_FLOAT_EQ(box->getBoundingBox().getMinY(), 0.0f);
    EXPECT_FLOAT_EQ(box->getPosition().x, 460.0f);
    // Five entries are taller than the view: the inner area takes the box's height.
    engine::ui::ScrollView* many = viewOf(listOf(found[0]));
    ASSERT_NE(many, nullptr);
    // Five items have four gaps between them. At an item height of 280 the items alone take 1400,
    // far beyond the view's 550.
    const float height = 5 * MenuBattleLogItem::kItemHeight + 4 * MenuBattleLog::kEntrySpacing;
    EXPECT_FLOAT_EQ(many->getInnerContainer()->getContentSize().height, height);
}

TEST_F(MenuBattleLogTest, ARepliesWithoutListsOrWithBrokenEntriesOpenWithWhatIsUsable) {
    // Set before the window opens, since the entries are read while it is being created.
    LogCapture::expect("MenuBattleLog::createBattleLog() -> skipped an entry that is not a map");
    MenuBattleLog* battleLog =
        openWith(VariantMap{{"battleDefences", Variant(VariantVector{Variant(3), Variant(entry(5, true, true))})}});
    ASSERT_NE(battleLog, nullptr);
    const std::vector<ButtonTextWhite*> found = tabs(battleLog);
    ASSERT_EQ(found.size(), 2u);
    // The number 3 is dropped and the valid entry behind it is kept. The reply has no
    // "battleAttacks" at all, which still gives a second tab, with an empty list.
    EXPECT_EQ(items(listOf(found[0])).size(), 1u);
    EXPECT_TRUE(items(listOf(found[1])).empty());
}

TEST_F(MenuBattleLogTest, GrowsInAndShrinksAwayOnTheBackKeyThenRemovesItsIcons) {
    MenuBattleLog* battleLog = open(1, 1);
    ASSERT_NE(battleLog, nullptr);
    EXPECT_FLOAT_EQ(battleLog->getPanelHolder()->getScale(), 0.2f);
    // Thirty frames of 1/60 s make half a second, by which time the panel has grown from 0.2 to
    // full size.
    frames(30, 1.0f / 60.0f);
    frames(2, 0.0f);
    EXPECT_FLOAT_EQ(battleLog->getPanelHolder()->getScale(), 1.0f);
    // Shows that the icon is loaded now; otherwise finding none at the end would prove nothing.
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame("ship_class_bb.png"), nullptr);

    EXPECT_EQ(BackButtonHandler::getNewest(), battleLog);
    EXPECT_TRUE(battleLog->backButtonPressed());
    // A second request to close while the window is already shrinking must neither disturb the
    // animation nor remove the window twice.
    battleLog->btnCloseTapped();
    // The window is still there after 15 frames, or 0.25 s, and gone after 35, or about 0.58 s.
    frames(15, 1.0f / 60.0f);
    EXPECT_EQ(battleLog->getParent(), scene) << "still shrinking";
    frames(20, 1.0f / 60.0f);
    // Looked up by name through the scene, because the battleLog pointer may no longer be used
    // once the window is removed.
    EXPECT_EQ(scene->getChildByName("battleLog"), nullptr);
    EXPECT_EQ(MenuBattleLog::_instance, nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->findSpriteFrame("ship_class_bb.png"), nullptr);
}

} // namespace
