/*
 * Checks the arithmetic of the row, column and table containers, which place children by size,
 * scale, spacing and alignment and take their own size from the result. Adding or removing a
 * child, or changing the order or alignment, lays the box out at once, so the tests compare
 * positions without running frames. Tables build on this by distributing items over lines that are
 * boxes themselves. Items are anchored at their centres, so an expected position is the middle of
 * the item.
 */
#include "ui/MenuLayoutBox.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuLayoutTable.h"
#include "ui/MenuLayoutTableHorizontal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

class MenuLayoutBoxTest : public ::testing::Test {
protected:
    // The director is a singleton, so it is dropped on both sides of a test to keep state from
    // leaking into the next one.
    void SetUp() override { engine::Director::destroyInstance(); }
    void TearDown() override { engine::Director::destroyInstance(); }

    static engine::Node* item(float width, float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(Size(width, height));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        return node;
    }
};

// The second child starts at 100 + 10 = 110 and is 50 wide, so its centre is at 135. Both centres
// lie at half the tallest child's 40. The length is 100 + 10 + 50 = 160; spacing counts only
// between children, so none remains once a single child is left.
TEST_F(MenuLayoutBoxTest, ARowPlacesItsChildrenLeftToRightCentredOnItsHeight) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(10);
    engine::Node* wide = item(100, 40);
    engine::Node* small = item(50, 20);
    row->addChild(wide);
    row->addChild(small);
    EXPECT_EQ(wide->getPosition(), Vec2(50, 20));
    EXPECT_EQ(small->getPosition(), Vec2(135, 20));
    EXPECT_EQ(row->getContentSize(), Size(160, 40));
    row->removeChild(wide);
    EXPECT_EQ(row->getContentSize(), Size(50, 20)) << "one child: exactly its size";
    row->removeAllChildren();
    EXPECT_EQ(row->getContentSize(), Size(0, 0));
}

TEST_F(MenuLayoutBoxTest, AColumnStartsAtTheBottomUnlessReversed) {
    MenuLayoutBox* column = MenuLayoutBox::create(MenuLayoutBox::Vertical, 0);
    engine::Node* first = item(100, 40);
    engine::Node* second = item(50, 20);
    column->addChild(first);
    column->addChild(second);
    EXPECT_EQ(first->getPosition(), Vec2(50, 20));
    EXPECT_EQ(second->getPosition(), Vec2(50, 50));
    EXPECT_EQ(column->getContentSize(), Size(100, 60));
    // Reversing moves the second child to the bottom, where its centre is 20 / 2 = 10, and the
    // first on top of it at 20 + 40 / 2 = 40.
    column->setReverseSortMode(true);
    EXPECT_EQ(second->getPosition(), Vec2(50, 10));
    EXPECT_EQ(first->getPosition(), Vec2(50, 40));
    // Alignment works within the widest child's 100 points: the 50-wide child is centred at 25 on
    // the left and at 100 - 25 = 75 on the right.
    column->setHAlign(MenuLayoutBox::HLeft);
    EXPECT_EQ(second->getPosition(), Vec2(25, 10));
    column->setHAlign(MenuLayoutBox::HRight);
    EXPECT_EQ(second->getPosition(), Vec2(75, 10));
}

TEST_F(MenuLayoutBoxTest, NegativeSpacingOverlapsAndScaleCounts) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(-10);
    engine::Node* a = item(30, 10);
    engine::Node* b = item(30, 10);
    // Scaling makes this child 60 x 20. With spacing -10 it starts at 30 - 10 = 20, so its centre
    // is at 20 + 30 = 50 and the row ends at 80.
    b->setScale(2);
    row->addChild(a);
    row->addChild(b);
    EXPECT_EQ(b->getPosition(), Vec2(50, 10));
    EXPECT_EQ(row->getContentSize(), Size(80, 20));
}

