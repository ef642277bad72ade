/*
 * Checks what one battle log entry shows for a defence and for an attack. Each test takes an entry
 * map, mostly from entry() of the fixture, puts the item made from it on the scene through show(),
 * and reads the result back by walking the node tree for texts, resource figures and ship slots.
 * The same entry reads differently by side, so the isAttack flag given to show() matters as much
 * as the data.
 */
#include "screens/harbour/MenuBattleLogItem.h"

#include "BattleLogFixture.h"
#include "LogCapture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "screens/harbour/MenuBattleLog.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/NumberPrice.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class MenuBattleLogItemTest : public BattleLogFixture {
protected:
    void SetUp() override {
        BattleLogFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // No MenuBattleLog is created in these tests, so the two atlases named by its constants
        // are loaded here for the items.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(MenuBattleLog::kButtonAtlas);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(MenuBattleLog::kShipClassAtlas);
    }

    // The item shown on the scene, so that it lives through the test.
    MenuBattleLogItem* show(const VariantMap& data, bool isAttack) {
        // A failed create() is passed on as null, which the callers catch with ASSERT_NE before
        // they use the item.
        MenuBattleLogItem* item = MenuBattleLogItem::create(data, isAttack);
        if (item) {
            scene->addChild(item);
        }
        return item;
    }

    // The resource figures in the order shown.
    static std::vector<std::pair<ResourceType, int>> figures(engine::Node* node) {
        std::vector<std::pair<ResourceType, int>> found;
        Helper::traverseNodeTree(node, [&found](engine::Node* child) {
            if (auto* price = dynamic_cast<NumberPrice*>(child)) {
                // The resource is told by the icon's frame name. The last branch takes whatever is
                // left, so a price with another icon or with none is counted as RESOURCE_XP.
                const std::string frame = price->getIcon() ? price->getIcon()->getSpriteFrameName() : "";
                found.emplace_back(frame == "menu_mark_steel.png"  ? RESOURCE_STEEL
                                   : frame == "menu_mark_fuel.png" ? RESOURCE_FUEL
                                   : frame == "menu_mark_gold.png" ? RESOURCE_GOLD
                                                                   : RESOURCE_XP,
                                   price->getPrice());
            }
        });
        return found;
    }

    // The slots of the other side's ships.
    static std::vector<engine::Node*> slots(MenuBattleLogItem* item) {
        std::vector<engine::Node*> found;
        Helper::traverseNodeTree(item, [&found](engine::Node* child) {
            // A slot is known only by its type and its exact size. Another Scale9Sprite of
            // kSlotWidth by kSlotHeight inside the item would be counted too.
            auto* sprite = dynamic_cast<engine::ui::Scale9Sprite*>(child);
            if (sprite && sprite->getContentSize() ==
                              engine::Size(MenuBattleLogItem::kSlotWidth, MenuBattleLogItem::kSlotHeight)) {
                found.push_back(child);
            }
        });
        return found;
    }
};

TEST_F(MenuBattleLogItemTest, ALostDefenceShowsRedDefeatNegativeSteelAndFuelAndMinusTen) {
    LogCapture log;
    // The second argument of entry() says that the attacker won. Seen from the defence log that is
    // a defeat; the next test passes the same value with isAttack set and gets a victory.
    MenuBattleLogItem* item = show(entry(7, true, false), false);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(log.contains("MenuBattleLogItem init"));
    EXPECT_EQ(item->getBattleID(), 7);
    EXPECT_FALSE(item->getIsAttack());
    EXPECT_EQ(item->getContentSize(), engine::Size(920, 280));
    EXPECT_EQ(item->getBackground()->getColor(), engine::Color3B(254, 198, 178));
    EXPECT_TRUE(hasText(item, "Defeat"));
    EXPECT_FALSE(hasText(item, "Victory"));
    EXPECT_TRUE(hasText(item, "Rating -10"));
    // The vectors are compared with their order. The steel and fuel are those of the won attack
    // below with the sign turned, while the third figure depends on the side: gold for the
    // defender, XP for the attacker.
    const std::vector<std::pair<ResourceType, int>> expected = {
        {RESOURCE_STEEL, -500}, {RESOURCE_FUEL, -300}, {RESOURCE_GOLD, 25}};
    EXPECT_EQ(figures(item), expected);
}

TEST_F(MenuBattleLogItemTest, AWonAttackShowsGreenVictoryTheSpoilsAndPlusTen) {
    MenuBattleLogItem* item = show(entry(8, true, false), true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getBackground()->getColor(), engine::Color3B(219, 254, 227));
    EXPECT_TRUE(hasText(item, "Victory"));
    // A gain carries no plus sign, while a loss reads "Rating -10".
    EXPECT_TRUE(hasText(item, "Rating 10"));
    const std::vector<std::pair<ResourceType, int>> expected = {
        {RESOURCE_STEEL, 500}, {RESOURCE_FUEL, 300}, {RESOURCE_XP, 40}};
    EXPECT_EQ(figures(item), expected);
}

