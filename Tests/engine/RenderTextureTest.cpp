#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1024, 768)));
    }
    void TearDown() override { engine::Director::destroyInstance(); }
};

TEST_F(RenderTextureTest, AKeptMatrixSpansTheWholeTargetWithTheWindow) {
    engine::RenderTexture* target = engine::RenderTexture::create(512, 512);
    ASSERT_NE(target->getSprite(), nullptr);
    EXPECT_EQ(target->getSprite()->getParent(), target);
    EXPECT_TRUE(target->getChildren().empty()) << "the sprite is a protected child";
    EXPECT_EQ(target->getDrawTransform().apply(engine::Vec2(512, 384)), engine::Vec2(512, 384)) << "one to one";
    target->setKeepMatrix(true);
    EXPECT_EQ(target->getDrawTransform().apply(engine::Vec2(512, 384)), engine::Vec2(256, 256));
    EXPECT_EQ(target->getDrawTransform().apply(engine::Vec2(1024, 768)), engine::Vec2(512, 512));
}

} // namespace
