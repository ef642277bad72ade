#include "ui/MenuLayoutBox.h"

#include "engine/Director.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

class MenuLayoutBoxTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::destroyInstance(); }
    void TearDown() override { engine::Director::destroyInstance(); }

    static engine::Node* item(float width, float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(Size(width, height));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        return node;
    }
};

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
    column->setReverseSortMode(true);
    EXPECT_EQ(second->getPosition(), Vec2(50, 10));
    EXPECT_EQ(first->getPosition(), Vec2(50, 40));
    column->setHAlign(MenuLayoutBox::HLeft);
    EXPECT_EQ(second->getPosition(), Vec2(25, 10));
    column->setHAlign(MenuLayoutBox::HRight);
    EXPECT_EQ(second->getPosition(), Vec2(75, 10));
}

TEST_F(MenuLayoutBoxTest, NegativeSpacingOverlapsAndScaleCounts) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(-10);
    engine::Node* a = item(30, 10);
    engine::Node* b = item(30, 10);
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
    MenuLayoutTable* byLength = MenuLayoutTable::create(MenuLayoutTable::Horizontal, 200, 10);
    for (int i = 0; i < 4; ++i) {
        byLength->addItem(item(60, 20));
    }
    EXPECT_EQ(byLength->getLineCount(), 2u) << "60 + 10 + 60 + 10 + 60 fills the first line";
}

} // namespace
