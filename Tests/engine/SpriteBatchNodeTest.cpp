#include "engine/SpriteBatchNode.h"

#include "LogCapture.h"
#include "PngWriter.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

namespace {

class SpriteBatchNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Director::destroyInstance();
    }

    TempDir dir;
};

TEST_F(SpriteBatchNodeTest, KeepsItsTextureCapacityAndBlending) {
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
    EXPECT_EQ(engine::SpriteBatchNode::createWithTexture(batch->getTexture(), -3)->getCapacity(), 0);
}

TEST_F(SpriteBatchNodeTest, AMissingImageGivesNoBatch) {
    LogCapture::expect("TextureCache::addImage() -> file not found [none.png]");
    LogCapture::expect("engine::FileUtils -> file not found [none.png]");
    LogCapture log;
    EXPECT_EQ(engine::SpriteBatchNode::create("none.png"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"engine::FileUtils -> file not found [none.png]",
                                                     "TextureCache::addImage() -> file not found [none.png]"}));
    EXPECT_EQ(engine::SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

} // namespace
