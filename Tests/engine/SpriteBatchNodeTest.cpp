/*
 * Creates sprite batches from small images written to a temporary directory and checks what a
 * batch keeps, when creation gives null and which children it accepts. Each test writes its images
 * first, then creates batches by bare file name, which the file utilities find through the search
 * path set in the fixture. Sprites are matched to a batch by their texture, so the tests take that
 * texture from the batch itself.
 */
#include "engine/SpriteBatchNode.h"

#include "LogCapture.h"
#include "PngWriter.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"

#include <regex>

#include <gtest/gtest.h>

namespace {

class SpriteBatchNodeTest : public ::testing::Test {
protected:
    // Destroying the director first keeps state from an earlier test out of this one.
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        // The search path is reset here because the directory is a member and is destroyed only
        // after TearDown() has returned.
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Director::destroyInstance();
    }

    TempDir dir;
};

TEST_F(SpriteBatchNodeTest, KeepsItsTextureCapacityAndBlending) {
    // The vector holds one value per channel: 4 x 2 pixels with 4 channels are 32 values.
    ASSERT_TRUE(writeFile(dir.file("atlas.png"), writeRgbaPng(4, 2, std::vector<uint16_t>(4 * 2 * 4, 255))));
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("atlas.png", 29);
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->getTexture(), nullptr);
    EXPECT_EQ(batch->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(batch->getCapacity(), 29);
    EXPECT_EQ(batch->getBlendFunc(), engine::BlendFunc());
    const engine::BlendFunc additive{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE};
    batch->setBlendFunc(additive);
    EXPECT_EQ(batch->getBlendFunc(), additive);
    // A negative capacity is raised to 0 and does not make the creation fail.
    EXPECT_EQ(engine::SpriteBatchNode::createWithTexture(batch->getTexture(), -3)->getCapacity(), 0);
}

TEST_F(SpriteBatchNodeTest, AMissingImageGivesNoBatch) {
    LogCapture::expect("TextureCache::addImage() -> file not found [none.png]");
    LogCapture::expect("engine::FileUtils -> file not found [none.png]");
    LogCapture log;
    EXPECT_EQ(engine::SpriteBatchNode::create("none.png"), nullptr);
    // The file lookup reports first, then the texture cache that asked for it.
    EXPECT_EQ(log.lines(), std::vector<std::string>({"engine::FileUtils -> file not found [none.png]",
                                                     "TextureCache::addImage() -> file not found [none.png]"}));
    EXPECT_EQ(engine::SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteBatchNodeTest, TakesSpritesOfItsTextureWithTheirScaleAndAnchorAndRefusesOthers) {
    ASSERT_TRUE(writeFile(dir.file("atlas.png"), writeRgbaPng(4, 2, std::vector<uint16_t>(4 * 2 * 4, 255))));
    ASSERT_TRUE(writeFile(dir.file("other.png"), writeRgbaPng(2, 2, std::vector<uint16_t>(2 * 2 * 4, 255))));
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("atlas.png");
    ASSERT_NE(batch, nullptr);
    engine::Sprite* hull = engine::Sprite::createWithTexture(batch->getTexture(), engine::Rect(0, 0, 2, 2));
    hull->setScale(2.0f);
    hull->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
    hull->setPosition(engine::Vec2(10, 10));
    batch->addChild(hull, 3, 7);
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(hull->getParent(), batch);
    EXPECT_EQ(hull->getLocalZOrder(), 3);
    EXPECT_EQ(hull->getTag(), 7);
    // 2 x 2 pixels at twice the size, anchored 0.4 up: from (8, 8.4) to (12, 12.4).
    const engine::Rect box = hull->getBoundingBox();
    // 0.4 has no exact binary form, so the box is compared with a float tolerance instead of exact
    // equality.
    EXPECT_FLOAT_EQ(box.origin.x, 8.0f);
    EXPECT_FLOAT_EQ(box.origin.y, 8.4f);
    EXPECT_FLOAT_EQ(box.size.width, 4.0f);
    EXPECT_FLOAT_EQ(box.size.height, 4.0f);

    LogCapture::expect(std::regex(R"(SpriteBatchNode::addChild\(\) -> not a sprite of the batch's texture \[\w+\])"));
    LogCapture log;
    // Both kinds of refusal are covered: a sprite with another texture, and a node that is no
    // sprite at all. The message names the class of the refused child.
    batch->addChild(engine::Sprite::create("other.png"));
    batch->addChild(engine::Node::create(), 1);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>({"SpriteBatchNode::addChild() -> not a sprite of the batch's texture [Sprite]",
                                        "SpriteBatchNode::addChild() -> not a sprite of the batch's texture [Node]"}));
}

} // namespace