TEST_F(MenuBattleLogItemTest, OnlyADefenceThatWasNoRevengeOffersRevengeForOneRangePoint) {
    // The table holds all four pairs of side and revenge flag; only a defence with the flag unset
    // expects a button.
    struct Case {
        bool isAttack;
        bool revenge;
        bool button;
    } cases[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        MenuBattleLogItem* item = show(entry(9, false, c.revenge), c.isAttack);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getIsRevenge(), c.revenge);
        // An assertion rather than an expectation, because the checks below go through the
        // button's pointer.
        ASSERT_EQ(item->getRevengeButton() != nullptr, c.button) << c.isAttack << " " << c.revenge;
        if (c.button) {
            EXPECT_EQ(item->getRevengeButton()->getResourceType(), RESOURCE_RANGE_POINTS);
            EXPECT_EQ(item->getRevengeButton()->getPrice(), 1);
            EXPECT_EQ(item->getRevengeButton()->getPosition(), engine::Vec2(820, 124));
        }
    }
}

TEST_F(MenuBattleLogItemTest, TheOtherSidesShipsGetSlotsExceptShipTypeZero) {
    // The defence log shows the attackers' ships: a battleship, an empty place and a submarine.
    MenuBattleLogItem* defence = show(entry(1, true, false), false);
    ASSERT_NE(defence, nullptr);
    // Three places give two slots, so the submarine, third in the list, is found at index 1.
    const std::vector<engine::Node*> found = slots(defence);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(hasText(found[0], "BB (Iron Duke)."));
    EXPECT_TRUE(hasText(found[0], "5 lv"));
    EXPECT_TRUE(hasText(found[1], "SS (Nautilus)."));
    bool icon = false;
    Helper::traverseNodeTree(found[0], [&icon](engine::Node* child) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The flag is only ever raised: sprites visited after the class icon must not reset it.
        icon = icon || (sprite && sprite->getSpriteFrameName() == "ship_class_bb.png");
    });
    EXPECT_TRUE(icon);
    // The attack log shows the defenders' one ship.
    MenuBattleLogItem* attack = show(entry(2, true, false), true);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(slots(attack).size(), 1u);
}

TEST_F(MenuBattleLogItemTest, AShipTypeTheGameDataDoesNotKnowIsLoggedAndLeavesNoSlot) {
    LogCapture log;
    // The map holds nothing but the ships, and the unknown type comes first. The submarine behind
    // it must still get its slot, so one bad type may not end the loop over the list.
    MenuBattleLogItem* item = show(VariantMap{{"AttackerShips", Variant(ships({999, kSubmarine}))}}, false);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(log.contains("MenuBattleLogItem::createSlotWithShip() -> unknown ship type [999]"));
    ASSERT_EQ(slots(item).size(), 1u);
    EXPECT_TRUE(hasText(slots(item)[0], "SS (Nautilus)."));
}

TEST_F(MenuBattleLogItemTest, TheHeaderShowsTheOpponentHisLevelAndTheBattlesAge) {
    MenuBattleLogItem* item = show(entry(3, false, false), false);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(hasText(item, "Rival"));
    // The number stands before the word; an entry without a level leaves " level" with nothing in
    // front, as the test below expects.
    EXPECT_TRUE(hasText(item, "12 level"));
    EXPECT_TRUE(hasText(item, "2h 0m"));
}

TEST_F(MenuBattleLogItemTest, EntriesWithoutEnemyOrShipListsShowDefaults) {
    // In turn: no keys at all, values of the wrong type beside a valid ID, and a ship list made of
    // a number and an empty map. Each must still give an item.
    const VariantMap broken[] = {
        VariantMap(),
        VariantMap{{"Enemy", Variant("not a map")}, {"AttackerShips", Variant(5)}, {"ID", Variant(4)}},
        VariantMap{{"AttackerShips", Variant(VariantVector{Variant(7), Variant(VariantMap())})}},
    };
    for (const VariantMap& data : broken) {
        MenuBattleLogItem* item = show(data, false);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(hasText(item, "")) << "the opponent's name is empty";
        EXPECT_TRUE(hasText(item, " level"));
        EXPECT_TRUE(slots(item).empty());
        // The items are made for the defence side, so an attack that counts as lost is shown as
        // the defender's victory.
        EXPECT_TRUE(hasText(item, "Victory")) << "a missing result counts as the attacker's loss";
    }
    // The valid ID is read although the keys beside it are unusable.
    EXPECT_EQ(show(broken[1], false)->getBattleID(), 4);
}

} // namespace
