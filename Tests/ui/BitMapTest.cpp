/*
 * Checks the one-bit masks that BitMap::create() makes from a node by drawing it and comparing
 * alpha with a threshold. Small sprites of known pixels are turned into masks, and rows() turns
 * each mask into text that can be compared with a picture written in the test. The cases go from
 * nodes that give no mask, through the threshold and the node's placement, to a whole subtree and
 * a line of text, where only the number of set pixels is bounded.
 */
#include "ui/BitMap.h"

#include "UiResourcesTest.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Names the atlas whose frames the tests below ask for by name.
class BitMapTest : public UiResourcesTest {
protected:
    BitMapTest() : UiResourcesTest("menu_psd/kit.plist") {}

    // Row y = 0 is the bottom one, so the loop runs downwards to make the text read like the
    // picture.
    static std::vector<std::string> rows(const BitMap* map) {
        std::vector<std::string> result;
        for (int y = map->getHeight() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < map->getWidth(); ++x) {
                row += map->getPixel(x, y) ? '#' : '.';
            }
            result.push_back(row);
        }
        return result; // top row first
    }
};

// Each size has at least one side shorter than a whole pixel, so there is nothing to draw into. A
// null node gives the same null result.
TEST_F(BitMapTest, ANodeWithoutAreaGivesNoMask) {
    for (const engine::Size& size : {engine::Size(0.5f, 10), engine::Size(10, 0.9f), engine::Size(0, 0)}) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(size);
        EXPECT_EQ(BitMap::create(node, 2), nullptr) << size.width << " x " << size.height;
    }
    EXPECT_EQ(BitMap::create(nullptr, 2), nullptr);
}

TEST_F(BitMapTest, OnlyAlphaAboveTheThresholdSetsABit) {
    // Columns of alpha 2, 3, 255 and 0.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("kit/rows/row/row_icon.png");
    BitMap* map = BitMap::create(sprite, 2);
    ASSERT_NE(map, nullptr);
    // The comparison is strict: with threshold 2, alpha 2 stays clear while 3 and 255 set their
    // bits.
    EXPECT_EQ(rows(map), (std::vector<std::string>{".##.", ".##.", ".##.", ".##."}));
    struct Case {
        int x;
        int y;
    };
    // The mask is 4 x 4, so valid indexes run from 0 to 3. The first four cases lie one step past
    // each edge, and all of them must read as clear.
    for (const Case& outside : {Case{-1, 0}, Case{0, -1}, Case{4, 0}, Case{0, 4}, Case{1000, 1000}}) {
        EXPECT_EQ(map->getPixel(outside.x, outside.y), 0) << outside.x << ", " << outside.y;
    }
}

TEST_F(BitMapTest, TheMaskIsTheNodesOwnWhereverItSitsAndEvenWhenHidden) {
    // The single set pixel sits in a corner, so a rotation that leaked into the mask would move
    // it, and the parent's scale of 3 would change the mask's size.
    const std::vector<std::string> expected{"#...", "....", "....", "...."};
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(3);
    engine::Sprite* corner = engine::Sprite::createWithSpriteFrameName("kit/corner.png");
    parent->addChild(corner);
    struct Placement {
        Vec2 position;
        float rotation;
        float scale;
        bool visible;
    };
    // The last placement is hidden: it must still give the full mask and stay hidden afterwards.
    for (const Placement& p : {Placement{Vec2(0, 0), 0, 1, true}, Placement{Vec2(37, -12), 90, 1, true},
                               Placement{Vec2(5, 5), 45, 2.5f, true}, Placement{Vec2(1, 2), 180, 0.5f, false}}) {
        corner->setPosition(p.position);
        corner->setRotation(p.rotation);
        corner->setScale(p.scale);
        corner->setVisible(p.visible);
        BitMap* map = BitMap::create(corner, 2);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(rows(map), expected) << "rotation " << p.rotation << ", scale " << p.scale;
        EXPECT_EQ(corner->isVisible(), p.visible);
        EXPECT_EQ(corner->getPosition(), p.position) << "put back where it was";
        EXPECT_EQ(corner->getRotation(), p.rotation);
    }
}

TEST_F(BitMapTest, ASubtreeDrawsChildrenStretchedSlicesAndText) {
    // The root draws nothing itself; its size makes the mask 12 x 4. The stretched sprite covers
    // columns 0 to 7 and the faded one 8 to 11.
    engine::Node* root = engine::Node::create();
    root->setContentSize(engine::Size(12, 4));
    engine::Sprite* stretched = engine::Sprite::createWithSpriteFrameName("kit/corner.png");
    stretched->setAnchorPoint(Vec2(0, 0));
    // Leaves a 1-pixel border round a 2 x 2 middle, so at width 8 only the middle grows, from 2 to
    // 6 columns.
    stretched->setCenterRect(engine::Rect(1, 1, 2, 2));
    stretched->setContentSize(engine::Size(8, 4));
    root->addChild(stretched);
    engine::Sprite* faded = engine::Sprite::createWithSpriteFrameName("kit/icon_left_top.png");
    faded->setAnchorPoint(Vec2(0, 0));
    faded->setPosition(8, 0);
    faded->setOpacity(2); // alpha 2: not above the threshold
    root->addChild(faded);
    BitMap* map = BitMap::create(root, 2);
    ASSERT_NE(map, nullptr);
    // The nine-slice keeps its 1-pixel corner at the top-left whatever the width.
    EXPECT_EQ(rows(map), (std::vector<std::string>{"#...........", "............", "............", "............"}));

    // Threshold 128 keeps only pixels more than half opaque, which drops the faint edges of the
    // glyph.
    engine::Label* text = engine::Label::createWithSystemFont("W", "Roboto-Bold", 20);
    BitMap* glyphs = BitMap::create(text, 128);
    ASSERT_NE(glyphs, nullptr);
    int set = 0;
    for (int y = 0; y < glyphs->getHeight(); ++y) {
        for (int x = 0; x < glyphs->getWidth(); ++x) {
            set += glyphs->getPixel(x, y);
        }
    }
    // The two bounds rule out an empty mask, whose sum is 0, and a solid block, whose sum is the
    // whole area.
    EXPECT_GT(set, 20) << "the glyph's own pixels";
    EXPECT_LT(set, glyphs->getWidth() * glyphs->getHeight());
}

} // namespace
