/*
 * Checks how a render target maps coordinates and how long it keeps the commands of its passes. A
 * pass runs from begin() or beginWithClear() to end(), and render() then empties the renderer's
 * queue; the target holds on to the pass until its pixels are read.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from a new director, so no view or state of an earlier test is left.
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
    // The 1024 by 768 window is squeezed into 512 by 512: x is halved, y takes two thirds, so
    // (512, 384) lands on (256, 256).
    EXPECT_EQ(target->getDrawTransform().apply(engine::Vec2(512, 384)), engine::Vec2(256, 256));
    EXPECT_EQ(target->getDrawTransform().apply(engine::Vec2(1024, 768)), engine::Vec2(512, 512));
}

TEST_F(RenderTextureTest, APassIsKeptFromItsClearAndFilledWhenItsPixelsAreRead) {
    engine::RenderTexture* target = engine::RenderTexture::create(2, 2);
    engine::Renderer* renderer = engine::Renderer::getInstance();
    for (int frame = 0; frame < 3; ++frame) {
        // Two red passes, then a blue one, so the colour read later tells which pass was kept.
        target->beginWithClear(frame == 2 ? 0.0f : 1.0f, 0.0f, frame == 2 ? 1.0f : 0.0f, 1.0f);
        target->end();
        renderer->render();
        EXPECT_EQ(target->getKeptCommandCount(), 1u) << "a clear hides what came before it";
    }
    EXPECT_EQ(renderer->getQueuedCount(), 0u);
    // Reading fills the pixels with what is kept: the last pass's blue.
    const std::vector<uint8_t>& pixels = target->pixels();
    EXPECT_EQ(target->getKeptCommandCount(), 0u);
    // 2 by 2 pixels of four bytes; byte 0 is the first pixel's red and byte 2 its blue.
    ASSERT_EQ(pixels.size(), 16u);
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[2], 255);
    // A pass without a clear draws over what is there.
    target->begin();
    target->end();
    renderer->render();
    target->beginWithClear(0.0f, 1.0f, 0.0f, 1.0f);
    target->end();
    renderer->render();
    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getData()[1], 255) << "read through the image too";
    EXPECT_EQ(image->getData()[2], 0);
    // newImage() leaves the caller with a reference to give back.
    image->release();
}

} // namespace
