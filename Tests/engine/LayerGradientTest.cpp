/*
 * Samples LayerGradient's colour at chosen points instead of drawing it, to pin down how the
 * direction vector, the layer's size and its opacity shape the fill. Points are in the layer's own
 * coordinates, with y running up.
 */
#include "engine/LayerGradient.h"

#include "LogCapture.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4B;
using engine::LayerGradient;
using engine::Vec2;

class LayerGradientTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::destroyInstance(); }
    void TearDown() override { engine::Director::destroyInstance(); }

    LogCapture log;
};

TEST_F(LayerGradientTest, TheFillRunsFromTheStartToTheEndAlongTheVector) {
    LayerGradient* layer = LayerGradient::create(Color4B(255, 255, 255, 120), Color4B(255, 255, 255, 210), Vec2(1, 0));
    ASSERT_NE(layer, nullptr);
    layer->setContentSize(engine::Size(100, 1));
    EXPECT_EQ(layer->getOpacity(), 255) << "each end carries its own opacity";
    struct Case {
        Vec2 at;
        uint8_t alpha;
    };
    // Halfway along, the alpha is 120 + (210 - 120) / 2 = 165. Points beyond either edge keep the
    // colour of the nearer end.
    for (const Case& c : {Case{Vec2(0, 0), 120}, Case{Vec2(50, 0), 165}, Case{Vec2(100, 1), 210},
                          Case{Vec2(-20, 0), 120}, Case{Vec2(130, 0), 210}}) {
        EXPECT_EQ(layer->getColorAt(c.at).a, c.alpha) << c.at.x;
    }
    layer->setOpacity(128);
    // 210 * 128 / 255 is about 105.4, which is cut to 105.
    EXPECT_EQ(layer->getColorAt(Vec2(100, 0)).a, 105) << "the layer's opacity fades both ends";
}

TEST_F(LayerGradientTest, TheDefaultRunsFromTopToBottomAndColoursMix) {
    LayerGradient* layer = LayerGradient::create(Color4B(0, 0, 0, 255), Color4B(200, 100, 50, 255));
    layer->setContentSize(engine::Size(10, 100));
    EXPECT_EQ(layer->getVector(), Vec2(0, -1));
    // The vector points down, so the start colour lies at the top, y = 100, and the end colour at
    // y = 0.
    EXPECT_EQ(layer->getColorAt(Vec2(5, 100)).r, 0);
    const Color4B middle = layer->getColorAt(Vec2(5, 50));
    EXPECT_EQ(middle.r, 100);
    EXPECT_EQ(middle.g, 50);
    EXPECT_EQ(middle.b, 25);
    EXPECT_EQ(layer->getColorAt(Vec2(5, 0)).r, 200);
    layer->setVector(Vec2(0, 0));
    EXPECT_EQ(layer->getColorAt(Vec2(5, 0)).r, 0) << "no direction shows the start colour";
}

} // namespace