TEST_F(MenuLayoutBoxTest, NestedBoxesSettleOutwards) {
    MenuLayoutBoxHorizontal* outer = MenuLayoutBoxHorizontal::create(0);
    MenuLayoutBoxHorizontal* inner = MenuLayoutBoxHorizontal::create(0);
    outer->addChild(inner);
    engine::Node* after = item(10, 10);
    outer->addChild(after);
    // The inner box is filled only after it was placed and followed by a sibling. Its growth to 40
    // has to reach the outer box, which moves the sibling's centre to 40 + 5 = 45 and becomes 50
    // wide.
    inner->addChild(item(40, 10));
    EXPECT_EQ(outer->getContentSize(), Size(50, 10));
    EXPECT_EQ(after->getPosition(), Vec2(45, 5));
}

TEST_F(MenuLayoutBoxTest, TableStartsANewLineByCountOrLength) {
    MenuLayoutTable* byCount = MenuLayoutTable::createWithCount(MenuLayoutTable::Horizontal, 3, 5);
    for (int i = 0; i < 7; ++i) {
        byCount->addItem(item(20, 20));
    }
    EXPECT_EQ(byCount->getLineCount(), 3u);
    EXPECT_EQ(byCount->getItems().size(), 7u);
    // Reaching the maximum exactly still fits: three items with two gaps come to 200, so only the
    // fourth opens a new line.
    MenuLayoutTable* byLength = MenuLayoutTable::create(MenuLayoutTable::Horizontal, 200, 10);
    for (int i = 0; i < 4; ++i) {
        byLength->addItem(item(60, 20));
    }
    EXPECT_EQ(byLength->getLineCount(), 2u) << "60 + 10 + 60 + 10 + 60 fills the first line";
}

TEST_F(MenuLayoutBoxTest, TheReverseColumnPutsTheFirstChildOnTop) {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(0);
    engine::Node* first = item(100, 40);
    engine::Node* second = item(50, 20);
    column->addChild(first);
    column->addChild(second);
    EXPECT_EQ(second->getPosition(), Vec2(50, 10));
    EXPECT_EQ(first->getPosition(), Vec2(50, 40));
    EXPECT_EQ(column->getContentSize(), Size(100, 60));
}

TEST_F(MenuLayoutBoxTest, SetLengthSpreadsTheChildrenOverExactlyThatLength) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(0);
    row->addChild(item(50, 10));
    // A single child has no gap to widen, so the spacing stays at 0 and the box keeps the child's
    // width instead of taking 300.
    row->setLength(300);
    EXPECT_EQ(row->getSpacing(), 0.0f) << "one child: nothing changes";
    EXPECT_EQ(row->getContentSize(), Size(50, 10));
    row->addChild(item(50, 10));
    row->addChild(item(50, 10));
    // Three children use 150 of the 300 points, and the remaining 150 are split over two gaps,
    // giving 75 each.
    row->setLength(300);
    EXPECT_EQ(row->getSpacing(), 75.0f);
    EXPECT_EQ(row->getContentSize(), Size(300, 10));
}

TEST_F(MenuLayoutBoxTest, CalculatedSizeSpansTheCentredChildrenAndTheOrigin) {
    MenuLayoutBox* box = MenuLayoutBox::create(MenuLayoutBox::Horizontal, 0);
    EXPECT_EQ(box->calculateContentSize(), Size(0, 0));
    engine::Node* a = item(20, 10);
    box->addChild(a);
    a->setPosition(30, 5); // by hand, after the layout: spans 20..40 x 0..10
    // The origin is always part of the span, so the width runs from 0 to 40 and not only over the
    // child's 20..40.
    EXPECT_EQ(box->calculateContentSize(), Size(40, 10));
    // Now the child spans -20..0 by -15..-5. Including the origin extends the height up to 0,
    // which gives 20 x 15.
    a->setPosition(-10, -10);
    EXPECT_EQ(box->calculateContentSize(), Size(20, 15));
}

// The walk goes down through boxes only. A sprite under a plain node keeps its colours even though
// that node is itself a child of the box.
TEST_F(MenuLayoutBoxTest, GreyingReachesSpritesInNestedBoxesOnly) {
    MenuLayoutBoxHorizontal* outer = MenuLayoutBoxHorizontal::create(0);
    MenuLayoutBoxHorizontal* inner = MenuLayoutBoxHorizontal::create(0);
    engine::Sprite* near = engine::Sprite::create();
    engine::Sprite* deep = engine::Sprite::create();
    engine::Node* plain = item(10, 10);
    engine::Sprite* insidePlain = engine::Sprite::create();
    plain->addChild(insidePlain);
    inner->addChild(deep);
    outer->addChild(near);
    outer->addChild(inner);
    outer->addChild(plain);
    outer->setStateGray();
    EXPECT_TRUE(near->isGrayscaleEnabled());
    EXPECT_TRUE(deep->isGrayscaleEnabled());
    EXPECT_FALSE(insidePlain->isGrayscaleEnabled());
}

TEST_F(MenuLayoutBoxTest, ATableByCountFillsRowsFromTheTop) {
    MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::createWithCount(3, 5);
    std::vector<engine::Node*> items;
    for (int i = 0; i < 7; ++i) {
        items.push_back(item(20, 20));
        table->addItem(items.back());
    }
    ASSERT_EQ(table->getLineCount(), 3u);
    EXPECT_EQ(table->getLines()[0]->getChildrenCount(), 3u);
    EXPECT_EQ(table->getLines()[1]->getChildrenCount(), 3u);
    EXPECT_EQ(table->getLines()[2]->getChildrenCount(), 1u);
    // Items of different rows have different parents, so their local positions can't be compared;
    // world space puts them on one scale.
    EXPECT_GT(items[0]->convertToWorldSpace(Vec2()).y, items[3]->convertToWorldSpace(Vec2()).y)
        << "the first row on top";
    EXPECT_GT(items[3]->convertToWorldSpace(Vec2()).y, items[6]->convertToWorldSpace(Vec2()).y);
    // The width is 3 * 20 + 2 * 5 = 70. The height exceeds three 20-high rows by 20, which is more
    // than two gaps of 5, so the spacing passed here applies within a row and not between rows.
    EXPECT_EQ(table->getContentSize(), Size(70, 80));
}

TEST_F(MenuLayoutBoxTest, ALineThatWouldGrowTooLongIsStretchedToTheMaximum) {
    struct Case {
        float width;
        std::vector<size_t> lines;
        float spacing;
    };
    // Three items of 60 fill the line exactly and keep the spacing of 10. Three of 70 would need
    // 230, so the third moves on and the two that stay are spread to 200 with a gap of 200 - 140 =
    // 60, which the table then reports as its item spacing.
    for (const Case& c : {Case{60, {3, 1}, 10}, Case{70, {2, 2}, 60}}) {
        MenuLayoutTable* table = MenuLayoutTable::create(MenuLayoutTable::Horizontal, 200, 10);
        for (int i = 0; i < 4; ++i) {
            table->addItem(item(c.width, 20));
        }
        ASSERT_EQ(table->getLineCount(), c.lines.size()) << c.width;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(table->getLines()[i]->getChildrenCount(), c.lines[i]) << c.width << " line " << i;
        }
        EXPECT_EQ(table->getLines()[0]->getContentSize().width, 200.0f) << c.width;
        EXPECT_EQ(table->getItemSpacing(), c.spacing) << c.width;
    }
    MenuLayoutTable* table = MenuLayoutTable::create(MenuLayoutTable::Horizontal, 100, 10);
    // Breaking the line here would only leave an empty line in front of the item, since it would
    // not fit on the next one either.
    table->addItem(item(150, 20));
    EXPECT_EQ(table->getLineCount(), 1u) << "an item longer than the maximum on an empty line stays there";
}

} // namespace
